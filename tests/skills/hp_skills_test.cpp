#include <gtest/gtest.h>

#include "support/Arena.h"

TEST(HPSkills, ACardThatEntersBelowItsThresholdTakesTheBonusAtOnce) {
  Arena arena;
  arena.Place(0, {.skills = {arena.Skill(111, {10, 5})}, .hp = 10, .maxHp = 20});
  arena.Place(24, {.side = 2});
  EXPECT_EQ(arena.Start(), "Qishou(0,111) ATKChanged(0,15,111)");
}
