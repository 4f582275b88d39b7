/*
 * Shows a row of pages of which one fills the view, and turns them by dragging or by a timed
 * scroll. Touches on the view and touches passed up from its children meet in the same press, move
 * and release handlers. A release picks a target page and calls scrollToPage, which starts the
 * scroll that update() carries out frame by frame, ending in pageTurningEvent. Pages sit at
 * multiples of the view's width relative to curPageIndex_, so the current page rests at x 0.
 */
#include "platform/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

bool PageView::init() {
  if (!Layout::init()) return false;
  setClippingEnabled(true);
  setTouchEnabled(true);
  return true;
}

void PageView::addPage(Layout* page) { insertPage(page, static_cast<int>(pages_.size())); }

void PageView::insertPage(Layout* page, int index) {
  if (!require(page, "cannot add a null page") || !require(!page->getParent(), "the page already has a parent")) {
    return;
  }
  const auto at = std::clamp(index, 0, static_cast<int>(pages_.size()));
  // The list holds its own reference besides the parent's. An index out of range is clamped: -1
  // inserts at the front.
  pages_.insert(pages_.begin() + at, Ref(page));
  page->setAnchorPoint({0, 0});
  page->setSize(getSize());
  Layout::addChild(page, 0, page->getTag());
  updateChildrenPosition();
  updateBoundaryPages();
}

void PageView::removePage(Layout* page) {
  const auto found = std::find(pages_.begin(), pages_.end(), page);
  if (found == pages_.end()) return;
  // Keeps the page alive until the function ends, since erasing it from the list and removing it
  // as a child may drop the last references.
  const Ref<Layout> kept{page};
  pages_.erase(found);
  Layout::removeChild(page, true);
  // After the last page goes, the index is 0 rather than -1.
  curPageIndex_ = std::clamp(curPageIndex_, 0, std::max(static_cast<int>(pages_.size()) - 1, 0));
  updateChildrenPosition();
  updateBoundaryPages();
}

void PageView::removePageAtIndex(int index) {
  if (Layout* page = getPage(index)) removePage(page);
}

void PageView::removeAllPages() {
  // The list is emptied before the loop, and the temporary that now holds the references lives
  // until the loop ends.
  for (Layout* page : std::exchange(pages_, {})) Layout::removeChild(page, true);
  curPageIndex_ = 0;
  updateBoundaryPages();
}

Layout* PageView::getPage(int index) const {
  return index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[index].get() : nullptr;
}

void PageView::updateChildrenPosition() {
  const float width = getSize().width;
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    // With a width of 320 and current page 1, pages 0, 1 and 2 stand at -320, 0 and 320.
    pages_[i]->setPosition({(static_cast<float>(i) - static_cast<float>(curPageIndex_)) * width, 0});
  }
}

bool PageView::scrollPages(float dx) {
  if (pages_.empty() || dx == 0) return false;
  for (Layout* page : pages_) page->setPosition(page->getPosition() + Point{dx, 0});
  return true;
}

void PageView::scrollToPage(int index) {
  Layout* page = getPage(index);
  if (!page) return;
  // Set before the scroll starts, so the index already names the target while the pages are still
  // moving.
  curPageIndex_ = index;
  const float distance = -page->getPosition().x;
  if (distance == 0) {
    pageTurningEvent();
    return;
  }
  // The speed covers one page width in kTurnSeconds; a shorter way takes less time and two pages
  // take twice as long.
  startAutoScroll(distance, getSize().width / kTurnSeconds);
}

void PageView::startAutoScroll(float distance, float speed) {
  autoScrollDistance_ = distance;
  autoScrollTotal_ = distance;
  autoScrollStarts_.clear();
  for (const Layout* page : pages_) autoScrollStarts_.push_back(page->getPosition().x);
  autoScrollSpeed_ = std::abs(speed);
  autoScrolling_ = autoScrollSpeed_ > 0 && distance != 0;
  if (autoScrolling_) {
    scheduleUpdate();
  } else {
    // Without a usable speed or distance the move is made at once, and the event is still raised.
    scrollPages(distance);
    pageTurningEvent();
  }
}

// Leaves the pages where they are and raises no event.
void PageView::stopAutoScroll() {
  if (!autoScrolling_) return;
  autoScrolling_ = false;
  autoScrollDistance_ = 0;
  unscheduleUpdate();
}

