/*
 * Checks skills held beside a main attack by comparing the units a battle emits, the hit points
 * lost and the draws used with expected values. One table of cases goes through ExpectBlows for
 * the real blow and through ExpectOutlooks for the look-ahead, so a row states the result of both.
 * The tests after it build small boards, mostly with Holder and StartDuel, strike through Strike
 * or Assault, and cover what the table cannot: roll limits, neighbours, terrain and repeated
 * blows. Rolls are forced after the battle has started and before the blow that uses them, and a
 * new Arena per case keeps state from leaking.
 */
#include <gtest/gtest.h>

#include "CrossBoard.h"

namespace {

using namespace cross;
using namespace probes;

// These texts build on one another and kCases builds on them, so they must stay in this order:
// such objects in one file are initialised from top to bottom. '@' and '$' remain in them until
// ExpectBlows fills them in.
const std::string kSwing = "Qishou(@,144) Attack(@,12) ";
const std::string kBlow = kSwing + "PhysicalHit(12,10) ";
// Ends at BeatBack because ExpectBlows cuts the units there. The attack is announced again after
// the blow, at 10 even when nothing had raised it.
const std::string kCounter = "ATKChanged(@,10,0) BeatBack(12,0)";
const std::string kKill = "ATKChanged(@,10,0) Dead(12,0)";
// The 15 is 10 plus 55 percent of it: 5.5 loses its fraction. The pack reaches the same 15 with a
// flat 5 for one neighbouring ally.
const std::string kRaisedBlow = kSwing + "PhysicalHit(12,15) " + kCounter;

Case OnAKill(Case c) {
  // 10 hit points are exactly what a plain blow takes, so skills that wait for a kill act and
  // those that need a living target do not. The look-ahead rows still expect a counter-attack from
  // this defender.
  c.defender.hp = 10;
  return c;
}

Case OnAFaceDownCard(Case c) {
  // A plain blow at a face-down card does 12 instead of 10, and the defence neither names the hit
  // nor doubles it, hence DeductHP in the rows. SID 120 with 35 makes it 15; when the look-ahead
  // leaves that skill out, the row expects 10, not 12.
  c.defender.faceUp = false;
  return c;
}

// clang-format off
const std::vector<Case> kCases = {
    {"race", {28, 29, 30, 31, 32, 33}, {55}, "Qishou(@,$) ATKChanged(@,15,$) " + kRaisedBlow, {20}, {30}},
    {"critical hit", {86, 119, 2022}, {20, 55}, "Qishou(@,$) ATKChanged(@,15,$) " + kRaisedBlow, {20}, {30, true, 1}},
    {"pack", {71}, {5}, "Qishou(@,$) ATKChanged(@,15,0) " + kRaisedBlow, {20}, {30}},
    {"nothing to add", {71, 72, 120, 127}, {}, kBlow + kCounter, {20}, {20}},
    {"no counter", {165}, {}, kBlow + "ATKChanged(@,10,0)", {20, false}, {20, false}},
    {"blinded", {2009}, {30}, kSwing + "Miss(12,0) " + kCounter, {20}, {0, true, 1}},
    OnAFaceDownCard({"surprise", {120}, {35},
     "Qishou(@,$) ATKChanged(@,15,$) AttackUndiscoverd(@,12,0) TurnOver(12,0) DeductHP(12,15) ATKChanged(@,10,0)",
     {10, false}, {15, false},
     "Qishou(@,$) ATKChanged(@,15,$) AttackUndiscoverd(@,12,144) TurnOver(12,0) DeductHP(12,15) ATKChanged(@,10,0)"}),
    OnAFaceDownCard({"idle against a face-down card", {28, 29, 30, 31, 32, 33, 71, 86, 119, 2009, 2022}, {100, 50},
     "ATKChanged(@,12,0) AttackUndiscoverd(@,12,0) TurnOver(12,0) DeductHP(12,12) ATKChanged(@,10,0)",
     {12, false}, {12, false},
     "ATKChanged(@,12,0) AttackUndiscoverd(@,12,144) TurnOver(12,0) DeductHP(12,12) ATKChanged(@,10,0)"}),

    {"status", {75, 76, 77, 79}, {30, 2, kMark},
     kBlow + "Skill(12,$,@) AddBuff(12,2010,4) " + kCounter, {20}, {20, true, 1}},
    {"unknown status", {75}, {30, 2, 999001}, kBlow + "Skill(12,$,@) " + kCounter, {20}, {20, true, 1}},
    {"two statuses", {78}, {30, 2, kMark, 30, 3, kOtherMark},
     kBlow + "AddBuff(12,2010,4) AddBuff(@,3027,6) " + kCounter, {20}, {20, true, 2}},
    {"growth", {84}, {3}, kBlow + "Qishou(@,$) ATKChanged(@,13,$) ATKChanged(@,13,0) BeatBack(12,0)", {20}, {20}},
    {"loss", {122}, {3, 1}, kBlow + "Qishou(@,$) ATKChanged(@,7,$) ATKChanged(@,7,0) BeatBack(12,0)", {20}, {20}},
    {"knock-back into a card", {121, 180}, {30}, kBlow + kCounter, {20}, {20, true, 1}},
    {"idle without a kill", {69, 70, 85, 179}, {7}, kBlow + kCounter, {20}, {20}},
    {"no chance", {75, 121, 2009, 2022}, {}, kBlow + kCounter, {20}, {20, true, 1}},
    OnAKill({"magic burst", {69, 179}, {7},
     kBlow + "Skill(12,$,@) MagicHit(7,7) MagicHit(11,7) MagicHit(13,7) " + kKill, {20}, {20}}),
    OnAKill({"physical burst", {70}, {7},
     kBlow + "Skill(12,$,@) PhysicalHit(7,7) PhysicalHit(11,7) PhysicalHit(13,7) " + kKill, {20}, {20}}),
    OnAKill({"heal", {85}, {7}, kBlow + "Qishou(@,$) AddHP(@,7) " + kKill, {20}, {20}}),
    OnAKill({"idle after a kill", {75, 76, 77, 79, 121, 180}, {100, 2, kMark}, kBlow + kKill, {20}, {20, true, 1}}),
};
// clang-format on

Fighter Holder(Arena& arena, SkillSID sid, const std::vector<int>& val, int attack = 10, bool aicalc = false) {
  // With aicalc left false the look-ahead passes over the skill, so a test that calls AICalcDamage
  // has to pass true.
  return {.skills = {arena.PlainAttack(), arena.Skill(sid, val, aicalc)}, .attack = attack};
}

// What the defender loses in one assault.
int Strike(Arena& arena, int from = kNear) {
  // Measures the loss on the card itself, so the result does not depend on how the units name the
  // hit.
  const int before = arena.card(kDefender).hp;
  arena.Assault(from, kDefender);
  return before - arena.card(kDefender).hp;
}

}  // namespace

