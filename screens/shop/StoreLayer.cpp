/*
 * Fills the store's goods list from server answers and sells from it. Entering the panel, a call
 * to refresh() or the clock running out asks for the store's info, whose answer replaces the
 * goods, restarts the clock and sets the fee and the refreshes left. The refresh button leads
 * through an alert and a diamond check to a paid request, whose answer replaces the goods as well.
 * A purchase remembers its goods in chosenGoods_ so that the answer can mark them sold out.
 */
#include "screens/shop/StoreLayer.h"

#include <rapidjson/document.h>

#include "app/Alert.h"
#include "app/base/GameUtils.h"
#include "data/GameModel.h"
#include "data/GoodsVO.h"
#include "data/PlayerVO.h"
#include "data/RemindFunction.h"
#include "data/StoreFunction.h"
#include "data/ViewUpdate.h"
#include "kit/OvButton.h"
#include "kit/OvText.h"
#include "kit/OvTileList.h"
#include "kit/OvTimer.h"
#include "kit/ResourceBar2.h"
#include "platform/Text.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/GoodsIntroducePanelProxy.h"
#include "screens/cards/OvListElementStore.h"
#include "screens/cards/StoreOffers.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }

int intOf(const rapidjson::Value& answer, const char* key) {
  return GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, key));
}

}  // namespace

// Takes back the registration made in onFirstShow(), so the guide does not keep a component that
// is gone.
StoreLayer::~StoreLayer() { unregisterGuideComponent(); }

bool StoreLayer::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelStore;
  setComponentName("StoreLayer");
  return true;
}

bool StoreLayer::canShow() { return card_screens::isFunctionOpen(GameFuction::kTrader) && OvPanel::canShow(); }

void StoreLayer::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (Widget* placeholder = layout->requireChild<Widget>("GoodsList")) {
    goodsList_ =
        OvTileList::create(OvListElementStore::create(), placeholder, kColumns, OvListDirection::kVertical, false);
    if (goodsList_) {
      // The cells raise named events; the buy event and the introduce event each get their own
      // handler here.
      goodsList_->setListElemEventHandler({this, &StoreLayer::onPurchase}, OvListElementStore::kPurchaseEvent);
      goodsList_->setListElemEventHandler({this, &StoreLayer::onShowGoodsIntroduce},
                                          OvListElementStore::kIntroduceEvent);
    }
  }
  if (Widget* text = layout->requireChild<Widget>("refreshTimeTF")) {
    clock_ = OvTimer::create(text);
    // The timer passes its time text through theTimerFuction(), which sets it into the translated
    // "nextFreshTime" sentence.
    if (clock_) clock_->textFormatter = {this, &StoreLayer::theTimerFuction};
  }
  if (auto* button = layout->requireChild<OvButton>("refreshButton")) {
    button->addTouchEventListener({this, &StoreLayer::onRefreshButton});
  }
  if (auto* close = layout->getChild<OvButton>("CloseButton")) {
    close->addTouchEventListener({this, &StoreLayer::onCloseBtnClicked});
  }
  if (Widget* overlay = layout->requireChild<Widget>("goodsIntroduce")) {
    introduce_ = platform::Ref<GoodsIntroducePanelProxy>(GoodsIntroducePanelProxy::create(overlay));
    if (introduce_) introduce_->setVisible(false);
  }
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
}

void StoreLayer::onFirstShow() {
  OvPanel::onFirstShow();
  registerGuideComponent();
}

void StoreLayer::onEnter() {
  OvPanel::onEnter();
  RemindFunction* remind = RemindFunction::getInstance();
  // Clearing the flag posts its code.
  if (remind->getFlag(kViewUpdateMysteryPoint)) remind->setFlag(kViewUpdateMysteryPoint, false);
  // Posted on each entry, whereas the mystery point's code goes out only if its flag was set.
  postViewUpdate(kViewUpdateAPMeal);
  refresh();
}

void StoreLayer::refresh() {
  network_->newStoreGetStoreInfo({this, &StoreLayer::onGetStoreInfo}, {this, &StoreLayer::onStoreFailed}, {});
}

void StoreLayer::onStoreFailed(const std::string& code) { onHttpRequestFail(code); }

// An answer without its list keeps the goods shown, as its other members keep what they set when left out.
void StoreLayer::showGoods(const rapidjson::Value& data) {
  if (!data.IsArray()) return;
  platform::Array* goods = store_offers::offersFrom(data, &GoodsVO::create);
  if (goodsList_) goodsList_->setDataProvider(goods);
}

