/*
 * Scrolls content by moving one inner container inside a clipping view, and builds a list on top
 * that places its items in that container. Touches arrive directly or through a child, and both
 * routes end in the press, move and release handlers. Drags and timed glides then go through
 * scrollChildren(), which applies direction and boundaries and tells the listener, while jumps set
 * the position themselves. The frame clock runs while a finger is down or a glide is on, so each
 * place that stops it checks the other use first. The list only marks itself dirty on a change and
 * arranges its items in the next layout pass.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/Clock.h"

namespace platform::ui {

bool ScrollView::init() {
  if (!Layout::init()) return false;
  innerContainer_ = Layout::create();
  // The qualified call matters: innerContainer_ is already set here, so the view's own addChild()
  // would try to put the container into itself.
  Layout::addChild(innerContainer_, 1, kNoTag);
  setClippingEnabled(true);
  setTouchEnabled(true);
  return true;
}

// Y grows upwards and the container hangs from its lower-left corner, so a new height must shift y
// to hold the top still. With a container 300 high at y = -200 the top is at 100; growing to 500
// puts y at -400. The clamp then covers a container that has shrunk so far that the old offset
// would leave a gap.
void ScrollView::setInnerContainerSize(Size size) {
  const Size view = getSize();
  const Size inner{std::max(size.width, view.width), std::max(size.height, view.height)};
  // Keeps the content's top where it was.
  const float top = innerContainer_->getPosition().y + innerContainer_->getSize().height;
  innerContainer_->setSize(inner);
  const Point position{innerContainer_->getPosition().x, top - inner.height};
  innerContainer_->setPosition(clampToBoundaries(position));
}

void ScrollView::addChild(Node* child, int zOrder, int tag) {
  // Until init() has made the container, children go to the view itself.
  if (innerContainer_) {
    innerContainer_->addChild(child, zOrder, tag);
  } else {
    Layout::addChild(child, zOrder, tag);
  }
}

void ScrollView::removeChild(Node* child, bool withCleanup) {
  // A child that does not sit in the container, such as the container itself, is left to the base
  // class.
  if (child && innerContainer_ && child->getParent() == innerContainer_.get()) {
    innerContainer_->removeChild(child, withCleanup);
  } else {
    Layout::removeChild(child, withCleanup);
  }
}

void ScrollView::removeAllScrollChildren() { innerContainer_->removeAllChildren(); }

// Zero or negative while the container is at least as high as the view: a view of 200 over a
// container of 500 gives -300, the lowest y a scroll may reach.
float ScrollView::topBoundaryY() const { return getSize().height - innerContainer_->getSize().height; }

float ScrollView::rightBoundaryX() const { return getSize().width - innerContainer_->getSize().width; }

Point ScrollView::clampToBoundaries(Point position) const {
  // std::clamp needs its lower bound not to exceed the upper one, so the boundary is capped at 0.
  // A container smaller than the view is thereby pinned at 0 instead of getting an inverted range.
  return {std::clamp(position.x, std::min(rightBoundaryX(), 0.0f), 0.0f),
          std::clamp(position.y, std::min(topBoundaryY(), 0.0f), 0.0f)};
}

void ScrollView::jumpToTop() {
  // A running glide adds relative steps, so left alone it would carry the content on from the
  // place jumped to. Jumps also ignore the direction setting, unlike the glides, whose steps drop
  // a locked axis.
  stopAutoScrollChildren();
  innerContainer_->setPosition({innerContainer_->getPosition().x, topBoundaryY()});
  scrollingEvent();
}

void ScrollView::jumpToBottom() {
  stopAutoScrollChildren();
  innerContainer_->setPosition({innerContainer_->getPosition().x, 0});
  scrollingEvent();
}

void ScrollView::jumpToLeft() {
  stopAutoScrollChildren();
  innerContainer_->setPosition({0, innerContainer_->getPosition().y});
  scrollingEvent();
}

void ScrollView::jumpToRight() {
  stopAutoScrollChildren();
  innerContainer_->setPosition({rightBoundaryX(), innerContainer_->getPosition().y});
  scrollingEvent();
}

void ScrollView::jumpToPercentVertical(float percent) {
  stopAutoScrollChildren();
  // The vertical percentage runs against y, since the top has the most negative offset. With a
  // boundary of -300, 0 gives -300, 25 gives -225 and 100 gives 0.
  const float y = topBoundaryY() * (1 - std::clamp(percent, 0.0f, 100.0f) / 100);
  innerContainer_->setPosition({innerContainer_->getPosition().x, y});
  scrollingEvent();
}

void ScrollView::jumpToPercentHorizontal(float percent) {
  stopAutoScrollChildren();
  // No inversion here, as the left edge is at x = 0: with a boundary of -300, 25 percent gives
  // -75.
  const float x = rightBoundaryX() * std::clamp(percent, 0.0f, 100.0f) / 100;
  innerContainer_->setPosition({x, innerContainer_->getPosition().y});
  scrollingEvent();
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
  startAutoScrollChildrenWithDestination({innerContainer_->getPosition().x, topBoundaryY()}, seconds, attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
  startAutoScrollChildrenWithDestination({innerContainer_->getPosition().x, 0}, seconds, attenuated);
}

void ScrollView::scrollToLeft(float seconds, bool attenuated) {
  startAutoScrollChildrenWithDestination({0, innerContainer_->getPosition().y}, seconds, attenuated);
}

void ScrollView::scrollToRight(float seconds, bool attenuated) {
  startAutoScrollChildrenWithDestination({rightBoundaryX(), innerContainer_->getPosition().y}, seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
  const float y = topBoundaryY() * (1 - std::clamp(percent, 0.0f, 100.0f) / 100);
  startAutoScrollChildrenWithDestination({innerContainer_->getPosition().x, y}, seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
  const float x = rightBoundaryX() * std::clamp(percent, 0.0f, 100.0f) / 100;
  startAutoScrollChildrenWithDestination({x, innerContainer_->getPosition().y}, seconds, attenuated);
}

void ScrollView::startAutoScrollChildrenWithDestination(Point destination, float seconds, bool attenuated) {
  // The destination becomes an offset once, at the start; a container moved or resized during the
  // glide does not change the distance still to go.
  startAutoScrollChildrenBy(destination - innerContainer_->getPosition(), seconds, attenuated);
}

void ScrollView::startAutoScrollChildrenBy(Point offset, float seconds, bool attenuated) {
  // Without a duration there is nothing to divide by in update(), so the whole offset is taken as
  // one step, still subject to direction and boundaries.
  if (seconds <= 0) {
    stopAutoScrollChildren();
    scrollChildren(offset.x, offset.y);
    return;
  }
  autoScrolling_ = true;
  autoScrollOffset_ = offset;
  autoScrollDone_ = {};
  autoScrollSeconds_ = seconds;
  autoScrollElapsed_ = 0;
  autoScrollAttenuated_ = attenuated;
  scheduleUpdate();
}

void ScrollView::stopAutoScrollChildren() {
  if (!autoScrolling_) return;
  autoScrolling_ = false;
  bouncingBack_ = false;
  // A finger that is down still needs the clock, because touchClock_ dates its moves for the
  // inertia.
  if (!touching_) unscheduleUpdate();
}

// Where the glide has got to at a progress from 0 to 1.
Point ScrollView::along(float progress) const {
  // Attenuated: fast at first, slowing down towards the end.
  if (autoScrollAttenuated_) progress = 1 - (1 - progress) * (1 - progress);
  return {autoScrollOffset_.x * progress, autoScrollOffset_.y * progress};
}

void ScrollView::update(float seconds) {
  if (touching_) touchClock_ += seconds;
  if (!autoScrolling_) return;
  autoScrollElapsed_ += seconds;
  const bool last = hasReached(autoScrollElapsed_, autoScrollSeconds_);
  // The last step aims at the full offset itself, so the glide's end does not depend on how the
  // frames divided the time. Each step is the difference from what was already done, which keeps
  // rounding from adding up.
  const Point reached = last ? autoScrollOffset_ : along(std::min(autoScrollElapsed_ / autoScrollSeconds_, 1.0f));
  const Point step = reached - autoScrollDone_;
  autoScrollDone_ = reached;
  const bool goOn = scrollChildren(step.x, step.y);
  if (!goOn || last) stopAutoScrollChildren();
}

// Returns whether the whole step was possible. For example, with the container at y = -10 and dy =
// 30 the wanted y is 20; without a bounce it is held at 0, the content moves by 10, the listener
// hears kScrolling and then kScrollToBottom, and the result is false.
bool ScrollView::scrollChildren(float dx, float dy) {
  if (direction_ == Direction::kVertical) dx = 0;
  if (direction_ == Direction::kHorizontal) dy = 0;
  // False also ends a glide, so one started on a view without a direction stops at its first step.
  if (direction_ == Direction::kNone) return false;
  const Point wanted = innerContainer_->getPosition() + Point{dx, dy};
  // A drag may pull the content past its edges when it bounces; the release brings it back.
  const Point allowed = bounceEnabled_ && (dragging_ || bouncingBack_) ? wanted : clampToBoundaries(wanted);
  const Point move = allowed - innerContainer_->getPosition();
  moveChildren(move.x, move.y);
  scrollingEvent();
  // Content moving up (dy > 0) uncovers its bottom, hence the bottom event for a positive step;
  // content moving right likewise uncovers its left edge.
  if (allowed.y != wanted.y)
    sendScrollEvent(dy > 0 ? ScrollViewEventType::kScrollToBottom : ScrollViewEventType::kScrollToTop);
  if (allowed.x != wanted.x)
    sendScrollEvent(dx > 0 ? ScrollViewEventType::kScrollToLeft : ScrollViewEventType::kScrollToRight);
  return allowed == wanted;
}

void ScrollView::moveChildren(float dx, float dy) {
  innerContainer_->setPosition(innerContainer_->getPosition() + Point{dx, dy});
}

void ScrollView::sendScrollEvent(ScrollViewEventType event) {
  // The call runs on a copy, so a listener that registers another one meanwhile does not replace
  // the callback being executed.
  const ScrollViewListener listener = scrollListener_;
  listener(this, event);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
  const bool accepted = Layout::onTouchBegan(touch);
  // A press counts only when the base class accepts the touch; otherwise no clock is started and
  // no glide is interrupted.
  if (accepted) handlePressLogic(touch);
  return accepted;
}

void ScrollView::onTouchMoved(const Touch& touch) {
  Layout::onTouchMoved(touch);
  handleMoveLogic(touch);
}

void ScrollView::onTouchEnded(const Touch& touch) {
  Layout::onTouchEnded(touch);
  handleReleaseLogic(touch);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
  Layout::onTouchCancelled(touch);
  handleReleaseLogic(touch);
}

// A child's touch becomes a drag of the view once it has moved far enough; the child then loses its focus, so its
// release no longer counts as ending on it.
void ScrollView::interceptTouchEvent(TouchEventType event, Widget* sender, const Touch& touch) {
  switch (event) {
    case TouchEventType::kBegan: handlePressLogic(touch); break;
    case TouchEventType::kMoved: {
      const Point offset = touch.location - touch.startLocation;
      // Once dragging, the distance no longer matters, so a finger returning to its start keeps
      // scrolling. An offset of (3, 4) is exactly 5 long and still belongs to the child; (3, 5)
      // starts the drag.
      if (dragging_ || std::hypot(offset.x, offset.y) > kChildFocusCancelOffset) {
        sender->setFocused(false);
        handleMoveLogic(touch);
      }
      break;
    }
    case TouchEventType::kEnded:
    case TouchEventType::kCanceled: handleReleaseLogic(touch); break;
    case TouchEventType::kLongTouch: break;
  }
  Layout::interceptTouchEvent(event, sender, touch);
}

void ScrollView::handlePressLogic(const Touch& /*touch*/) {
  // Must come before scheduleUpdate(): stopping a glide with no finger registered unschedules the
  // clock that this touch needs.
  stopAutoScrollChildren();
  dragging_ = false;
  touching_ = true;
  touchClock_ = 0;
  moveSamples_.clear();
  scheduleUpdate();
}

