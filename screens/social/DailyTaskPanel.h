#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "data/DailyTaskVO.h"
#include "kit/ItemRenders.h"
#include "kit/OvListProtocol.h"
#include "net/ExploreNetWork.h"
#include "platform/Callback.h"
#include "screens/guide/GuideComponent.h"

class OvButton;
class OvList;
class OvText;
class UILoadingBarProxy;
namespace platform::ui {
class ImageView;
}  // namespace platform::ui

// A reward of a task with its count, in the task's colours.
class DailyTaskRewardListItemRender : public ItemAndCountItemRender {
 public:
  static DailyTaskRewardListItemRender* create(float height);
  using ItemAndCountItemRender::init;
  bool init(float height) override;

 protected:
  using ItemAndCountItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(getSize().height); }
};

// A task: its description with the progress, its rewards, and the claim, done or goto button.
class DailyTaskListItemRender : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_dailyTaskListItemRender.json";

  static DailyTaskListItemRender* create() { return platform::makeInitialized<DailyTaskListItemRender>(); }
  bool init() override;
  void setData(platform::Object* data) override;
  // The first shown of the goto, claim and done buttons.
  OvButton* getAvailableBtn() const;

  OvList* getRewardList() const { return rewards_; }

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  void onRewardTouch(platform::Object* sender, platform::ui::TouchEventType event);
  void onGotoTouch(platform::Object* sender, platform::ui::TouchEventType event);

  OvText* name_ = nullptr;
  OvButton* rewardButton_ = nullptr;
  OvButton* finishButton_ = nullptr;
  OvButton* gotoButton_ = nullptr;
  OvList* rewards_ = nullptr;
  platform::ui::ImageView* icon_ = nullptr;
};

using DailyTaskQuickOpenHandler = platform::Callback<void(DailyTaskVO*)>;

// The day's tasks with their progress and rewards, their claims, the way to where each is done, and the extra box
// earned by finishing enough of them.
class DailyTaskPanel : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_dailyTask.json";

  static DailyTaskPanel* create() { return platform::makeInitialized<DailyTaskPanel>(); }
  ~DailyTaskPanel() override;

  bool init() override;
  void initPanel() override;
  bool canShow() override;
  bool beforeShow() override;
  void onFirstShow() override;
  void guideProcess(GuideData* step) override;

  void setQuickOpenHander(const DailyTaskQuickOpenHandler& handler) { quickOpen_ = handler; }

  void onReceiveTasks(const rapidjson::Value& answer, const std::string& query);
  void onTasksFail(const std::string& code);
  void onReceiveReward(const rapidjson::Value& answer, const std::string& query);
  void onButtonClick(OvListItemRender* row);
  void onQuickOpenButtonClick(OvListItemRender* row);
  void onBoxClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onNewDay(platform::Object*);

  OvList* getList() const { return list_; }
  bool isBoxClaimable() const { return boxClaimable_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void requestTasks();
  void showBox(const rapidjson::Value& extra);

  platform::Ref<DailyTaskNetWork> netWork_;
  OvList* list_ = nullptr;
  std::string boxId_;
  bool boxClaimable_ = false;
  DailyTaskQuickOpenHandler quickOpen_;
  platform::Ref<DailyTaskVO> claimed_;
  OvText* boxText_ = nullptr;
  UILoadingBarProxy* boxBar_ = nullptr;
  OvButton* boxButton_ = nullptr;
  platform::ui::ImageView* boxImage_ = nullptr;
};

// Claimable first, then those still open, then those claimed.
bool sortDailyTaskVOByStatus(const DailyTaskVO* a, const DailyTaskVO* b);
