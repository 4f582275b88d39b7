// How a card's blow lands. Unless a style says otherwise, val[0] is a permanent attack bonus given on entry.

#include <memory>

#include "engine/skills/Blow.h"
#include "engine/skills/Catalogue.h"
#include "engine/skills/DefaultAttacks.h"

namespace skills {
namespace {

// --- Area blows. val[1]: the area hits as a percentage of the main blow, or their fixed amount.

void Include(const Blow& blow, Card* card, AOEInfo& area) {
  // Takes null for an empty cell. The main defender is left out because it already takes the main
  // blow, and face-down cards and the attacker's own side are never hit.
  if (card && card->faceUp && card->side != blow.card->side && card != blow.defender) area.targets.push_back(card);
}

void IncludeCell(const Blow& blow, const Location& cell, AOEInfo& area) {
  // A cell off the board is dropped before the battle is asked for its card, so callers may pass
  // computed cells unchecked.
  if (cell.Valid()) Include(blow, blow.battle->FindCardByLocation(cell), area);
}

// Centred on the attacker's own cell, so the defender's place does not matter except that it is
// not hit twice. The blow also rules out a counter-attack, even when no other card is caught.
void AroundAttacker(const Blow& blow, AOEInfo& area) {
  for (Card* card : Neighbours(blow.battle, blow.card->GetLocation())) Include(blow, card, area);
  area.ratio = PercentFactor(blow.Val(1));
  blow.assault->counterAllowed = false;
}

// Centred on the defender. Unlike the other areas, the damage is the fixed amount val[1] and does
// not scale with the main blow. The attacker may be among the neighbours, but Include drops it as
// its own side.
void AroundDefender(const Blow& blow, AOEInfo& area) {
  for (Card* card : Neighbours(blow.battle, blow.defender->GetLocation())) Include(blow, card, area);
  area.fixedDamage = blow.Val(1);
}

// The defender's two flanks; a diagonal shot has none.
void Sweep(const Blow& blow, AOEInfo& area) {
  const Location from = blow.card->GetLocation();
  const auto [x, y] = blow.defender->GetLocation();
  if (from.x == x || from.y == y) {
    // The flanks lie across the line of attack. From (2,1) against (2,2), dx is 1 and the cells
    // are (1,2) and (3,2). From (1,2) against (2,2), dx is 0 and they are (2,1) and (2,3).
    const int dx = from.x == x ? 1 : 0;
    IncludeCell(blow, {x - dx, y - (1 - dx)}, area);
    IncludeCell(blow, {x + dx, y + (1 - dx)}, area);
  }
  // Set for a diagonal shot as well: it has no targets but still allows no counter-attack.
  area.ratio = PercentFactor(blow.Val(1));
  blow.assault->counterAllowed = false;
}

void BehindDefender(const Blow& blow, AOEInfo& area) {
  // The distance is mirrored, so a shot from two cells away reaches two cells behind the defender,
  // not the cell right behind it.
  IncludeCell(blow, CellBeyond(blow.card, blow.defender), area);
  area.ratio = PercentFactor(blow.Val(1));
}

// --- Second blows. val[1]: chance.

// A plain blow is shown as the card striking, any other as its skill's effect.
enum Look { kPlain, kEffect };

void ShowPlainBlow(const Blow& blow) { blow.result->Append<AttackUnit>(blow.card->id, blow.defender->id); }

// Runs after the main blow and reuses its context, so tags and distance still apply. How decides
// what is shown, and Kind the damage, whatever kind the first blow had.
template <Look How, DamageKinds Kind>
void SecondBlow(const Blow& blow) {
  // The roll comes last, so a dead or face-down defender uses up no random number. It must be
  // strictly below val[1]: a roll equal to the chance fails here, while in Roll it succeeds.
  if (blow.defender->hp == 0 || !blow.defender->faceUp || !RollUnder(blow.Val(1))) return;
  if (How == kEffect) {
    blow.Announce();
    blow.ShowOn(blow.defender);
  }
  // On top of the first blow's penalty, which still counts.
  if (blow.context.TooClose() && !blow.card->hasSkill(sid::ATKRangeAdd)) {
    // Half the base attack, rounded down: a base of 5 loses 2. This must come before the damage is
    // set below, which reads the attack as it stands then.
    blow.card->ChangeAttack(-(blow.card->baseAttack / 2), kAssault, blow.result, 0);
  }
  if (How == kPlain) ShowPlainBlow(blow);
  // Overwrites the damage left in the context by the first blow; TakeDamage is handed the same
  // context.
  blow.context.GetDamage() = {blow.card->Attack(), Kind};
  blow.defender->TakeDamage(&blow.context, blow.result);
}

// --- Statuses. val[1] to val[3]: chance, rounds, status.

void RollStatus(const Blow& blow) {
  // A roll equal to the chance succeeds. Afflict takes the status first and the rounds second, the
  // reverse of their order in val.
  if (Roll(blow.Val(1))) blow.Afflict(blow.Val(3), blow.Val(2));
}

void StatusOnHit(const Blow& blow) {
  // An avoided physical blow brings no status, and nothing is rolled for it.
  if (blow.Survived() && !blow.context.PhysicalAttackAvoid()) RollStatus(blow);
}

void StatusOnRealHit(const Blow& blow) {
  // The look-ahead never sees this status, even when the skill's level has aicalc set.
  if (!blow.battle->aiSimulation) StatusOnHit(blow);
}

// Too close to throw, the giant strikes physically, without penalty and without the status.
void StatusBeforeBlow(const Blow& blow) {
  if (!blow.Survived()) return;
  // Added before the distance is checked, so the penalty is waived even if no status is rolled. It
  // has to happen in the hook before the blow to count for that blow.
  blow.context.AddTag(AttackTags::kNoMeleePenalty);
  if (!blow.context.TooClose() && blow.defender->canGainSkill()) RollStatus(blow);
}

void PhysicalWhenTooClose(const Blow& blow, AOEInfo& area) {
  // Replaces the kind that MainAttack took from the row, which is why strike has to run after the
  // row's kind is set.
  if (blow.context.TooClose()) area.mainKind = area.splashKind = kPhysical;
}

// --- The rest.

// val[0]: attack for each cell moved.
void Charge(const Blow& blow) {
  if (blow.defender->faceUp && blow.assault->cellsMoved > 0) {
    // With val[0] at 2, a card that moved 3 cells strikes with 6 more attack. Standing still or
    // striking a face-down card gives nothing.
    blow.ChangeAttack(blow.card, Product(blow.assault->cellsMoved, blow.Val(0)), kAssault);
  }
}

// val[1]: the attack against dark cards, in percent.
void SmiteDark(const Blow& blow) {
  if (blow.defender->faceUp && blow.defender->hasTag(kDark)) {
    // Only the part above 100 percent is added, since the card's own attack already counts: 150
    // against a base of 4 adds half of 4, which is 2.
    blow.ChangeAttack(blow.card, FloatPercent(blow.card->baseAttack, Sum(blow.Val(1), -100)), kAssault);
  }
}

// val[1]: hit points gained.
void HealAttacker(const Blow& blow, AOEInfo&) { blow.card->Treat(blow.Val(1), blow.result); }

// val[1]: hit points lost.
void HurtAttacker(const Blow& blow) { blow.Hurt(blow.card, blow.Val(1)); }

// --- The table.

struct Style {
  BlowHook before = nullptr;
  // Fills in the area and may change its kinds. When null, the area goes back without targets, and
  // the row's kind alone shapes the blow.
  void (*strike)(const Blow&, AOEInfo&) = nullptr;
  BlowHook after = nullptr;
  // Behind the look-ahead gate the blow is a plain physical one. `before` and `after` are always gated.
  bool strikeGated = false;
  // Off where val[0] is not an entry bonus: Charge reads it as attack per cell moved, and the card
  // would otherwise also gain it for good on entry.
  bool entryBonus = true;
};

// One main attack as data. Look only decides whether MainAttack shows a plain strike; the damage
// comes from kind and style.
struct Row {
  SkillTraits traits;
  Look look;
  DamageKinds kind;
  Style style = {};
};

// Carries out every row of the table by calling the hooks of its style. The prototype holds no
// state of a battle; that reaches it through the skill and the context of each call.
class MainAttackRow final : public MainAttackSkillPrototype {
 public:
  explicit MainAttackRow(const Row& row) : MainAttackSkillPrototype(row.traits), row_(row) {}