void ScrollView::handleMoveLogic(const Touch& touch) {
  dragging_ = true;
  Point delta = touch.getDelta();
  const Point position = innerContainer_->getPosition();
  // The test looks at the position before this move, so the move that crosses the edge counts in
  // full and the following ones by half: 20 points of finger travel move the content by 10.
  if (bounceEnabled_ && clampToBoundaries(position) != position) delta = {delta.x / 2, delta.y / 2};
  scrollChildren(delta.x, delta.y);
  // Samples are dated by the frame clock, so several moves within one frame share a time. The
  // halved delta is what gets stored.
  moveSamples_.push_back({touchClock_, delta});
}

void ScrollView::handleReleaseLogic(const Touch& /*touch*/) {
  // A release without a press or a drag before it, including a second report of the same release,
  // does nothing.
  if (!touching_ && !dragging_) return;
  const bool dragged = dragging_;
  // Cleared before any glide starts: scrollChildren() lets content pass the edges while dragging_
  // is set and bounce is enabled, which inertia must not do.
  dragging_ = false;
  touching_ = false;
  // Bringing content back from beyond an edge takes precedence over inertia; a touch that never
  // became a drag starts neither.
  if (dragged && !bounceBack() && inertiaScrollEnabled_) startInertia();
  moveSamples_.clear();
  // The clock is left running only if one of the two glides has just begun.
  if (!autoScrolling_) unscheduleUpdate();
}

