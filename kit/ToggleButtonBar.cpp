/*
 * Keeps a group of buttons apart from the child list and holds one of them toggled. A finished
 * touch leads to setSelectedButton, which asks the handler first, then the bound stack, and
 * changes the selection only when both agree. selectedButton_ and selectedIndex_ describe the same
 * tab, so adding, removing and selecting must keep them in step.
 */
#include "kit/ToggleButtonBar.h"

#include "kit/Placeholder.h"
#include "platform/Log.h"

ToggleButtonBar* ToggleButtonBar::create(platform::ui::Widget* placeholder) {
  if (!platform::require(placeholder, "ToggleButtonBar::create source can`t be NULL")) return nullptr;
  ToggleButtonBar* bar = create();
  if (!bar) return nullptr;
  if (auto* layout = dynamic_cast<platform::ui::Layout*>(placeholder)) bar->setLayoutType(layout->getLayoutType());
  bar->setPosition(placeholder->getPosition());
  bar->setSize(placeholder->getSize());
  bar->setZOrder(placeholder->getZOrder());
  // Moving a child here does not make it a tab: buttons_ is filled only by addButton.
  kit_placeholder::moveChildrenInOrder(placeholder, bar);
  kit_placeholder::takePlaceInParent(placeholder, bar);
  return bar;
}

void ToggleButtonBar::addButton(OvButton* button, bool addAsChild) {
  if (!button || containsButton(button)) return;
  buttons_->add(button);
  button->setPressedActionEnabled(false);
  // A button that already has a parent stays there and still works as a tab.
  if (addAsChild && !button->getParent()) addChild(button);
  button->addTouchEventListener({this, &ToggleButtonBar::onButtonTouched});
}

void ToggleButtonBar::removeButton(OvButton* button, bool layoutNow) {
  if (!containsButton(button)) return;
  // Keeps the button alive to the end of the method, as the group and the parent may hold the last
  // references to it.
  const platform::Ref<OvButton> kept(button);
  buttons_->remove(button);
  // The selection follows the group: a removed tab is selected no more, and the index keeps naming the selected tab
  // when one before it goes (left as it was, it would name the next tab or none).
  if (button == selectedButton_) selectedButton_ = nullptr;
  selectedIndex_ = buttons_->indexOf(selectedButton_);
  if (button->getParent() == this) {
    removeChild(button);
    if (layoutNow) doLayout();
  }
}

void ToggleButtonBar::removeAllButton() {
  // The group is emptied only after the loop, so it is not changed while it is walked.
  for (const platform::Ref<platform::Object>& object : *buttons_) {
    auto* button = static_cast<OvButton*>(object.get());
    if (button->getParent() == this) removeChild(button);
  }
  buttons_->clear();
  selectedButton_ = nullptr;
  selectedIndex_ = -1;
}

OvButton* ToggleButtonBar::getButtonAt(int index) const {
  // An index outside the group gives null, so setSelectedIndex(-1, ...) clears the selection.
  return index >= 0 && index < buttons_->count() ? buttons_->at<OvButton>(index) : nullptr;
}

void ToggleButtonBar::setSelectedIndex(int index, bool runHandler) {
  setSelectedButton(getButtonAt(index), runHandler);
}

void ToggleButtonBar::setSelectedButton(OvButton* button, bool runHandler) {
  const bool again = button == selectedButton_;
  if (again && !stillRunFunction_) return;
  const int index = buttons_->indexOf(button);
  bool agreed = true;
  if (runHandler && selectedHandler_) agreed = selectedHandler_(button, index);
  // After the handler's refusal the stack is not asked and keeps its view.
  if (runHandler && agreed) {
    if (OvViewStack* stack = viewStack_.get()) agreed = stack->setSelectedIndex(index);
  }
  // A refusal leaves the old tab toggled. A repeated selection also stops here: its handler and
  // stack have run, and the look is already right.
  if (!agreed || again) return;
  if (selectedButton_) selectedButton_->setToggle(false);
  selectedButton_ = button;
  if (button) button->setToggle(true);
  selectedIndex_ = index;
}

void ToggleButtonBar::onButtonTouched(platform::Object* sender, platform::ui::TouchEventType event) {
  if (event != platform::ui::TouchEventType::kEnded) return;
  auto* button = dynamic_cast<OvButton*>(sender);
  if (button && containsButton(button)) setSelectedButton(button, true);
}

void ToggleButtonBar::updateRedPointAtIndex(int index, bool on) {
  OvButton* button = getButtonAt(index);
  if (!button) return;
  platform::Node* point = button->Node::getChildByName("remind");
  if (!point) point = dynamic_cast<platform::ui::Widget*>(button->getChildByTag(kRedPointTag));
  if (!point) point = button->getVirtualRenderer()->getChildByTag(kRedPointTag);
  if (point) point->setVisible(on);
}
