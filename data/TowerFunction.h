/*
 * Holds the player's tower entries, costs and best records together with the ranking shown beside
 * them. GetTrainTowerData() is what fills it; until then the getters answer 0, an empty ranking
 * and a jump record of 1.
 */
#pragma once

#include <string>

#include "data/BaseFunction.h"
#include "platform/Containers.h"
#include "platform/Singleton.h"

// A line of the tower's record list.
class EndlessRecordListData : public platform::Object {
 public:
  // From {"name", "step"}; the rank counts from 1.
  static EndlessRecordListData* create(int rank, const rapidjson::Value& json);

  int rank = 0;
  std::string name;
  int step = 0;
};

// The tower, filled by the tower screen's enter answer.
class TowerFunction : public BaseFunction {
 public:
  static TowerFunction* getInstance() { return platform::Singleton<TowerFunction>::get(); }

  // Does nothing, because the tower's data arrives through GetTrainTowerData() instead.
  void InitData(const rapidjson::Value&) override {}
  virtual int getEnterTimes() const { return enterTimes_; }
  virtual int getMaxEnterTimes() const { return maxEnterTimes_; }
  virtual int getHighestRecord() const { return highestRecord_; }
  // One past the stored record: 12 gives 13.
  virtual int getJumpRecord() const { return record_ + 1; }
  virtual int getBaseCost() const { return baseCost_; }
  virtual int getJumpNoLossCost() const { return jumpNoLossCost_; }
  virtual platform::Array* getRecordData() const { return records_.get(); }

  // Builds a new array when the answer has records, so fetch getRecordData() again afterwards.
  void GetTrainTowerData(const rapidjson::Value& json);

 private:
  friend class platform::Singleton<TowerFunction>;
  TowerFunction() = default;

  int enterTimes_ = 0;
  int maxEnterTimes_ = 0;
  int highestRecord_ = 0;
  int record_ = 0;
  int baseCost_ = 0;
  int jumpNoLossCost_ = 0;
  // Starts as an empty array, so screens can walk it before the first answer.
  platform::Ref<platform::Array> records_{platform::Array::create()};
};
