/*
 * Clips to a sprite that is created once and kept in a member, so that setClippingEnabled() can
 * detach it and later attach it again with its texture and size intact.
 */
#include "kit/UISpriteClippingNode.h"

#include "app/base/GameUtils.h"

UISpriteClippingNode::UISpriteClippingNode() : stencilSprite_(platform::Sprite::create()) {
  stencilSprite_->setAnchorPoint({0, 0});
  setAlphaThreshold(kAlphaThreshold);
}

void UISpriteClippingNode::setSpriteTexture(const std::string& file) {
  GameUtils::changeSpriteTexture(stencilSprite_, file.c_str());
  setContentSize(stencilSprite_->getContentSize());
}

void UISpriteClippingNode::setClippingEnabled(bool enabled) {
  clippingEnabled_ = enabled;
  // Without a stencil the node clips nothing.
  setStencil(enabled ? stencilSprite_.get() : nullptr);
}
