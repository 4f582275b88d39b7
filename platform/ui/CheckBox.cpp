#include "platform/ui/CheckBox.h"

#include "platform/ui/Images.h"

namespace platform::ui {

bool CheckBox::init() {
  if (!Widget::init()) return false;
  background_ = Sprite::create();
  cross_ = Sprite::create();
  addChild(background_, -2);
  addChild(cross_, -1);
  setTouchEnabled(true);
  ignoreContentAdaptWithSize(true);
  showState();
  return true;
}

void CheckBox::loadTextures(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled, TextureResType type) {
  files_[0] = background;
  files_[1] = backgroundSelected;
  files_[2] = cross;
  files_[3] = backgroundDisabled;
  files_[4] = crossDisabled;
  textureType_ = type;
  showState();
}

void CheckBox::setSelectedState(bool selected) {
  selected_ = selected;
  showState();
}

// The background of the state, with the cross over it while selected.
void CheckBox::showState() {
  const bool disabled = !isBright();
  const std::string& background = disabled ? files_[3] : isFocused() && !files_[1].empty() ? files_[1] : files_[0];
  loadImage(*background_, background, textureType_);
  loadImage(*cross_, disabled ? files_[4] : files_[2], textureType_);
  cross_->setVisible(selected_);
  updateContentAdaptSize();
}

Size CheckBox::getContentAdaptSize() const { return background_->getContentSize(); }

void CheckBox::onSizeChanged() {
  Widget::onSizeChanged();
  const Size size = getSize();
  for (Sprite* renderer : {background_.get(), cross_.get()}) {
    renderer->setPosition({size.width / 2, size.height / 2});
    fitImage(*renderer, size);
  }
}

void CheckBox::onTouchEnded(const Touch& touch) {
  const Ref<CheckBox> self{this};
  const bool inside = isFocused() && hitTest(touch.location);
  if (inside) {
    selected_ = !selected_;
    showState();
    const CheckBoxListener listener = listener_;
    listener(this, selected_ ? CheckBoxEventType::kSelected : CheckBoxEventType::kUnselected);
  }
  Widget::onTouchEnded(touch);
}

void CheckBox::onPressStateChangedToNormal() { showState(); }

void CheckBox::onPressStateChangedToPressed() { showState(); }

void CheckBox::onPressStateChangedToDisabled() { showState(); }

void CheckBox::copySpecialProperties(Widget* source) {
  const auto* box = dynamic_cast<const CheckBox*>(source);
  if (!box) return;
  loadTextures(box->files_[0], box->files_[1], box->files_[2], box->files_[3], box->files_[4], box->textureType_);
  setSelectedState(box->selected_);
}

}  // namespace platform::ui
