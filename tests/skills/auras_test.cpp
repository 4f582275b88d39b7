/*
 * Checks skills that act when cards are set up, turned over, killed or revived, by comparing the
 * emitted units, or their playback in which '+' joins units shown together, with expected text.
 * Most tests follow one pattern: place the cards, call Start for the set-up effects, turn hidden
 * cards over with Reveal, then Kill cards to see what is taken back. The order matters, since each
 * step works on the bonuses left by the one before. For fills the SID into texts shared by several
 * skills, and ClearEntryHp switches off one side's set-up raises.
 */
#include <gtest/gtest.h>

#include "support/Arena.h"

namespace {

// A later floor of a run: side 1's maximum hit points hold their raises already.
void ClearEntryHp(Arena& arena) {
  // Takes effect at set-up, so it has to be called before Start. Cards turned over later get their
  // hit points all the same.
  arena.battleType = 8;
  arena.defenderId = 2;
}

Units Reveal(Arena& arena, int id) {
  // Turns the card over outside a turn, so no HandOff follows as it does with Open.
  return arena.Run([&](ActionResult* result) { arena.card(id).TurnOver(result); });
}

// Puts the SID in place of each '#'.
std::string For(SkillSID sid, std::string units) {
  // Ends because the digits put in never contain a '#'.
  for (size_t at; (at = units.find('#')) != std::string::npos;) units.replace(at, 1, std::to_string(sid));
  return units;
}

// How an aura plays for holder 0, its kin 1 and 4 (face down), the stranger 2 and the enemy kin 3 and 5 (face down).
struct AllyAuraCase {
  // The texts follow the order in which PlayAllyAura acts. It joins them to the Dead units, so
  // kinDies begins with a space and holderDies ends with one where they are not empty.
  const char* name;
  std::vector<SkillSID> sids;  // by race
  const char* setUp;
  const char* setUpWithoutHp;
  const char* kinEnters;
  const char* kinDies;
  const char* holderDies;
};

// The values are always {3, 7}. The king uses 3 for attack and 7 for hit points, the others only
// the 3. The count pays its holder 3 per kin, so the second one lifts it from 13 to 16. Without
// entry hit points the commander is not announced at all, while SID 51 still is.
const AllyAuraCase kAllyAuras[] = {
    {"king",
     {42, 39, 43, 40, 41},
     "Qishou(0,#) AddHP(0,7)+ATKChanged(1,13,#) ATKChanged(0,13,#)+AddHP(1,7)",
     "Qishou(0,#) ATKChanged(0,13,#)+ATKChanged(1,13,#)",
     "Qishou(0,#) AddHP(4,7) ATKChanged(4,13,#)",
     "",
     "ATKChanged(1,10,#) DeductHP(1,7) "},
    {"leader",
     {47, 45, 48, 44, 46},
     "Qishou(0,#) ATKChanged(0,13,#)+ATKChanged(1,13,#)",
     "Qishou(0,#) ATKChanged(0,13,#)+ATKChanged(1,13,#)",
     "Qishou(0,#) ATKChanged(4,13,#)",
     "",
     "ATKChanged(1,10,#) "},
    {"commander",
     {163, 160, 164, 161, 162},
     "Qishou(0,#) AddHP(0,3)+AddHP(1,3)",
     "",
     "Qishou(0,#) AddHP(4,3)",
     "",
     "DeductHP(1,3) "},
    {"count",
     {37, 34, 38, 35, 36},
     "Qishou(0,#) ATKChanged(0,13,#)",
     "Qishou(0,#) ATKChanged(0,13,#)",
     "Qishou(0,#) ATKChanged(0,16,#)",
     " ATKChanged(0,13,#)",
     ""},
    {"attack for all",
     {52},
     "Qishou(0,#) ATKChanged(0,13,#)+ATKChanged(1,13,#)+ATKChanged(2,13,#)",
     "Qishou(0,#) ATKChanged(0,13,#)+ATKChanged(1,13,#)+ATKChanged(2,13,#)",
     "Qishou(0,#) ATKChanged(4,13,#)",
     "",
     "ATKChanged(1,10,#)+ATKChanged(2,10,#) "},
    {"hit points for all",
     {51},
     "Qishou(0,#) AddHP(0,3)+AddHP(1,3)+AddHP(2,3)",
     "Qishou(0,#)",
     "Qishou(0,#) AddHP(4,3)",
     "",
     "DeductHP(1,3)+DeductHP(2,3) "},
};

void PlayAllyAura(const AllyAuraCase& c, int race, bool entryHp) {
  const SkillSID sid = c.sids[race - 1];
  SCOPED_TRACE(testing::Message() << c.name << " " << sid << ", entry hit points " << entryHp);
  Arena arena;
  if (!entryHp) ClearEntryHp(arena);
  arena.Place(0, {.skills = {arena.Skill(sid, {3, 7})}, .tags = {race}});
  // A second race does not shut a card out: one matching tag is enough.
  arena.Place(1, {.tags = {6, race}});
  // Always a different race within 1 to 5, with 5 going round to 1. It gains only from the two
  // auras that are for all.
  arena.Place(2, {.tags = {race % 5 + 1}});
  arena.Place(3, {.side = 2, .tags = {race}});
  arena.Place(4, {.tags = {race}, .faceUp = false});
  arena.Place(5, {.side = 2, .tags = {race}, .faceUp = false});

  EXPECT_EQ(arena.Start().playback, For(sid, entryHp ? c.setUp : c.setUpWithoutHp));
  EXPECT_EQ(Reveal(arena, 4).playback, "TurnOver(4,0) " + For(sid, c.kinEnters));
  // Kin on the other side neither gain from the aura nor count for it, whether they enter or die.
  EXPECT_EQ(Reveal(arena, 5), "TurnOver(5,0)");
  EXPECT_EQ(arena.Kill(5), "Dead(5,0)");
  EXPECT_EQ(arena.Kill(4), "Dead(4,0)" + For(sid, c.kinDies));
  // The holder's gifts are taken back before its own Dead unit, while a count is corrected only
  // after the Dead unit of the kin it lost.
  EXPECT_EQ(arena.Kill(0).playback, For(sid, c.holderDies) + "Dead(0,0)");
}

TEST(Auras, AllyAurasFollowTheirRaceFromSetUpToTheHoldersDeath) {
  for (const auto& c : kAllyAuras) {
    for (int race = 1; race <= std::ssize(c.sids); ++race) {
      for (const bool entryHp : {true, false}) PlayAllyAura(c, race, entryHp);
    }
  }
}

// Where set-up raised nothing, the holder's leaving lowers the maximum all the same; it stops at 1 and the card lives.
TEST(Auras, ALoweredMaximumStopsAt1) {
  const struct {
    SkillSID sid;
    std::vector<int> val;
  } kCases[] = {{42, {3, 10}}, {163, {10}}, {51, {10}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.sid);
    Arena arena;
    ClearEntryHp(arena);
    arena.Place(0, {.skills = {arena.Skill(c.sid, c.val)}});
    arena.Place(1, {.hp = 5, .tags = {kDragon}});
    arena.Place(24, {.side = 2});
    arena.Start();

    // The ally has 5 hit points. Taking 10 off its maximum would go below 1, so the maximum
    // becomes 1 and the hit points drop by 4.
    EXPECT_EQ(arena.Kill(0).Only({"DeductHP", "Dead"}), "DeductHP(1,4) Dead(0,0)");
    EXPECT_EQ(arena.card(1).maxHp, 1);
    EXPECT_EQ(arena.card(1).hp, 1);
    EXPECT_EQ(arena.at(1), &arena.card(1));
  }
}

TEST(Auras, AHolderOfAnotherRaceGetsNothingAndAWoundedAllyKeepsItsHitPoints) {
  Arena arena;
  arena.Place(0, {.skills = {arena.Skill(42, {3, 10})}, .tags = {kHuman}});
  arena.Place(1, {.hp = 5, .maxHp = 30, .tags = {kDragon}});
  arena.Place(2, {.tags = {kHuman}, .faceUp = false});

  EXPECT_EQ(arena.Start(), "Qishou(0,42) ATKChanged(1,13,42) AddHP(1,10)");
  EXPECT_EQ(arena.card(1).maxHp, 40);
  EXPECT_EQ(Reveal(arena, 2), "TurnOver(2,0)");
  // The maximum falls from 40 to 30, but the ally's 15 hit points still fit under it, so there is
  // no DeductHP. An ally at full health loses the amount, as in the table above.
  EXPECT_EQ(arena.Kill(0), "ATKChanged(1,10,42) Dead(0,0)");
  EXPECT_EQ(arena.card(1).hp, 15);
}

TEST(Auras, TheEntryHpFlagBindsOnlySide1AtSetUp) {
  Arena arena;
  ClearEntryHp(arena);
  const int tough = arena.Skill(88, {5});
  arena.Place(0, {.skills = {tough}});
  arena.Place(1, {.skills = {tough}, .faceUp = false});
  arena.Place(2, {.side = 2, .skills = {tough}});

  // Card 0 is on side 1 and gets nothing at set-up, the enemy gets its raise, and card 1 gets it
  // because it enters later.
  EXPECT_EQ(arena.Start(), "Qishou(2,88) AddHP(2,5)");
  EXPECT_EQ(Reveal(arena, 1), "TurnOver(1,0) Qishou(1,88) AddHP(1,5)");
}

TEST(Auras, SimultaneousAurasPlayPassByPassBeforeTheOthers) {
  Arena arena;
  const int count = arena.Skill(37, {2});
  // SID 52 stands first among the skills but must play last; the holder's two own bonuses come one
  // pass after the other.
  arena.Place(0, {.skills = {arena.Skill(52, {1}), arena.Skill(89, {4}), arena.Skill(88, {5})}, .tags = {kDragon}});
  arena.Place(1, {.skills = {count}, .tags = {kDragon}});
  arena.Place(2, {.tags = {kDragon}});
  // This enemy has no kin beside it, so its count is 0 and must not be announced.
  arena.Place(3, {.side = 2, .skills = {count}, .tags = {kDragon}});

  // Card 1 counts two kin at 2 each and reaches 14 in the same pass in which card 0 gains its 4.
  // SID 52 then adds 1 to both and to card 2.
  EXPECT_EQ(arena.Start().playback,
            "Qishou(0,89)+Qishou(1,37) ATKChanged(0,14,89)+ATKChanged(1,14,37) Qishou(0,88) AddHP(0,5) "
            "Qishou(0,52) ATKChanged(0,15,52)+ATKChanged(1,15,52)+ATKChanged(2,11,52)");
}

// The leaving does not know what each enemy lost: it gives val[0] to every enemy whose attack is not 1, so one brought
// down to 1 keeps its loss and one never weakened gains.
TEST(Auras, WeakeningAurasLeaveOneAttackAndGiveBackVal0ToEveryEnemyAboveOne) {
  const struct {
    SkillSID sid;
    const char* wardedEnters;
    const char* holderDies;
  } kCases[] = {
      {143, " Qishou(0,#) ATKChanged(4,5,#)",
       "ATKChanged(2,10,#)+ATKChanged(3,15,#)+ATKChanged(4,10,#)+ATKChanged(7,10,#) Dead(0,0)"},
      {184, " Qishou(0,#) ATKChanged(4,5,#)",
       "ATKChanged(2,10,#)+ATKChanged(3,15,#)+ATKChanged(4,10,#)+ATKChanged(7,10,#) Dead(0,0)"},
      {53, "", "ATKChanged(2,10,#)+ATKChanged(7,10,#) Dead(0,0)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.sid);
    Arena arena;
    // The ward works differently per skill: at set-up it stops all three, but 143 and 184 do
    // weaken a warded card that is turned over later. SID 53 never touches one, neither on
    // entering nor when the holder leaves.
    const int ward = arena.Skill(sid::MoMian);
    arena.Place(0, {.skills = {arena.Skill(c.sid, {5})}});
    arena.Place(1, {.side = 2, .attack = 3});
    arena.Place(2, {.side = 2, .faceUp = false});
    arena.Place(3, {.side = 2, .skills = {ward}});
    arena.Place(4, {.side = 2, .skills = {ward}, .faceUp = false});
    arena.Place(5, {.faceUp = false});
    arena.Place(6, {.side = 2, .attack = 2, .faceUp = false});
    arena.Place(7, {.side = 2});

    EXPECT_EQ(arena.Start().playback, For(c.sid, "Qishou(0,#) ATKChanged(1,1,#)+ATKChanged(7,5,#)"));
    EXPECT_EQ(Reveal(arena, 2), For(c.sid, "TurnOver(2,0) Qishou(0,#) ATKChanged(2,5,#)"));
    EXPECT_EQ(Reveal(arena, 4), "TurnOver(4,0)" + For(c.sid, c.wardedEnters));
    EXPECT_EQ(Reveal(arena, 5), "TurnOver(5,0)");
    EXPECT_EQ(Reveal(arena, 6), For(c.sid, "TurnOver(6,0) Qishou(0,#) ATKChanged(6,1,#)"));
    // Cards 1 and 6 stand at 1 and are passed over. For 143 and 184 the warded card 3, never
    // weakened, rises from 10 to 15.
    EXPECT_EQ(arena.Kill(0).playback, For(c.sid, c.holderDies));
  }
}

TEST(Auras, JuFengGuangHuanSlowsEachEnemyOnceUntilItsLastHolderIsGone) {
  Arena arena;
  // The aura's value is the id of another skill, the status it hands out, whose own value 1 is the
  // step taken away: 2 becomes 1.
  const int gale = arena.Skill(126, {arena.Skill(sid::JuFengGuangHuanZhuangTai, {1})});
  for (const int cell : {0, 1}) arena.Place(cell, {.skills = {gale}});
  arena.Place(2, {.side = 2});
  arena.Place(3, {.side = 2, .skills = {arena.Skill(sid::MoMian)}});
  arena.Place(4, {.side = 2, .faceUp = false});

  // The second holder is announced but adds nothing to card 2, which has the status already; the
  // warded card 3 is spared.
  EXPECT_EQ(arena.Start(), "Qishou(0,126) Skill(2,126,0) AddBuff(2,2041,9999) MoveStepChanged(2,1,2041) Qishou(1,126)");
  EXPECT_EQ(Reveal(arena, 4),
            "TurnOver(4,0) Qishou(0,126) Skill(4,126,0) AddBuff(4,2041,9999) MoveStepChanged(4,1,2041)");
  // The first death must leave the status in place, since card 1 still holds the aura.
  EXPECT_EQ(arena.Kill(0), "Dead(0,0)");
  EXPECT_EQ(arena.Kill(1).playback,
            "RemoveBuff(2,2041)+RemoveBuff(4,2041) MoveStepChanged(2,2,2041)+MoveStepChanged(4,2,2041) Dead(1,0)");
}

TEST(Auras, StatusAurasArmTheirOwnCardOnly) {
  // A status id starts with its SID: 2018001 shows as 2018. SIDs 95 and 106 give only the first
  // status listed, the others both, in the order of the values. Where a duration comes first it
  // shows as twice the value less one: 2 as 3, 3 as 5.
  const struct {
    SkillSID sid;
    std::vector<int> val;
    const char* units;
  } kCases[] = {
      {95, {2018001, 2020001}, "AddBuff(0,2018,200)"},
      {83, {2020001, 2043001}, "AddBuff(0,2020,200) AddBuff(0,2043,200)"},
      {103, {2043001, 2020001}, "AddBuff(0,2043,200) AddBuff(0,2020,200)"},
      {130, {2, 2020001, 2039001}, "AddBuff(0,2020,3) AddBuff(0,2039,3)"},
      {106, {3, 2043001, 2020001}, "AddBuff(0,2043,5)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.sid);
    Arena arena;
    arena.Place(0, {.skills = {arena.Skill(c.sid, c.val)}});
    arena.Place(1, {.faceUp = false});
    EXPECT_EQ(arena.Start().Only({"Qishou", "AddBuff"}), c.units);
    EXPECT_EQ(Reveal(arena, 1), "TurnOver(1,0)");
  }
}

TEST(Auras, SuXingStrengthensOnlyACardThatEntersAfterSetUp) {
  Arena arena;
  const int waking = arena.Skill(87, {50});
  arena.Place(0, {.skills = {waking}, .attack = 7});
  arena.Place(1, {.side = 2, .skills = {waking}, .attack = 7, .faceUp = false});

  EXPECT_EQ(arena.Start(), "");
  // Half of 7 is 3.5, and the fraction is dropped: 7 becomes 10.
  EXPECT_EQ(arena.Open(1), "TurnOver(1,0) Qishou(1,87) ATKChanged(1,10,87) HandOff(0,0)");
}

// A revive that renews the auras finds these with nothing new to give: the holder keeps its bonus for each ally it
// counted, its attack and its hit points, so nothing is shown.
TEST(Auras, ARenewedAuraWithNothingNewToGiveIsNotAnnounced) {
  constexpr SkillSID kSuXing = 87;
  for (const SkillSID sid : {37, 34, 38, 35, 36, 87, 89, 88}) {
    for (const SkillSID revive : {sid::FuHuo, sid::NiePan, sid::WuXianChongSheng}) {
      SCOPED_TRACE(testing::Message() << sid << " renewed by " << revive);
      Arena arena;
      // Card 0 and its ally have all five races, so whichever race a count looks for, it finds one
      // kin.
      const std::vector<int> races = {1, 2, 3, 4, 5};
      arena.Place(0, {.skills = {arena.Skill(sid, {50}), arena.Skill(revive, {102, 50, 1})},
                      .tags = races,
                      .faceUp = sid != kSuXing});
      arena.Place(1, {.tags = races});
      arena.Place(5, {.side = 2});
      Units entry = arena.Start();
      // SID 87 does nothing at set-up, so its holder starts face down and is turned over here.
      if (sid == kSuXing) entry = Reveal(arena, 0);
      // Without this the test could pass for an aura that never gave its bonus in the first place.
      ASSERT_EQ(entry.Only({"Qishou"}), "Qishou(0," + std::to_string(sid) + ")");
      const Card& holder = arena.card(0);
      const std::pair before = {holder.Attack(), holder.maxHp};

      // Only the revive may announce itself; a bonus given twice would show here or in the
      // comparison below.
      EXPECT_EQ(arena.Kill(0).Only({"Qishou", "ATKChanged", "AddHP", "DeductHP"}),
                "Qishou(0," + std::to_string(revive) + ")");
      EXPECT_EQ(std::pair(holder.Attack(), holder.maxHp), before);
    }
  }
}

TEST(Auras, HuanXingTurnsOverTheHiddenAllyItDraws) {
  constexpr long kHalf = 1L << 30;
  // The size of the draw decides, not its remainder: the lower half of the range picks card 1 and
  // the upper half card 3, although kHalf is even. The highest draw must still pick the last card.
  // The hidden enemy on 2 is not among the choices.
  const struct {
    long draw;
    const char* units;
  } kCases[] = {
      {kHalf - 128, "Qishou(0,128) Skill(1,128,0) TurnOver(1,0)"},
      {kHalf, "Qishou(0,128) Skill(3,128,0) TurnOver(3,0) Qishou(3,89) ATKChanged(3,14,89)"},
      {2 * kHalf - 1, "Qishou(0,128) Skill(3,128,0) TurnOver(3,0) Qishou(3,89) ATKChanged(3,14,89)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.draw);
    Arena arena;
    arena.Place(0, {.skills = {arena.Skill(128)}});
    arena.Place(1, {.faceUp = false});
    arena.Place(2, {.side = 2, .faceUp = false});
    arena.Place(3, {.skills = {arena.Skill(89, {4})}, .faceUp = false});
    arena.Draw({c.draw});
    EXPECT_EQ(arena.Start(), c.units);
  }
}

TEST(Auras, AChainOfHuanXingGivesEachCardEachBonusOnce) {
  Arena arena;
  const std::vector<int> skills = {arena.Skill(128), arena.Skill(42, {1, 10}), arena.Skill(37, {100})};
  for (const int cell : {0, 1, 2}) arena.Place(cell, {.skills = skills, .tags = {kDragon}, .faceUp = cell == 0});
  arena.Start();

  // Card 0 chooses between two hidden allies and the card it wakes draws the remaining one. The
  // last finds nobody hidden and makes no draw.
  EXPECT_EQ(arena.draws(), 2);
  for (const int id : {0, 1, 2}) {
    // 10 of its own, 1 from each of the three holders of SID 42 and 100 for each of two kin make
    // 213. The maximum of 100 gains 10 three times. A bonus given twice along the chain would
    // exceed these.
    EXPECT_EQ(arena.card(id).Attack(), 213) << id;
    EXPECT_EQ(arena.card(id).maxHp, 130) << id;
  }
}

}  // namespace
