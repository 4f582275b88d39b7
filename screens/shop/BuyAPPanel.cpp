/*
 * Sells action points for diamonds in a popup. Entering the panel paints the price and the
 * purchases left from StoreFunction and starts listening for the new day; a successful purchase
 * runs the same path again. The state that refresh() works out is stored as the buy button's tag,
 * and onBuy() acts on that tag, so a change in diamonds or count alters what a touch does only
 * once refresh() has run.
 */
#include "screens/shop/BuyAPPanel.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"
#include "app/base/OvTimeManager.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/StoreFunction.h"
#include "kit/OvButton.h"
#include "kit/OvText.h"
#include "net/StoreNetWork.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/StoreOffers.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }

}  // namespace

bool BuyAPPanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelBuyAP;
  return true;
}

void BuyAPPanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  price_ = layout->requireChild<OvText>("DiamondTF");
  left_ = layout->requireChild<OvText>("LeftTimeTF");
  // The price shows in the colour of the count unless the player cannot pay it.
  if (left_) priceColor_ = left_->getColor();
  noTimesMark_ = layout->requireChild<Widget>("times");
  buyButton_ = layout->requireChild<OvButton>("BuyButton");
  if (buyButton_) buyButton_->addTouchEventListener({this, &BuyAPPanel::onBuy});
  if (auto* cancel = layout->requireChild<OvButton>("CancelButton")) {
    cancel->addTouchEventListener({this, &BuyAPPanel::onCloseBtnClicked});
  }
}

void BuyAPPanel::onEnter() {
  OvPanel::onEnter();
  enterScreen();
}

void BuyAPPanel::onExit() {
  platform::NotificationCenter::getInstance()->removeObserver(this, kNewDayComesNotification);
  OvPanel::onExit();
}

// Runs on entry and after each successful purchase, so the observer is taken off before it is
// added; otherwise repeated purchases could register it more than once.
void BuyAPPanel::enterScreen() {
  refresh();
  platform::NotificationCenter* center = platform::NotificationCenter::getInstance();
  center->removeObserver(this, kNewDayComesNotification);
  center->addObserver({this, &BuyAPPanel::onNewDay}, kNewDayComesNotification);
}

void BuyAPPanel::refresh() {
  StoreFunction* store = StoreFunction::getInstance();
  const int price = store->getAPPrice();
  const int left = store->GetBuyAPMaxTimes() - store->getBuyAPTimes();
  const bool shortOfDiamonds = player()->getDiamond() < price;
  if (price_) {
    price_->setText(price);
    price_->setColor(shortOfDiamonds ? platform::Color{255, 0, 0} : priceColor_);
  }
  if (left_) {
    left_->setText(left);
    left_->showDisabledColor(left <= 0);
  }
  if (noTimesMark_) noTimesMark_->setVisible(left == 0);
  // Too few diamonds outranks a used-up count: at a price of 50 with 30 diamonds and 0 purchases
  // left the state is kNoDiamonds, so a touch brings the diamond alert and not the noMoreTimes
  // toast.
  const State state = shortOfDiamonds ? kNoDiamonds : left <= 0 ? kNoTimesLeft : kCanBuy;
  if (buyButton_) {
    buyButton_->setBright(state == kCanBuy);
    buyButton_->setTag(state);
  }
}

void BuyAPPanel::onBuy(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded || !buyButton_) return;
  // Checked before the tag, so a player at the ceiling gets this toast in all three states and no
  // request goes out.
  if (player()->getAP() >= PlayerVO::kAPHoldingCeiling) {
    card_screens::toast(card_screens::languageText("APErrorGetMax"));
    return;
  }
  switch (buyButton_->getTag()) {
    case kNoDiamonds: StoreFunction::getInstance()->showDiamondNotEnoughAlert(); break;
    case kNoTimesLeft: card_screens::toast(card_screens::languageText("noMoreTimes")); break;
    case kCanBuy: StoreNetWork::getInstance()->buyAP({this, &BuyAPPanel::onBuyAP}); break;
  }
}

void BuyAPPanel::onBuyAP(const rapidjson::Value& answer, const std::string&) {
  const int status = GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, "status"));
  if (status == 0) {
    PlayerVO* vo = player();
    // Energy the answer leaves out is kept: read as 0 the energy just bought would be gone.
    if (const auto ap = GameUtils::SafeFindInt(answer, "AP")) vo->setAP(*ap);
    store_offers::takeDiamonds(answer);
    // Must come before enterScreen(), whose refresh() subtracts this count: with 2 of 5 purchases
    // made it becomes 3, and the panel then shows 2 left.
    StoreFunction::getInstance()->AddBuyAPTimes(1);
    enterScreen();
  }
  card_screens::errorWarning("24001", status);
}
