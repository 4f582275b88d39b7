#pragma once

#include "platform/Callback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Widget.h"

class OvButton;
class OvText;

// A minus / value / plus control for choosing an amount within bounds, from the layout "_com_numericStepper.json"
// ("PreviousButton", "NextButton", "ValueBack", "ValueTF").
class OvNumericStepper : public platform::ui::Widget {
 public:
  static constexpr const char* kLayoutFile = "_com_numericStepper.json";
  using ChangeHandler = platform::Callback<void(int)>;

  // Null when the layout or one of its parts is missing.
  static OvNumericStepper* create();
  // In the place of the placeholder, at its position and anchor point.
  static OvNumericStepper* create(platform::ui::Widget* placeholder);
  bool init() override;

  virtual int getMinimum() const { return minimum_; }
  // Pulls the value up to the minimum if need be.
  virtual void setMinimum(int minimum);
  virtual int getMaximum() const { return maximum_; }
  // Pulls the value down to the maximum if need be.
  virtual void setMaximum(int maximum);
  virtual int getValue() const { return value_; }
  // Limited to the bounds (the minimum wins when they cross); the change handler hears of every call, also one that
  // changes nothing.
  virtual void setValue(int value);
  virtual void onPreviousBtnClick();
  virtual void onNextBtnClick();

  int getStep() const { return step_; }
  void setStep(int step) { step_ = step; }
  void setStepperChangeHandler(const ChangeHandler& handler) { changeHandler_ = handler; }

  OvButton* getPreviousButton() const { return previousButton_; }
  OvButton* getNextButton() const { return nextButton_; }
  OvText* getValueText() const { return valueText_; }

 private:
  void onPreviousTouch(platform::Object* sender, platform::ui::TouchEventType event);
  void onNextTouch(platform::Object* sender, platform::ui::TouchEventType event);
  void updateButtons();

  int minimum_ = 1;
  int maximum_ = 1;
  int value_ = 1;
  int step_ = 1;
  ChangeHandler changeHandler_;
  OvButton* previousButton_ = nullptr;  // Children of the layout, which the stepper holds.
  OvButton* nextButton_ = nullptr;
  OvText* valueText_ = nullptr;
};
