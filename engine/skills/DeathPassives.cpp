// What a card does between reaching 0 hit points and leaving the board, and two reactions to the deaths of others. All
// of a dying card's skills run, even after one of them has revived it.

#include "engine/skills/Catalogue.h"
#include "engine/skills/SkillKit.h"

namespace skills {
namespace {

// A summoned card, or an ally that took this one's life, may already stand on a dying card's cell, and a card revived
// by one of its death skills stands on its own. No death skill revives the card while another living card holds its
// cell, nor summons onto a cell a living card holds: two cards on one cell would corrupt the board.
CardList LivingOnCellOf(const Card* dying) {
  return dying->GetBattle()->CardsWhere(
      [&](const Card* card) { return card->hp > 0 && card->GetLocation() == dying->GetLocation(); });
}

// A card comes back without its lasting bonus and without the statuses it gained.
void Purge(Card* card, ActionResult* result) {
  card->ClearExtraAttack(kLasting, result);
  for (Skill* skill : card->Skills()) {
    if (skill->turnGained > 0) card->LoseSkill(skill, result);
  }
  card->reviveTurn = card->GetBattle()->turn;
}

void ShowAlive(const Use& use, int hp) {
  use.result->Append<AliveUnit>(use.card->id, hp, use.card->Attack(), use.card->GetLocation().Index());
}

// --- Coming back.

enum ReviveOptions : unsigned { kHealsFirst = 1 << 0, kRenewsAuras = 1 << 1, kEndless = 1 << 2 };

// val: chance, percent of maximum hit points, number of times.
template <unsigned Options>
void Revive(const Use& use) {
  Card* card = use.card;
  if (!(Options & kEndless) && use.Count() >= use.Val(2)) return;
  if (!Without(LivingOnCellOf(card), card).empty() || !RollUnder(use.Val(0))) return;
  use.Announce();
  use.SetCount(use.Count() + 1);

  // The screen learns the card's new state from the one AliveUnit.
  ActionResult unseen = ActionResult::Scratch();
  const int hp = IntegerPercent(card->maxHp, use.Val(1));
  if (Options & kHealsFirst) card->ChangeHP(hp, &unseen);
  Purge(card, &unseen);
  if (!(Options & kHealsFirst)) card->ChangeHP(hp, &unseen);
  ShowAlive(use, hp);

  if (Options & kRenewsAuras) {
    card->ForEachSkill<AuraSkill>([&](AuraSkill* aura) { aura->OnCardEnter(card, use.result, kSelf, true); });
  }
}

// Takes the life and the cell of its weakest ally. val: hit points, number of times.
void YiHun(const Use& use) {
  const CardList allies = Allies(use.card);
  if (allies.empty() || !use.Spend(use.Val(1))) return;
  Card* victim = FirstBy(allies, &Card::hp);
  ActionResult unseen = ActionResult::Scratch();
  Purge(use.card, &unseen);

  use.Announce();
  use.ShowOn(victim);
  for (const SkillSID revive : {sid::FuHuo, sid::NiePan, sid::ChongSheng, sid::WuXianChongSheng}) {
    victim->counter.Set(revive, use.Count());
  }
  victim->hp = 0;
  use.result->Append<RemoveCardUnit>(victim->id);
  use.card->ChangeHP(use.Val(0), &unseen);
  use.card->SetLocation(victim->GetLocation());
  ShowAlive(use, use.Val(0));
}

// val: template, level, hit points, maximum hit points, attack.
void Summon(const Use& use) {
  if (!LivingOnCellOf(use.card).empty()) return;
  std::unique_ptr<Card> summoned(
      use.card->Summon(use.Val(0), use.Val(1), use.Val(2), use.Val(3), use.Val(4), use.card->GetLocation()));
  if (!summoned) return;
  use.Announce();
  use.result->Append<RemoveCardUnit>(use.card->id);
  Card* card = use.battle->AddCard(std::move(summoned));
  use.result->Append<AddCardUnit>(card->camp, *card);
  card->RaiseEnter(use.result);
}

// --- Parting gifts.

void YiYuan(const Use& use) {
  std::vector<Card*> hidden;
  if (!use.battle->FindCards(hidden, SideParam(use.card->side), DiscoverParam::kFaceDown)) return;
  use.Announce();
  Together(hidden, [&](Card* card) {
    // An earlier card's entry may have turned this one over.
    if (!card->faceUp) card->TurnOver(use.result);
  });
}

// val: hit points.
void JiuShu(const Use& use) { use.HealAll(Where(Allies(use.card), &Card::Wounded), use.Val(0)); }

// val: attack.
void XianShen(const Use& use) {
  use.Announce();
  Together(Allies(use.card), [&](Card* ally) {
    use.ShowOn(ally);
    use.ChangeAttack(ally, use.Val(0), kLasting);
  });
}

// --- Parting blows.

bool Living(const Card* card) { return card->hp > 0; }

// val: damage to every other face-up card.
void MoBao(const Use& use) {
  const CardList others = Without(FaceUpCards(use.battle), use.card);
  if (others.empty()) return;
  use.Announce();
  // A guard may die for one card before its own turn comes.
  Together(others, [&](Card* card) {
    if (Living(card)) use.StrikeAll({card}, {use.Val(0), kMagic});
  });
}

// val: each neighbour's loss.
void ZiBao(const Use& use) {
  use.Announce();
  Together(Where(FaceUpNeighbours(use.battle, use.card->GetLocation()), Living), [&](Card* card) {
    use.ShowOn(card);
    if (!HasHolyShield(card)) use.Hurt(card, use.Val(0));
  });
}

// --- Curses. val: chance (NuHou only), rounds, status.

void Curse(const Use& use, Card* enemy) {
  GiveStatus(enemy, use.Val(2), Turns(use.Val(1)), use.card->side, false, use.result);
}

// The roar is a physical blow of no damage: who is proof against those is spared.
void NuHou(const Use& use) {
  use.Announce();
  SyncGroup cursed;
  for (Card* enemy : FaceUpCards(use.battle, OtherSide(use.card->side))) {
    if (use.Strike(enemy, {0, kPhysical}) || !RollUnder(use.Val(0))) continue;
    cursed.Next();
    use.ShowOn(enemy);
    Curse(use, enemy);
  }
}

void ChenMo(const Use& use) {
  use.Announce();
  Together(FaceUpCards(use.battle, OtherSide(use.card->side)), [&](Card* enemy) {
    if (enemy->hasSkill(sid::ATKRangeAdd) || !enemy->canGainSkill()) return;
    Curse(use, enemy);
    use.ShowOn(enemy);
  });
}

void YiZhou(const Use& use) {
  use.Announce();
  Together(Where(Enemies(use.card), &Card::canGainSkill), [&](Card* enemy) {
    use.ShowOn(enemy);
    Curse(use, enemy);
  });
}

// val: attack.
void Enrage(const Use& use) { use.Boost(use.Val(0), kLasting); }

// --- The table.

struct Row {
  SkillTraits traits;
  EventTypes whoseDeath;
  void (*act)(const Use&);
};

// Nobody dies in a look-ahead, so there is no gate to pass.
class DeathPassive final : public DeadPassiveSkillPrototype {
 public:
  explicit DeathPassive(const Row& row) : DeadPassiveSkillPrototype(row.traits), row_(row) {}

