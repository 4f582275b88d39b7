/*
 * Arranges a widget's included children in a column from the top or in a centred row, and hides
 * the others. Adding or removing a child updates the included set but moves nothing; positions and
 * visibility change when layoutChildren runs, on a size change or on request.
 */
#include "kit/AutoIndentLayout.h"

#include "kit/Placeholder.h"
#include "platform/Log.h"

using platform::Node;
using platform::Point;
using platform::Size;

AutoIndentLayout* AutoIndentLayout::create(IndentDirection direction, float gap) {
  return platform::makeInitialized<AutoIndentLayout>(direction, gap);
}

AutoIndentLayout* AutoIndentLayout::create(IndentDirection direction, float gap, platform::ui::Widget* placeholder) {
  if (!platform::require(placeholder, "AutoIndentLayout::create source can`t be NULL!")) return nullptr;
  AutoIndentLayout* layout = create(direction, gap);
  if (!layout) return nullptr;
  layout->setPosition(placeholder->getPosition());
  layout->setAnchorPoint(placeholder->getAnchorPoint());
  layout->setZOrder(placeholder->getZOrder());
  kit_placeholder::moveChildrenInOrder(placeholder, layout);
  // Read before the swap and applied last, so a layout set off by the new size finds the children
  // already moved.
  const Size size = placeholder->getSize();
  kit_placeholder::takePlaceInParent(placeholder, layout);
  layout->setSize(size);
  return layout;
}

bool AutoIndentLayout::init(IndentDirection direction, float gap) {
  if (!Widget::init()) return false;
  direction_ = direction;
  gap_ = gap;
  ignoreContentAdaptWithSize(false);
  return true;
}

void AutoIndentLayout::addChild(Node* child, int zOrder, int tag) {
  // Must come before the base call, which gives the child its parent.
  if (child && !child->getParent() && !included_->contains(child)) included_->add(child);
  Widget::addChild(child, zOrder, tag);
}

void AutoIndentLayout::removeChild(Node* child, bool withCleanup) {
  included_->remove(child);
  Widget::removeChild(child, withCleanup);
}

void AutoIndentLayout::setChildIncludedInLayout(Node* child, bool included, bool layoutNow) {
  if (child && child->getParent() == this && included != isChildIncludedInLayout(child)) {
    if (included) {
      included_->add(child);
    } else {
      included_->remove(child);
    }
  }
  // Runs even if the child was null, foreign or already in the requested state.
  if (layoutNow) layoutChildren();
}

void AutoIndentLayout::onSizeChanged() {
  Widget::onSizeChanged();
  layoutChildren();
}

void AutoIndentLayout::layoutChildren() {
  const Size area = getSize();
  float total = 0;
  int count = 0;
  for (const platform::Ref<Node>& child : getChildren()) {
    if (!isChildIncludedInLayout(child)) continue;
    total += child->getContentSize().width;
    ++count;
  }
  if (count > 0) total += gap_ * static_cast<float>(count - 1);

  // Width 100, children 20 and 30 wide, gap 10: total is 60, so the row starts at 20 and ends at
  // 80.
  float cursorX = direction_ == IndentDirection::kCentredRow ? (area.width - total) / 2 : 0;
  float cursorY = area.height;
  const float rowY = direction_ == IndentDirection::kCentredRow ? area.height / 2 : 0;
  for (const platform::Ref<Node>& child : getChildren()) {
    if (!isChildIncludedInLayout(child)) {
      child->setVisible(false);
      continue;
    }
    // Overrides the caller's own setting: an included child that was hidden reappears at the next
    // layout.
    child->setVisible(true);
    const Size size = child->getContentSize();
    const Point anchor = child->getAnchorPoint();
    if (direction_ == IndentDirection::kColumn) {
      // cursorY is the child's top edge. From 100, a child 20 high with anchor 0.5 sits at 90;
      // with gap 10 the next top is 70.
      const Point position{0, cursorY - (1 - anchor.y) * size.height};
      child->setPosition(position);
      cursorY = position.y - anchor.y * size.height - gap_;
    } else {
      const Point position{cursorX + anchor.x * size.width, rowY};
      child->setPosition(position);
      cursorX = position.x + (1 - anchor.x) * size.width + gap_;
    }
  }
}
