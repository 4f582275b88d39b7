#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "net/StoreNetWork.h"
#include "screens/cards/GoodsIntroducePanelProxy.h"
#include "screens/guide/GuideComponent.h"

class GoodsVO;
class OvListItemRender;
class OvTileList;
class OvTimer;

// The goods store: an assortment that the server renews for free when its clock runs out, or earlier for diamonds a
// number of times a day. It is also a tab of the event container, which calls refresh().
class StoreLayer : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_store.json";
  static constexpr int kColumns = 2;

  static StoreLayer* create() { return platform::makeInitialized<StoreLayer>(); }
  ~StoreLayer() override;

  bool init() override;
  bool canShow() override;
  void initPanel() override;
  void onFirstShow() override;

  void refresh();
  void onGetStoreInfo(const rapidjson::Value& answer, const std::string& query);
  void HTTP_SEND_refreshStore();
  void HTTP_RECEIVE_refreshStore(const rapidjson::Value& answer, const std::string& query);
  void onPurchase(OvListItemRender* cell);
  void onPurchaseGoods(const rapidjson::Value& answer, const std::string& query);
  void onShowGoodsIntroduce(OvListItemRender* cell);
  // The paid refresh's alert: button 1 confirms.
  void forceRefreshConfirm(int button, platform::Object* data);

  OvTileList* getGoodsList() const { return goodsList_; }
  OvTimer* getRefreshClock() const { return clock_; }
  GoodsIntroducePanelProxy* getGoodsIntroduce() const { return introduce_.get(); }
  int getLeftRefreshTimes() const { return leftRefreshTimes_; }

 protected:
  void onEnter() override;

 private:
  std::string theTimerFuction(const std::string& time);
  void time2Refresh(OvTimer* clock);
  void onRefreshButton(platform::Object* sender, platform::ui::TouchEventType event);
  void onStoreFailed(const std::string& code);
  void showGoods(const rapidjson::Value& data);

  platform::Ref<StoreNetWork> network_{platform::make<StoreNetWork>()};
  OvTileList* goodsList_ = nullptr;
  OvTimer* clock_ = nullptr;
  platform::Ref<GoodsIntroducePanelProxy> introduce_;
  platform::Ref<GoodsVO> chosenGoods_;
  int feeDiamond_ = 0;
  int leftRefreshTimes_ = 0;
};
