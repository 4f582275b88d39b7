#pragma once

#include <string>
#include <vector>

#include "net/NetWorkKinds.h"

// The requests around a battle: its start in three forms, the record upload, the retreat, the formation field and
// the replay, plus the real-time fight requests that nothing sends. Battle types and start options are the battle
// scene's enumerations, written as their integers.
class BattleNetWork : public SingletonNetWork<BattleNetWork> {
 public:
  // The "self" pair only with a formation.
  void beginBattle(const std::string& duid, int type, const ResponseHandler& handler, int option,
                   const std::string& self = "");
  // "f" is 1 for any start option but 0.
  void beginCopy(const std::string& duid, int type, int tid, const ResponseHandler& handler, int option);
  void beginHeroTraining(const std::string& duid, const std::string& ucids, const ResponseHandler& handler);
  // Posted compressed to the battle-record service, the record as it is. The JSON-error handler hears of an answer
  // that could not be used, after the envelope's alert.
  void sendBattleRecord(const std::string& re, const ResponseHandler& handler,
                        const RequestErrorHandler& jsonErrorHandler = {});
  void getBattleFieldInfo(int type, const std::string& tid, const ResponseHandler& handler);
  void fallBack(int type, const std::string& bid, const std::string& spell, const std::string& sign,
                const ResponseHandler& handler);
  void watchBattleReplay(int bid, int btype, const ResponseHandler& handler);
  void battleAction(int actionType, const std::vector<std::string>& arguments, const ResponseHandler& handler);
  void startPVPFighting(const std::string& duid, const ResponseHandler& handler);
  void getPVPNotification(const ResponseHandler& handler);
  void searchPVPEnemy(const ResponseHandler& handler);
  void waitingForPVPBattleBegin(const ResponseHandler& handler);

  // The action type of a 15002 query; -1 when it has no "data".
  static int getBattleActionType(const std::string& query);
};
