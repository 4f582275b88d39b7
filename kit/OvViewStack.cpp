/*
 * Keeps a list of panels and shows the selected one. Selecting by index and clearing the stack
 * both go through setSelectedView, so hiding the old panel and calling viewChangedHandler happen
 * in one place.
 */
#include "kit/OvViewStack.h"

#include "kit/Placeholder.h"
#include "platform/Log.h"

OvViewStack* OvViewStack::create(platform::ui::Widget* placeholder) {
  if (!platform::require(placeholder, "OvViewStack::create source can`t be NULL")) return nullptr;
  auto* stack = platform::makeInitialized<OvViewStack>(placeholder->getSize());
  if (!stack) return nullptr;
  stack->setPosition(placeholder->getPosition());
  stack->setZOrder(placeholder->getZOrder());
  kit_placeholder::takePlaceInParent(placeholder, stack);
  return stack;
}

bool OvViewStack::init(platform::Size size) {
  if (!Layout::init()) return false;
  setSize(size);
  return true;
}

void OvViewStack::addView(ViewStackPanel* panel) { views_->add(panel); }

bool OvViewStack::setSelectedView(ViewStackPanel* panel) {
  if (panel == selectedView_) return false;
  // The new panel is asked first, so a refusal leaves the previous one on show.
  if (panel && !panel->show(this)) return false;
  if (const platform::Ref<ViewStackPanel> previous = selectedView_) {
    previous->beforeHide();
    previous->hide(false);
  }
  selectedView_ = panel;
  selectedIndex_ = views_->indexOf(panel);
  if (viewChangedHandler) viewChangedHandler(panel);
  return true;
}

bool OvViewStack::setSelectedIndex(int index) {
  return setSelectedView(index >= 0 && index < views_->count() ? views_->at<ViewStackPanel>(index) : nullptr);
}

void OvViewStack::removeAllView() {
  // Deselects before clearing, so that the shown panel is hidden while the stack still holds it.
  setSelectedView(nullptr);
  views_->clear();
}
