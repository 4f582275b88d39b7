#pragma once

#include <string>

#include "platform/ClippingNode.h"
#include "platform/Sprite.h"

// A clipping node whose stencil is a sprite; with clipping off it draws as a plain node.
class UISpriteClippingNode : public platform::ClippingNode {
 public:
  static constexpr float kAlphaThreshold = 0.05f;

  static UISpriteClippingNode* create() { return platform::make<UISpriteClippingNode>(); }
  UISpriteClippingNode();

  // The content size becomes the stencil's.
  void setSpriteTexture(const std::string& file);
  platform::Sprite* getStencilSprite() const { return stencilSprite_; }
  bool isClippingEnabled() const { return clippingEnabled_; }
  void setClippingEnabled(bool enabled);

 private:
  platform::Ref<platform::Sprite> stencilSprite_;
  bool clippingEnabled_ = false;
};
