/*
 * Pins down the JSON that battle results are sent as, and the sync codes that order their units.
 * Single units are serialized with a fixed code and compared with literal texts, while the later
 * tests append units to an ActionResult and watch how codes are handed out. The counter behind
 * those codes is shared by all results, so tests that expect exact codes set it first.
 */
#include <gtest/gtest.h>

#include "ProbeArena.h"
#include "engine/JsonExtend.h"

namespace probes {
namespace {

// Takes the unit by value, so setting the code to 40 leaves the caller's object alone and makes
// "n" predictable.
template <class Unit>
std::string Json(Unit unit) {
  unit.SetSyncCode(40);
  return unit.Serialize();
}

TEST(ResultUnits, EveryUnitHasItsWireForm) {
  // Every value is written as a quoted string, numbers included. The key "bo" appears only for the
  // classes that carry an extra value, but then even when it is empty, as the dead unit without a
  // drop shows.
  const std::pair<std::string, const char*> kCases[] = {
      {Json(DeadUnit(12, "3,1")), R"({"c":"12","act":"1000","v":"0","bo":"3,1","n":"40"})"},
      {Json(DeadUnit(12, "")), R"({"c":"12","act":"1000","v":"0","bo":"","n":"40"})"},
      {Json(AliveUnit(12, 50, 9, 3)), R"({"c":"12","act":"1001","v":"50,9,3","n":"40"})"},
      {Json(MoveUnit(11, "12,13,14")), R"({"c":"11","act":"1002","v":"12,13,14","n":"40"})"},
      {Json(AttackUnit(12, 7)), R"({"c":"12","act":"1003","v":"7","n":"40"})"},
      {Json(TurnOverUnit(12)), R"({"c":"12","act":"1004","v":"0","n":"40"})"},
      {Json(DeductHPUnit(12, 7)), R"({"c":"12","act":"1005","v":"7","n":"40"})"},
      {Json(RoundUnit(0, 7)), R"({"c":"0","act":"1007","v":"7","n":"40"})"},
      {Json(AddHPUnit(12, 7)), R"({"c":"12","act":"1008","v":"7","n":"40"})"},
      {Json(ErrorUnit(0, kBadPath)), R"({"c":"0","act":"1009","v":"3","n":"40"})"},
      {Json(HandOffUnit()), R"({"c":"0","act":"1011","v":"0","n":"40"})"},
      {Json(FinishUnit(0, 1)), R"({"c":"0","act":"1012","v":"1","n":"40"})"},
      {Json(RemoveCardUnit(12)), R"({"c":"12","act":"1013","v":"0","n":"40"})"},
      {Json(RemoveBuffUnit(12, 2002)), R"({"c":"12","act":"1015","v":"2002","n":"40"})"},
      {Json(AddBuffUnit(12, 2002, 4)), R"({"c":"12","act":"1016","v":"2002","bo":"4","n":"40"})"},
      {Json(ATKChangedUnit(12, 7, 58)), R"({"c":"12","act":"1017","v":"7","bo":"58","n":"40"})"},
      {Json(MoveStepChangedUnit(12, 7, 58)), R"({"c":"12","act":"1018","v":"7","bo":"58","n":"40"})"},
      {Json(ConjureUnit(1, 1005003)), R"({"c":"1","act":"1022","v":"1005003","n":"40"})"},
      {Json(RemoveTerrainUnit(0, 7)), R"({"c":"0","act":"1024","v":"7","n":"40"})"},
      {Json(AttackTerrainUnit(12, 7, 2)), R"({"c":"12","act":"1025","v":"7","bo":"2","n":"40"})"},
      {Json(MissUnit(12)), R"({"c":"12","act":"1026","v":"0","n":"40"})"},
      {Json(ATKStepChangedUnit(12, 7, 58)), R"({"c":"12","act":"1027","v":"7","bo":"58","n":"40"})"},
      {Json(MagicUnit(12, 1005003)), R"({"c":"12","act":"1028","v":"1005003","n":"40"})"},
      {Json(BeatBackUnit(12)), R"({"c":"12","act":"1030","v":"0","n":"40"})"},
      {Json(AttackUndiscoverdUnit(12, 7, 58)), R"({"c":"12","act":"1031","v":"7","bo":"58","n":"40"})"},
      {Json(TerrainUnit(12, 7)), R"({"c":"12","act":"1032","v":"7","n":"40"})"},
      {Json(QishouUnit(12, 58)), R"({"c":"12","act":"1033","v":"58","n":"40"})"},
      {Json(SkillUnit(7, 58, 12)), R"({"c":"7","act":"58","v":"0","bo":"12","n":"40"})"},
  };
  for (const auto& [json, expected] : kCases) EXPECT_EQ(json, expected);
}

// A unit can also be filled field by field. Only a skill unit's action code is the field: every other class shows its
// own code whatever the field holds.
TEST(ResultUnits, UnitsAreFilledThroughTheSettersAndKeepTheirOwnActionCode) {
  // Starts from the default constructor, so target and value can come only from the setters; the
  // 58 given as action must not replace 1003.
  AttackUnit attack;
  attack.SetTarget(12);
  attack.SetValue(7);
  attack.SetAction(58);
  EXPECT_EQ(Json(attack), R"({"c":"12","act":"1003","v":"7","n":"40"})");
  MoveUnit move(11, "12");
  move.SetAction(1003);
  EXPECT_EQ(Json(move), R"({"c":"11","act":"1002","v":"12","n":"40"})");
  SkillUnit skill(7, 58, 12);
  skill.SetAction(59);
  EXPECT_EQ(Json(skill), R"({"c":"7","act":"59","v":"0","bo":"12","n":"40"})");
  // A unit that nobody has given a code reads -1, which is distinct from the codes counted up from
  // 0 or more.
  EXPECT_EQ(AttackUnit().GetSyncCode(), -1);
}

// The unit has to take a snapshot: what happens to the card later must not alter a result that is
// already recorded.
TEST(ResultUnits, AddCardDescribesTheCardAsItWasWhenTheUnitWasMade) {
  ProbeArena arena;
  const int codes[] = {arena.Add(kBlow), arena.Add({})};
  arena.Start();
  // The position {3, 2} appears as index 13, which is 2 * 5 + 3 on a board five cells wide. The
  // drop "gold" is given on purpose: the expected text shows an empty drop for a card being added.
  const auto card = Card::Create(&arena.battle(),
                                 {.id = 77,
                                  .cid = 301,
                                  .side = kSide2,
                                  .hp = 50,
                                  .maxHp = 60,
                                  .baseAttack = 9,
                                  .faceUp = true,
                                  .drop = "gold",
                                  .level = 8,
                                  .pinzhi = 4,
                                  .qianghua = 5},
                                 {3, 2});
  for (const int code : codes) card->AddStartingSkill(code, 1);
  // Set before the unit is made, so it counts: the attack shown is 9 + 2 = 11.
  card->bonus1 = 2;
  const AddCardUnit unit(card->camp, *card);
  // Changed after the unit was made, so the text must still show 50.
  card->hp = 1;
  EXPECT_EQ(Json(unit), R"({"c":"3","act":"1020","v":"0","bo":{"ucid":"77","uid":"2","cid":"301","hp":"50","atk":"11",)"
                        R"("open":"1","level":"8","index":"13","skills":"900,901","pinzhi":"4","qianghua":"5",)"
                        R"("drop":""},"n":"40"})");
}

TEST(ResultUnits, AnyDropTextReachesTheScreenIntact) {
  // The explicit length 6 keeps the NUL and the "b" after it; without it the string would end at
  // the NUL. The first text would break out of its JSON string if its quotes were not escaped.
  const std::string kDrops[] = {R"(","act":"1012)",      "back\\", std::string("a\n\t\x1f\0b", 6), "%s%n", "金币",
                                std::string(100000, 'x')};
  for (const std::string& drop : kDrops) {
    Arena arena;
    arena.Place(12, {.drop = drop});
    arena.Start();
    // With no hit points left, CheckDead produces the dead unit, whose "bo" carries the drop.
    arena.card(12).hp = 0;
    ActionResult result;
    arena.battle().CheckDead(&result);

    const std::string json = result.Units().at(0)->Serialize();
    // JSON forbids raw control characters inside strings. The parameter is unsigned because the
    // bytes of the Chinese text could be negative as plain char and would then count as smaller
    // than a space.
    EXPECT_FALSE(Any(json, [](unsigned char c) { return c < ' '; }));
    EXPECT_EQ(JsonExtend::ParseObject(json)["bo"].asString(), drop);
  }
}

// Starting at 5, the first unit gets 5, the one in the scratch result 6 and the next 7. The unit
// that brings its own code 20 keeps it and moves the counter on to 21.
TEST(ActionResultSync, OneCounterServesAllResultsAndFollowsAnExplicitCode) {
  ActionResult::SetMaxSyncCode(5);
  ActionResult result;
  EXPECT_EQ(result.Serialize(), "[]");
  result.Append<MissUnit>(1);
  // Appended to another result on purpose: it uses up code 6, which leaves a gap in the text of
  // the first one.
  ActionResult::Scratch().Append<MissUnit>(2);
  result.Append<MissUnit>(3);
  result.Append(new MissUnit(4, 0, 20));

  EXPECT_EQ(result.Serialize(), R"([{"c":"1","act":"1026","v":"0","n":"5"},{"c":"3","act":"1026","v":"0","n":"7"},)"
                                R"({"c":"4","act":"1026","v":"0","n":"20"}])");
  EXPECT_EQ(ActionResult::GetMaxSyncCode(), 21);
}

// Codes 9, 3, 9 for targets 1, 2, 3 give the order 2, 1, 3, so units with equal codes keep the
// order in which they were appended.
TEST(ActionResultSync, TheUnitsStayInTheOrderOfTheirCodesOnceSerialized) {
  ActionResult result;
  result.Append(new MissUnit(1, 0, 9));
  result.Append(new MissUnit(2, 0, 3));
  result.Append(new MissUnit(3, 0, 9));
  // Called for its side effect: serializing sorts the stored units themselves, and the loop below
  // reads them in that order.
  result.Serialize();
  std::vector<int> targets;
  for (const auto& unit : result.Units()) targets.push_back(FieldsOf(*unit)->Target());
  EXPECT_EQ(targets, (std::vector<int>{2, 1, 3}));
}

// Each chain starts again at code 10, so the chain of three takes 10 to 12 and the chain of two
// takes 10 and 11. The hand-off then gets 13, one past the longest chain, although the last chain
// is empty.
TEST(ActionResultSync, ChainsOfAGroupStartTogetherAndTheNextUnitFollowsTheLongest) {
  ActionResult::SetMaxSyncCode(10);
  ActionResult result;
  Together(std::vector{3, 2, 0}, [&](int length) {
    for (int step = 0; step < length; ++step) result.Append<MissUnit>(length);
  });
  result.Append<HandOffUnit>();

  EXPECT_EQ(result.Serialize(), R"([{"c":"3","act":"1026","v":"0","n":"10"},{"c":"2","act":"1026","v":"0","n":"10"},)"
                                R"({"c":"3","act":"1026","v":"0","n":"11"},{"c":"2","act":"1026","v":"0","n":"11"},)"
                                R"({"c":"3","act":"1026","v":"0","n":"12"},{"c":"0","act":"1011","v":"0","n":"13"}])");
}

}  // namespace
}  // namespace probes
