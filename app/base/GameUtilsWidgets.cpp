// GameUtils: widget geometry.

#include <algorithm>
#include <limits>

#include "app/base/GameUtils.h"
#include "platform/ui/Widget.h"

using platform::Node;
using platform::Point;
using platform::Rect;
using platform::Size;
using platform::ui::Widget;

namespace {

// Searches from the back and skips children that are not widgets; null means that no widget child
// is left.
Widget* lastChildWidget(const Widget* widget) {
  const auto& children = widget->getChildren();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (auto* found = dynamic_cast<Widget*>(child->get())) return found;
  }
  return nullptr;
}

}  // namespace

Rect GameUtils::getNodeRect(const Widget* widget, Widget* relativeWidget) {
  const Size size = widget->getSize();
  const Point anchor = widget->getAnchorPoint();
  // The position marks the anchor point, so the anchor's share of the size leads back to the
  // corner: a width of 100 with anchor 0.5 at x 80 starts at 30.
  Point origin = widget->getPosition() - Point{anchor.x * size.width, anchor.y * size.height};
  if (widget->getParent()) origin = widget->getParent()->convertToWorldSpace(origin);
  if (!relativeWidget) return {origin, size};
  const Node* renderer = relativeWidget->getVirtualRenderer();
  return {renderer->convertToNodeSpace(origin),
          {size.width * renderer->getScaleX(), size.height * renderer->getScaleY()}};
}

// Looks up the last widget child afresh in each round, since changeParent alters the list that an
// iterator would be walking. The loop ends only when no widget child remains; other nodes stay
// behind.
void GameUtils::moveAllChildrenTo(Widget* from, Widget* to) {
  while (Widget* child = lastChildWidget(from)) changeParent(child, to);
}

Rect GameUtils::getChildrenArea(const Widget* widget) {
  // Infinite starting bounds let the first child set all four, also at negative coordinates, where
  // a start at 0 would stay in the area.
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  float left = kInfinity;
  float bottom = kInfinity;
  float right = -kInfinity;
  float top = -kInfinity;
  bool any = false;
  for (const auto& node : widget->getChildren()) {
    const auto* child = dynamic_cast<const Widget*>(node.get());
    if (!child) continue;
    any = true;
    // Scaled size serves both the anchor offset and the far edges: 20 wide at scale 2 with anchor
    // 0.5 and x 50 spans 30 to 70.
    const Size size{child->getSize().width * child->getScaleX(), child->getSize().height * child->getScaleY()};
    const Point anchor = child->getAnchorPoint();
    const Point corner = child->getPosition() - Point{anchor.x * size.width, anchor.y * size.height};
    left = std::min(left, corner.x);
    bottom = std::min(bottom, corner.y);
    right = std::max(right, corner.x + size.width);
    top = std::max(top, corner.y + size.height);
  }
  return any ? Rect{{left, bottom}, {right, top}} : Rect();
}
