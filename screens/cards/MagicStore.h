#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "screens/cards/GoodsIntroducePanelProxy.h"

class GoodsVO;
class OvListItemRender;
class OvTileList;
class OvText;
class OvButton;

// The spell store: spells offered by the server for gold or diamonds. Players above privilege level 8 may renew the
// offer, for free a number of times, then for diamonds. It opens in queue 75.
class MagicStore : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_BuyMagic.json";
  static constexpr int kColumns = 2;
  static constexpr int kRefreshVIPLevel = 8;  // the refresh is for levels above it

  static MagicStore* create() { return platform::makeInitialized<MagicStore>(); }
  ~MagicStore() override;

  void initPanel() override;

  void onEnterResponse(const rapidjson::Value& answer, const std::string& query);
  void onRefreshResponse(const rapidjson::Value& answer, const std::string& query);
  void onBuyResponse(const rapidjson::Value& answer, const std::string& query);
  void updateInfo();
  void onClickBuyBtn(OvListItemRender* cell);
  void onShowGoodsIntroduce(OvListItemRender* cell);
  void onClickRefreshBtn(platform::Object* sender, platform::ui::TouchEventType event);
  // Refreshes, paying when no free refresh is left; the refresh alert calls it with its button (1 confirms).
  void configRefresh(int button, platform::Object* data);

  int getFreeTimes() const { return freeTimes_; }
  int getFeeCnt() const { return feeCnt_; }
  OvTileList* getList() const { return list_; }

 protected:
  void onEnter() override;

 private:
  void showGoods(const rapidjson::Value& answer);

  int freeTimes_ = 0;
  int feeDiamond_ = 0;
  int feeCnt_ = 0;
  platform::Ref<GoodsVO> buying_;
  OvTileList* list_ = nullptr;
  OvButton* refreshButton_ = nullptr;
  OvText* refreshText_ = nullptr;
  platform::Ref<GoodsIntroducePanelProxy> introduce_;
};
