/*
 * Checks the main attack skills by playing small duels on a board of 25 cells and comparing the
 * text of the units that a duel reports. One table of cases is run twice, as blows and as
 * look-ahead. The later tests build an Arena, place and start the cards, sometimes force a roll,
 * attack, and then read units, hit points or the number of draws. Cards go by the cell they
 * started on, 17 for the attacker and 12 for the defender. A skill's first parameter is its entry
 * bonus; what the next ones mean depends on the skill.
 */
#include <gtest/gtest.h>

#include "CrossBoard.h"
#include "engine/skills/DefaultAttacks.h"

namespace {

using namespace cross;
using namespace probes;

// With the entry bonus of 2 every blow is worth 12.
const std::string kPlain = "Qishou(@,$) Attack(@,12) ";
// Fill puts a cell for @ and a skill id for $, so one text serves all the sids of a row: for cell
// 17 and sid 27 this one reads Qishou(17,27) Skill(12,27,17).
const std::string kEffect = "Qishou(@,$) Skill(12,$,@) ";
// The attack settles at 12 because the entry bonus stays; in the duels below that have no bonus
// the same unit says 10.
const std::string kNoCounter = " ATKChanged(@,12,0)";
// These strings are built at start-up in the order in which they are defined. kCounter has to stay
// below kNoCounter, and kMarked below kCounter, or they would be joined from strings that do not
// exist yet.
const std::string kCounter = kNoCounter + " BeatBack(12,0)";
const std::string kMarked = " AddBuff(12,2010,4)" + kCounter;
// Entry bonus 2, chance 30, two rounds, and the status code, which units show as sid 2010; two
// rounds appear as 4 in AddBuff. Where a table row has a second text, it fits an attacker on 22
// instead of 17: the neighbours struck are then 21 and 23, and the cell behind 12 is 2 instead of
// 7. Percentages round down, so a sweep of 30 takes 3 from a blow of 12, while the skills around
// the defender read the same parameter as a fixed amount.
const std::vector<int> kStatusVal = {2, 30, 2, kMark};

// clang-format off
const std::vector<Case> kCases = {
    {"plain physical", {144, 145, 146, 147}, {2}, kPlain + "PhysicalHit(12,12)" + kCounter, {24}, {24}},
    {"plain magic", {149}, {2}, kPlain + "MagicHit(12,12)" + kCounter, {6}, {6}},
    {"plain piercing", {24, 151, 172, 178}, {2}, kPlain + "DeductHP(12,12)" + kCounter, {12}, {12}},
    {"magic effect", {27, 148}, {2}, kEffect + "MagicHit(12,12)" + kCounter, {6}, {6}},
    {"piercing effect", {150, 175}, {2}, kEffect + "DeductHP(12,12)" + kCounter, {12}, {12}},

    {"around the attacker", {1, 2}, {2, 50},
     kEffect + "PhysicalHit(12,12) PhysicalHit(16,6)" + kNoCounter, {24}, {24, false},
     kEffect + "PhysicalHit(12,12) PhysicalHit(21,6) PhysicalHit(23,6)" + kNoCounter},
    {"magic around the attacker", {4}, {2, 50},
     kEffect + "MagicHit(12,12) MagicHit(16,6)" + kNoCounter, {24}, {6, false},
     kEffect + "MagicHit(12,12) MagicHit(21,6) MagicHit(23,6)" + kNoCounter},
    {"around the defender", {3}, {2, 5},
     kEffect + "PhysicalHit(12,12) PhysicalHit(7,5) PhysicalHit(11,5) PhysicalHit(13,5)" + kCounter, {24}, {24}},
    {"magic around the defender", {157}, {2, 5},
     kEffect + "MagicHit(12,12) MagicHit(7,5) MagicHit(11,5) MagicHit(13,5)" + kCounter, {24}, {6}},
    {"sweep", {5}, {2, 30},
     kEffect + "PhysicalHit(12,12) PhysicalHit(11,3) PhysicalHit(13,3)" + kNoCounter, {24}, {24, false}},
    {"behind the defender", {6, 156}, {2, 50},
     kEffect + "PhysicalHit(12,12) PhysicalHit(7,6)" + kCounter, {24}, {24},
     kEffect + "PhysicalHit(12,12) PhysicalHit(2,6)" + kCounter},
    {"magic behind the defender", {7}, {2, 50},
     kEffect + "MagicHit(12,12) MagicHit(7,6)" + kCounter, {24}, {6},
     kEffect + "MagicHit(12,12) MagicHit(2,6)" + kCounter},

    {"second plain blow", {8}, {2, 30},
     kPlain + "PhysicalHit(12,12) Attack(@,12) PhysicalHit(12,12)" + kCounter, {24}, {24, true, 1}},
    {"second shot", {9}, {2, 30},
     kEffect + "PhysicalHit(12,12) " + kEffect + "PhysicalHit(12,12)" + kCounter, {24}, {24, true, 1}},
    {"second missile", {10}, {2, 30},
     kEffect + "MagicHit(12,12) " + kEffect + "MagicHit(12,12)" + kCounter, {6}, {6, true, 1}},

    {"status, plain", {12, 16, 21, 153}, kStatusVal, kPlain + "PhysicalHit(12,12)" + kMarked, {24}, {24, true, 1}},
    {"status, effect", {18, 152}, kStatusVal, kEffect + "PhysicalHit(12,12)" + kMarked, {24}, {24, true, 1}},
    {"status, plain magic", {169, 170, 171}, kStatusVal, kPlain + "MagicHit(12,12)" + kMarked, {6}, {6, true, 1}},
    {"status, magic", {17, 19, 20, 140}, kStatusVal, kEffect + "MagicHit(12,12)" + kMarked, {6}, {6, true, 1}},
    {"unforeseen status, plain", {14, 155}, kStatusVal, kPlain + "PhysicalHit(12,12)" + kMarked, {24}, {24}},
    {"unforeseen status, effect", {11, 154}, kStatusVal, kEffect + "PhysicalHit(12,12)" + kMarked, {24}, {24}},
    {"unforeseen status, magic", {13}, kStatusVal, kEffect + "MagicHit(12,12)" + kMarked, {6}, {6}},
    {"status before the blow", {15}, kStatusVal,
     "AddBuff(12,2010,4) " + kEffect + "MagicHit(12,12)" + kCounter, {6}, {6, true, 1}},

    {"charge from a standstill", {22}, {2}, kPlain + "PhysicalHit(12,10) ATKChanged(@,10,0) BeatBack(12,0)", {20}, {20}},
    {"against the dark", {23}, {2, 160}, "ATKChanged(@,18,$) " + kEffect + "MagicHit(12,18)" + kCounter, {6}, {9}},
    {"heal first", {25}, {2, 7}, "Qishou(@,$) AddHP(@,7) Attack(@,12) PhysicalHit(12,12)" + kCounter, {24}, {24}},
    {"pay afterwards", {26}, {2, 7}, kPlain + "PhysicalHit(12,12) DeductHP(@,7)" + kCounter, {24}, {24}},
};
// clang-format on

constexpr SkillSID kStatusAttacks[] = {11, 12,  13,  14,  15,  16,  17,  18,  19, 20,
                                       21, 140, 152, 153, 154, 155, 169, 170, 171};
constexpr SkillSID kDoubleAttacks[] = {8, 9, 10};

// The attacker among enemies on every other cell.
void StartSurrounded(Arena& arena, int from, const Fighter& attacker) {
  arena.Place(from, attacker);
  for (int cell = 0; cell < kCellCount; ++cell) {
    // With no empty cell left, a shape that reaches too far or wraps round a row shows up as an
    // extra loss.
    if (cell != from) arena.Place(cell, {.side = 2});
  }
  arena.Start();
}

}  // namespace

