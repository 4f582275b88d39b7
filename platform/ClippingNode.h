#pragma once

#include "platform/Node.h"

namespace platform {

// Draws its children only where its stencil is (inverted: everywhere except there), counting as stencil the pixels
// whose alpha is above the threshold. Only the properties are kept; the stencil is retained, not a child.
class ClippingNode : public Node {
 public:
  static ClippingNode* create(Node* stencil = nullptr);

  Node* getStencil() const { return stencil_; }
  void setStencil(Node* stencil) { stencil_ = stencil; }
  bool isInverted() const { return inverted_; }
  void setInverted(bool inverted) { inverted_ = inverted; }
  // From 0 to 1; 1 counts every pixel of the stencil.
  float getAlphaThreshold() const { return alphaThreshold_; }
  void setAlphaThreshold(float threshold);

 private:
  Ref<Node> stencil_;
  bool inverted_ = false;
  float alphaThreshold_ = 1;
};

}  // namespace platform
