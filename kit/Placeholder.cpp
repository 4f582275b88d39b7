#include "kit/Placeholder.h"

#include <vector>

#include "app/base/GameUtils.h"
#include "platform/Node.h"

namespace kit_placeholder {

void takePlaceInParent(platform::Node* placeholder, platform::Node* replacement) {
  platform::Node* parent = placeholder->getParent();
  if (!parent) return;
  const platform::Ref<platform::Node> kept{placeholder};
  parent->addChild(replacement, placeholder->getZOrder());
  // In the placeholder's place among its siblings too: appended, it would be drawn, and touched, in front of the
  // widgets the layout put after the placeholder.
  parent->reorderChildBefore(replacement, placeholder);
  placeholder->removeFromParent();
}

void moveChildrenInOrder(platform::Node* from, platform::Node* to) {
  const std::vector<platform::Ref<platform::Node>> children = from->getChildren();
  for (const platform::Ref<platform::Node>& child : children) GameUtils::changeParent(child, to);
}

}  // namespace kit_placeholder
