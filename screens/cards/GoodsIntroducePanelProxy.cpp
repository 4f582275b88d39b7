/*
 * Wraps a widget that already exists in a store's layout instead of building a panel of its own.
 * Creation looks up the icon and the texts once; after that a store cell's goods are written into
 * them and the widget is shown, until a touch hides it again.
 */
#include "screens/cards/GoodsIntroducePanelProxy.h"

#include "data/GoodsVO.h"
#include "data/ItemVO.h"
#include "kit/ItemView.h"
#include "kit/OvListProtocol.h"
#include "kit/OvText.h"
#include "platform/Log.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

GoodsIntroducePanelProxy* GoodsIntroducePanelProxy::create(Widget* widget) {
  // Past this check widget_ is set for good, which is why setVisible and isVisible use it without
  // a test.
  if (!platform::require(widget != nullptr, "GoodsIntroducePanelProxy::create needs its widget")) return nullptr;
  auto* proxy = platform::make<GoodsIntroducePanelProxy>();
  proxy->init(widget);
  return proxy;
}

bool GoodsIntroducePanelProxy::init(Widget* widget) {
  widget_ = platform::Ref<Widget>(widget);
  if (Widget* placeholder = widget->requireChild<Widget>("GoodsIcon")) {
    icon_ = ItemView::create(placeholder);
    if (icon_) {
      icon_->setAmountTFShow(false);
      // The icon must not take touches itself, or a tap on it would not reach the widget whose
      // listener hides the overlay.
      icon_->setTouchEnabled(false);
    }
  }
  name_ = widget->requireChild<OvText>("GoodsNameTF");
  description_ = widget->requireChild<OvText>("GoodsDesTF");
  widget->setTouchEnabled(true);
  widget->addTouchEventListener({this, &GoodsIntroducePanelProxy::onTouch});
  return true;
}

void GoodsIntroducePanelProxy::setData(GoodsVO* goods) {
  if (!goods) return;
  if (icon_) icon_->setVO(ItemVO::create(goods->content));
  if (name_) name_->setText(goods->name);
  if (description_) description_->setText(goods->desc);
}

void GoodsIntroducePanelProxy::showGoodsOf(OvListItemRender* cell) {
  auto* goods = cell ? dynamic_cast<GoodsVO*>(cell->getData()) : nullptr;
  // A cell with other data ends here too, so an overlay already shown keeps its goods.
  if (!goods) return;
  setData(goods);
  setVisible(true);
}

void GoodsIntroducePanelProxy::setVisible(bool visible) { widget_->setVisible(visible); }

bool GoodsIntroducePanelProxy::isVisible() const { return widget_->isVisible(); }

void GoodsIntroducePanelProxy::onTouch(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) setVisible(false);
}
