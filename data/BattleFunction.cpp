/*
 * Remembers the type of an unfinished battle from the login data, with 0 for none, and answers the
 * early-end rule for each battle type.
 */
#include "data/BattleFunction.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"
#include "data/ExploreFunction.h"

void BattleFunction::InitData(const rapidjson::Value& data) {
  unfinishedType_ = 0;
  const rapidjson::Value& bid = GameUtils::SafeGetValue(data, "bid");
  // The id may arrive as a number or as text; both become text, so one test covers empty and "0".
  const std::string id = bid.IsNumber() ? std::to_string(GameUtils::SafeGetInt(bid)) : GameUtils::SafeGetString(bid);
  if (!id.empty() && id != "0") unfinishedType_ = GameUtils::SafeGetInt(GameUtils::SafeGetValue(data, "btype"));
}

int BattleFunction::CanImmediatelyEnd(int battleType, int id) {
  switch (battleType) {
    case 1: {
      const SmallPoint* point = ExploreFunction::getInstance()->getSmallPointInfo(id);
      // An unknown point also answers 1.
      return point && point->getStar() == SmallPoint::kAllStars ? 0 : 1;
    }
    case 8: return -1;
    case 10: return 4;
    default: return 0;
  }
}