// The speed of the finger's last moves goes on, slowing down evenly.
void ScrollView::startInertia() {
  const float since = touchClock_ - kInertiaSampleSeconds;
  Point moved;
  // The counted moves happened after the move before them, or after the press.
  float start = 0;
  for (const MoveSample& sample : moveSamples_) {
    if (sample.time < since) {
      start = sample.time;
      continue;
    }
    moved = moved + sample.delta;
  }
  // Moves within one frame count as a frame's worth.
  const float seconds = std::max(touchClock_ - start, 1 / 60.0f);
  Point velocity{moved.x / seconds, moved.y / seconds};
  // The locked axis is dropped before the speed is measured, so sideways wobble cannot lift a slow
  // release over the minimum.
  if (direction_ == Direction::kVertical) velocity.x = 0;
  if (direction_ == Direction::kHorizontal) velocity.y = 0;
  const float speed = std::hypot(velocity.x, velocity.y);
  if (speed < kInertiaMinSpeed) return;
  // The time cap applies from 4000 points per second on; faster releases go farther but not
  // longer.
  const float glide = std::min(speed / kInertiaDeceleration, kInertiaMaxSeconds);
  // An attenuated glide starts at twice its average speed.
  startAutoScrollChildrenBy({velocity.x * glide / 2, velocity.y * glide / 2}, glide, true);
}

