/*
 * Wraps a platform::Label in two widgets, one for ordinary fonts and one for bitmap fonts. Setters
 * pass values to the renderer, which holds the text and font, and then bring widget and renderer
 * back into step. Label does this in labelScaleChangedWithSize(), reached from its text, font and
 * area setters and from size changes. LabelBMFont only adapts its size and recentres, and does not
 * scale its renderer.
 */
#include "platform/ui/Label.h"

#include <algorithm>

namespace platform::ui {

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
  Label* label = create();
  if (!label) return nullptr;
  // These setters are virtual, so a subclass's create() has to build its own type for its
  // overrides to apply; this one builds a plain Label.
  label->setFontName(fontName);
  label->setFontSize(fontSize);
  label->setText(text);
  return label;
}

bool Label::init() {
  if (!Widget::init()) return false;
  renderer_ = platform::Label::create("", "", 10);
  addChild(renderer_, -1);
  ignoreContentAdaptWithSize(true);
  return true;
}

void Label::setText(const std::string& text) {
  renderer_->setText(text);
  textChanged();
}

void Label::setFontName(const std::string& name) {
  renderer_->setFontName(name);
  textChanged();
}

void Label::setFontSize(float size) {
  renderer_->setFontSize(size);
  textChanged();
}

void Label::setTextAreaSize(Size size) {
  renderer_->setDimensions(size);
  textChanged();
}

void Label::textChanged() { labelScaleChangedWithSize(); }

Size Label::getContentAdaptSize() const { return renderer_->getContentSize(); }

void Label::onSizeChanged() {
  Widget::onSizeChanged();
  labelScaleChangedWithSize();
}

void Label::labelScaleChangedWithSize() {
  // When this is true the widget takes the text's size, so any scale left from fitting is reset
  // first.
  if (isIgnoreContentAdaptWithSize()) {
    renderer_->setScale(1);
    updateContentAdaptSize();
  } else {
    const Size text = renderer_->getContentSize();
    const Size size = getSize();
    // The content size is the text's size before scaling, so repeated calls do not build up. An
    // 80x20 text in a 160x10 widget gets scales 2 and 0.5; an empty dimension keeps 1 to avoid
    // dividing by zero.
    renderer_->setScale(text.width > 0 ? size.width / text.width : 1, text.height > 0 ? size.height / text.height : 1);
  }
  renderer_->setPosition({getSize().width / 2, getSize().height / 2});
}

void Label::updateTextureOpacity() { renderer_->setOpacity(getOpacity()); }

void Label::updateTextureColor() { renderer_->setColor(getColor()); }

void Label::copySpecialProperties(Widget* source) {
  auto* label = dynamic_cast<Label*>(source);
  if (!label) return;
  setFontName(label->getFontName());
  setFontSize(label->getFontSize());
  setTextAreaSize(label->getTextAreaSize());
  setTextHorizontalAlignment(label->getTextHorizontalAlignment());
  setTextVerticalAlignment(label->getTextVerticalAlignment());
  const platform::Label* renderer = label->getVirtualRenderer();
  // A source without a stroke leaves this label's own stroke as it is.
  if (renderer->getStrokeWidth() > 0) renderer_->enableStroke(renderer->getStrokeColor(), renderer->getStrokeWidth());
  // The text goes last because the alignment and stroke calls do not refit; this call does so with
  // everything in place.
  setText(label->getText());
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fontFile) {
  LabelBMFont* label = create();
  if (!label) return nullptr;
  label->setFntFile(fontFile);
  label->setText(text.c_str());
  return label;
}

bool LabelBMFont::init() {
  if (!Widget::init()) return false;
  renderer_ = platform::Label::create("", "", kGlyphHeight);
  addChild(renderer_, -1);
  ignoreContentAdaptWithSize(true);
  return true;
}

void LabelBMFont::setText(const char* text) {
  // The renderer takes a string, and building one from a null pointer is undefined, so null
  // becomes an empty text.
  renderer_->setText(text ? text : "");
  updateContentAdaptSize();
}

void LabelBMFont::setFntFile(const std::string& file) {
  renderer_->setFontName(file);
  updateContentAdaptSize();
}

Size LabelBMFont::getContentAdaptSize() const { return renderer_->getContentSize(); }

void LabelBMFont::onSizeChanged() {
  Widget::onSizeChanged();
  renderer_->setPosition({getSize().width / 2, getSize().height / 2});
}

void LabelBMFont::updateTextureOpacity() { renderer_->setOpacity(getOpacity()); }

void LabelBMFont::updateTextureColor() { renderer_->setColor(getColor()); }

void LabelBMFont::copySpecialProperties(Widget* source) {
  auto* label = dynamic_cast<LabelBMFont*>(source);
  if (!label) return;
  setFntFile(label->getFntFile());
  setText(label->getText().c_str());
}

}  // namespace platform::ui
