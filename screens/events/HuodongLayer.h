#pragma once

#include <array>

#include "app/OvPanel.h"
#include "screens/guide/GuideComponent.h"

class OvButton;
class OvViewStack;
class ToggleButtonBar;

// The event window: four tabs (the energy meal, the goods store, the world boss and worship), each with a red point.
// The hub creates it on demand and forgets it when it hides.
class HuodongLayer : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_huodong.json";
  static constexpr char kComponentName[] = "HuodongLayer";
  enum Tab : int { kTabGetAp = 0, kTabStore = 1, kTabBoss = 2, kTabWorship = 3, kTabCount = 4 };

  static HuodongLayer* create() { return platform::makeInitialized<HuodongLayer>(); }
  HuodongLayer() = default;
  ~HuodongLayer() override;

  bool init() override;
  void initPanel() override;
  void onShow(OvPanel* closedPanel) override;
  void onFirstShow() override;
  void guideProcess(GuideData* step) override;

  // Selects the tab as a touch on its button would.
  void setShowingPanelIndex(int index);
  // The store tab renews its goods when it is the one shown (the game came back to the foreground).
  void refresh();
  void redPointUpdate(platform::Object* code = nullptr);

  OvViewStack* getViewStack() const { return stack_; }
  ToggleButtonBar* getTabBar() const { return tabs_; }
  OvPanel* getTab(int index) const;
  platform::ui::Widget* getRedPoint(int index) const { return redPoints_[index]; }

 protected:
  void onEnter() override;

 private:
  OvViewStack* stack_ = nullptr;
  ToggleButtonBar* tabs_ = nullptr;
  std::array<platform::ui::Widget*, kTabCount> redPoints_{};
  platform::Ref<platform::Array> views_{platform::Array::create()};
};
