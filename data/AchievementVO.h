#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "data/tables/ProgressionTables.h"
#include "platform/Object.h"

class ItemVO;

// An achievement of the table with the player's progress on it.
class AchievementVO : public platform::Object {
 public:
  ~AchievementVO() override;

  static AchievementVO* create(const AchievementRow& row);
  // A server row {"id", "s", "p"} joined with its achievement; null when the table has none.
  static AchievementVO* create(const rapidjson::Value& json);
  // Shares the reward with this one.
  AchievementVO* clone() const;

  virtual ItemVO* getReward() const { return reward_.get(); }
  virtual void setReward(ItemVO* reward);

  std::string tid;
  std::string title;
  std::string desc;
  int btype = 0;  // the category
  int type = 0;   // the condition
  std::string picture;
  int targetCount = 0;
  int progress = 0;
  bool done = false;  // the reward can be claimed

 private:
  platform::Ref<ItemVO> reward_;
};