// A nonzero status leaves the goods, clock, fee and count as they were and ends in the panel's
// failure path; only a success reaches time2Show().
void StoreLayer::onGetStoreInfo(const rapidjson::Value& answer, const std::string&) {
  const int status = intOf(answer, "status");
  if (status != 0) {
    card_screens::errorWarning("24006", status);
    onHttpRequestFail("24006");
    return;
  }
  showGoods(GameUtils::SafeGetValue(answer, "data"));
  if (const auto refreshTime = GameUtils::SafeFindInt(answer, "refreshTime"); refreshTime && clock_) {
    // The clock may still be running from an earlier answer, so it is stopped, given the new time
    // and started again as a countdown. Without "refreshTime" in the answer it is left alone.
    clock_->startTimer(false);
    clock_->setTime(*refreshTime);
    clock_->startTimer(true, kTimerCountDown, {this, &StoreLayer::time2Refresh}, -1);
  }
  GameUtils::SafeSetInt(answer, "feeDiamond", feeDiamond_);
  GameUtils::SafeSetInt(answer, "leftRefreshTimes", leftRefreshTimes_);
  time2Show();
}

std::string StoreLayer::theTimerFuction(const std::string& time) {
  return platform::format(card_screens::languageText("nextFreshTime"), time);
}

// The info answer starts the clock anew, so the store keeps renewing itself for as long as answers
// bring a "refreshTime".
void StoreLayer::time2Refresh(OvTimer*) { refresh(); }

void StoreLayer::onRefreshButton(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  // The count is 0 until an info answer sets it, so a press before that gives the toast too.
  if (leftRefreshTimes_ <= 0) {
    card_screens::toast(card_screens::languageText("noMoreRefreshChances"));
    return;
  }
  std::string text = card_screens::languageText("feeDiamond");
  // With a fee of 50, VIP level 3 and 2 refreshes left, %D becomes 50, %V becomes 3 and %T becomes
  // 2.
  GameUtils::stringReplace(text, "%D", std::to_string(feeDiamond_));
  GameUtils::stringReplace(text, "%V", std::to_string(player()->getVIPLevel()));
  GameUtils::stringReplace(text, "%T", std::to_string(leftRefreshTimes_));
  AlertManager::getInstance()->show(text, Alert::kYes | Alert::kNo, {this, &StoreLayer::forceRefreshConfirm});
}

void StoreLayer::forceRefreshConfirm(int button, platform::Object*) {
  if (button != Alert::kYes) return;
  // The balance is compared on confirmation, not when the alert opens, so diamonds gained or spent
  // in between count. A balance equal to the fee is enough.
  if (player()->getDiamond() < feeDiamond_) {
    StoreFunction::getInstance()->showDiamondNotEnoughAlert();
    return;
  }
  HTTP_SEND_refreshStore();
}

void StoreLayer::HTTP_SEND_refreshStore() {
  network_->newStoreRefreshStore({this, &StoreLayer::HTTP_RECEIVE_refreshStore});
}

// On failure nothing shown changes and the count is not used up. On success the clock keeps
// running, since a paid refresh does not read a new time.
void StoreLayer::HTTP_RECEIVE_refreshStore(const rapidjson::Value& answer, const std::string&) {
  const int status = intOf(answer, "status");
  if (status != 0) {
    card_screens::errorWarning("24007", status);
    return;
  }
  showGoods(GameUtils::SafeGetValue(answer, "data"));
  store_offers::takeDiamonds(answer);
  GameUtils::SafeSetInt(answer, "feeDiamond", feeDiamond_);
  // The count is lowered here instead of being read from this answer, so 3 becomes 2; the next
  // info answer that carries "leftRefreshTimes" overwrites it. The fee, by contrast, comes from
  // the answer, as it may differ for the next refresh.
  --leftRefreshTimes_;
}

void StoreLayer::onPurchase(OvListItemRender* cell) {
  auto* goods = cell ? dynamic_cast<GoodsVO*>(cell->getData()) : nullptr;
  if (!goods) return;
  // The reference keeps the goods alive until the answer comes, even if a refresh replaces the
  // list's data meanwhile.
  chosenGoods_ = platform::Ref<GoodsVO>(goods);
  if (goods->hasEnoughMoney()) {
    network_->newStorePurchaseGoods(goods->id, {this, &StoreLayer::onPurchaseGoods});
  } else if (goods->priceType == GoodsVO::kPriceDiamond) {
    StoreFunction::getInstance()->showDiamondNotEnoughAlert();
  } else {
    card_screens::toast(card_screens::languageText("MoneyNotEnough"));
  }
}

void StoreLayer::onPurchaseGoods(const rapidjson::Value& answer, const std::string&) {
  const int status = intOf(answer, "status");
  if (status == 0) {
    // Also without "o", the answer carries what was paid, which would otherwise be lost (or read as 0).
    store_offers::takePayment(GameUtils::GetOInJsonOrFirst(answer, 24008));
    player()->getThingsByJson(GameUtils::SafeGetValue(answer, "get"), false, true);
    // The flag sits on the goods, not on the cell, so the list has to be refreshed for the cell to
    // show it.
    if (chosenGoods_) chosenGoods_->setSoldOut(true);
    if (goodsList_) goodsList_->refresh();
  }
  // Called for status 0 as well, unlike the two handlers above, which call it only on failure.
  card_screens::errorWarning("24008", status);
}

void StoreLayer::onShowGoodsIntroduce(OvListItemRender* cell) {
  if (introduce_) introduce_->showGoodsOf(cell);
}