  void OnCardEnter(Skill* skill, Card*, ActionResult* result, EventTypes scope) const override {
    const Use use(skill, result);
    if (scope == kSelf && row_.style.entryBonus) use.ChangeAttack(use.card, use.Val(0), kPermanent);
  }

  void BeforeAttack(Skill* skill, CardAttackContext* context, ActionResult* result, EventTypes scope) const override {
    RunGated(row_.style.before, skill, context, result, scope);
  }

  AOEInfo* MainAttack(Skill* skill, CardAttackContext* context, ActionResult* result) const override {
    const Blow blow(skill, context, result);
    // Must come before anything is shown or changed, as the gated blow is to leave no trace of the
    // style.
    if (row_.style.strikeGated && blow.Gated()) return nullptr;
    auto area = std::make_unique<AOEInfo>();
    area->mainKind = area->splashKind = row_.kind;
    if (row_.style.strike) row_.style.strike(blow, *area);
    if (row_.look == kPlain) ShowPlainBlow(blow);
    // The caller receives the area as a raw pointer and takes over its ownership. Null means there
    // is no area.
    return area.release();
  }

  void AfterAttack(Skill* skill, CardAttackContext* context, ActionResult* result, EventTypes scope) const override {
    RunGated(row_.style.after, skill, context, result, scope);
  }