TEST(AttackPassives, StrikeOnTheCross) {
  for (const Case& c : kCases) ExpectBlows(c, true);
}

TEST(AttackPassives, LookAheadOnTheCross) {
  // A row with empty values still costs a roll: "no chance" expects one draw when the skill is let
  // in and none when it is gated.
  for (const Case& c : kCases) ExpectOutlooks(c, true);
}

TEST(AttackPassives, EachSlayerKnowsOneRace) {
  // The defender of the table has all six races, so it cannot tell these skills apart; here it has
  // one race at a time. The SIDs do not follow the order of the races: 32 belongs to 4 and 33 to
  // 3.
  const std::map<SkillSID, int> prey = {{30, 1}, {31, 2}, {33, 3}, {32, 4}, {29, 5}, {28, 6}};
  for (const auto& [sid, race] : prey) {
    for (int tag = 1; tag <= 6; ++tag) {
      Arena arena;
      StartDuel(arena, Holder(arena, sid, {30}, 7), {.tags = {tag}});
      // 30 percent of 7 is 2.1, so the right race loses 9 and any other 7.
      EXPECT_EQ(Strike(arena), tag == race ? 9 : 7) << sid << " against " << tag;
    }
  }
}

TEST(AttackPassives, CommonRollsSucceedUpToTheChance) {
  // Each with the unit that only a success brings.
  const std::map<SkillSID, std::string> signs = {
      {2022, "Qishou(17,2022)"}, {2009, "Miss"},  {75, "AddBuff"}, {76, "AddBuff"},
      {77, "AddBuff"},           {79, "AddBuff"}, {121, "Move"},   {180, "Move"}};
  for (const auto& [sid, sign] : signs) {
    for (const RollCase& roll : kRollsUpToChance) {
      Arena arena;
      // The same three values suit every SID here: the first is the chance, and the status skills
      // read the other two as duration and status.
      StartDuel(arena, Holder(arena, sid, {roll.chance, 2, kMark}));
      roll.Force(arena);
      const Units units = arena.Assault(kNear, kDefender);
      EXPECT_EQ(units.appended.find(sign) != std::string::npos, roll.succeeds) << sid << ", " << roll.Name();
      // The roll is made even at chance 0, so a failed case uses its draw as well.
      EXPECT_EQ(arena.draws(), 1) << sid;
    }
  }
}

