// Effects that last while their card stands on the board. Whatever attack and hit points an aura for its own side lends
// is noted on the card that gets it, so that it is given once and taken back exactly, however often the aura's card
// dies and returns. The auras against the other side note nothing: their leaving works on the enemies present then.

#include <algorithm>

#include "engine/skills/Catalogue.h"
#include "engine/skills/SkillKit.h"

namespace skills {
namespace {

void RaiseMaxHP(const Use& use, Card* card, int by, bool heal = true) {
  card->maxHp = Sum(card->maxHp, by);
  if (heal) card->ChangeHP(by, use.result);
}

// The maximum stops at 1. Where set-up raised nothing, the described maximum is taken to hold the raise, and a raise
// larger than it would leave the card a maximum of 0 or below: a value no card can have, and a death for a bonus the
// card never got.
void LowerMaxHP(const Use& use, Card* card, int by) {
  card->maxHp = std::max(Sum(card->maxHp, -by), 1);
  if (card->hp > card->maxHp) use.Hurt(card, card->hp - card->maxHp);
}

// Runs `effect(use, card)` on the cards together. An aura reaches the dying too, since they may be revived, but the
// screen is not shown that.
template <class Effect>
void Reach(const Use& use, const CardList& cards, Effect effect) {
  ActionResult unseen = ActionResult::Scratch();
  Together(cards, [&](Card* card) {
    const bool shown = card->hp > 0 || card == use.card;
    effect(Use(use.skill, shown ? use.result : &unseen), card);
  });
}

// Runs `takeBack(use, card, grant)` for every other card that has something from the aura.
template <class TakeBack>
void ReclaimAll(const Use& use, TakeBack takeBack) {
  Reach(use, Without(FaceUpCards(use.battle), use.card), [&](const Use& each, Card* card) {
    if (const auto grant = each.Reclaim(card)) takeBack(each, card, *grant);
  });
}

// --- Auras for the card's side, or for one race of it.

// val: the attack, the hit points, or both in that order.
struct Blessing {
  bool attack = false;
  bool hp = false;
  bool fromMirror = false;         // a mirror copy gives it too
  bool announcedWithoutHp = true;  // at a set-up that raises no hit points
};

struct AllyAuraRow {
  SkillTraits traits;
  Blessing gives;
  std::optional<CardTags> race = {};
};

class AllyAura final : public AuraSkillPrototype {
 public:
  explicit AllyAura(const AllyAuraRow& row) : AuraSkillPrototype(row.traits), gives_(row.gives), race_(row.race) {}

  void OnCardEnter(Skill* skill, Card* entering, ActionResult* result, EventTypes scope, bool applyHp) const override {
    const Use use(skill, result);
    if (use.card->temporary && !gives_.fromMirror) return;
    if (scope == kAlly && Favours(entering)) {
      use.Announce();
      Bless(use, entering, true, true);
    }
    if (scope != kSelf) return;
    if (applyHp || gives_.announcedWithoutHp) use.Announce();
    CardList side = {use.card};
    for (Card* ally : Without(FaceUpCards(use.battle, use.card->side), use.card)) side.push_back(ally);
    Reach(use, side, [&](const Use& each, Card* card) {
      if (Favours(card)) Bless(each, card, applyHp, card == use.card);
    });
  }

  void BeforeCardLeave(Skill* skill, Card*, ActionResult* result, EventTypes scope) const override {
    if (scope != kSelf) return;
    ReclaimAll({skill, result}, [&](const Use& use, Card* card, const Grant& grant) {
      if (gives_.attack) use.ChangeAttack(card, -grant.attack, kBuff);
      if (gives_.hp) LowerMaxHP(use, card, grant.maxHp);
    });
  }

 private:
  bool Favours(const Card* card) const { return !race_ || card->hasTag(*race_); }

