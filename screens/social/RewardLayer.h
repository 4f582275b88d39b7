#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "kit/OvListProtocol.h"

class ItemVO;
class ItemView;
class OvList;
class OvText;
class OvTimer;

// One reward waiting to be collected, for a limited time.
class ObjectReward : public platform::Object {
 public:
  static ObjectReward* create(const rapidjson::Value& json);

  virtual ItemVO* getVO() const { return vo_; }
  virtual void setVO(ItemVO* vo) { vo_ = platform::Ref<ItemVO>(vo); }

  std::string id;
  std::string title;
  int leftTime = 0;

 private:
  platform::Ref<ItemVO> vo_;
};

// A pending reward: its item, title, name and count-down. "get" raises "onGetReward", the end of the count-down
// "onRewardTimesUp".
class OvListElementReward : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_rewardListItemRender.json";
  static OvListElementReward* create() { return platform::makeInitialized<OvListElementReward>(); }
  bool init() override;
  void setData(platform::Object* data) override;
  std::string timerLabelFuc(const std::string& time);

  OvTimer* getTimer() const { return timer_; }

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  void onGet(platform::Object* sender, platform::ui::TouchEventType event);
  void onTimesUp(OvTimer* timer);

  ItemView* icon_ = nullptr;
  OvText* name_ = nullptr;
  OvText* description_ = nullptr;
  OvTimer* timer_ = nullptr;
};

// The rewards waiting to be collected, one at a time or all at once; the window closes when none is left.
class RewardLayer : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_reward.json";

  static RewardLayer* create() { return platform::makeInitialized<RewardLayer>(); }
  bool init() override;
  void initPanel() override;
  bool beforeShow() override;
  // Asks for the rewards again.
  void refresh();

  void onEnterAnswer(const rapidjson::Value& answer, const std::string& query);
  void onEnterFailed(const std::string& code);
  void onGetRewardAnswer(const rapidjson::Value& answer, const std::string& query);
  void onGetAllRewardAnswer(const rapidjson::Value& answer, const std::string& query);

  OvList* getList() const { return list_; }

 private:
  void onGetReward(OvListItemRender* row);
  void onRewardTimesUp(OvListItemRender* row);
  void onGetAll(platform::Object* sender, platform::ui::TouchEventType event);
  void removeReward(platform::Object* reward);
  void closeWhenEmpty();

  OvList* list_ = nullptr;
  platform::Ref<ObjectReward> collected_;
};