// Content pulled past an edge glides back to it; true when it had to.
bool ScrollView::bounceBack() {
  const Point position = innerContainer_->getPosition();
  const Point inside = clampToBoundaries(position);
  if (inside == position) return false;
  // A y below the allowed range means the content was pulled down and a gap shows above its top,
  // hence the top event.
  if (inside.y > position.y) sendScrollEvent(ScrollViewEventType::kBounceTop);
  if (inside.y < position.y) sendScrollEvent(ScrollViewEventType::kBounceBottom);
  if (inside.x > position.x) sendScrollEvent(ScrollViewEventType::kBounceRight);
  if (inside.x < position.x) sendScrollEvent(ScrollViewEventType::kBounceLeft);
  startAutoScrollChildrenBy(inside - position, kBounceBackSeconds, true);
  // Marks the glide as one that may run outside the boundaries. Without it the first step would be
  // clamped straight to the edge and end the glide.
  bouncingBack_ = autoScrolling_;
  return true;
}

void ScrollView::onSizeChanged() {
  Layout::onSizeChanged();
  // Passing the current size again enlarges a container that has become smaller than the view and
  // clamps the offset anew. The check covers a size change before init() has made the container.
  if (innerContainer_) setInnerContainerSize(innerContainer_->getSize());
}

void ScrollView::copySpecialProperties(Widget* source) {
  Layout::copySpecialProperties(source);
  const auto* view = dynamic_cast<const ScrollView*>(source);
  if (!view) return;
  // A virtual call, so a list applies its own direction rules here.
  setDirection(view->direction_);
  setInnerContainerSize(view->getInnerContainerSize());
  bounceEnabled_ = view->bounceEnabled_;
  inertiaScrollEnabled_ = view->inertiaScrollEnabled_;
}

