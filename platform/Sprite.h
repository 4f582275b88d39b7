#pragma once

#include <string>
#include <utility>

#include "platform/Node.h"
#include "platform/SpriteFrameCache.h"
#include "platform/Texture.h"

namespace platform {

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

 private:
  Ref<Texture> texture_;
  Rect textureRect_;
  Ref<SpriteFrame> spriteFrame_;
  std::string imageName_;
};

}  // namespace platform
