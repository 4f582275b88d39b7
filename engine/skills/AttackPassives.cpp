// What acts just before a card's blow. The bonuses last for the one assault.

#include "engine/skills/Blow.h"
#include "engine/skills/Catalogue.h"
#include "engine/skills/Status.h"

namespace skills {
namespace {

// val: percent of base attack.
template <CardTags Race>
void Slayer(const Blow& blow) {
  if (blow.defender->faceUp && blow.defender->hasTag(Race)) {
    blow.Boost(FloatPercent(blow.card->baseAttack, blow.Val(0)), kAssault);
  }
}

// val: chance, percent of base attack.
template <bool (*Succeeds)(int)>
void CriticalHit(const Blow& blow) {
  if (blow.defender->faceUp && Succeeds(blow.Val(0))) {
    blow.Boost(FloatPercent(blow.card->baseAttack, blow.Val(1)), kAssault);
  }
}

// Replaces the 20 % that any card gets against a face-down one. val: percent on top of that.
void BeiCi(const Blow& blow) {
  if (!blow.defender->faceUp) blow.Boost(IntegerPercent(blow.card->baseAttack, Sum(blow.Val(0), 20)), kAssault);
}

// val: attack for each ally next to the card.
void JieLi(const Blow& blow) {
  if (!blow.defender->faceUp) return;
  const CardList pack = FaceUpNeighbours(blow.battle, blow.card->GetLocation(), blow.card->side);
  const int bonus = Product(static_cast<int>(pack.size()), blow.Val(0));
  if (bonus == 0) return;
  blow.Announce();
  blow.card->ChangeAttack(bonus, kAssault, blow.result, 0);
}

// val: attack while no enemy, even a face-down one, is next to the card.
void SheShouTianFu(const Blow& blow) {
  const auto hostile = [&](const Card* card) { return card->side != blow.card->side; };
  if (!Any(Neighbours(blow.battle, blow.card->GetLocation()), hostile)) blow.Boost(blow.Val(0), kAssault);
}

void JinZhanJingTong(const Blow& blow) {
  if (blow.defender->faceUp) blow.context.meleePenalty = false;
}

// val: chance to miss.
void Blinded(const Blow& blow) {
  if (blow.defender->faceUp && Roll(blow.Val(0))) blow.context.miss = true;
}

struct Row {
  SkillTraits traits;
  BlowHook before;
  Status status = kUnseen;
};

struct AttackPassive final : StatusPrototype<AttackPassiveSkillPrototype, Row> {
  using StatusPrototype::StatusPrototype;

  void BeforeAttack(Skill* skill, CardAttackContext* context, ActionResult* result, EventTypes scope) const override {
    RunGated(row_.before, skill, context, result, scope);
  }
};

// The defender does not strike back. The opponent's look-ahead always knows.
struct BuShouFanJi final : AttackPassiveSkillPrototype {
  BuShouFanJi() : AttackPassiveSkillPrototype({"BuShouFanJi", 165}) {}

  void BeforeAttack(Skill*, CardAttackContext* context, ActionResult*, EventTypes scope) const override {
    if (scope == kSelf) context->Assult()->counterAllowed = false;
  }
};

constexpr Row kAttackPassives[] = {
    {{"TuLong", 30}, Slayer<kDragon>},
    {{"AnSha", 31}, Slayer<kHuman>},
    {{"QuXie", 33}, Slayer<kDark>},
    {{"QuZhu", 32}, Slayer<kBeast>},
    {{"YanMei", 29}, Slayer<kElement>},
    {{"HuoXiSiDi", 28}, Slayer<kSixthRace>},
    {{"ZhiMingYiJi", 86}, CriticalHit<RollRemainder>},
    {{"BaoJi", 119}, CriticalHit<RollRemainder>},
    {{"MinRuiBaoJiZhuangTai", 2022}, CriticalHit<Roll>},
    {{"BeiCi", sid::BeiCi}, BeiCi},
    {{"JieLi", 71}, JieLi},
    {{"SheShouTianFu", 72}, SheShouTianFu},
    {{"JinZhanJingTong", 127}, JinZhanJingTong},
    {{"ShiMingZhuangTai", 2009, kHarmful}, Blinded, kIcon},
};

}  // namespace

void RegisterAttackPassives() {
  RegisterRows<AttackPassive>(kAttackPassives);
  SkillPrototype::Register(new BuShouFanJi());
}

}  // namespace skills