void ScrollView::copyClonedWidgetChildren(Widget* source) {
  const auto* view = dynamic_cast<const ScrollView*>(source);
  if (!view) return Layout::copyClonedWidgetChildren(source);
  // Iterates over a copy of the child list, so changes to the original during cloning cannot
  // invalidate the loop. Children that are not widgets are not cloned.
  for (Node* child : std::vector(view->getScrollChildren())) {
    if (auto* widget = dynamic_cast<Widget*>(child)) {
      if (Widget* copy = widget->clone()) addChild(copy);
    }
  }
}

// List view.

bool ListView::init() {
  if (!ScrollView::init()) return false;
  setDirection(Direction::kVertical);
  return true;
}

void ListView::pushBackDefaultItem() { insertDefaultItem(static_cast<int>(items_.size())); }

void ListView::insertDefaultItem(int index) {
  if (!itemModel_) return;
  if (Widget* item = itemModel_->clone()) insertCustomItem(item, index);
}

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, static_cast<int>(items_.size())); }

void ListView::insertCustomItem(Widget* item, int index) {
  if (!require(item, "cannot add a null item") || !require(!item->getParent(), "the item already has a parent")) {
    return;
  }
  // Out-of-range indices are pulled to the nearest end: with three items, -2 becomes 0 and 9
  // becomes 3.
  const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(items_.size())));
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), Ref(item));
  // Comes after the insertion into items_, because the item's leading margin depends on whether it
  // is the first one. A former first item gets its margin when the list is next arranged.
  remedyLayoutParameter(item);
  innerContainer_->addChild(item);
  requestRefreshView();
}

void ListView::removeItem(int index) {
  Widget* item = getItem(index);
  if (!item) return;
  // Erasing the entry drops the list's reference; this one keeps the item valid for the lines
  // below.
  const Ref<Widget> kept{item};
  items_.erase(items_.begin() + index);
  if (item->getParent() == innerContainer_.get()) innerContainer_->removeChild(item);
  requestRefreshView();
}

// On an empty list the index is -1, for which getItem() gives null and nothing happens.
void ListView::removeLastItem() { removeItem(static_cast<int>(items_.size()) - 1); }

void ListView::removeAllItems() {
  // The local vector keeps the items alive until the container has let go of them, while items_ is
  // already empty. Other children of the container stay.
  const std::vector<Ref<Widget>> items = std::exchange(items_, {});
  std::vector<Node*> children;
  children.reserve(items.size());
  for (const Ref<Widget>& item : items) children.push_back(item.get());
  innerContainer_->removeChildren(children);
  requestRefreshView();
}

