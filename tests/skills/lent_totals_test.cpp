// Whatever auras and move skills lend is given once and taken back exactly.

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "support/Arena.h"

namespace {

constexpr SkillSID kLongHou = 37;
constexpr SkillSID kDragonKing = 42;
constexpr SkillSID kXuRuo = 54;
constexpr SkillSID kZhanDouLingXiu = 55;
constexpr SkillSID kMoBao = 65;
constexpr SkillSID kKnockBack = 121;
constexpr SkillSID kLongWei = 143;
constexpr SkillSID kFenShen = 1016;
constexpr int kAlways = 102;

// Every aura and move skill whose parameters are amounts.
constexpr SkillSID kLenders[] = {34, 35, 36, 37, 38, 39, 40, 41,  42,  43,  44,  45,  46,  47,  48, 51,
                                 52, 53, 54, 55, 87, 88, 89, 128, 143, 160, 161, 162, 163, 164, 184};
// Those that take back without knowing what they gave, so that a card may keep some of it.
constexpr SkillSID kBlindTakers[] = {53, kXuRuo, kZhanDouLingXiu, kLongWei, 184};

// The lasting bonus, the aura bonus, the maximum hit points and the move range.
using Totals = std::tuple<int, int, int, int>;
constexpr Totals kUntouched{0, 0, 100, 2};

Totals TotalsOf(const Card& card) { return {card.bonus1, card.bonus2, card.maxHp, card.MoveRange()}; }

// Waits for the turn of the card's side, then moves it.
void Walk(Arena& arena, int id, int cell) {
  if (arena.battle().SideToMove() != arena.card(id).side) arena.Skip();
  ASSERT_EQ(arena.Move(arena.card(id).GetLocation().Index(), cell).Only({"Error"}), "");
}

void EnterMoveAndLeave(SkillSID sid, SkillSID status, bool entryHp, bool atSetUp) {
  SCOPED_TRACE(testing::Message() << sid << ", entry hit points " << entryHp << ", at set-up " << atSetUp);
  Arena arena;
  arena.battleType = entryHp ? 1 : 8;
  arena.defenderId = 2;
  const int code = arena.Skill(sid, {status ? arena.Skill(status, {1}) : 4, 4});
  const std::map<int, Fighter> cluster = {
      {6, {.tags = {1, 2}}},
      {7, {.tags = {3, 4, 5}}},
      {8, {.side = 2, .attack = 2, .tags = {1, 3}}},
      {11, {.side = 2, .tags = {2, 4, 5}}},
      {13, {.tags = {1, 2, 3, 4, 5}, .faceUp = false}},
      {16, {}},
      {17, {.side = 2, .faceUp = false}},
      {18, {.side = 2, .skills = {arena.Skill(sid::MoMian)}}},
  };
  for (const auto& [cell, fighter] : cluster) arena.Place(cell, fighter);
  arena.Place(12, {.skills = {code}, .tags = {1, 2, 3, 4, 5}, .faceUp = atSetUp});
  arena.Start();
  // Where set-up raises nothing, the described maximum holds the raise already.
  const bool raiseHeld = !entryHp && atSetUp;
  const auto raisesRace = [&](std::initializer_list<SkillSID> sids) { return raiseHeld && Contains(sids, sid); };
  const std::map<int, bool> held = {{6, raisesRace({51, 42, 39, 163, 160})},
                                    {7, raisesRace({51, 43, 40, 41, 164, 161, 162})},
                                    {16, raisesRace({51})}};

  for (const int cell : {12, 13, 17}) arena.Open(cell);
  for (const auto& [id, cell] : {std::pair{7, 2}, {12, 7}, {11, 12}, {13, 14}, {18, 13}, {7, 1}, {12, 2}, {8, 3}}) {
    Walk(arena, id, cell);
  }
  arena.Kill(12);

  // The weakening auras give back val[0] to every enemy above attack 1, whatever each lost: 8 (attack 2) lost 1 and
  // gets nothing back; 18, which refuses statuses and so was never weakened, gets 4 from the two that do not ask.
  const std::map<int, int> kept = sid == 53                  ? std::map<int, int>{{8, -1}}
                                  : sid == 143 || sid == 184 ? std::map<int, int>{{8, -1}, {18, 4}}
                                                             : std::map<int, int>{};
  for (const auto& [id, fighter] : cluster) {
    const int bonus = kept.contains(id) ? kept.at(id) : 0;
    EXPECT_EQ(TotalsOf(arena.card(id)), Totals(0, bonus, held.contains(id) && held.at(id) ? 96 : 100, 2)) << id;
  }
}

TEST(LentTotals, EnteringMovingAndLeavingChangesNothingInTheEndButWhatTheWeakeningAurasKeep) {
  std::map<SkillSID, SkillSID> statusOf = {{126, sid::JuFengGuangHuanZhuangTai},
                                           {136, sid::JiXingJuZhuangTai},
                                           {137, sid::JuFengZhuangTai},
                                           {83, 2043},
                                           {95, 2043},
                                           {103, 2043},
                                           {106, 0},
                                           {130, 0}};
  for (const SkillSID sid : kLenders) statusOf[sid] = 0;
  for (const auto& [sid, status] : statusOf) {
    for (const bool entryHp : {true, false}) {
      for (const bool atSetUp : {true, false}) EnterMoveAndLeave(sid, status, entryHp, atSetUp);
    }
  }
}

TEST(LentTotals, AReviveDoesNotRepeatTheHoldersOwnBonus) {
  for (const SkillSID sid : kLenders) {
    SCOPED_TRACE(sid);
    Arena arena;
    const std::vector<int> races = {1, 2, 3, 4, 5};
    arena.Place(0, {.skills = {arena.Skill(sid, {20, 7}), arena.Skill(sid::FuHuo, {kAlways, 50, 1})},
                    .tags = races,
                    .faceUp = false});
    arena.Place(1, {.tags = races});
    arena.Place(5, {.side = 2});
    arena.Start();
    arena.Open(0);
    const Totals before = TotalsOf(arena.card(0));

    EXPECT_EQ(arena.Kill(0).Only({"Dead"}), "");
    EXPECT_EQ(TotalsOf(arena.card(0)), before);
  }
}

TEST(LentTotals, AFinalDeathTakesNothingBackASecondTime) {
  for (const SkillSID revive : {sid::ChongSheng, sid::FuHuo, 93}) {
    SCOPED_TRACE(revive);
    Arena arena;
    arena.Place(
        0, {.skills = {arena.Skill(kDragonKing, {3, 7}), arena.Skill(kLongWei, {2}), arena.Skill(kZhanDouLingXiu, {4}),
                       arena.Skill(kXuRuo, {5}), arena.Skill(revive, {kAlways, 1, 1})}});
    arena.Place(1, {.tags = {kDragon}});
    arena.Place(5, {.side = 2});
    arena.Place(6, {.hp = 1});
    arena.Start();

    arena.Kill(0);
    EXPECT_EQ(arena.Kill(0).Only({"Dead"}), "Dead(0,0)");
    for (const int id : {1, 5}) EXPECT_EQ(TotalsOf(arena.card(id)), kUntouched) << id;
  }
}

// The revives that do not enter again: ChongSheng where the card fell, YiHun on the cell of the ally on 6.
struct QuietRevive {
  SkillSID sid;
  std::vector<int> val;
};
const QuietRevive kQuietRevives[] = {{sid::ChongSheng, {kAlways, 50, 1}}, {93, {50, 1}}};

Units Reveal(Arena& arena, int id) {
  return arena.Run([&](ActionResult* result) { arena.card(id).TurnOver(result); });
}

// The revived holder on 0 still weakens the enemy 24 that turns over later, and its final death gives that one back
// what the leaving gives, but not the enemy 5 that its first death gave back to already.
TEST(LentTotals, ARevivedWeakeningAuraGivesBackToTheEnemiesThatEnteredSinceAndToNoneTwice) {
  for (const SkillSID sid : {kLongWei, SkillSID{184}, SkillSID{53}}) {
    for (const QuietRevive& revive : kQuietRevives) {
      SCOPED_TRACE(testing::Message() << sid << " revived by " << revive.sid);
      const std::string aura = std::to_string(sid);
      Arena arena;
      arena.Place(0, {.skills = {arena.Skill(sid, {5}), arena.Skill(revive.sid, revive.val)}});
      arena.Place(6, {.hp = 1});
      arena.Place(5, {.side = 2});
      arena.Place(24, {.side = 2, .faceUp = false});
      arena.Start();

      EXPECT_EQ(arena.Kill(0).Only({"ATKChanged"}), "ATKChanged(5,10," + aura + ")");
      ASSERT_GT(arena.card(0).hp, 0);
      EXPECT_EQ(Reveal(arena, 24), "TurnOver(24,0) Qishou(0," + aura + ") ATKChanged(24,5," + aura + ")");
      EXPECT_EQ(arena.Kill(0).Only({"ATKChanged", "Dead"}), "ATKChanged(24,10," + aura + ") Dead(0,0)");
      for (const int id : {5, 24}) EXPECT_EQ(TotalsOf(arena.card(id)), kUntouched) << id;
    }
  }
}

// The same for the attack changers next to the holder on 12 (revived there, or on 6): the neighbour 11 that its first
// death took back from gets nothing back again when it walks away, and the card 7 that turns over next to it after the
// revive is taken back from at the final death.
TEST(LentTotals, ARevivedAdjacentAttackChangerTakesBackFromTheCardsItGaveToSinceAndFromNoneTwice) {
  for (const SkillSID sid : {kXuRuo, kZhanDouLingXiu}) {
    for (const QuietRevive& revive : kQuietRevives) {
      SCOPED_TRACE(testing::Message() << sid << " revived by " << revive.sid);
      const int affected = sid == kXuRuo ? 2 : 1;
      const int lent = sid == kXuRuo ? 7 : 13;
      const std::string skill = std::to_string(sid);
      Arena arena;
      arena.Place(12, {.skills = {arena.Skill(sid, {3}), arena.Skill(revive.sid, revive.val)}});
      arena.Place(6, {.hp = 1});
      arena.Place(11, {.side = affected});
      arena.Place(7, {.side = affected, .faceUp = false});
      arena.Place(24, {.side = 2});
      arena.Start();

      EXPECT_EQ(arena.Kill(12).Only({"ATKChanged"}), "ATKChanged(11,10," + skill + ")");
      EXPECT_EQ(Reveal(arena, 7).Only({"ATKChanged"}), "ATKChanged(7," + std::to_string(lent) + "," + skill + ")");
      EXPECT_EQ(arena.Step(11, 10), "");
      EXPECT_EQ(arena.Kill(12).Only({"ATKChanged", "Dead"}), "ATKChanged(7,10," + skill + ") Dead(12,0)");
      for (const int id : {7, 11}) EXPECT_EQ(TotalsOf(arena.card(id)), kUntouched) << id;
    }
  }
}

// The status givers take back by code, which does nothing to a card without the status, so they need no settling: the
// card that turns over next to the revived holder gets the status and loses it at the final death.
TEST(LentTotals, ARevivedAdjacentStatusGiverTakesItsStatusBackFromTheCardsItGaveToSince) {
  const struct {
    SkillSID sid;
    SkillSID status;
    int affected;
  } kCases[] = {{136, sid::JiXingJuZhuangTai, 1}, {137, sid::JuFengZhuangTai, 2}};
  for (const auto& c : kCases) {
    for (const QuietRevive& revive : kQuietRevives) {
      SCOPED_TRACE(testing::Message() << c.sid << " revived by " << revive.sid);
      Arena arena;
      arena.Place(12,
                  {.skills = {arena.Skill(c.sid, {arena.Skill(c.status, {1})}), arena.Skill(revive.sid, revive.val)}});
      arena.Place(6, {.hp = 1});
      arena.Place(11, {.side = c.affected});
      arena.Place(7, {.side = c.affected, .faceUp = false});
      arena.Place(24, {.side = 2});
      arena.Start();

      arena.Kill(12);
      EXPECT_FALSE(arena.card(11).hasSkill(c.status));
      Reveal(arena, 7);
      EXPECT_TRUE(arena.card(7).hasSkill(c.status));
      arena.Kill(12);
      EXPECT_FALSE(arena.card(7).hasSkill(c.status));
      for (const int id : {7, 11}) EXPECT_EQ(arena.card(id).MoveRange(), 2) << id;
    }
  }
}

// YiHun sets the holder down on its victim's cell without a move: the cards next to that cell got nothing from it, so
// neither the one on 5 walking away nor the final death with the one on 1 still there takes anything back.
TEST(LentTotals, AnAdjacentAttackChangerRevivedOnAnotherCellTakesNothingFromItsNewNeighbours) {
  for (const SkillSID sid : {kXuRuo, kZhanDouLingXiu}) {
    SCOPED_TRACE(sid);
    const int affected = sid == kXuRuo ? 2 : 1;
    Arena arena;
    arena.Place(12, {.skills = {arena.Skill(sid, {3}), arena.Skill(93, {50, 1})}});
    arena.Place(6, {.hp = 1});
    arena.Place(5, {.side = affected});
    arena.Place(1, {.side = affected});
    arena.Place(24, {.side = 2});
    arena.Start();

    EXPECT_EQ(arena.Kill(12).Only({"ATKChanged"}), "");
    ASSERT_EQ(arena.card(12).GetLocation().Index(), 6);
    EXPECT_EQ(arena.Step(5, 0), "");
    EXPECT_EQ(arena.Kill(12).Only({"ATKChanged", "Dead"}), "Dead(12,0)");
    for (const int id : {1, 5}) EXPECT_EQ(TotalsOf(arena.card(id)), kUntouched) << id;
  }
}

// Nor does its own walking away, after which it gives and takes back as ever.
TEST(LentTotals, ARevivedAdjacentAttackChangerThatWalksAwayTakesNothingBackFromTheNeighboursItSettledWith) {
  for (const SkillSID sid : {kXuRuo, kZhanDouLingXiu}) {
    SCOPED_TRACE(sid);
    const int affected = sid == kXuRuo ? 2 : 1;
    Arena arena;
    arena.Place(12, {.skills = {arena.Skill(sid, {3}), arena.Skill(sid::ChongSheng, {kAlways, 50, 1})}});
    arena.Place(11, {.side = affected});
    arena.Place(18, {.side = affected});
    arena.Place(0, {.side = 3 - affected});
    arena.Start();

    arena.Kill(12);
    EXPECT_EQ(arena.Step(12, 13).Only({"ATKChanged"}),
              "ATKChanged(18," + std::to_string(10 + (sid == kXuRuo ? -3 : 3)) + "," + std::to_string(sid) + ")");
    EXPECT_EQ(arena.Kill(12).Only({"ATKChanged", "Dead"}), "ATKChanged(18,10," + std::to_string(sid) + ") Dead(12,0)");
    for (const int id : {11, 18}) EXPECT_EQ(TotalsOf(arena.card(id)), kUntouched) << id;
  }
}

TEST(LentTotals, AnExpiredMirrorTakesBackWhatItLent) {
  Arena arena;
  arena.Place(0, {.skills = {arena.Skill(kDragonKing, {3, 7}), arena.Skill(kLongWei, {2}),
                             arena.Skill(kZhanDouLingXiu, {4}), arena.Skill(kXuRuo, {5})}});
  arena.Place(2, {.tags = {kDragon}});
  arena.Place(6, {.side = 2});
  arena.Lay(5, {.blocks = true});  // the copy goes to 1, the one free cell next to 0
  const int spell = arena.Skill(kFenShen, {1, 100, 10, 10});
  arena.Bring(spell);
  arena.Start();

  arena.Cast(spell, 0);
  EXPECT_EQ(TotalsOf(arena.card(2)), Totals(0, 10, 114, 2));
  EXPECT_EQ(TotalsOf(arena.card(6)), Totals(-5, -4, 100, 2));
  arena.Skip();
  arena.Skip();
  EXPECT_EQ(arena.at(1), nullptr);
  EXPECT_EQ(TotalsOf(arena.card(2)), Totals(0, 3, 107, 2));
  // The copy's LongWei, which takes back before its XuRuo, finds 6 at attack 1 and gives it nothing.
  EXPECT_EQ(TotalsOf(arena.card(6)), Totals(0, -4, 100, 2));
}

TEST(LentTotals, AMirrorOfACommanderOrOfAnAuraForAllLendsNothing) {
  Arena arena;
  arena.Place(0, {.skills = {arena.Skill(51, {3}), arena.Skill(52, {3}), arena.Skill(163, {3})}});
  arena.Place(2, {.tags = {kDragon}});
  arena.Place(24, {.side = 2});
  arena.Lay(5, {.blocks = true});  // the copy goes to 1, the one free cell next to 0
  const int spell = arena.Skill(kFenShen, {1, 100, 10, 10});
  arena.Bring(spell);
  arena.Start();

  arena.Cast(spell, 0);
  EXPECT_EQ(TotalsOf(arena.card(2)), Totals(0, 3, 106, 2));
  arena.Kill(arena.at(1)->id);
  EXPECT_EQ(TotalsOf(arena.card(2)), Totals(0, 3, 106, 2));
}

TEST(LentTotals, CardsThatDieAndReviveTogetherKeepEachOthersAurasInAnyOrder) {
  for (const auto& order : {std::vector{0, 1, 2}, {1, 2, 0}}) {
    SCOPED_TRACE(order[0]);
    Arena arena;
    const int revive = arena.Skill(sid::FuHuo, {kAlways, 50, 1});
    const Fighter fighters[] = {{.skills = {revive, arena.Skill(kDragonKing, {3, 20}), arena.Skill(kLongWei, {2})}},
                                {.skills = {revive}, .tags = {kDragon}},
                                {.side = 2, .skills = {revive}}};
    for (const int cell : order) arena.Place(cell, fighters[cell]);
    arena.Start();

    arena.card(1).hp = arena.card(2).hp = 0;
    EXPECT_EQ(arena.Kill(0).Only({"Dead"}), "");
    EXPECT_EQ(TotalsOf(arena.card(1)), Totals(0, 3, 120, 2));
    EXPECT_EQ(TotalsOf(arena.card(2)), Totals(0, -2, 100, 2));
    arena.Kill(0);
    for (const int id : {1, 2}) EXPECT_EQ(TotalsOf(arena.card(id)), kUntouched) << id;
  }
}

TEST(LentTotals, AnAuraRenewedBesideADyingAllyDoesNotSaveIt) {
  Arena arena;
  arena.Place(0, {.skills = {arena.Skill(sid::FuHuo, {kAlways, 50, 1}), arena.Skill(kDragonKing, {3, 20})}});
  arena.Place(1, {.tags = {kDragon}});
  arena.Start();

  arena.card(1).hp = 0;
  EXPECT_EQ(arena.Kill(0), "Qishou(0,90) Alive(0,50,10,0) Qishou(0,42) Dead(1,0)");
}

TEST(LentTotals, AHolderRevivedAndKilledInOneDeathLeavesNothingBehind) {
  Arena arena;
  arena.Place(0, {.skills = {arena.Skill(kLongWei, {2}), arena.Skill(sid::NiePan, {kAlways, 50, 1}),
                             arena.Skill(kMoBao, {1})}});
  arena.Place(1, {.side = 2, .skills = {arena.Skill(sid::FaShuFanShe, {999})}, .faceUp = false});
  arena.Place(2, {.side = 2});
  arena.Start();
  arena.Open(1);

  EXPECT_EQ(arena.Kill(0).Only({"Alive", "Dead"}), "Alive(0,50,10,0) Dead(0,0)");
  EXPECT_EQ(TotalsOf(arena.card(2)), kUntouched);
}

// A push is no move: the pushed card keeps its loss, and loses again when it walks back.
TEST(LentTotals, ACardKnockedAwayKeepsItsLoss) {
  Arena arena;
  arena.Place(0, {.skills = {arena.PlainAttack(), arena.Skill(kKnockBack, {kAlways}), arena.Skill(kXuRuo, {3})}});
  arena.Place(1, {.side = 2});
  arena.Start();
  arena.Attack(0, 1);
  ASSERT_EQ(arena.at(2), &arena.card(1));

  EXPECT_EQ(arena.Move(2, 1).Only({"ATKChanged"}), "ATKChanged(1,4,54)");
  arena.Attack(0, 1);
  ASSERT_EQ(arena.at(2), &arena.card(1));
  EXPECT_EQ(arena.Kill(0).Only({"ATKChanged"}), "");
  EXPECT_EQ(TotalsOf(arena.card(1)), Totals(-6, 0, 100, 2));
}

// The holder's leaving takes back from its face-up neighbours only.
TEST(LentTotals, ACardThatWalkedUpFaceDownKeepsItsBonus) {
  Arena arena;
  arena.Place(0, {.skills = {arena.Skill(kZhanDouLingXiu, {3})}});
  arena.Place(2, {.faceUp = false});
  arena.Place(24, {.side = 2});
  arena.Start();
  EXPECT_EQ(arena.Move(2, 1).Only({"ATKChanged"}), "ATKChanged(2,13,55)");
  EXPECT_EQ(arena.Kill(0).Only({"ATKChanged"}), "");
  EXPECT_EQ(TotalsOf(arena.card(2)), Totals(0, 3, 100, 2));
}

// A skill made later at the lost one's address must not find its notes.
TEST(LentTotals, ALostLendersNotesGoAtTheEndOfTheCommand) {
  Arena arena;
  arena.Place(0, {});
  arena.Place(5, {.side = 2});
  arena.Start();
  const int titan = arena.Skill(89, {3});
  arena.Give(0, titan);
  Card& card = arena.card(0);
  arena.Run([&](ActionResult* result) { card.OnCardEnter(&card, result, EventTypes::kSelf); });
  ASSERT_EQ(card.grants.size(), 1u);
  arena.Run([&](ActionResult* result) { card.LoseSkill(titan, result); });
  EXPECT_EQ(card.grants.size(), 1u) << "the skill lives to the end of the command";

  arena.Skip();
  EXPECT_TRUE(card.grants.empty());
  EXPECT_EQ(card.bonus2, 3) << "what it lent stays";
}

// Plays random commands on a crowded board of lenders, revivers and bombs, with witnesses that lend nothing.
class Brawl {
 public:
  // Only a brawl without the blind takers leaves the witnesses exactly as they were.
  Brawl(unsigned seed, bool blindTakers) : random_(seed), blindTakers_(blindTakers) {
    const int blow = arena_.PlainAttack();
    const int snake = arena_.Template({.skills = {blow, Lender(), arena_.Skill(kLongHou, {1})}, .tags = {kDragon}});
    const int fates[] = {arena_.Skill(sid::FuHuo, {80, 50, 2}),
                         arena_.Skill(sid::ChongSheng, {80, 50, 2}),
                         arena_.Skill(sid::NiePan, {80, Below(2) * 50, 1}),
                         arena_.Skill(sid::WuXianChongSheng, {60, 10}),
                         arena_.Skill(93, {30, 2}),
                         arena_.Skill(49, {snake, 1, 30, 100, 40}),
                         arena_.Skill(129),
                         arena_.Skill(kMoBao, {45}),
                         arena_.Skill(67, {80}),
                         arena_.Skill(kKnockBack, {kAlways}),
                         arena_.Skill(sid::FaShuFanShe, {60})};
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (Below(3) == 0) continue;
      Fighter fighter{.side = 1 + Below(2), .skills = {blow}, .attack = 1 + Below(90), .faceUp = Below(4) > 0};
      fighter.tags = {1 + Below(5), 1 + Below(5)};
      const bool witness = Below(2) == 0;
      if (witness) witnesses_.insert(cell);
      for (int i = 0; i < 4; ++i) {
        fighter.skills.push_back(!witness && i % 2 == 0 ? Lender() : fates[Below(std::ssize(fates))]);
      }
      arena_.Place(cell, fighter);
    }
    mirror_ = arena_.Skill(kFenShen, {2, 100, 50, 100});
    arena_.Bring(mirror_);
    arena_.Start();
  }

