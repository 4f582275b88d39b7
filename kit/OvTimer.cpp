/*
 * Shows seconds in a clone of a layout's label and moves them by one on each call from
 * OvTimeManager. Every change of the time goes through setTime to display, which formats it, lets
 * textFormatter rewrite it and hands it to the label. startTimer registers the callback with the
 * manager or removes it. Leaving the stage stops the count, so it has to be started again
 * afterwards.
 */
#include "kit/OvTimer.h"

#include "app/base/GameUtils.h"
#include "app/base/OvTimeManager.h"
#include "kit/OvText.h"
#include "kit/Placeholder.h"

using platform::ui::LabelBMFont;
using platform::ui::Widget;

OvTimer* OvTimer::create(Widget* placeholder) {
  auto* text = dynamic_cast<OvText*>(placeholder);
  auto* bitmapFont = dynamic_cast<LabelBMFont*>(placeholder);
  // When neither cast fits, the initializer answers false, no timer is made and the placeholder
  // stays where it is.
  OvTimer* timer = platform::initializeNew(
      new OvTimer(), [&](OvTimer& made) { return text ? made.init(text) : bitmapFont && made.init(bitmapFont); });
  if (!timer) return nullptr;
  kit_placeholder::takePlaceInParent(placeholder, timer);
  return timer;
}

bool OvTimer::init(OvText* label) { return label && adopt(label); }

bool OvTimer::init(LabelBMFont* label) { return label && adopt(label); }

bool OvTimer::adopt(Widget* label) {
  if (!Widget::init()) return false;
  Widget* copy = label->clone();
  if (!copy) return false;
  setPosition(label->getPosition());
  setZOrder(label->getZOrder());
  ignoreContentAdaptWithSize(false);
  setSize(label->getSize());
  setAnchorPoint(label->getAnchorPoint());
  label_ = copy;
  // Children sit in the timer's own space, whose origin is its lower-left corner: this puts the copy where the
  // timer is.
  const platform::Point anchor = label->getAnchorPoint();
  // With an anchor of (0.5, 0.5) and a size of 200 x 40, the copy goes to (100, 20).
  copy->setPosition({anchor.x * getSize().width, anchor.y * getSize().height});
  // The text only shows the time: a touch on it belongs to the timer, which a touch-enabled copy would swallow.
  copy->setTouchEnabled(false);
  addChild(copy, 0);
  return true;
}

void OvTimer::setText(const std::string& text) {
  if (auto* ovText = dynamic_cast<OvText*>(label_.get())) {
    ovText->setText(text);
  } else if (auto* bitmapFont = dynamic_cast<LabelBMFont*>(label_.get())) {
    bitmapFont->setText(text.c_str());
  }
}

void OvTimer::display() {
  // The clamp is stored, not just shown: after setTime(-5), getTime answers 0.
  if (time_ < 0) time_ = 0;
  std::string text;
  switch (displayType_) {
    case kDisplayDHMS: text = GameUtils::getDHMSTimeString(time_); break;
    case kDisplayHMS: text = GameUtils::getHMSTimeString(time_); break;
    default: text = GameUtils::getMSTimeString(time_); break;
  }
  setText(textFormatter ? textFormatter(text) : text);
}

void OvTimer::setTime(int seconds) {
  time_ = seconds;
  display();
}

void OvTimer::startTimer(bool run, TIMER_TYPE mode, const ZeroHandler& zeroHandler, int restartSeconds) {
  if (run == running_) return;
  running_ = run;
  mode_ = mode;
  zeroHandler_ = zeroHandler;
  restartTime_ = restartSeconds;
  if (run) {
    // Lets onTimer notice that a zero handler stopped the count and started it again, which
    // running_ alone would not tell.
    ++starts_;
    OvTimeManager::getInstance()->addTimerHandler({this, &OvTimer::onTimer});
  } else {
    OvTimeManager::getInstance()->removeTimerHandler({this, &OvTimer::onTimer});
  }
}

void OvTimer::onTimer() {
  if (mode_ == kTimerCountUp) {
    setTime(time_ + 1);
    return;
  }
  setTime(time_ - 1);
  if (time_ > 0) return;
  const unsigned startsBefore = starts_;
  zeroHandler_(this);
  // The handler has stopped the count itself, or stopped it and started a new one, which stands as it started it.
  if (!running_ || starts_ != startsBefore) return;
  if (restartTime_ < 1) {
    running_ = false;
    OvTimeManager::getInstance()->removeTimerHandler({this, &OvTimer::onTimer});
  } else {
    // Happens in the same tick as the zero: with a restart time of 10, a count at 1 drops to 0,
    // runs the handler and then stands at 10.
    setTime(restartTime_);
  }
}

Widget* OvTimer::createCloneInstance() { return platform::makeInitialized<OvTimer>(); }

void OvTimer::copySpecialProperties(Widget* source) {
  const auto* timer = dynamic_cast<OvTimer*>(source);
  if (!timer) return;
  // The time, the zero handler and the running state are not copied: a clone stands still at 0
  // until it is set and started.
  textFormatter = timer->textFormatter;
  displayType_ = timer->displayType_;
}

void OvTimer::copyClonedWidgetChildren(Widget* source) {
  const auto* timer = dynamic_cast<OvTimer*>(source);
  if (!timer || !timer->label_) return Widget::copyClonedWidgetChildren(source);
  // The label is cloned here and not by the base class, so that label_ points at the clone's own
  // child. Other children of the source are not copied.
  Widget* copy = timer->label_->clone();
  if (!copy) return;
  label_ = copy;
  addChild(copy, 0);
}

void OvTimer::onExit() {
  Widget::onExit();
  // Does nothing when the timer is not running. Otherwise it also replaces the zero handler with
  // an empty one.
  startTimer(false, kTimerCountDown, {}, -1);
}
