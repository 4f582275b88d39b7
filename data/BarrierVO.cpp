/*
 * Makes barriers by copying the shared BarrierFields part of a table row or of another barrier,
 * and answers the engine's property queries through EngineRow.
 */
#include "data/BarrierVO.h"

#include "app/base/StaticData.h"
#include "data/DataCopies.h"
#include "data/tables/DataManager.h"
#include "data/tables/EngineRow.h"
#include "platform/Text.h"

BarrierVO* BarrierVO::create(const BarrierRow& row) {
  auto* barrier = platform::make<BarrierVO>();
  // The cast limits the assignment to the table fields, so column and row stay 0.
  static_cast<BarrierFields&>(*barrier) = row;
  return barrier;
}

BarrierVO* BarrierVO::create(const std::string& bid) { return getBarrier(*DataManager::getInstance(), bid); }

BarrierVO* BarrierVO::clone() const {
  auto* barrier = platform::make<BarrierVO>();
  barrier->copyProperty(this);
  return barrier;
}

void BarrierVO::copyProperty(const BarrierVO* other) { static_cast<BarrierFields&>(*this) = *other; }

// The HP number is part of the picture's name: with 3 of 5 HP left, useCurrent picks the picture
// for 3, otherwise the one for 5.
std::string BarrierVO::getImageByCrtHP(bool useCurrent) const {
  const DynamicConfig* config = DynamicConfig::getInstance();
  if (hp <= 0) return platform::format(config->stringFromKey("barrierCantBeDestoryImage"), animate);
  return platform::format(config->stringFromKey("barrierCanBeDestoryImage"), animate, useCurrent ? hp : maxHp);
}

int BarrierVO::Count() { return EngineRow::kBarrierCount; }

bool BarrierVO::Contains(const std::string& key) { return EngineRow::indexOf(EngineRow::kBarrierKeys, key) >= 0; }

std::string BarrierVO::getPropertyStr(const std::string& key) { return EngineRow::barrierProperty(*this, key); }
