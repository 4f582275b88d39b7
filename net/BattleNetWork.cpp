/*
 * Turns battle calls into form queries. Each request method writes its arguments as text and hands
 * them to the inherited request, which finds a row by the quoted method name and pairs the values
 * with the row's keys by position. A wrong number of values sends nothing, while a wrong order
 * goes out unnoticed. getBattleActionType works the other way and reads a sent query back.
 */
#include "net/BattleNetWork.h"

#include "app/base/GameUtils.h"

namespace {

constexpr int kHeroTrainingBattle = 6;
constexpr int kRealTimeBattle = 10;

}  // namespace

void BattleNetWork::beginBattle(const std::string& duid, int type, const ResponseHandler& handler, int option,
                                const std::string& self) {
  // The empty optional still counts as a value and only its pair is left out of the query; an
  // empty string would go out as a pair without a value.
  request("BattleNetWork::beginBattle",
          {std::to_string(type), duid, std::to_string(option),
           self.empty() ? std::nullopt : std::optional<std::string>(self)},
          handler);
}

void BattleNetWork::beginCopy(const std::string& duid, int type, int tid, const ResponseHandler& handler, int option) {
  // tid goes last although it is an earlier parameter, since values meet their keys by position.
  request("BattleNetWork::beginCopy", {std::to_string(type), duid, option != 0 ? "1" : "0", std::to_string(tid)},
          handler);
}

void BattleNetWork::beginHeroTraining(const std::string& duid, const std::string& ucids,
                                      const ResponseHandler& handler) {
  request("BattleNetWork::beginHeroTraining", {std::to_string(kHeroTrainingBattle), duid, ucids}, handler);
}

void BattleNetWork::sendBattleRecord(const std::string& re, const ResponseHandler& handler,
                                     const RequestErrorHandler& jsonErrorHandler) {
  // The {} fills the place of the transport error handler, so that jsonErrorHandler lands in its
  // own.
  request("BattleNetWork::sendBattleRecord", {re}, handler, {}, jsonErrorHandler);
}

void BattleNetWork::getBattleFieldInfo(int type, const std::string& tid, const ResponseHandler& handler) {
  request("BattleNetWork::getBattleFieldInfo", {std::to_string(type), tid}, handler);
}

void BattleNetWork::fallBack(int type, const std::string& bid, const std::string& spell, const std::string& sign,
                             const ResponseHandler& handler) {
  request("BattleNetWork::fallBack", {std::to_string(type), bid, spell, sign}, handler);
}

void BattleNetWork::watchBattleReplay(int bid, int btype, const ResponseHandler& handler) {
  request("BattleNetWork::watchBattleReplay", {std::to_string(bid), std::to_string(btype)}, handler);
}

void BattleNetWork::battleAction(int actionType, const std::vector<std::string>& arguments,
                                 const ResponseHandler& handler) {
  // Action 3 with "a" and "b" gives "3,a,b", and without arguments just "3". The type must stay
  // first, where getBattleActionType reads it.
  std::string data = std::to_string(actionType);
  for (const std::string& argument : arguments) data += "," + argument;
  request("BattleNetWork::battleAction", {data}, handler);
}

void BattleNetWork::startPVPFighting(const std::string& duid, const ResponseHandler& handler) {
  request("BattleNetWork::startPVPFighting", {std::to_string(kRealTimeBattle), duid, "0"}, handler);
}

void BattleNetWork::getPVPNotification(const ResponseHandler& handler) {
  request("BattleNetWork::getPVPNotification", {}, handler);
}

void BattleNetWork::searchPVPEnemy(const ResponseHandler& handler) {
  request("BattleNetWork::searchPVPEnemy", {}, handler);
}

void BattleNetWork::waitingForPVPBattleBegin(const ResponseHandler& handler) {
  request("BattleNetWork::waitingForPVPBattleBegin", {}, handler);
}

int BattleNetWork::getBattleActionType(const std::string& query) {
  const std::string data = getParameter(query, "data=");
  // A "data" without a value gives -1 too; "3,a,b" gives 3.
  if (data.empty()) return -1;
  return GameUtils::string2int(GameUtils::split(data, ",").front());
}
