#pragma once

#include "app/OvPanel.h"
#include "platform/Containers.h"

class OvViewStack;
class ToggleButtonBar;
class CardIllustrationsLayer;

// The card catalogue: one tab per card category, each listing every collectable card by race.
class IllustrationsPanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_me_illustration.json";

  static IllustrationsPanel* create() { return platform::makeInitialized<IllustrationsPanel>(); }

  bool init() override;
  void initPanel() override;

  OvViewStack* getViewStack() const { return viewStack_; }
  ToggleButtonBar* getTabBar() const { return tabBar_; }
  CardIllustrationsLayer* getTab(int index) const;

 private:
  OvViewStack* viewStack_ = nullptr;
  ToggleButtonBar* tabBar_ = nullptr;
  platform::Ref<platform::Array> tabs_{platform::Array::create()};
};
