#pragma once

#include <string>

#include "platform/Label.h"
#include "platform/Sprite.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

// A button with an image per press state (normal, pressed, disabled) and a title. Touch is enabled from the start.
// Exactly one of the three renderers is visible: the disabled one while the button is not bright, else the pressed
// one while it is pressed, else the normal one. A state without an image of its own shows an empty renderer. With the
// pressed action enabled (zoom on press) the pressed image is shown at kPressedZoom while pressed.
class Button : public Widget {
 public:
  static constexpr float kPressedZoom = 1.1f;
  static constexpr const char* kTypeName = "Button";

  static Button* create() { return makeInitialized<Button>(); }
  static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "",
                        TextureResType type = TextureResType::kLocal);
  bool init() override;
  std::string getDescription() const override { return kTypeName; }

  void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                    TextureResType type = TextureResType::kLocal);
  void loadTextureNormal(const std::string& file, TextureResType type = TextureResType::kLocal);
  void loadTexturePressed(const std::string& file, TextureResType type = TextureResType::kLocal);
  void loadTextureDisabled(const std::string& file, TextureResType type = TextureResType::kLocal);
  // The names given, also when the image could not be loaded.
  const std::string& getNormalFile() const { return normalFile_; }
  const std::string& getPressedFile() const { return pressedFile_; }
  const std::string& getDisabledFile() const { return disabledFile_; }
  TextureResType getTextureType() const { return textureType_; }
  // The name of the image of the visible renderer; empty when none is visible or it has no image.
  std::string getShownFile() const;

  Sprite* getNormalRenderer() const { return normalRenderer_; }
  Sprite* getPressedRenderer() const { return pressedRenderer_; }
  Sprite* getDisabledRenderer() const { return disabledRenderer_; }
  Node* getVirtualRenderer() override { return normalRenderer_; }

  // The title is a label centred on the button.
  const std::string& getTitleText() const { return titleRenderer_->getText(); }
  virtual void setTitleText(const std::string& text);
  const std::string& getTitleFontName() const { return titleRenderer_->getFontName(); }
  virtual void setTitleFontName(const std::string& name);
  float getTitleFontSize() const { return titleRenderer_->getFontSize(); }
  virtual void setTitleFontSize(float size);
  Color getTitleColor() const { return titleRenderer_->getColor(); }
  virtual void setTitleColor(Color color);
  platform::Label* getTitleRenderer() const { return titleRenderer_; }

  bool isPressedActionEnabled() const { return pressedActionEnabled_; }
  void setPressedActionEnabled(bool enabled) { pressedActionEnabled_ = enabled; }

  // Nine-slice images are recorded, not drawn.
  bool isScale9Enabled() const { return scale9Enabled_; }
  void setScale9Enabled(bool enabled) { scale9Enabled_ = enabled; }
  Rect getCapInsets() const { return capInsets_; }
  void setCapInsets(Rect insets) { capInsets_ = insets; }

  Size getContentAdaptSize() const override;

 protected:
  Widget* createCloneInstance() override { return Button::create(); }
  void copySpecialProperties(Widget* source) override;
  void onSizeChanged() override;
  void onPressStateChangedToNormal() override;
  void onPressStateChangedToPressed() override;
  void onPressStateChangedToDisabled() override;
  void updateTextureOpacity() override;
  void updateTextureColor() override;

 private:
  void loadInto(Sprite* renderer, std::string& name, const std::string& file, TextureResType type);
  void showOnly(Sprite* renderer);
  void fitRenderers();

  Ref<Sprite> normalRenderer_;
  Ref<Sprite> pressedRenderer_;
  Ref<Sprite> disabledRenderer_;
  Ref<platform::Label> titleRenderer_;
  std::string normalFile_;
  std::string pressedFile_;
  std::string disabledFile_;
  TextureResType textureType_ = TextureResType::kLocal;
  bool pressedActionEnabled_ = false;
  bool scale9Enabled_ = false;
  Rect capInsets_;
};

}  // namespace platform::ui
