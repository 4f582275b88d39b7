/*
 * Runs the dialog in which the player picks a count and sees its price. The setters may be called
 * before the dialog is shown, because each builds the widgets first through ensureBuilt. Changes
 * of the stepper reach onValueChanged, which updates the number shown, and the yes button passes
 * the final count to the confirm handler and then hides the panel.
 */
#include "screens/social/BuyTimePanel.h"

#include "kit/OvButton.h"
#include "kit/OvNumericStepper.h"
#include "kit/OvText.h"
#include "platform/ui/LayoutReader.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

bool BuyTimePanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelBuyTime;
  return true;
}

void BuyTimePanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (Widget* placeholder = layout->requireChild<Widget>("NumericStepper")) {
    stepper_ = OvNumericStepper::create(placeholder);
    if (stepper_) stepper_->setStepperChangeHandler({this, &BuyTimePanel::onValueChanged});
  }
  numText_ = layout->requireChild<OvText>("NumTF");
  titleText_ = layout->requireChild<OvText>("TitleTF");
  if (auto* yes = layout->requireChild<OvButton>("AlertYesButton")) {
    yes->addTouchEventListener({this, &BuyTimePanel::onYesClick});
  }
  if (auto* cancel = layout->requireChild<OvButton>("AlertCancelButton")) {
    cancel->addTouchEventListener({this, &BuyTimePanel::onCloseBtnClicked});
  }
}

void BuyTimePanel::ensureBuilt() {
  // The check keeps the second and later setters from loading the layout again.
  if (!isInitialized()) initPanel();
}

void BuyTimePanel::setNumericValue(int value) {
  ensureBuilt();
  if (stepper_) stepper_->setValue(value);
}

void BuyTimePanel::setNumericMinimum(int minimum) {
  ensureBuilt();
  if (stepper_) stepper_->setMinimum(minimum);
}

void BuyTimePanel::setNumericMaximum(int maximum) {
  ensureBuilt();
  if (stepper_) stepper_->setMaximum(maximum);
}

void BuyTimePanel::setTitle(const std::string& title) {
  ensureBuilt();
  if (titleText_) titleText_->setText(title);
}

void BuyTimePanel::onValueChanged(int value) {
  // Without a price function the count itself is shown.
  if (numText_) numText_->setText(priceFunction_ ? priceFunction_(value) : value);
}

void BuyTimePanel::onYesClick(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  // The handler may drop the last outside reference to this panel; the local one keeps it alive
  // until beforeHide has run.
  const platform::Ref<BuyTimePanel> keepAlive{this};
  // The handler gets the count, not the price, and 0 if the layout had no stepper.
  if (confirmHandler_) confirmHandler_(stepper_ ? stepper_->getValue() : 0);
  beforeHide();
}
