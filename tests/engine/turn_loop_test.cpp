/*
 * Plays short scripted battles and compares what the engine answers with exact expected text, so a
 * change in the order of steps fails as surely as a change in their content. A test lays out cards
 * and terrain, starts the battle, and only then gives statuses or commands. In the expected
 * playback a space parts steps that follow each other and a plus joins units that play together.
 * The probes' log shows which hooks ran, including those that leave nothing in the playback. Some
 * tests also set or read the battle's own fields, such as the turn or the winner.
 */
#include <gtest/gtest.h>

#include "ProbeArena.h"
#include "engine/skills/SkillKit.h"

namespace probes {
namespace {

TEST(TurnLoop, AnAttackIsAnsweredAndHandsTheTurnOver) {
  Arena arena;
  arena.Place(12, {.side = 1, .skills = {arena.PlainAttack()}});
  // An attack of 7 against the other card's 10 tells the two blows apart below: 13 loses 10, then
  // 12 loses 7 in the counter-attack that the same command brings.
  arena.Place(13, {.side = 2, .skills = {arena.PlainAttack()}, .attack = 7});
  EXPECT_EQ(arena.Start().playback, "ATKChanged(12,10,144)+ATKChanged(13,7,144)");

  EXPECT_EQ(arena.Attack(12, 13),
            "Qishou(12,144) Attack(12,13) DeductHP(13,10) ATKChanged(12,10,0) BeatBack(13,0) "
            "Qishou(13,144) Attack(13,12) DeductHP(12,7) ATKChanged(13,7,0) HandOff(0,0)");
}

// Flattens the battle into numbers so that two moments compare with one equality. The number of
// spells, cards and terrains affects the length, so one gained or lost shows up as well as a
// changed value.
std::vector<int> State(ProbeArena& arena) {
  const Battle& battle = arena.battle();
  std::vector<int> state = {battle.turn, battle.spellCastThisTurn, static_cast<int>(battle.spellCodes.size()),
                            arena.draws()};
  for (const Card* card : battle.AIGetAllCards()) {
    state.insert(state.end(), {card->id, card->GetLocation().Index(), card->hp, card->Attack(), card->faceUp});
  }
  std::vector<Terrain*> terrains;
  battle.GetAllTerrains(terrains);
  for (const Terrain* terrain : terrains) state.push_back(terrain->HP());
  for (const auto& spell : battle.Spells()) state.push_back(spell->uses);
  return state;
}

TEST(TurnLoop, ARefusedCommandGivesOneErrorAndChangesNothing) {
  //  R a . . .    R: ranged, a: allies
  //  a . # . .    #: a wall that cannot be attacked
  //  . . M a .    M: melee with lent range
  //  . . . . ?    ?: a hidden enemy
  //  E . . . .    E: an enemy
  ProbeArena arena;
  const std::vector<Probe> watched = {{kMainAttack, "main"}, {kMove, "move"}, {kTurn, "turn"}, {.attackAdd = 1}};
  // Cells are numbered along the rows of five, so row r and column c give 5r + c: the hidden enemy
  // in row 3, column 4 is on cell 19, and 24 is the last cell.
  arena.Put(12, {}, watched);
  arena.Put(0, {.range = 2}, watched);
  for (const int cell : {1, 5, 13}) arena.Put(cell, {});
  arena.Put(19, {.side = 2, .faceUp = false});
  arena.Put(20, {.side = 2});
  arena.Lay(7, {.hp = -1, .blocks = true});
  arena.Lay(12, {.val = "90,1|91,1"});
  arena.Bring(arena.Bolt(1));
  arena.Begin();
  const std::vector<int> before = State(arena);

  // The number tells which part of the command was refused: 1 the acting card or the card to open,
  // 2 the target, 3 the destination, 4 the spell. The empty log shows that no probe's hook ran for
  // a refused command.
  const auto expectRefused = [&](const char* name, const IAction& command, int error) {
    SCOPED_TRACE(name);
    EXPECT_EQ(arena.Act(command), "Error(0," + std::to_string(error) + ")");
    EXPECT_EQ(State(arena), before);
    EXPECT_EQ(arena.TakeLog(), "");
  };
  expectRefused("no card to move", MoveAction(2, 3), 1);
  expectRefused("no card to attack with", AttackAction(15, 20), 1);
  expectRefused("a source off the board", MoveAndAttackAction(25, 15, 20), 1);
  expectRefused("the other side's card", MoveAction(20, 21), 1);
  expectRefused("nothing to turn over", OpenAction(2), 1);
  expectRefused("already face up", OpenAction(20), 1);
  expectRefused("a hidden card from too far", MoveAndAttackAction(12, 17, 19), 1);

  expectRefused("out of range", AttackAction(12, 20), 2);
  expectRefused("out of range after the move", MoveAndAttackAction(12, 11, 20), 2);
  expectRefused("an empty cell", AttackAction(12, 11), 2);
  expectRefused("terrain without hit points", AttackAction(12, 7), 2);
  expectRefused("an ally, with the melee penalty", AttackAction(0, 1), 2);
  expectRefused("an ally after the move", MoveAndAttackAction(12, 18, 13), 2);
  expectRefused("the cell just left", MoveAndAttackAction(12, 11, 12), 2);

  expectRefused("too far", MoveAction(12, 15), 3);
  // Cell 14 is only two columns from 12, but the ally on 13 stands between them.
  expectRefused("too far round a card", MoveAction(12, 14), 3);
  // Cell 6 is diagonal to 0, and both cells that lead there, 1 and 5, hold allies.
  expectRefused("shut in", MoveAction(0, 6), 3);
  // Cell 20 is out of range from 12 as well, yet the answer is 3: the destination's error comes
  // before the target's.
  expectRefused("its own cell", MoveAndAttackAction(12, 12, 20), 3);
  expectRefused("onto a card", MoveAction(12, 13), 3);
  expectRefused("onto a card to attack", MoveAndAttackAction(12, 13, 19), 3);
  expectRefused("onto a wall", MoveAction(12, 7), 3);

  expectRefused("a spell level not brought", ConjureAction(20, 1900002), 4);

  // -6 would convert to the "no cell" location.
  for (const int cell : {-1, -6, 25, kMaxAmount}) {
    expectRefused("a target off the board", AttackAction(12, cell), 2);
    expectRefused("a destination off the board", MoveAction(12, cell), 3);
  }

  EXPECT_EQ(arena.Act(AutoAction()), "");
  EXPECT_EQ(State(arena), before);
}

TEST(TurnLoop, ATurnEndRunsItsStepsInOrder) {
  const auto acting = [](SkillFamily family, const char* hook) {
    return Probe{.family = family, .on = hook, .react = Chain(1)};
  };
  ProbeArena arena;
  // The terrain under card 1 deals 5, exactly its hit points, so it dies before its own turn-end
  // skill could run and no Qishou(1,1) is expected.
  arena.Put(1, {.hp = 5}, {acting(kTurn, "TurnEnd")});
  arena.Put(2, {}, {acting(kTurn, "TurnEnd")});
  arena.Put(3, {.side = 2}, {acting(kTurn, "TurnEnd")});
  arena.Put(4, {.side = 2}, {acting(kStatus, "TurnBegin")});
  arena.Put(5, {}, {acting(kStatus, "TurnBegin")});
  arena.Lay(1, {.val = "90,5"});
  for (const int cell : {20, 21}) arena.Lay(cell, {.disappear = 0});
  arena.Start();
  const int status = arena.Add({.sid = 950});
  // The same status given twice to card 2 stays as two, hence two RemoveBuff units for it below.
  arena.Give(2, status, 1);
  arena.Give(2, status, 1, 7);
  arena.Give(3, status, 1);
  arena.Draw({0});
  // The mirror is the last to go in the first Skip, after the statuses have expired. Its id,
  // 10000000, is not one the test gave.
  arena.card(3).CreateMirror(1, 1, 1, {4, 4}, 2, nullptr);

  EXPECT_EQ(arena.Skip().playback,
            "Terrain(1,1) DeductHP(1,5) Dead(1,0) RemoveTerrain(0,20)+RemoveTerrain(0,21) Qishou(2,1) HandOff(0,0) "
            "Qishou(4,1) RemoveBuff(2,950)+RemoveBuff(2,950)+RemoveBuff(3,950) Dead(10000000,0)");
  // The skills of cards 3 and 5 wait for this second Skip, since side 2's turn ends and side 1's
  // begins only now.
  EXPECT_EQ(arena.Skip().playback, "Qishou(3,1) Round(0,1) Qishou(5,1)");
}

TEST(TurnLoop, SimultaneousTurnSkillsPlayInPassesBeforeTheOthers) {
  const auto skill = [](unsigned flags, int length) {
    return Probe{.family = kTurn, .flags = flags, .on = "TurnEnd", .react = Chain(length)};
  };
  ProbeArena arena;
  // Each pass takes one simultaneous skill from each card. The first takes card 1's effect of
  // length 2, Qishou(1,1) then Qishou(1,2), with card 2's Qishou(2,1). The second takes card 1's
  // other one, and its plain skill joins the same step. Card 2's plain skill follows alone, and
  // the hidden card 3 adds nothing.
  arena.Put(1, {}, {skill(0, 1), skill(kSimulcast, 2), skill(kSimulcast, 1)});
  arena.Put(2, {}, {skill(kSimulcast, 1), skill(0, 1)});
  arena.Put(3, {.faceUp = false}, {skill(kSimulcast, 1), skill(0, 1)});
  arena.Put(20, {.side = 2});
  arena.Start();
  // The second pass starts where card 2 ended the first, beside card 1's longer effect, and the sequential pass where
  // the fifth pass began.
  EXPECT_EQ(arena.Skip().playback,
            "Qishou(1,1)+Qishou(2,1) Qishou(1,2)+Qishou(1,1)+Qishou(1,1) Qishou(2,1) HandOff(0,0)");
}

TEST(TurnLoop, SilenceStopsEvenHarmfulSkillsAtTurnBeginAndInTheSimultaneousPasses) {
  const std::pair<unsigned, const char*> kCases[] = {
      {0, "together.TurnEnd(1) alone.TurnEnd(1) together.TurnBegin(1) alone.TurnBegin(1)"},
      {kPreventAutoSkill, "alone.TurnEnd(1) together.TurnBegin(1) alone.TurnBegin(1)"},
      {kPreventSkill, "alone.TurnEnd(1)"},
  };
  for (const auto& [flags, hooks] : kCases) {
    ProbeArena arena;
    arena.Put(1, {},
              {{.family = kTurn, .name = "together", .effect = EffectTypes::kHarmful, .flags = kSimulcast},
               {.family = kTurn, .name = "alone", .effect = EffectTypes::kHarmful},
               {.flags = flags}});
    arena.Put(20, {.side = 2});
    arena.Start();
    // The first Skip ends side 1's turn and the second ends side 2's, which brings the TurnBegin
    // hooks of card 1.
    arena.Skip();
    arena.Skip();
    EXPECT_EQ(arena.TakeLog(), hooks) << flags;
  }
}

TEST(TurnLoop, AStatusGoesWhenItsTurnsHavePassed) {
  // One round is two turns, so a status gained on turn 5 goes on turn 7. From a counter-attack two
  // rounds last six turns, 7 to 13, not four. Where goneAt is kLastTurn the status never goes, and
  // the loop stops because the battle ends.
  const struct {
    const char* name;
    int gained, rounds;
    bool isCounter, faceUp;
    int goneAt;
  } kCases[] = {
      {"one round", 5, 1, false, true, 7},
      {"two rounds from a counter-attack", 7, 2, true, true, 13},
      {"no duration", 5, 0, false, true, Battle::kLastTurn},
      {"on a hidden card", 5, 1, false, false, Battle::kLastTurn},
  };
  for (const auto& c : kCases) {
    ProbeArena arena;
    arena.Put(1, {.faceUp = c.faceUp});
    arena.Put(20, {.side = 2});
    arena.Start();
    Battle& battle = arena.battle();
    battle.turn = c.gained;
    const AssaultContext assault = battle.CreateAssultContext(&arena.card(20), &arena.card(1), c.isCounter, 0);
    arena.Give(1, arena.Add({}), skills::Turns(c.rounds, &assault));
    while (arena.card(1).hasSkill(901) && !battle.Statistics()) arena.Skip();
    EXPECT_EQ(battle.turn, c.goneAt) << c.name;
  }
}

TEST(TurnLoop, AMirrorFadesWithoutItsDeathSkillsAndMayEndTheBattle) {
  ProbeArena arena;
  arena.Put(1, {.drop = "gold"}, {{kAura, "aura"}, {kDeadPassive, "death"}});
  arena.Put(20, {.side = 2});
  arena.Begin();
  arena.card(1).CreateMirror(1, 1, 1, {2, 2}, 3, nullptr)->id = 12;
  // With the original gone, the mirror is all that side 1 has left, so its fading loses the
  // battle. Its Dead unit carries no gold, and the log has no death.BeforeLeave for it.
  arena.battle().RemoveCard(&arena.card(1));

  EXPECT_EQ(arena.Skip(), "HandOff(0,0)");
  EXPECT_EQ(arena.Skip(), "Round(0,1) Dead(12,0) Finish(0,0)");
  EXPECT_EQ(arena.TakeLog(), "aura.BeforeLeave(12) aura.AfterLeave(12) death.AfterLeave(12)");
}

TEST(TurnLoop, DeathsChainThroughDeathSkillsAndPlayTogether) {
  ProbeArena arena;
  const auto dying = [](Reaction react) {
    return Probe{.family = kDeadPassive, .name = "death", .on = "BeforeLeave", .react = std::move(react)};
  };
  // Killing card 3 makes its skill take 100 from card 1, which dies in the same step. Card 2
  // restores its own hit points in BeforeLeave and so survives to hear of both deaths, one as an
  // enemy's and one as an ally's. Card 4 stays at 0 because it is face down, and its skill is not
  // called.
  arena.Put(1, {.drop = "gold"}, {dying([](Call&) {})});
  arena.Put(2, {.hp = 0, .maxHp = 9}, {dying([](Call& call) { call.card()->hp = 9; })});
  arena.Put(3, {.side = 2}, {dying([&](Call& call) { arena.card(1).ChangeHP(-100, call.result); })});
  arena.Put(4, {.hp = 0, .faceUp = false}, {dying([](Call&) {})});
  arena.Start();

  EXPECT_EQ(arena.Kill(3).playback, "DeductHP(1,100) Dead(3,0)+Dead(1,0,gold)");
  EXPECT_EQ(arena.TakeLog(),
            "death.BeforeLeave(2) death.BeforeLeave(3) death.BeforeLeave(1) "
            "death.AfterLeave(3) death.AfterLeave(2,enemy) death.AfterLeave(1) death.AfterLeave(2,ally)");
  EXPECT_EQ(arena.battle().AIGetAllCards(), (CardList{&arena.card(2), &arena.card(4)}));
}

TEST(TurnLoop, ADeathAtAnyStepOfTheTurnEndFinishesTheBattleOnce) {
  // Sets the hit points directly, which leaves no DeductHP unit in the playback.
  const auto fatal = [](const char* hook) {
    return Probe{.family = kTurn, .on = hook, .react = [](Call& call) { call.card()->hp = 0; }};
  };
  // Card 20 is on side 2, which plays the even turns. On turn 1 its hooks therefore come after the
  // HandOff, and TurnBegin comes before expiry, so only the last case shows a RemoveBuff.
  const struct {
    const char* name;
    int turn;
    Probe status;
    const char* units;
  } kCases[] = {
      {"turn end", 2, fatal("TurnEnd"), "Dead(20,0) Finish(0,1)"},
      {"the last turn's end", 60, fatal("TurnEnd"), "Dead(20,0) Finish(0,1)"},
      {"turn begin", 1, fatal("TurnBegin"), "HandOff(0,0) Dead(20,0) Finish(0,1)"},
      {"expiry", 1, fatal("Lose"), "HandOff(0,0) RemoveBuff(20,901) Dead(20,0) Finish(0,1)"},
  };
  for (const auto& c : kCases) {
    ProbeArena arena;
    arena.Put(1, {});
    arena.Put(20, {.side = 2});
    arena.Start();
    arena.battle().turn = c.turn;
    arena.Give(20, arena.Add(c.status), 1);
    EXPECT_EQ(arena.Skip().playback, c.units) << c.name;
  }
}

TEST(TurnLoop, TheBattleTypeDecidesWhenBothSidesAreGone) {
  for (int type = 1; type <= 10; ++type) {
    Arena arena;
    arena.battleType = type;
    arena.Start();
    const bool won = type == 4 || type == 6 || type == 9;
    // The Miss is appended after CheckEnd has already decided the battle, yet plays before Finish:
    // the closing unit is added last, whatever the action still appends. Its second number is 1
    // when side 1 wins.
    const Units units = arena.Run([&](ActionResult* result) {
      EXPECT_TRUE(arena.battle().CheckEnd(result));
      result->Append<MissUnit>();
    });
    EXPECT_EQ(units.playback, won ? "Miss(0,0) Finish(0,1)" : "Miss(0,0) Finish(0,0)") << type;
    EXPECT_EQ(arena.battle().Statistics()->winner, won ? kSide1 : kSide2) << type;
  }
}

}  // namespace
}  // namespace probes
