#pragma once

#include "kit/OvText.h"
#include "platform/Callback.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LoadingBar.h"

// Takes over a loading bar of a layout and moves it between values over a fixed time, optionally with a "value/max"
// text, a widget riding on the end of the filled part, and wrap-around past the maximum (an experience bar filling
// several times over a level-up).
class UILoadingBarProxy : public platform::ui::Layout {
 public:
  // Null unless the widget is a loading bar. The proxy takes the bar's place, z-order and size; nothing moves on
  // screen.
  static UILoadingBarProxy* create(platform::ui::Widget* bar, float tweenSeconds);

  void setValue(float value, bool noWrap);
  // Animated additions move at delta / tween time per second and land on the whole number nearest to the target.
  void addValue(float delta, bool animated, bool noWrap);
  void finishImmediately();

  // Only when apply is set does a value beyond the new bound move to it (and the bar redraw).
  void setMaximum(float maximum, bool apply);
  void setMinimum(float minimum, bool apply);
  float getValue() const { return value_; }
  float getMinimum() const { return minimum_; }
  float getMaxmum() const { return maximum_; }
  bool getIsPlayingTween() const { return playingTween_; }
  platform::ui::LoadingBar* getBar() const { return bar_; }

  void showValueText(bool show);
  void setValueTextFontSize(float size);
  void setValueTextFontColor(platform::Color color);
  // Shown until the next redraw puts "value/max" back.
  void setValueText(const std::string& text);
  OvText* getValueText() const { return valueText_; }

  // Runs once for every wrap past the maximum.
  void setOverflowHandler(const platform::Callback<void()>& handler) { overflowHandler_ = handler; }
  void addFollower(platform::ui::Widget* follower);

  // Shows or hides the bar alone.
  void setVisible(bool visible) override;
  void update(float seconds) override;

 protected:
  void onExit() override;

 private:
  bool adopt(platform::ui::LoadingBar* bar, float tweenSeconds);
  void doSetValue(float value);
  void redraw();
  float percent() const;
  void stopTween();

  platform::Ref<platform::ui::LoadingBar> bar_;
  float tweenSeconds_ = 0;
  float value_ = 0;
  float minimum_ = 0;
  float maximum_ = 100;
  int targetValue_ = 0;
  float remainingDelta_ = 0;
  float tweenSpeed_ = 0;
  float elapsed_ = 0;
  bool playingTween_ = false;
  bool noWrap_ = true;
  platform::Ref<OvText> valueText_;
  bool valueTextShown_ = false;
  platform::Ref<platform::ui::Widget> follower_;
  platform::Callback<void()> overflowHandler_;
};
