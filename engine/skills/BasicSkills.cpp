// Skills and statuses that act through their flags, ranges and attack alone, and the four plain damage-over-time
// statuses.

#include "engine/skills/Catalogue.h"
#include "engine/skills/Status.h"

namespace skills {
namespace {

using Range = Status::Range;

// Signed attack change for a status whose value is a flat amount: with a first val of 30 this
// gives 30, and MinusVal gives -30.
int PlusVal(const Use& use) { return use.Val(0); }
int MinusVal(const Use& use) { return -use.Val(0); }

// Percent is the position in the skill's vals where the percentage is found, not the percentage
// itself.
template <size_t Percent>
int MinusShareOfBase(const Use& use) {
  // Taken from baseAttack, not from the current attack, so other bonuses and losses don't alter
  // the share. With a base attack of 50 and a val of 20 the change is -10.
  return -IntegerPercent(use.card->baseAttack, use.Val(Percent));
}

constexpr Status kRooted{.moveRange = Range::kZero};
constexpr Status kMoveFixed{.moveRange = Range::kSetToVal};
constexpr Status kSlowed{.moveRange = Range::kMinusVal};
constexpr Status kHastened{.moveRange = Range::kPlusVal};
constexpr Status kStronger{.attack = PlusVal};
constexpr Status kWeaker{.attack = MinusVal};
// The percentage is the first val here; JiLiuChongJiZhuangTai reads its own from the second, since
// its row also sets a move range by val.
constexpr Status kWeakerByShare{.attack = MinusShareOfBase<0>};

struct Row {
  SkillTraits traits;
  // A row that gives only traits falls back to this, so its effect rests on its flags alone.
  Status status = kUnseen;
};

// ATKRangeAdd must stay above the retired rows at the end: they answer the same SID, and the first
// one registered keeps it. Rows that share a status, such as ATKReduce and ATKReduceLeiJi, differ
// in behaviour only through their flags.
constexpr Row kBasicSkills[] = {
    {{"BaTi", sid::BaTi, kHarmless, 0, kBati}},
    {{"QingYing", sid::QingYing, kHarmless, 0, kBati | kPreventHarmTerrian}},
    {{"RongHe", 166}},  // only a marker
    {{"FengYinZhuangTai", 2005, kHarmful, 0, kPreventSkill | kPreventAutoSkill}, kIcon},
    {{"BuKeZhiLiaoZhuangTai", 2010, kHarmful, 0, kPreventTreat}, kIcon},

    {{"ChanRaoZhuangTai", 2002, kHarmful}, kRooted},
    {{"ShuFuJianZhuangTai", 2044, kHarmful}, kRooted},
    {{"ZhaoZeZhuangTai", 2037, kHarmful}, kMoveFixed},
    {{"KuangFengZhuangTai1", 3004, kHarmful}, kMoveFixed},
    {{"KuangFengZhuangTai2", 4004, kHarmful}, kSlowed},
    {{"ChiHuanZhuangTai", 2006, kHarmful}, kSlowed},
    {{"DongJiangZhuangTai", 3013, kHarmful}, kSlowed},
    {{"JuFengZhuangTai", sid::JuFengZhuangTai, kHarmful}, kSlowed},
    {{"JuFengGuangHuanZhuangTai", sid::JuFengGuangHuanZhuangTai, kHarmful}, kSlowed},
    {{"MinJieZhuangTai", 2023}, kHastened},
    {{"JiXingJuZhuangTai", sid::JiXingJuZhuangTai}, kHastened},
    {{"ShiYiDaFaZhuangTai", 3011, kHarmful}, {.attackRange = Range::kSetToVal}},
    {{"ATKRangeAdd", sid::ATKRangeAdd}, {.attackRange = Range::kPlusVal}},
    {{"JiLiuChongJiZhuangTai", 3015, kHarmful}, {.moveRange = Range::kMinusVal, .attack = MinusShareOfBase<1>}},

    {{"ATKReduce", 2011, kHarmful}, kWeaker},
    {{"ATKReduceLeiJi", 2016, kHarmful, 0, kCanOverlap}, kWeaker},
    {{"ATKAddLeiJi", 2015, kHarmless, 0, kCanOverlap}, kStronger},
    {{"XuRuoZhuangTai", 2008, kHarmful}, kWeakerByShare},
    {{"DuYeZhuangTai", 402, kHarmful}, kWeakerByShare},
    {{"ZhuoReZhiRenZhuangTai", 3003}, kStronger},
    {{"ShengMingZhuanHuanZhuangTai", 3005}, kStronger},
    {{"XiShenZhuangTai", 3024}, kStronger},
    {{"QiDaoZhuangTai", 3030}, kStronger},

    // Retired: their SID is taken, so they are never found.
    {{"ATKRangeReduce", 0}},
    {{"ATKReduceScale", 0}},
};

// val: hit points lost each turn.
struct DamageOverTime final : StatusPrototype<StatusSkillPrototype, Row> {
  using StatusPrototype::StatusPrototype;

  void OnTurnBegin(Skill* skill, ActionResult* result) const override {
    const Use use(skill, result);
    // The loss falls on the card that holds the status, and its size is read from the skill's
    // first val each turn.
    use.Hurt(use.card, use.Val(0));
  }
};

constexpr Row kDamageOverTime[] = {
    {{"DuYeGongJiZhuangTai", 403, kHarmful, -10}, kIcon},
    {{"FuTiZhuangTai", 404, kHarmful, -10}, kIcon},
    {{"JiBingZhuangTai", 406, kHarmful, -10}, kIcon},
    {{"ZuZhouZhuangTai", 2038, kHarmful, -10}, kIcon},
};

}  // namespace

void RegisterBasicSkills() {
  // Both tables use the same Row, so the template argument alone decides the behaviour: a
  // damage-over-time row moved into kBasicSkills would still compile but lose the OnTurnBegin that
  // hurts the card.
  RegisterRows<StatusPrototype<BasicSkillPrototype, Row>>(kBasicSkills);
  RegisterRows<DamageOverTime>(kDamageOverTime);
}

}  // namespace skills
