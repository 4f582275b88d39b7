#pragma once

#include <string>
#include <utility>

#include "platform/Node.h"

namespace platform {

// A text, anchored at its centre. There are no fonts to measure it with, so the content size is the owner's to set.
class Label : public Node {
 public:
  static Label* create(std::string text, std::string fontName, float fontSize);
  Label(std::string text, std::string fontName, float fontSize);

  const std::string& getText() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  const std::string& getFontName() const { return fontName_; }
  void setFontName(std::string name) { fontName_ = std::move(name); }
  float getFontSize() const { return fontSize_; }
  void setFontSize(float size) { fontSize_ = size; }

 private:
  std::string text_;
  std::string fontName_;
  float fontSize_;
};

}  // namespace platform
