/*
 * Runs countdowns and count-ups one second at a time and compares the label's text after each
 * tick. A timer is created from a placeholder on the stage and takes its place; step() then moves
 * it on, and its handlers report to a probe that writes into the fixture's event list, which
 * takeEvents() empties. Further tests cover the time formats, cloning and which placeholders are
 * accepted.
 */
#include "KitTest.h"
#include "app/base/OvTimeManager.h"
#include "kit/OvText.h"
#include "kit/OvTimer.h"

namespace {

using platform::Point;
using platform::Ref;

// Notes what it hears, and can count a timer's text through its formatter.
class TimerProbe : public platform::Object {
 public:
  explicit TimerProbe(Texts& events) : events_(events) {}

  OvTimer::ZeroHandler zero() { return {this, &TimerProbe::onZero}; }
  // A handler that counts two more seconds from its own call, as a screen does whose deadline is not reached yet.
  OvTimer::ZeroHandler countAgain() { return {this, &TimerProbe::onZeroCountAgain}; }
  OvTimer::TextFormatter formatter() { return {this, &TimerProbe::format}; }

 private:
  void onZero(OvTimer* timer) { events_.push_back("zero " + std::to_string(timer->getTime())); }
  void onZeroCountAgain(OvTimer* timer) {
    onZero(timer);
    // Ends the chain: the first zero leaves one event and starts a new count, the second leaves
    // two and returns. The list must therefore be empty when the first count starts.
    if (events_.size() > 1) return;
    // The ended count is stopped first because a start is ignored while the timer runs.
    timer->startTimer(false);
    timer->setTime(2);
    timer->startTimer(true, kTimerCountDown, countAgain());
  }
  std::string format(const std::string& text) { return "<" + text + ">"; }

  Texts& events_;
};

class TimerTest : public KitTest {
 protected:
  TimerTest() { OvTimeManager::getInstance()->start(); }

  // The placeholder goes on the stage first, since the timer takes over its parent. The expected
  // texts of the counting tests rely on the minutes and seconds format chosen here.
  OvTimer* placedTimer(int seconds) {
    OvText* placeholder = OvText::create();
    root()->addChild(placeholder);
    OvTimer* timer = OvTimer::create(placeholder);
    timer->setTimeDisplayType(kDisplayMS);
    timer->setTime(seconds);
    return timer;
  }

  // The text after each of the ticks.
  static Texts shownOverTicks(const OvTimer* timer, int ticks) {
    Texts shown;
    for (int i = 0; i < ticks; ++i) {
      step(1);
      // The cast holds for timers made from an OvText, as placedTimer() does; one made from a
      // bitmap font has another kind of label.
      shown.push_back(static_cast<OvText*>(timer->getLabel())->getText());
    }
    return shown;
  }