TEST(AttackPassives, CriticalHitsRollTheRemainder) {
  // These skills succeed when the draw's remainder by 101 is at most the chance. Draw 100
  // therefore fails at 99, and 0x7fffffff leaves 33, which succeeds at 33 and fails at 32. Unlike
  // the common rolls, chance 0 succeeds on draw 0.
  const struct {
    int chance;
    long draw;
    bool critical;
  } cases[] = {{0, 0, true},     {0, 1, false},    {20, 20, true},         {20, 21, false},        {20, 101, true},
               {100, 100, true}, {99, 100, false}, {33, 0x7fffffff, true}, {32, 0x7fffffff, false}};
  for (const SkillSID sid : {86, 119}) {
    for (const auto& c : cases) {
      Arena arena;
      StartDuel(arena, Holder(arena, sid, {c.chance, 50}));
      arena.Draw({c.draw});
      EXPECT_EQ(Strike(arena), c.critical ? 15 : 10) << sid << ", chance " << c.chance << ", draw " << c.draw;
    }
  }
}

TEST(AttackPassives, ABonusIsAShareOfBaseAttackAndCountsForASecondBlow) {
  Arena arena;
  StartDuel(arena, {.skills = {arena.Skill(8, {10, 100}), arena.Skill(119, {100, 50})}});
  arena.Draw({0, 0});
  // 10 of base attack, 10 from SID 8 and 5 as half of the base make 25. Taking half of the already
  // raised 20 would give 30.
  EXPECT_EQ(arena.Assault(kNear, kDefender).Only({"DeductHP"}), "DeductHP(12,25) DeductHP(12,25)");
}

TEST(AttackPassives, ThePackAndTheMarksmanLookAtTheirNeighbours) {
  const Fighter ally, enemy{.side = 2}, hiddenAlly{.faceUp = false}, hiddenEnemy{.side = 2, .faceUp = false};
  // The attacker on 22 has 17, 21 and 23 beside it, while 16 touches it only at a corner. The pack
  // adds 3 per face-up ally: two of them give 16. The marksman adds 3 once, unless an enemy is
  // adjacent, face up or not; against a face-down target the usual 2 comes on top, for 15.
  const struct {
    const char* name;
    SkillSID sid;
    std::map<int, Fighter> others;
    bool defenderFaceUp;
    int damage;
  } cases[] = {
      {"pack: face-up allies only", 71, {{17, ally}, {21, ally}, {23, hiddenAlly}}, true, 16},
      {"pack: no enemy, no diagonal", 71, {{17, enemy}, {16, ally}}, true, 10},
      {"marksman among allies", 72, {{17, ally}, {21, hiddenAlly}, {16, enemy}}, true, 13},
      {"marksman at a face-down card", 72, {}, false, 15},
      {"marksman next to an enemy", 72, {{21, enemy}}, true, 10},
      {"marksman next to a face-down enemy", 72, {{23, hiddenEnemy}}, true, 10},
  };
  for (const auto& c : cases) {
    Arena arena;
    arena.Place(kFar, {.skills = {arena.PlainAttack(), arena.Skill(c.sid, {3})}, .range = 2});
    arena.Place(kDefender, {.side = 2, .faceUp = c.defenderFaceUp});
    for (const auto& [cell, fighter] : c.others) arena.Place(cell, fighter);
    arena.Start();
    EXPECT_EQ(Strike(arena, kFar), c.damage) << c.name;
  }
}

TEST(AttackPassives, MeleeMasteryWaivesThePenaltyAgainstFaceUpCardsOnly) {
  for (const bool faceUp : {true, false}) {
    Arena arena;
    StartDuel(arena, {.skills = {arena.PlainAttack(), arena.Skill(127)}, .range = 2}, {.faceUp = faceUp});
    // A ranged card striking an adjacent one loses 5 of its 10. The mastery cancels that for a
    // face-up target; for a face-down one the loss stays and the usual 2 is added, giving 7.
    EXPECT_EQ(Strike(arena), faceUp ? 10 : 10 - 5 + 2);
  }
}

