/*
 * Keeps the player's spells in one dictionary keyed by row id. The server's list fills it,
 * addMagic() and costMagic() then change the counts in place, and a spell used up leaves the
 * dictionary.
 */
#include "data/SkillFunction.h"

#include <rapidjson/document.h>

#include <climits>

#include "app/base/GameUtils.h"
#include "data/ModelHooks.h"
#include "data/tables/DataManager.h"
#include "platform/Log.h"

void SkillFunction::InitData(const rapidjson::Value& data) {
  // Cleared before the check, so data without a skills array leaves the player with no spells.
  skills_->clear();
  const rapidjson::Value& skills = GameUtils::SafeGetValue(data, "skills");
  if (!skills.IsArray()) return;
  for (const rapidjson::Value& json : skills.GetArray()) {
    if (SkillVO* skill = SkillVO::create(json)) skills_->set(skill->subid, skill);
  }
}

int SkillFunction::getMagicCount(const std::string& subid) const {
  const SkillVO* skill = getMagic(subid);
  return skill ? skill->count : 0;
}

void SkillFunction::addMagic(const std::string& subid, int count) {
  if (SkillVO* skill = getMagic(subid)) {
    skill->count += count;
  } else if (SkillVO* added = SkillVO::create(subid)) {
    added->count = count;
    skills_->set(subid, added);
  } else {
    platform::logError("SkillFunction::addMagic no skill %s", subid);
    return;
  }
  // Reached for a new spell and for a larger count alike, but not when the row is missing.
  if (ModelHooks::guide) ModelHooks::guide->triggerGuide(kGuideTriggerNewMagic, INT_MAX);
}

void SkillFunction::costMagic(const std::string& subid) {
  SkillVO* skill = getMagic(subid);
  // A count of 2 drops to 1 and stays; a count of 1 drops to 0 and the entry goes.
  if (skill && --skill->count <= 0) skills_->remove(subid);
}

platform::Array* SkillFunction::getAllCntSkills() const {
  auto* copies = new platform::Array();
  for (const auto& entry : *skills_) {
    const auto* skill = static_cast<SkillVO*>(entry.value.get());
    for (int i = 0; i < skill->count; ++i) {
      // Cloned, so the owned spell keeps its own count and EXP. A count of 3 gives copies numbered
      // 0, 1 and 2.
      SkillVO* copy = skill->clone();
      copy->count = 1;
      copy->currentEXP = i;
      copies->add(copy);
    }
  }
  return copies;
}

int SkillFunction::GetUpCostGold(const SkillVO* skill, int n) {
  // A null skill, a skill without a base or a star without feeding data costs 0.
  const SkillBaseVO* base = skill ? skill->getSkillBase() : nullptr;
  const StructSkillEat* eat = base ? DataManager::getInstance()->getSkillEatInfo(base->star) : nullptr;
  return eat ? GameUtils::clampToInt(static_cast<float>(n) * eat->goldScale) : 0;
}
