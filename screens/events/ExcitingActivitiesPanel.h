#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/OvPanel.h"

class OvButton;
class OvViewStack;
class ToggleButtonBar;
namespace platform::ui {
class ScrollView;
}  // namespace platform::ui

// The activities hub: a scrolling row of tab buttons over a view stack. The server says which of the eight activities
// are open; those with a red point come first.
class ExcitingActivitiesPanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_WonderfulActivity.json";
  static constexpr int kTabCount = 8;
  static constexpr int kShownTabs = 5;

  static ExcitingActivitiesPanel* create() { return platform::makeInitialized<ExcitingActivitiesPanel>(); }

  bool init() override;
  void initPanel() override;
  void onFirstShow() override;

  void HTTP_SEND_Enter();
  void HTTP_RECEIVE_Enter(const rapidjson::Value& answer, const std::string& query);
  void redPointUpdate(platform::Object* object);
  void onUpdateView(platform::Object* object);
  OvButton* getBtnFromAvailableBtns(const std::string& name) const;
  static void setRemindVisible(OvButton* button, bool visible);
  static bool isRemindVisible(OvButton* button);
  // Whether the flags behind the tab's red point are set.
  static bool hasRedPoint(int index);
  void showRandL();
  void onLeftBtnClicked(platform::Object* sender, platform::ui::TouchEventType event);
  void onRightBtnClicked(platform::Object* sender, platform::ui::TouchEventType event);

  ToggleButtonBar* getTabBar() const { return bar_; }
  OvViewStack* getViewStack() const { return stack_; }
  const std::vector<int>& getOpenFlags() const { return open_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void selectFirstTabWhenNone();
  float contentX() const;
  float contentRight() const;
  void moveContentTo(float x);

  platform::ui::ScrollView* dragLayer_ = nullptr;
  ToggleButtonBar* bar_ = nullptr;
  OvViewStack* stack_ = nullptr;
  platform::ui::Widget* left_ = nullptr;
  platform::ui::Widget* right_ = nullptr;
  platform::Ref<platform::Array> availableButtons_{platform::Array::create()};
  float tabWidth_ = 0;
  std::vector<int> open_;
};
