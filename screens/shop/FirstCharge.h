#pragma once

#include "app/OvPanel.h"

// The first top-up offer: it shows the featured card (a touch opens its introduction) and leads to the top-up panel.
// Its name is its queue's, so that the hub's button finds it showing and closes it.
class FirstCharge : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_Recharge.json";
  static constexpr char kFeaturedCard[] = "115";
  static constexpr int kFeaturedQuality = 3;

  static FirstCharge* create() { return platform::makeInitialized<FirstCharge>(); }

  bool init() override;
  void initPanel() override;

 private:
  void onRecharge(platform::Object* sender, platform::ui::TouchEventType event);
  void onCardTouched(platform::Object* sender, platform::ui::TouchEventType event);
};
