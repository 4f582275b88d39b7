/*
 * Holds the energy prices and the number of purchases made, and asks the player whether to buy
 * when energy or diamonds run short. Each alert hands over a callback to this object, which opens
 * the matching panel if the player agrees.
 */
#include "data/StoreFunction.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "data/ModelHooks.h"
#include "data/tables/DataManager.h"
#include "platform/Log.h"

void StoreFunction::InitData(const rapidjson::Value& data) {
  apPrices_ = GameUtils::SafeGetVector(GameUtils::SafeGetValue(data, "APprice"));
  buyAPAmount_ = GameUtils::SafeGetInt(GameUtils::SafeGetValue(data, "getAP"));
  buyAPTimes_ = GameUtils::SafeGetInt(GameUtils::SafeGetValue(data, "buyAPTimes"));
}

int StoreFunction::getAPPrice() const {
  if (apPrices_.empty()) {
    platform::logError("StoreFunction::getAPPrice no prices");
    return 0;
  }
  // The purchases already made are the index of the next price. With prices 50, 100 and 200, a
  // count of 0 gives 50, 1 gives 100 and 5 gives 200. A negative count is taken as 0, since the
  // unsigned cast would turn it into a huge index.
  const std::size_t next = buyAPTimes_ < 0 ? 0 : static_cast<std::size_t>(buyAPTimes_);
  return next < apPrices_.size() ? apPrices_[next] : apPrices_.back();
}

int StoreFunction::GetBuyAPMaxTimes() const {
  const int level = PlayerProgress::currentVIPLevel();
  for (const StructVIP& row : DataManager::getInstance()->getVIPRows()) {
    if (row.level == level) return row.buyAPtimes;
  }
  // A level without a row allows no purchases.
  return 0;
}

void StoreFunction::showAPNotEnoughAlert() {
  if (ModelNotices* notices = ModelNotices::get()) {
    notices->showAlert(OvLanguage::getInstance()->stringFromKey("APNotEnoughAskIfBuy"), kAlertKind,
                       {this, &StoreFunction::onAPAlertClosed});
  }
}

void StoreFunction::showDiamondNotEnoughAlert() {
  if (ModelNotices* notices = ModelNotices::get()) {
    notices->showAlert(OvLanguage::getInstance()->stringFromKey("diamondNotEnoughAskIfBuy"), kAlertKind,
                       {this, &StoreFunction::onDiamondAlertClosed});
  }
}

void StoreFunction::onAPAlertClosed(int button, platform::Object* /*data*/) {
  // Only button 1 opens the panel; other buttons just close the alert.
  if (button == 1 && ModelHooks::panels) ModelHooks::panels->showPanel("BuyAPPanel", kBuyAPQueue);
}

void StoreFunction::onDiamondAlertClosed(int button, platform::Object* /*data*/) {
  if (button == 1 && ModelHooks::panels) ModelHooks::panels->showPanel("ChargeLayer", kChargeQueue);
}
