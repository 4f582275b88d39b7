#pragma once

#include <string>

class AchievementVO;
class BarrierVO;
class CardVO;
class DailyTaskVO;
class DataManager;
class GoodsVO;
class ItemVO;
class SkillVO;

// The copying lookups of the static tables: a new autoreleased value object copied from a record, found as by the
// data manager's lookup of that table; null when the table has no such record. They stand with the value objects, not
// with the tables, so that the tables serve the engine's tools without them.

// Copies of a template at level 1, of a skill row and of a barrier row. A card computes its growth from the
// singleton's tables, whichever manager it was copied from.
CardVO* getCardByCID(const DataManager& data, const std::string& cid);
SkillVO* getSkillByID(const DataManager& data, const std::string& subid);
SkillVO* getSkillByTemplateIDAndLevel(const DataManager& data, const std::string& subid, int level);
BarrierVO* getBarrier(const DataManager& data, const std::string& bid);
// Copies of an item, a goods, a daily task and an achievement row.
ItemVO* getItemInfo(const DataManager& data, const std::string& itemID);
GoodsVO* getGoodsInfo(const DataManager& data, const std::string& gid);
DailyTaskVO* getDailyTaskInfo(const DataManager& data, const std::string& tid);
AchievementVO* getAchievementInfo(const DataManager& data, const std::string& tid);
