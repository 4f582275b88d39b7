/*
 * Copies barrier table rows into records and names the picture that fits a record's HP. Creation
 * by id ends in creation from a row, so both give the same record; the cell is not part of the row
 * and stays at 0, 0 until it is set.
 */
#include "battle/BarrierRecord.h"

#include "app/StaticData.h"
#include "data/DataManager.h"
#include "platform/Log.h"
#include "platform/Text.h"

BarrierRecord* BarrierRecord::create(const std::string& bid) {
  const BarrierRow* row = DataManager::getInstance()->getBarrierRow(bid);
  if (!row) {
    platform::logError("barrier %s is not in the table", bid);
    return nullptr;
  }
  return create(*row);
}

BarrierRecord* BarrierRecord::create(const BarrierRow& row) {
  auto* record = platform::make<BarrierRecord>();
  record->bid = row.bid;
  record->isblock = row.isblock;
  record->bname = row.bname;
  record->maxHp = row.maxHp;
  record->hp = row.hp;
  record->enableTimes = row.enableTimes;
  record->animate = row.animate;
  record->desc = row.desc;
  record->val = row.val;
  record->sanimate = row.sanimate;
  record->sanimatesound = row.sanimatesound;
  record->btype = row.btype;
  return record;
}

// With 3 of 5 HP the picture is formatted with 3, or with 5 when useCurrent is false. A negative
// HP uses the template that takes the animation name alone.
std::string BarrierRecord::getImageByCrtHP(bool useCurrent) const {
  const DynamicConfig* config = DynamicConfig::getInstance();
  if (hp <= 0) return platform::format(config->stringFromKey("barrierCantBeDestoryImage"), animate);
  return platform::format(config->stringFromKey("barrierCanBeDestoryImage"), animate, useCurrent ? hp : maxHp);
}
