/*
 * Carries a decision of the computer opponent to the battle. Each class holds the chosen cells,
 * and for a cast the spell code, as plain integers that it does not check; ConvertToAction builds
 * the matching command from them. It changes nothing in the decision, so it may be called again,
 * and the caller owns each command it gets.
 */
#pragma once

#include <memory>

#include "engine/Actions.h"

enum class AIActionTypes { kAttack = 0, kConjure = 1, kMove = 2, kSkip = 3, kOpen = 4 };

// A decision of the computer opponent. Cells are cell indices.
class IAIAction {
 public:
  virtual ~IAIAction() = default;
  virtual AIActionTypes ActionType() const = 0;
  virtual std::unique_ptr<IAction> ConvertToAction() const = 0;
};

class AttackAIAction final : public IAIAction {
 public:
  AttackAIAction(int attacker, int target, int from) : attacker_(attacker), target_(target), from_(from) {}
  AIActionTypes ActionType() const override { return AIActionTypes::kAttack; }
  std::unique_ptr<IAction> ConvertToAction() const override {
    // Equal cells mean that the attacker strikes from where it stands. With attacker 7 and target
    // 8, from 7 gives AttackAction(7, 8), while from 12 gives MoveAndAttackAction(7, 12, 8): there
    // the destination goes before the target, unlike in this class's constructor.
    if (from_ == attacker_) return std::make_unique<AttackAction>(attacker_, target_);
    return std::make_unique<MoveAndAttackAction>(attacker_, from_, target_);
  }

 private:
  int attacker_;
  int target_;
  int from_;
};

class ConjureAIAction final : public IAIAction {
 public:
  // Both arguments are plain integers, so swapping them would still compile; the cell goes first,
  // as in ConjureAction.
  ConjureAIAction(int target, int spellCode) : target_(target), spellCode_(spellCode) {}
  AIActionTypes ActionType() const override { return AIActionTypes::kConjure; }
  std::unique_ptr<IAction> ConvertToAction() const override {
    return std::make_unique<ConjureAction>(target_, spellCode_);
  }

 private:
  int target_;
  int spellCode_;
};

class MoveAIAction final : public IAIAction {
 public:
  MoveAIAction(int from, int to) : from_(from), to_(to) {}
  AIActionTypes ActionType() const override { return AIActionTypes::kMove; }
  std::unique_ptr<IAction> ConvertToAction() const override { return std::make_unique<MoveAction>(from_, to_); }

 private:
  int from_;
  int to_;
};

class SkipAIAction final : public IAIAction {
 public:
  AIActionTypes ActionType() const override { return AIActionTypes::kSkip; }
  std::unique_ptr<IAction> ConvertToAction() const override { return std::make_unique<SkipAction>(); }
};

class OpenAIAction final : public IAIAction {
 public:
  explicit OpenAIAction(int cell) : cell_(cell) {}
  AIActionTypes ActionType() const override { return AIActionTypes::kOpen; }
  std::unique_ptr<IAction> ConvertToAction() const override { return std::make_unique<OpenAction>(cell_); }

 private:
  int cell_;
};
