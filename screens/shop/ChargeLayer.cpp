/*
 * Shows the products a player can top up with and passes a chosen one on to the platform's
 * payment. On entering, the panel asks the game server or the platform's store, depending on the
 * platform code; both answers end in a sorted copy given to the list, whose rows send kBuyEvent
 * back to BuyProduct(). The server's answer also refills the product list shared through
 * GlobalManager, which BuyProductResponse() searches to word its success message. Purchases that
 * need a receipt check are left to ChargeReceiptFunction, started in init().
 */
#include "screens/shop/ChargeLayer.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <vector>

#include "app/GlobalManager.h"
#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/ViewUpdate.h"
#include "data/tables/DataManager.h"
#include "kit/OvButton.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "kit/ResourceBar2.h"
#include "net/NetConnection.h"
#include "net/StoreNetWork.h"
#include "platform/NotificationCenter.h"
#include "platform/Text.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/shop/ChargeReceiptFunction.h"
#include "screens/shop/VIPLayer.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }

std::string platformCode() { return StaticConfig::getInstance()->stringFromKey("platform"); }

// A copy of the products in top-up order.
platform::Array* sortedProducts(const platform::Array* products) {
  // Sorting works on a vector of the same object pointers, so the caller's array keeps its own
  // order.
  std::vector<platform::Object*> rows(products->begin(), products->end());
  // A stable sort keeps products of equal kind in the order they arrived: kinds 60, 2, 30, 2
  // become 2, 2, 30, 60, with the two 2s not swapped.
  std::stable_sort(rows.begin(), rows.end(), charge_sortDataByMoney);
  platform::Array* sorted = platform::Array::create();
  for (platform::Object* row : rows) sorted->add(row);
  return sorted;
}

}  // namespace

// Strictly less, as a sort needs: two equal kinds give false both ways. Since the cards use kinds
// 1 and 2, they come ahead of products whose bonus is larger, such as 30.
bool charge_sortDataByMoney(const platform::Object* a, const platform::Object* b) {
  const auto* first = dynamic_cast<const ChargeListData*>(a);
  const auto* second = dynamic_cast<const ChargeListData*>(b);
  return first && second && first->kind < second->kind;
}

// ChargeListItemRender

bool ChargeListItemRender::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  // Without the layout there are no widgets to fill, so the row reports failure instead of staying
  // blank.
  if (!layout) return false;
  picture_ = layout->requireChild<platform::ui::ImageView>("mainImage");
  price_ = layout->requireChild<OvText>("sellText");
  diamonds_ = layout->requireChild<OvText>("getText");
  description_ = layout->requireChild<OvText>("descriptionTF");
  if (auto* button = layout->requireChild<OvButton>("chargeButton")) {
    button->addTouchEventListener({this, &ChargeListItemRender::onChargeButton});
  }
  return true;
}

// The base class gets the data first, because BuyProduct() later reads the product back through
// getData(). Data that is no ChargeListData leaves the texts and picture as they were.
void ChargeListItemRender::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  const auto* product = dynamic_cast<ChargeListData*>(data);
  if (!product) return;
  if (price_) {
    // A price of -1 marks a product that brings its own price text, which is shown unchanged. Any
    // other price is put into the "chargePrice" text.
    price_->setText(product->price == -1 ? product->priceText
                                         : platform::format(card_screens::languageText("chargePrice"), product->price));
  }
  DynamicConfig* config = DynamicConfig::getInstance();
  std::string picture;
  // The kind field has two uses: 1 and 2 name the week and month card, and any other value is the
  // bonus itself, so a kind of 30 is shown as a bonus of 30.
  if (product->kind == 1 || product->kind == 2) {
    // The week and month cards show the pictures of their buffs, items -1 and -2.
    const double size = kItemPictureSize;
    // The negated kind becomes the file name: kind 1 ends in "-1.jpg" and kind 2 in "-2.jpg". The
    // size, 95, fills both places of the path format.
    picture =
        platform::format(config->stringFromKey("itemResources"), size, size) + std::to_string(-product->kind) + ".jpg";
    if (description_) {
      description_->setText(card_screens::languageText(product->kind == 1 ? "weekCard" : "monthCard"));
      // Both branches set a font size, so a row that is given a product of the other sort does not
      // keep the old one.
      description_->setFontSize(18);
    }
  } else {
    // The diamond amount picks the picture, not the price: the configured thresholds turn it into
    // an index, which is then put into the picture's path.
    const int index = GameUtils::getIntervalBelong(product->amount, config->chargeProductIconThresholds);
    picture = platform::format(config->stringFromKey("chargeProductIcon"), index);
    if (description_) {
      description_->setText(platform::format(card_screens::languageText("chargeProductBonus"), product->kind));
      description_->setFontSize(20);
    }
  }
  if (diamonds_) diamonds_->setText(product->amount);
  if (picture_) picture_->loadTexture(picture);
}

