#pragma once

#include <string>

#include "platform/Label.h"
#include "platform/ui/Widget.h"

// A number in digit images (a character-map font), aligned inside the widget's box.
class OvUIBitmapNumber : public platform::ui::Widget {
 public:
  enum HorizontalAlignment { kLeft = 0, kCenter = 1, kRight = 2 };
  enum VerticalAlignment { kTop = 0, kMiddle = 1, kBottom = 2 };

  // Null when the font file cannot make the digits.
  static OvUIBitmapNumber* create(const std::string& fontFile);
  // Takes the place of a layout's placeholder; a text label passes on its alignment and its number too. Null, with
  // the placeholder left in place, when the digits cannot be made.
  static OvUIBitmapNumber* create(platform::ui::Widget* source, const std::string& fontFile);
  using Widget::init;
  bool init(const std::string& fontFile);

  void setNumber(int number);
  void setText(const std::string& text);
  const std::string& getText() const { return label_->getText(); }
  // Not re-placed afterwards.
  void setBMFontAnchorPoint(platform::Point anchor);
  platform::CharMapLabel* getLabel() const { return label_; }

  virtual int getTextHorizontalAlignment() const { return horizontalAlignment_; }
  virtual void setTextHorizontalAlignment(int alignment);
  virtual int getTextVerticalAlignment() const { return verticalAlignment_; }
  virtual void setTextVerticalAlignment(int alignment);

 protected:
  void onSizeChanged() override;

 private:
  void resetBMFontPosition();

  int horizontalAlignment_ = kLeft;
  int verticalAlignment_ = kBottom;
  platform::Ref<platform::CharMapLabel> label_;
};
