// What a card does about a hit: before it lands, dodge, cancel, shrink, absorb or take it over for an ally; afterwards,
// pay the attacker back. The disabling statuses are here because they also stop the counter-attack.

#include <algorithm>

#include "engine/skills/Catalogue.h"
#include "engine/skills/Status.h"

namespace skills {
namespace {

using Range = Status::Range;

// A hit, as the skill that reacts to it sees it.
struct Defence : Use {
  Defence(Skill* skill, IDamageContext* hit, ActionResult* result)
      : Use(skill, result),
        hit(*hit),
        amount(hit->GetDamage().amount),
        kind(hit->GetDamage().kind),
        attack(hit->AsCardAttack()) {}

  bool Avoided() const { return hit.AttackAvoid(); }
  bool MainBlow() const { return hit.Type() == DamageDealerTypes::kMainBlow; }
  // An earlier shield may have taken the amount below 0.
  int ShareOfHit(int percent) const { return FloatPercent(std::max(amount, 0), percent); }

  void Reduce(int by) const {
    Announce();
    amount = Sum(amount, -by);
  }
  // The card has warded magic off, and from now on refuses statuses too.
  void Ward() const {
    hit.SetAttackAvoid(true);
    card->canGain = false;
  }
  void Retaliate(int loss) const {
    if (!HasHolyShield(attack->Attacker())) Hurt(attack->Attacker(), loss);
  }
  void Curse(int code, int rounds) const { GiveStatus(attack->Attacker(), code, Turns(rounds, attack->Assult())); }

