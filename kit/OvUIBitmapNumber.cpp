/*
 * Shows digits in a character-map label placed inside the widget's box. Init, a changed alignment
 * and a changed size all end in resetBMFontPosition, the one place that works out where the label
 * goes. It uses the alignment twice, as the label's anchor and as the matching point of the box,
 * so the digits stay against the chosen edge or centre whatever their length.
 */
#include "kit/OvUIBitmapNumber.h"

#include "app/base/GameUtils.h"
#include "kit/Placeholder.h"
#include "platform/Log.h"
#include "platform/ui/Label.h"

namespace {

constexpr float kAnchorByHorizontal[] = {0, 0.5f, 1};
// Both tables are indexed by the alignment values of the class. This one runs downwards because y
// grows upwards: kTop is 0 and gives 1, the upper edge.
constexpr float kAnchorByVertical[] = {1, 0.5f, 0};

// A value outside 0 to 2 counts as the first entry, left or top.
float anchorOf(const float (&anchors)[3], int alignment) {
  return anchors[alignment >= 0 && alignment < 3 ? alignment : 0];
}

int horizontalOf(platform::TextHAlignment alignment) {
  switch (alignment) {
    case platform::TextHAlignment::kCenter: return OvUIBitmapNumber::kCenter;
    case platform::TextHAlignment::kRight: return OvUIBitmapNumber::kRight;
    default: return OvUIBitmapNumber::kLeft;
  }
}

int verticalOf(platform::TextVAlignment alignment) {
  switch (alignment) {
    case platform::TextVAlignment::kCenter: return OvUIBitmapNumber::kMiddle;
    case platform::TextVAlignment::kBottom: return OvUIBitmapNumber::kBottom;
    default: return OvUIBitmapNumber::kTop;
  }
}

}  // namespace

OvUIBitmapNumber* OvUIBitmapNumber::create(const std::string& fontFile) {
  return platform::makeInitialized<OvUIBitmapNumber>(fontFile);
}

OvUIBitmapNumber* OvUIBitmapNumber::create(platform::ui::Widget* source, const std::string& fontFile) {
  if (!platform::require(source != nullptr, "OvUIBitmapNumber::create source can`t be NULL")) return nullptr;
  OvUIBitmapNumber* number = create(fontFile);
  if (!number) return nullptr;
  number->setPosition(source->getPosition());
  number->setZOrder(source->getZOrder());
  number->setAnchorPoint(source->getAnchorPoint());
  number->setSize(source->getSize());
  // A source that is no text label leaves the defaults: no text, aligned left and bottom.
  if (const auto* label = dynamic_cast<platform::ui::Label*>(source)) {
    number->setTextHorizontalAlignment(horizontalOf(label->getTextHorizontalAlignment()));
    number->setTextVerticalAlignment(verticalOf(label->getTextVerticalAlignment()));
    // The text passes through an int, so it is shown as int2string writes it and not as the layout
    // spelled it.
    number->setNumber(GameUtils::string2int(label->getText()));
  }
  kit_placeholder::takePlaceInParent(source, number);
  return number;
}

bool OvUIBitmapNumber::init(const std::string& fontFile) {
  if (!Widget::init()) return false;
  label_ = platform::CharMapLabel::create("", fontFile);
  // The other methods use label_ without a check, so a widget without digits must fail here.
  if (!label_) return false;
  getVirtualRenderer()->addChild(label_, 0);
  // Needed once by hand: size changes before this point found no label to place.
  resetBMFontPosition();
  ignoreContentAdaptWithSize(false);
  return true;
}

void OvUIBitmapNumber::setNumber(int number) { setText(GameUtils::int2string(number)); }

void OvUIBitmapNumber::setText(const std::string& text) { label_->setText(text); }

// Lasts until the next change of alignment or size, which sets the anchor anew.
void OvUIBitmapNumber::setBMFontAnchorPoint(platform::Point anchor) { label_->setAnchorPoint(anchor); }

void OvUIBitmapNumber::setTextHorizontalAlignment(int alignment) {
  if (alignment == horizontalAlignment_) return;
  horizontalAlignment_ = alignment;
  resetBMFontPosition();
}

void OvUIBitmapNumber::setTextVerticalAlignment(int alignment) {
  if (alignment == verticalAlignment_) return;
  verticalAlignment_ = alignment;
  resetBMFontPosition();
}

void OvUIBitmapNumber::onSizeChanged() {
  Widget::onSizeChanged();
  resetBMFontPosition();
}

void OvUIBitmapNumber::resetBMFontPosition() {
  if (!label_) return;  // Sizes change during init, before the digits exist.
  // The digits sit in the widget's own space, whose origin is its lower-left corner whatever its anchor point.
  const platform::Size size = getSize();
  // Centred at the bottom of a 200 x 50 box, the anchor is (0.5, 0) and the position (100, 0), so
  // a longer number grows evenly to both sides.
  const platform::Point labelAnchor{anchorOf(kAnchorByHorizontal, horizontalAlignment_),
                                    anchorOf(kAnchorByVertical, verticalAlignment_)};
  label_->setAnchorPoint(labelAnchor);
  label_->setPosition({labelAnchor.x * size.width, labelAnchor.y * size.height});
}