void PageView::update(float seconds) {
  if (!autoScrolling_) return;
  // Capped at what is left, so it cannot overshoot: at speed 640 and 0.1 seconds, 100 is covered
  // in steps of 64 and 36.
  const float step = std::min(autoScrollSpeed_ * seconds, std::abs(autoScrollDistance_));
  const float dx = autoScrollDistance_ > 0 ? step : -step;
  autoScrollDistance_ -= dx;
  scrollPages(dx);
  if (std::abs(autoScrollDistance_) > 0.001f) return;
  // Cleared before the event, so a listener may start another scroll without it being cancelled
  // here.
  autoScrolling_ = false;
  unscheduleUpdate();
  // The steps' rounding would otherwise stay in the positions.
  if (autoScrollStarts_.size() == pages_.size()) {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
      pages_[i]->setPosition({autoScrollStarts_[i] + autoScrollTotal_, pages_[i]->getPosition().y});
    }
  }
  pageTurningEvent();
}

void PageView::pageTurningEvent() {
  updateBoundaryPages();
  // Called through a copy, so a listener may replace pageListener_ while it runs.
  const PageViewListener listener = pageListener_;
  listener(this, PageViewEventType::kTurning);
}

void PageView::handlePressLogic(const Touch& /*touch*/) { dragging_ = false; }

void PageView::handleMoveLogic(const Touch& touch) {
  if (autoScrolling_) return;
  dragging_ = true;
  scrollPages(touch.getDelta().x);
}

// Past half a page the drag turns to the neighbour in its direction, if there is one; otherwise the page comes back.
void PageView::handleReleaseLogic(const Touch& /*touch*/) {
  dragging_ = false;
  if (pages_.empty() || autoScrolling_) return;
  const Layout* current = getPage(curPageIndex_);
  if (!current) return;
  const float offset = current->getPosition().x;
  const float half = getSize().width / 2;
  const int count = static_cast<int>(pages_.size());
  int target = curPageIndex_;
  // With three pages 300 wide, dragging page 0 to -160 passes -150 and targets page 1, which then
  // has 140 left to travel. A release without movement targets the current page and raises the
  // event at once.
  if (offset <= -half && curPageIndex_ < count - 1) target = curPageIndex_ + 1;
  if (offset >= half && curPageIndex_ > 0) target = curPageIndex_ - 1;
  scrollToPage(target);
}

bool PageView::onTouchBegan(const Touch& touch) {
  const bool accepted = Layout::onTouchBegan(touch);
  if (accepted) handlePressLogic(touch);
  return accepted;
}

void PageView::onTouchMoved(const Touch& touch) {
  Layout::onTouchMoved(touch);
  handleMoveLogic(touch);
}

void PageView::onTouchEnded(const Touch& touch) {
  Layout::onTouchEnded(touch);
  handleReleaseLogic(touch);
}

void PageView::onTouchCancelled(const Touch& touch) {
  Layout::onTouchCancelled(touch);
  handleReleaseLogic(touch);
}

void PageView::interceptTouchEvent(TouchEventType event, Widget* sender, const Touch& touch) {
  switch (event) {
    case TouchEventType::kBegan: handlePressLogic(touch); break;
    case TouchEventType::kMoved:
      // A touch on a child becomes a drag after enough sideways movement. From then on dragging_
      // keeps it one, even if the finger returns near its start.
      if (dragging_ || std::abs(touch.location.x - touch.startLocation.x) > kChildFocusCancelOffset) {
        sender->setFocused(false);
        handleMoveLogic(touch);
      }
      break;
    case TouchEventType::kEnded:
    case TouchEventType::kCanceled:
      if (dragging_) handleReleaseLogic(touch);
      break;
    case TouchEventType::kLongTouch: break;
  }
  Layout::interceptTouchEvent(event, sender, touch);
}

// Clears the request without arranging anything, because updateChildrenPosition places the pages.
void PageView::doLayout() {
  if (!isLayoutNeeded()) return;
  clearLayoutNeeded();
}

void PageView::onSizeChanged() {
  Layout::onSizeChanged();
  for (Layout* page : pages_) page->setSize(getSize());
  // During a scroll the positions belong to update(), so they are not reset.
  if (!autoScrolling_) updateChildrenPosition();
}

void PageView::copySpecialProperties(Widget* source) { Layout::copySpecialProperties(source); }

void PageView::copyClonedWidgetChildren(Widget* source) {
  const auto* view = dynamic_cast<const PageView*>(source);
  if (!view) return Layout::copyClonedWidgetChildren(source);
  for (Layout* page : view->pages_) {
    // Copies go through addPage so that they join pages_; plain children would not turn.
    if (auto* copy = dynamic_cast<Layout*>(page->clone())) addPage(copy);
  }
}

}  // namespace platform::ui
