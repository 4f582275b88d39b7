#include "engine/ActionResult.h"

void ActionResult::Append(std::unique_ptr<BaseActionResultUnit> unit) {
  if (unit->GetSyncCode() == IActionResultUnit::kNextSyncCode) unit->SetSyncCode(_MaxSyncCode);
  _MaxSyncCode = unit->GetSyncCode() + 1;
  if (keepsUnits_) units_.push_back(std::move(unit));
}

std::string ActionResult::Serialize() const {
  std::vector<const BaseActionResultUnit*> ordered;
  ordered.reserve(units_.size());
  for (const auto& unit : units_) ordered.push_back(unit.get());
  std::ranges::stable_sort(ordered, {}, &BaseActionResultUnit::GetSyncCode);

  std::string text = "[";
  for (const BaseActionResultUnit* unit : ordered) {
    if (text.size() > 1) text += ',';
    text += unit->Serialize();
  }
  text += ']';
  return text;
}
