/*
 * Draws a bar by cutting its image down to the filled part and stretching that part to the
 * widget's size. Percentage, direction and size changes all end in updateFill, which works
 * everything out anew from percent_, direction_, imageSize_ and the current size.
 */
#include "platform/ui/LoadingBar.h"

#include <algorithm>

#include "platform/ui/Images.h"

namespace platform::ui {

LoadingBar* LoadingBar::create(const std::string& file, float percent) {
  LoadingBar* bar = create();
  if (!bar) return nullptr;
  bar->loadTexture(file);
  bar->setPercent(percent);
  return bar;
}

bool LoadingBar::init() {
  if (!Widget::init()) return false;
  renderer_ = Sprite::create();
  addChild(renderer_, -1);
  ignoreContentAdaptWithSize(true);
  return true;
}

void LoadingBar::loadTexture(const std::string& file, TextureResType type) {
  textureFile_ = file;
  textureType_ = type;
  loadImage(*renderer_, file, type);
  // Kept as the full image size, since updateFill later narrows the renderer's rectangle and could
  // not recover it from there.
  imageSize_ = renderer_->getContentSize();
  updateContentAdaptSize();
}

void LoadingBar::setPercent(float percent) {
  percent_ = std::clamp(percent, 0.0f, 100.0f);
  updateFill();
}

void LoadingBar::setDirection(Direction direction) {
  direction_ = direction;
  updateFill();
}

Size LoadingBar::getContentAdaptSize() const { return imageSize_; }

void LoadingBar::onSizeChanged() {
  Widget::onSizeChanged();
  updateFill();
}

// The filled part is the left (or right) part of the image, drawn over the same part of the bar.
void LoadingBar::updateFill() {
  const Size size = getSize();
  const float fraction = percent_ / 100;
  const bool fromLeft = direction_ == Direction::kLeft;
  // An image without area would mean dividing by zero below.
  if (imageSize_.width > 0 && imageSize_.height > 0) {
    const float width = imageSize_.width * fraction;
    // With a 200 by 20 image at 25 percent from the right, width is 50 and the rectangle starts at
    // x 150.
    const Rect rect{{fromLeft ? 0 : imageSize_.width - width, 0}, {width, imageSize_.height}};
    renderer_->setTextureRect(rect);
    // Scaled by the whole image, not the cut part: on a bar 400 wide those 50 units cover 100.
    renderer_->setScale(size.width / imageSize_.width, size.height / imageSize_.height);
  }
  renderer_->setAnchorPoint({fromLeft ? 0.0f : 1.0f, 0.5f});
  renderer_->setPosition({fromLeft ? 0 : size.width, size.height / 2});
}

void LoadingBar::updateTextureOpacity() { renderer_->setOpacity(getOpacity()); }

void LoadingBar::updateTextureColor() { renderer_->setColor(getColor()); }

void LoadingBar::copySpecialProperties(Widget* source) {
  const auto* bar = dynamic_cast<const LoadingBar*>(source);
  if (!bar) return;
  scale9Enabled_ = bar->scale9Enabled_;
  loadTexture(bar->textureFile_, bar->textureType_);
  setDirection(bar->direction_);
  setPercent(bar->percent_);
}

}  // namespace platform::ui