void ListView::reorderItem(Widget* item, int index) {
  const auto found = std::find(items_.begin(), items_.end(), item);
  if (found == items_.end()) return;
  const Ref<Widget> kept(item);
  items_.erase(found);
  // The index counts places after the item has been taken out: moving A to 2 in A B C D gives B C
  // A D.
  const auto at = static_cast<std::ptrdiff_t>(std::clamp(index, 0, static_cast<int>(items_.size())));
  items_.insert(items_.begin() + at, kept);
}

Widget* ListView::getItem(int index) const {
  return index >= 0 && index < static_cast<int>(items_.size()) ? items_[index].get() : nullptr;
}

int ListView::getIndex(const Widget* item) const {
  const auto found = std::find(items_.begin(), items_.end(), item);
  return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void ListView::setItemsMargin(float margin) {
  itemsMargin_ = margin;
  requestRefreshView();
}

void ListView::setGravity(Gravity gravity) {
  gravity_ = gravity;
  requestRefreshView();
}

void ListView::setDirection(Direction direction) {
  // A list runs one way only.
  ScrollView::setDirection(direction == Direction::kHorizontal ? Direction::kHorizontal : Direction::kVertical);
  // These comparisons rely on the order of the Gravity enumerators: the three horizontal ones come
  // before kTop. A gravity of the wrong axis falls back to centered.
  if (direction_ == Direction::kVertical && gravity_ >= Gravity::kTop) gravity_ = Gravity::kCenterHorizontal;
  if (direction_ == Direction::kHorizontal && gravity_ < Gravity::kTop) gravity_ = Gravity::kCenterVertical;
  requestRefreshView();
}

void ListView::refreshView() {
  // Cleared first, so a refresh requested while arranging stays pending for the next layout pass.
  refreshNeeded_ = false;
  arrangeItems();
}

void ListView::doLayout() {
  Layout::doLayout();
  if (refreshNeeded_) refreshView();
}

// Overwrites only the leading margin, top or left, and keeps the other sides. The first item gets
// 0, so the spacing appears between items and not before them.
void ListView::remedyLayoutParameter(Widget* item) {
  using LinearGravity = LinearLayoutParameter::Gravity;
  LinearLayoutParameter* parameter = item->getLayoutParameter();
  if (!parameter) {
    parameter = LinearLayoutParameter::create();
    item->setLayoutParameter(parameter);
  }
  const bool first = !items_.empty() && items_.front() == item;
  auto margin = parameter->getMargin();
  if (direction_ == Direction::kVertical) {
    margin.top = first ? 0 : itemsMargin_;
    parameter->setGravity(gravity_ == Gravity::kLeft    ? LinearGravity::kLeft
                          : gravity_ == Gravity::kRight ? LinearGravity::kRight
                                                        : LinearGravity::kCenterHorizontal);
  } else {
    margin.left = first ? 0 : itemsMargin_;
    parameter->setGravity(gravity_ == Gravity::kTop      ? LinearGravity::kTop
                          : gravity_ == Gravity::kBottom ? LinearGravity::kBottom
                                                         : LinearGravity::kCenterVertical);
  }
  parameter->setMargin(margin);
}

// Items stack from the top (from the left), the container as large as they need.
void ListView::arrangeItems() {
  // Items taken out of the container by other means are dropped here, so items_ may shrink without
  // removeItem().
  std::erase_if(items_, [&](const Widget* item) { return item->getParent() != innerContainer_.get(); });
  float length = 0;
  // Margins must be settled for all items before anything is placed, since the vertical cursor
  // starts from the final height. Three items 40 high with a margin of 10 need 40 + 50 + 50 = 140.
  for (Widget* item : items_) {
    remedyLayoutParameter(item);
    const auto margin = item->getLayoutParameter()->getMargin();
    length +=
        direction_ == Direction::kVertical ? margin.top + item->getSize().height : margin.left + item->getSize().width;
  }
  const Size view = getSize();
  if (direction_ == Direction::kVertical) {
    setInnerContainerSize({view.width, length});
  } else {
    setInnerContainerSize({length, view.height});
  }
  updateInnerContainerSize();
  // Read back rather than taken from the computed length, as the container is never smaller than
  // the view and the hook above may resize it. In a view 200 high the three items above start from
  // 200 and get their bottoms at 160, 110 and 60.
  const Size inner = innerContainer_->getSize();
  float cursor = direction_ == Direction::kVertical ? inner.height : 0;
  for (Widget* item : items_) {
    const auto margin = item->getLayoutParameter()->getMargin();
    const Size size = item->getSize();
    const Point anchor = item->getAnchorPoint();
    const auto gravity = item->getLayoutParameter()->getGravity();
    using LinearGravity = LinearLayoutParameter::Gravity;
    if (direction_ == Direction::kVertical) {
      const float left = gravity == LinearGravity::kLeft    ? 0
                         : gravity == LinearGravity::kRight ? inner.width - size.width
                                                            : (inner.width - size.width) / 2;
      const float bottom = cursor - margin.top - size.height;
      // Positions refer to the anchor point, so the lower-left corner is shifted by the anchor's
      // share of the size.
      item->setPosition({left + anchor.x * size.width, bottom + anchor.y * size.height});
      cursor = bottom;
    } else {
      const float bottom = gravity == LinearGravity::kBottom ? 0
                           : gravity == LinearGravity::kTop  ? inner.height - size.height
                                                             : (inner.height - size.height) / 2;
      const float left = cursor + margin.left;
      item->setPosition({left + anchor.x * size.width, bottom + anchor.y * size.height});
      cursor = left + size.width;
    }
  }
}

// Empty because arrangeItems() has already sized the container; an override runs after that and
// before the items are placed.
void ListView::updateInnerContainerSize() {}

void ListView::interceptTouchEvent(TouchEventType event, Widget* sender, const Touch& touch) {
  ScrollView::interceptTouchEvent(event, sender, touch);
  // The base call comes first because a drag takes the focus from the sender, so a release that
  // ends a scroll selects nothing.
  if (event != TouchEventType::kEnded || !sender->isFocused()) return;
  // The item the touch ended on is the direct child of the container that holds the sender.
  for (Node* node = sender; node; node = node->getParent()) {
    if (node->getParent() != innerContainer_.get()) continue;
    // Stored before the listener is called, so that it can ask for the index. A container child
    // that is not an item gives -1; a sender outside the container never gets here.
    curSelectedIndex_ = getIndex(dynamic_cast<Widget*>(node));
    const ListViewListener listener = listViewListener_;
    listener(this, ListViewEventType::kOnSelectedItemEnd);
    break;
  }
}

void ListView::onSizeChanged() {
  ScrollView::onSizeChanged();
  // The items' cross-axis alignment depends on the view's size, so they must be placed again.
  requestRefreshView();
}

void ListView::copySpecialProperties(Widget* source) {
  ScrollView::copySpecialProperties(source);
  const auto* list = dynamic_cast<const ListView*>(source);
  if (!list) return;
  // The copy shares the same prototype instead of cloning it.
  itemModel_ = list->itemModel_;
  // Has to follow the base call, whose setDirection() may replace the gravity with a centered one.
  gravity_ = list->gravity_;
  itemsMargin_ = list->itemsMargin_;
}

void ListView::copyClonedWidgetChildren(Widget* source) {
  const auto* list = dynamic_cast<const ListView*>(source);
  if (!list) return ScrollView::copyClonedWidgetChildren(source);
  // Goes through items_ and pushBackCustomItem() so that the copies are registered as items in the
  // same order; the inherited version would only add them to the container.
  for (Widget* item : list->items_) {
    if (Widget* copy = item->clone()) pushBackCustomItem(copy);
  }
}

}  // namespace platform::ui
