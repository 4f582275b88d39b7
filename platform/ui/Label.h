#pragma once

#include <string>

#include "platform/Label.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

// A widget showing a text through a platform::Label (its renderer, centred in the widget). With content adaptation
// (the default) the widget is as large as the text; without it labelScaleChangedWithSize() fits the text into the
// widget's size. The text and font setters are virtual so that a subclass can translate texts or fix the font; the
// layout reader sets them through these.
class Label : public Widget {
 public:
  static constexpr const char* kTypeName = "Label";

  static Label* create() { return makeInitialized<Label>(); }
  static Label* create(const std::string& text, const std::string& fontName, float fontSize);
  bool init() override;
  std::string getDescription() const override { return kTypeName; }

  const std::string& getText() const { return renderer_->getText(); }
  virtual void setText(const std::string& text);
  const std::string& getFontName() const { return renderer_->getFontName(); }
  virtual void setFontName(const std::string& name);
  float getFontSize() const { return renderer_->getFontSize(); }
  virtual void setFontSize(float size);

  // The box the text wraps in; zero for one line.
  Size getTextAreaSize() const { return renderer_->getDimensions(); }
  void setTextAreaSize(Size size);
  TextHAlignment getTextHorizontalAlignment() const { return renderer_->getHorizontalAlignment(); }
  void setTextHorizontalAlignment(TextHAlignment alignment) { renderer_->setHorizontalAlignment(alignment); }
  TextVAlignment getTextVerticalAlignment() const { return renderer_->getVerticalAlignment(); }
  void setTextVerticalAlignment(TextVAlignment alignment) { renderer_->setVerticalAlignment(alignment); }

  platform::Label* getVirtualRenderer() override { return renderer_; }
  Size getContentAdaptSize() const override;

 protected:
  Widget* createCloneInstance() override { return Label::create(); }
  void copySpecialProperties(Widget* source) override;
  void onSizeChanged() override;
  void updateTextureOpacity() override;
  void updateTextureColor() override;
  // After every change of the text, the font or the size. The base adapts the widget to the text, or scales the text
  // to the widget's size when content adaptation is off.
  virtual void labelScaleChangedWithSize();

 private:
  void textChanged();

  Ref<platform::Label> renderer_;
};

// A text in a bitmap font (a font file of glyph images). Measured like a label at a font size of kGlyphHeight.
class LabelBMFont : public Widget {
 public:
  static constexpr float kGlyphHeight = 20;
  static constexpr const char* kTypeName = "LabelBMFont";

  static LabelBMFont* create() { return makeInitialized<LabelBMFont>(); }
  static LabelBMFont* create(const std::string& text, const std::string& fontFile);
  bool init() override;
  std::string getDescription() const override { return kTypeName; }

  const std::string& getText() const { return renderer_->getText(); }
  // Null clears the text.
  virtual void setText(const char* text);
  const std::string& getFntFile() const { return renderer_->getFontName(); }
  virtual void setFntFile(const std::string& file);

  platform::Label* getVirtualRenderer() override { return renderer_; }
  Size getContentAdaptSize() const override;

 protected:
  Widget* createCloneInstance() override { return LabelBMFont::create(); }
  void copySpecialProperties(Widget* source) override;
  void onSizeChanged() override;
  void updateTextureOpacity() override;
  void updateTextureColor() override;

 private:
  Ref<platform::Label> renderer_;
};

}  // namespace platform::ui
