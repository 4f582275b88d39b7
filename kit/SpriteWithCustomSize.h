#pragma once

#include <string>

#include "platform/Geometry.h"
#include "platform/Sprite.h"

// A sprite that is always drawn at its custom size, whatever the size of its texture.
class SpriteWithCustomSize : public platform::Sprite {
 public:
  static SpriteWithCustomSize* create(platform::Size size);
  // Drawn at the texture's own size until a custom size is given; null when the image cannot be loaded.
  static SpriteWithCustomSize* create(const std::string& file);
  static SpriteWithCustomSize* create(const std::string& file, platform::Size size);

  virtual void setCustomSize(platform::Size size);
  platform::Size getCustomSize() const { return customSize_; }
  // Scales the content to the custom size. Without a texture (or without a custom size) the scale is 1, so nothing
  // is stretched from a zero size.
  virtual void scaleForSizeChanged();

  // A new texture changes the content size and so the scale.
  void setContentSize(platform::Size size) override;

 private:
  platform::Size customSize_;
};
