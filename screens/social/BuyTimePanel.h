#pragma once

#include <string>

#include "app/OvPanel.h"
#include "platform/Callback.h"

class OvNumericStepper;
class OvText;

// The numeric dialog that buys more arena battles: a stepper for the count and its price.
class BuyTimePanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_buyTime.json";
  using ConfirmHandler = platform::Callback<void(int)>;
  using PriceFunction = platform::Callback<int(int)>;

  static BuyTimePanel* create() { return platform::makeInitialized<BuyTimePanel>(); }

  bool init() override;
  void initPanel() override;

  void setConfirmHandler(const ConfirmHandler& handler) { confirmHandler_ = handler; }
  void setPriceFunction(const PriceFunction& function) { priceFunction_ = function; }
  // Each builds the dialog first if need be, so the arena can set it up before it shows.
  void setNumericValue(int value);
  void setNumericMinimum(int minimum);
  void setNumericMaximum(int maximum);
  void setTitle(const std::string& title);

  OvNumericStepper* getStepper() const { return stepper_; }

 private:
  void ensureBuilt();
  void onValueChanged(int value);
  void onYesClick(platform::Object* sender, platform::ui::TouchEventType event);

  ConfirmHandler confirmHandler_;
  PriceFunction priceFunction_;
  OvNumericStepper* stepper_ = nullptr;
  OvText* numText_ = nullptr;
  OvText* titleText_ = nullptr;
};
