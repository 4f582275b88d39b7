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

// A figure or the records the answer leaves out keep what the tower held: read as 0 the day's entries
// would be free again and the best record gone.
void TowerFunction::GetTrainTowerData(const rapidjson::Value& json) {
  GameUtils::SafeSetInt(json, "enterTimes", enterTimes_);
  GameUtils::SafeSetInt(json, "maxEnterTimes", maxEnterTimes_);
  GameUtils::SafeSetInt(json, "highestRecord", highestRecord_);
  GameUtils::SafeSetInt(json, "record", record_);
  const std::vector<int> price = GameUtils::SafeGetVector(GameUtils::SafeGetValue(json, "price"));
  baseCost_ = price.size() > 0 ? price[0] : 0;
  jumpNoLossCost_ = price.size() > 1 ? price[1] : 0;
  const rapidjson::Value* recorder = GameUtils::SafeFindArray(json, "recorder");
  if (!recorder) return;
  records_ = platform::Array::create();
  int rank = 0;
  for (const rapidjson::Value& entry : recorder->GetArray())
    records_->add(EndlessRecordListData::create(++rank, entry));
}