TEST(AttackPassives, BlindnessIsShownAndHarmfulAndKeennessIsNeither) {
  Arena arena;
  StartDuel(arena, {});
  EXPECT_EQ(arena.Give(kNear, arena.Skill(2009), 4), "AddBuff(17,2009,4)");
  const int keen = arena.Skill(2022);
  EXPECT_EQ(arena.Give(kNear, keen, 4), "");
  Card& card = arena.card(kNear);
  // Only the harmful status may go. The silent one has to survive the cleansing and then leave
  // without a unit, just as it came.
  EXPECT_EQ(arena.Run([&](ActionResult* result) { card.ClearUnfriendlySkill(result); }), "RemoveBuff(17,2009)");
  EXPECT_TRUE(card.hasSkill(2022));
  EXPECT_EQ(arena.Run([&](ActionResult* result) { card.LoseSkill(keen, result); }), "");
}

TEST(AfterAttackPassives, ACounterAttackLengthensOnlyTheDefendersStatus) {
  for (const SkillSID sid : {75, 76, 77, 78, 79}) {
    SCOPED_TRACE(sid);
    Arena arena;
    StartDuel(arena, Holder(arena, sid, {100, 2, kMark, 100, 2, kOtherMark}));
    // A duration of 2 normally shows as 4. With the last argument true it shows as 6 on the
    // defender, while the status SID 78 puts on the attacker keeps its 4. This is an ASSERT
    // because the next check dereferences the status.
    ASSERT_EQ(arena.Assault(kNear, kDefender, true).Only({"AddBuff"}),
              sid == 78 ? "AddBuff(12,2010,6) AddBuff(17,3027,4)" : "AddBuff(12,2010,6)");
    EXPECT_EQ(arena.card(kDefender).FindSkill(kMarkSid)->source, kNear);
  }
}

TEST(AfterAttackPassives, EnergyTransferRollsTwiceUnlessThereIsNoAttackToTake) {
  // The chances are 30 and 60, rolled separately: a failed first roll does not cancel the second.
  // A defender killed by the blow still yields both statuses, but one with attack 1 is skipped
  // before any roll.
  const struct {
    const char* name;
    Fighter defender;
    int first, second;
    const char* statuses;
    int draws;
  } cases[] = {
      {"first only", {}, 30, 61, "AddBuff(12,2010,2)", 2},
      {"second only", {}, 31, 60, "AddBuff(17,3027,2)", 2},
      {"neither", {}, 101, 101, "", 2},
      {"from the dead too", {.hp = 10}, 1, 1, "AddBuff(12,2010,2) AddBuff(17,3027,2)", 2},
      {"attack 1", {.attack = 1}, 1, 1, "", 0},
  };
  for (const auto& c : cases) {
    Arena arena;
    StartDuel(arena, Holder(arena, 78, {30, 1, kMark, 60, 1, kOtherMark}), c.defender);
    arena.Roll({c.first, c.second});
    EXPECT_EQ(arena.Assault(kNear, kDefender).Only({"AddBuff"}), c.statuses) << c.name;
    EXPECT_EQ(arena.draws(), c.draws) << c.name;
  }
}

// What is passed on is the loss a neighbour could really bear: card 7 with 20 hit points is shown
// losing 30, yet card 13 then takes 20. SID 69 plays its hits together, joined by '+', and the
// other two one after the other. The face-down card on 11 is left out.
TEST(AfterAttackPassives, ABurstPassesOnWhatEachNeighbourLost) {
  const struct {
    const char* name;
    SkillSID sid;
    int firstHp, secondHp;
    const char* playback;
  } cases[] = {
      {"together", 69, 100, 20, "Skill(12,69,17) DeductHP(7,30)+DeductHP(13,30) ATKChanged"},
      {"weakened by the first", 69, 20, 100, "Skill(12,69,17) DeductHP(7,30)+DeductHP(13,20) ATKChanged"},
      {"magic, in turn", 179, 100, 100, "Skill(12,179,17) DeductHP(7,30) DeductHP(13,30) ATKChanged"},
      {"physical, in turn", 70, 100, 100, "Skill(12,70,17) DeductHP(7,30) DeductHP(13,30) ATKChanged"},
  };
  for (const auto& c : cases) {
    Arena arena;
    arena.Place(13, {.side = 2, .hp = c.secondHp});
    arena.Place(11, {.side = 2, .faceUp = false});
    arena.Place(7, {.side = 2, .hp = c.firstHp});
    StartDuel(arena, Holder(arena, c.sid, {30}), {.hp = 10});
    EXPECT_PRED_FORMAT2(testing::IsSubstring, c.playback, arena.Assault(kNear, kDefender).playback) << c.name;
  }
}

