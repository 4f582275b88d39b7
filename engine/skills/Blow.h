#pragma once

#include "engine/skills/SkillKit.h"

namespace skills {

// A card's main blow, as its own skills see it.
struct Blow : Use {
  Blow(Skill* skill, CardAttackContext* context, ActionResult* result)
      : Use(skill, result), context(*context), assault(context->Assult()), defender(context->Defender()) {}

  // The defender is face up and has not avoided the blow.
  bool Reached() const { return defender->faceUp && !context.AttackAvoid(); }
  bool Survived() const { return Reached() && defender->hp > 0; }
  // The dead card is still on its cell.
  bool Killed() const { return Reached() && defender->hp == 0; }

  void Afflict(int code, int rounds) const { GiveStatus(defender, code, Turns(rounds, assault)); }

  CardAttackContext& context;
  AssaultContext* const assault;
  Card* const defender;  // the guard, when one has taken the blow
};

using BlowHook = void (*)(const Blow&);

// Runs the hook, if there is one, for the skill's own card and behind the look-ahead gate.
inline void RunGated(BlowHook hook, Skill* skill, CardAttackContext* context, ActionResult* result, EventTypes scope) {
  if (!hook || scope != kSelf) return;
  const Blow blow(skill, context, result);
  if (!blow.Gated()) hook(blow);
}

}  // namespace skills
