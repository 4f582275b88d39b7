#pragma once

#include "app/OvPanel.h"

// The first top-up offer: it shows the featured card (a touch opens its introduction) and leads to the top-up panel.
// It names no queue of its own: the hub opens it in queue 29.
class FirstCharge : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_Recharge.json";
  static constexpr char kFeaturedCard[] = "115";
  static constexpr int kFeaturedQuality = 3;

  static FirstCharge* create() { return platform::makeInitialized<FirstCharge>(); }

  void initPanel() override;

 private:
  void onRecharge(platform::Object* sender, platform::ui::TouchEventType event);
  void onCardTouched(platform::Object* sender, platform::ui::TouchEventType event);
};