  // Without `applyHp` the card's maximum holds the raise already; it is noted all the same.
  void Bless(const Use& use, Card* card, bool applyHp, bool entering) const {
    const Grant grant{.attack = gives_.attack ? use.Val(0) : 0,
                      .maxHp = gives_.hp ? use.Val(gives_.attack ? 1 : 0) : 0};
    if (!use.Lend(card, grant)) return;
    const bool raise = gives_.hp && applyHp;
    if (raise && entering) RaiseMaxHP(use, card, grant.maxHp);
    if (gives_.attack) use.ChangeAttack(card, grant.attack, kBuff);
    if (raise && !entering) RaiseMaxHP(use, card, grant.maxHp, card->hp > 0);
  }

  const Blessing gives_;
  const std::optional<CardTags> race_;
};

constexpr Blessing kKing{.attack = true, .hp = true, .fromMirror = true};
constexpr Blessing kLeader{.attack = true, .fromMirror = true};
constexpr Blessing kCommander{.hp = true, .announcedWithoutHp = false};

constexpr AllyAuraRow kAllyAuras[] = {
    {{"LongWangGuangHuan", 42}, kKing, kDragon},
    {{"WangZheGuangHuan", 39}, kKing, kHuman},
    {{"XieEGuangHuan", 43}, kKing, kDark},
    {{"QiuZhangGuangHuan", 40}, kKing, kBeast},
    {{"LingZhuGuangHuan", 41}, kKing, kElement},

    {{"LongZuLingXiu", 47}, kLeader, kDragon},
    {{"RenLeiLingXiu", 45}, kLeader, kHuman},
    {{"HeiAnLingXiu", 48}, kLeader, kDark},
    {{"ShouRenLingXiu", 44}, kLeader, kBeast},
    {{"YuanSuLingXiu", 46}, kLeader, kElement},

    {{"LongZuTongShuai", 163}, kCommander, kDragon},
    {{"RenZuTongShuai", 160}, kCommander, kHuman},
    {{"HeiAnTongShuai", 164}, kCommander, kDark},
    {{"ShouZuTongShuai", 161}, kCommander, kBeast},
    {{"YuanSuTongShuai", 162}, kCommander, kElement},

    {{"XianFengGuangHuan", 52}, {.attack = true}},
    {{"TongShuaiGuangHuan", 51}, {.hp = true}},
};

// --- Attack for each ally of one race. val: attack for each.

struct CountAuraRow {
  SkillTraits traits;
  CardTags race;
};

class CountAura final : public AuraSkillPrototype {
 public:
  explicit CountAura(const CountAuraRow& row) : AuraSkillPrototype(row.traits), race_(row.race) {}

  void OnCardEnter(Skill* skill, Card* entering, ActionResult* result, EventTypes scope, bool) const override {
    if (scope == kEnemy) return;
    const Use use(skill, result);
    const CardList kin = Where(scope == kSelf ? Allies(use.card) : CardList{entering},
                               [&](const Card* ally) { return ally->hasTag(race_); });
    int newlyCounted = 0;
    for (const Card* ally : kin) newlyCounted += use.Lend(use.card, {.reason = ally, .attack = use.Val(0)});
    // A revived card counts again the allies it holds its bonus for already, and so shows nothing.
    if (newlyCounted > 0) use.Boost(Product(newlyCounted, use.Val(0)), kBuff);
  }

  void AfterCardLeave(Skill* skill, Card* left, ActionResult* result, EventTypes scope) const override {
    if (scope != kAlly) return;
    const Use use(skill, result);
    if (const auto grant = use.Reclaim(use.card, left)) use.ChangeAttack(use.card, -grant->attack, kBuff);
  }

 private:
  const CardTags race_;
};

constexpr CountAuraRow kCountAuras[] = {
    {{"LongHou", 37, kHarmless, 0, kSimulcast}, kDragon},    {{"YingYong", 34, kHarmless, 0, kSimulcast}, kHuman},
    {{"XieLi", 38, kHarmless, 0, kSimulcast}, kDark},        {{"ManLi", 35, kHarmless, 0, kSimulcast}, kBeast},
    {{"ChongNeng", 36, kHarmless, 0, kSimulcast}, kElement},
};

// --- Auras against the other side.

// Runs `afflict` on the enemies that take statuses when the aura's card enters, and on each enemy that enters later.
class EnemyAura : public AuraSkillPrototype {
 public:
  using AuraSkillPrototype::AuraSkillPrototype;

