#pragma once

#include <string>

#include "platform/Node.h"
#include "platform/SpriteFrameCache.h"
#include "platform/Texture.h"

namespace platform {

// An image stretched to a preferred size by its nine slices: the corners keep their size, the edges and the centre
// stretch. Only the properties are kept. Anchored at its centre; its content size is the preferred size.
class Scale9Sprite : public Node {
 public:
  // Null when the image cannot be loaded. Zero insets cut the image in equal thirds.
  static Scale9Sprite* create(const std::string& file, Rect capInsets = {});
  static Scale9Sprite* createWithSpriteFrameName(const std::string& name, Rect capInsets = {});
  Scale9Sprite();

  const std::string& getFile() const { return file_; }
  Texture* getTexture() const { return texture_; }
  SpriteFrame* getSpriteFrame() const { return frame_; }
  // The size of the image, before stretching.
  Size getOriginalSize() const { return originalSize_; }
  Rect getCapInsets() const { return capInsets_; }
  void setCapInsets(Rect insets) { capInsets_ = insets; }
  Size getPreferredSize() const { return getContentSize(); }
  void setPreferredSize(Size size) { setContentSize(size); }

 private:
  std::string file_;
  Ref<Texture> texture_;
  Ref<SpriteFrame> frame_;
  Size originalSize_;
  Rect capInsets_;
};

}  // namespace platform
