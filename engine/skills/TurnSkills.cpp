// What happens by itself at the start or the end of a side's turn.

#include "engine/skills/Catalogue.h"
#include "engine/skills/Status.h"

namespace skills {
namespace {

bool Healable(const Card* card) { return card->hp > 0 && card->Wounded() && card->CanTreat(); }

int TimesCards(int amount, const CardList& cards) { return Product(amount, static_cast<int>(cards.size())); }

// --- Damage.

void AnnounceAndStrike(const Use& use, const CardList& targets, Damage damage) {
  if (targets.empty()) return;
  use.Announce();
  use.StrikeAll(targets, damage);
}

// val: damage to every enemy.
void Storm(const Use& use) { AnnounceAndStrike(use, Enemies(use.card), {use.Val(0), kMagic}); }

// val: damage to every other face-up card.
void Blaze(const Use& use) {
  AnnounceAndStrike(use, Without(FaceUpCards(use.battle), use.card), {use.Val(0), kPiercing});
}

// val: rounds after entering, damage to every other face-up card.
void MoRiYuYan(const Use& use) {
  if (Sum(use.card->enterTurn, Turns(use.Val(0))) != use.battle->turn) return;
  use.Announce();
  use.StrikeAll(Without(FaceUpCards(use.battle), use.card), {use.Val(1), kPiercing});
}

// val: damage to every enemy, healed for each whatever became of the hit.
void ShengMingXiQu(const Use& use) {
  const CardList enemies = Enemies(use.card);
  if (enemies.empty()) return;
  use.StrikeAll(enemies, {use.Val(0), kPiercing});
  use.Announce();
  use.card->Treat(TimesCards(use.Val(0), enemies), use.result);
}

// val: hit points lost for each stack.
void Bleed(const Use& use) { use.Hurt(use.card, Product(use.skill->stack, use.Val(0))); }

// Goes off at the end of the last turn before it expires. val: its card's loss, its neighbours' loss.
void TimeBomb(const Use& use) {
  if (Sum(use.skill->duration, use.skill->turnGained) != use.battle->turn + 1) return;
  use.ShowOn(use.card);
  use.Hurt(use.card, use.Val(0));
  use.result->Append<RemoveBuffUnit>(use.card->id, use.SID());
  Together(FaceUpNeighbours(use.battle, use.card->GetLocation()), [&](Card* card) { use.Hurt(card, use.Val(1)); });
}

// --- Attack.

// val: period in rounds, attack for that turn.
bool HighTide(const Use& use) {
  const int rounds = use.battle->Round() - use.card->enterTurn / kTurnsPerRound;
  return use.Val(0) != 0 && rounds % use.Val(0) == 0;
}

void TideRises(const Use& use) {
  if (HighTide(use) && use.Lend(use.card, {.kind = kLasting, .attack = use.Val(1)})) use.Boost(use.Val(1), kLasting);
}

// A card that entered, or was disabled, at high tide has had no rise to give back.
void TideFalls(const Use& use) {
  if (const auto rise = use.Reclaim(use.card)) use.ChangeAttack(use.card, -rise->attack, kLasting);
}

// val: attack for a random ally, number of times.
void JiLi(const Use& use) {
  CardList allies = Allies(use.card);
  if (allies.empty() || !use.Spend(use.Val(1))) return;
  Random::Shuffle(allies);
  use.Announce();
  use.ShowOn(allies.front());
  use.ChangeAttack(allies.front(), use.Val(0), kLasting);
}

// val: attack taken from each enemy, number of times.
void LiLiangXiQu(const Use& use) {
  const CardList enemies = Enemies(use.card);
  if (enemies.empty() || !use.Spend(use.Val(1))) return;
  Together(enemies, [&](Card* enemy) {
    use.ShowOn(enemy);
    use.ChangeAttack(enemy, -use.Val(0), kBuff);
  });
  use.Boost(TimesCards(use.Val(0), enemies), kBuff);
}

// val: attack gained, number of times.
void XuLi(const Use& use) {
  if (use.Spend(use.Val(1))) use.Boost(use.Val(0), kLasting);
}

// val: hit points lost, attack gained.
void KuangZhanShi(const Use& use) {
  use.Announce();
  use.Hurt(use.card, use.Val(0));
  use.ChangeAttack(use.card, use.Val(1), kLasting);
}

// --- Healing. val: hit points, or the chance to cleanse.

void ShengGuang(const Use& use) { use.HealAll(Where(Allies(use.card), Healable), use.Val(0)); }

void ZhuFu(const Use& use) {
  const CardList wounded = Where(Allies(use.card), Healable);
  if (wounded.empty()) return;
  Card* weakest = FirstBy(wounded, &Card::hp);
  use.Announce();
  use.ShowOn(weakest);
  weakest->Treat(use.Val(0), use.result);
}

void Regenerate(const Use& use) {
  if (!Healable(use.card)) return;
  use.Announce();
  use.card->Treat(use.Val(0), use.result);
}

void QuSan(const Use& use) {
  const CardList afflicted = Where(Allies(use.card), [](const Card* ally) {
    std::vector<Skill*> harmful;
    return ally->SkillUnFriendly(harmful);
  });
  if (afflicted.empty()) return;
  use.Announce();
  Together(afflicted, [&](Card* ally) {
    use.ShowOn(ally);
    if (Roll(use.Val(0))) ally->ClearUnfriendlySkill(use.result);
  });
}

// --- The table.

using Hook = void (*)(const Use&);

struct Row {
  SkillTraits traits;
  Hook begin;
  Hook end;
  Status status = kUnseen;
};

// A look-ahead never reaches the end of a turn, so there is no gate to pass.
struct TurnRow final : StatusPrototype<TurnSkillPrototype, Row> {
  using StatusPrototype::StatusPrototype;