  void OnCardEnter(Skill* skill, Card* entering, ActionResult* result, EventTypes scope, bool) const final {
    const Use use(skill, result);
    if (scope == kSelf) {
      use.Announce();
      Reach(use, Where(FaceUpCards(use.battle, OtherSide(use.card->side)), &Card::canGainSkill),
            [&](const Use& each, Card* enemy) { Afflict(each, enemy); });
    } else if (scope == kEnemy && ReachesLatecomer(entering)) {
      use.Announce();
      Afflict(use, entering);
    }
  }

 private:
  virtual bool ReachesLatecomer(const Card* enemy) const = 0;
  virtual void Afflict(const Use& use, Card* enemy) const = 0;
};

struct WeakeningAuraRow {
  SkillTraits traits;
  bool sparesWarded = false;  // also the cards that enter later, and at the leaving
};

// val: attack lost, down to 1. What each enemy lost is not noted: the leaving gives val[0] back to every enemy whose
// attack is not 1, so one that was brought down to 1 keeps its loss and one that lost less gets more back.
//
// A card revived without entering again keeps weakening the enemies that enter later, and its final leaving gives back
// to those, but not a second time to the enemies its first leaving gave back to: that would lift them above their own
// attack for good.
class WeakeningAura final : public AuraSkillPrototype {
 public:
  explicit WeakeningAura(const WeakeningAuraRow& row)
      : AuraSkillPrototype(row.traits), sparesWarded_(row.sparesWarded) {}

  void OnCardEnter(Skill* skill, Card* entering, ActionResult* result, EventTypes scope, bool) const override {
    const Use use(skill, result);
    if (scope == kSelf) {
      use.Announce();
      skill->settled.clear();
      Together(Where(Enemies(use.card), &Card::canGainSkill), [&](Card* enemy) { Weaken(use, enemy); });
    } else if (scope == kEnemy && (!sparesWarded_ || entering->canGainSkill())) {
      use.Announce();
      use.Unsettle(entering);
      Weaken(use, entering);
    }
  }

  void BeforeCardLeave(Skill* skill, Card*, ActionResult* result, EventTypes scope) const override {
    const Use use(skill, result);
    if (scope != kSelf || !use.card->faceUp) return;
    const CardList enemies = Enemies(use.card);
    const CardList restored = Where(enemies, [&](const Card* enemy) {
      return !use.Settled(enemy) && enemy->Attack() != 1 && (!sparesWarded_ || enemy->canGainSkill());
    });
    Together(restored, [&](Card* enemy) { use.ChangeAttack(enemy, use.Val(0), kBuff); });
    for (const Card* enemy : enemies) use.Settle(enemy);
  }

 private:
  static void Weaken(const Use& use, Card* enemy) {
    use.ChangeAttack(enemy, -std::min(use.Val(0), enemy->Attack() - 1), kBuff);
  }

  const bool sparesWarded_;
};

constexpr WeakeningAuraRow kWeakeningAuras[] = {
    {{"LongWei", 143}},
    {{"QunTiXuRuo", 184}},
    {{"XuRuoGuangHuan", 53}, true},
};

// Slows every enemy until the last card with this aura on its side is gone. val: status.
class JuFengGuangHuan final : public EnemyAura {
 public:
  JuFengGuangHuan() : EnemyAura({"JuFengGuangHuan", 126}) {}

  void BeforeCardLeave(Skill* skill, Card*, ActionResult* result, EventTypes scope) const override {
    const Use use(skill, result);
    if (scope != kSelf || Any(Allies(use.card), [&](const Card* ally) { return ally->hasSkill(SID()); })) return;
    Together(Enemies(use.card), [&](Card* enemy) { enemy->LoseSkill(use.Val(0), result); });
  }

 private:
  static bool Slowed(const Card* enemy) { return enemy->hasSkill(sid::JuFengGuangHuanZhuangTai); }

