#include "platform/ui/Widget.h"

#include <algorithm>
#include <vector>

#include "platform/ui/Layout.h"

namespace platform::ui {

LinearLayoutParameter* LinearLayoutParameter::clone() const {
  LinearLayoutParameter* copy = create();
  copy->gravity_ = gravity_;
  copy->margin_ = margin_;
  return copy;
}

Widget::Widget() = default;

Widget::~Widget() = default;

bool Widget::init() { return true; }

Widget* Widget::getChildByName(std::string_view name) const {
  for (Node* child : getChildren()) {
    auto* widget = dynamic_cast<Widget*>(child);
    if (!widget) continue;
    if (widget->getName() == name) return widget;
    if (Widget* found = widget->getChildByName(name)) return found;
  }
  return nullptr;
}

void Widget::setSize(Size size) {
  customSize_ = size;
  updateContentAdaptSize();
}

void Widget::setContentSize(Size size) { setSize(size); }

void Widget::ignoreContentAdaptWithSize(bool ignore) {
  ignoreSize_ = ignore;
  updateContentAdaptSize();
}

void Widget::updateContentAdaptSize() {
  // A subclass's onSizeChanged() may ask for the size again; one pass is enough.
  if (inSizeChange_) return;
  inSizeChange_ = true;
  Node::setContentSize(ignoreSize_ ? getContentAdaptSize() : customSize_);
  onSizeChanged();
  inSizeChange_ = false;
}

void Widget::setBright(bool bright) {
  bright_ = bright;
  if (!bright_) {
    onPressStateChangedToDisabled();
  } else {
    setBrightStyle(focused_ ? BrightStyle::kHighlight : BrightStyle::kNormal);
  }
}

void Widget::setBrightStyle(BrightStyle style) {
  brightStyle_ = style;
  if (!bright_) return;
  if (style == BrightStyle::kHighlight) {
    onPressStateChangedToPressed();
  } else {
    onPressStateChangedToNormal();
  }
}

void Widget::setFocused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  if (!bright_) {
    onPressStateChangedToDisabled();
  } else {
    setBrightStyle(focused ? BrightStyle::kHighlight : BrightStyle::kNormal);
  }
}

bool Widget::hitTest(Point worldPoint) const {
  const Point local = convertToNodeSpace(worldPoint);
  return Rect{{}, getSize()}.contains(local);
}

bool Widget::isClippingParentContainsPoint(Point worldPoint) const {
  for (const Node* node = getParent(); node; node = node->getParent()) {
    const auto* layout = dynamic_cast<const Layout*>(node);
    if (layout && layout->isClippingEnabled() && !layout->Widget::hitTest(worldPoint)) return false;
  }
  return true;
}

Rect Widget::getWorldBoundingBox() const {
  const Point corners[] = {convertToWorldSpace({}), convertToWorldSpace({getSize().width, 0}),
                           convertToWorldSpace({0, getSize().height}),
                           convertToWorldSpace({getSize().width, getSize().height})};
  Point low = corners[0];
  Point high = corners[0];
  for (const Point corner : corners) {
    low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
    high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
  }
  return {low, {high.x - low.x, high.y - low.y}};
}

bool Widget::onTouchBegan(const Touch& touch) {
  touchStartPos_ = touch.location;
  touchMovePos_ = touch.location;
  longTouchRaised_ = false;
  setFocused(true);
  if (longTouchEnabled_) scheduleOnce({this, &Widget::onLongTouchTimer}, longTouchSeconds_);
  const Ref<Widget> self{this};
  passToParents(TouchEventType::kBegan, touch);
  sendTouchEvent(TouchEventType::kBegan);
  return true;
}

void Widget::onTouchMoved(const Touch& touch) {
  touchMovePos_ = touch.location;
  const Ref<Widget> self{this};
  setFocused(hitTest(touch.location));
  passToParents(TouchEventType::kMoved, touch);
  sendTouchEvent(TouchEventType::kMoved);
}

void Widget::onTouchEnded(const Touch& touch) {
  touchEndPos_ = touch.location;
  const Ref<Widget> self{this};
  stopLongTouchTimer();
  const bool inside = focused_ && hitTest(touch.location) && !longTouchRaised_;
  passToParents(TouchEventType::kEnded, touch);
  sendTouchEvent(inside ? TouchEventType::kEnded : TouchEventType::kCanceled);
  // After the listener, so that a look it changed is the one the normal state starts from.
  setFocused(false);
}

void Widget::onTouchCancelled(const Touch& touch) {
  touchEndPos_ = touch.location;
  const Ref<Widget> self{this};
  stopLongTouchTimer();
  passToParents(TouchEventType::kCanceled, touch);
  sendTouchEvent(TouchEventType::kCanceled);
  setFocused(false);
}

void Widget::interceptTouchEvent(TouchEventType event, Widget* sender, const Touch& touch) {
  if (Widget* parent = getParentWidget()) parent->interceptTouchEvent(event, sender, touch);
}

void Widget::passToParents(TouchEventType event, const Touch& touch) {
  if (Widget* parent = getParentWidget()) parent->interceptTouchEvent(event, this, touch);
}

void Widget::sendTouchEvent(TouchEventType event) {
  const TouchEventListener listener = touchListener_;
  listener(this, event);
}

void Widget::onLongTouchTimer(float /*seconds*/) {
  if (!focused_) return;
  longTouchRaised_ = true;
  sendTouchEvent(TouchEventType::kLongTouch);
}

void Widget::stopLongTouchTimer() { unschedule({this, &Widget::onLongTouchTimer}); }

void Widget::onExit() {
  stopLongTouchTimer();
  setFocused(false);
  Node::onExit();
}

void Widget::setOpacity(int opacity) {
  Node::setOpacity(opacity);
  updateTextureOpacity();
}

void Widget::setColor(Color color) {
  Node::setColor(color);
  updateTextureColor();
}

Widget* Widget::clone() {
  Widget* copy = createCloneInstance();
  if (!copy) return nullptr;
  copy->copyProperties(this);
  copy->copyClonedWidgetChildren(this);
  return copy;
}

void Widget::copyProperties(Widget* source) {
  setName(source->getName());
  setTag(source->getTag());
  setZOrder(source->getZOrder());
  setAnchorPoint(source->getAnchorPoint());
  setPosition(source->getPosition());
  setScale(source->getScaleX(), source->getScaleY());
  setRotation(source->getRotation());
  setVisible(source->isVisible());
  setTouchEnabled(source->isTouchEnabled());
  setLongTouchEnabled(source->isLongTouchEnabled());
  setLongTouchSeconds(source->getLongTouchSeconds());
  setBright(source->isBright());
  ignoreSize_ = source->ignoreSize_;
  setSize(source->customSize_);
  if (source->layoutParameter_) setLayoutParameter(source->layoutParameter_->clone());
  copySpecialProperties(source);
  // After the special properties, which may load images that change the adapted size.
  setColor(source->getColor());
  setOpacity(source->getOpacity());
}

void Widget::copyClonedWidgetChildren(Widget* source) {
  for (Node* child : std::vector(source->getChildren())) {
    if (auto* widget = dynamic_cast<Widget*>(child)) {
      if (Widget* copy = widget->clone()) addChild(copy);
    }
  }
}

}  // namespace platform::ui
