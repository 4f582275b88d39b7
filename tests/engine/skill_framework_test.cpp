/*
 * Tests how skill rows become numbers and how skill instances find them. Text fields are parsed
 * into integers, filed per level in a SkillConfig, and reached through the prototype that an
 * instance belongs to. Other tests cover which row or prototype wins when there are duplicates,
 * the gate that keeps hooks out of the AI's look-ahead, and the random rolls. The order in which
 * rows and probes are added matters, since the first one wins.
 */
#include <gtest/gtest.h>

#include "ProbeArena.h"
#include "engine/Random.h"
#include "engine/skills/SkillKit.h"

namespace probes {
namespace {

// Leading white space and a sign are accepted, parsing stops at the first other character, and
// text without a leading number gives 0. "010" is read as decimal, and a number too large for the
// range is clamped to kMaxAmount.
TEST(SkillFramework, AFieldReadsAsItsLeadingInteger) {
  const std::pair<const char*, int> kCases[] = {
      {"", 0},   {"x1", 0},   {"-", 0},   {"12abc", 12}, {"-7", -7},
      {"+7", 7}, {"010", 10}, {"3.9", 3}, {" 4", 4},     {"99999999999999999999", kMaxAmount},
  };
  for (const auto& [text, value] : kCases) EXPECT_EQ(Field(text).GetInt32(), value) << text;
}

TEST(SkillFramework, ValIsSplitIntoIntegersAndWhatIsMissingReadsAsZero) {
  const struct {
    const char* name;
    MemoryRow::Values row;
    std::vector<int> val;
  } kCases[] = {
      {"an empty piece", {{"subid", "1"}, {"val", "5,,7"}}, {5, 0, 7}},
      {"a trailing comma", {{"subid", "1"}, {"val", "5,-7,"}}, {5, -7}},
      {"a leading comma", {{"subid", "1"}, {"val", ",5"}}, {0, 5}},
      {"an empty text", {{"subid", "1"}, {"val", ""}}, {}},
      {"the text null", {{"subid", "1"}, {"val", "null"}}, {}},
      {"no such key", {{"subid", "1"}}, {}},
      {"no such row", {{"subid", "2"}, {"val", "5"}}, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    MemoryRow row(c.row);
    SkillConfig config;
    config.AddConfig(&row);
    // Filled beforehand to show that the call replaces old contents even when it finds nothing and
    // returns false.
    std::vector<int> val = {99};
    EXPECT_EQ(config.GetValStringConfig(val, 1, "val", ","), !c.val.empty());
    EXPECT_EQ(val, c.val);
    // The longest case has three values, so padding to four also reads at least one index past the
    // end of Level(1).val, which must give 0 there.
    val.resize(4);
    for (size_t i = 0; i < val.size(); ++i) EXPECT_EQ(config.Level(1).val[i], val[i]);
  }
}

// A level's parameters and gate are read once, when its row is filed; every hook must see what reading the row at
// that moment would give, however odd the text.
TEST(SkillFramework, TheParametersReadOnceAreWhatEachReadingOfTheRowGives) {
  // These texts put spaces, signs, stray letters, other separators and out-of-range numbers into
  // the pieces. The expected values are not written out: the stored parameters are compared with a
  // fresh reading of the same row.
  const char* const kVals[] = {" 3,4",
                               "3 ,4",
                               "x,5",
                               "3x,-",
                               "+4,-0",
                               "1,,",
                               ",",
                               ",,",
                               "7|8",
                               "9,8,7,6,5",
                               "1, 2",
                               "0x10",
                               "2147483648,-2147483649",
                               "--1,+-2",
                               "\t5",
                               "5,\n6"};
  const char* const kAicalcs[] = {"1", " 1", "1x", "01", "+1", "1.0", "-1", "11", "2", "", "null", "one"};
  for (const char* val : kVals) {
    for (const char* aicalc : kAicalcs) {
      SCOPED_TRACE(std::string(val) + " / " + aicalc);
      MemoryRow row({{"subid", "1"}, {"val", val}, {"aicalc", aicalc}});
      SkillConfig config;
      config.AddConfig(&row);
      std::vector<int> read;
      config.GetValStringConfig(read, 1, "val", ",");
      // Looks two places beyond the last value, where the stored parameters must read as zero too.
      read.resize(read.size() + 2);
      for (size_t i = 0; i < read.size(); ++i) EXPECT_EQ(config.Level(1).val[i], read[i]) << i;
      // The gate opens only if the field exists and its leading integer is 1, so "1x" and "01"
      // count as 1 while "11" and "-1" do not.
      const Field* gate = config.GetConfig(1, "aicalc");
      EXPECT_EQ(config.Level(1).aicalc, gate && gate->GetInt32() == 1);
    }
  }
}

TEST(SkillFramework, EachFamilyMakesInstancesThatReadTheRowOfTheirLevel) {
  // Families may share a type number: four of them report 1, and both kTurn and kHP report 8.
  const std::pair<SkillFamily, int> kTypes[] = {
      {kBasic, 0},
      {kMainAttack, 1},
      {kAfterAttackPassive, 1},
      {kMove, 1},
      {kTreat, 1},
      {kPursueAttack, 2},
      {kAttackPassive, 3},
      {kDefendPassive, 4},
      {kDeadPassive, 5},
      {kAura, 6},
      {kStatus, 7},
      {kTurn, 8},
      {kHP, 8},
  };
  for (const auto& [family, type] : kTypes) {
    SCOPED_TRACE(static_cast<int>(family));
    ProbeArena arena;
    arena.Add({.family = family, .val = {10}});
    // Adds a second row, 901002, with the value 20 beside the first with 10. The card carries the
    // second, so reading 10 would mean that the instance took the wrong level.
    arena.Place(12, {.skills = {arena.Skill(901, {20})}});
    arena.Start();

    const Skill* skill = arena.card(12).FindSkill(901);
    // Stops this test if the skill is missing, since the lines below dereference it.
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->Type(), type);
    EXPECT_EQ(skill->code, 901002);
    EXPECT_EQ(skill->Level().val[0], 20);
    EXPECT_EQ(skill->GetCard(), &arena.card(12));
  }
}

TEST(SkillFramework, TheFirstPrototypeOfAnSidAndTheFirstRowOfACodeWin) {
  ProbeArena arena;
  // Filed before the probes add their own rows, so for 901001 the value 1 wins over the 2 given by
  // the probe "first".
  arena.data.Add(DataTypes::kSkill, {{"sid", "901"}, {"subid", "901001"}, {"val", "1"}, {"sname", "Spark"}});
  // Bears the code 901002 but belongs to sid 999, so skill 901 must not see its 9.
  arena.data.Add(DataTypes::kSkill, {{"sid", "999"}, {"subid", "901002"}, {"val", "9"}});
  arena.Add({.name = "first", .sid = 901, .val = {2}});
  arena.Add({.family = kAura, .name = "second", .sid = 901, .val = {3}});
  arena.Start();

  const std::unique_ptr<Skill> skill(Skill::CreateSkill(901, nullptr, 0, 0, true, 901001, 0));
  EXPECT_EQ(skill->Prototype()->ClassName(), "first");
  EXPECT_EQ(skill->Level().val[0], 1);
  EXPECT_EQ(skill->Name(), "Spark");
  EXPECT_EQ(skill->Prototype()->config.Level(901002).val[0], 3) << "a row goes by its sid, not by its code";
  // A row alone is not enough: no prototype is registered for 999, so nothing is created.
  EXPECT_EQ(Skill::CreateSkill(999, nullptr, 0, 0, true, 0, 0), nullptr);
}

TEST(SkillFramework, AnInstanceGivenAnotherPrototypeActsAndReadsAsThatOne) {
  ProbeArena arena;
  arena.Add({.name = "first", .sid = 901, .val = {2}});
  arena.Add({.family = kAura, .name = "second", .sid = 902, .val = {3}});
  arena.Start();

  const std::unique_ptr<Skill> skill(Skill::CreateSkill(901, nullptr, 0, 0, true, 901001, 0));
  const SkillPrototype* second = SkillPrototype::GetSkillPrototype(902);
  skill->SetPrototype(second);
  EXPECT_EQ(skill->Prototype(), second);
  EXPECT_EQ(skill->SID(), 902);
  EXPECT_EQ(skill->Type(), 6);
  // Compares addresses, not contents: the instance keeps the code 901001 but looks it up in the
  // second prototype's configuration.
  EXPECT_EQ(&skill->Level(), &second->config.Level(901001));
}

TEST(SkillFramework, OnlyAicalcOneLetsAGatedHookIntoTheLookAhead) {
  for (const std::string aicalc : {"1", "0", "2", "", "null"}) {
    SCOPED_TRACE(aicalc);
    ProbeArena arena;
    // Has to come before Put, whose default probe becomes skill 901 and brings a row of its own;
    // the earlier row decides the gate.
    arena.data.Add(DataTypes::kSkill, {{"sid", "901"}, {"subid", "901001"}, {"aicalc", aicalc}});
    arena.Put(12, {}, {{}});
    arena.Start();
    const skills::Use use(arena.card(12).FindSkill(901), nullptr);
    EXPECT_FALSE(use.Gated());
    // Set after the Use was made: Gated has to look at the flag when asked, not remember it from
    // construction.
    arena.battle().aiSimulation = true;
    EXPECT_EQ(use.Gated(), aicalc != "1");
  }
}

// CommonRoll scales the draw to 100 and adds 1, TerrainRoll scales it to 101, and RemainderRoll is
// the draw modulo 101, so 2^30 gives 51, 50.5 and 17. Just below 2^31 a float can hold only
// multiples of 128: kTop - 65 rounds down and gives 100, whereas kTop - 64 rounds up to kTop and
// gives 101.
TEST(SkillFramework, RollsScaleOneDrawInSinglePrecision) {
  constexpr long kTop = 1L << 31;
  const struct {
    long draw;
    int common, remainder;
    float terrain;
  } kCases[] = {
      {0, 1, 0, 0.0f},
      {kTop / 2, 51, 17, 50.5f},
      {kTop - 65, 100, 70, 101.0f},
      {kTop - 64, 101, 71, 101.0f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.draw);
    Arena arena;
    // Queues the same draw three times, because each of the three rolls takes one.
    arena.Draw({c.draw, c.draw, c.draw});
    EXPECT_EQ(Random::CommonRoll(), c.common);
    EXPECT_EQ(Random::RemainderRoll(), c.remainder);
    EXPECT_FLOAT_EQ(Random::TerrainRoll(), c.terrain);
    EXPECT_EQ(arena.draws(), 3);
  }
}

TEST(SkillFramework, ASeedGivesTheSequenceOfLrand48) {
  Random::Seed(1);
  for (const long draw : {89400484, 976015093, 1792756325}) EXPECT_EQ(Random::Next(), draw);
}

}  // namespace
}  // namespace probes
