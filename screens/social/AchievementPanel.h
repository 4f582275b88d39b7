#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "data/AchievementVO.h"
#include "kit/OvListProtocol.h"
#include "net/ExploreNetWork.h"
#include "platform/Callback.h"

class ItemIcon;
class OvButton;
class OvList;
class OvText;
class ToggleButtonBar;
class UILoadingBarProxy;
namespace platform::ui {
class ImageView;
}  // namespace platform::ui

// An achievement: icon, title, description, reward, and either the claim button or the progress bar.
class AchievementListItemRender : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_achievementListItemRender.json";
  static constexpr int kGetActionTag = 301;

  static AchievementListItemRender* create() { return platform::makeInitialized<AchievementListItemRender>(); }
  bool init() override;
  void setData(platform::Object* data) override;
  // Plays the claim animation over the row, with the current layer's touches off meanwhile, then runs the callback;
  // a row leaving the stage meanwhile ends the animation and runs the callback there.
  void playGetAction(const platform::Callback<void()>& callback);
  bool isPlayingGetAction() const { return playing_; }

  OvButton* getRewardButton() const { return getRewardButton_; }

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }
  void onExit() override;

 private:
  void onGetRewardTouch(platform::Object* sender, platform::ui::TouchEventType event);
  void onGetActionDone();
  void endGetAction();

  platform::ui::ImageView* icon_ = nullptr;
  OvText* name_ = nullptr;
  OvText* description_ = nullptr;
  OvText* rewardNum_ = nullptr;
  ItemIcon* rewardIcon_ = nullptr;
  OvButton* getRewardButton_ = nullptr;
  platform::ui::Widget* progressBack_ = nullptr;
  UILoadingBarProxy* progressBar_ = nullptr;
  bool playing_ = false;
  platform::Callback<void()> done_;
};

// The player's achievements in four category tabs; a claimed achievement makes way for its follow-up.
class AchievementPanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_achievement.json";
  static constexpr int kCategoryCount = 4;

  static AchievementPanel* create() { return platform::makeInitialized<AchievementPanel>(); }
  ~AchievementPanel() override;

  bool init() override;
  void initPanel() override;
  void refresh();

  void onReceiveAchievements(const rapidjson::Value& answer, const std::string& query);
  void getReward(OvListItemRender* row);
  void onReceiveReward(const rapidjson::Value& answer, const std::string& query);
  void playDone();
  bool onTabSelected(OvButton* button, int index);
  bool listFilterFuc(platform::Object* data);
  void refreshRemind();

  int getSelectedCategory() const { return selectedCategory_; }
  bool isClaiming() const { return claiming_; }
  OvList* getList() const { return list_; }
  ToggleButtonBar* getTabBar() const { return tabBar_; }
  platform::ui::Widget* getTabRemind(int index) const;
  platform::Array* getData() const { return data_; }

 protected:
  void onEnter() override;

 private:
  void sortData();
  // The row on the screen that shows that achievement, or null.
  AchievementListItemRender* rowShowing(const AchievementVO* achievement) const;
  // The claim is over: the next may go; the data is sorted again and shown when asked.
  void finishClaim(bool showData);

  platform::Ref<AchievementNetWork> netWork_;
  OvList* list_ = nullptr;
  ToggleButtonBar* tabBar_ = nullptr;
  platform::ui::Widget* tabReminds_[kCategoryCount] = {};
  int selectedCategory_ = 1;
  bool claiming_ = false;
  platform::Ref<AchievementVO> claimed_;
  platform::Weak<AchievementListItemRender> claimedRow_;
  platform::Ref<platform::Array> data_{platform::Array::create()};
};

// Claimable first; then the lower condition type.
bool acivPanel_sortByFinishFlagAndID(const AchievementVO* a, const AchievementVO* b);
