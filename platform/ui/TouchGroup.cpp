#include "platform/ui/TouchGroup.h"

#include "platform/Director.h"

namespace platform::ui {
namespace {

// Front to back: later siblings before earlier ones, a widget's children before the widget.
Widget* findTarget(Node* node, Point worldPoint) {
  if (!node->isVisible()) return nullptr;
  const auto& children = node->getChildren();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (Widget* found = findTarget(*child, worldPoint)) return found;
  }
  auto* widget = dynamic_cast<Widget*>(node);
  if (widget && widget->isTouchEnabled() && widget->hitTest(worldPoint) &&
      widget->isClippingParentContainsPoint(worldPoint)) {
    return widget;
  }
  return nullptr;
}

}  // namespace

TouchGroup::TouchGroup() = default;

bool TouchGroup::init() {
  rootWidget_ = Layout::create();
  rootWidget_->setSize(Director::getInstance()->getDesignSize());
  addChild(rootWidget_);
  setTouchEnabled(true);
  return true;
}

Widget* TouchGroup::findTouchTarget(Point worldPoint) const { return findTarget(rootWidget_, worldPoint); }

bool TouchGroup::onTouchBegan(const Touch& touch) {
  touchedWidgets_.clear();
  const Ref<Widget> target{findTouchTarget(touch.location)};
  if (!target || !target->onTouchBegan(touch)) return false;
  touchedWidgets_.emplace_back(target);
  return true;
}

void TouchGroup::onTouchMoved(const Touch& touch) {
  for (Widget* widget : std::vector(touchedWidgets_)) widget->onTouchMoved(touch);
}

void TouchGroup::onTouchEnded(const Touch& touch) {
  for (Widget* widget : std::exchange(touchedWidgets_, {})) widget->onTouchEnded(touch);
}

void TouchGroup::onTouchCancelled(const Touch& touch) {
  for (Widget* widget : std::exchange(touchedWidgets_, {})) widget->onTouchCancelled(touch);
}

}  // namespace platform::ui
