#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "platform/Geometry.h"

class OvButton;
class OvText;

// The popup that buys action points with diamonds, at the price of the day's next purchase. The buy button's tag
// holds what a touch does: buy, point to the top-up (not enough diamonds) or refuse (no purchase left today).
class BuyAPPanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_buyAp.json";
  enum State { kCanBuy = 0, kNoDiamonds = 1, kNoTimesLeft = 2 };

  static BuyAPPanel* create() { return platform::makeInitialized<BuyAPPanel>(); }

  bool init() override;
  void initPanel() override;
  void refresh();
  void onBuyAP(const rapidjson::Value& answer, const std::string& query);

  OvButton* getBuyButton() const { return buyButton_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void enterScreen();
  void onNewDay(platform::Object*) { refresh(); }
  void onBuy(platform::Object* sender, platform::ui::TouchEventType event);

  OvText* price_ = nullptr;
  OvText* left_ = nullptr;
  OvButton* buyButton_ = nullptr;
  platform::ui::Widget* noTimesMark_ = nullptr;
  platform::Color priceColor_;
};
