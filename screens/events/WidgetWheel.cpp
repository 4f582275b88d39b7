/*
 * Places items around a circle from a single pixel offset and turns that offset by drag or by
 * animation. Touches arrive at onClickSelf: moves change the offset directly, while a release
 * either starts autoPlay, which update carries on frame by frame to a whole step, or counts as a
 * tap. Each change of offset goes through updateWithPos, which derives scale, position, depth and
 * visibility anew. Items have to be added before resetPos, because it fixes the count used for the
 * spacing.
 */
#include "screens/events/WidgetWheel.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

using platform::ui::TouchEventType;
using platform::ui::Widget;

bool WidgetWheel::init() {
  if (!Widget::init()) return false;
  ignoreContentAdaptWithSize(false);
  setSize({640, 230});
  setTouchEnabled(true);
  addTouchEventListener({this, &WidgetWheel::onClickSelf});
  return true;
}

void WidgetWheel::addWhellWidget(Widget* widget) {
  if (!widget) return;
  // Holds the widget while it is between its old parent and the wheel.
  const platform::Ref<Widget> keep{widget};
  items_->add(widget);
  widget->removeFromParent();
  widget->setTouchEnabled(false);
  widget->setPosition({0, 0});
  addChild(widget);
}

void WidgetWheel::resetPos() {
  currentIndex_ = 1;
  offset_ = 0;
  dragging_ = false;
  lastX_ = 0;
  itemCount_ = items_->count();
  updateWithPos(0);
}

void WidgetWheel::updateWithPos(float offset) {
  if (itemCount_ <= 0) return;
  const int stepAngle = 360 / itemCount_;
  for (int i = 0; i < itemCount_ && i < items_->count(); ++i) {
    Widget* item = items_->at<Widget>(i);
    if (!item) continue;
    // With five items the spacing is 72 degrees. At offset 80, half a step, item 0 stands at 36
    // and item 4 at 324.
    const int angle = static_cast<int>(stepAngle * offset / kStep + i * stepAngle) % 360;
    const double radians = angle * std::numbers::pi / 180;
    const double s = std::sin(radians);
    const double c = std::cos(radians);
    item->setScale(static_cast<float>(1 - std::abs(s) * (1 - tuning_.minScale)));
    item->setPositionX(static_cast<float>(kRadius * s));
    item->setZOrder(static_cast<int>(kRadius * c));
    // The remainder keeps the sign of the offset, so the angle can be negative. Folding gives the
    // shorter way to the front: both 324 and -324 become 36.
    int distance = std::abs(angle);
    if (distance > 180) distance = 360 - distance;
    const bool shown = distance <= tuning_.outerAngle;
    item->setVisible(shown);
    item->setOpacity(shown ? 255 : 0);
  }
}

void WidgetWheel::updateWithIdx(int i) {
  offset_ = i * kRadius;
  updateWithPos(offset_);
  currentIndex_ = tuning_.indexBase - i;
}

void WidgetWheel::onClickSelf(platform::Object*, TouchEventType type) {
  switch (type) {
    case TouchEventType::kBegan: ccTouchBegan(); break;
    case TouchEventType::kMoved: ccTouchMoved(); break;
    case TouchEventType::kEnded:
    case TouchEventType::kCanceled: ccTouchEnded(); break;
    default: break;
  }
}

void WidgetWheel::ccTouchBegan() { lastX_ = getTouchStartPos().x; }

void WidgetWheel::ccTouchMoved() {
  const float x = getTouchMovePos().x;
  if (!dragging_) {
    // Small movements remain a tap. Once the threshold is passed, lastX_ restarts at the current
    // place, so the wheel does not jump by the distance already covered.
    if (std::abs(x - lastX_) < kDragThreshold) return;
    dragging_ = true;
    lastX_ = x;
    if (dragDelegate_) dragDelegate_->startTouchWheel();
    return;
  }
  offset_ += x - lastX_;
  lastX_ = x;
  updateWithPos(offset_);
}

void WidgetWheel::ccTouchEnded() {
  if (dragging_) {
    // A release is kCanceled when it lands outside the wheel; its place is then the last move's.
    const float endX = getTouchEndPos().x;
    direction_ = endX > getTouchStartPos().x ? 1 : -1;
    autoPlay();
  } else {
    touchInWheel();
  }
  dragging_ = false;
  lastX_ = 0;
}

void WidgetWheel::autoPlay() {
  const int step = static_cast<int>(kStep);
  // The division truncates towards zero, so an offset on the other side of zero from the direction
  // ends up one step too far, and the next two lines take that step back. Offset 50 turning right
  // gives 160; offset -50 turning right gives 160 first, then 0.
  target_ = (static_cast<int>(offset_ / kStep) + static_cast<int>(direction_)) * step;
  if (direction_ > 0 && offset_ < 0) target_ -= step;
  if (direction_ < 0 && offset_ > 0) target_ += step;
  turning_ = true;
  scheduleUpdate();
}

void WidgetWheel::update(float seconds) {
  if (!turning_) return;
  offset_ += 2 * kStep * direction_ * seconds;
  const bool reached = direction_ > 0 ? offset_ >= target_ : offset_ <= target_;
  if (!reached) {
    updateWithPos(offset_);
    return;
  }
  // A positive offset brings the later items to the front. With five items, target 160 gives r = 1
  // and index 5, while target -160 gives r = -1 and index 2.
  const int k = target_ / static_cast<int>(kStep);
  const int r = itemCount_ > 0 ? k % itemCount_ : 0;
  currentIndex_ = r == 0 ? 1 : r > 0 ? itemCount_ + 1 - r : 1 - r;
  // Drops the overshoot of the last frame, so the wheel rests exactly on a step.
  offset_ = static_cast<float>(target_);
  updateWithPos(offset_);
  turning_ = false;
  unscheduleUpdate();
  target_ = 0;
  // Comes last, when the turn's state is already cleared, so a delegate that starts another turn
  // from here does not have it undone.
  if (delegate_) delegate_->stopWheelInIdx(currentIndex_);
}

void WidgetWheel::touchInWheel() {
  if (delegate_) delegate_->touchInWheel(currentIndex_);
}
