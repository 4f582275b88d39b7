#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ResultUnits.h"

// What one engine call did, as result units. The battle screen plays them in the order of their sync codes, units with
// the same code together.
class ActionResult : public IActionResultJsonSerializer {
 public:
  using UnitList = std::vector<std::unique_ptr<IActionResultUnit>>;

  ActionResult() = default;

  // A result nobody will read: it uses up sync codes like any other but keeps no units.
  static ActionResult Scratch() { return ActionResult(false); }

  // Takes the unit over and gives it its sync code.
  void Append(IActionResultUnit* unit);

  template <class Unit, class... Args>
  void Append(Args&&... args) {
    if (keepsUnits_) {
      Append(new Unit(std::forward<Args>(args)...));
    } else {
      ++_MaxSyncCode;
    }
  }

  // The next free sync code. One counter serves every result of the process.
  static int GetMaxSyncCode() { return _MaxSyncCode; }
  static void SetMaxSyncCode(int code) { _MaxSyncCode = code; }

  // In the order appended, until Serialize puts them in the order of their sync codes.
  const UnitList& Units() const { return units_; }

  // A JSON array by ascending sync code; units that share a code stay in the order appended. The units keep that
  // order afterwards.
  std::string Serialize() const override;

 private:
  explicit ActionResult(bool keepsUnits) : keepsUnits_(keepsUnits) {}

  static inline int _MaxSyncCode = 1;

  mutable UnitList units_;
  bool keepsUnits_ = true;
};

// Effects that play together. Each starts at the group's first sync code, and whatever comes after the group's scope
// follows the longest of them.
class SyncGroup {
 public:
  SyncGroup() = default;
  SyncGroup(const SyncGroup&) = delete;
  SyncGroup& operator=(const SyncGroup&) = delete;
  ~SyncGroup() { ActionResult::SetMaxSyncCode(Top()); }

  // Begins the next effect.
  void Next() {
    top_ = Top();
    ActionResult::SetMaxSyncCode(base_);
  }

 private:
  int Top() const { return std::max(top_, ActionResult::GetMaxSyncCode()); }

  const int base_ = ActionResult::GetMaxSyncCode();
  int top_ = base_;
};

// Runs `effect` on every target as one sync group.
template <class List, class Effect>
void Together(const List& targets, Effect effect) {
  SyncGroup group;
  for (const auto& target : targets) {
    group.Next();
    effect(target);
  }
}
