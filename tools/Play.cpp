#include "tools/Play.h"

#include "engine/Random.h"

namespace sim {
namespace {

const char* Explain(ErrorKinds why) {
  switch (why) {
    case kBadTarget: return "bad target";
    case kBadPath: return "bad path";
    case kNoSuchSpell: return "no such spell";
    case kNotAllowed: break;
  }
  return "not allowed";
}

std::unique_ptr<Battle> SetUp(const BattleFile& file, ActionResult* opening) {
  try {
    return BattleEngine::CreateBattle(file.json, opening);
  } catch (const std::logic_error& error) {
    throw InputError(file.path, error.what());
  }
}

}  // namespace

std::unique_ptr<IAction> ComputerPlayer(Battle& battle) {
  return BattleEngine::GetAIAction(&battle, battle.SideToMove(), AIType::kDefault)->ConvertToAction();
}

RefusedCommand::RefusedCommand(const IAction& action, ErrorKinds why)
    : std::runtime_error("the battle refused " + action.ToJsonString() + " (" + Explain(why) + ")") {}

std::optional<ErrorKinds> Refusal(const ActionResult& result) {
  for (const auto& unit : result.Units()) {
    if (unit->Action() == ErrorUnit::kAction) return static_cast<ErrorKinds>(unit->Value());
  }
  return std::nullopt;
}

void Rewind(std::optional<long> seed) {
  ActionResult::SetMaxSyncCode(1);
  if (seed) Random::Seed(*seed);
}

std::unique_ptr<Battle> Play(const BattleFile& file, std::optional<long> seed, const Player& player,
                             const Observer& observer) {
  Rewind(seed);
  ActionResult opening;
  std::unique_ptr<Battle> battle = SetUp(file, &opening);
  observer(*battle, opening);
  while (!BattleEngine::GetBattleStatisticsInfo(battle.get())) {
    const std::unique_ptr<IAction> action = player(*battle);
    ActionResult result;
    BattleEngine::Act(battle.get(), action.get(), result);
    observer(*battle, result);
    if (const auto why = Refusal(result)) throw RefusedCommand(*action, *why);
  }
  return battle;
}

}  // namespace sim
