#include "data/DailyCopyFunction.h"

#include <rapidjson/document.h>

#include "app/GameUtils.h"

void DailyCopyFunction::GetDailyCopyData(const rapidjson::Value& json) {
  using GameUtils::SafeGetValue;
  const rapidjson::Value& times = SafeGetValue(json, "todayEnterTimes");
  enterTimes1_ = GameUtils::SafeGetInt(SafeGetValue(times, "1"));
  enterTimes2_ = GameUtils::SafeGetInt(SafeGetValue(times, "2"));
  openedPass_ = GameUtils::SafeGetString(SafeGetValue(json, "opened"));
}
