/*
 * Draws one goods entry of a store and passes touches on to the list that owns the cell. init()
 * finds the widgets and connects the button and the icon, and setData() fills them from a GoodsVO.
 * The cell buys nothing itself: it raises a named event, and the list's handler reads the goods
 * from the cell.
 */
#include "screens/cards/OvListElementStore.h"

#include "data/GoodsVO.h"
#include "data/ItemVO.h"
#include "kit/ItemView.h"
#include "kit/OvButton.h"
#include "kit/OvText.h"
#include "platform/ui/LayoutReader.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

bool OvListElementStore::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return false;
  name_ = layout->requireChild<OvText>("GoodsNameTF");
  if (Widget* placeholder = layout->requireChild<Widget>("GoodsIcon")) {
    goodsIcon_ = ItemView::create(placeholder);
    if (goodsIcon_) goodsIcon_->setClickHandler({this, &OvListElementStore::onIcon});
  }
  if (Widget* placeholder = layout->requireChild<Widget>("MoneyCoin")) moneyIcon_ = ItemIcon::create(placeholder);
  soldOutIcon_ = layout->requireChild<Widget>("SoldOutIcon");
  price_ = layout->requireChild<OvText>("MoneyTF");
  purchaseButton_ = layout->requireChild<OvButton>("PurchaseButton");
  if (purchaseButton_) purchaseButton_->addTouchEventListener({this, &OvListElementStore::onPurchase});
  return true;
}

GoodsVO* OvListElementStore::getGoods() const { return dynamic_cast<GoodsVO*>(getData()); }

void OvListElementStore::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  const GoodsVO* goods = getGoods();
  if (!goods) return;
  // A price type other than gold gets the diamond icon.
  if (moneyIcon_) moneyIcon_->setItemType(goods->priceType == GoodsVO::kPriceGold ? kGoldIcon : kDiamondIcon);
  if (goodsIcon_) goodsIcon_->setVO(ItemVO::create(goods->content));
  if (price_) price_->setText(goods->price);
  if (name_) name_->setText(goods->name);
  const bool soldOut = goods->isSoldOut();
  if (soldOutIcon_) soldOutIcon_->setVisible(soldOut);
  if (purchaseButton_) {
    // Touch and shade are set for both states, so a cell given new data after a sold-out item
    // becomes usable and bright again.
    purchaseButton_->setTouchEnabled(!soldOut);
    purchaseButton_->SetColorDark(soldOut);
  }
}

void OvListElementStore::onPurchase(platform::Object*, TouchEventType event) {
  // The button reports several touch phases; reacting to the end alone raises one purchase event
  // per tap.
  if (event == TouchEventType::kEnded) excuteListElemEvent(kPurchaseEvent);
}

void OvListElementStore::onIcon(platform::Object*) { excuteListElemEvent(kIntroduceEvent); }
