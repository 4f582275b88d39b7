#include "platform/ui/Button.h"

#include "platform/ui/Images.h"

namespace platform::ui {

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
  Button* button = create();
  if (button) button->loadTextures(normal, pressed, disabled, type);
  return button;
}

bool Button::init() {
  if (!Widget::init()) return false;
  normalRenderer_ = Sprite::create();
  pressedRenderer_ = Sprite::create();
  disabledRenderer_ = Sprite::create();
  titleRenderer_ = platform::Label::create("", "", 14);
  for (Sprite* renderer : {normalRenderer_.get(), pressedRenderer_.get(), disabledRenderer_.get()}) {
    addChild(renderer, -2);
  }
  addChild(titleRenderer_, -1);
  setTouchEnabled(true);
  ignoreContentAdaptWithSize(true);
  setBright(true);
  return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
  loadTextureNormal(normal, type);
  loadTexturePressed(pressed, type);
  loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& file, TextureResType type) {
  loadInto(normalRenderer_, normalFile_, file, type);
  updateContentAdaptSize();
}

void Button::loadTexturePressed(const std::string& file, TextureResType type) {
  loadInto(pressedRenderer_, pressedFile_, file, type);
  fitRenderers();
}

void Button::loadTextureDisabled(const std::string& file, TextureResType type) {
  loadInto(disabledRenderer_, disabledFile_, file, type);
  fitRenderers();
}

void Button::loadInto(Sprite* renderer, std::string& name, const std::string& file, TextureResType type) {
  name = file;
  textureType_ = type;
  loadImage(*renderer, file, type);
}

std::string Button::getShownFile() const {
  for (const Sprite* renderer : {normalRenderer_.get(), pressedRenderer_.get(), disabledRenderer_.get()}) {
    if (renderer->isVisible()) return renderer->getImageName();
  }
  return "";
}

void Button::setTitleText(const std::string& text) { titleRenderer_->setText(text); }

void Button::setTitleFontName(const std::string& name) { titleRenderer_->setFontName(name); }

void Button::setTitleFontSize(float size) { titleRenderer_->setFontSize(size); }

void Button::setTitleColor(Color color) { titleRenderer_->setColor(color); }

Size Button::getContentAdaptSize() const { return normalRenderer_->getContentSize(); }

void Button::onSizeChanged() {
  Widget::onSizeChanged();
  fitRenderers();
}

void Button::fitRenderers() {
  const Size size = getSize();
  const Point centre{size.width / 2, size.height / 2};
  for (Sprite* renderer : {normalRenderer_.get(), pressedRenderer_.get(), disabledRenderer_.get()}) {
    renderer->setPosition(centre);
    fitImage(*renderer, size);
  }
  if (pressedActionEnabled_ && isFocused() && isBright()) {
    pressedRenderer_->setScale(pressedRenderer_->getScaleX() * kPressedZoom,
                               pressedRenderer_->getScaleY() * kPressedZoom);
  }
  titleRenderer_->setPosition(centre);
}

void Button::showOnly(Sprite* shown) {
  for (Sprite* renderer : {normalRenderer_.get(), pressedRenderer_.get(), disabledRenderer_.get()}) {
    renderer->setVisible(renderer == shown);
  }
}

void Button::onPressStateChangedToNormal() {
  showOnly(normalRenderer_);
  fitRenderers();
}

void Button::onPressStateChangedToPressed() {
  showOnly(pressedRenderer_);
  fitRenderers();
}

void Button::onPressStateChangedToDisabled() {
  showOnly(disabledRenderer_);
  fitRenderers();
}

void Button::updateTextureOpacity() {
  for (Sprite* renderer : {normalRenderer_.get(), pressedRenderer_.get(), disabledRenderer_.get()}) {
    renderer->setOpacity(getOpacity());
  }
}

void Button::updateTextureColor() {
  for (Sprite* renderer : {normalRenderer_.get(), pressedRenderer_.get(), disabledRenderer_.get()}) {
    renderer->setColor(getColor());
  }
}

void Button::copySpecialProperties(Widget* source) {
  const auto* button = dynamic_cast<const Button*>(source);
  if (!button) return;
  setScale9Enabled(button->scale9Enabled_);
  setCapInsets(button->capInsets_);
  loadTextures(button->normalFile_, button->pressedFile_, button->disabledFile_, button->textureType_);
  setTitleFontName(button->getTitleFontName());
  setTitleFontSize(button->getTitleFontSize());
  setTitleColor(button->getTitleColor());
  setTitleText(button->getTitleText());
  setPressedActionEnabled(button->pressedActionEnabled_);
}

}  // namespace platform::ui