  IDamageContext& hit;
  int& amount;  // after the hit, the hit points lost
  DamageKinds& kind;
  CardAttackContext* const attack;  // null for a spell or a terrain
};

// --- Dodges and cancellers.

// val: chance.
void Dodge(const Defence& d) {
  if (d.kind != kPhysical || d.amount == 0 || !Roll(d.Val(0))) return;
  d.hit.SetAttackAvoid(true);
  d.result->Append<MissUnit>(d.card->id);
}

void BuHuaiZhiQu(const Defence& d) {
  if (d.kind != kPhysical) return;
  d.hit.SetPhysicalAttackAvoid(true);
  d.Reduce(d.amount);
}

void MoMian(const Defence& d) {
  if (d.kind != kMagic || d.hit.HasTag(AttackTags::kIgnoresMagicDefence)) return;
  d.Announce();
  d.Ward();
}

void HolyShield(const Defence& d) {
  if (d.amount >= 1) d.Reduce(d.amount);
}

void Invulnerable(const Defence& d) {
  d.Ward();
  d.hit.SetPhysicalAttackAvoid(true);
  d.amount = 0;
}

// --- Shields. val: the percentage or the amount stopped.

bool MagicShieldApplies(const Defence& d) {
  return d.kind == kMagic && !d.Avoided() && d.amount != 0 && !d.hit.HasTag(AttackTags::kIgnoresMagicShields) &&
         !d.hit.HasTag(AttackTags::kIgnoresMagicDefence);
}

int Lessened(int amount, int percent) { return ScaleByPercent(amount, Sum(100, -percent)); }

void PhysicalShield(const Defence& d) {
  if (d.kind != kPhysical || d.Avoided()) return;
  d.Announce();
  d.amount = Lessened(d.amount, d.Val(0));
}

void MagicShield(const Defence& d) {
  if (MagicShieldApplies(d)) d.Reduce(ScaleByPercent(d.amount, d.Val(0)));
}

void ZhuShenZhiDun(const Defence& d) {
  if (d.amount > 0 && !d.Avoided()) d.Reduce(ScaleByPercent(d.amount, d.Val(0)));
}

void AirShield(const Defence& d) {
  if (!d.attack || d.Avoided()) return;
  if (d.hit.Type() == DamageDealerTypes::kPursueHit && d.hit.HasTag(AttackTags::kIgnoresAirShield)) return;
  if (d.attack->Assult()->Ranged() || d.hit.HasTag(AttackTags::kNoMeleePenalty)) {
    d.Reduce(IntegerPercent(d.amount, d.Val(0)));
  }
}

void GeDang(const Defence& d) {
  if (d.kind == kPhysical && !d.Avoided() && d.amount >= 1) d.Reduce(d.Val(0));
}

void MoKang(const Defence& d) {
  if (MagicShieldApplies(d)) d.Reduce(d.Val(0));
}

void LightShield(const Defence& d) {
  if (!d.Avoided()) d.Reduce(d.Val(0));
}

// Takes less of one kind and more of the other; the screen knows the weakness by an id of its own.
// val: percent less, percent more.
template <DamageKinds Resisted, int WeaknessId>
void Constitution(const Defence& d) {
  if (d.Avoided() || d.kind == kPiercing) return;
  const bool resisted = d.kind == Resisted;
  d.result->Append<QishouUnit>(d.card->id, resisted ? d.SID() : WeaknessId);
  d.amount = Lessened(d.amount, resisted ? d.Val(0) : -d.Val(1));
}

// --- Conversions. val: the percentage of the hit gained as hit points.

void LingTi(const Defence& d) {
  if (!d.attack || d.kind != kPhysical) return;
  const int heal = d.ShareOfHit(d.Val(0));
  d.hit.SetPhysicalAttackAvoid(true);
  d.Reduce(d.amount);
  d.card->Treat(heal, d.result);
}

void FaShuHeiDong(const Defence& d) {
  if (d.kind != kMagic) return;
  d.Announce();
  d.card->ChangeHP(d.ShareOfHit(d.Val(0)), d.result);
  d.Ward();
}

// --- Reflections. val: the percentage or the amount the attacker loses.

template <bool ShownOnAttacker>
void Reflect(const Defence& d) {
  if (!d.attack || d.hit.Type() == DamageDealerTypes::kPursueHit) return;
  d.Announce();
  if (ShownOnAttacker) d.ShowOn(d.attack->Attacker());
  d.Retaliate(d.ShareOfHit(d.Val(0)));
}

void FaShiHuJia(const Defence& d) {
  if (!d.attack || d.kind != kMagic) return;
  d.Announce();
  d.Retaliate(d.Val(0));
  d.Ward();
}

void FaShuFanShe(const Defence& d) {
  if (d.kind != kMagic) return;
  d.Announce();
  if (d.attack) {
    d.ShowOn(d.attack->Attacker());
    d.Retaliate(d.Val(0));
  }
  d.Ward();
}

// Sends the whole hit back, through a holy shield too.
void MagicMirror(const Defence& d) {
  if (!d.attack || d.kind != kMagic) return;
  d.Announce();
  d.ShowOn(d.attack->Attacker());
  d.Hurt(d.attack->Attacker(), std::max(d.amount, 0));
  d.hit.SetAttackAvoid(true);
}

void Immovable(const Defence& d) {
  if (!d.attack) return;
  d.attack->Assult()->counterAllowed = false;
  if (d.kind != kPhysical) return;
  d.Announce();
  d.kind = kPiercing;
  d.Hurt(d.attack->Attacker(), d.ShareOfHit(d.Val(0)));
}

// val: unused, the loss of each enemy next to the card.
void ZheShe(const Defence& d) {
  if (d.Avoided() || d.amount == 0) return;
  d.Announce();
  const CardList enemies = FaceUpNeighbours(d.battle, d.card->GetLocation(), OtherSide(d.card->side));
  Together(Where(enemies, std::not_fn(HasHolyShield)), [&](Card* enemy) {
    d.ShowOn(enemy);
    d.Hurt(enemy, d.Val(1));
  });
}

// --- Curses on the attacker, and rage.

// val: chance, rounds, status.
void DuXingPiFu(const Defence& d) {
  if (d.Avoided() || !d.MainBlow() || !Roll(d.Val(0))) return;
  d.Announce();
  d.GiveStatus(d.attack->Attacker(), d.Val(2), Turns(d.Val(1)));
}

// val: chance, rounds, status.
void XuRuoHuJia(const Defence& d) {
  if (d.Avoided() || d.card->hp <= 1 || d.hit.Defender()->Attack() <= 1 || !d.MainBlow() || !Roll(d.Val(0))) return;
  d.Announce();
  d.Curse(d.Val(2), d.Val(1));
}

void Shock(const Defence& d, int loss, int rounds, int status) {
  d.Announce();
  if (HasHolyShield(d.attack->Attacker())) return;
  d.Hurt(d.attack->Attacker(), loss);
  d.Curse(status, rounds);
}

// val: chance, loss, unused, rounds, status.
void QiQuWaiBiao(const Defence& d) {
  if (!d.Avoided() && d.MainBlow() && Roll(d.Val(0))) Shock(d, d.Val(1), d.Val(3), d.Val(4));
}

// val: loss, chance, rounds, status.
void ShanDianHuJia(const Defence& d) {
  if (d.Avoided() || !d.attack || !d.attack->Attacker()->canGainSkill()) return;
  if (Roll(d.Val(1))) Shock(d, d.Val(0), d.Val(2), d.Val(3));
}

// val: attack gained.
void KuangBao(const Defence& d) {
  if (d.attack && d.card->hp > 0) d.Boost(d.Val(0), kLasting);
}

// --- Guards.

// An ally next to the card is about to be hurt by something that spares the card itself.
bool CanGuard(const Defence& d) {
  return !d.Avoided() && d.amount != 0 && !d.hit.HasTarget(d.card->id) && Distance(d.card, d.hit.Defender()) == 1;
}

// Takes the whole hit in the ally's place.
void ChaoFeng(const Defence& d) {
  if (!d.attack || !CanGuard(d) || d.hit.Defender()->hasSkill(d.SID()) || d.hit.HasTag(AttackTags::kAreaHit)) return;
  d.Announce();
  d.hit.SetDefender(d.card);
  d.card->TakeDamage(&d.hit, d.result);
  d.amount = 0;
}

// Takes part of the hit, unless the ally would die all the same. val: the most it takes.
// A hit that a shield of the ally has taken below 0 is left alone: absorbing a negative share would heal the guard.
void YuanHu(const Defence& d) {
  if (d.amount < 0 || !CanGuard(d)) return;
  const int offered = std::min(d.Val(0), d.card->hp);
  if (d.amount >= Sum(offered, d.hit.Defender()->hp)) return;
  const int taken = std::min(offered, d.amount);
  d.Reduce(taken);
  d.Hurt(d.card, taken);
}

// --- Disabling statuses.

void NoCounter(const Defence& d) {
  if (d.attack) d.attack->Assult()->counterAllowed = false;
}

void NoCounterToMainBlow(const Defence& d) {
  if (d.MainBlow()) NoCounter(d);
}

// val: the percentage stopped.
void Petrified(const Defence& d) {
  NoCounter(d);
  if (d.attack) d.amount = Lessened(d.amount, d.Val(0));
}

// --- The table.

enum Moments : unsigned {
  kBefore = 1 << 0,      // a hit on the card
  kBeforeAlly = 1 << 1,  // a hit on an ally
  kAfter = 1 << 2,
};

struct Row {
  SkillTraits traits;
  unsigned moments = 0;
  void (*react)(const Defence&) = nullptr;
  Status status = kUnseen;
};

class DefencePassive : public StatusPrototype<DefendPassiveSkillPrototype, Row> {
 public:
  using StatusPrototype::StatusPrototype;