  void BeforeCardLeave(Skill* skill, Card*, ActionResult* result, EventTypes scope) const override {
    if (scope == kSelf && row_.whoseDeath == kSelf) row_.act({skill, result});
  }
  void AfterCardLeave(Skill* skill, Card*, ActionResult* result, EventTypes scope) const override {
    if (scope != kSelf && row_.whoseDeath == scope) row_.act({skill, result});
  }

 private:
  const Row row_;
};

constexpr Row kDeathPassives[] = {
    {{"ChongSheng", sid::ChongSheng}, kSelf, Revive<0>},
    {{"FuHuo", sid::FuHuo, kHarmless, 7}, kSelf, Revive<kHealsFirst | kRenewsAuras>},
    {{"NiePan", sid::NiePan}, kSelf, Revive<kHealsFirst | kRenewsAuras>},
    {{"WuXianChongSheng", sid::WuXianChongSheng}, kSelf, Revive<kRenewsAuras | kEndless>},
    {{"YiHun", 93, kHarmless, 10}, kSelf, YiHun},
    {{"ZhaoHuanDuShe", 49}, kSelf, Summon},
    {{"ZhaoHuanShiJiu", 50}, kSelf, Summon},
    {{"YiYuan", 129}, kSelf, YiYuan},
    {{"JiuShu", 64}, kSelf, JiuShu},
    {{"XianShen", 66}, kSelf, XianShen},
    {{"MoBao", 65}, kSelf, MoBao},
    {{"ZiBao", 67, kHarmfulUnlessFromAlly}, kSelf, ZiBao},
    {{"NuHou", 139}, kSelf, NuHou},
    {{"ChenMo", 138, kHarmful}, kSelf, ChenMo},  // harmful, so that it fires on a silenced card too
    {{"YiZhou", 68}, kSelf, YiZhou},
    {{"JiNu", 91}, kAlly, Enrage},
    {{"ShiSha", 92}, kEnemy, Enrage},
};

}  // namespace

void RegisterDeathPassives() { RegisterRows<DeathPassive>(kDeathPassives); }

}  // namespace skills
