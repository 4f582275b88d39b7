#pragma once

#include <string>
#include <utility>

#include "platform/Node.h"

namespace platform {

enum class TextHAlignment { kLeft, kCenter, kRight };
enum class TextVAlignment { kTop, kCenter, kBottom };

// A text, anchored at its centre. There are no fonts, so a text is measured by a fixed rule: a character of the ASCII
// range is half the font size wide, any other character the whole font size, and a line is the font size high. With
// non-zero dimensions the content size is the dimensions instead. Setting the content size by hand still works until
// the next change of text, font or dimensions.
class Label : public Node {
 public:
  static Label* create(std::string text, std::string fontName, float fontSize);
  Label(std::string text, std::string fontName, float fontSize);

  const std::string& getText() const { return text_; }
  virtual void setText(std::string text);
  const std::string& getFontName() const { return fontName_; }
  virtual void setFontName(std::string name);
  float getFontSize() const { return fontSize_; }
  virtual void setFontSize(float size);

  // The box the text is wrapped in; zero means one line as long as the text.
  Size getDimensions() const { return dimensions_; }
  void setDimensions(Size dimensions);
  TextHAlignment getHorizontalAlignment() const { return horizontalAlignment_; }
  void setHorizontalAlignment(TextHAlignment alignment) { horizontalAlignment_ = alignment; }
  TextVAlignment getVerticalAlignment() const { return verticalAlignment_; }
  void setVerticalAlignment(TextVAlignment alignment) { verticalAlignment_ = alignment; }

  // An outline around the glyphs; a width of 0 draws none.
  void enableStroke(Color color, float width);
  void disableStroke() { strokeWidth_ = 0; }
  Color getStrokeColor() const { return strokeColor_; }
  float getStrokeWidth() const { return strokeWidth_; }

  // The size the measuring rule gives the text, whatever the dimensions.
  static Size measure(const std::string& text, float fontSize);

 private:
  void updateContentSize();

  std::string text_;
  std::string fontName_;
  float fontSize_;
  Size dimensions_;
  TextHAlignment horizontalAlignment_ = TextHAlignment::kLeft;
  TextVAlignment verticalAlignment_ = TextVAlignment::kTop;
  Color strokeColor_{0, 0, 0};
  float strokeWidth_ = 0;
};

// Digits and other characters drawn from one image of equal cells, anchored at its lower-left corner. The font file is
// a property list: "textureFilename" (beside the font file), "itemWidth", "itemHeight" and "firstChar" (the code of
// the character in the first cell). A line of n characters is n cells wide.
class CharMapLabel : public Node {
 public:
  // Null when the font file is missing or lacks a cell size.
  static CharMapLabel* create(std::string text, const std::string& fontFile);

  const std::string& getText() const { return text_; }
  virtual void setText(std::string text);
  const std::string& getFontFile() const { return fontFile_; }
  const std::string& getTextureFile() const { return textureFile_; }
  Size getCellSize() const { return cellSize_; }
  int getFirstChar() const { return firstChar_; }

 private:
  std::string text_;
  std::string fontFile_;
  std::string textureFile_;
  Size cellSize_;
  int firstChar_ = 0;
};

}  // namespace platform
