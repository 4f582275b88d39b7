#include "data/BarrierVO.h"

#include "app/StaticData.h"
#include "data/DataManager.h"
#include "data/EngineRow.h"
#include "platform/Text.h"

BarrierVO* BarrierVO::create(const BarrierRow& row) {
  auto* barrier = platform::make<BarrierVO>();
  barrier->assign(row);
  return barrier;
}

BarrierVO* BarrierVO::create(const std::string& bid) { return DataManager::getInstance()->getBarrier(bid); }

BarrierVO* BarrierVO::clone() const {
  auto* barrier = platform::make<BarrierVO>();
  barrier->copyProperty(this);
  return barrier;
}

void BarrierVO::copyProperty(const BarrierVO* other) { assign(*other); }

template <class Barrier>
void BarrierVO::assign(const Barrier& other) {
  bid = other.bid;
  isblock = other.isblock;
  bname = other.bname;
  maxHp = other.maxHp;
  hp = other.hp;
  enableTimes = other.enableTimes;
  animate = other.animate;
  desc = other.desc;
  val = other.val;
  sanimate = other.sanimate;
  sanimatesound = other.sanimatesound;
  btype = other.btype;
}

std::string BarrierVO::getImageByCrtHP(bool useCurrent) const {
  const DynamicConfig* config = DynamicConfig::getInstance();
  if (hp <= 0) return platform::format(config->stringFromKey("barrierCantBeDestoryImage"), animate);
  return platform::format(config->stringFromKey("barrierCanBeDestoryImage"), animate, useCurrent ? hp : maxHp);
}

int BarrierVO::Count() { return EngineRow::count(EngineRow::kBarrierKeys); }

bool BarrierVO::Contains(const std::string& key) { return EngineRow::indexOf(EngineRow::kBarrierKeys, key) >= 0; }

std::string BarrierVO::getPropertyStr(const std::string& key) { return EngineRow::barrierProperty(*this, key); }
