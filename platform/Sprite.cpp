/*
 * Builds sprites from a texture file or a sprite frame and keeps texture, rectangle and content
 * size in step. A plain texture goes through setTexture and setTextureRect, while setSpriteFrame
 * fills the same fields from the frame.
 */
#include "platform/Sprite.h"

namespace platform {

Sprite* Sprite::create(const std::string& file) {
  Texture* texture = TextureCache::getInstance()->load(file);
  if (!texture) return nullptr;
  Sprite* sprite = create();
  sprite->setTexture(texture);
  sprite->setImageName(file);
  return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (!frame) return nullptr;
  Sprite* sprite = createWithSpriteFrame(frame);
  // setSpriteFrame does not touch the image name, so it is set here.
  sprite->setImageName(name);
  return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  Sprite* sprite = create();
  sprite->setSpriteFrame(frame);
  return sprite;
}

Sprite::Sprite() { Node::setAnchorPoint({0.5f, 0.5f}); }

void Sprite::setTexture(Texture* texture) {
  texture_ = texture;
  setTextureRect({{}, texture ? texture->getSize() : Size()});
}

void Sprite::setTextureRect(Rect rect) {
  textureRect_ = rect;
  setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  spriteFrame_ = frame;
  if (!frame) return;
  texture_ = frame->getTexture();
  textureRect_ = frame->getRect();
  // setTextureRect would take the rectangle's size. A 64 by 64 image trimmed to 50 by 40 keeps a
  // content size of 64 by 64.
  setContentSize(frame->getOriginalSize());
}

}  // namespace platform
