/*
 * Shows one image through a child sprite: loading fills the sprite and then lets the widget adapt
 * its size, while a size change centres and stretches the sprite.
 */
#include "platform/ui/ImageView.h"

#include "platform/ui/Images.h"

namespace platform::ui {

ImageView* ImageView::create(const std::string& file, TextureResType type) {
  ImageView* view = create();
  if (view) view->loadTexture(file, type);
  return view;
}

bool ImageView::init() {
  if (!Widget::init()) return false;
  // The renderer must exist before content adaptation is turned on, because getContentAdaptSize()
  // reads it.
  renderer_ = Sprite::create();
  addChild(renderer_, -1);
  ignoreContentAdaptWithSize(true);
  return true;
}

void ImageView::loadTexture(const std::string& file, TextureResType type) {
  textureFile_ = file;
  textureType_ = type;
  loadImage(*renderer_, file, type);
  updateContentAdaptSize();
}

Size ImageView::getContentAdaptSize() const { return renderer_->getContentSize(); }

void ImageView::onSizeChanged() {
  Widget::onSizeChanged();
  const Size size = getSize();
  renderer_->setPosition({size.width / 2, size.height / 2});
  fitImage(*renderer_, size);
}

void ImageView::updateTextureOpacity() { renderer_->setOpacity(getOpacity()); }

void ImageView::updateTextureColor() { renderer_->setColor(getColor()); }

void ImageView::copySpecialProperties(Widget* source) {
  const auto* view = dynamic_cast<const ImageView*>(source);
  if (!view) return;
  // The nine-slice settings are only carried over as values; loading the source's file by name and
  // type then gives this view its own renderer's image.
  scale9Enabled_ = view->scale9Enabled_;
  capInsets_ = view->capInsets_;
  loadTexture(view->textureFile_, view->textureType_);
}

}  // namespace platform::ui
