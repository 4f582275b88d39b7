/*
 * Puts a named image on a sprite, from the frame cache or the texture cache, and scales it to a
 * given size.
 */
#include "platform/ui/Images.h"

#include "platform/SpriteFrameCache.h"
#include "platform/Texture.h"

namespace platform::ui {

void loadImage(Sprite& sprite, const std::string& name, TextureResType type) {
  sprite.setSpriteFrame(nullptr);
  sprite.setTexture(nullptr);
  sprite.setImageName(name);
  if (name.empty()) return;
  if (type == TextureResType::kPlist) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) sprite.setSpriteFrame(frame);
  } else if (Texture* texture = TextureCache::getInstance()->load(name)) {
    sprite.setTexture(texture);
  }
  // Set again after the image is assigned, so the requested name is the one that stays.
  sprite.setImageName(name);
}

void fitImage(Sprite& sprite, Size size) {
  const Size image = sprite.getContentSize();
  // Avoids dividing by zero. Otherwise each axis scales separately: a 50x20 image in 100x10 gets
  // scales 2 and 0.5.
  if (image.width <= 0 || image.height <= 0) {
    sprite.setScale(1);
    return;
  }
  sprite.setScale(size.width / image.width, size.height / image.height);
}

}  // namespace platform::ui