  bool ReachesLatecomer(const Card* enemy) const override { return !Slowed(enemy) && enemy->canGainSkill(); }

  void Afflict(const Use& use, Card* enemy) const override {
    if (Slowed(enemy)) return;
    use.ShowOn(enemy);
    use.GiveStatus(enemy, use.Val(0), kUntilWithdrawn);
  }
};

// --- Effects of the card's own entry.

// val: statuses.
template <size_t Count>
void LastingStatuses(const Use& use, bool) {
  for (size_t i = 0; i < Count; ++i) use.GiveStatus(use.card, use.Val(i), kWholeBattle);
}

// val: rounds, statuses.
template <size_t Count>
void OpeningShield(const Use& use, bool) {
  for (size_t i = 1; i <= Count; ++i) use.GiveStatus(use.card, use.Val(i), Sum(Turns(use.Val(0)), -1));
}

// Once for the card, however often it is revived; the skill shows only when it gives.
void StrengthenOnce(const Use& use, int attack) {
  if (use.Lend(use.card, {.attack = attack})) use.Boost(attack, kBuff);
}

// val: attack.
void TaiTanZhiLi(const Use& use, bool) { StrengthenOnce(use, use.Val(0)); }

// For a card that did not begin the battle face up. val: percent of base attack.
void SuXing(const Use& use, bool) {
  if (use.card->enterTurn != 0) StrengthenOnce(use, ScaleByPercent(use.card->baseAttack, use.Val(0)));
}

// val: hit points.
void JianRenZhiQu(const Use& use, bool applyHp) {
  if (!use.Lend(use.card, {.maxHp = use.Val(0)}) || !applyHp) return;
  use.Announce();
  RaiseMaxHP(use, use.card, use.Val(0));
}

// Turns a random face-down card of its side over.
void HuanXing(const Use& use, bool) {
  std::vector<Card*> hidden;
  if (!use.battle->FindCards(hidden, SideParam(use.card->side), DiscoverParam::kFaceDown)) return;
  const auto pick = static_cast<size_t>(Random::Fraction() * static_cast<float>(hidden.size()));
  Card* woken = hidden[std::min(pick, hidden.size() - 1)];
  use.Announce();
  use.ShowOn(woken);
  woken->TurnOver(use.result);
}

struct EntryAuraRow {
  SkillTraits traits;
  void (*enter)(const Use&, bool applyHp);
};

class EntryAura final : public AuraSkillPrototype {
 public:
  explicit EntryAura(const EntryAuraRow& row) : AuraSkillPrototype(row.traits), row_(row) {}

  void OnCardEnter(Skill* skill, Card*, ActionResult* result, EventTypes scope, bool applyHp) const override {
    if (scope == kSelf) row_.enter({skill, result}, applyHp);
  }

 private:
  const EntryAuraRow row_;
};

constexpr EntryAuraRow kEntryAuras[] = {
    {{"BuDongRuShan", 95}, LastingStatuses<1>},
    {{"HuoTiHuJia", 83}, LastingStatuses<2>},
    {{"MinRui", 103}, LastingStatuses<2>},
    {{"ShengGuangHuDun", 106}, OpeningShield<1>},
    {{"ShenShengHuDun", 130}, OpeningShield<2>},
    {{"SuXing", 87}, SuXing},
    {{"TaiTanZhiLi", 89, kHarmless, 0, kSimulcast}, TaiTanZhiLi},
    {{"JianRenZhiQu", 88, kHarmless, 0, kSimulcast}, JianRenZhiQu},
    {{"HuanXing", 128}, HuanXing},
};

}  // namespace

void RegisterAuras() {
  RegisterRows<AllyAura>(kAllyAuras);
  RegisterRows<CountAura>(kCountAuras);
  RegisterRows<WeakeningAura>(kWeakeningAuras);
  SkillPrototype::Register(new JuFengGuangHuan());
  RegisterRows<EntryAura>(kEntryAuras);
}

}  // namespace skills
