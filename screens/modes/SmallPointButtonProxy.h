#pragma once

#include <vector>

#include "platform/Callback.h"
#include "platform/Containers.h"
#include "platform/ui/Widget.h"

class OvText;
class SmallPoint;
namespace platform::ui {
class ImageView;
}

using SmallPointClickHandler = platform::Callback<void(platform::Object*, platform::Object*)>;

// Drives one point button of a chapter page: its icon by the point's state, its name and its stars. Not a widget
// itself; the page keeps it.
class SmallPointButtonProxy : public platform::Object {
 public:
  // With autorelease the proxy lives to the end of the frame unless something retains it; without, the caller owns
  // it. A null image is refused.
  static SmallPointButtonProxy* create(platform::ui::ImageView* image, bool autorelease);

  bool init(platform::ui::ImageView* image);
  // Called with (this proxy, the bound point id as an engine integer).
  void setBtnClickHandler(const SmallPointClickHandler& handler) { handler_ = handler; }
  void onBtnClick(platform::Object* sender, platform::ui::TouchEventType event);
  void setData(SmallPoint* point);
  int getData() const { return pointId_; }

  platform::ui::ImageView* getImage() const { return image_; }
  OvText* getNameText() const { return name_; }
  const std::vector<platform::ui::ImageView*>& getStars() const { return stars_; }

 private:
  platform::ui::ImageView* image_ = nullptr;
  platform::ui::Widget* starBar_ = nullptr;
  std::vector<platform::ui::ImageView*> stars_;
  OvText* name_ = nullptr;
  SmallPointClickHandler handler_;
  int pointId_ = 0;
  int chapter_ = 0;
  int point_ = 0;
};
