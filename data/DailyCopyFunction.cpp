#include "data/DailyCopyFunction.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"

void DailyCopyFunction::GetDailyCopyData(const rapidjson::Value& json) {
  // Counts or open copies the answer leaves out are kept: read as 0 the day's entries would be free again.
  const rapidjson::Value& times = GameUtils::SafeGetValue(json, "todayEnterTimes");
  GameUtils::SafeSetInt(times, "1", enterTimes1_);
  GameUtils::SafeSetInt(times, "2", enterTimes2_);
  GameUtils::SafeSetString(json, "opened", openedPass_);
}
