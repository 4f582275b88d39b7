#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/OvPanel.h"
#include "kit/OvListProtocol.h"

class ItemVO;
class ItemView;
class OvButton;
class OvList;
class OvText;

// One reward of the charge table as a row shows it.
class ChargeRewardListData : public platform::Object {
 public:
  enum State : int { kCanGet = 0, kCollected = 1, kNotReached = 2 };

  static ChargeRewardListData* create(int index, int required, int state, ItemVO* item);

  int index = 0;  // the table entry, sent to the server
  int state = kNotReached;
  int required = 0;  // the charge sum the reward asks for
  ItemVO* getItem() const { return item_; }
  void setItem(ItemVO* item);

 private:
  platform::Ref<ItemVO> item_;
};

// A reward row: the reward, its name, what it asks for and the button that collects it ("clickButton").
class OvListElementChargeReward : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_WonderfulActivity_ValueActivityList.json";
  static constexpr char kClickEvent[] = "clickButton";

  static OvListElementChargeReward* create() { return platform::makeInitialized<OvListElementChargeReward>(); }
  bool init() override;
  // A ChargeRewardListData.
  void setData(platform::Object* data) override;

  OvButton* getButton() const { return button_; }

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  void onButton(platform::Object* sender, platform::ui::TouchEventType event);

  ItemView* reward_ = nullptr;
  OvText* name_ = nullptr;
  OvText* description_ = nullptr;
  OvButton* button_ = nullptr;
};

// The charge-reward tab of the activities hub: rewards for the player's total top-up, each collected once. The table
// lives in the configuration ("chargeReward": entries split by "|", each the required sum then the reward vector);
// the server reports the total and which entries are collected.
class ChargeRewardLayer : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_WonderfulActivity_ValueActivity.json";

  static ChargeRewardLayer* create() { return platform::makeInitialized<ChargeRewardLayer>(); }
  ~ChargeRewardLayer() override;

  void initPanel() override;
  bool beforeShow() override;

  void HTTP_SEND_Enter();
  void HTTP_RECEIVE_Enter(const rapidjson::Value& answer, const std::string& query);
  void HTTP_SEND_Get();
  void HTTP_RECEIVE_Get(const rapidjson::Value& answer, const std::string& query);
  void onButtonClick(OvListItemRender* row);
  void onValueBtnClicked(platform::Object* sender, platform::ui::TouchEventType event);
  // The full-bag alert: Yes sends the player to the card package.
  void goToBag(int button, platform::Object* data);

  OvList* getList() const { return list_; }
  const std::vector<std::vector<int>>& getTable() const { return table_; }

 private:
  // The text of what the next reward still needs, and the rows of the rewards not yet collected.
  void showStates(int total, const rapidjson::Value& states);

  OvText* word_ = nullptr;
  OvList* list_ = nullptr;
  std::vector<std::vector<int>> table_;
  platform::Ref<ChargeRewardListData> selected_;
  bool entered_ = false;
};
