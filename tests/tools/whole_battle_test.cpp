#include <gtest/gtest.h>

#include <set>

#include "engine/JsonExtend.h"
#include "engine/Md5.h"
#include "engine/Text.h"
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
      for (const auto& unit : result.Units()) finishes += unit->Action() == FinishUnit::kAction;
    });
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(JsonExtend::ParseObject(ended->Statistics()->Serialize())["sc"],
              Md5Hex(std::to_string(ended->bid) + "-" + BattleStatisticsInfo::Salt() + "-" + spells));
  }

 private:
  const sim::StartedEngine engine_;
};

TEST_P(WholeBattle, TheComputerPlaysItToASignedEnd) {
  for (int seed = 0; seed < OV_BATTLE_SEEDS && !HasFailure(); ++seed) PlayChecked(seed, sim::ComputerPlayer, false);
}

TEST_P(WholeBattle, RandomPlayKeepsItConsistent) {
  for (int seed = 0; seed < 200 && !HasFailure(); ++seed) PlayChecked(seed, sim::RandomPlayer(seed), true);
}

INSTANTIATE_TEST_SUITE_P(Examples, WholeBattle, testing::ValuesIn(sim::ExampleBattles()));

}  // namespace