void ChargeListItemRender::onChargeButton(platform::Object*, TouchEventType event) {
  // A single touch reports several events; reacting to the end alone makes one press ask for one
  // purchase.
  if (event == TouchEventType::kEnded) excuteListElemEvent(kBuyEvent);
}

// ChargeLayer

ChargeLayer::~ChargeLayer() = default;

bool ChargeLayer::init() {
  if (!OvPanel::init()) return false;
  // FirstCharge posts this panel under the same name, so the two must stay in step.
  panelName_ = kPanelCharge;
  // From the first top-up panel on at the latest, every finished purchase is kept until the server has checked it.
  ChargeReceiptFunction::getInstance()->start();
  return true;
}

// The configured list is split at commas and compared entry by entry, so a platform code must
// match an entry as a whole. A platform that is not listed gets a toast and the base class is not
// asked.
bool ChargeLayer::canShow() {
  StaticConfig* config = StaticConfig::getInstance();
  const std::vector<std::string> platforms = GameUtils::split(config->stringFromKey("chargeablePlatform"), ",");
  const std::string current = platformCode();
  if (std::find(platforms.begin(), platforms.end(), current) == platforms.end()) {
    card_screens::toast(card_screens::languageText("crtPlatformCantCharge"));
    return false;
  }
  return OvPanel::canShow();
}

void ChargeLayer::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (auto* close = layout->requireChild<OvButton>("closeButton")) {
    close->addTouchEventListener({this, &ChargeLayer::onCloseBtnClicked});
  }
  if (Widget* placeholder = layout->requireChild<Widget>("ScrollView")) {
    // The row created here is the list's pattern; createCloneInstance() supplies further rows of
    // the same type.
    list_ = OvList::create(ChargeListItemRender::create(), placeholder, OvListDirection::kVertical, false);
    // The event name must be the one the rows pass to excuteListElemEvent(), or a press on the buy
    // button would not reach BuyProduct().
    if (list_) list_->setListElemEventHandler({this, &ChargeLayer::BuyProduct}, ChargeListItemRender::kBuyEvent);
  }
  vipText_ = layout->requireChild<OvText>("viptxt");
  if (auto* vip = layout->requireChild<OvButton>("vipbutton")) {
    vip->addTouchEventListener({this, &ChargeLayer::onVIPBtnClick});
  }
  firstChargeMark_ = layout->requireChild<Widget>("firstCharge");
  // The resource bar is optional, hence the plain lookup in place of requireChild().
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
}

// The products are asked for at each entry, so a reopened panel does not rely on an earlier list.
// Every observer added here needs its removal in onExit().
void ChargeLayer::onEnter() {
  OvPanel::onEnter();
  refreshVIPInfo();
  HTTP_SEND_GetProductList();
  platform::NotificationCenter* center = platform::NotificationCenter::getInstance();
  center->addObserver({this, &ChargeLayer::handleUpdateViewNoti}, kUpdateViewNotification);
  center->addObserver({this, &ChargeLayer::getListFromOtherShop}, PlatformCallbacks::kProductListNotification);
}

// Undoes the two registrations of onEnter(), so that a panel off the screen no longer reacts and a
// second entry does not register it twice.
void ChargeLayer::onExit() {
  platform::NotificationCenter* center = platform::NotificationCenter::getInstance();
  center->removeObserver(this, kUpdateViewNotification);
  center->removeObserver(this, PlatformCallbacks::kProductListNotification);
  OvPanel::onExit();
}

std::string ChargeLayer::vipLevelUpText() {
  PlayerVO* vo = player();
  // The top level has no next one to count towards, so it gets a fixed text before any EXP is
  // subtracted.
  if (vo->getVIPLevel() >= DataManager::getInstance()->GetMaxVIPLevel()) {
    return card_screens::languageText("maxVIPLevel");
  }
  std::string text = card_screens::languageText("vipLvUpRequire");
  // At level 3 with 320 of 500 EXP, %A becomes 180, the EXP still needed, and %B becomes 4, the
  // level it leads to.
  GameUtils::stringReplace(text, "%A", std::to_string(vo->GetCurrentMaxVIPEXP() - vo->GetCurrentVIPEXP()));
  GameUtils::stringReplace(text, "%B", std::to_string(vo->getVIPLevel() + 1));
  return text;
}

