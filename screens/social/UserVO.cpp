/*
 * Fills an arena opponent from JSON and orders opponents by rank.
 */
#include "screens/social/UserVO.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"

void UserVO::InitByJson(const rapidjson::Value& json) {
  // A missing key gives a null value, which reads as "" or 0, so filling again leaves no old value
  // in the fields below.
  const auto value = [&](const char* key) -> const rapidjson::Value& { return GameUtils::SafeGetValue(json, key); };
  uid = GameUtils::SafeGetString(value("id"));
  userIcon = GameUtils::SafeGetString(value("userIcon"));
  name = GameUtils::SafeGetString(value("name"));
  level = GameUtils::SafeGetInt(value("level"));
  rate = GameUtils::SafeGetInt(value("rate"));
  rank = GameUtils::SafeGetInt(value("rank"));
  times = GameUtils::SafeGetInt(value("times"));
}

// Strictly less, as std::sort requires: equal ranks must compare false both ways.
bool CompareRankUp(const UserVO* a, const UserVO* b) { return a->rank < b->rank; }
