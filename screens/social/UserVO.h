#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/base/BindableVO.h"

// An opponent the arena offers.
class UserVO : public BindableVO {
 public:
  static UserVO* create() { return platform::make<UserVO>(); }
  void InitByJson(const rapidjson::Value& json);

  std::string uid;       // "id"
  std::string userIcon;  // the head icon's name
  std::string name;
  int level = 0;
  std::string extra;  // left empty
  int rate = 0;       // win rate in percent
  int rank = 0;
  int times = 0;  // battles fought
};

// Best rank first.
bool CompareRankUp(const UserVO* a, const UserVO* b);
