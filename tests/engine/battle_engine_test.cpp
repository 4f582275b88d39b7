/*
 * Tests the engine's entry points: starting and stopping, turning rows into prototypes, creating a
 * battle, asking the opponent and reading the statistics. The data reader, the prototypes and the
 * random sequence are global state, so the tests fill a reader in memory, call Start and then look
 * at what the global lookups return. Rows are added before Start, and the fixture stops the engine
 * after each of its tests.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <stdexcept>
#include <string>

#include "engine/BattleGlobal.h"
#include "engine/Random.h"
#include "support/Arena.h"

namespace {

class EngineFacade : public testing::Test {
 protected:
  // Runs before the member below is destroyed, so the engine is stopped while its reader still
  // exists. It also hands the next test an engine that is not started, which the first assertions
  // below rely on.
  ~EngineFacade() override { BattleEngine::Stop(); }

  MemoryReader data;
};

TEST_F(EngineFacade, TheOpponentAnswersOnlyOnceStartedAndOnlyForItsOwnType) {
  const auto battle = BattleEngine::CreateBattle();
  EXPECT_EQ(BattleEngine::GetAIAction(battle.get(), kSide1, AIType::kDefault), nullptr);
  EXPECT_EQ(BattleGlobal::DataReader(), nullptr);

  BattleEngine::Start(&data);
  EXPECT_EQ(BattleGlobal::DataReader(), &data);
  EXPECT_NE(BattleEngine::GetAIAction(battle.get(), kSide1, AIType::kDefault), nullptr);
  EXPECT_EQ(BattleEngine::GetAIAction(battle.get(), kSide1, static_cast<AIType>(1)), nullptr);
}

TEST_F(EngineFacade, StartSeedsTheRandomSequenceFromTheClock) {
  // A known seed comes first, so that a sequence left over from an earlier start cannot pass for a
  // fresh one.
  Random::Seed(1);
  const std::time_t before = std::time(nullptr);
  BattleEngine::Start(&data);
  const std::time_t after = std::time(nullptr);

  const long first = Random::Next();
  bool seededMeanwhile = false;
  // The clock may tick while Start runs, so each second between the two readings counts as a
  // possible seed.
  for (std::time_t second = before; second <= after; ++second) {
    Random::Seed(second);
    seededMeanwhile |= Random::Next() == first;
  }
  EXPECT_TRUE(seededMeanwhile);
}

// The sid decides the owner, not the code: 100001 stays with skill 99 and is unknown to 100. The
// row with the sid 9999 does not use up the code 99001, and a row without a sid goes to 0.
TEST_F(EngineFacade, AConfigurationRowGoesToItsSidAndTheFirstOfACodeWins) {
  data.Add(DataTypes::kSkill, {{"sid", "9999"}, {"subid", "99001"}, {"sname", "no such skill"}});
  data.Add(DataTypes::kSkill, {{"sid", "99"}, {"subid", "99001"}, {"sname", "first"}});
  data.Add(DataTypes::kSkill, {{"sid", "99"}, {"subid", "99001"}, {"sname", "second"}});
  data.Add(DataTypes::kSkill, {{"sid", "99"}, {"subid", "100001"}, {"sname", "foreign code"}});
  data.Add(DataTypes::kSkill, {{"subid", "7"}, {"sname", "no sid"}});
  BattleEngine::Start(&data);

  EXPECT_EQ(SkillPrototype::GetSkillPrototype(99)->GetName(99001), "first");
  EXPECT_EQ(SkillPrototype::GetSkillPrototype(99)->GetName(100001), "foreign code");
  EXPECT_EQ(SkillPrototype::GetSkillPrototype(100)->GetName(100001), "");
  EXPECT_EQ(SkillPrototype::GetSkillPrototype(0)->GetName(7), "no sid");
}

TEST_F(EngineFacade, TerrainRowsBecomePrototypes) {
  const struct {
    std::string name;
    MemoryRow::Values row;
    // An hp of -1 marks terrain that cannot be struck and is stored as 1. For isblock, 256 has a
    // low byte of 0 and therefore leaves the cell passable.
    int hp;
    bool attackable;
    bool passable;
  } cases[] = {
      {"a wall that cannot be struck", {{"bid", "1"}, {"hp", "-1"}, {"isblock", "1"}}, 1, false, false},
      {"a crate", {{"bid", "2"}, {"hp", "3"}, {"isblock", "0"}}, 3, true, true},
      {"a second row of an id changes nothing", {{"bid", "2"}, {"hp", "-1"}, {"isblock", "1"}}, 3, true, true},
      {"only the low byte blocks", {{"bid", "3"}, {"hp", "1"}, {"isblock", "256"}}, 1, true, true},
      {"missing keys read as 0", {{"bid", "4"}}, 0, true, true},
  };
  for (const auto& c : cases) data.Add(DataTypes::kTerrain, c.row);
  data.Add(DataTypes::kTerrain, {{"bid", "5"}, {"btype", "2"}, {"enableTimes", "3"}, {"disappear", "4"}});
  BattleEngine::Start(&data);

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TerrainPrototype* terrain = TerrainPrototype::GetTerrainPrototype(std::stoi(c.row.at("bid")));
    ASSERT_NE(terrain, nullptr);
    EXPECT_EQ(terrain->hp, c.hp);
    EXPECT_EQ(terrain->attackable, c.attackable);
    EXPECT_EQ(terrain->passable, c.passable);
  }
  const TerrainPrototype* trap = TerrainPrototype::GetTerrainPrototype(5);
  ASSERT_NE(trap, nullptr);
  EXPECT_EQ(trap->attackType, TerrainAttackType::kMagic);
  EXPECT_EQ(trap->enableTimes, 3);
  EXPECT_EQ(trap->disappear, 4);
  EXPECT_EQ(TerrainPrototype::GetTerrainPrototype(6), nullptr);
}

TEST_F(EngineFacade, AnEmptyDescriptionIsRejected) {
  BattleEngine::Start(&data);
  ActionResult result;
  EXPECT_THROW(BattleEngine::CreateBattle("", &result), std::logic_error);
}

TEST_F(EngineFacade, StatisticsAppearWhenADecisionEndsTheBattle) {
  Arena arena;
  arena.Place(10, {.side = 1, .skills = {arena.PlainAttack()}});
  // With 10 hit points this card falls to a single blow, so one decision is enough to end the
  // battle.
  arena.Place(13, {.side = 2, .hp = 10});
  arena.Start();
  EXPECT_EQ(BattleEngine::GetBattleStatisticsInfo(&arena.battle()), nullptr);

  arena.Act(*BattleEngine::GetAIAction(&arena.battle(), kSide1, AIType::kDefault)->ConvertToAction());
  EXPECT_NE(BattleEngine::GetBattleStatisticsInfo(&arena.battle()), nullptr);
}

TEST(OpponentDecisions, ConvertToCommands) {
  const auto expect = [](const IAIAction& decision, int type, const IAction& command) {
    EXPECT_EQ(static_cast<int>(decision.ActionType()), type);
    EXPECT_EQ(decision.ConvertToAction()->ToJsonString(), command.ToJsonString());
  };
  // The third argument is the cell to strike from. Where it equals the first, the card stays put
  // and a plain attack results; where it differs, it becomes the middle argument of the combined
  // command.
  expect(AttackAIAction(1, 2, 1), 0, AttackAction(1, 2));
  expect(AttackAIAction(1, 2, 3), 0, MoveAndAttackAction(1, 3, 2));
  expect(ConjureAIAction(-1, 1001001), 1, ConjureAction(-1, 1001001));
  expect(MoveAIAction(1, 2), 2, MoveAction(1, 2));
  expect(SkipAIAction(), 3, SkipAction());
  expect(OpenAIAction(4), 4, OpenAction(4));
}

}  // namespace
