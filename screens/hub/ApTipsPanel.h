#pragma once

#include "app/OvPanel.h"

class OvText;
class OvTimer;

// What the hub shows while its AP timer is held: the server time, today's AP purchases, the time to the next point
// and to full AP, and the regeneration interval.
class ApTipsPanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_ApTips.json";

  static ApTipsPanel* create() { return platform::makeInitialized<ApTipsPanel>(); }

  bool init() override;
  void initPanel() override;
  void refresh();

  OvTimer* getNextApTimer() const { return nextAp_; }
  OvTimer* getAllApTimer() const { return allAp_; }

 protected:
  void onEnter() override;

 private:
  void onNextApZero(OvTimer* timer);

  OvText* time_ = nullptr;
  OvText* buyTime_ = nullptr;
  OvText* apTime_ = nullptr;
  OvTimer* nextAp_ = nullptr;
  OvTimer* allAp_ = nullptr;
};
