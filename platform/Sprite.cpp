#include "platform/Sprite.h"

namespace platform {

Sprite* Sprite::create(const std::string& file) {
  Texture* texture = TextureCache::getInstance()->load(file);
  if (!texture) return nullptr;
  Sprite* sprite = create();
  sprite->setTexture(texture);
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

}  // namespace platform