  Ref<TimerProbe> probe{platform::make<TimerProbe>(events)};
};

// From 3 the third tick reaches zero. With a restart time of 10 the handler hears 0, but the label
// already shows 00:10 after that tick and 00:09 after the next. With -1 or 0 the timer stays at
// 00:00 and reports no second zero.
TEST_F(TimerTest, CountsDownToZeroAndRestartsOrStops) {
  const struct {
    const char* name;
    int restart;
    Texts shown;
    bool running;
  } cases[] = {
      {"restarting", 10, {"00:02", "00:01", "00:10", "00:09"}, true},
      {"stopping", -1, {"00:02", "00:01", "00:00", "00:00"}, false},
      {"restart of 0 stops", 0, {"00:02", "00:01", "00:00", "00:00"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OvTimer* timer = placedTimer(3);
    timer->startTimer(true, kTimerCountDown, probe->zero(), c.restart);
    EXPECT_EQ(shownOverTicks(timer, 4), c.shown);
    EXPECT_EQ(takeEvents(), Texts{"zero 0"}) << "on the third tick, before the restart";
    EXPECT_EQ(timer->isRunning(), c.running);
    // Leaving the stage stops the count, so the restarting timer cannot add events to the next
    // case.
    timer->removeFromParent();
  }
}

// The new count a zero handler starts is kept, not stopped for the restart time of the count that ended.
TEST_F(TimerTest, ACountStartedByTheZeroHandlerGoesOn) {
  OvTimer* timer = placedTimer(1);
  timer->startTimer(true, kTimerCountDown, probe->countAgain());
  // The first tick ends the count from 1, and the handler's new time of 2 is what shows; the third
  // tick brings the second zero.
  EXPECT_EQ(shownOverTicks(timer, 4), (Texts{"00:02", "00:01", "00:00", "00:00"}));
  EXPECT_EQ(takeEvents(), (Texts{"zero 0", "zero 0"}));
  EXPECT_FALSE(timer->isRunning());
}

TEST_F(TimerTest, CountsUpAndIgnoresAStartWhileRunning) {
  OvTimer* timer = placedTimer(58);
  timer->startTimer(true, kTimerCountUp);
  // Nothing of this second start takes effect: the time keeps rising and no zero is reported.
  timer->startTimer(true, kTimerCountDown, probe->zero(), 5);
  EXPECT_EQ(shownOverTicks(timer, 3), (Texts{"00:59", "01:00", "01:01"}));
  timer->startTimer(false);
  EXPECT_EQ(shownOverTicks(timer, 1), Texts{"01:01"});
  EXPECT_EQ(takeEvents(), Texts());
}

TEST_F(TimerTest, LeavingTheStageStopsTheCount) {
  OvTimer* timer = placedTimer(30);
  timer->startTimer(true, kTimerCountDown, probe->zero(), 5);
  // Keeps the timer alive for the checks after the stage has let go of it.
  const Ref<OvTimer> kept{timer};
  timer->removeFromParent();
  EXPECT_FALSE(timer->isRunning());
  step(5);
  EXPECT_EQ(timer->getTime(), 30);
}

TEST_F(TimerTest, ShowsTheTimeInTheChosenFormatThroughTheFormatter) {
  OvTimer* timer = placedTimer(0);
  const auto* label = static_cast<OvText*>(timer->getLabel());
  // 90061 seconds are 86400 + 3600 + 60 + 1, hence 1d 1:01:01. 3725 is 1:02:05, and the shorter
  // format drops the hour instead of showing 62 minutes. The last row leaves its format set for
  // the formatter checks below.
  const struct {
    int type;
    int seconds;
    const char* shown;
  } cases[] = {{kDisplayDHMS, 90061, "1d 1:01:01"},
               {kDisplayHMS, 3725, "1:02:05"},
               {kDisplayMS, 3725, "02:05"},
               {7, 65, "01:05"},
               {kDisplayHMS, -5, "0:00:00"}};
  for (const auto& c : cases) {
    timer->setTimeDisplayType(c.type);
    timer->setTime(c.seconds);
    EXPECT_EQ(label->getText(), c.shown) << c.type << " " << c.seconds;
  }
  EXPECT_EQ(timer->getTime(), 0) << "a negative time is kept as 0";
  timer->textFormatter = probe->formatter();
  timer->setTime(61);
  EXPECT_EQ(label->getText(), "<0:01:01>");
  // The clone takes over format and formatter but has a label of its own, so the original still
  // shows 61 seconds.
  const Ref<platform::ui::Widget> copy{timer->clone()};
  auto* clone = dynamic_cast<OvTimer*>(copy.get());
  ASSERT_NE(clone, nullptr);
  clone->setTime(62);
  EXPECT_EQ(static_cast<OvText*>(clone->getLabel())->getText(), "<0:01:02>");
  EXPECT_EQ(label->getText(), "<0:01:01>");
}

TEST_F(TimerTest, TakesThePlaceOfATextOrABitmapFontLabelOnly) {
  auto* placeholder = OvText::create();
  placeholder->ignoreContentAdaptWithSize(false);
  placeholder->setSize({100, 30});
  placeholder->setAnchorPoint({0.5f, 0.5f});
  placeholder->setPosition({200, 300});
  root()->addChild(placeholder, 3);
  OvTimer* timer = OvTimer::create(placeholder);
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->getParent(), root());
  EXPECT_EQ(placeholder->getParent(), nullptr);
  EXPECT_EQ(timer->getZOrder(), 3);
  EXPECT_EQ(timer->getPosition(), (Point{200, 300}));
  EXPECT_EQ(timer->getSize(), placeholder->getSize());
  EXPECT_EQ(timer->getLabel()->getWorldBoundingBox(), timer->getWorldBoundingBox()) << "the text covers the timer";

  auto* bitmapFont = platform::ui::LabelBMFont::create();
  root()->addChild(bitmapFont);
  OvTimer* bitmapTimer = OvTimer::create(bitmapFont);
  ASSERT_NE(bitmapTimer, nullptr);
  // No format has been chosen here, so the default one shows the hours as well.
  bitmapTimer->setTime(5);
  EXPECT_EQ(static_cast<platform::ui::LabelBMFont*>(bitmapTimer->getLabel())->getText(), "0:00:05");

  auto* image = platform::ui::Widget::create();
  root()->addChild(image);
  EXPECT_EQ(OvTimer::create(image), nullptr);
  EXPECT_EQ(image->getParent(), root());
}

}  // namespace
