/*
 * Declares the tabbed reward window, which is both a panel and a guide component, so the panel
 * life cycle and the guide's steps act on the same tab bar.
 */
#pragma once

#include "app/OvPanel.h"
#include "screens/guide/GuideComponent.h"

class OvButton;
class OvViewStack;
class ToggleButtonBar;

// The reward window: the monthly sign-in, the level rewards and the gift code, each a tab.
class TargetRewardPanel : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_activity.json";
  // Must equal the number of views that initPanel adds to the stack.
  static constexpr int kTabs = 3;
  // Zero-based position of the level rewards among those views.
  static constexpr int kLevelRewardTab = 1;

  static TargetRewardPanel* create() { return platform::makeInitialized<TargetRewardPanel>(); }

  bool init() override;
  void initPanel() override;
  void onFirstShow() override;
  void guideProcess(GuideData* step) override;
  void onUpdateView(platform::Object* object);

  ToggleButtonBar* getTabBar() const { return bar_; }
  OvViewStack* getViewStack() const { return stack_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void showLevelRewardRemind();
  void showSignInRemind();

  OvViewStack* stack_ = nullptr;
  ToggleButtonBar* bar_ = nullptr;
  platform::ui::Widget* lvRewardRemind_ = nullptr;
  // Null if the layout or the tab bar is missing, as are the pointers above.
  platform::ui::Widget* signInRemind_ = nullptr;
};
