#pragma once

#include "platform/Object.h"
#include "platform/ui/Widget.h"

class GoodsVO;
class ItemView;
class OvListItemRender;
class OvText;

// The goods description overlay of the stores, over a widget of their layout: the goods' icon, name and description.
// A touch on it hides it.
class GoodsIntroducePanelProxy : public platform::Object {
 public:
  // The widget must exist: a null one is reported and gives null.
  static GoodsIntroducePanelProxy* create(platform::ui::Widget* widget);

  void setData(GoodsVO* goods);
  // Shows the goods of a store cell; nothing for a cell without goods.
  void showGoodsOf(OvListItemRender* cell);
  void setVisible(bool visible);
  bool isVisible() const;
  platform::ui::Widget* getWidget() const { return widget_.get(); }

 private:
  bool init(platform::ui::Widget* widget);
  void onTouch(platform::Object* sender, platform::ui::TouchEventType event);

  platform::Ref<platform::ui::Widget> widget_;
  ItemView* icon_ = nullptr;
  OvText* name_ = nullptr;
  OvText* description_ = nullptr;
};
