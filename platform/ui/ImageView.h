#pragma once

#include <string>

#include "platform/Sprite.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

// A widget showing one image. With content adaptation (the default) its size is the image's.
class ImageView : public Widget {
 public:
  static constexpr const char* kTypeName = "ImageView";

  static ImageView* create() { return makeInitialized<ImageView>(); }
  static ImageView* create(const std::string& file, TextureResType type = TextureResType::kLocal);
  bool init() override;
  std::string getDescription() const override { return kTypeName; }

  // The name is kept also when the image cannot be loaded; the renderer is then empty.
  void loadTexture(const std::string& file, TextureResType type = TextureResType::kLocal);
  const std::string& getTextureFile() const { return textureFile_; }
  TextureResType getTextureType() const { return textureType_; }

  Sprite* getVirtualRenderer() override { return renderer_; }

  bool isScale9Enabled() const { return scale9Enabled_; }
  void setScale9Enabled(bool enabled) { scale9Enabled_ = enabled; }
  Rect getCapInsets() const { return capInsets_; }
  void setCapInsets(Rect insets) { capInsets_ = insets; }

  Size getContentAdaptSize() const override;

 protected:
  Widget* createCloneInstance() override { return ImageView::create(); }
  void copySpecialProperties(Widget* source) override;
  void onSizeChanged() override;
  void updateTextureOpacity() override;
  void updateTextureColor() override;

 private:
  Ref<Sprite> renderer_;
  std::string textureFile_;
  TextureResType textureType_ = TextureResType::kLocal;
  bool scale9Enabled_ = false;
  Rect capInsets_;
};

}  // namespace platform::ui
