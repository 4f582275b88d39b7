#pragma once

#include "app/base/GameUtils.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/ProgressTimer.h"
#include "platform/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Widget.h"

// A progress-timer node over a sprite that moves between whole values over half a second, with an optional
// "value/max" label.
class OvProgressTimer : public platform::Node {
 public:
  static constexpr float kTweenSeconds = 0.5f;

  // Null without a sprite.
  static OvProgressTimer* create(platform::Sprite* sprite);

  void setValue(int value, bool animated);
  int getValue() const { return value_; }
  // A bound that cuts the value moves it and redraws the bar.
  void setMaxmum(int maximum);
  int getMaxmum() const { return maximum_; }
  void setMinimum(int minimum);
  int getMinimum() const { return minimum_; }
  bool getIsTweening() const { return tweening_; }
  // While off, a tween shows its target in the label from the start.
  void setUpdateTextWhileTweening(bool on) { updateTextWhileTweening_ = on; }

  void showValueText(bool show);
  bool isProgressTextShow() const { return label_ && label_->isVisible(); }
  void setValueTextFontSize(float size);
  platform::Label* getValueLabel() const { return label_; }
  platform::ProgressTimer* getProgressTimer() const { return timer_; }

  void setOpacity(int opacity) override;
  void update(float seconds) override;

 private:
  bool adopt(platform::Sprite* sprite);
  void redraw();
  void showText(int value);

  platform::Ref<platform::ProgressTimer> timer_;
  platform::Ref<platform::Label> label_;
  int value_ = 0;
  int minimum_ = 0;
  int maximum_ = 100;
  int startValue_ = 0;
  int targetValue_ = 0;
  float elapsed_ = 0;
  bool tweening_ = false;
  bool updateTextWhileTweening_ = true;
};

// The widget form: an OvProgressTimer over an image view's picture, in the image view's place.
class OvUIProgressTimer : public platform::ui::Widget {
 public:
  static OvUIProgressTimer* create(platform::ui::ImageView* imageView, platform::Point midpoint,
                                   platform::Point barChangeRate);

  void setValue(float value, bool animated) { timer_->setValue(GameUtils::clampToInt(value), animated); }
  float getValue() const { return static_cast<float>(timer_->getValue()); }
  void setMaxmum(float maximum) { timer_->setMaxmum(GameUtils::clampToInt(maximum)); }
  float getMaxmum() const { return static_cast<float>(timer_->getMaxmum()); }
  void setMinimum(float minimum) { timer_->setMinimum(GameUtils::clampToInt(minimum)); }
  float getMinimum() const { return static_cast<float>(timer_->getMinimum()); }
  void showValueText(bool show) { timer_->showValueText(show); }
  void setValueTextFontSize(float size) { timer_->setValueTextFontSize(size); }
  OvProgressTimer* getTimer() const { return timer_; }

 private:
  platform::Ref<OvProgressTimer> timer_;
};
