/*
 * Computes content sizes for two kinds of text node without any glyph data. Label stores its text
 * and font settings, and the setters that affect the size end in updateContentSize(), which
 * combines measure() with the fixed dimensions. CharMapLabel reads its cell size from a property
 * list and multiplies it by the length of the text.
 */
#include "platform/Label.h"

#include <algorithm>

#include "platform/PropertyList.h"
#include "platform/Text.h"

namespace platform {

Label* Label::create(std::string text, std::string fontName, float fontSize) {
  return make<Label>(std::move(text), std::move(fontName), fontSize);
}

Label::Label(std::string text, std::string fontName, float fontSize)
    : text_(std::move(text)), fontName_(std::move(fontName)), fontSize_(fontSize) {
  Node::setAnchorPoint({0.5f, 0.5f});
  updateContentSize();
}

void Label::setText(std::string text) {
  text_ = std::move(text);
  updateContentSize();
}

void Label::setFontName(std::string name) { fontName_ = std::move(name); }

void Label::setFontSize(float size) {
  fontSize_ = size;
  updateContentSize();
}

void Label::setDimensions(Size dimensions) {
  dimensions_ = dimensions;
  updateContentSize();
}

// The outline does not count towards the content size, so nothing is measured again.
void Label::enableStroke(Color color, float width) {
  strokeColor_ = color;
  strokeWidth_ = width;
}

// The width is that of the widest line. In UTF-8, "Añ" followed by a line "B" at size 20 gives
// lines of 10 + 20 = 30 and 10, so the result is 30 by 40.
Size Label::measure(const std::string& text, float fontSize) {
  float widest = 0;
  float width = 0;
  // An empty text has no line and so no height; otherwise each newline adds one, even at the end.
  int lines = text.empty() ? 0 : 1;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      ++lines;
      width = 0;
    } else if (byte < 0x80) {
      width += fontSize / 2;
    } else if ((byte & 0xC0) == 0xC0) {
      width += fontSize;  // The first byte of a character beyond ASCII; the bytes that follow it count nothing.
    }
    widest = std::max(widest, width);
  }
  return {widest, static_cast<float>(lines) * fontSize};
}

void Label::updateContentSize() {
  const Size measured = measure(text_, fontSize_);
  // Each axis is decided by itself: dimensions of 200 by 0 give a width of 200 and the measured
  // height.
  setContentSize({dimensions_.width > 0 ? dimensions_.width : measured.width,
                  dimensions_.height > 0 ? dimensions_.height : measured.height});
}

CharMapLabel* CharMapLabel::create(std::string text, const std::string& fontFile) {
  const Ref<Dictionary> font{readPropertyList(fontFile)};
  const Size cell{parseFloat(font->getString("itemWidth")), parseFloat(font->getString("itemHeight"))};
  if (cell.width <= 0 || cell.height <= 0) return nullptr;
  CharMapLabel* label = make<CharMapLabel>();
  label->fontFile_ = fontFile;
  const std::size_t slash = fontFile.rfind('/');
  // The texture name is relative to the font file's folder: "fonts/digits.plist" naming
  // "digits.png" gives "fonts/digits.png".
  label->textureFile_ =
      (slash == std::string::npos ? "" : fontFile.substr(0, slash + 1)) + font->getString("textureFilename");
  label->cellSize_ = cell;
  label->firstChar_ = parseInt(font->getString("firstChar"));
  // Has to follow the assignment of cellSize_, from which setText() computes the content size.
  label->setText(std::move(text));
  return label;
}

void CharMapLabel::setText(std::string text) {
  text_ = std::move(text);
  // One cell for each byte of the string: "1280" in cells of 12 by 16 measures 48 by 16.
  setContentSize({cellSize_.width * static_cast<float>(text_.size()), cellSize_.height});
}

}  // namespace platform
