/*
 * Shows a scroll position by moving a thumb image, a child of the track image, along one axis. A
 * change of the percentage, the thumb's length or the track's size ends in placeThumb, which
 * computes the position from all three.
 */
#include "kit/SliderForList.h"

#include <algorithm>

using platform::ui::ImageView;

SliderForList* SliderForList::create(OvListDirection direction, const std::string& trackImage,
                                     const std::string& thumbImage) {
  return platform::initializeNew(
      new SliderForList(), [&](SliderForList& slider) { return slider.initSlider(direction, trackImage, thumbImage); });
}

bool SliderForList::initSlider(OvListDirection direction, const std::string& trackImage,
                               const std::string& thumbImage) {
  if (!ImageView::init()) return false;
  direction_ = direction;
  setAnchorPoint({0, 0});
  loadTexture(trackImage);
  ignoreContentAdaptWithSize(false);
  setSize(getContentAdaptSize());
  thumb_ = ImageView::create(thumbImage);
  thumb_->setAnchorPoint({0, 0});
  const platform::Size thumbSize = thumb_->getContentAdaptSize();
  thumb_->ignoreContentAdaptWithSize(false);
  thumb_->setSize(thumbSize);
  addChild(thumb_);
  setPercentage(0);
  return true;
}

float SliderForList::getThumbSize() const {
  const platform::Size size = thumb_->getSize();
  return direction_ == OvListDirection::kVertical ? size.height : size.width;
}

void SliderForList::setThumbSize(float length) {
  // The next statement picks one field of this copy, so the thickness across the direction stays
  // as it was.
  platform::Size size = thumb_->getSize();
  (direction_ == OvListDirection::kVertical ? size.height : size.width) = length;
  thumb_->setSize(size);
  placeThumb();
}

void SliderForList::setPercentage(float percentage) {
  percentage_ = std::clamp(percentage, 0.0f, 1.0f);
  placeThumb();
}

void SliderForList::onSizeChanged() {
  ImageView::onSizeChanged();
  // The track can be resized before initSlider has created the thumb.
  if (thumb_) placeThumb();
}

void SliderForList::placeThumb() {
  const platform::Size track = getSize();
  const platform::Size thumb = thumb_->getSize();
  if (direction_ == OvListDirection::kVertical) {
    // Heights count from the bottom, hence 1 - percentage_. With a track of 200 and a thumb of 50,
    // 0 gives y 150 (the top), 0.5 gives 75 and 1 gives 0.
    thumb_->setPosition({(track.width - thumb.width) / 2, (1 - percentage_) * (track.height - thumb.height)});
  } else {
    thumb_->setPosition({percentage_ * (track.width - thumb.width), (track.height - thumb.height) / 2});
  }
}
