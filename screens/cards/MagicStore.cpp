/*
 * Runs the spell store as a round of requests and answers. Entering the panel asks the server for
 * the offer, and the answer fills the list and the refresh counters. The list's cells raise
 * purchase and introduction events that come back to the handlers here, while the refresh button
 * leads to configRefresh(), at once or through an alert. Player data and the displayed offer
 * change in the response handlers, after a status of 0; another status shows a warning and leaves
 * both as they were.
 */
#include "screens/cards/MagicStore.h"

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
#include "kit/ResourceBar2.h"
#include "net/PowerUpNetWork.h"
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

// Defined here, where GoodsVO is a complete type: the header only forward-declares it, yet buying_
// is a Ref to one.
MagicStore::~MagicStore() = default;

void MagicStore::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  refreshText_ = layout->requireChild<OvText>("Word");
  refreshButton_ = layout->requireChild<OvButton>("RefreshButton");
  if (refreshButton_) refreshButton_->addTouchEventListener({this, &MagicStore::onClickRefreshBtn});
  if (auto* back = layout->requireChild<OvButton>("BackButton")) {
    back->addTouchEventListener({this, &MagicStore::onCloseBtnClicked});
  }
  if (Widget* placeholder = layout->requireChild<Widget>("MagicList")) {
    list_ = OvTileList::create(OvListElementStore::create(), placeholder, kColumns, OvListDirection::kVertical, true);
    if (list_) {
      // The event names must be the ones the cell raises, so both sides use the constants of
      // OvListElementStore.
      list_->setListElemEventHandler({this, &MagicStore::onClickBuyBtn}, OvListElementStore::kPurchaseEvent);
      list_->setListElemEventHandler({this, &MagicStore::onShowGoodsIntroduce}, OvListElementStore::kIntroduceEvent);
    }
  }
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
  if (Widget* overlay = layout->requireChild<Widget>("goodsIntroduce_0")) {
    introduce_ = platform::Ref<GoodsIntroducePanelProxy>(GoodsIntroducePanelProxy::create(overlay));
    // The introduction overlay starts hidden and is brought up from onShowGoodsIntroduce().
    if (introduce_) introduce_->setVisible(false);
  }
}

void MagicStore::onEnter() {
  OvPanel::onEnter();
  AcademyNetWork::getInstance()->enterMagicStore({this, &MagicStore::onEnterResponse});
}

void MagicStore::showGoods(const rapidjson::Value& answer) {
  // A price, count or goods list the answer leaves out keeps what the store showed.
  if (const auto fee = GameUtils::SafeFindInt(answer, "feeDiamond")) feeDiamond_ = *fee;
  if (const auto count = GameUtils::SafeFindInt(answer, "feeCnt")) feeCnt_ = *count;
  if (const rapidjson::Value* data = GameUtils::SafeFindArray(answer, "data"); data && list_) {
    list_->setDataProvider(store_offers::offersFrom(*data, &GoodsVO::createWithSpellMall));
  }
  // The label prints freeTimes_, so both callers bring that counter up to date before they call
  // showGoods().
  updateInfo();
}

void MagicStore::onEnterResponse(const rapidjson::Value& answer, const std::string&) {
  const int status = intOf(answer, "status");
  if (status != 0) {
    card_screens::errorWarning("24009", status);
    return;
  }
  // An answer without freeTimes keeps the former number, as showGoods() does for the fee fields.
  if (const auto times = GameUtils::SafeFindInt(answer, "freeTimes")) freeTimes_ = *times;
  showGoods(answer);
}

void MagicStore::onRefreshResponse(const rapidjson::Value& answer, const std::string&) {
  const int status = intOf(answer, "status");
  if (status != 0) {
    card_screens::errorWarning("24010", status);
    return;
  }
  store_offers::takeDiamonds(answer);
  // The free refreshes are counted down here, since this handler does not read freeTimes from the
  // answer. The count stops at zero: 1 becomes 0, and a paid refresh at 0 leaves it there. The
  // paid count, in contrast, comes from feeCnt in the answer.
  if (freeTimes_ > 0) --freeTimes_;
  showGoods(answer);
}

