/*
 * Arranges child widgets in a column or a row, lazily. Changes to the type, the children or the
 * size only set a mark, and visit() runs doLayout() before drawing, so several changes in one
 * frame cost one pass. Each pass walks the children in their order, moving a running edge past
 * each child and its margins, while gravity decides the placement across.
 */
#include "platform/ui/Layout.h"

#include <algorithm>
#include <vector>

namespace platform::ui {
namespace {

using Gravity = LinearLayoutParameter::Gravity;

std::vector<Widget*> childWidgets(const Node& parent) {
  std::vector<Widget*> widgets;
  for (Node* child : parent.getChildren()) {
    // Plain nodes are skipped, so they keep their position and take up no room.
    if (auto* widget = dynamic_cast<Widget*>(child)) widgets.push_back(widget);
  }
  return widgets;
}

LinearLayoutParameter::Margin marginOf(const Widget& widget) {
  const LinearLayoutParameter* parameter = widget.getLayoutParameter();
  // A widget without a layout parameter is placed with the default margin.
  return parameter ? parameter->getMargin() : LinearLayoutParameter::Margin{};
}

Gravity gravityOf(const Widget& widget) {
  const LinearLayoutParameter* parameter = widget.getLayoutParameter();
  return parameter ? parameter->getGravity() : Gravity::kNone;
}

// The position that puts the child's edges where the layout wants them.
float placeAt(float lowEdge, float length, float anchor) { return lowEdge + anchor * length; }

}  // namespace

void Layout::setLayoutType(Type type) {
  layoutType_ = type;
  requestDoLayout();
}

void Layout::setBackGroundColorOpacity(int opacity) { backGroundColorOpacity_ = std::clamp(opacity, 0, kOpaque); }

void Layout::addChild(Node* child, int zOrder, int tag) {
  Widget::addChild(child, zOrder, tag);
  requestDoLayout();
}

void Layout::removeChild(Node* child, bool withCleanup) {
  Widget::removeChild(child, withCleanup);
  requestDoLayout();
}

void Layout::visit() {
  doLayout();
  Widget::visit();
}

void Layout::onSizeChanged() {
  Widget::onSizeChanged();
  requestDoLayout();
}

void Layout::doLayout() {
  if (!layoutNeeded_) return;
  // Cleared before arranging, so a request made while children are being placed survives for the
  // next pass. Absolute and relative layouts only clear the mark.
  layoutNeeded_ = false;
  if (layoutType_ == Type::kVertical) layOutVertically();
  if (layoutType_ == Type::kHorizontal) layOutHorizontally();
}

void Layout::layOutVertically() {
  float top = getSize().height;
  for (Widget* child : childWidgets(*this)) {
    const auto margin = marginOf(*child);
    const Size size = child->getSize();
    const Point anchor = child->getAnchorPoint();
    float left = margin.left;
    switch (gravityOf(*child)) {
      case Gravity::kRight: left = getSize().width - margin.right - size.width; break;
      // Unequal margins shift the child off centre: with width 200, child width 50 and margins 10
      // and 0, left is 75 + 10 = 85.
      case Gravity::kCenterHorizontal: left = (getSize().width - size.width) / 2 + margin.left - margin.right; break;
      default: break;
    }
    // Y grows upwards, so the edge moves down from the height. From top 100, a child 20 high with
    // margins 5 above and 3 below has its bottom at 75, and the next starts from 72.
    const float bottom = top - margin.top - size.height;
    child->setPosition({placeAt(left, size.width, anchor.x), placeAt(bottom, size.height, anchor.y)});
    top = bottom - margin.bottom;
  }
}

void Layout::layOutHorizontally() {
  float left = 0;
  for (Widget* child : childWidgets(*this)) {
    const auto margin = marginOf(*child);
    const Size size = child->getSize();
    const Point anchor = child->getAnchorPoint();
    // Without a vertical gravity the child hangs from the top edge, below its top margin.
    float bottom = getSize().height - margin.top - size.height;
    switch (gravityOf(*child)) {
      case Gravity::kBottom: bottom = margin.bottom; break;
      case Gravity::kCenterVertical: bottom = (getSize().height - size.height) / 2 + margin.bottom - margin.top; break;
      default: break;
    }
    const float childLeft = left + margin.left;
    child->setPosition({placeAt(childLeft, size.width, anchor.x), placeAt(bottom, size.height, anchor.y)});
    left = childLeft + size.width + margin.right;
  }
}

void Layout::copySpecialProperties(Widget* source) {
  const auto* layout = dynamic_cast<const Layout*>(source);
  if (!layout) return;
  // Goes through the setter so that the copy is marked for arranging.
  setLayoutType(layout->layoutType_);
  setClippingEnabled(layout->clippingEnabled_);
  backGroundColorType_ = layout->backGroundColorType_;
  backGroundColor_ = layout->backGroundColor_;
  backGroundColorOpacity_ = layout->backGroundColorOpacity_;
  backGroundImage_ = layout->backGroundImage_;
}

}  // namespace platform::ui
