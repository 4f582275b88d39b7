#pragma once

#include <string>

#include "platform/Sprite.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

// A bar image filled to a percentage, from the left or from the right. With content adaptation (the default) its size
// is the image's. The filled part is its renderer's texture rectangle, which shrinks to the percentage.
class LoadingBar : public Widget {
 public:
  enum class Direction { kLeft, kRight };
  static constexpr const char* kTypeName = "LoadingBar";

  static LoadingBar* create() { return makeInitialized<LoadingBar>(); }
  static LoadingBar* create(const std::string& file, float percent = 0);
  bool init() override;
  std::string getDescription() const override { return kTypeName; }

  void loadTexture(const std::string& file, TextureResType type = TextureResType::kLocal);
  const std::string& getTextureFile() const { return textureFile_; }

  // Limited to the range from 0 to 100.
  float getPercent() const { return percent_; }
  void setPercent(float percent);
  Direction getDirection() const { return direction_; }
  void setDirection(Direction direction);

  bool isScale9Enabled() const { return scale9Enabled_; }
  void setScale9Enabled(bool enabled) { scale9Enabled_ = enabled; }

  Sprite* getVirtualRenderer() override { return renderer_; }
  Size getContentAdaptSize() const override;

 protected:
  Widget* createCloneInstance() override { return LoadingBar::create(); }
  void copySpecialProperties(Widget* source) override;
  void onSizeChanged() override;
  void updateTextureOpacity() override;
  void updateTextureColor() override;

 private:
  void updateFill();

  Ref<Sprite> renderer_;
  std::string textureFile_;
  TextureResType textureType_ = TextureResType::kLocal;
  Size imageSize_;
  float percent_ = 0;
  Direction direction_ = Direction::kLeft;
  bool scale9Enabled_ = false;
};

}  // namespace platform::ui
