#pragma once

#include <memory>
#include <string>

#include "engine/AIActions.h"
#include "engine/Battle.h"
#include "engine/DataReader.h"

class BattleInitializer;
class IAIProvider;

enum class AIType : int { kDefault = 0 };

// The client's one entrance to the battle rules. Single-threaded.
class BattleEngine {
 public:
  // Seeds the random sequence from the clock, registers the catalogue and configures it from the reader, which must
  // outlive the engine. The game calls it once.
  static void Start(IDataReader* reader);
  // Forgets every prototype and the reader, so that tools and tests can start again on other data. No battle may be
  // left.
  static void Stop();

  // Appends the opening units to `result`. Throws std::logic_error when the text is empty or not a JSON object.
  static std::unique_ptr<Battle> CreateBattle(const std::string& json, ActionResult* result);
  static std::unique_ptr<Battle> CreateBattle();

  static void Act(IActionHost* host, const IAction* action, ActionResult& result);
  // Null before Start and for an unknown type.
  static std::unique_ptr<IAIAction> GetAIAction(Battle* battle, OwnerSides side, AIType type);
  // Null until the battle has ended; owned by the battle.
  static const BattleStatisticsInfo* GetBattleStatisticsInfo(const Battle* battle);

  static const BattleInitializer* Initializer();
  static const IAIProvider* AIProvider();

 private:
  enum class Status { kStopped = 0, kStarted = 2 };

  static inline Status _Status = Status::kStopped;
};
