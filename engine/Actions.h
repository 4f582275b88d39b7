#pragma once

#include <memory>
#include <string>

class ActionResult;

enum class ActionTypes { kAuto = 0, kSkip = 1, kMove = 2, kAttack = 3, kConjure = 4, kOpen = 5, kMoveAndAttack = 6 };

// A command to a battle: a type and up to three integers. Cells are cell indices. Commands are not validated; the
// battle refuses what the rules forbid.
class IAction {
 public:
  // Commands are made and deleted through this base by the screen and the opponent's decisions, which a plain
  // destructor would leave half destroyed.
  virtual ~IAction() = default;

  virtual ActionTypes Type() const = 0;
  // {"data":"k,..."}: the battle screen's number for the command, then its integers.
  virtual std::string ToJsonString() const = 0;

  const int a;
  const int b;
  const int c;

 protected:
  explicit IAction(int first = 0, int second = 0, int third = 0) : a(first), b(second), c(third) {}
};

// Does nothing in a battle.
struct AutoAction final : IAction {
  ActionTypes Type() const override { return ActionTypes::kAuto; }
  std::string ToJsonString() const override;
};

struct SkipAction final : IAction {
  ActionTypes Type() const override { return ActionTypes::kSkip; }
  std::string ToJsonString() const override;
};

struct MoveAction final : IAction {
  MoveAction(int from, int to) : IAction(from, to) {}
  ActionTypes Type() const override { return ActionTypes::kMove; }
  std::string ToJsonString() const override;
};

struct AttackAction final : IAction {
  AttackAction(int from, int target) : IAction(from, target) {}
  ActionTypes Type() const override { return ActionTypes::kAttack; }
  std::string ToJsonString() const override;
};

struct ConjureAction final : IAction {
  ConjureAction(int target, int spellCode) : IAction(target, spellCode) {}
  ActionTypes Type() const override { return ActionTypes::kConjure; }
  // The text names the spell before the cell.
  std::string ToJsonString() const override;
};

// Turns a face-down card over.
struct OpenAction final : IAction {
  explicit OpenAction(int cell) : IAction(cell) {}
  ActionTypes Type() const override { return ActionTypes::kOpen; }
  std::string ToJsonString() const override;
};

struct MoveAndAttackAction final : IAction {
  MoveAndAttackAction(int from, int to, int target) : IAction(from, to, target) {}
  ActionTypes Type() const override { return ActionTypes::kMoveAndAttack; }
  std::string ToJsonString() const override;
};

// Reads a command back from its text form; null when the text is not exactly one command.
std::unique_ptr<IAction> ParseAction(const std::string& text);

class IActionHost {
 public:
  virtual ~IActionHost() = default;
  virtual void Act(const IAction* action, ActionResult& result) = 0;
};
