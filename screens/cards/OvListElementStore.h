#pragma once

#include "kit/OvListProtocol.h"

class GoodsVO;
class ItemIcon;
class ItemView;
class OvButton;
class OvText;
namespace platform::ui {
class ImageView;
}

// A goods cell of the stores: the goods' icon and name, its price in gold or diamonds, and the purchase button, or
// the sold-out mark. The button raises "onButtonClick" and the icon "onShowGoodsIntroduce" on the owning list.
class OvListElementStore : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_st_element.json";
  static constexpr char kPurchaseEvent[] = "onButtonClick";
  static constexpr char kIntroduceEvent[] = "onShowGoodsIntroduce";
  static constexpr int kGoldIcon = 2;
  static constexpr int kDiamondIcon = 6;

  static OvListElementStore* create() { return platform::makeInitialized<OvListElementStore>(); }
  bool init() override;
  // A GoodsVO.
  void setData(platform::Object* data) override;

  GoodsVO* getGoods() const;
  OvButton* getPurchaseButton() const { return purchaseButton_; }
  ItemView* getGoodsIcon() const { return goodsIcon_; }
  ItemIcon* getMoneyIcon() const { return moneyIcon_; }

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  void onPurchase(platform::Object* sender, platform::ui::TouchEventType event);
  void onIcon(platform::Object* item);

  OvText* name_ = nullptr;
  ItemView* goodsIcon_ = nullptr;
  ItemIcon* moneyIcon_ = nullptr;
  platform::ui::Widget* soldOutIcon_ = nullptr;
  OvText* price_ = nullptr;
  OvButton* purchaseButton_ = nullptr;
};
