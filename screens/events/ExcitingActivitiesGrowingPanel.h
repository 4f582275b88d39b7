#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "kit/OvListProtocol.h"

#include "data/ItemVO.h"
class ItemView;
class OvButton;
class OvList;
class OvText;

// One level of the growing fund.
class GrowingListData : public platform::Object {
 public:
  enum State { kNotReachable = 0, kCanReceive = 1, kReceived = 2 };

  static GrowingListData* create(int index, int level, int state, ItemVO* item);

  ItemVO* getItem() const { return item_.get(); }
  void setItem(ItemVO* item) { item_ = platform::Ref<ItemVO>(item); }

  int index = 0;
  int state = kNotReachable;
  int level = 0;

 private:
  platform::Ref<ItemVO> item_;
};

// A level of the fund: its reward, the level it needs and "GetRewardButton", which raises "onButtonClick".
class OvListElementGrowing : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_WonderfulActivity_GrowingList.json";
  static OvListElementGrowing* create() { return platform::makeInitialized<OvListElementGrowing>(); }
  bool init() override;
  void setData(platform::Object* data) override;

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  void onGet(platform::Object* sender, platform::ui::TouchEventType event);

  ItemView* reward_ = nullptr;
  OvText* name_ = nullptr;
  OvText* description_ = nullptr;
  OvButton* get_ = nullptr;
};

// The growing fund: bought once with diamonds, then paying out a reward at each player level reached.
class ExcitingActivitiesGrowingPanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_WonderfulActivity_Growing.json";
  static constexpr int kVipLevelAbove = 1;    // the fund needs more than this privilege level
  static constexpr int kDiamondsAbove = 999;  // and more diamonds than this

  static ExcitingActivitiesGrowingPanel* create() {
    return platform::makeInitialized<ExcitingActivitiesGrowingPanel>();
  }

  void initPanel() override;
  bool beforeShow() override;

  void HTTP_SEND_Enter();
  void HTTP_SEND_Get();
  void refresh(const rapidjson::Value& answer, const std::string& query);
  void onbuyBtnClicked(platform::Object* sender, platform::ui::TouchEventType event);
  void sureBuyGrowing(int button, platform::Object* data);
  void buyGrowingBack(const rapidjson::Value& answer, const std::string& query);
  void onGetBack(const rapidjson::Value& answer, const std::string& query);
  void onValueBtnClicked(platform::Object* sender, platform::ui::TouchEventType event);
  void onConfirm(int button, platform::Object* data);
  void onButtonClick(OvListItemRender* row);

  OvList* getList() const { return list_; }

 private:
  OvList* list_ = nullptr;
  platform::Ref<GrowingListData> selected_;
};
