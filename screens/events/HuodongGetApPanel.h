#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"

// The energy meal tab of the event window: at meal hours the player collects AP once with the food button.
class HuodongGetApPanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_huodongGetAP.json";

  static HuodongGetApPanel* create() { return platform::makeInitialized<HuodongGetApPanel>(); }
  ~HuodongGetApPanel() override;

  void initPanel() override;
  // The food button shows exactly while the meal is there to collect.
  void refresh();
  void onFoodBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onHuodongApCallback(const rapidjson::Value& answer, const std::string& query);
  void onGetAPRemindChanged(platform::Object* code);

  platform::ui::Widget* getFoodButton() const { return foodButton_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  platform::ui::Widget* foodButton_ = nullptr;
};