  void OnTurnBegin(Skill* skill, ActionResult* result) const override {
    if (row_.begin) row_.begin({skill, result});
  }
  void OnTurnEnd(Skill* skill, ActionResult* result) const override {
    if (row_.end) row_.end({skill, result});
  }
};

constexpr Row kTurnSkills[] = {
    {{"LieYanFengBao", 57}, nullptr, Storm},
    {{"SiWangZhiYun", 63}, nullptr, Storm},
    {{"FaLiFengBao", 177}, nullptr, Storm},
    {{"FuShi", 183}, nullptr, Storm},
    {{"LieYanZhiQu", 58}, nullptr, Blaze},
    {{"SiWangZhiYi", 62, kHarmless, 5}, nullptr, Blaze},
    {{"MoRiYuYan", 59}, MoRiYuYan, nullptr},
    {{"ShengMingXiQu", 60}, nullptr, ShengMingXiQu},

    {{"ChaoXiShiZhe", 56}, TideRises, TideFalls},
    {{"JiLi", 112}, nullptr, JiLi},
    {{"KuangZhanShi", 113}, nullptr, KuangZhanShi},
    {{"LiLiangXiQu", 114}, nullptr, LiLiangXiQu},
    {{"XuLi", 115, kHarmless, 0, kSimulcast}, nullptr, XuLi},

    {{"ShengGuang", 61, kHarmless, -10}, nullptr, ShengGuang},
    {{"ZhuFu", 116}, nullptr, ZhuFu},
    {{"ZiYu", 117, kHarmless, 9, kSimulcast}, nullptr, Regenerate},
    {{"ZiYuZhuangTai", 2019, kHarmless, 9}, nullptr, Regenerate, kIcon},
    {{"QuSan", 125}, nullptr, QuSan},

    {{"ChuangShangZhuangTai", 2001, kHarmful}, Bleed, nullptr, kIcon},
    {{"HuoYanZhuangTai", 2012, kHarmful, -10}, Bleed, nullptr, kIcon},
    {{"ZhongDuZhuangTai", 2013, kHarmful, -10}, Bleed, nullptr, kIcon},
    {{"LeiJiaHuoYanZhuangTai", sid::LeiJiaHuoYanZhuangTai, kHarmful, -10, kCanOverlap}, Bleed, nullptr, kIcon},
    {{"LeiJiaZhongDuZhuangTai", sid::LeiJiaZhongDuZhuangTai, kHarmful, -10, kCanOverlap}, Bleed, nullptr, kIcon},
    {{"ZhaDanZhuangTai", 3017, kHarmful, 15}, nullptr, TimeBomb, kIcon},
};

}  // namespace

void RegisterTurnSkills() { RegisterRows<TurnRow>(kTurnSkills); }

}  // namespace skills
