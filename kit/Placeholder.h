#pragma once

namespace platform {
class Node;
}

// Layouts are designed with plain widgets that screens swap for the kit's own; these put one in place of the other.
// What a kit widget copies of its placeholder (position, anchor, size, name, z-order) differs by class and is left to
// its create function.
namespace kit_placeholder {

// With a parent, the replacement joins it at the placeholder's z-order and place among its siblings, and the
// placeholder leaves it. Nothing happens without a parent. The placeholder lives at least until the swap is done.
void takePlaceInParent(platform::Node* placeholder, platform::Node* replacement);

// Every child, widget or not, moves over in its order, keeping its z-order and tag.
void moveChildrenInOrder(platform::Node* from, platform::Node* to);

}  // namespace kit_placeholder
