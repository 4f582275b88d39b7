/*
 * Creates a clipping node with an optional stencil and keeps its alpha threshold between 0 and 1.
 */
#include "platform/ClippingNode.h"

#include <algorithm>

namespace platform {

ClippingNode* ClippingNode::create(Node* stencil) {
  ClippingNode* node = make<ClippingNode>();
  node->setStencil(stencil);
  return node;
}

void ClippingNode::setAlphaThreshold(float threshold) { alphaThreshold_ = std::clamp(threshold, 0.0f, 1.0f); }

}  // namespace platform
