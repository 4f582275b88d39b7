/*
 * Registers spell kinds by SID and runs the spells a side casts. Cast spends a use, stamps the
 * turn that Ready later measures from, then hands the effect to the prototype.
 */
#include "engine/Spell.h"

#include <utility>

#include "engine/Battle.h"

void SpellPrototype::Register(std::unique_ptr<SpellPrototype> prototype) {
  // Read before the move below empties the pointer.
  const SkillSID sid = prototype->SID();
  if (SpellPrototype* registered = _Prototypes.Add(sid, std::move(prototype))) BaseSkillPrototype::Register(registered);
}

Spell::Spell(Battle* battle, SkillSID sid, int level, OwnerSides side)
    : sid(sid),
      level(level),
      code(Sum(Product(sid, kCodesPerSid), level)),
      side(side),
      battle_(battle),
      prototype_(SpellPrototype::GetSpellPrototype(sid)) {}

bool Spell::CanCast(ActionResult*) {
  uses = Sum(uses, -1);
  return true;
}

bool Spell::Cast(const Location& target, ActionResult* result) {
  CanCast(result);
  lastCastTurn = battle_->turn;
  if (prototype_) prototype_->Cast(this, battle_, target, result);
  return true;
}

bool Spell::Ready() const {
  // The comparison is strict: a cool-down of 2 needs more than three rounds' worth of turns since
  // lastCastTurn.
  const int coolDown = prototype_ ? prototype_->CooldDown() : SpellPrototype::kDefaultCoolDown;
  // Every spell is ready in the third round.
  return battle_->turn - lastCastTurn > kTurnsPerRound * (coolDown + 1) || battle_->Round() == 3;
}
