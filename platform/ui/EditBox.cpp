/*
 * Handles text entry for EditBox and TextField, which share one keyboard through a single owner
 * reference: a widget is editing exactly while that reference points to it. A touch ending on the
 * widget, or a direct call, makes it the owner once the previous owner has let go. Closing or
 * leaving the scene clears the reference first and reports the end afterwards. Text is cut to the
 * character limit whenever it or the limit is set.
 */
#include "platform/ui/EditBox.h"

#include <string_view>

namespace platform::ui {
namespace {

// The one keyboard of the device: the box or field it edits.
Weak<Widget>& keyboardOwner() {
  static Weak<Widget> owner;
  return owner;
}

// The first `limit` characters of a UTF-8 text; a limit of 0 or less keeps it whole.
std::string cutToLength(const std::string& text, int limit) {
  if (limit <= 0) return text;
  int characters = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so any other byte begins a character. With
    // limit 2, "aéb" (four bytes) is cut at byte 3, before the b, and the é stays whole.
    const bool startsCharacter = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
    if (startsCharacter && characters++ == limit) return text.substr(0, at);
  }
  return text;
}

std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

}  // namespace

EditBox* EditBox::create(Size size, Scale9Sprite* normalBackground, Scale9Sprite* pressedBackground,
                         Scale9Sprite* disabledBackground) {
  return makeInitialized<EditBox>(size, normalBackground, pressedBackground, disabledBackground);
}

EditBox::EditBox() = default;

bool EditBox::init(Size size, Scale9Sprite* normalBackground, Scale9Sprite* pressedBackground,
                   Scale9Sprite* disabledBackground) {
  if (!Widget::init() || !normalBackground) return false;
  normalBackground_ = normalBackground;
  pressedBackground_ = pressedBackground;
  disabledBackground_ = disabledBackground;
  for (Scale9Sprite* background : {normalBackground, pressedBackground, disabledBackground}) {
    // A background that already has a parent stays where it is, which also keeps one sprite passed
    // for two states from being added twice.
    if (background && !background->getParent()) addChild(background, -1);
  }
  setTouchEnabled(true);
  setSize(size);
  return true;
}

void EditBox::setText(const std::string& text) { text_ = cutToLength(text, maxLength_); }

void EditBox::setMaxLength(int length) {
  maxLength_ = length;
  // A lower limit cuts the stored text at once; raising it later does not bring the lost
  // characters back.
  text_ = cutToLength(text_, maxLength_);
}

std::string EditBox::getDisplayedText() const {
  if (text_.empty()) return placeHolder_;
  if (inputFlag_ == InputFlag::kPassword) return std::string(characterCount(text_), '*');
  return text_;
}

void EditBox::openKeyboard() {
  if (isKeyboardOpen()) return;
  // The previous owner, of either class, lets go through its own method, so its listener hears the
  // end before this one hears the start.
  if (Widget* other = keyboardOwner().get()) {
    if (auto* box = dynamic_cast<EditBox*>(other)) box->closeKeyboard();
    if (auto* field = dynamic_cast<TextField*>(other)) field->detachWithIME();
  }
  keyboardOwner() = this;
  // Called through a copy, so a listener that replaces listener_ during the call does not destroy
  // the callback being run.
  const EditBoxListener listener = listener_;
  listener(this, EditBoxEventType::kDidBegin);
}

void EditBox::closeKeyboard() {
  if (!isKeyboardOpen()) return;
  // Cleared before the hook runs, so a closeKeyboard() from within the listener returns at once
  // and the end is reported once.
  keyboardOwner() = nullptr;
  const Ref<EditBox> self{this};
  onKeyboardDidHide();
}

bool EditBox::isKeyboardOpen() const { return keyboardOwner().get() == this; }

EditBox* EditBox::getEditing() { return dynamic_cast<EditBox*>(keyboardOwner().get()); }

