#pragma once

#include <string>
#include <utility>

#include "platform/Node.h"
#include "platform/SpriteFrameCache.h"
#include "platform/Texture.h"

namespace platform {

// The factors of a blend function, as the GL names them.
enum class BlendFactor { kZero, kOne, kSrcAlpha, kOneMinusSrcAlpha, kDstAlpha, kOneMinusDstAlpha };

// How a sprite's pixels combine with what lies under them: source × source factor + destination × destination
// factor. The default draws a premultiplied image over what is there.
struct BlendFunc {
  BlendFactor source = BlendFactor::kOne;
  BlendFactor destination = BlendFactor::kOneMinusSrcAlpha;

  bool operator==(const BlendFunc&) const = default;
};

// A rectangle of a texture, anchored at its centre.
class Sprite : public Node {
 public:
  static Sprite* create() { return make<Sprite>(); }
  // Null when the image cannot be loaded.
  static Sprite* create(const std::string& file);
  // Null when the SpriteFrameCache has no frame of that name.
  static Sprite* createWithSpriteFrameName(const std::string& name);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  Sprite();

  Texture* getTexture() const { return texture_; }
  // Shows the whole texture; null leaves the sprite empty.
  void setTexture(Texture* texture);

  Rect getTextureRect() const { return textureRect_; }
  // The content size follows the rectangle.
  void setTextureRect(Rect rect);

  // The frame shown, if the image came from one: its texture and rectangle, and the content size of its original
  // image. Null clears the frame and leaves the texture.
  SpriteFrame* getSpriteFrame() const { return spriteFrame_; }
  void setSpriteFrame(SpriteFrame* frame);
  // The name of the file or the frame the image came from; empty for none.
  const std::string& getImageName() const { return imageName_; }
  void setImageName(std::string name) { imageName_ = std::move(name); }

  BlendFunc getBlendFunc() const { return blendFunc_; }
  void setBlendFunc(BlendFunc blend) { blendFunc_ = blend; }
  // Shown upside down; the content size is the same.
  bool isFlippedY() const { return flippedY_; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }

 private:
  Ref<Texture> texture_;
  Rect textureRect_;
  Ref<SpriteFrame> spriteFrame_;
  std::string imageName_;
  BlendFunc blendFunc_;
  bool flippedY_ = false;
};

}  // namespace platform
