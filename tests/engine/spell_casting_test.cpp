/*
 * Plays spells through the arena and checks what a cast costs, records and triggers. Each test
 * brings the spells and places the cards before Start, then compares the units produced and the
 * battle's own state.
 */
#include <gtest/gtest.h>

#include "ProbeArena.h"

namespace probes {
namespace {

TEST(SpellCasting, UsesUpTheFirstSpellOfTheCodeRefusesNothingAndKeepsTheTurn) {
  ProbeArena arena;
  arena.Bring(arena.Bolt(3));
  const int bolt = arena.Bolt(7);
  arena.Bring(bolt, 1);
  arena.Bring(bolt, 5);
  arena.Put(0, {});
  arena.Put(13, {.side = 2});
  arena.Start();
  const Battle& battle = arena.battle();

  // The first entry with the code is taken even when its uses are spent, so it falls to -1 while
  // the later entry keeps its 5.
  for (const int usesLeft : {0, -1}) {
    EXPECT_EQ(arena.Cast(bolt, 13), "Conjure(1,1900002) DeductHP(13,7)");
    EXPECT_EQ(battle.Spells()[1]->uses, usesLeft);
  }
  EXPECT_EQ(battle.Spells()[0]->uses, 1);
  EXPECT_EQ(battle.Spells()[2]->uses, 5);
  EXPECT_EQ(battle.turn, 1);
  EXPECT_TRUE(battle.spellCastThisTurn);

  arena.Skip();
  EXPECT_FALSE(battle.spellCastThisTurn);
  EXPECT_EQ(arena.Cast(bolt, 0), "Error(0,4)") << "the spells are side 1's";
  // Only the two accepted casts are recorded; the refused one leaves no trace.
  EXPECT_EQ(battle.spellCodes, (std::vector{bolt, bolt}));
}

TEST(SpellCasting, AnUnknownSpellIsUsedUpAndRecordedWithoutEffect) {
  Arena arena;
  arena.Bring(1999001);
  arena.Place(0, {});
  arena.Place(13, {.side = 2});
  arena.Start();
  EXPECT_EQ(arena.Cast(1999001, 13), "");
  EXPECT_EQ(arena.battle().Spells()[0]->uses, 0);
  EXPECT_EQ(arena.battle().spellCodes, std::vector{1999001});
}

TEST(SpellCasting, ASpellIsReadyInTheThirdRoundAndAfterItsCoolDown) {
  ProbeArena arena;
  const int bolt = arena.Bolt(1);
  arena.Bring(bolt);
  arena.Put(0, {});
  arena.Put(13, {.side = 2});
  arena.Start();

  std::vector<int> readyTurns;
  for (int turn = 1; turn <= 15; ++turn) {
    // Two turns make a round, so round three begins at turn 5. Ready is asked before the cast at
    // turn 7, which is why 7 is listed; turns 8 to 13 are the cool-down.
    if (arena.battle().Spells()[0]->Ready()) readyTurns.push_back(turn);
    if (turn == 7) arena.Cast(bolt, 13);
    arena.Skip();
  }
  EXPECT_EQ(readyTurns, (std::vector{5, 6, 7, 14, 15}));
}

TEST(SpellCasting, ACastThatEndsTheBattleFinishesItOnceWithoutATurnEnd) {
  ProbeArena arena;
  const int bolt = arena.Bolt(100);
  arena.Bring(bolt);
  arena.Put(0, {}, {{kTurn, "turn"}});
  arena.Put(13, {.side = 2});
  arena.Start();

  EXPECT_EQ(arena.Cast(bolt, 13), "Conjure(1,1900001) DeductHP(13,100) Dead(13,0) Finish(0,1)");
  // The surviving card has a turn hook that would write to the log, so an empty log proves that no
  // turn end ran.
  EXPECT_EQ(arena.TakeLog(), "");
  ASSERT_NE(arena.battle().Statistics(), nullptr);
  EXPECT_EQ(arena.battle().Statistics()->spellCodes, std::vector{bolt});
}

}  // namespace
}  // namespace probes
