// The effects of terrain. params[0] is the effect's own id, so its parameters begin at 1.

#include "engine/skills/Catalogue.h"
#include "engine/skills/SkillKit.h"

namespace skills {
namespace {

// One effect acting on a card, or on account of the card that struck its terrain.
struct Ground {
  Terrain* GetTerrain() const { return skill->GetTerrain(); }
  TerrainAttackType AttackType() const { return GetTerrain()->Prototype()->attackType; }
  // Magic ground does nothing about a card that refuses statuses.
  bool Warded() const { return AttackType() == TerrainAttackType::kMagic && !card->canGainSkill(); }

  DamageKinds Kind() const {
    if (AttackType() == TerrainAttackType::kPiercing) return kPiercing;
    return AttackType() == TerrainAttackType::kMagic ? kMagic : kPhysical;
  }

  void Hit(Card* target, int amount) const {
    TerrainAttackContext hit(card->GetBattle(), skill, target);
    hit.GetDamage() = {amount, Kind()};
    target->TakeDamage(&hit, result);
  }

  CardList Around() const { return FaceUpNeighbours(card->GetBattle(), GetTerrain()->GetLocation()); }
  void HitAround(int amount) const {
    Together(Around(), [&](Card* target) { Hit(target, amount); });
  }

  // The screen plays the animation of the terrain with this id.
  void ShowAs(int bid) const { result->Append<TerrainUnit>(GetTerrain()->GetLocation().Index(), bid); }

  void ChangeAttack(int delta) const {
    if (!Warded()) card->ChangeAttack(delta, kLasting, result, 0);
  }
  void ChangeAttackWhileHere(int delta) const { ChangeAttack(event == TerrainEventType::kEnter ? delta : -delta); }

  const TerrainSkill* skill;
  Card* card;
  const Parameters& params;
  ActionResult* result;
  TerrainEventType event;
};

// --- At the end of a turn.

// params: chance, rounds, status.
void RollStatus(const Ground& g) {
  if (!RollUnder(g.params[1])) return;
  GiveStatus(g.card, g.params[3], Turns(Sum(g.params[2], 1)), -g.params[0], false, g.result);
}

void StatusGround(const Ground& g) {
  if (!g.Warded()) RollStatus(g);
}

void Entangle(const Ground& g) {
  if (!g.card->PreventTerrian()) RollStatus(g);
}

// params: damage.
void FixedDamage(const Ground& g) { g.Hit(g.card, g.params[1]); }

// params: percent of the card's hit points.
void ShareDamage(const Ground& g) {
  if (!g.Warded()) g.Hit(g.card, FloatPercent(g.card->hp, g.params[1]));
}

// params: damage to the card, damage to its neighbours.
void Mine(const Ground& g) {
  constexpr SkillSID kBlastAnimation = 1017;
  if (g.card->PreventTerrian()) return;
  g.result->Append<QishouUnit>(g.card->id, kBlastAnimation);
  if (g.Warded()) return;
  g.Hit(g.card, g.params[1]);
  g.HitAround(g.params[2]);
}

// --- On stepping on and off. params: attack, or percent of base attack.

void WeakenByShare(const Ground& g) {
  if (!g.card->PreventTerrian()) g.ChangeAttackWhileHere(-IntegerPercent(g.card->baseAttack, g.params[1]));
}

void StrengthenByShare(const Ground& g) { g.ChangeAttackWhileHere(IntegerPercent(g.card->baseAttack, g.params[1])); }

void Strengthen(const Ground& g) { g.ChangeAttackWhileHere(g.params[1]); }

// Gives again on leaving.
void StrengthenForGood(const Ground& g) { g.ChangeAttack(g.params[1]); }

// --- On being struck. params: each neighbour's damage or gain.

void Bomb(const Ground& g) {
  constexpr int kBombTerrain = 25;
  if (g.Warded()) return;
  g.ShowAs(kBombTerrain);
  g.HitAround(g.params[1]);
}

// Not a treatment: a ban on healing does not stop it.
void Spring(const Ground& g) {
  constexpr int kSpringTerrain = 20;
  g.ShowAs(kSpringTerrain);
  Together(g.Around(), [&](Card* card) { card->ChangeHP(g.params[1], g.result); });
}

// --- The table.

enum Moment { kTurnEnd, kStep, kStruck };

struct Row {
  std::string_view name;
  int tsid;
  Moment moment;
  void (*effect)(const Ground&);
};

class TerrainEffect final : public TerrainSkillPrototype {
 public:
  explicit TerrainEffect(const Row& row) : TerrainSkillPrototype(row.name, row.tsid), row_(row) {}

  bool IsImmediately() const override { return row_.moment == kStep; }

  void Cast(const TerrainSkill* skill, Card* card, const Parameters& params, ActionResult* result,
            TerrainEventType event) const override {
    if (row_.moment != kStruck) row_.effect({skill, card, params, result, event});
  }
  void AfterBeAttacked(const TerrainSkill* skill, Terrain*, Card* attacker, const Parameters& params,
                       ActionResult* result) const override {
    if (row_.moment == kStruck) row_.effect({skill, attacker, params, result, TerrainEventType::kEnter});
  }

 private:
  const Row row_;
};

constexpr Row kTerrainSkills[] = {
    {"DiXingBingFeng", 1, kTurnEnd, StatusGround},
    {"DiXingChanRao", 2, kTurnEnd, Entangle},
    {"DiXingZhaoZe", 3, kTurnEnd, StatusGround},
    {"DiXingZuZhou", 4, kTurnEnd, StatusGround},
    {"DiXingDingZhiShangHai", 5, kTurnEnd, FixedDamage},
    {"DiXingBaiFengBiShangHai", 6, kTurnEnd, ShareDamage},
    {"DiXingBaiFengBiJiangGong", 7, kStep, WeakenByShare},
    {"DiXingBaiFengBiJiaGong", 8, kStep, StrengthenByShare},
    {"DiLei", 9, kTurnEnd, Mine},
    {"DiXingDingZhiZanShiJiaGong", 11, kStep, Strengthen},
    {"DiXingYongJiuJiaGong", 12, kStep, StrengthenForGood},
    {"DiXingZhaDan", 13, kStruck, Bomb},
    {"DiXingZhiLiao", 14, kStruck, Spring},
};

}  // namespace

void RegisterTerrainSkills() { RegisterRows<TerrainEffect>(kTerrainSkills); }

}  // namespace skills
