#pragma once

#include <string>

#include "battle/BattleActionExtraInfo.h"
#include "platform/Object.h"

// One result unit as the battle screen plays and records it.
class BattleActionVO : public platform::Object {
 public:
  static BattleActionVO* create(int act, const std::string& c, const std::string& v, int n,
                                BattleActionExtraInfo* extraInfo = nullptr) {
    auto* unit = platform::make<BattleActionVO>();
    unit->act = act;
    unit->c = c;
    unit->v = v;
    unit->n = n;
    unit->setExtraInfo(extraInfo);
    return unit;
  }

  virtual BattleActionExtraInfo* getExtraInfo() const { return extraInfo_; }
  virtual void setExtraInfo(BattleActionExtraInfo* info) { extraInfo_ = info; }

  int act = 0;    // a BattleActionCode or a skill id
  std::string c;  // the card, or for 1032 the cell index
  std::string v;  // the unit's value
  int n = 0;      // units of one group number play together

 private:
  platform::Ref<BattleActionExtraInfo> extraInfo_;
};