TEST(MainAttacks, StrikeOnTheCross) {
  for (const Case& c : kCases) ExpectBlows(c, false);
}

// In the table's braced figures a physical 12 appears as 24, a magic 12 as 6 and a piercing 12 as
// 12. The row against the dark has a 9, half of its raised 18.
TEST(MainAttacks, LookAheadOnTheCross) {
  for (const Case& c : kCases) ExpectOutlooks(c, false);
}

// The face-down card on 0 supplies a second entry. Turning it over must give the attacker nothing
// more, so the bonus is still 3 afterwards and not 6.
TEST(MainAttacks, AllButTheChargeGiveAPermanentBonusWhenTheirOwnCardEnters) {
  for (const Case& c : kCases) {
    for (const SkillSID sid : c.sids) {
      SCOPED_TRACE(sid);
      Arena arena;
      arena.Place(0, {.faceUp = false});
      const Units opening = StartDuel(arena, {.skills = {arena.Skill(sid, {3})}});
      // Base attack 10 and bonus 3 make 13. Sid 22 reads its first parameter as a gain per cell
      // moved, so it reports nothing here.
      EXPECT_EQ(opening, sid == 22 ? "" : Fill("ATKChanged(17,13,$)", 0, sid));
      EXPECT_EQ(arena.Open(0), "TurnOver(0,0) HandOff(0,0)");
      EXPECT_EQ(arena.card(kNear).bonus3, sid == 22 ? 0 : 3);
    }
  }
}

