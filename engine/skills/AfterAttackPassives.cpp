// What acts once a card's blow has landed, before the dead are taken off the board.

#include <algorithm>

#include "engine/skills/Blow.h"
#include "engine/skills/Catalogue.h"

namespace skills {
namespace {

// The defender and the other targets of an area blow.
int CardsStruck(const Blow& blow) { return std::max(static_cast<int>(blow.context.GetTargetIDs().size()), 1); }

// val: chance, rounds, status.
void StatusOnHit(const Blow& blow) {
  if (!blow.Survived() || !Roll(blow.Val(0))) return;
  blow.ShowOn(blow.defender);
  blow.Afflict(blow.Val(2), blow.Val(1));
}

// val: chance, rounds and status for the defender; the same three for the attacker.
void NengLiangZhuanYi(const Blow& blow) {
  if (!blow.Reached() || blow.defender->Attack() <= 1) return;
  if (Roll(blow.Val(0))) blow.Afflict(blow.Val(2), blow.Val(1));
  if (Roll(blow.Val(3))) blow.GiveStatus(blow.card, blow.Val(5), Turns(blow.Val(4)));
}

enum Timing { kAtOnce, kInTurn };

// The killed card bursts over its neighbours. They all take the one hit, so each passes on only what it lost itself.
// val: damage.
template <DamageKinds Kind, Timing When>
void CorpseBurst(const Blow& blow) {
  if (!blow.Killed()) return;
  blow.context.GetDamage() = {blow.Val(0), Kind};
  blow.ShowOn(blow.defender);
  SyncGroup hits;
  for (Card* card : FaceUpNeighbours(blow.battle, blow.defender->GetLocation(), blow.defender->side)) {
    if (When == kAtOnce) hits.Next();
    card->TakeDamage(&blow.context, blow.result);
  }
}

// val: attack gained for each card struck.
void ShiXue(const Blow& blow) {
  if (blow.defender->faceUp && blow.context.Type() == DamageDealerTypes::kMainBlow) {
    blow.Boost(Product(CardsStruck(blow), blow.Val(0)), kLasting);
  }
}

// val: attack lost for each card struck, number of times.
void LiuShi(const Blow& blow) {
  if (!blow.Reached()) return;
  blow.Announce();
  if (!blow.Spend(blow.Val(1))) return;
  const int loss = std::min(blow.Val(0), blow.card->Attack() - 1);
  blow.ChangeAttack(blow.card, -Product(loss, CardsStruck(blow)), kLasting);
}

// val: hit points gained on a kill.
void TuLu(const Blow& blow) {
  if (!blow.Killed()) return;
  blow.Announce();
  blow.card->Treat(blow.Val(0), blow.result);
}

// A bare change of cell: no move event, no terrain effect. val: chance.
void KnockBack(const Blow& blow) {
  if (!blow.Survived() || !Roll(blow.Val(0))) return;
  const Location cell = CellBeyond(blow.card, blow.defender);
  if (!cell.Valid() || !blow.battle->LocationCanPass(&cell)) return;
  blow.ShowOn(blow.defender);
  blow.result->Append<MoveUnit>(blow.defender->id, std::to_string(cell.Index()));
  blow.defender->SetLocation(cell);
}

struct Row {
  SkillTraits traits;
  BlowHook after;
};

class AfterAttackPassive final : public AfterAttackPassiveSkillPrototype {
 public:
  explicit AfterAttackPassive(const Row& row) : AfterAttackPassiveSkillPrototype(row.traits), after_(row.after) {}

  void AfterAttack(Skill* skill, CardAttackContext* context, ActionResult* result, EventTypes scope) const override {
    RunGated(after_, skill, context, result, scope);
  }

 private:
  const BlowHook after_;
};

constexpr Row kAfterAttackPassives[] = {
    {{"DianRan", 75}, StatusOnHit},
    {{"DuXingGongJi", 76}, StatusOnHit},
    {{"LingHunZhuoShao", 77}, StatusOnHit},
    {{"ShiGuJuDu", 79}, StatusOnHit},
    {{"NengLiangZhuanYi", 78}, NengLiangZhuanYi},
    {{"FuShiDu", 69}, CorpseBurst<kMagic, kAtOnce>},
    {{"SuiShiChongJi", 70}, CorpseBurst<kPhysical, kInTurn>},
    {{"JuDuBaoZha", 179}, CorpseBurst<kMagic, kInTurn>},
    {{"ShiXue", 84}, ShiXue},
    {{"LiuShi", 122}, LiuShi},
    {{"TuLu", 85}, TuLu},
    {{"JiTui", 121}, KnockBack},
    {{"JiFei", 180}, KnockBack},
};

}  // namespace

void RegisterAfterAttackPassives() { RegisterRows<AfterAttackPassive>(kAfterAttackPassives); }

}  // namespace skills
