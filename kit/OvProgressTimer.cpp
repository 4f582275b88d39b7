/*
 * Draws a whole-number value as a filled part of a sprite, with an optional text over it. setValue
 * either jumps to the value or records a start and a target, and update then moves value_ between
 * them on each frame until the time is up. Each change of value_ passes through redraw for the bar
 * and, unless the text already shows the target, showText for the label. OvUIProgressTimer wraps
 * such a node as a widget and forwards to it, so it has to come from its create method, which sets
 * timer_.
 */
#include "kit/OvProgressTimer.h"

#include <algorithm>
#include <string>

#include "app/base/GameUtils.h"
#include "kit/KitStyle.h"
#include "kit/Placeholder.h"

OvProgressTimer* OvProgressTimer::create(platform::Sprite* sprite) {
  if (!sprite) return nullptr;
  auto* timer = platform::make<OvProgressTimer>();
  timer->adopt(sprite);
  return timer;
}

bool OvProgressTimer::adopt(platform::Sprite* sprite) {
  timer_ = platform::ProgressTimer::create(sprite);
  timer_->setAnchorPoint({0, 0});
  addChild(timer_);
  setContentSize(timer_->getContentSize());
  redraw();
  return true;
}

void OvProgressTimer::setValue(int value, bool animated) {
  if (value == value_) return;
  // A tween begun during another one starts from the value reached so far, so the bar does not
  // jump back.
  startValue_ = value_;
  targetValue_ = value;
  if (!animated) {
    // Ends a running tween, whose next update would otherwise overwrite the value set here.
    tweening_ = false;
    unscheduleUpdate();
    value_ = value;
    redraw();
    showText(value_);
    return;
  }
  elapsed_ = 0;
  tweening_ = true;
  if (!updateTextWhileTweening_) showText(targetValue_);
  scheduleUpdate();
}

void OvProgressTimer::update(float seconds) {
  if (!tweening_) return;
  elapsed_ += seconds;
  if (elapsed_ >= kTweenSeconds) {
    tweening_ = false;
    unscheduleUpdate();
    // The target is assigned, not computed, because a float cannot hold every large int: 16777217
    // would end as 16777216.
    value_ = targetValue_;
    redraw();
    showText(value_);
    return;
  }
  // The ends may be any server amounts: the step between them is taken in floating point, and limited back to int.
  const float start = static_cast<float>(startValue_);
  // From 0 to 100, 0.1 of the 0.5 seconds gives 0 + 100 * 0.1 / 0.5 = 20.
  value_ = GameUtils::clampToInt(start + (static_cast<float>(targetValue_) - start) * elapsed_ / kTweenSeconds);
  redraw();
  if (updateTextWhileTweening_) showText(value_);
}

void OvProgressTimer::setMaxmum(int maximum) {
  if (maximum == maximum_) return;
  maximum_ = maximum;
  if (value_ > maximum_) {
    value_ = maximum_;
    redraw();
    showText(value_);
  }
}

void OvProgressTimer::setMinimum(int minimum) {
  if (minimum == minimum_) return;
  minimum_ = minimum;
  if (value_ < minimum_) {
    value_ = minimum_;
    redraw();
    showText(value_);
  }
}

void OvProgressTimer::redraw() {
  // Over the range, as the loading-bar proxy: against the maximum alone a bar with a minimum would never fill.
  const int range = maximum_ - minimum_;
  // With bounds 20 and 120, a value of 70 gives 50 / 100, half the bar. An empty range would mean
  // a division by zero, so the bar is then simply full or empty. The clamp is needed because
  // setValue does not hold the value to the bounds.
  const float percent =
      range <= 0 ? (value_ >= maximum_ ? 100.f : 0.f)
                 : std::clamp(static_cast<float>(value_ - minimum_) / static_cast<float>(range) * 100, 0.f, 100.f);
  timer_->setPercentage(percent);
}

void OvProgressTimer::showText(int value) {
  if (label_) label_->setText(std::to_string(value) + "/" + std::to_string(maximum_));
}

// The label is built on the first show and afterwards only hidden; showText keeps writing to it
// meanwhile, so it is up to date when shown again.
void OvProgressTimer::showValueText(bool show) {
  if (show && !label_) {
    const platform::Size size = getContentSize();
    label_ = platform::Label::create("", kit::fontName(), size.height);
    label_->setColor({255, 255, 255});
    label_->setHorizontalAlignment(platform::TextHAlignment::kCenter);
    label_->setVerticalAlignment(platform::TextVAlignment::kCenter);
    label_->setPosition({size.width / 2, size.height / 2});
    addChild(label_);
    setValueTextFontSize(size.height);
    showText(tweening_ && !updateTextWhileTweening_ ? targetValue_ : value_);
  }
  if (label_) label_->setVisible(show);
}

// Works only once the label exists: an earlier size is dropped, and showValueText starts with the
// node's height. The box is 4 higher than the font and as wide as the node, which centres the text
// over the bar.
void OvProgressTimer::setValueTextFontSize(float size) {
  if (!label_) return;
  label_->setFontSize(size);
  label_->setDimensions({getContentSize().width, size + 4});
}

void OvProgressTimer::setOpacity(int opacity) {
  Node::setOpacity(opacity);
  timer_->setOpacity(opacity);
}

OvUIProgressTimer* OvUIProgressTimer::create(platform::ui::ImageView* imageView, platform::Point midpoint,
                                             platform::Point barChangeRate) {
  if (!imageView) return nullptr;
  OvProgressTimer* timer = OvProgressTimer::create(imageView->getVirtualRenderer());
  if (!timer) return nullptr;
  timer->getProgressTimer()->setType(platform::ProgressTimer::Type::kBar);
  timer->getProgressTimer()->setMidpoint(midpoint);
  timer->getProgressTimer()->setBarChangeRate(barChangeRate);

  auto* widget = platform::makeInitialized<OvUIProgressTimer>();
  if (!widget) return nullptr;
  widget->timer_ = timer;
  widget->addChild(timer);
  widget->setSize(timer->getContentSize());
  // Without a parent there is no place to take over, and the caller positions and adds the widget.
  if (imageView->getParent()) {
    widget->setAnchorPoint(imageView->getAnchorPoint());
    widget->setPosition(imageView->getPosition());
    kit_placeholder::takePlaceInParent(imageView, widget);
  }
  return widget;
}