TEST(MainAttacks, AreaShapesFollowTheLineOfAttackAndStopAtTheEdge) {
  const struct {
    const char* name;
    SkillSID sid;
    int from, target;
    // The target comes first, then the other cells in the order up, down, left, right. The order
    // matters because the text is compared as it stands.
    std::vector<int> struck;
  } cases[] = {
      {"around the attacker", 1, 12, 2, {2, 7, 17, 11, 13}},
      {"around an attacker on the edge", 1, 10, 11, {11, 5, 15}},
      {"around the defender", 3, 0, 12, {12, 7, 17, 11, 13}},
      {"around a defender on the edge", 3, 12, 14, {14, 9, 19, 13}},
      {"sweep along a row", 5, 11, 12, {12, 7, 17}},
      {"sweep on the edge", 5, 15, 10, {10, 11}},
      {"sweep on a diagonal", 5, 16, 12, {12}},
      {"behind, along a row", 6, 13, 12, {12, 11}},
      {"behind, on a diagonal", 6, 16, 12, {12, 8}},
      {"behind the top edge", 6, 5, 0, {0}},
      {"behind the right edge", 6, 13, 14, {14}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Arena arena;
    // Attack 100 with 100 as second parameter makes each hit 100, whether the skill reads that
    // parameter as a percentage or as an amount, so all the shapes share one expected text.
    StartSurrounded(arena, c.from, {.skills = {arena.Skill(c.sid, {0, 100})}, .attack = 100});
    std::string hits;
    for (const int cell : c.struck) hits += Fill(hits.empty() ? "DeductHP(@,100)" : "+DeductHP(@,100)", cell, 0);
    // The hits of one blow are joined by "+" in the playback. The spaces at both ends make the
    // whole group match: an additional struck cell would put a "+" where the space is expected.
    EXPECT_PRED_FORMAT2(testing::IsSubstring, " " + hits + " ", arena.Assault(c.from, c.target).playback);
  }
}

TEST(MainAttacks, AreaBlowsSpareOwnAndFaceDownCards) {
  for (const SkillSID sid : {1, 2, 3, 4, 5, 6, 7, 156, 157}) {
    for (const Fighter& bystander : {Fighter{.side = 1}, Fighter{.side = 2, .faceUp = false}}) {
      Arena arena;
      // Cells 7, 11 and 13 border the defender on 12, and 16, 18 and 22 border the attacker on 17.
      // Between them they cover the cells that these shapes can reach from here, so a single loss
      // on 12 shows that the bystanders were passed over.
      for (const int cell : {7, 11, 13, 16, 18, 22}) arena.Place(cell, bystander);
      StartDuel(arena, {.skills = {arena.Skill(sid, {0, 50})}});
      EXPECT_EQ(arena.Assault(kNear, kDefender).Only({"DeductHP"}), "DeductHP(12,10)") << sid;
    }
  }
}

// The defender's GeDang takes 1 off the blow of 10, leaving 9. The neighbour on 7 then loses half
// of 9, rounded down to 4, where half of the full blow would be 5. A missing percentage means no
// area hit, but a missing fixed amount means the full 9.
TEST(MainAttacks, AreaHitsAreMeasuredByWhatTheDefenderLost) {
  const struct {
    const char* name;
    SkillSID sid;
    std::vector<int> val;
    const char* losses;
  } cases[] = {
      {"half, rounded down", 6, {0, 50}, "DeductHP(12,9) DeductHP(7,4)"},
      {"no percentage", 6, {}, "DeductHP(12,9)"},
      {"no fixed amount: the whole blow", 3, {}, "DeductHP(12,9) DeductHP(7,9)"},
  };
  for (const auto& c : cases) {
    Arena arena;
    arena.Place(7, {.side = 2});
    StartDuel(arena, {.skills = {arena.Skill(c.sid, c.val)}}, {.skills = {arena.Skill(sid::GeDang, {1})}});
    EXPECT_EQ(arena.Assault(kNear, kDefender).Only({"DeductHP"}), c.losses) << c.name;
  }
}

// A roll equal to the chance still succeeds here, unlike the second blow further down, which needs
// a roll below it.
TEST(MainAttacks, AStatusComesOnARollUpToItsChance) {
  for (const SkillSID sid : kStatusAttacks) {
    for (const RollCase& roll : kRollsUpToChance) {
      Arena arena;
      StartDuel(arena, {.skills = {arena.Skill(sid, {0, roll.chance, 2, kMark})}});
      roll.Force(arena);
      arena.Assault(kNear, kDefender);
      EXPECT_EQ(arena.card(kDefender).hasSkill(kMarkSid), roll.succeeds) << sid << ", " << roll.Name();
      // One draw is used whether the status lands or not, so later rolls of a battle do not shift
      // with the outcome.
      EXPECT_EQ(arena.draws(), 1) << sid;
    }
  }
}

TEST(MainAttacks, AStatusDealtInACounterAttackLastsARoundLonger) {
  for (const SkillSID sid : kStatusAttacks) {
    SCOPED_TRACE(sid);
    Arena arena;
    const Fighter fighter = {.skills = {arena.Skill(sid, {0, 100, 2, kMark})}};
    StartDuel(arena, fighter, fighter);
    // Attack plays the counter as well, which the Assault texts in these tests do not contain. Two
    // rounds read 4 on the defender and 6 on the attacker, who was struck in the counter. This has
    // to be an ASSERT, because the lines below dereference the status found on the defender.
    ASSERT_EQ(arena.Attack(kNear, kDefender).Only({"AddBuff"}), "AddBuff(12,2010,4) AddBuff(17,2010,6)");
    const Skill* status = arena.card(kDefender).FindSkill(kMarkSid);
    EXPECT_EQ(status->code, kMark);
    // The source is the id of the card that struck, not its side.
    EXPECT_EQ(status->source, kNear);
    EXPECT_FALSE(status->CastedByAllies());
  }
}

// The draw count tells at which point the status is dropped. A dead or face-down defender ends it
// before the roll, while an unknown code or empty parameters are noticed only after one roll has
// been used.
TEST(MainAttacks, AStatusOnHitNeedsALivingDefenderAndAKnownCode) {
  const struct {
    const char* name;
    std::vector<int> val;
    Fighter defender;
    int draws;
  } cases[] = {
      {"killed", {0, 100, 2, kMark}, {.hp = 10}, 0},
      {"face down", {0, 100, 2, kMark}, {.faceUp = false}, 0},
      {"unknown status", {0, 100, 2, 999001}, {}, 1},
      {"no parameters", {}, {}, 1},
  };
  for (const auto& c : cases) {
    Arena arena;
    StartDuel(arena, {.skills = {arena.Skill(155, c.val)}}, c.defender);
    EXPECT_EQ(arena.Assault(kNear, kDefender).Only({"AddBuff"}), "") << c.name;
    EXPECT_EQ(arena.draws(), c.draws) << c.name;
  }
}

// With range 2 and the enemy one cell away, other shooters drop from 10 to 5, as the
// close-quarters test below shows. Sid 15 keeps its 10 but hits physically, and it does not even
// roll for its status.
TEST(MainAttacks, TheGiantTooCloseStrikesPhysicallyWithoutPenaltyOrStatus) {
  Arena arena;
  // The probe on the defender makes the kind of the hit visible, which a plain DeductHP does not
  // tell.
  StartDuel(arena, {.skills = {arena.Skill(15, {0, 100, 2, kMark})}, .range = 2}, {.skills = {KindProbe(arena)}});
  EXPECT_EQ(WithKinds(arena.Assault(kNear, kDefender)),
            "Qishou(17,15) Skill(12,15,17) PhysicalHit(12,10) ATKChanged(17,10,0)");
  EXPECT_EQ(arena.draws(), 0);
}

// Both orders bring back the magic hit, but the status comes only if skill 127 stands before 15 in
// the list. The order of a card's skills is therefore part of the rules and must be kept when
// cards are built.
TEST(MainAttacks, MeleeMasteryGivesTheGiantItsMagicBackAndIfItActsFirstItsStatus) {
  for (const bool masteryFirst : {true, false}) {
    Arena arena;
    std::vector<int> skills = {arena.Skill(15, {0, 100, 2, kMark})};
    skills.insert(masteryFirst ? skills.begin() : skills.end(), arena.Skill(127));
    StartDuel(arena, {.skills = skills, .range = 2}, {.skills = {KindProbe(arena)}});
    const std::string status = masteryFirst ? "AddBuff(12,2010,4) " : "";
    EXPECT_EQ(WithKinds(arena.Assault(kNear, kDefender)),
              status + "Qishou(17,15) Skill(12,15,17) MagicHit(12,10) ATKChanged(17,10,0)");
  }
}

TEST(MainAttacks, TheGiantsStatusOutlivesAMissButSparesWardedAndFaceDownCards) {
  Arena arena;
  arena.Place(16, {.side = 2, .skills = {arena.Skill(sid::MoMian)}});
  arena.Place(18, {.side = 2, .faceUp = false});
  StartDuel(arena, {.skills = {arena.Skill(15, {0, 100, 2, kMark})}});
  arena.Assault(kNear, 16);
  arena.Assault(kNear, 18);
  // The warded card and the face-down card are ruled out before the chance is rolled.
  EXPECT_EQ(arena.draws(), 0);

  // A miss of 100 per cent is certain. The status still lands, because sid 15 deals it before the
  // blow and does not wait for a hit.
  arena.Give(kNear, arena.Skill(2009, {100}));  // blinded
  EXPECT_EQ(arena.Assault(kNear, kDefender).Only({"AddBuff", "Miss"}), "AddBuff(12,2010,4) Miss(12,0)");
}

TEST(MainAttacks, ASecondBlowComesOnARollUnderItsChance) {
  for (const SkillSID sid : kDoubleAttacks) {
    for (const RollCase& roll : kRollsUnderChance) {
      Arena arena;
      StartDuel(arena, {.skills = {arena.Skill(sid, {0, roll.chance})}});
      roll.Force(arena);
      arena.Assault(kNear, kDefender);
      // Two blows of 10 leave 80 of 100 hit points, one leaves 90.
      EXPECT_EQ(arena.card(kDefender).hp, roll.succeeds ? 80 : 90) << sid << ", " << roll.Name();
      EXPECT_EQ(arena.draws(), 1) << sid;
    }
  }
}

// The first penalty takes 10 to 5 and the second takes it to 1, not to 2, so the second is not a
// halving of what is left. The attack returns to 10 in one step at the end. In the first row the
// opening blow is shown as a plain Attack, and only the second one carries the skill's own units.
// Range lent by ATKRangeAdd is charged once, and skill 127 lifts the penalty altogether.
TEST(MainAttacks, ASecondBlowAtCloseQuartersPaysThePenaltyAgain) {
  const struct {
    const char* name;
    SkillSID sid;
    SkillSID passive;
    int defenderHp;
    const char* units;
  } cases[] = {
      {"shot", 9, 166, 100,
       "ATKChanged(17,5,0) Attack(17,12) DeductHP(12,5) Qishou(17,9) Skill(12,9,17) ATKChanged(17,1,0) DeductHP(12,1) "
       "ATKChanged(17,10,0)"},
      {"plain blow", 8, 166, 100,
       "ATKChanged(17,5,0) Attack(17,12) Attack(17,12) DeductHP(12,5) ATKChanged(17,1,0) Attack(17,12) DeductHP(12,1) "
       "ATKChanged(17,10,0)"},
      {"not with lent range", 9, sid::ATKRangeAdd, 100,
       "ATKChanged(17,5,0) Attack(17,12) DeductHP(12,5) Qishou(17,9) Skill(12,9,17) DeductHP(12,5) "
       "ATKChanged(17,10,0)"},
      {"never with melee mastery", 9, 127, 100,
       "Qishou(17,9) Skill(12,9,17) DeductHP(12,10) Qishou(17,9) Skill(12,9,17) DeductHP(12,10) ATKChanged(17,10,0)"},
      {"no second blow on the dead", 9, 166, 5,
       "ATKChanged(17,5,0) Attack(17,12) DeductHP(12,5) ATKChanged(17,10,0) Dead(12,0)"},
  };
  for (const auto& c : cases) {
    Arena arena;
    StartDuel(arena, {.skills = {arena.Skill(c.sid, {0, 100})}, .range = 2}, {.hp = c.defenderHp});
    arena.Give(kNear, arena.Skill(c.passive));
    arena.Draw({0});
    EXPECT_EQ(arena.Assault(kNear, kDefender), c.units) << c.name;
  }
}

// The way from 17 to 11 is two cells, so a gain of 3 per cell turns 10 into 16. The defender holds
// the same skill but has not moved, and counters with 10. Against a face-down card the charge adds
// nothing: the 12 is the surprise bonus, and no counter follows.
TEST(MainAttacks, AChargeCountsTheCellsJustMovedAgainstAFaceUpCard) {
  for (const bool faceUp : {true, false}) {
    Arena arena;
    const int charge = arena.Skill(22, {3});
    StartDuel(arena, {.skills = {charge}}, {.skills = {charge}, .faceUp = faceUp});
    EXPECT_EQ(arena.Act(MoveAndAttackAction(kNear, 11, kDefender)).Only({"ATKChanged", "DeductHP"}),
              faceUp ? "ATKChanged(17,16,22) DeductHP(12,16) ATKChanged(17,10,0) DeductHP(17,10) ATKChanged(12,10,0)"
                     : "ATKChanged(17,12,0) DeductHP(12,12) ATKChanged(17,10,0)");
  }
}

// The percentage works on the difference from 100, cut toward zero: 150 adds 3 to 7 for 10, and 80
// takes 1 off for 6. A missing percentage counts as 0 and removes the whole base, leaving the
// entry bonus of 4. Face down, the dark race is not used and surprise alone raises 7 to 8.
TEST(MainAttacks, HolyLightScalesBaseAttackAgainstFaceUpDarkCards) {
  const struct {
    const char* name;
    std::vector<int> val;
    Fighter defender;
    int damage;
  } cases[] = {
      {"more", {0, 150}, {.tags = {kDark}}, 10},
      {"less, rounded toward zero", {0, 80}, {.tags = {kDark}}, 6},
      {"no percentage leaves only the entry bonus", {4}, {.tags = {kDark}}, 4},
      {"other races", {0, 150}, {.tags = {1, 2, 4, 5, 6}}, 7},
      {"face down: only the surprise", {0, 150}, {.tags = {kDark}, .faceUp = false}, 8},
  };
  for (const auto& c : cases) {
    Arena arena;
    StartDuel(arena, {.skills = {arena.Skill(23, c.val)}, .attack = 7}, c.defender);
    arena.Assault(kNear, kDefender);
    EXPECT_EQ(100 - arena.card(kDefender).hp, c.damage) << c.name;
  }
}

// The cost is reported as the full 5 although the holder has only 3 left. It is paid before deaths
// are reported, and the holder's death comes first.
TEST(MainAttacks, TheDoubleEdgeCostsItsHolderEvenOnAKillAndCanKillIt) {
  Arena arena;
  StartDuel(arena, {.skills = {arena.Skill(26, {0, 5})}, .hp = 3}, {.hp = 10});
  EXPECT_EQ(arena.Assault(kNear, kDefender).Only({"DeductHP", "Dead"}),
            "DeductHP(12,10) DeductHP(17,5) Dead(17,0) Dead(12,0)");
}

TEST(MainAttacks, TheSoulEaterStillStrikesUnderABanOnHealing) {
  Arena arena;
  // At 50 of 100 hit points there is room to heal, so the missing AddHP comes from the ban and not
  // from a full card.
  StartDuel(arena, {.skills = {arena.Skill(25, {0, 5})}, .hp = 50, .maxHp = 100});
  arena.Give(kNear, kMark);
  EXPECT_EQ(arena.Assault(kNear, kDefender), "Qishou(17,25) Attack(17,12) DeductHP(12,10) ATKChanged(17,10,0)");
}

TEST(MainAttacks, TheDefaultAttacksStrikePlainlyOrBlindAndNoSidFindsThem) {
  const skills::JinZhanGongji_Porototype melee;
  const skills::YuanChengGongji_Prototype ranged;
  for (const MainAttackSkillPrototype* prototype :
       {static_cast<const MainAttackSkillPrototype*>(&melee), static_cast<const MainAttackSkillPrototype*>(&ranged)}) {
    for (const bool faceUp : {true, false}) {
      Arena arena;
      StartDuel(arena, {}, {.faceUp = faceUp});
      EXPECT_EQ(SkillPrototype::GetSkillPrototype(prototype->SID()), nullptr);
      Card* attacker = &arena.card(kNear);
      // The caller owns the created skill. It is declared before the assault context, so it is
      // destroyed after it.
      const std::unique_ptr<Skill> skill(prototype->CreateSkill(prototype->SID(), attacker, 0, 0, true, 0, 0));
      AssaultContext assault = arena.battle().CreateAssultContext(attacker, &arena.card(kDefender), false, 0);
      CardAttackContext* blow =
          assault.CreateAttackContext(attacker, &arena.card(kDefender), DamageDealerTypes::kMainBlow);
      std::unique_ptr<AOEInfo> area;
      // The returned area also belongs to the caller, hence the reset. These attacks return null,
      // which means no cell besides the target is struck.
      const Units units =
          arena.Run([&](ActionResult* result) { area.reset(prototype->MainAttack(skill.get(), blow, result)); });
      EXPECT_EQ(units, faceUp ? "Attack(17,12)" : "AttackUndiscoverd(17,12,0)") << prototype->ClassName();
      EXPECT_FALSE(area) << prototype->ClassName();
    }
  }
  // Their instances find no prototype either.
  Arena arena;
  StartDuel(arena, {});
  EXPECT_EQ(JinZhanGongji(&arena.card(kNear)).Prototype(), nullptr);
  EXPECT_EQ(YuanChengGongji(&arena.card(kNear)).Prototype(), nullptr);
}
