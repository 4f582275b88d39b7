/*
 * Drives low-hit-point skills on a small arena and compares the text of the units each command
 * yields. A card's bonus begins when its hit points come down to the threshold and ends on a heal
 * that leaves them above it. One shared helper walks a card through a fixed series of changes, and
 * the other tests cover entry, a second status with the same id, and a revive.
 */
#include <gtest/gtest.h>

#include "support/Arena.h"

TEST(HPSkills, ACardThatEntersBelowItsThresholdTakesTheBonusAtOnce) {
  Arena arena;
  // Hit points equal to the threshold already count as low: 10 against 10 lifts attack from 10 to
  // 15.
  arena.Place(0, {.skills = {arena.Skill(111, {10, 5})}, .hp = 10, .maxHp = 20});
  arena.Place(24, {.side = 2});
  EXPECT_EQ(arena.Start(), "Qishou(0,111) ATKChanged(0,15,111)");
}

namespace {

struct Step {
  const char* name;
  int delta;
  std::string units;  // besides the change of hit points itself
};

// Takes a card with 12 of 20 hit points and a threshold of 10 through dips and recoveries.
void CheckThreshold(Arena& arena, int skill, const std::string& begins, const std::string& ends) {
  arena.Place(0, {.skills = {skill}, .hp = 12, .maxHp = 20});
  arena.Place(24, {.side = 2});
  EXPECT_EQ(arena.Start(), "");
  // The deltas add up on one card, so their order matters: 12, 11, 10, 6, 10, 11, 12, 8, 20
  // (capped), 15, 16, 0.
  const Step steps[] = {
      {"just above", -1, ""},
      {"down to the threshold", -1, begins},
      {"further down", -4, ""},
      {"up to the threshold", 4, ""},
      {"up past it", 1, ends},
      {"further up", 1, ""},
      {"a second dip", -4, begins},
      {"a heal that fills the card goes unnoticed", 50, ""},
      {"a loss does not end it", -5, ""},
      {"the next heal does", 1, ends},
      {"a fatal loss", -16, ""},
  };
  for (const Step& step : steps) {
    const Units units = arena.Run([&](ActionResult* result) { arena.card(0).ChangeHP(step.delta, result); });
    EXPECT_EQ(units.Only({"Qishou", "AddBuff", "RemoveBuff", "ATKChanged"}), step.units) << step.name;
  }
}

}  // namespace

TEST(HPSkills, SiWangZhiYuanGivesItsBonusOncePerDip) {
  Arena arena;
  CheckThreshold(arena, arena.Skill(111, {10, 5}), "Qishou(0,111) ATKChanged(0,15,111)", "ATKChanged(0,10,111)");
}

TEST(HPSkills, DespairHoldsItsStatusWhileTheCardIsLow) {
  for (const SkillSID sid : {109, 110}) {
    SCOPED_TRACE(sid);
    Arena arena;
    CheckThreshold(arena, arena.Skill(sid, {10, arena.Skill(3003, {5})}),
                   "Qishou(0," + std::to_string(sid) + ") AddBuff(0,3003,99999) ATKChanged(0,15,3003)",
                   "RemoveBuff(0,3003) ATKChanged(0,10,3003)");
  }
}

TEST(HPSkills, DespairTellsItsStatusFromAnotherLevelOfIt) {
  Arena arena;
  const int other = arena.Skill(3003, {1});
  arena.Place(3, {.skills = {arena.Skill(109, {10, arena.Skill(3003, {5})})}, .hp = 12, .maxHp = 20});
  arena.Place(24, {.side = 2});
  arena.Start();
  arena.Give(3, other);
  // The other level lends 1 throughout. At 8 hit points attack is 10 + 1 + 5 = 16; back at 12 only
  // the 5 goes, leaving 11.
  for (const auto& [delta, attack] : {std::pair{-4, 16}, std::pair{4, 11}}) {
    arena.Run([&, change = delta](ActionResult* result) { arena.card(3).ChangeHP(change, result); });
    EXPECT_EQ(arena.card(3).Attack(), attack);
  }
}

TEST(HPSkills, ABonusLostInAReviveIsNotTakenBackAgain) {
  Arena arena;
  const int rebirth = arena.Skill(141, {102, 50, 1});
  arena.Place(0, {.skills = {arena.Skill(111, {10, 5}), rebirth}, .hp = 10, .maxHp = 100});
  arena.Place(24, {.side = 2});
  arena.Start();
  ASSERT_EQ(arena.card(0).Attack(), 15);

  // It returns with 50 hit points, above the threshold, and attack 10; a further ATKChanged here
  // would mean the 5 was subtracted twice.
  EXPECT_EQ(arena.Kill(0), "Qishou(0,141) Alive(0,50,10,0)");
}
