/*
 * Puts a layout in the place of a loading bar and drives the bar's fill from value_. setValue(),
 * addValue() and the frame-by-frame update() reach doSetValue(), which wraps a rising value and
 * then calls redraw(). redraw() works out the fill, the follower's place and the text afresh from
 * the value and its bounds. A running tween is held in remainingDelta_, tweenSpeed_ and elapsed_,
 * which count only while playingTween_ is set.
 */
#include "kit/UILoadingBarProxy.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/base/GameUtils.h"

using platform::Point;
using platform::Size;

UILoadingBarProxy* UILoadingBarProxy::create(platform::ui::Widget* bar, float tweenSeconds) {
  auto* loadingBar = dynamic_cast<platform::ui::LoadingBar*>(bar);
  if (!loadingBar) return nullptr;
  auto* proxy = platform::makeInitialized<UILoadingBarProxy>();
  if (proxy) proxy->adopt(loadingBar, tweenSeconds);
  return proxy;
}

// The geometry, parent and z-order are read before the bar leaves its parent, since afterwards
// there is no parent to ask. The proxy goes to the bar's lower-left corner and the bar keeps its
// anchor inside it: a bar 200 wide, anchored at 0.5 and placed at x 300, gives a proxy at 200 with
// the bar at 100.
bool UILoadingBarProxy::adopt(platform::ui::LoadingBar* bar, float tweenSeconds) {
  bar_ = bar;
  tweenSeconds_ = tweenSeconds;
  bar->setPercent(0);
  const Size size = bar->getSize();
  const Point anchor = bar->getAnchorPoint();
  const Point position = bar->getPosition();
  platform::Node* parent = bar->getParent();
  const int zOrder = bar->getZOrder();

  bar->removeFromParent(/*withCleanup=*/false);
  setSize(size);
  setPosition({position.x - anchor.x * size.width, position.y - anchor.y * size.height});
  bar->setPosition({anchor.x * size.width, anchor.y * size.height});
  addChild(bar, 0);
  if (parent) parent->addChild(this, zOrder);
  return true;
}

void UILoadingBarProxy::setValue(float value, bool noWrap) {
  noWrap_ = noWrap;
  targetValue_ = GameUtils::clampToInt(value);
  doSetValue(static_cast<float>(targetValue_));
}

void UILoadingBarProxy::addValue(float delta, bool animated, bool noWrap) {
  if (delta == 0) return;
  // A second addition starts from where the first one was going, so no part of either is lost.
  finishImmediately();
  // Set only after the earlier tween has landed, so that its landing still follows its own wrap
  // rule.
  noWrap_ = noWrap;
  targetValue_ = GameUtils::clampToInt(value_ + delta);
  if (!animated || tweenSeconds_ <= 0) {
    doSetValue(static_cast<float>(targetValue_));
    return;
  }
  // Adding 30 over 0.5 seconds gives a speed of 60: a frame of 0.1 seconds moves the value by 6
  // and leaves 24.
  remainingDelta_ = delta;
  tweenSpeed_ = delta / tweenSeconds_;
  elapsed_ = 0;
  playingTween_ = true;
  scheduleUpdate();
}

void UILoadingBarProxy::finishImmediately() {
  if (!playingTween_) return;
  // Stopped before the value is set: the overflow handler may run in doSetValue(), and a nested
  // call to this method must find no tween left to finish.
  stopTween();
  // Wraps lower value_ but not remainingDelta_, so their sum is right after a wrap too: 90 plus 30
  // in a range of 0 to 100 may stand at 5 with 15 to go, and lands on 20.
  const float landing = std::trunc(value_ + remainingDelta_ + 0.5f);
  remainingDelta_ = 0;
  doSetValue(landing);
}

void UILoadingBarProxy::update(float seconds) {
  if (!playingTween_) return;
  elapsed_ += seconds;
  // The last frame lands instead of stepping, so a long frame cannot overshoot and the rounding
  // errors of the steps are dropped.
  if (elapsed_ >= tweenSeconds_) {
    finishImmediately();
    return;
  }
  const float step = tweenSpeed_ * seconds;
  remainingDelta_ -= step;
  doSetValue(value_ + step);
}

void UILoadingBarProxy::stopTween() {
  playingTween_ = false;
  unscheduleUpdate();
}

// A tween cut short by leaving the scene still reaches its target, and its outstanding wraps still
// run the handler.
void UILoadingBarProxy::onExit() {
  finishImmediately();
  Layout::onExit();
}

