/*
 * Shows an integer between two bounds and lets two buttons move it by a step. Button touches and
 * bound changes that push the value out of range go through setValue(), which limits it, redraws
 * the text and buttons, and then tells the change handler. A bound change that leaves the value in
 * range only updates the buttons.
 */
#include "kit/OvNumericStepper.h"

#include <algorithm>

#include "kit/OvButton.h"
#include "kit/OvText.h"
#include "kit/Placeholder.h"
#include "platform/ui/LayoutReader.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

OvNumericStepper* OvNumericStepper::create() { return platform::makeInitialized<OvNumericStepper>(); }

OvNumericStepper* OvNumericStepper::create(Widget* placeholder) {
  if (!platform::require(placeholder != nullptr, "OvNumericStepper::create source can`t be NULL")) return nullptr;
  OvNumericStepper* stepper = create();
  if (!stepper) return nullptr;
  stepper->setPosition(placeholder->getPosition());
  stepper->setAnchorPoint(placeholder->getAnchorPoint());
  kit_placeholder::takePlaceInParent(placeholder, stepper);
  return stepper;
}

bool OvNumericStepper::init() {
  if (!Widget::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->widgetFromFile(kLayoutFile);
  if (!layout) return false;
  previousButton_ = layout->requireChild<OvButton>("PreviousButton");
  nextButton_ = layout->requireChild<OvButton>("NextButton");
  valueText_ = layout->requireChild<OvText>("ValueTF");
  if (!previousButton_ || !nextButton_ || !valueText_) return false;
  layout->requireChild<platform::ui::ImageView>("ValueBack");
  addChild(layout);
  ignoreContentAdaptWithSize(false);
  setSize(layout->getSize());
  valueText_->ignoreContentAdaptWithSize(true);
  previousButton_->addTouchEventListener({this, &OvNumericStepper::onPreviousTouch});
  nextButton_->addTouchEventListener({this, &OvNumericStepper::onNextTouch});
  // Written directly rather than through setValue(), so creation does not call the change handler.
  // With both bounds at 1, both buttons start disabled.
  valueText_->setText(value_);
  updateButtons();
  return true;
}

void OvNumericStepper::setMinimum(int minimum) {
  minimum_ = minimum;
  // setValue() also updates the buttons, hence the early return.
  if (value_ < minimum_) return setValue(minimum_);
  updateButtons();
}

void OvNumericStepper::setMaximum(int maximum) {
  maximum_ = maximum;
  if (value_ > maximum_) return setValue(maximum_);
  updateButtons();
}

void OvNumericStepper::setValue(int value) {
  // With bounds 1 to 5, value 4 and step 3, the next button asks for 7 and gets 5. With minimum 10
  // and maximum 5, any value becomes 10.
  value_ = std::max(minimum_, std::min(value, maximum_));
  valueText_->setText(value_);
  updateButtons();
  // Comes last, so the handler sees the new value, text and buttons. A handler that calls
  // setValue() unconditionally would recurse without end.
  changeHandler_(value_);
}

void OvNumericStepper::onPreviousBtnClick() { setValue(value_ - step_); }

void OvNumericStepper::onNextBtnClick() { setValue(value_ + step_); }

void OvNumericStepper::onPreviousTouch(platform::Object* /*sender*/, TouchEventType event) {
  if (event == TouchEventType::kEnded) onPreviousBtnClick();
}

void OvNumericStepper::onNextTouch(platform::Object* /*sender*/, TouchEventType event) {
  if (event == TouchEventType::kEnded) onNextBtnClick();
}

// At a bound the matching button is disabled; when the bounds are equal, both are.
void OvNumericStepper::updateButtons() {
  if (value_ <= minimum_) {
    previousButton_->disable();
  } else {
    previousButton_->active();
  }
  if (value_ >= maximum_) {
    nextButton_->disable();
  } else {
    nextButton_->active();
  }
}
