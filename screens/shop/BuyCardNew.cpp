/*
 * Sells cards for friendship points, stones or diamonds. Each entry asks the server for the
 * prices, and refresh() paints them beside the purses held by PlayerVO. A touch carries the
 * purchase kind in the button's tag through onButton() and buyCard() to the server, and
 * onFinishPurchase() books the cards and the changed purse into PlayerVO before it repaints. The
 * panel also serves as a tutorial component, registered when it is first shown and unregistered on
 * destruction.
 */
#include "screens/shop/BuyCardNew.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/StoreFunction.h"
#include "data/ViewUpdate.h"
#include "kit/OvButton.h"
#include "kit/OvText.h"
#include "kit/ResourceBar2.h"
#include "net/StoreNetWork.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/StoreOffers.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }

int intOf(const rapidjson::Value& answer, const char* key) {
  return GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, key));
}

void setText(OvText* text, int value) {
  if (text) text->setText(value);
}

void showWidget(Widget* widget, bool visible) {
  if (widget) widget->setVisible(visible);
}

}  // namespace

BuyCardNew::~BuyCardNew() { unregisterGuideComponent(); }

// The component name is set here, ahead of the registration in onFirstShow().
bool BuyCardNew::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelBuyCardNew;
  setComponentName("CardStore");
  return true;
}

bool BuyCardNew::canShow() { return card_screens::isFunctionOpen(GameFuction::kRandCard) && OvPanel::canShow(); }

void BuyCardNew::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (auto* close = layout->requireChild<OvButton>("CloseButton")) {
    close->addTouchEventListener({this, &BuyCardNew::onCloseBtnClicked});
  }
  friendship_ = layout->requireChild<OvText>("Word_1");
  stones_ = layout->requireChild<OvText>("Word_2");
  friendshipPrice_ = layout->requireChild<OvText>("Word_3");
  onePrice_ = layout->requireChild<OvText>("Word_6");
  tenPrice_ = layout->requireChild<OvText>("Word_7");
  // Indexed by purchase kind, so the order of the names must follow the kinds from kFriendship to
  // kDiamondTen. The same number becomes the button's tag, which onButton() reads back; swapping
  // two names would make a button buy the wrong kind.
  const char* names[] = {"Button", "oneButton", "oneButton2", "tenButton"};
  for (int kind = kFriendship; kind <= kDiamondTen; ++kind) {
    buttons_[kind] = layout->requireChild<OvButton>(names[kind]);
    if (!buttons_[kind]) continue;
    buttons_[kind]->setTag(kind);
    buttons_[kind]->addTouchEventListener({this, &BuyCardNew::onButton});
  }
  stoneIcon_ = layout->requireChild<Widget>("PropsIcon_1");
  diamondIcon_ = layout->requireChild<Widget>("DiamondIcon2");
  firstBuyTips_ = layout->requireChild<Widget>("firstbuytips");
  buyCardTips_ = layout->requireChild<Widget>("buycardtips");
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
}

void BuyCardNew::onFirstShow() {
  OvPanel::onFirstShow();
  registerGuideComponent();
}

// Points at the centre of the stone button: with its left edge at 100 and a width of 60, the
// pointer's x is 130. Without a layout the button is null and no pointer is shown.
void BuyCardNew::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  Widget* target = buttons_[kStone];
  if (!target || !step) return;
  const platform::Rect box = target->getWorldBoundingBox();
  GuideManager::getInstance()->showPointer({box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2},
                                           step->text, step->textPos);
}

void BuyCardNew::onEnter() {
  OvPanel::onEnter();
  StoreNetWork::getInstance()->getPrice({this, &BuyCardNew::onGetPrice});
}

