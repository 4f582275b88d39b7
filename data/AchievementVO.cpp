/*
 * Builds achievements from a table row, from a server row or from another achievement. The table
 * supplies the texts, reward and target, while the server adds only the player's state, so a
 * server row whose id the table lacks yields nothing. A reward is held by reference, and clones
 * point to the same item.
 */
#include "data/AchievementVO.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"
#include "data/DataCopies.h"
#include "data/ItemVO.h"
#include "data/tables/DataManager.h"

// Defined here because the header only forward-declares ItemVO, and releasing the reward needs the
// full type.
AchievementVO::~AchievementVO() = default;

AchievementVO* AchievementVO::create(const AchievementRow& row) {
  auto* achievement = platform::make<AchievementVO>();
  achievement->tid = row.tid;
  achievement->title = row.title;
  achievement->desc = row.desc;
  achievement->btype = row.btype;
  achievement->type = row.type;
  achievement->picture = row.picture;
  achievement->setReward(ItemVO::create(row.reward));
  achievement->targetCount = row.targetCount;
  return achievement;
}

AchievementVO* AchievementVO::create(const rapidjson::Value& json) {
  const auto value = [&](const char* key) -> const rapidjson::Value& { return GameUtils::SafeGetValue(json, key); };
  AchievementVO* achievement = getAchievementInfo(*DataManager::getInstance(), GameUtils::SafeGetString(value("id")));
  // Callers must expect null and drop the row.
  if (!achievement) return nullptr;
  // Only the value 1 makes the reward claimable; any other number leaves it unclaimable.
  achievement->done = GameUtils::SafeGetInt(value("s")) == 1;
  // An achievement that is done once has nothing to count.
  if (!AchievementRow::countsOnce(achievement->type)) achievement->progress = GameUtils::SafeGetInt(value("p"));
  return achievement;
}

// The done flag goes with the copy too: a copy of a claimable achievement is claimable.
AchievementVO* AchievementVO::clone() const {
  auto* achievement = platform::make<AchievementVO>();
  achievement->tid = tid;
  achievement->title = title;
  achievement->desc = desc;
  achievement->btype = btype;
  achievement->type = type;
  achievement->picture = picture;
  achievement->setReward(reward_.get());
  achievement->targetCount = targetCount;
  achievement->progress = progress;
  achievement->done = done;
  return achievement;
}

void AchievementVO::setReward(ItemVO* reward) { reward_ = reward; }
