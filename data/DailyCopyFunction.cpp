#include "data/DailyCopyFunction.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"

void DailyCopyFunction::GetDailyCopyData(const rapidjson::Value& json) {
  const rapidjson::Value& times = GameUtils::SafeGetValue(json, "todayEnterTimes");
  enterTimes1_ = GameUtils::SafeGetInt(GameUtils::SafeGetValue(times, "1"));
  enterTimes2_ = GameUtils::SafeGetInt(GameUtils::SafeGetValue(times, "2"));
  openedPass_ = GameUtils::SafeGetString(GameUtils::SafeGetValue(json, "opened"));
}