 private:
  // A copy, so the prototype does not depend on how long the row it was built from lives.
  const Row row_;
};

constexpr Style kAroundAttacker{.strike = AroundAttacker, .strikeGated = true};
constexpr Style kAroundDefender{.strike = AroundDefender, .strikeGated = true};
constexpr Style kBehindDefender{.strike = BehindDefender, .strikeGated = true};
constexpr Style kStatusOnHit{.after = StatusOnHit};
constexpr Style kStatusOnRealHit{.after = StatusOnRealHit};

// Each row gives name and SID, look, kind and style. A row without a style has only its entry
// bonus and its kind. A new attack that fits an existing style needs nothing but a row here.
constexpr Row kMainAttacks[] = {
    {{"JiuTouGongJi", 1}, kEffect, kPhysical, kAroundAttacker},
    {{"FenLieGongJi", 2}, kEffect, kPhysical, kAroundAttacker},
    {{"XinLingFengBao", 4}, kEffect, kMagic, kAroundAttacker},
    {{"DuoChongSheJi", sid::DuoChongSheJi}, kEffect, kPhysical, kAroundDefender},
    {{"BaoLieHuoQiu", sid::BaoLieHuoQiu}, kEffect, kMagic, kAroundDefender},
    {{"HengSao", 5}, kEffect, kPhysical, {.strike = Sweep, .strikeGated = true}},
    {{"JuLongTuXi", 6}, kEffect, kPhysical, kBehindDefender},
    {{"LongXi", 156}, kEffect, kPhysical, kBehindDefender},
    {{"HuoYanJianShe", 7}, kEffect, kMagic, kBehindDefender},

    {{"LianJi", 8}, kPlain, kPhysical, {.after = SecondBlow<kPlain, kPhysical>, .strikeGated = true}},
    {{"LianShe", 9}, kEffect, kPhysical, {.after = SecondBlow<kEffect, kPhysical>}},
    {{"FaShuFeiDan", 10}, kEffect, kMagic, {.after = SecondBlow<kEffect, kMagic>}},

    {{"ChuangShangZhiJian", 11}, kEffect, kPhysical, kStatusOnRealHit},
    {{"FeiFu", 154}, kEffect, kPhysical, kStatusOnRealHit},
    {{"HanBingJian", 13}, kEffect, kMagic, kStatusOnRealHit},
    {{"JuLiZhongJi", 14}, kPlain, kPhysical, kStatusOnRealHit},
    {{"BianChi", 155}, kPlain, kPhysical, kStatusOnRealHit},
    {{"GenXuChanRao", 12}, kPlain, kPhysical, kStatusOnHit},
    {{"MengJi", 16}, kPlain, kPhysical, kStatusOnHit},
    {{"ZhiSiDaJi", 21}, kPlain, kPhysical, kStatusOnHit},
    {{"TouXi", 153}, kPlain, kPhysical, kStatusOnHit},
    {{"TouShi", 18}, kEffect, kPhysical, kStatusOnHit},
    {{"ShuFuJian", 152}, kEffect, kPhysical, kStatusOnHit},
    {{"ShiHuaNingShi", 17}, kEffect, kMagic, kStatusOnHit},
    {{"XuRuoZhiGuang", 19}, kEffect, kMagic, kStatusOnHit},
    {{"XuanMuShenGuang", 20}, kEffect, kMagic, kStatusOnHit},
    {{"ShanDianJian", 140}, kEffect, kMagic, kStatusOnHit},
    {{"XuRuoZhiGuang_jz", 169}, kPlain, kMagic, kStatusOnHit},
    {{"ShanDianJian_jz", 170}, kPlain, kMagic, kStatusOnHit},
    {{"XuanMuShenGuang_jz", 171}, kPlain, kMagic, kStatusOnHit},
    {{"JuRenHongJi", 15}, kEffect, kMagic, {.before = StatusBeforeBlow, .strike = PhysicalWhenTooClose}},

    {{"ChongFeng", 22}, kPlain, kPhysical, {.before = Charge, .strikeGated = true, .entryBonus = false}},
    {{"QuXieShengGuang", 23}, kEffect, kMagic, {.before = SmiteDark}},
    {{"ShiHun", 25}, kPlain, kPhysical, {.strike = HealAttacker}},
    {{"ShuangRenJian", 26}, kPlain, kPhysical, {.after = HurtAttacker}},

    {{"ZhongJi", 144}, kPlain, kPhysical},
    {{"TuCi", 145}, kPlain, kPhysical},
    {{"PiKan", 146}, kPlain, kPhysical},
    {{"SiYao", 147}, kPlain, kPhysical},
    {{"HuoYanGongJi", 149}, kPlain, kMagic},
    {{"HuoQiuShu", 27}, kEffect, kMagic},
    {{"DuQi", 148}, kEffect, kMagic},
    {{"ShenShengZhiRen", 24}, kPlain, kPiercing},
    {{"DuCi", 151}, kPlain, kPiercing},
    {{"LieYanZhiRen", 172}, kPlain, kPiercing},
    {{"JuDuZhiCi", 178}, kPlain, kPiercing},
    {{"HuiMieZhiGuang", 150}, kEffect, kPiercing},
    {{"MoNengHongJi", 175}, kEffect, kPiercing},
};

}  // namespace

void RegisterMainAttacks() { RegisterRows<MainAttackRow>(kMainAttacks); }

// Shows the strike and returns no area. A face-down defender gets a unit of its own in the result
// in place of the usual one.
AOEInfo* DefaultAttackPrototype::MainAttack(Skill*, CardAttackContext* blow, ActionResult* result) const {
  const int attacker = blow->Attacker()->id;
  const int defender = blow->Defender()->id;
  if (blow->Defender()->faceUp) {
    result->Append<AttackUnit>(attacker, defender);
  } else {
    result->Append<AttackUndiscoverdUnit>(attacker, defender, 0);
  }
  return nullptr;
}

}  // namespace skills
