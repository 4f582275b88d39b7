#pragma once

#include <string>

#include "data/BaseFunction.h"
#include "platform/Singleton.h"

// The daily copies, filled by the daily copy screen's enter answer.
class DailyCopyFunction : public BaseFunction {
 public:
  static DailyCopyFunction* getInstance() { return platform::Singleton<DailyCopyFunction>::get(); }

  void InitData(const rapidjson::Value&) override {}
  virtual std::string getOpenedPass() const { return openedPass_; }

  void GetDailyCopyData(const rapidjson::Value& json);
  // Of copy type 1 or 2; 0 for others.
  int getEnterTimes(int type) const { return type == 1 ? enterTimes1_ : type == 2 ? enterTimes2_ : 0; }

 private:
  friend class platform::Singleton<DailyCopyFunction>;
  DailyCopyFunction() = default;

  std::string openedPass_;
  int enterTimes1_ = 0;
  int enterTimes2_ = 0;
};
