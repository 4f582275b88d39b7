/*
 * Declares a panel that acts as the delegate of its own wheel: the wheel reports touches and stops
 * by index through touchInWheel and stopWheelInIdx. Server answers arrive in refresh and
 * getSevenRew as JSON, and the day states are held as plain ints beside the selected day.
 */
#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "app/OvPanel.h"
#include "data/tables/ProgressionTables.h"
#include "screens/events/WidgetWheel.h"

// The seven-day login reward: the days on a carousel, each received once it has come.
class ExcitingActivitiesSevenLandingPanel : public OvPanel, public WidgetWheelDelegate1 {
 public:
  static constexpr char kLayoutFile[] = "_WonderfulActivity_SevenLanding.json";
  static constexpr int kDays = 7;
  // Numbering starts at 1, so a 0 equals neither state. stateOf returns an int, not a DayState.
  enum DayState { kCanReceive = 1, kReceived = 2 };

  static ExcitingActivitiesSevenLandingPanel* create() {
    return platform::makeInitialized<ExcitingActivitiesSevenLandingPanel>();
  }

  void initPanel() override;
  bool beforeShow() override;

  void HTTP_SEND_Enter();
  void refresh(const rapidjson::Value& answer, const std::string& query);
  void updatePanelInfo(int index);
  void touchInWheel(int index) override;
  void stopWheelInIdx(int index) override;
  void onReceiveBtnClicked(platform::Object* sender, platform::ui::TouchEventType event);
  void getSevenRew(const rapidjson::Value& answer, const std::string& query);
  void goToBag(int button, platform::Object* data);

  WidgetWheel1* getWheel() const { return wheel_; }
  int getSelectedDay() const { return selectedDay_; }
  const std::vector<int>& getDayStates() const { return states_; }

 private:
  int stateOf(int day) const;
  RewardVector rewardOf(int day) const;

  // Null at first; getWheel returns it as it stands, so a caller must allow for null.
  WidgetWheel1* wheel_ = nullptr;
  platform::ui::Widget* receive_ = nullptr;
  int selectedDay_ = 0;
  std::vector<int> states_;
};
