/*
 * Builds stretchable image nodes from a texture file or a cached sprite frame. Either way the
 * image is looked up before the node is made, so a failed lookup returns null. The image's size is
 * stored as the original size and also starts the content size, which alone changes with
 * stretching.
 */
#include "platform/Scale9Sprite.h"

namespace platform {

Scale9Sprite* Scale9Sprite::create(const std::string& file, Rect capInsets) {
  Texture* texture = TextureCache::getInstance()->load(file);
  if (!texture) return nullptr;
  Scale9Sprite* sprite = make<Scale9Sprite>();
  sprite->file_ = file;
  sprite->texture_ = texture;
  sprite->originalSize_ = texture->getSize();
  sprite->capInsets_ = capInsets;
  sprite->setContentSize(texture->getSize());
  return sprite;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, Rect capInsets) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (!frame) return nullptr;
  Scale9Sprite* sprite = make<Scale9Sprite>();
  sprite->file_ = name;
  sprite->frame_ = frame;
  sprite->texture_ = frame->getTexture();
  // The frame may be only a part of its texture, so the texture's size would be wrong here.
  sprite->originalSize_ = frame->getOriginalSize();
  sprite->capInsets_ = capInsets;
  sprite->setContentSize(frame->getOriginalSize());
  return sprite;
}

Scale9Sprite::Scale9Sprite() { Node::setAnchorPoint({0.5f, 0.5f}); }

}  // namespace platform
