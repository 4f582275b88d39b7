#pragma once

#include <string>

#include "platform/Node.h"
#include "platform/Texture.h"

namespace platform {

// A rectangle of a texture, anchored at its centre.
class Sprite : public Node {
 public:
  static Sprite* create() { return make<Sprite>(); }
  // Null when the image cannot be loaded.
  static Sprite* create(const std::string& file);
  Sprite();

  Texture* getTexture() const { return texture_; }
  // Shows the whole texture; null leaves the sprite empty.
  void setTexture(Texture* texture);

  Rect getTextureRect() const { return textureRect_; }
  // The content size follows the rectangle.
  void setTextureRect(Rect rect);

 private:
  Ref<Texture> texture_;
  Rect textureRect_;
};

}  // namespace platform