  void BeforeDefend(Skill* skill, IDamageContext* hit, ActionResult* result, EventTypes scope) const final {
    React(scope == kSelf ? kBefore : kBeforeAlly, skill, hit, result);
  }
  void AfterDefend(Skill* skill, IDamageContext* hit, ActionResult* result, EventTypes scope) const final {
    if (scope == kSelf) React(kAfter, skill, hit, result);
  }

 private:
  void React(Moments moment, Skill* skill, IDamageContext* hit, ActionResult* result) const {
    if (!(row_.moments & moment)) return;
    const Defence defence(skill, hit, result);
    if (!defence.Gated()) row_.react(defence);
  }
};

// The one ward that ends: with it the card takes statuses again.
struct ShenShengHuDunZhuangTai2 final : DefencePassive {
  ShenShengHuDunZhuangTai2()
      : DefencePassive({{"ShenShengHuDunZhuangTai2", sid::ShenShengHuDunZhuangTai2}, kBefore, Invulnerable, kIcon}) {}

  void OnLoseSkill(Skill* skill, ActionResult* result, EventTypes scope) const override {
    skill->GetCard()->canGain = true;
    DefencePassive::OnLoseSkill(skill, result, scope);
  }
};

constexpr unsigned kHelpless = kPreventAutoSkill | kPreventCounter;
constexpr Status kPinned{.moveRange = Range::kZero, .attackRange = Range::kZero};
constexpr Status kPlanted{.shown = Status::Shown::kOnGain, .moveRange = Range::kZero, .attackRange = Range::kZero};
constexpr Status kShocked{.attackRange = Range::kOnlyReported};

constexpr Row kDefencePassives[] = {
    {{"ShanBi", sid::ShanBi, kHarmless, 5}, kBefore, Dodge},
    {{"LingMin", 181}, kBefore, Dodge},
    {{"MinRuiShanBiZhuangTai", 2021}, kBefore, Dodge},
    {{"BuHuaiZhiQu", 132}, kBefore, BuHuaiZhiQu},
    {{"MoMian", sid::MoMian, kHarmless, 2}, kBefore, MoMian},
    {{"ShenShengHuDunZhuangTai", sid::ShenShengHuDunZhuangTai, kHarmless, 2}, kBefore, HolyShield, kIcon},

    {{"HuDun", 100}, kBefore, PhysicalShield},
    {{"HeiAnHuJia", 182}, kBefore, PhysicalShield},
    {{"MoDun", 104}, kBefore, MagicShield},
    {{"MoNengHuJia", 173}, kBefore, MagicShield},
    {{"ZhuShenZhiDun", 108, kHarmless, 6}, kBefore, ZhuShenZhiDun},
    {{"DaQiShenDuZhuangTai", 3025, kHarmless, 5}, kBefore, AirShield, kIcon},
    {{"GeDang", sid::GeDang, kHarmless, 6}, kBefore, GeDang},
    {{"MoKang", sid::MoKang, kHarmless, 10}, kBefore, MoKang},
    {{"ShengGuangHuDunZhuangTai", 2043}, kBefore, LightShield, kIcon},
    {{"ChunFaTiZhi", 94}, kBefore, Constitution<kMagic, 167>},
    {{"YanShiTiZhi", 107}, kBefore, Constitution<kPhysical, 168>},

    {{"LingTi", 102}, kBefore, LingTi},
    {{"FaShuHeiDong", sid::FaShuHeiDong}, kBefore, FaShuHeiDong},

    {{"FanShe", 185}, kBefore, Reflect<true>},
    {{"FanTan", sid::FanTan}, kAfter, Reflect<true>},
    {{"NengLiangFanShe", 174}, kAfter, Reflect<false>},
    {{"FaShiHuJia", sid::FaShiHuJia}, kBefore, FaShiHuJia},
    {{"FaShuFanShe", sid::FaShuFanShe}, kBefore, FaShuFanShe},
    {{"MoFaShenJingZhuangTai", 3027}, kBefore, MagicMirror, kIcon},
    {{"BuDongRuShanZhuangTai", 2018, kHarmless, 0, kPreventCounter}, kAfter, Immovable, kPlanted},
    {{"ZheShe", 74}, kAfter, ZheShe},

    {{"DuXingPiFu", 80}, kAfter, DuXingPiFu},
    {{"QiQuWaiBiao", 81}, kAfter, QiQuWaiBiao},
    {{"XuRuoHuJia", 82}, kAfter, XuRuoHuJia},
    {{"ShanDianHuJia", 158}, kAfter, ShanDianHuJia},
    {{"KuangBao", sid::KuangBao}, kAfter, KuangBao},

    {{"ChaoFeng", 133}, kBeforeAlly, ChaoFeng},
    {{"YuanHu", 73, kHarmless, 11}, kBeforeAlly, YuanHu},

    {{"BingFengZhuangTai", 2003, kHarmful, 0, kHelpless}, kBefore, NoCounterToMainBlow, kPinned},
    {{"JiYunZhuangTai", 2004, kHarmful, 0, kHelpless}, kBefore, NoCounter, kPinned},
    {{"ShiHuaZhuangTai", 2007, kHarmful, 0, kHelpless}, kBefore, Petrified, kPinned},
    {{"ShanDianZhuangTai", 2024, kHarmful, 0, kPreventCounter}, kBefore, NoCounterToMainBlow, kShocked},
    // While one card holds either of these, nobody on its side strikes back.
    {{"CuiMianZhuangTai", 401, kHarmful, 0, kHelpless | kPreventSkill},
     kBefore | kBeforeAlly,
     NoCounterToMainBlow,
     kPinned},
    {{"TouShiZhuangTai", 410, kHarmful, 0, kHelpless}, kBefore | kBeforeAlly, NoCounterToMainBlow, kPinned},

    // Retired: its SID is taken, so it is never found.
    {{"DuYeMianYi", 0}},
};

}  // namespace

void RegisterDefencePassives() {
  RegisterRows<DefencePassive>(kDefencePassives);
  SkillPrototype::Register(new ShenShengHuDunZhuangTai2());
}

}  // namespace skills
