/*
 * Kills chosen cards in an arena and compares the text of the events that follow with an expected
 * string: revives, cell swaps, summons, parting effects and reactions to a death. The usual path
 * is to register skills, place cards, call Start, feed numbers through Roll or Draw, then call
 * Kill. Event order is part of the expectation, because one death skill changes what the next one
 * finds on the board. In a playback string a plus sign joins events shown together. card() goes by
 * the cell a card was placed on, even after it moves, while at() asks who stands there now.
 */
#include <gtest/gtest.h>

#include "support/Arena.h"

namespace {

constexpr SkillSID kZhaoHuanDuShe = 49;
constexpr SkillSID kZhaoHuanShiJiu = 50;
constexpr SkillSID kXianFengGuangHuan = 52;
constexpr SkillSID kJiuShu = 64;
constexpr SkillSID kMoBao = 65;
constexpr SkillSID kXianShen = 66;
constexpr SkillSID kZiBao = 67;
constexpr SkillSID kYiZhou = 68;
constexpr SkillSID kTaiTanZhiLi = 89;
constexpr SkillSID kJiNu = 91;
constexpr SkillSID kShiSha = 92;
constexpr SkillSID kYiHun = 93;
constexpr SkillSID kHuanXing = 128;
constexpr SkillSID kYiYuan = 129;
constexpr SkillSID kBuHuaiZhiQu = 132;
constexpr SkillSID kChenMo = 138;
constexpr SkillSID kNuHou = 139;
constexpr SkillSID kSilence = 2005;
constexpr SkillSID kWeakness = 2011;

// A chance that no roll reaches.
constexpr int kAlways = 102;

TEST(DeathPassives, ARevivedCardComesBackWithoutItsLastingBonusAndStatuses) {
  const struct {
    SkillSID sid;
    // True where the revive also hands the holder's aura out again, which lifts card 1 from 15
    // back to 17.
    bool renewsAuras;
    bool endless;
  } kCases[] = {
      {sid::ChongSheng, false, false},
      {sid::FuHuo, true, false},
      {sid::NiePan, true, false},
      {sid::WuXianChongSheng, true, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.sid);
    Arena arena;
    // Half of 41 is 20.5, so the odd number shows that the revived amount is rounded down to 20.
    arena.Place(7, {.skills = {arena.Skill(c.sid, {60, 50, 1}), arena.Skill(kXianFengGuangHuan, {2})}, .hp = 41});
    // This card dies first and leaves 5 attack to cards 1 and 7. Card 1 then stands at 10 + 5 + 2
    // = 17 before card 7 dies.
    arena.Place(0, {.skills = {arena.Skill(kXianShen, {5})}});
    arena.Place(1, {});
    arena.Start();
    arena.Kill(0);
    arena.Give(7, arena.Skill(kWeakness, {4}));

    // 59 is the highest roll that passes a chance of 60. The 1 is for the second death, and only
    // the endless skill draws it.
    arena.Roll({59, 1});
    // The aura is withdrawn before the revive, so card 1 drops from 17 to 15. Card 7 returns with
    // 12, its base of 10 plus its own aura; the 5 it got from card 0 is gone.
    EXPECT_EQ(arena.Kill(7), "ATKChanged(1,15,52) Qishou(7," + std::to_string(c.sid) + ") Alive(7,20,12,7)" +
                                 (c.renewsAuras ? " Qishou(7,52) ATKChanged(1,17,52)" : ""));
    EXPECT_EQ(arena.card(7).hp, 20);
    EXPECT_EQ(arena.card(7).reviveTurn, 1);
    // The weakness status is dropped, and the two skills the card was placed with remain.
    EXPECT_EQ(arena.card(7).Skills().size(), 2u);

    EXPECT_EQ(arena.Kill(7).Only({"Alive", "Dead"}), c.endless ? "Alive(7,20,12,7)" : "Dead(7,0)");
    EXPECT_EQ(arena.card(7).counter.Get(c.sid), c.endless ? 2 : 1);
    // A spent skill gives up before it rolls, so the second death costs a limited revive no draw.
    EXPECT_EQ(arena.draws(), c.endless ? 2 : 1);
  }
}

TEST(DeathPassives, RevivesAtTheirLimits) {
  const struct {
    const char* name;
    std::vector<std::pair<SkillSID, std::vector<int>>> skills;
    const char* units;
    // Hit points at the end, which the Alive events alone do not tell. A revive at 150 percent
    // reports 150 but stops at the maximum of 100, and two revives of 30 and 20 add up to 50.
    int hp;
  } kCases[] = {
      {"the roll equals the chance", {{sid::FuHuo, {60, 50, 1}}}, "Dead(0,0)", 0},
      {"no uses", {{sid::FuHuo, {kAlways, 50}}}, "Dead(0,0)", 0},
      {"no hit points", {{sid::FuHuo, {kAlways, 0, 1}}}, "Qishou(0,90) Alive(0,0,10,0) Dead(0,0)", 0},
      {"above the maximum", {{sid::NiePan, {kAlways, 150, 1}}}, "Qishou(0,142) Alive(0,150,10,0)", 100},
      {"two in one death, by priority",
       {{sid::FuHuo, {kAlways, 20, 1}}, {sid::ChongSheng, {kAlways, 30, 1}}},
       "Qishou(0,141) Alive(0,30,10,0) Qishou(0,90) Alive(0,20,10,0)",
       50},
      {"YiHun without an ally", {{kYiHun, {20, 1}}}, "Dead(0,0)", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Arena arena;
    std::vector<int> skills;
    for (const auto& [sid, val] : c.skills) skills.push_back(arena.Skill(sid, val));
    arena.Place(0, {.skills = skills});
    arena.Start();
    // Equal to the chance in the first case, which fails: a revive needs a roll strictly below its
    // chance.
    arena.Roll({60});
    EXPECT_EQ(arena.Kill(0), c.units);
    EXPECT_EQ(arena.card(0).hp, c.hp);
  }
}

TEST(DeathPassives, YiHunTakesTheLifeAndCellOfTheFirstWeakestAlly) {
  Arena arena;
  arena.Place(0, {.skills = {arena.Skill(kYiHun, {50, 1})}, .hp = 40});
  arena.Place(1, {.hp = 7});
  // Ties with card 3 at 3 hit points and wins because it was placed earlier, although its cell
  // number is higher.
  arena.Place(9, {.skills = {arena.Skill(kXianShen, {5})}, .hp = 3, .drop = "gold"});
  arena.Place(3, {.hp = 3});
  // Has the fewest hit points on its side but lies face-down, so it is passed over. The enemy on
  // cell 5 does not count either.
  arena.Place(4, {.hp = 1, .faceUp = false});
  arena.Place(5, {.side = 2, .hp = 1});
  arena.Start();
  arena.Give(0, arena.Skill(kWeakness, {4}));

  // The holder already stands on cell 9 when the victim's own XianShen fires, so it gains the 5
  // attack too. The victim's Dead event, with its drop, closes the list.
  EXPECT_EQ(arena.Kill(0),
            "Qishou(0,93) Skill(9,93,0) RemoveCard(9,0) Alive(0,50,10,9) Qishou(9,66) Skill(0,66,9) "
            "ATKChanged(0,15,66) Skill(1,66,9) ATKChanged(1,15,66) Skill(3,66,9) ATKChanged(3,15,66) Dead(9,0,gold)");
  EXPECT_EQ(arena.at(9), &arena.card(0));
  // The event reported 50, but the card's maximum is 40.
  EXPECT_EQ(arena.card(0).hp, 40);
  // The victim is marked as having used each revive skill, even though it holds none of them.
  for (const SkillSID revive : {90, 141, 142, 159}) EXPECT_EQ(arena.card(9).counter.Get(revive), 1);
  // Allies are still there to be taken, but the single use is spent.
  EXPECT_EQ(arena.Kill(0), "Dead(0,0)");
}

// The victim has an endless revive, a revive with nine uses and a summon with a valid template,
// yet none of them fires. Cell 1 belongs to the holder by then, so a revive or summon there would
// put a second card on it.
TEST(DeathPassives, YiHunsVictimNeitherRevivesNorSummonsOnTheCellItLost) {
  Arena arena;
  arena.Place(0, {.skills = {arena.Skill(kYiHun, {20, 1})}});
  arena.Place(1,
              {.skills = {arena.Skill(sid::WuXianChongSheng, {kAlways, 50}), arena.Skill(sid::FuHuo, {kAlways, 50, 9}),
                          arena.Skill(kZhaoHuanDuShe, {arena.Template({}), 1, 5, 5, 5})}});
  arena.Start();
  EXPECT_EQ(arena.Kill(0), "Qishou(0,93) Skill(1,93,0) RemoveCard(1,0) Alive(0,20,10,1) Dead(1,0)");
}

// Card 0 takes cell 1 from card 1, which dies and takes it back from card 0. Card 0 has no use
// left and stays dead, so the exchange ends with card 1 alive.
TEST(DeathPassives, TwoYiHunHoldersTradeOneCellUntilTheUsesRunOut) {
  Arena arena;
  const int yiHun = arena.Skill(kYiHun, {20, 1});
  for (const int cell : {0, 1}) arena.Place(cell, {.skills = {yiHun}});
  arena.Start();
  EXPECT_EQ(arena.Kill(0).Only({"Alive", "Dead"}), "Alive(0,20,10,1) Alive(1,20,10,1) Dead(0,0)");
}

TEST(DeathPassives, ASummonedCardReplacesTheHolderAndEnters) {
  for (const SkillSID sid : {kZhaoHuanDuShe, kZhaoHuanShiJiu}) {
    Arena arena;
    const int snake = arena.Template({.skills = {arena.Skill(kTaiTanZhiLi, {1})}});
    // The values are template, level, hit points, maximum and attack. FuHuo would pass any roll,
    // but the summon comes first and the holder is gone from the board.
    arena.Place(
        7, {.side = 2, .skills = {arena.Skill(sid, {snake, 3, 20, 30, 6}), arena.Skill(sid::FuHuo, {kAlways, 50, 1})}});
    arena.Place(0, {.skills = {arena.Skill(143, {2})}});
    arena.Start();
    // The number drawn here ends up in the new card's id, 10000005.
    arena.Draw({5});

    // The newcomer goes through a normal entry: its own skill raises its attack from 6 to 7, then
    // the enemy's skill 143 lowers it to 5. The holder's Dead event waits until all that is over.
    EXPECT_EQ(arena.Kill(7), "Qishou(7," + std::to_string(sid) +
                                 ") RemoveCard(7,0) AddCard(1,7) Qishou(10000005,89) ATKChanged(10000005,7,89) "
                                 "Qishou(0,143) ATKChanged(10000005,5,143) Dead(7,0)");
    const Card* card = arena.at(7);
    EXPECT_EQ(std::tuple(card->side, card->level, card->hp, card->maxHp), std::tuple(kSide2, 3, 20, 30));
  }
}

// Two cards on one cell would leave the board corrupt.
TEST(DeathPassives, AHolderRevivedByAnEarlierSkillSummonsNothingOntoItsOwnCell) {
  Arena arena;
  const int snake = arena.Template({});
  arena.Place(7, {.skills = {arena.Skill(sid::ChongSheng, {kAlways, 50, 1}),
                             arena.Skill(kZhaoHuanDuShe, {snake, 1, 5, 5, 5})}});
  arena.Place(24, {.side = 2});
  arena.Start();
  arena.Draw({5});
  // ChongSheng runs before the summon, so the summon finds its holder alive on the cell and does
  // not even announce itself.
  EXPECT_EQ(arena.Kill(7), "Qishou(7,141) Alive(7,50,10,7)");
  EXPECT_EQ(arena.at(7), &arena.card(7));
  EXPECT_EQ(arena.battle().AIGetAllCards().size(), 2u);
}

// No template 999 was made, so the skill stays silent and the death goes on as usual.
TEST(DeathPassives, ASummonWithoutATemplateDoesNothing) {
  Arena arena;
  arena.Place(0, {.skills = {arena.Skill(kZhaoHuanDuShe, {999, 1, 5, 5, 5})}});
  arena.Start();
  EXPECT_EQ(arena.Kill(0), "Dead(0,0)");
}

TEST(DeathPassives, YiYuanTurnsEachHiddenAllyOverOnce) {
  Arena arena;
  arena.Place(0, {.skills = {arena.Skill(kYiYuan)}});
  arena.Place(1, {.skills = {arena.Skill(kHuanXing)}, .faceUp = false});
  arena.Place(2, {.faceUp = false});
  arena.Place(3, {.skills = {arena.Skill(kYiYuan)}, .faceUp = false});
  arena.Place(4, {.side = 2, .faceUp = false});
  arena.Start();
  // Makes HuanXing pick card 2, the first of its hidden allies.
  arena.Draw({0});

  // Turning card 1 over wakes HuanXing, which turns card 2. That leaves only 1 and 3 in YiYuan's
  // own step, and no card is turned twice.
  EXPECT_EQ(arena.Kill(0).playback,
            "Qishou(0,129) TurnOver(1,0)+TurnOver(3,0) Qishou(1,128) Skill(2,128,1) TurnOver(2,0) Dead(0,0)");
  // No hidden ally is left and the face-down enemy does not count, so YiYuan is not announced.
  EXPECT_EQ(arena.Kill(3), "Dead(3,0)");
}

// The holder dies on cell 5, at the left edge, together with enemy 24.
TEST(DeathPassives, PartingGiftsBlowsAndCurses) {
  constexpr int kCurse = kSilence * kCodesPerSid + 1;
  const struct {
    SkillSID sid;
    std::vector<int> val;
    const char* playback;
    // What precedes the Dead event when the holder has the board to itself. Some skills announce
    // themselves without a target, others stay silent.
    const char* alone;
  } kCases[] = {
      {kJiuShu, {8}, "Qishou(5,64) Skill(0,64,0) AddHP(0,8)", ""},
      {kXianShen,
       {3},
       "Qishou(5,66) Skill(0,66,5)+Skill(4,66,5) ATKChanged(0,13,66)+ATKChanged(4,13,66)",
       "Qishou(5,66) "},
      {kMoBao,
       {9},
       "Qishou(5,65) Skill(0,65,5)+Skill(4,65,5)+Skill(6,65,5)+Skill(20,65,5) "
       "DeductHP(0,9)+DeductHP(4,9)+Qishou(6,135)+DeductHP(20,9)",
       ""},
      {kZiBao, {9}, "Qishou(5,67) Skill(0,67,5)+Skill(6,67,5) DeductHP(0,9)+DeductHP(6,9)", "Qishou(5,67) "},
      {kYiZhou, {0, 2, kCurse}, "Qishou(5,68) Skill(20,68,5) AddBuff(20,2005,4)", "Qishou(5,68) "},
      {kChenMo,
       {0, 2, kCurse},
       "Qishou(5,138) AddBuff(20,2005,4)+AddBuff(24,2005,4) Skill(20,138,5)+Skill(24,138,5)",
       "Qishou(5,138) "},
      {kNuHou,
       {kAlways, 2, kCurse},
       "Qishou(5,139) Skill(6,139,5)+Skill(20,139,5)+Skill(24,139,5) "
       "AddBuff(6,2005,4)+AddBuff(20,2005,4)+AddBuff(24,2005,4)",
       "Qishou(5,139) "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.sid);
    {
      Arena arena;
      arena.Place(5, {.skills = {arena.Skill(c.sid, c.val)}});
      arena.Place(0, {.hp = 50, .maxHp = 100});
      // Cell 4 has the number next to 5 but lies at the far end of the row above, so ZiBao must
      // not reach it.
      arena.Place(4, {});
      // Its magic immunity turns MoBao's damage away and keeps it out of YiZhou and ChenMo, but
      // not out of NuHou.
      arena.Place(6, {.side = 2, .skills = {arena.Skill(sid::MoMian)}});
      arena.Place(10, {.side = 2, .faceUp = false});
      arena.Place(20, {.side = 2});
      // Already at zero hit points but still on the board. ChenMo and NuHou include it, while
      // MoBao and YiZhou pass it by.
      arena.Place(24, {.side = 2, .hp = 0, .maxHp = 1});
      arena.Start();
      EXPECT_EQ(arena.Kill(5).playback, c.playback + std::string(" Dead(5,0)+Dead(24,0)"));
    }
    Arena arena;
    arena.Place(5, {.skills = {arena.Skill(c.sid, c.val)}});
    arena.Start();
    EXPECT_EQ(arena.Kill(5), c.alone + std::string("Dead(5,0)"));
  }
}

TEST(DeathPassives, NuHouRollsForEachEnemyThatIsNotProofAgainstBlows) {
  Arena arena;
  arena.Place(0, {.skills = {arena.Skill(kNuHou, {60, 1, arena.Skill(kSilence)})}});
  arena.Place(1, {.side = 2, .skills = {arena.Skill(kBuHuaiZhiQu)}});
  for (const int cell : {2, 3}) arena.Place(cell, {.side = 2});
  arena.Start();
  // Card 1 must not use up a roll: 60 fails for card 2 and 59 passes for card 3. If card 1 rolled
  // too, the 59 would go to card 2.
  arena.Roll({60, 59});

  EXPECT_EQ(arena.Kill(0).Only({"AddBuff"}), "AddBuff(3,2005,2)");
  // The status remembers the side that put it there.
  EXPECT_EQ(arena.card(3).FindSkill(kSilence)->source, kSide1);
}

TEST(DeathPassives, ZiBaoCostsAHolyShieldedNeighbourNothing) {
  Arena arena;
  arena.Place(0, {.skills = {arena.Skill(kZiBao, {9})}});
  arena.Place(1, {.skills = {arena.Skill(sid::ShenShengHuDunZhuangTai)}});
  arena.Start();
  // The shielded card is still shown as a target, but no hit points are deducted.
  EXPECT_EQ(arena.Kill(0), "Qishou(0,67) Skill(1,67,0) Dead(0,0)");
}

TEST(DeathPassives, ASilencedCardRunsOnlyItsHarmfulOnesButStillWithdrawsItsAuras) {
  Arena arena;
  arena.Place(0, {.skills = {arena.Skill(kMoBao, {9}), arena.Skill(kZiBao, {9}), arena.Skill(kChenMo),
                             arena.Skill(sid::FuHuo, {kAlways, 50, 1}), arena.Skill(kXianFengGuangHuan, {2})}});
  arena.Place(1, {});
  arena.Start();
  arena.Give(0, arena.Skill(kSilence));
  // A second ZiBao, put on the card by the enemy side. The loss of 4 below shows that this one ran
  // and the card's own, worth 9, did not.
  arena.Give(0, arena.Skill(kZiBao, {4}), 0, kSide2);

  EXPECT_EQ(arena.Kill(0), "ATKChanged(1,10,52) Qishou(0,138) Qishou(0,67) Skill(1,67,0) DeductHP(1,4) Dead(0,0)");
}

TEST(DeathPassives, JiNuAnswersAnAllysDeathAndShiShaAnEnemys) {
  Arena arena;
  const std::vector<int> skills = {arena.Skill(kJiNu, {2}), arena.Skill(kShiSha, {3})};
  // All three cards hold both skills, so only their side decides which of the two answers the
  // death.
  for (const int cell : {0, 1, 2}) arena.Place(cell, {.side = cell == 2 ? 2 : 1, .skills = skills});
  arena.Start();

  EXPECT_EQ(arena.Kill(0).playback, "Dead(0,0) Qishou(1,91)+Qishou(2,92) ATKChanged(1,12,91)+ATKChanged(2,13,92)");
  EXPECT_EQ(arena.card(1).bonus1, 2);
  EXPECT_EQ(arena.card(2).bonus1, 3);
}

TEST(DeathPassives, CardsThatAlwaysComeBackAndKillEachOtherDoNotHangTheBattle) {
  Arena arena;
  const std::vector<int> skills = {arena.Skill(sid::WuXianChongSheng, {kAlways, 50}), arena.Skill(kZiBao, {999}),
                                   arena.Skill(kXianFengGuangHuan, {2})};
  for (const int cell : {0, 1}) arena.Place(cell, {.skills = skills});
  arena.Place(24, {});
  arena.Start();

  // Each blast is far stronger than the other card, which would then revive and strike back. The
  // chain has to end, and it ends with one final death.
  EXPECT_EQ(arena.Kill(0).Only({"Dead"}), "Dead(0,0)");
  // Base 10 plus a single aura of 2 from the survivor. Auras withdrawn and renewed along the way
  // must not pile up.
  EXPECT_EQ(arena.card(24).Attack(), 12);
}

TEST(DeathPassives, ASummonThatIsBornDeadAndSummonsItselfDoesNotHangTheBattle) {
  Arena arena;
  constexpr int kOwnTemplate = 1;
  // Only the template is given, so the summoned card has no hit points and dies on arrival. With
  // two such skills on the card, each death could start two more summons, which would grow without
  // end.
  const int summon = arena.Skill(kZhaoHuanDuShe, {kOwnTemplate});
  arena.Place(0, {.skills = {summon, summon}});
  arena.Start();
  arena.Kill(0);
  EXPECT_EQ(arena.at(0), nullptr);
}

}  // namespace
