/*
 * Puts a text input where a layout drew an image, using the picture as the field's background. The
 * outer layout takes the touches and opens the keyboard of the inner edit box, which passes its
 * text to the hide handler when the keyboard closes. The inner box is made in init, and the other
 * members use it unchecked, so a box is usable only after init has succeeded.
 */
#include "kit/OvEditBox.h"

#include "kit/KitStyle.h"
#include "kit/Placeholder.h"

using platform::ui::EditBox;

namespace {

constexpr platform::Color kTextColor{255, 255, 255};
constexpr platform::Color kPlaceholderColor{90, 90, 90};
constexpr int kBoxZOrder = 1;

}  // namespace

CustomEditBox* CustomEditBox::create(platform::Size size, platform::Scale9Sprite* normalBackground,
                                     platform::Scale9Sprite* pressedBackground,
                                     platform::Scale9Sprite* disabledBackground) {
  return platform::makeInitialized<CustomEditBox>(size, normalBackground, pressedBackground, disabledBackground);
}

void CustomEditBox::onKeyboardDidHide() {
  EditBox::onKeyboardDidHide();
  hideHandler_(getText());
}

OvEditBox* OvEditBox::create(platform::ui::ImageView* placeholder) {
  OvEditBox* box = platform::makeInitialized<OvEditBox>(placeholder);
  if (!box) return nullptr;
  // Without a parent the new box keeps its default position.
  if (placeholder->getParent()) box->setPosition(placeholder->getPosition());
  kit_placeholder::takePlaceInParent(placeholder, box);
  return box;
}

bool OvEditBox::init(platform::ui::ImageView* placeholder) {
  if (!platform::require(placeholder != nullptr, "OvEditBox::create source can`t be NULL") || !Layout::init()) {
    return false;
  }
  const platform::Size size = placeholder->getSize();
  box_ = CustomEditBox::create(size, platform::Scale9Sprite::create(placeholder->getTextureFile()));
  if (!box_) return false;
  box_->setFontName(kit::fontName());
  box_->setFontSize(kit::kTextSize);
  box_->setFontColor(kTextColor);
  // The inner box takes no touches of its own; the layout around it decides in onTouchEnded when
  // the keyboard opens.
  box_->setTouchEnabled(false);
  box_->setAnchorPoint({0, 0});
  box_->setReturnType(EditBox::ReturnType::kSend);
  box_->setPlaceholderFontColor(kPlaceholderColor);
  getVirtualRenderer()->addChild(box_, kBoxZOrder);
  setSize(size);
  setClippingEnabled(true);
  setTouchEnabled(true);
  return true;
}

void OvEditBox::setPasswordEnabled(bool on) {
  box_->setInputFlag(on ? EditBox::InputFlag::kPassword : EditBox::InputFlag::kInitialCapsAllCharacters);
}

void OvEditBox::onTouchEnded(const platform::Touch& touch) {
  const platform::Ref<OvEditBox> kept{this};  // The listener may take the box off the screen.
  Layout::onTouchEnded(touch);
  // A touch that is dragged off the field and lifted outside it opens nothing.
  if (hitTest(touch.location)) box_->openKeyboard();
}