  void Play() {
    for (int step = 0; step < 150 && !arena_.battle().Statistics(); ++step) {
      Command();
      ExpectOneLivingCardACell();
    }
    for (CardList left = Lenders(); !left.empty(); left = Lenders()) {
      if (!left[0]->faceUp) arena_.Run([&](ActionResult* result) { left[0]->TurnOver(result); });
      arena_.Kill(left[0]->id);
      ExpectOneLivingCardACell();
    }
    if (blindTakers_) return;
    for (const Card* card : arena_.battle().AIGetAllCards()) EXPECT_EQ(TotalsOf(*card), kUntouched) << card->id;
  }

 private:
  int Below(long n) { return static_cast<int>(random_() % n); }

  int Lender() {
    SkillSID sid = kLenders[Below(std::ssize(kLenders))];
    if (blindTakers_ && Below(3) == 0) sid = kXuRuo + Below(2);
    while (!blindTakers_ && Contains(kBlindTakers, sid)) sid = kLenders[Below(std::ssize(kLenders))];
    return arena_.Skill(sid, {1 + Below(20), 1 + Below(20)});
  }

  CardList Lenders() {
    return arena_.battle().CardsWhere([&](const Card* card) { return !witnesses_.contains(card->id); });
  }

  void Command() {
    const int cell = Below(kCellCount);
    const int next = cell + std::array{-1, 1, -kBoardSize, kBoardSize}[Below(4)];
    if (const int kind = Below(20); kind == 0) {
      arena_.Cast(mirror_, cell);
    } else if (kind == 1) {
      arena_.Open(cell);
    } else if (arena_.at(next)) {
      arena_.Attack(cell, next);
    } else {
      arena_.Move(cell, next);
    }
  }

  void ExpectOneLivingCardACell() {
    std::set<int> cells;
    for (const Card* card : arena_.battle().AIGetAllCards()) {
      EXPECT_TRUE(cells.insert(card->GetLocation().Index()).second) << card->id;
      EXPECT_TRUE(card->hp > 0 && card->hp <= card->maxHp) << card->id << " has " << card->hp;
    }
  }

  std::mt19937 random_;
  const bool blindTakers_;
  Arena arena_;
  std::set<int> witnesses_;
  int mirror_ = 0;
};

TEST(LentTotals, RandomBrawlsLeaveOneCardACellAndTheWitnessesAsTheyWere) {
  for (unsigned seed = 0; seed < 100 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    Brawl(seed, false).Play();
  }
}

TEST(LentTotals, RandomBrawlsWithTheBlindTakersLeaveOneCardACell) {
  for (unsigned seed = 0; seed < 100 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    Brawl(seed, true).Play();
  }
}

}  // namespace
