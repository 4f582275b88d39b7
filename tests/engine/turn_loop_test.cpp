#include <gtest/gtest.h>

#include "support/Arena.h"

TEST(TurnLoop, AnAttackIsAnsweredAndHandsTheTurnOver) {
  Arena arena;
  arena.Place(12, {.side = 1, .skills = {arena.PlainAttack()}});
  arena.Place(13, {.side = 2, .skills = {arena.PlainAttack()}, .attack = 7});
  EXPECT_EQ(arena.Start().playback, "ATKChanged(12,10,144)+ATKChanged(13,7,144)");

  EXPECT_EQ(arena.Attack(12, 13),
            "Qishou(12,144) Attack(12,13) DeductHP(13,10) ATKChanged(12,10,0) BeatBack(13,0) "
            "Qishou(13,144) Attack(13,12) DeductHP(12,7) ATKChanged(13,7,0) HandOff(0,0)");
}
