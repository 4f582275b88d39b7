#pragma once

#include <string>

#include "platform/ui/ImageView.h"

// 0 scrolls vertically, 1 horizontally.
enum class OvListDirection { kVertical = 0, kHorizontal = 1 };

// A list's scroll indicator: the track image with a thumb image that shows the visible share of the content.
class SliderForList : public platform::ui::ImageView {
 public:
  static SliderForList* create(OvListDirection direction, const std::string& trackImage, const std::string& thumbImage);

  virtual float getPercentage() const { return percentage_; }
  // Limited to [0, 1]; 0 puts the thumb at the top (vertical) or the left (horizontal).
  virtual void setPercentage(float percentage);

  // The thumb's length along the direction.
  float getThumbSize() const;
  void setThumbSize(float length);
  platform::ui::ImageView* getThumb() const { return thumb_; }
  OvListDirection getDirection() const { return direction_; }

 protected:
  void onSizeChanged() override;

 private:
  bool initSlider(OvListDirection direction, const std::string& trackImage, const std::string& thumbImage);
  void placeThumb();

  OvListDirection direction_ = OvListDirection::kVertical;
  platform::Ref<platform::ui::ImageView> thumb_;
  float percentage_ = 0;
};
