#include "engine/ActionResult.h"

void ActionResult::Append(IActionResultUnit* appended) {
  std::unique_ptr<IActionResultUnit> unit(appended);
  if (unit->GetSyncCode() == IActionResultUnit::kNextSyncCode) unit->SetSyncCode(_MaxSyncCode);
  _MaxSyncCode = unit->GetSyncCode() + 1;
  if (!keepsUnits_) return;
  // A command's result holds a few dozen units at most; growing there one doubling at a time cost more than the room.
  constexpr size_t kTypicalUnits = 32;
  if (units_.empty()) units_.reserve(kTypicalUnits);
  units_.push_back(std::move(unit));
}

std::string ActionResult::Serialize() const {
  std::ranges::stable_sort(units_, {}, [](const auto& unit) { return unit->GetSyncCode(); });

  std::string text = "[";
  for (const auto& unit : units_) {
    if (text.size() > 1) text += ',';
    text += unit->Serialize();
  }
  text += ']';
  return text;
}
