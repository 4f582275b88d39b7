#include <gtest/gtest.h>

#include <set>

#include "engine/JsonExtend.h"
#include "engine/Md5.h"
#include "engine/Text.h"
#include "support/BattleState.h"
#include "tools/Play.h"
#include "tools/RandomPlayer.h"

namespace sim {

// Names the test cases.
void PrintTo(const BattleFile& file, std::ostream* out) { *out << file.path.stem().string(); }

}  // namespace sim

namespace {

// No example battle begins with two cards on a cell.
void ExpectSoundCards(const Battle& battle) {
  std::set<int> taken;
  for (const Card* card : battle.AIGetAllCards()) {
    const auto where = [&] { return card->name + " in turn " + std::to_string(battle.turn); };
    EXPECT_TRUE(card->hp >= 0 && card->hp <= card->maxHp) << where() << ": " << card->hp << '/' << card->maxHp;
    EXPECT_TRUE(card->GetLocation().Valid()) << where();
    EXPECT_TRUE(taken.insert(card->GetLocation().Index()).second) << where() << " shares its cell";
  }
}

void ExpectJsonArray(const ActionResult& result) {
  const Json::Value step = JsonExtend::ParseObject(JsonObjectText().AddJson("units", result.Serialize()).Text());
  EXPECT_EQ(step["units"].size(), result.Units().size());
}

class WholeBattle : public testing::TestWithParam<sim::BattleFile> {
 protected:
  // A refused command throws.
  static void PlayChecked(int seed, const sim::Player& player, bool parseResults) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    int finishes = 0;
    std::string spells;
    const auto noteCasts = [&](Battle& battle) {
      if (battle.turn > Battle::kLastTurn) throw std::runtime_error("past the last turn");
      std::unique_ptr<IAction> action = player(battle);
      if (action->Type() == ActionTypes::kConjure) spells += std::to_string(action->b) + ",";
      return action;
    };
    const auto ended = sim::Play(GetParam(), seed, noteCasts, [&](const Battle& battle, const ActionResult& result) {
      ExpectSoundCards(battle);
      if (parseResults) ExpectJsonArray(result);
      for (const auto& unit : result.Units()) finishes += FieldsOf(*unit)->Action() == FinishUnit::kAction;
    });
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(JsonExtend::ParseObject(ended->Statistics()->Serialize())["sc"],
              Md5Hex(std::to_string(ended->bid) + "-" + BattleStatisticsInfo::Salt() + "-" + spells));
  }

 private:
  const sim::StartedEngine engine_;
};

// The opponent looks ahead on the battle itself, and must leave it exactly as it found it.
std::unique_ptr<IAction> LookingAhead(Battle& battle) {
  const std::string before = BattleState(battle);
  std::unique_ptr<IAction> action = sim::ComputerPlayer(battle);
  EXPECT_EQ(BattleState(battle), before) << "in turn " << battle.turn;
  return action;
}

TEST_P(WholeBattle, TheComputerPlaysItToASignedEnd) {
  for (int seed = 0; seed < OV_BATTLE_SEEDS && !HasFailure(); ++seed) PlayChecked(seed, LookingAhead, false);
}

TEST_P(WholeBattle, RandomPlayKeepsItConsistent) {
  for (int seed = 0; seed < 200 && !HasFailure(); ++seed) PlayChecked(seed, sim::RandomPlayer(seed), true);
}

// The battle a seed's random player reaches after these commands, played again from the start.
std::unique_ptr<Battle> Replay(const sim::BattleFile& file, long seed, const std::vector<std::string>& commands) {
  sim::Rewind(seed);
  ActionResult opening;
  std::unique_ptr<Battle> battle = BattleEngine::CreateBattle(file.json, &opening);
  for (const std::string& command : commands) {
    ActionResult result;
    battle->Act(ParseAction(command).get(), result);
  }
  return battle;
}

// Every command the screen could send but the idle one, as its text.
std::vector<std::string> EveryCommand(const Battle& battle) {
  std::vector<std::unique_ptr<IAction>> actions;
  actions.push_back(std::make_unique<SkipAction>());
  for (int a = 0; a < kCellCount; ++a) {
    actions.push_back(std::make_unique<OpenAction>(a));
    for (const auto& spell : battle.Spells()) actions.push_back(std::make_unique<ConjureAction>(a, spell->code));
    for (int b = 0; b < kCellCount; ++b) {
      actions.push_back(std::make_unique<MoveAction>(a, b));
      actions.push_back(std::make_unique<AttackAction>(a, b));
      for (int c = 0; c < kCellCount; ++c) actions.push_back(std::make_unique<MoveAndAttackAction>(a, b, c));
    }
  }
  std::vector<std::string> texts;
  for (const auto& action : actions) texts.push_back(action->ToJsonString());
  return texts;
}

// What the random player offers, gathered from its picks: asked until thirty times as many picks as it has shown
// commands bring nothing new, it has missed none of them but by a chance of e^-30 each, the same in every run.
std::set<std::string> Offered(const Battle& battle, long seed) {
  sim::RandomPlayer player(seed);
  std::set<std::string> offered;
  for (size_t idle = 0; idle < 30 * offered.size() + 100; ++idle) {
    if (offered.insert(player(battle)->ToJsonString()).second) idle = 0;
  }
  return offered;
}

// The random player's list of legal commands is a second copy of the rules, so it is checked against them: on a few
// boards, every command there is is tried, and the battle accepts each command the player offers and no other, but
// for two latitudes the rules give it.
TEST_P(WholeBattle, TheRandomPlayerOffersExactlyTheCommandsTheBattleAccepts) {
  const std::vector<int> depths = OV_BATTLE_SEEDS >= 1000 ? std::vector{0, 5, 13} : std::vector{5};
  for (const int depth : depths) {
    const long seed = depth + 1;
    SCOPED_TRACE("after " + std::to_string(depth) + " commands");
    std::vector<std::string> played;
    sim::RandomPlayer player(seed);
    std::unique_ptr<Battle> battle = Replay(GetParam(), seed, played);
    for (int i = 0; i < depth && !battle->Statistics(); ++i) {
      played.push_back(player(*battle)->ToJsonString());
      ActionResult result;
      battle->Act(ParseAction(played.back()).get(), result);
    }
    ASSERT_EQ(battle->Statistics(), nullptr);
    const std::set<std::string> offered = Offered(*battle, seed);

    std::set<std::string> accepted;
    for (const std::string& command : EveryCommand(*battle)) {
      ActionResult result;
      battle->Act(ParseAction(command).get(), result);
      if (sim::Refusal(result)) continue;
      accepted.insert(command);
      battle = Replay(GetParam(), seed, played);
    }
    for (const std::string& command : offered) EXPECT_TRUE(accepted.contains(command)) << "refused " << command;
    // Beyond those, the battle takes casts past their limits and commands to face-down cards of the side to move,
    // which no screen sends.
    for (const std::string& command : accepted) {
      if (offered.contains(command)) continue;
      const std::unique_ptr<IAction> action = ParseAction(command);
      const bool cast = action->Type() == ActionTypes::kConjure;
      const Card* card = battle->FindCardByLocation(Location::FromIndex(action->a));
      const bool hidden = !cast && action->Type() != ActionTypes::kOpen && card && !card->faceUp;
      EXPECT_TRUE(cast || hidden) << "not offered " << command;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, WholeBattle, testing::ValuesIn(sim::ExampleBattles()));

}  // namespace
