/*
 * Joins the read-only table lookups to the value objects' create functions, so that callers get an
 * object of their own to change while the table's record stays as it was.
 */
#include "data/DataCopies.h"

#include "data/AchievementVO.h"
#include "data/BarrierVO.h"
#include "data/CardVO.h"
#include "data/DailyTaskVO.h"
#include "data/GoodsVO.h"
#include "data/ItemVO.h"
#include "data/SkillVO.h"
#include "data/tables/DataManager.h"

namespace {

// Passes a failed lookup on as null instead of dereferencing it. Value needs a create overload
// taking the record type, and its full definition must be included above.
template <class Value, class Record>
Value* copyOf(const Record* record) {
  return record ? Value::create(*record) : nullptr;
}

}  // namespace

CardVO* getCardByCID(const DataManager& data, const std::string& cid) {
  return copyOf<CardVO>(data.getCardTemplate(cid));
}

SkillVO* getSkillByID(const DataManager& data, const std::string& subid) {
  return copyOf<SkillVO>(data.getSkillRow(subid));
}

// The level takes part in the lookup itself; the copy is not adjusted afterwards.
SkillVO* getSkillByTemplateIDAndLevel(const DataManager& data, const std::string& subid, int level) {
  return copyOf<SkillVO>(data.getSkillRowByTemplateIDAndLevel(subid, level));
}

BarrierVO* getBarrier(const DataManager& data, const std::string& bid) {
  return copyOf<BarrierVO>(data.getBarrierRow(bid));
}

ItemVO* getItemInfo(const DataManager& data, const std::string& itemID) {
  return copyOf<ItemVO>(data.getItemRow(itemID));
}

GoodsVO* getGoodsInfo(const DataManager& data, const std::string& gid) {
  return copyOf<GoodsVO>(data.getGoodsRow(gid));
}

DailyTaskVO* getDailyTaskInfo(const DataManager& data, const std::string& tid) {
  return copyOf<DailyTaskVO>(data.getDailyTaskRow(tid));
}

AchievementVO* getAchievementInfo(const DataManager& data, const std::string& tid) {
  return copyOf<AchievementVO>(data.getAchievementRow(tid));
}
