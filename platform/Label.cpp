#include "platform/Label.h"

namespace platform {

Label* Label::create(std::string text, std::string fontName, float fontSize) {
  return make<Label>(std::move(text), std::move(fontName), fontSize);
}

Label::Label(std::string text, std::string fontName, float fontSize)
    : text_(std::move(text)), fontName_(std::move(fontName)), fontSize_(fontSize) {
  Node::setAnchorPoint({0.5f, 0.5f});
}

}  // namespace platform