void MagicStore::updateInfo() {
  if (refreshText_) {
    refreshText_->setText(platform::format(card_screens::languageText("reFreshCntLast"), freeTimes_));
  }
  // The comparison is strict: level 8 hides the text and the button, level 9 shows them.
  const bool canRefresh = player()->getVIPLevel() > kRefreshVIPLevel;
  if (refreshText_) refreshText_->setVisible(canRefresh);
  if (refreshButton_) refreshButton_->setVisible(canRefresh);
}

// With no paid refresh left, or no free one, the player is asked first (the alert names the price, the privilege
// level and the paid refreshes left); otherwise the refresh goes at once.
void MagicStore::onClickRefreshBtn(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  if (feeCnt_ < 1 || freeTimes_ < 1) {
    std::string text = card_screens::languageText("magicStoreNot");
    GameUtils::stringReplace(text, "%A", std::to_string(feeDiamond_));
    GameUtils::stringReplace(text, "%B", std::to_string(player()->getVIPLevel()));
    GameUtils::stringReplace(text, "%C", std::to_string(feeCnt_));
    AlertManager::getInstance()->show(text, Alert::kYes | Alert::kCancel, {this, &MagicStore::configRefresh});
    return;
  }
  // With free and paid refreshes both left, say 2 and 3, no question is asked. This passes the
  // button a confirming player would press, so both ways share the checks in configRefresh().
  configRefresh(Alert::kYes, nullptr);
}

// Reached from the alert as well as directly, so a button other than yes ends it. For example,
// with no free refresh, a fee of 50 and 30 diamonds, the shortage alert appears and no request is
// sent; with one free refresh left the request goes out whatever the balance.
void MagicStore::configRefresh(int button, platform::Object*) {
  if (button != Alert::kYes) return;
  // A free refresh costs nothing, so it never asks for diamonds, though the alert before it named the price.
  if (freeTimes_ < 1 && player()->getDiamond() < feeDiamond_) {
    StoreFunction::getInstance()->showDiamondNotEnoughAlert();
    return;
  }
  AcademyNetWork::getInstance()->refreshMagicStore({this, &MagicStore::onRefreshResponse});
}

void MagicStore::onClickBuyBtn(OvListItemRender* cell) {
  auto* goods = cell ? dynamic_cast<GoodsVO*>(cell->getData()) : nullptr;
  if (!goods) return;
  // The Ref keeps the goods alive until the answer arrives, when onBuyResponse() marks them sold
  // out, even if the list has been given a new offer meanwhile.
  buying_ = platform::Ref<GoodsVO>(goods);
  if (goods->hasEnoughMoney()) {
    AcademyNetWork::getInstance()->buyMagic(goods->id, {this, &MagicStore::onBuyResponse});
  } else if (goods->priceType == GoodsVO::kPriceGold) {
    card_screens::toast(card_screens::languageText("MoneyNotEnough"));
  } else {
    StoreFunction::getInstance()->showDiamondNotEnoughAlert();
  }
}

void MagicStore::onBuyResponse(const rapidjson::Value& answer, const std::string&) {
  const int status = intOf(answer, "status");
  if (status != 0) {
    card_screens::errorWarning("24011", status);
    return;
  }
  store_offers::takePayment(GameUtils::GetOInJson(answer, 24011));
  player()->getThingsByJson(GameUtils::SafeGetValue(answer, "get"), false, false);
  // Storing a new deadline posts its code.
  if (const int deadline = intOf(answer, "mallDeadTime"); deadline != 0) {
    // A deadline of 0 is skipped, so it does not overwrite the stored one.
    RemindFunction::getInstance()->setMagicStoreTime(deadline);
  }
  // The mark is set before the list is refreshed because the cells read isSoldOut() when they are
  // filled.
  if (buying_) buying_->setSoldOut(true);
  if (list_) list_->refresh();
}

void MagicStore::onShowGoodsIntroduce(OvListItemRender* cell) {
  if (introduce_) introduce_->showGoodsOf(cell);
}
