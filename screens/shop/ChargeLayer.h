#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "app/PlatformManager.h"
#include "kit/OvListProtocol.h"

class OvButton;
class OvList;
class OvText;
namespace platform::ui {
class ImageView;
}

// One product of the top-up list: its picture, price, diamonds, bonus text and the button that buys it ("buyRequest").
class ChargeListItemRender : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_act_ChongzhiListItemRender.json";
  static constexpr char kBuyEvent[] = "buyRequest";
  static constexpr int kItemPictureSize = 95;

  static ChargeListItemRender* create() { return platform::makeInitialized<ChargeListItemRender>(); }
  bool init() override;
  // A ChargeListData.
  void setData(platform::Object* data) override;

  OvText* getDescriptionText() const { return description_; }
  platform::ui::ImageView* getPicture() const { return picture_; }

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  void onChargeButton(platform::Object* sender, platform::ui::TouchEventType event);

  platform::ui::ImageView* picture_ = nullptr;
  OvText* price_ = nullptr;
  OvText* diamonds_ = nullptr;
  OvText* description_ = nullptr;
};

// Rows by their kind-or-bonus field alone, ascending.
bool charge_sortDataByMoney(const platform::Object* a, const platform::Object* b);

// The top-up panel: the products of the game server ("xr") or of the platform's store, the player's way to the next
// privilege level and the privilege panel. A purchase goes to the platform; the receipt check that credits it is the
// business of ChargeReceiptFunction, which outlives this panel.
class ChargeLayer : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_act_Chongzhi.json";
  static constexpr char kServerListPlatform[] = "xr";

  static ChargeLayer* create() { return platform::makeInitialized<ChargeLayer>(); }
  ~ChargeLayer() override;

  bool init() override;
  bool canShow() override;
  void initPanel() override;

  void refreshVIPInfo();
  void HTTP_SEND_GetProductList();
  void HTTP_RECEIVE_GetProductList(const rapidjson::Value& answer, const std::string& query);
  void getListFromOtherShop(platform::Object* products);
  void BuyProduct(OvListItemRender* row);
  // The reply of a platform bridge that answers a purchase itself.
  void BuyProductResponse(const rapidjson::Value& answer, const std::string& query);
  void handleUpdateViewNoti(platform::Object* code);
  void onVIPBtnClick(platform::Object* sender, platform::ui::TouchEventType event);

  OvList* getList() const { return list_; }

  // The privilege text of the top-up and privilege panels: the EXP still needed for the next level, or the top level.
  static std::string vipLevelUpText();

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  OvList* list_ = nullptr;
  OvText* vipText_ = nullptr;
  platform::ui::Widget* firstChargeMark_ = nullptr;
};