// Only a rising value wraps, and reaching the maximum exactly counts: in a range of 0 to 100,
// going from 90 to 250 runs the handler twice and leaves 50, while 100 becomes 0. With noWrap_ set
// the value may stay above the maximum.
void UILoadingBarProxy::doSetValue(float value) {
  if (!noWrap_ && value > value_) {
    // Each wrap takes off the range of the level it passes: the overflow handler may set the next level's own. An
    // empty range has nothing to wrap around: subtracting it would never bring the value down.
    for (float range = maximum_ - minimum_; range > 0 && value >= maximum_; range = maximum_ - minimum_) {
      overflowHandler_();
      value -= range;
    }
  }
  value_ = value;
  redraw();
}

float UILoadingBarProxy::percent() const {
  // Filled over the range from the minimum to the maximum: measured against the maximum alone, a bar with a minimum
  // would never fill.
  const float range = maximum_ - minimum_;
  // An empty or reversed range would make the division meaningless, so the bar is either full or
  // empty.
  if (range <= 0) return value_ >= maximum_ ? 100.f : 0.f;
  return std::clamp((value_ - minimum_) / range * 100, 0.f, 100.f);
}

void UILoadingBarProxy::redraw() {
  const float shown = percent();
  bar_->setPercent(shown);
  const Size barSize = bar_->getSize();
  const Point barCorner{bar_->getPosition().x - bar_->getAnchorPoint().x * barSize.width,
                        bar_->getPosition().y - bar_->getAnchorPoint().y * barSize.height};
  if (follower_) {
    follower_->setPosition({barCorner.x + shown / 100 * barSize.width, barCorner.y + barSize.height / 2});
  }
  if (valueText_) {
    valueText_->setText(std::to_string(GameUtils::clampToInt(value_)) + "/" +
                        std::to_string(GameUtils::clampToInt(maximum_)));
  }
}

// Writes value_ directly, so lowering it to the new maximum shows a full bar and runs no overflow
// handler.
void UILoadingBarProxy::setMaximum(float maximum, bool apply) {
  if (maximum == maximum_) return;
  maximum_ = maximum;
  if (apply && maximum_ < value_) {
    value_ = maximum_;
    redraw();
  }
}

void UILoadingBarProxy::setMinimum(float minimum, bool apply) {
  if (minimum == minimum_) return;
  minimum_ = minimum;
  if (apply && minimum_ > value_) {
    value_ = minimum_;
    redraw();
  }
}

// The text is made on the first showing and only hidden or shown after that. Until then the
// setters for its size, colour and content do nothing.
void UILoadingBarProxy::showValueText(bool show) {
  if (show == valueTextShown_) return;
  valueTextShown_ = show;
  if (show && !valueText_) {
    const Size barSize = bar_->getSize();
    valueText_ = OvText::create();
    valueText_->setAnchorPoint({0.5f, 0.5f});
    valueText_->setTextHorizontalAlignment(platform::TextHAlignment::kCenter);
    valueText_->setTextVerticalAlignment(platform::TextVAlignment::kCenter);
    valueText_->setPosition({barSize.width / 2, barSize.height / 2});
    bar_->addChild(valueText_);
    setValueTextFontSize(barSize.height);
    redraw();
  }
  if (valueText_) valueText_->setVisible(show);
}

void UILoadingBarProxy::setValueTextFontSize(float size) {
  if (!valueText_) return;
  valueText_->setFontSize(size);
  valueText_->setTextAreaSize({bar_->getSize().width, size + 4});
}

void UILoadingBarProxy::setValueTextFontColor(platform::Color color) {
  if (valueText_) valueText_->setColor(color);
}

void UILoadingBarProxy::setValueText(const std::string& text) {
  if (valueText_) valueText_->setText(text);
}

void UILoadingBarProxy::addFollower(platform::ui::Widget* follower) {
  if (follower_ == follower) return;
  if (follower_) follower_->removeFromParent();
  follower_ = follower;
  if (!follower) return;
  // Anchored at the middle of its right edge, so that edge meets the end of the fill that redraw()
  // computes.
  follower->setAnchorPoint({1, 0.5f});
  addChild(follower);
  redraw();
}

void UILoadingBarProxy::setVisible(bool visible) {
  if (bar_) bar_->setVisible(visible);
}
