#pragma once

#include "platform/Node.h"

// Layouts are designed with plain widgets that screens swap for the kit's own; these put one in place of the other.
namespace kit_placeholder {

// The replacement joins the placeholder's parent at the placeholder's z-order and the placeholder leaves it. Nothing
// happens without a parent.
inline void takePlaceInParent(platform::Node* placeholder, platform::Node* replacement) {
  platform::Node* parent = placeholder->getParent();
  if (!parent) return;
  parent->addChild(replacement, placeholder->getZOrder());
  placeholder->removeFromParent();
}

// Every child moves over in its order, keeping its z-order.
inline void moveChildrenInOrder(platform::Node* from, platform::Node* to) {
  const std::vector<platform::Ref<platform::Node>> children = from->getChildren();
  for (const platform::Ref<platform::Node>& child : children) {
    child->removeFromParent(/*withCleanup=*/false);
    to->addChild(child, child->getZOrder());
  }
}

}  // namespace kit_placeholder
