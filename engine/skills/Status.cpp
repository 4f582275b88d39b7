/*
 * Applies a status's effects on ranges and attack and reports them to the screen as the skill
 * comes and goes.
 */
#include "engine/skills/Status.h"

namespace skills {

int Status::Set(Range range, const Skill* skill) {
  // Answers before the level's values are read, so kZero needs none.
  if (range == Range::kZero) return 0;
  return range == Range::kSetToVal ? skill->Level().val[0] : SkillPrototype::kRangeNotSet;
}

int Status::Add(Range range, const Skill* skill) {
  if (range == Range::kPlusVal) return skill->Level().val[0];
  return range == Range::kMinusVal ? -skill->Level().val[0] : 0;
}

void Status::OnGain(const Use& use) const {
  if (shown == Shown::kNever) return;
  use.result->Append<AddBuffUnit>(use.card->id, use.SID(), use.skill->duration);
  if (attack) use.ChangeAttack(use.card, attack(use), kBuff);
  ReportRanges(use);
}

void Status::OnLoss(const Use& use) const {
  // A kOnGain status stops here too, so attack it gave is not taken back.
  if (shown != Shown::kOnGainAndLoss) return;
  use.result->Append<RemoveBuffUnit>(use.card->id, use.SID());
  // A gain adds one stack's attack, a loss removes all at once: 3 attack at 2 stacks gives -6.
  if (attack) use.ChangeAttack(use.card, -Product(attack(use), use.skill->stack), kBuff);
  ReportRanges(use);
}

void Status::ReportRanges(const Use& use) const {
  const Card* card = use.card;
  if (attackRange != Range::kAsIs) use.result->Append<ATKStepChangedUnit>(card->id, card->AttackRange(), use.SID());
  if (moveRange != Range::kAsIs) use.result->Append<MoveStepChangedUnit>(card->id, card->MoveRange(), use.SID());
}

}  // namespace skills