void ChargeLayer::refreshVIPInfo() {
  if (vipText_) vipText_->setText(vipLevelUpText());
  // The first top-up is recognised by the privilege EXP: the mark shows as long as it is exactly
  // 0.
  if (firstChargeMark_) firstChargeMark_->setVisible(player()->getVIPEXP() == 0);
}

// The two sources answer by different ways: the game server calls HTTP_RECEIVE_GetProductList()
// directly, while the store's products are picked up by getListFromOtherShop() on
// kProductListNotification.
void ChargeLayer::HTTP_SEND_GetProductList() {
  if (platformCode() == kServerListPlatform) {
    StoreNetWork::getInstance()->getProductList({this, &ChargeLayer::HTTP_RECEIVE_GetProductList});
  } else {
    AndroidManager::requestProductData();
  }
}

void ChargeLayer::HTTP_RECEIVE_GetProductList(const rapidjson::Value& answer, const std::string&) {
  if (GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, "status")) != 0) return;
  // Without a list the products known so far stay, rather than none being for sale.
  const auto data = GameUtils::SafeFindStringVector(answer, "data");
  if (!data) return;
  platform::Array* charges = GlobalManager::getInstance()->getChargeList();
  // The shared array is emptied in place, and only after the answer has proved to hold a list. A
  // list that is present but empty therefore does clear the products.
  charges->clear();
  platform::Array* products = platform::Array::create();
  for (const std::string& text : *data) {
    ChargeListData* product = ChargeListData::create(text);
    // The same product object goes into both arrays: the shared one keeps the server's order,
    // while the other is sorted for display.
    charges->add(product);
    products->add(product);
  }
  if (list_) list_->setDataProvider(sortedProducts(products));
}

// The notification's own object is ignored; the products are read from the platform's implementer.
// If it has none, the list on screen stays.
void ChargeLayer::getListFromOtherShop(platform::Object*) {
  const platform::Array* products = PlatformManager::getInstance()->getCurrentPlatformImplementer()->getProductList();
  if (products && list_) list_->setDataProvider(sortedProducts(products));
}

void ChargeLayer::BuyProduct(OvListItemRender* row) {
  const auto* product = row ? dynamic_cast<ChargeListData*>(row->getData()) : nullptr;
  if (!product) return;
  // Platforms other than "xr" buy by product id, one piece at a time, and may answer through
  // BuyProductResponse().
  if (platformCode() != kServerListPlatform) {
    PlatformManager::getInstance()->getCurrentPlatformImplementer()->BuyProduct(
        product->productId, 1, this, {this, &ChargeLayer::BuyProductResponse});
    return;
  }
  // The channel's own payment credits the player on the server side.
  if (AndroidManager* android = PlatformManager::getInstance()->getAndroidManager()) {
    GameServerVO* server = NetConnection::getInstance()->getGameServer();
    // This call passes the player, the price and the server's id but no handler, so
    // BuyProductResponse() is not its way back. With no server known the id sent is 0.
    android->BuyProductType2(player()->uid, player()->nickname, product->price,
                             server ? GameUtils::string2int(server->getPid()) : 0);
  }
}

// Handles a successful reply by hiding the first top-up mark and showing a toast; it adds no
// diamonds to the player.
void ChargeLayer::BuyProductResponse(const rapidjson::Value& answer, const std::string&) {
  if (GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, "status")) != 0) return;
  // Hidden at once, without waiting for the EXP update through which refreshVIPInfo() would do it.
  if (firstChargeMark_) firstChargeMark_->setVisible(false);
  const std::string productId = GameUtils::SafeGetString(GameUtils::SafeGetValue(answer, "productID"));
  for (platform::Object* object : *GlobalManager::getInstance()->getChargeList()) {
    const auto* product = dynamic_cast<ChargeListData*>(object);
    if (!product || product->productId != productId) continue;
    const int quantity = GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, "quantity"));
    // A quantity of 0 counts as one piece: for an amount of 300, quantity 0 or 1 reports 300 and
    // quantity 2 reports 600.
    card_screens::toast(platform::format(card_screens::languageText("chargeSuccess"),
                                         (quantity == 0 ? 1 : quantity) * product->amount));
    return;
  }
}

// The notification is shared by many kinds of change and carries a code; just the privilege
// level's code refreshes the texts here, and an object that is no Integer is ignored.
void ChargeLayer::handleUpdateViewNoti(platform::Object* code) {
  const auto* value = dynamic_cast<platform::Integer*>(code);
  if (value && value->getValue() == kViewUpdateVIPLevel) refreshVIPInfo();
}

void ChargeLayer::onVIPBtnClick(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  ShowWindowNotificationData::post(VIPLayer::create(), kPanelVIP, true);
}
