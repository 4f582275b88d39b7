/*
 * Stores a wanted size and turns it into separate horizontal and vertical scales, worked out again
 * when either the wanted size or the content size changes.
 */
#include "kit/SpriteWithCustomSize.h"

#include "platform/Texture.h"

using platform::Size;

SpriteWithCustomSize* SpriteWithCustomSize::create(Size size) {
  auto* sprite = platform::make<SpriteWithCustomSize>();
  sprite->setCustomSize(size);
  return sprite;
}

SpriteWithCustomSize* SpriteWithCustomSize::create(const std::string& file) {
  platform::Texture* texture = platform::TextureCache::getInstance()->load(file);
  if (!texture) return nullptr;
  auto* sprite = platform::make<SpriteWithCustomSize>();
  sprite->setTexture(texture);
  return sprite;
}

SpriteWithCustomSize* SpriteWithCustomSize::create(const std::string& file, Size size) {
  SpriteWithCustomSize* sprite = create(file);
  if (sprite) sprite->setCustomSize(size);
  return sprite;
}

void SpriteWithCustomSize::setCustomSize(Size size) {
  customSize_ = size;
  scaleForSizeChanged();
}

void SpriteWithCustomSize::scaleForSizeChanged() {
  const Size content = getContentSize();
  // One side of zero or less counts as no custom size; the content test below also keeps the
  // division from a zero divisor.
  const bool sized = customSize_.width > 0 && customSize_.height > 0;
  if (!sized || content.width <= 0 || content.height <= 0) {
    setScale(1);
    return;
  }
  // Content of 200 by 200 with a custom size of 100 by 50 is scaled by 0.5 and 0.25.
  setScale(customSize_.width / content.width, customSize_.height / content.height);
}

void SpriteWithCustomSize::setContentSize(Size size) {
  // The base call comes first because the scale is computed from the content size it stores.
  Sprite::setContentSize(size);
  scaleForSizeChanged();
}
