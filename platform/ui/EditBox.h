#pragma once

#include <string>

#include "platform/Callback.h"
#include "platform/Scale9Sprite.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

enum class EditBoxEventType { kDidBegin, kTextChanged, kReturn, kDidEnd };
using EditBoxListener = Callback<void(Object*, EditBoxEventType)>;

// A one-line text input over a nine-slice background. A touch that ends on it (or openKeyboard()) opens the device's
// keyboard, which edits this box until it closes; at most one box has the keyboard. Closing it, by the device or by
// closeKeyboard(), ends the editing and calls onKeyboardDidHide().
//
// There is no keyboard here: typeAndClose() is what the device would do, and what tests call.
class EditBox : public Widget {
 public:
  // As the device's keyboard knows them.
  enum class ReturnType { kDefault = 0, kDone = 1, kSend = 2, kSearch = 3, kGo = 4 };
  enum class InputFlag {
    kPassword = 0,
    kSensitive = 1,
    kInitialCapsWord = 2,
    kInitialCapsSentence = 3,
    kInitialCapsAllCharacters = 4
  };
  static constexpr const char* kTypeName = "EditBox";

  // Null when the background cannot be made; the pressed and disabled backgrounds are optional.
  static EditBox* create(Size size, Scale9Sprite* normalBackground, Scale9Sprite* pressedBackground = nullptr,
                         Scale9Sprite* disabledBackground = nullptr);
  EditBox();
  using Widget::init;
  bool init(Size size, Scale9Sprite* normalBackground, Scale9Sprite* pressedBackground,
            Scale9Sprite* disabledBackground);
  std::string getDescription() const override { return kTypeName; }

  const std::string& getText() const { return text_; }
  // Cut to the maximum length, counted in characters.
  virtual void setText(const std::string& text);
  const std::string& getPlaceHolder() const { return placeHolder_; }
  void setPlaceHolder(const std::string& text) { placeHolder_ = text; }
  // 0 or less: no limit.
  int getMaxLength() const { return maxLength_; }
  void setMaxLength(int length);
  const std::string& getFontName() const { return fontName_; }
  virtual void setFontName(const std::string& name) { fontName_ = name; }
  float getFontSize() const { return fontSize_; }
  virtual void setFontSize(float size) { fontSize_ = size; }
  Color getFontColor() const { return fontColor_; }
  void setFontColor(Color color) { fontColor_ = color; }
  Color getPlaceholderFontColor() const { return placeholderFontColor_; }
  void setPlaceholderFontColor(Color color) { placeholderFontColor_ = color; }
  ReturnType getReturnType() const { return returnType_; }
  void setReturnType(ReturnType type) { returnType_ = type; }
  InputFlag getInputFlag() const { return inputFlag_; }
  void setInputFlag(InputFlag flag) { inputFlag_ = flag; }
  // What the box shows: the text, or one "*" per character with the password flag; the placeholder when empty.
  std::string getDisplayedText() const;

  Scale9Sprite* getBackground() const { return normalBackground_; }
  Scale9Sprite* getPressedBackground() const { return pressedBackground_; }
  Scale9Sprite* getDisabledBackground() const { return disabledBackground_; }

  // At most one listener; its target is not retained.
  void setEditingListener(const EditBoxListener& listener) { listener_ = listener; }

  void openKeyboard();
  void closeKeyboard();
  bool isKeyboardOpen() const;
  // The box the keyboard edits, or null.
  static EditBox* getEditing();

  // The device's side: the user types the text (replacing what was there), presses return and the keyboard closes.
  // Without an open keyboard the box opens it first.
  void typeAndClose(const std::string& text);

  void onTouchEnded(const Touch& touch) override;

 protected:
  // The keyboard has closed; the editing has ended. The base tells the listener (kDidEnd).
  virtual void onKeyboardDidHide();
  void onExit() override;
  void onSizeChanged() override;

 private:
  Ref<Scale9Sprite> normalBackground_;
  Ref<Scale9Sprite> pressedBackground_;
  Ref<Scale9Sprite> disabledBackground_;
  std::string text_;
  std::string placeHolder_;
  int maxLength_ = 0;
  std::string fontName_;
  float fontSize_ = 20;
  Color fontColor_;
  Color placeholderFontColor_{128, 128, 128};
  ReturnType returnType_ = ReturnType::kDefault;
  InputFlag inputFlag_ = InputFlag::kInitialCapsAllCharacters;
  EditBoxListener listener_;
};

enum class TextFieldEventType { kAttachWithIME, kDetachWithIME, kInsertText, kDeleteBackward };
using TextFieldListener = Callback<void(Object*, TextFieldEventType)>;

// The layouts' text input: a text with a placeholder that a touch ending on it attaches to the keyboard (the same one
// as the edit box's, see EditBox). Touch is enabled from the start.
class TextField : public Widget {
 public:
  static constexpr const char* kTypeName = "TextField";

  static TextField* create() { return makeInitialized<TextField>(); }
  bool init() override;
  std::string getDescription() const override { return kTypeName; }

  const std::string& getText() const { return text_; }
  virtual void setText(const std::string& text);
  const std::string& getPlaceHolder() const { return placeHolder_; }
  void setPlaceHolder(const std::string& text) { placeHolder_ = text; }
  const std::string& getFontName() const { return fontName_; }
  virtual void setFontName(const std::string& name) { fontName_ = name; }
  float getFontSize() const { return fontSize_; }
  virtual void setFontSize(float size) { fontSize_ = size; }
  bool isMaxLengthEnabled() const { return maxLength_ > 0; }
  int getMaxLength() const { return maxLength_; }
  void setMaxLength(int length);
  bool isPasswordEnabled() const { return passwordEnabled_; }
  void setPasswordEnabled(bool enabled) { passwordEnabled_ = enabled; }
  std::string getDisplayedText() const;

  void addEventListener(const TextFieldListener& listener) { listener_ = listener; }

  void attachWithIME();
  void detachWithIME();
  bool isAttached() const;
  // The device's side, as EditBox::typeAndClose(); the field attaches first when it is not.
  void typeAndClose(const std::string& text);

  void onTouchEnded(const Touch& touch) override;

 protected:
  Widget* createCloneInstance() override { return TextField::create(); }
  void copySpecialProperties(Widget* source) override;
  void onExit() override;

 private:
  std::string text_;
  std::string placeHolder_;
  std::string fontName_;
  float fontSize_ = 20;
  int maxLength_ = 0;
  bool passwordEnabled_ = false;
  TextFieldListener listener_;
};

}  // namespace platform::ui
