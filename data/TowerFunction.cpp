#include "data/TowerFunction.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"

namespace {

int intOf(const rapidjson::Value& json, const char* key) {
  return GameUtils::SafeGetInt(GameUtils::SafeGetValue(json, key));
}

}  // namespace

EndlessRecordListData* EndlessRecordListData::create(int rank, const rapidjson::Value& json) {
  auto* record = platform::make<EndlessRecordListData>();
  record->rank = rank;
  record->name = GameUtils::SafeGetString(GameUtils::SafeGetValue(json, "name"));
  record->step = intOf(json, "step");
  return record;
}

void TowerFunction::GetTrainTowerData(const rapidjson::Value& json) {
  enterTimes_ = intOf(json, "enterTimes");
  maxEnterTimes_ = intOf(json, "maxEnterTimes");
  highestRecord_ = intOf(json, "highestRecord");
  record_ = intOf(json, "record");
  const std::vector<int> price = GameUtils::SafeGetVector(GameUtils::SafeGetValue(json, "price"));
  baseCost_ = price.size() > 0 ? price[0] : 0;
  jumpNoLossCost_ = price.size() > 1 ? price[1] : 0;
  records_ = platform::Array::create();
  const rapidjson::Value& recorder = GameUtils::SafeGetValue(json, "recorder");
  if (!recorder.IsArray()) return;
  int rank = 0;
  for (const rapidjson::Value& entry : recorder.GetArray()) records_->add(EndlessRecordListData::create(++rank, entry));
}