TEST(AfterAttackPassives, AKnockBackNeedsAFreeCellAndWakesNoTerrain) {
  // The push is as long as the distance of the blow: from 22 to 12 it is two cells, and only the
  // landing cell has to be free, so the wall on 7 is passed over. From 14 the next index, 15,
  // exists but lies in another row, so the card stays.
  const struct {
    const char* name;
    int from, target;
    TerrainRow onSeven;
    int endsOn;
  } cases[] = {
      {"onto passable terrain", 17, 12, {.val = "11,3"}, 7},
      {"into a wall", 17, 12, {.blocks = true}, 12},
      {"as far as the shot came, over a wall", 22, 12, {.blocks = true}, 2},
      {"off the top", 5, 0, {}, 0},
      {"off the side", 13, 14, {}, 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Arena arena;
    arena.Lay(7, c.onSeven);
    Fighter attacker = Holder(arena, 121, {100});
    attacker.range = c.from == kFar ? 2 : 1;
    arena.Place(c.from, attacker);
    // A card that cannot move by itself is still pushed.
    arena.Place(c.target, {.side = 2, .move = 0});
    arena.Start();
    EXPECT_EQ(arena.Assault(c.from, c.target).Only({"Skill", "Move", "Terrain"}),
              c.endsOn == c.target ? "" : Fill("Skill(12,121,@) Move(12,$)", c.from, c.endsOn));
    EXPECT_EQ(arena.at(c.endsOn), &arena.card(c.target));
    EXPECT_EQ(arena.draws(), 1);
  }
}

TEST(AfterAttackPassives, ACardKnockedOutOfReachCannotStrikeBack) {
  Arena arena;
  StartDuel(arena, Holder(arena, 180, {100}, 10, true));
  EXPECT_FALSE(arena.battle().AICalcDamage(&arena.card(kNear), &arena.card(kDefender)).counter);
  // The look-ahead has to put the card back after trying the push; otherwise the real attack below
  // would not find it on 12.
  EXPECT_EQ(arena.at(kDefender), &arena.card(kDefender));
  EXPECT_EQ(arena.Attack(kNear, kDefender).Only({"Move", "BeatBack"}), "Move(12,7)");
}

TEST(AfterAttackPassives, GrowthAndLossAddUpBlowByBlow) {
  // Both skills count per card struck: main attack 5 hits three cards, so growth by 1 gives 13
  // after one assault. The second value of the loss limits the assaults, not the cards: with {2,
  // 1} the first assault takes 6 and the next nothing. Without that value nothing is lost at all.
  const struct {
    const char* name;
    SkillSID mainAttack, sid;
    std::vector<int> val;
    int attack;
    std::vector<int> afterEachBlow;
  } cases[] = {
      {"growth", 144, 84, {1}, 10, {11, 12}},
      {"growth for each card struck", 5, 84, {1}, 10, {13, 16}},
      {"loss, three times", 144, 122, {2, 3}, 10, {8, 6, 4, 4}},
      {"loss for each card struck", 5, 122, {2, 1}, 10, {4, 4}},
      {"loss stops at 1", 144, 122, {2, 3}, 2, {1, 1}},
      {"loss without a number of times", 144, 122, {2}, 10, {10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Arena arena;
    for (const int flank : {11, 13}) arena.Place(flank, {.side = 2});
    StartDuel(arena, {.skills = {arena.Skill(c.mainAttack), arena.Skill(c.sid, c.val)}, .attack = c.attack});
    for (const int attack : c.afterEachBlow) {
      // The skill is announced even when its times are used up or the attack is already at 1.
      EXPECT_EQ(arena.Assault(kNear, kDefender).Only({"Qishou"}),
                Fill("Qishou(17,@) Qishou(17,$)", c.mainAttack, c.sid));
      EXPECT_EQ(c.attack + arena.card(kNear).bonus1, attack);
    }
  }
}

TEST(AfterAttackPassives, NothingFollowsADodgedSecondBlow) {
  for (const SkillSID sid : {75, 78, 121, 122}) {
    Arena arena;
    StartDuel(arena, {.skills = {arena.Skill(8, {0, 100}), arena.Skill(sid, {100, 2, kMark})}},
              {.skills = {arena.Skill(sid::ShanBi, {50})}});
    // 51 misses the dodge chance of 50, so the first blow lands; 1 grants the second blow; 50
    // dodges it. The passives stay silent although the first blow struck.
    arena.Roll({51, 1, 50});
    EXPECT_EQ(arena.Assault(kNear, kDefender),
              "Qishou(17,8) Attack(17,12) DeductHP(12,10) Attack(17,12) Miss(12,0) ATKChanged(17,10,0)")
        << sid;
  }
}