void BuyCardNew::onGetPrice(const rapidjson::Value& answer, const std::string&) {
  // A failed answer leaves prices, tips and texts as they were.
  if (intOf(answer, "status") != 0) return;
  // A price the answer leaves out keeps what the panel held rather than showing the cards as free.
  GameUtils::SafeSetInt(answer, "fpPrice", fpPrice_);
  GameUtils::SafeSetInt(answer, "stPrice", stPrice_);
  GameUtils::SafeSetInt(answer, "diPriceOne", diPriceOne_);
  GameUtils::SafeSetInt(answer, "diPriceTen", diPriceTen_);
  GameUtils::SafeSetInt(answer, "isFisrtBuy", isFisrtBuy_);
  showWidget(firstBuyTips_, isFisrtBuy_ != 0);
  showWidget(buyCardTips_, isFisrtBuy_ == 0);
  refresh();
}

// One place serves two ways to buy a single card. With at least one stone the stone button, its
// icon and stPrice_ show; with 0 stones the diamond button, its icon and diPriceOne_ take over. It
// runs after each purchase too, so spending the last stone switches the offer at once.
void BuyCardNew::refresh() {
  PlayerVO* vo = player();
  setText(friendship_, vo->getFP());
  setText(stones_, vo->getStone());
  setText(friendshipPrice_, fpPrice_);
  setText(tenPrice_, diPriceTen_);
  const bool noStone = vo->getStone() < 1;
  showWidget(buttons_[kStone], !noStone);
  showWidget(stoneIcon_, !noStone);
  showWidget(buttons_[kDiamondOne], noStone);
  showWidget(diamondIcon_, noStone);
  setText(onePrice_, noStone ? diPriceOne_ : stPrice_);
}

void BuyCardNew::onButton(platform::Object* sender, TouchEventType event) {
  auto* button = dynamic_cast<OvButton*>(sender);
  if (event != TouchEventType::kEnded || !button) return;
  const int kind = button->getTag();
  // The server checks friendship points and stones itself.
  const int price = kind == kDiamondOne ? diPriceOne_ : kind == kDiamondTen ? diPriceTen_ : 0;
  // Only the diamond kinds are held back here, and having exactly the price is enough: 100
  // diamonds pay for a price of 100, while 99 bring up the alert and send no request.
  if ((kind == kDiamondOne || kind == kDiamondTen) && player()->getDiamond() < price) {
    StoreFunction::getInstance()->showDiamondNotEnoughAlert();
    return;
  }
  buyCard(kind);
}

void BuyCardNew::buyCard(int kind) {
  // Remembered as the fallback for an answer whose query yields no kind.
  kind_ = kind;
  StoreNetWork::getInstance()->purchaseCardsNew(kind, {this, &BuyCardNew::onFinishPurchase});
}

void BuyCardNew::onFinishPurchase(const rapidjson::Value& answer, const std::string& query) {
  const int status = intOf(answer, "status");
  if (status != 0) {
    card_screens::errorWarning("24002", status);
    return;
  }
  // Also without "o", the answer carries what was bought and paid, which would otherwise be lost (or read as 0).
  const rapidjson::Value& head = GameUtils::GetOInJsonOrFirst(answer, 24002);
  PlayerVO* vo = player();
  vo->getThingsByJson(head, true, false);
  // The kind the answer belongs to is the one its query sent.
  const std::string sent = StoreNetWork::getGoodsID(query);
  // A later touch may have overwritten kind_ while this answer was on its way. If a friendship
  // purchase is followed by a ten-card one before the first reply, kind_ already means ten cards,
  // but the query still names friendship, so the right purse is updated.
  const int kind = sent.empty() ? kind_ : GameUtils::string2int(sent);
  switch (kind) {
    // A purse the answer leaves out is kept, not emptied.
    case kFriendship:
      if (const auto points = GameUtils::SafeFindInt(head, "fpoint")) vo->setFP(*points);
      break;
    case kStone:
      if (const auto stones = GameUtils::SafeFindInt(head, "stone")) vo->setStone(*stones);
      break;
    case kDiamondOne:
    case kDiamondTen: store_offers::takeDiamonds(head); break;
  }
  // The tips switch as soon as ten cards are bought, without waiting for the next price answer.
  if (kind == kDiamondTen) {
    showWidget(firstBuyTips_, false);
    showWidget(buyCardTips_, true);
  }
  // Comes after the purse is set, because refresh() reads the purses back from PlayerVO.
  refresh();
  postViewUpdate(kViewUpdateAll);
}
