#pragma once

#include "kit/ResourceBarWidget.h"

class OvTimer;

// The strip of gold, diamonds and action points at the top of most windows ("_com_resourceBar2.json"), with the
// count-down to the next action point and three buttons that open (and, tapped again, close) the windows to get more.
class ResourceBar2 : public ResourceBarWidget {
 public:
  static constexpr char kLayoutFile[] = "_com_resourceBar2.json";
  static constexpr char kTimerName[] = "ResourceBar2Timer";

  static ResourceBar2* create() { return platform::makeInitialized<ResourceBar2>(); }
  // In the placeholder's place: its position and z-order, in its parent.
  static ResourceBar2* create(platform::ui::Widget* placeholder) {
    return createInPlaceOf<ResourceBar2>(placeholder, "ResourceBar2");
  }
  bool init() override;

  // Besides the refresh, the AP timer's code sets the count-down again.
  void onResourcesChanged(platform::Object* code) override;
  void resetAPTimer(OvTimer* timer);

  OvTimer* getTimer() const { return timer_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void setTimerToAPTimeout();

  OvTimer* timer_ = nullptr;
};