void EditBox::typeAndClose(const std::string& text) {
  const Ref<EditBox> self{this};
  openKeyboard();
  setText(text);
  const EditBoxListener listener = listener_;
  listener(this, EditBoxEventType::kTextChanged);
  listener(this, EditBoxEventType::kReturn);
  closeKeyboard();
}

void EditBox::onKeyboardDidHide() {
  const EditBoxListener listener = listener_;
  listener(this, EditBoxEventType::kDidEnd);
}

void EditBox::onTouchEnded(const Touch& touch) {
  const Ref<EditBox> self{this};
  // Decided before the base handler runs, so nothing it changes in focus or position affects
  // whether the keyboard opens.
  const bool inside = isFocused() && hitTest(touch.location);
  Widget::onTouchEnded(touch);
  if (inside) openKeyboard();
}

void EditBox::onExit() {
  closeKeyboard();
  Widget::onExit();
}

void EditBox::onSizeChanged() {
  Widget::onSizeChanged();
  const Size size = getSize();
  for (Scale9Sprite* background : {normalBackground_.get(), pressedBackground_.get(), disabledBackground_.get()}) {
    if (!background) continue;
    background->setPreferredSize(size);
    background->setPosition({size.width / 2, size.height / 2});
  }
}

bool TextField::init() {
  if (!Widget::init()) return false;
  setTouchEnabled(true);
  return true;
}

void TextField::setText(const std::string& text) { text_ = cutToLength(text, maxLength_); }

void TextField::setMaxLength(int length) {
  maxLength_ = length;
  text_ = cutToLength(text_, maxLength_);
}

std::string TextField::getDisplayedText() const {
  if (text_.empty()) return placeHolder_;
  if (passwordEnabled_) return std::string(characterCount(text_), '*');
  return text_;
}

void TextField::attachWithIME() {
  if (isAttached()) return;
  if (Widget* other = keyboardOwner().get()) {
    if (auto* box = dynamic_cast<EditBox*>(other)) box->closeKeyboard();
    if (auto* field = dynamic_cast<TextField*>(other)) field->detachWithIME();
  }
  keyboardOwner() = this;
  const TextFieldListener listener = listener_;
  listener(this, TextFieldEventType::kAttachWithIME);
}

void TextField::detachWithIME() {
  if (!isAttached()) return;
  keyboardOwner() = nullptr;
  const TextFieldListener listener = listener_;
  listener(this, TextFieldEventType::kDetachWithIME);
}

bool TextField::isAttached() const { return keyboardOwner().get() == this; }

void TextField::typeAndClose(const std::string& text) {
  const Ref<TextField> self{this};
  attachWithIME();
  // Must be worked out before setText() replaces the old text. Going from "abcd" to "abc" gives 3
  // < 4, a deletion; an equal length counts as an insertion.
  const bool shorter = characterCount(text) < characterCount(text_);
  setText(text);
  const TextFieldListener listener = listener_;
  listener(this, shorter ? TextFieldEventType::kDeleteBackward : TextFieldEventType::kInsertText);
  detachWithIME();
}

void TextField::onTouchEnded(const Touch& touch) {
  const Ref<TextField> self{this};
  const bool inside = isFocused() && hitTest(touch.location);
  Widget::onTouchEnded(touch);
  if (inside) attachWithIME();
}

void TextField::onExit() {
  detachWithIME();
  Widget::onExit();
}

void TextField::copySpecialProperties(Widget* source) {
  const auto* field = dynamic_cast<const TextField*>(source);
  if (!field) return;
  setPlaceHolder(field->placeHolder_);
  setFontName(field->fontName_);
  setFontSize(field->fontSize_);
  // The limit comes before the text: a target still limited to 3 would otherwise cut a copied
  // "abcde" to "abc".
  setMaxLength(field->maxLength_);
  setPasswordEnabled(field->passwordEnabled_);
  setText(field->text_);
}

}  // namespace platform::ui
