#pragma once

#include "engine/skills/SkillKit.h"

namespace skills {

// What a skill does by merely being held, and what the screen is told when it comes and goes. Statuses belong to
// several families; this is the part they share.
struct Status {
  enum class Shown { kNever, kOnGain, kOnGainAndLoss };
  // All but kAsIs report the range on gain and loss.
  enum class Range { kAsIs, kOnlyReported, kZero, kSetToVal, kPlusVal, kMinusVal };

  static int Set(Range range, const Skill* skill);
  static int Add(Range range, const Skill* skill);

  void OnGain(const Use& use) const;
  void OnLoss(const Use& use) const;

  Shown shown = Shown::kOnGainAndLoss;
  Range moveRange = Range::kAsIs;
  Range attackRange = Range::kAsIs;
  // The change of attack for each stack.
  int (*attack)(const Use&) = nullptr;

 private:
  void ReportRanges(const Use& use) const;
};

// An icon on the card and nothing more.
inline constexpr Status kIcon;
// A skill that the screen is not told about.
inline constexpr Status kUnseen{.shown = Status::Shown::kNever};

// A prototype of `Family` made from a table row that has `traits` and a `status`.
template <class Family, class Row>
class StatusPrototype : public Family {
 public:
  explicit StatusPrototype(const Row& row) : Family(row.traits), row_(row) {}

  int MoveRangeSet(const Skill* skill) const final { return Status::Set(row_.status.moveRange, skill); }
  int MoveRangeAdd(const Skill* skill) const final { return Status::Add(row_.status.moveRange, skill); }
  int AttackRangeSet(const Skill* skill) const final { return Status::Set(row_.status.attackRange, skill); }
  int AttackRangeAdd(const Skill* skill) const final { return Status::Add(row_.status.attackRange, skill); }

  void OnGainSkill(Skill* skill, ActionResult* result, EventTypes scope) const override {
    if (scope == kSelf) row_.status.OnGain({skill, result});
  }
  void OnLoseSkill(Skill* skill, ActionResult* result, EventTypes scope) const override {
    if (scope == kSelf) row_.status.OnLoss({skill, result});
  }

 protected:
  const Row row_;
};

}  // namespace skills
