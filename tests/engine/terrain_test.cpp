/*
 * Tests terrain effects: when they strike a card, what wards them off and when the terrain goes
 * away. A test lays its terrains, calls StartWith to place the cards and begin the battle, and
 * then plays moves, attacks or whole rounds whose units are compared as text. In the rows used
 * here an effect 90 strikes at the turn end and an effect 91 on stepping on or off; both strike
 * whoever hits the terrain as a wall.
 */
#include <gtest/gtest.h>

#include "ProbeArena.h"

namespace probes {
namespace {

// The card 12 of side 1, and an enemy far away to keep the battle going.
void StartWith(ProbeArena& arena, const std::vector<Probe>& skills = {}) {
  // Terrains must be laid before this call, as it ends by beginning the battle.
  arena.Put(12, {}, skills);
  arena.Put(0, {.side = 2});
  arena.Begin();
}

// Lets side 2 pass after side 1's command, and answers what the terrain did in the whole round.
std::string Round(ProbeArena& arena, const IAction& command) {
  // Joins the units of both turns before filtering, so moves and hand-offs drop out while a
  // refused command still shows as Error.
  Units units = arena.Act(command);
  units.appended.append(" ").append(arena.Skip().appended);
  return units.Only({"Terrain", "DeductHP", "Qishou", "AttackTerrain", "RemoveTerrain", "Error"});
}

// In "90,5||999,1|91,7|90,6" the empty piece and the unknown 999 are passed over and 91 does not
// act at a turn end, which leaves losses of 5 and 6. A terrain without any effect never counts as
// used, so its limit of 1 does not remove it.
TEST(TerrainRules, ActsAtItsCardsTurnEndUntilItsLimit) {
  const std::string acts = "Terrain(12,1) DeductHP(12,5)";
  const struct {
    const char* name;
    TerrainRow terrain;
    std::vector<std::string> rounds;
  } kCases[] = {
      {"once", {.val = "90,5", .enableTimes = 1}, {acts + " RemoveTerrain(0,12)", ""}},
      {"twice", {.val = "90,5", .enableTimes = 2}, {acts, acts + " RemoveTerrain(0,12)", ""}},
      {"unlimited", {.val = "90,5", .enableTimes = -1}, {acts, acts, acts}},
      {"effects in order", {.val = "90,5||999,1|91,7|90,6"}, {acts + " DeductHP(12,6)"}},
      {"no effect, never used up", {.val = "", .enableTimes = 1}, {"", ""}},
      {"gone with its round", {.val = "90,5", .disappear = 2}, {acts, acts + " RemoveTerrain(0,12)", ""}},
      {"used up as it expires", {.val = "90,5", .enableTimes = 1, .disappear = 0}, {acts + " RemoveTerrain(0,12)"}},
  };
  for (const auto& c : kCases) {
    ProbeArena arena;
    arena.Lay(12, c.terrain);
    StartWith(arena);
    // The rounds follow one another in the same arena; an empty text at the end shows that nothing
    // acts after the removal.
    for (const std::string& units : c.rounds) EXPECT_EQ(Round(arena, SkipAction()), units) << c.name;
  }
}

TEST(TerrainRules, AllTerrainsActTogetherOnCardsOfEitherFace) {
  ProbeArena arena;
  // The second number of a Terrain unit follows the order of laying: 1 for cell 0, 2 for 12 and 3
  // for 13. Cell 0 holds the enemy, so it stays quiet when side 1 ends its turn.
  for (const int cell : {0, 12, 13}) arena.Lay(cell, {.val = "90,5"});
  arena.Put(13, {.faceUp = false});
  StartWith(arena);
  EXPECT_EQ(arena.Skip().playback, "Terrain(12,2)+Terrain(13,3) DeductHP(12,5)+DeductHP(13,5) HandOff(0,0)");
}

// The move passes over 13, whose loss of 2 must not appear. Leaving 12 costs 1 without a Terrain
// unit, arriving on 14 costs 3, and the turn end there costs 4. The log shows both trap steps
// before the first move event, with the turn-end effect last.
TEST(TerrainRules, AMoveTouchesOnlyItsFirstAndLastCellAndThenRaisesItsEvents) {
  ProbeArena arena;
  arena.Lay(12, {.val = "91,1"});
  arena.Lay(13, {.val = "91,2"});
  arena.Lay(14, {.val = "91,3|90,4"});
  arena.Put(1, {.side = 2}, {{kMove, "foe"}});
  StartWith(arena, {{kMove, "own"}});

  EXPECT_EQ(arena.Move(12, 14),
            "Move(12,13,14) DeductHP(12,1) Terrain(14,3) DeductHP(12,3) Terrain(14,3) DeductHP(12,4) HandOff(0,0)");
  EXPECT_EQ(arena.TakeLog(),
            "trap.Off(12) trap.On(12) own.MoveOut(12,12) foe.MoveOut(1,enemy,12) own.MoveIn(12,14) "
            "foe.MoveIn(1,enemy,14) lava.On(12)");
}

TEST(TerrainRules, ATrapCountsTurnEndsAndGoesWithTheNextStep) {
  ProbeArena arena;
  arena.Lay(13, {.val = "91,5", .hp = 3, .enableTimes = 1});
  StartWith(arena);
  EXPECT_EQ(Round(arena, MoveAction(12, 13)), "Terrain(13,1) DeductHP(12,5)");
  // The turn end of the first round used up the single use, but the trap stays until the card
  // steps off. That step still costs 5, then the trap is removed, and the attack aimed at its cell
  // finds nothing to strike.
  EXPECT_EQ(Round(arena, MoveAndAttackAction(13, 14, 13)), "DeductHP(12,5) RemoveTerrain(0,13)")
      << "what the step used up is not struck";
}

TEST(TerrainRules, ImmunitiesDependOnTheAttackTypeAndTheMoment) {
  // A roll of 50.5 lies between the two chances tried, so 51 dodges and 50 does not.
  constexpr long kHalf = 1L << 30;  // rolls 50.5
  const auto dodge = [](int chance) { return Probe{.sid = 124, .val = {chance}}; };
  // The card steps on (loss 1), ends its turn there (loss 2) and steps off (loss 1).
  const std::string unprotected = "Terrain(13,1) DeductHP(12,1) Terrain(13,1) DeductHP(12,2)";
  // A dodge takes one draw for each strike: stepping on, the turn end and stepping off make 3,
  // whether it succeeds or not. Against type 2 or 3 no draw is made even with a chance of 100.
  // Wards 98, 96 and 176 stop the steps only, so the turn end still costs 2.
  const struct {
    const char* name;
    int btype;
    std::vector<Probe> skills;
    std::string on, off;
    int draws = 0;
  } kCases[] = {
      {"dodged", 1, {dodge(51)}, "Terrain(13,1) Qishou(12,124) Terrain(13,1) Qishou(12,124)", "", 3},
      {"not dodged", 1, {dodge(50)}, unprotected, "DeductHP(12,1)", 3},
      {"magic immunity against a physical effect", 1, {{.sid = 135}}, unprotected, "DeductHP(12,1)"},
      {"magic immunity", 2, {{.sid = 135}}, "Terrain(13,1) Qishou(12,135) Terrain(13,1) Qishou(12,135)", ""},
      {"other wards stop only steps",
       2,
       {{.sid = 98}, {.sid = 96}, {.sid = 176}},
       "Terrain(13,1) Qishou(12,176) Qishou(12,96) Qishou(12,98) Terrain(13,1) DeductHP(12,2)",
       ""},
      {"no dodging magic", 2, {dodge(100)}, unprotected, "DeductHP(12,1)"},
      {"another type", 3, {dodge(100), {.sid = 135}}, unprotected, "DeductHP(12,1)"},
      {"above all terrain", 0, {{.flags = kPreventHarmTerrian}}, "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ProbeArena arena;
    arena.Lay(13, {.val = "91,1|90,2", .btype = c.btype});
    StartWith(arena, c.skills);
    arena.Draw({kHalf, kHalf, kHalf});
    EXPECT_EQ(Round(arena, MoveAction(12, 13)), c.on);
    EXPECT_EQ(Round(arena, MoveAction(13, 12)), c.off);
    EXPECT_EQ(arena.draws(), c.draws);
  }
}

// Each blow takes one point, shown as the third number, and the attacker suffers both effects, 1
// and 2, in return. The refused move does not end side 1's turn, so the second blow can follow at
// once.
TEST(TerrainRules, AWallLosesOnePointABlowAndBlocksUntilItFalls) {
  ProbeArena arena;
  arena.Lay(13, {.val = "91,1|90,2", .hp = 2, .blocks = true});
  StartWith(arena);
  EXPECT_EQ(Round(arena, AttackAction(12, 13)), "AttackTerrain(12,13,1) DeductHP(12,1) DeductHP(12,2)");
  EXPECT_EQ(arena.Move(12, 14), "Error(0,3)");
  EXPECT_EQ(Round(arena, AttackAction(12, 13)),
            "AttackTerrain(12,13,0) DeductHP(12,1) DeductHP(12,2) RemoveTerrain(0,13)");
  EXPECT_EQ(arena.Move(12, 14), "Move(12,13,14) HandOff(0,0)");
}

// Rows may give an attackable terrain no hit points; such a wall neither shows fewer than 0 nor stands for ever.
TEST(TerrainRules, AWallWithoutHitPointsFallsAtTheFirstBlow) {
  // Both 0 and -2 count as attackable and show 0 after the blow, unlike the -1 in the next test,
  // which leaves the blow to the card.
  for (const int hp : {0, -2}) {
    ProbeArena arena;
    arena.Lay(13, {.hp = hp, .blocks = true});
    StartWith(arena);
    EXPECT_EQ(Round(arena, AttackAction(12, 13)), "AttackTerrain(12,13,0) RemoveTerrain(0,13)") << hp;
  }
}

TEST(TerrainRules, OnlyAnAttackableTerrainTakesTheBlowForItsCard) {
  // With 3 points the terrain takes the blow and drops to 2 while the card on it loses nothing;
  // with -1 the card takes the full 10.
  for (const auto& [hp, units] : {std::pair{3, "AttackTerrain(12,13,2)"}, {-1, "DeductHP(13,10)"}}) {
    ProbeArena arena;
    arena.Lay(13, {.hp = hp});
    arena.Put(13, {.side = 2});
    StartWith(arena, {kBlow});
    EXPECT_EQ(arena.Attack(12, 13).Only({"AttackTerrain", "DeductHP"}), units);
  }
}

}  // namespace
}  // namespace probes
