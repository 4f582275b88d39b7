#pragma once

#include <string>

#include "platform/Callback.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"

// The platform's edit box, telling its owner the text when the keyboard closes.
class CustomEditBox : public platform::ui::EditBox {
 public:
  using HideHandler = platform::Callback<void(const std::string&)>;

  // The pressed and disabled backgrounds are optional. Null when the box cannot be made.
  static CustomEditBox* create(platform::Size size, platform::Scale9Sprite* normalBackground,
                               platform::Scale9Sprite* pressedBackground = nullptr,
                               platform::Scale9Sprite* disabledBackground = nullptr);

  void setEditBoxHideHandler(const HideHandler& handler) { hideHandler_ = handler; }

 protected:
  void onKeyboardDidHide() override;

 private:
  HideHandler hideHandler_;
};

// A text input in the place of an image placeholder of a layout, whose picture becomes the field's background. A
// touch that ends on it opens the keyboard.
class OvEditBox : public platform::ui::Layout {
 public:
  // Null when the box cannot be made; the placeholder then stays where it is.
  static OvEditBox* create(platform::ui::ImageView* placeholder);
  using Layout::init;
  bool init(platform::ui::ImageView* placeholder);

  CustomEditBox* getEditBox() const { return box_; }

  void setReturnType(platform::ui::EditBox::ReturnType type) { box_->setReturnType(type); }
  void setPlaceHolder(const std::string& text) { box_->setPlaceHolder(text); }
  void setMaxLength(int length) { box_->setMaxLength(length); }
  void setText(const std::string& text) { box_->setText(text); }
  const std::string& getText() const { return box_->getText(); }
  void setFontSize(float size) { box_->setFontSize(size); }
  // Masks the text while on.
  void setPasswordEnabled(bool on);

  void onTouchEnded(const platform::Touch& touch) override;

 private:
  platform::Ref<CustomEditBox> box_;
};
