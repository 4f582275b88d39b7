#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"

class OvEditBox;

// The gift code tab: a code typed by the player is redeemed by the server.
class GiftRewardPanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_act_giftRewardPanel.json";

  static GiftRewardPanel* create() { return platform::makeInitialized<GiftRewardPanel>(); }
  void initPanel() override;

  // The code without the blanks around it; an empty one is refused here.
  void clickButton(platform::Object* sender, platform::ui::TouchEventType event);
  void onHuodongGiftCallback(const rapidjson::Value& answer, const std::string& query);

  OvEditBox* getEditBox() const { return edit_; }
  static std::string trimmed(const std::string& text);

 private:
  OvEditBox* edit_ = nullptr;
};
