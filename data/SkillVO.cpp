/*
 * Builds skills from table rows, from server entries or from other skills, and answers questions
 * about their level, name and target. The create() overloads feed one another: a server entry is
 * looked up by id, and the row found is copied field by field. The base always goes through
 * setSkillBase(), which keeps the series in step with it.
 */
#include "data/SkillVO.h"

#include <rapidjson/document.h>

#include <cctype>

#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "data/DataCopies.h"
#include "data/tables/DataManager.h"
#include "data/tables/EngineRow.h"

SkillVO* SkillVO::create(const std::string& subid) { return getSkillByID(*DataManager::getInstance(), subid); }

SkillVO* SkillVO::create(const SkillRow& row) {
  auto* skill = platform::make<SkillVO>();
  skill->subid = row.subid;
  skill->sname = row.sname;
  skill->sid = row.sid;
  skill->desc = row.desc;
  skill->val = row.val;
  skill->next = row.next;
  skill->gift = row.gift;
  skill->setSkillBase(row.skillBase ? &*row.skillBase : nullptr);
  return skill;
}

SkillVO* SkillVO::create(const rapidjson::Value& json) {
  SkillVO* skill = create(GameUtils::SafeGetString(GameUtils::SafeGetValue(json, "subid")));
  // The row knows nothing of ownership, so the count comes from the server entry.
  if (skill) skill->count = GameUtils::SafeGetInt(GameUtils::SafeGetValue(json, "amt"));
  return skill;
}

SkillVO* SkillVO::clone() const {
  auto* skill = platform::make<SkillVO>();
  skill->copyProperty(this);
  return skill;
}

void SkillVO::setSkillBase(const SkillBaseVO* base) {
  // The skill holds its own clone, so it does not depend on the lifetime of the base passed in.
  skillBase = base ? std::optional(base->clone()) : std::nullopt;
  series = base ? base->series : 0;
}

void SkillVO::copyProperty(const SkillVO* other) {
  subid = other->subid;
  sname = other->sname;
  sid = other->sid;
  desc = other->desc;
  val = other->val;
  next = other->next;
  gift = other->gift;
  count = other->count;
  selected = other->selected;
  currentEXP = other->currentEXP;
  setSkillBase(other->getSkillBase());
}

int SkillVO::Count() { return EngineRow::kSkillCount; }

bool SkillVO::Contains(const std::string& key) { return EngineRow::indexOf(EngineRow::kSkillKeys, key) >= 0; }

std::string SkillVO::getPropertyStr(const std::string& key) { return EngineRow::skillProperty(*this, key); }

// Row id 100307 gives level 7.
int SkillVO::getLevel() const { return GameUtils::string2int(subid) % 100; }

void SkillVO::setLevel(int level) {
  // The current id is the search key, so it must be read before it is overwritten. Without a row
  // nothing changes.
  const SkillRow* row = DataManager::getInstance()->getSkillRowByTemplateIDAndLevel(subid, level);
  if (!row) return;
  subid = row->subid;
  sname = row->sname;
  desc = row->desc;
}

bool SkillVO::isLevelHigherThan(const SkillVO* other) const {
  // The sid must match first, since ids of different skills say nothing about level. Equal ids
  // give false.
  return other && sid == other->sid && GameUtils::string2int(subid) > GameUtils::string2int(other->subid);
}

std::string SkillVO::GetNameWithoutLevel() const {
  // Strips digits from the end only: "Fire12" becomes "Fire". The cast is needed because
  // std::isdigit is undefined for the negative values that bytes of non-ASCII text can have as
  // char.
  std::string name = sname;
  while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.pop_back();
  return name;
}

std::string SkillVO::getSkillSeriesName(int series) {
  return OvLanguage::getInstance()->stringFromKey("skillSeries" + std::to_string(series));
}

std::string SkillVO::getSkillTargetName(int target) {
  // Targets 4 and 35 read as multiple; 3, 33, 34 and 36 as single.
  const bool evenUpTo32 = target >= 2 && target <= 32 && target % 2 == 0;
  const bool oddFrom35 = target >= 35 && target <= 47 && target % 2 == 1;
  return OvLanguage::getInstance()->stringFromKey(evenUpTo32 || oddFrom35 ? "multiTarget" : "singleTarget");
}

int SkillVO::getBaseSid() const {
  const SkillBaseVO* base = getSkillBase();
  return base ? base->sid : 0;
}

int SkillVO::getBaseStar() const {
  const SkillBaseVO* base = getSkillBase();
  return base ? base->star : 0;
}
