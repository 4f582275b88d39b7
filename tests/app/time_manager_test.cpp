/*
 * Checks the server clock and the one-second tick that drives handlers, timeouts and calendar
 * events. Probes write their names into one shared event list, so a test can see both who was
 * called and in what order across the different kinds of listener. Time moves only when a test
 * steps it: a frame's length is passed in and the events it caused are taken out. Ticks run
 * between start() and stop(), while the clock itself goes on without them.
 */
#include "AppTest.h"
#include "app/base/OvTimeManager.h"
#include "platform/NotificationCenter.h"
#include "support/client/Probe.h"

namespace {

using platform::Ref;

class TimeManagerTest : public AppTest {
 protected:
  static constexpr int kMidnight = kNoon + 12 * 3600;

  // Also empties the event list, so each call reports just what its own step caused.
  Texts after(float seconds) {
    step(seconds);
    return takeEvents();
  }

  void observe(Probe* probe, const char* name) {
    platform::NotificationCenter::getInstance()->addObserver(probe->object(), name);
  }

  // Minute and hour have listener lists of their own in the manager; the new day arrives as a
  // notification.
  void listenToTheCalendar() {
    time->addMinuteEventListener(minute->number());
    time->addHourEventListener(hour->number());
    observe(day, "newDayComesNotification");
  }

  OvTimeManager* time = OvTimeManager::getInstance();
  Ref<Probe> a{Probe::create(events, "a")};
  Ref<Probe> b{Probe::create(events, "b")};
  Ref<Probe> minute{Probe::create(events, "minute")};
  Ref<Probe> hour{Probe::create(events, "hour")};
  Ref<Probe> day{Probe::create(events, "day")};
};

TEST_F(TimeManagerTest, TheServerClockFollowsTheDeviceClockAtAnOffset) {
  EXPECT_EQ(time->getSystemTime(), kNoon);
  observe(a, "systemTimeChangedNotification");
  time->setSystemTime(kMidnight + 3600);
  EXPECT_EQ(takeEvents(), Texts{"a"});
  // The time logged is the noon the clock showed before the change, not the 01:00 it was set to.
  EXPECT_EQ(takeLog().at(0).message, "OvTimeManager::setSystemTime 12::0::0");
  step(125);
  EXPECT_EQ(time->getSystemTime(), kMidnight + 3725);
  EXPECT_EQ(time->getTodayPassedTime(), 3725);

  std::vector<int> date(6);
  time->transformTime2Date(time->getSystemTime(), &date[0], &date[1], &date[2], &date[3], &date[4], &date[5]);
  // Any of the output pointers may be null.
  time->transformTime2Date(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(date, (std::vector{5, 2, 1, 1, 3, 2024}));
}

TEST_F(TimeManagerTest, TicksTakeWholeSecondsAndCarryTheRest) {
  time->addTimerHandler(a->plain());
  time->addTimerHandler(a->plain());
  const unsigned id = time->setTimeout(100, b->object());
  time->start();
  // The frames sum to 0.625, 1.25, 3.75 and 5.0, so whole seconds passed are 0, 1, 3 and 5. A
  // frame of several seconds makes one handler call, and the handler added twice is still called
  // once. The fractions are exact in binary, which allows comparing for equality.
  const struct {
    float frame;
    std::size_t handlerCalls;
    float remaining;
  } frames[] = {{0.625f, 0, 100}, {0.625f, 1, 99}, {2.5f, 1, 97}, {1.25f, 1, 95}};
  for (const auto& f : frames) {
    EXPECT_EQ(after(f.frame).size(), f.handlerCalls);
    EXPECT_EQ(time->getTimeout(id)->getRemaining(), f.remaining);
  }
}

TEST_F(TimeManagerTest, AnHourOfRealFramesLosesNoSecond) {
  const unsigned id = time->setTimeout(4000, b->object());
  time->start();
  director()->setAnimationInterval(1.0 / 30);
  // The extra half second keeps the end clear of a whole second, so rounding over some 108,000
  // frames cannot tip the result.
  director()->runFor(3600.5);
  EXPECT_EQ(time->getTimeout(id)->getRemaining(), 400);
  EXPECT_EQ(time->getSystemTime(), kNoon + 3600);
}

TEST_F(TimeManagerTest, FramesThatRoundDownStillMakeASecond) {
  time->addTimerHandler(a->plain());
  time->start();
  // In float arithmetic these may add up to slightly less than 1, and the second must still be
  // counted.
  for (const float frame : {0.7f, 0.29f, 0.01f}) step(frame);
  EXPECT_EQ(takeEvents(), Texts{"a"});
  EXPECT_EQ(time->getSystemTime(), kNoon + 1);
}

TEST_F(TimeManagerTest, TimeoutsFireOnceOrRestartWithoutTheOvershoot) {
  const Ref<platform::String> data{platform::String::create("buff")};
  // Nothing here holds on to this string, and the event is expected without its text; the second
  // timeout's data is held by a Ref and does arrive.
  EXPECT_EQ(time->setTimeout(5, a->object(), true, platform::String::create("gone by then")), 1u);
  EXPECT_EQ(time->setTimeout(8, b->object(), false, data), 2u);
  time->start();
  step();
  // The repeating timeout is 2 seconds overdue but restarts at its full 5. After 4 more it has 1
  // left, while the other, due at 8, fires at 11.
  EXPECT_EQ(after(7), Texts{"a"});
  EXPECT_EQ(time->getTimeout(1)->getRemaining(), 5);
  EXPECT_EQ(after(4), Texts{"b buff"});
  EXPECT_EQ(time->getTimeout(2), nullptr);
  EXPECT_EQ(after(1), Texts{"a"});
  time->removeTimeout(1);
  time->removeTimeout(99);
  EXPECT_EQ(after(20), Texts());
}

TEST_F(TimeManagerTest, ATimeoutMayRemoveAndAddTimeouts) {
  const unsigned own = time->setTimeout(1, a->object());
  const unsigned next = time->setTimeout(1, b->object());
  time->setTimeout(1, day->object());
  // Removing a timeout that is due in the same tick stops it, the others still fire, and one added
  // during the tick waits for the next.
  a->then = [&] {
    time->removeTimeout(own);
    time->removeTimeout(next);
    time->setTimeout(1, hour->object());
  };
  time->start();
  step();
  EXPECT_EQ(after(1), (Texts{"a", "day"}));
  EXPECT_EQ(after(1), Texts{"hour"});
}

TEST_F(TimeManagerTest, HandlerChangesTakeEffectAtTheNextTickButADestroyedTargetIsNotCalled) {
  for (Probe* probe : {a, b, day}) time->addTimerHandler(probe->plain());
  // The removed handler b still gets this tick and hour joins at the next, but day loses its last
  // reference and must be skipped at once.
  a->then = [&] {
    time->removeTimerHandler(b->plain());
    time->addTimerHandler(hour->plain());
    day = nullptr;
  };
  time->start();
  EXPECT_EQ(after(1), (Texts{"a", "b"}));
  EXPECT_EQ(after(1), (Texts{"a", "hour"}));
}

TEST_F(TimeManagerTest, CalendarEventsFollowTheServerClockAcrossMidnight) {
  listenToTheCalendar();
  // Registered twice on purpose: each event below still comes once.
  listenToTheCalendar();
  // This is 23:58:58, so the second step reaches 23:59:00. The later jump of 3660 seconds, from
  // 00:00:01 to 01:01:01, reports one minute and one hour event, not one for each minute passed
  // over.
  time->setSystemTime(kMidnight - 62);
  time->start();
  EXPECT_EQ(after(1), Texts());
  EXPECT_EQ(after(1), Texts{"minute 59"});
  EXPECT_EQ(after(59), Texts());
  EXPECT_EQ(after(1), (Texts{"minute 0", "hour 0", "day"}));
  EXPECT_EQ(after(1), Texts());
  EXPECT_EQ(after(3660), (Texts{"minute 1", "hour 1"}));
  time->removeHourEventListener(hour->number());
  EXPECT_EQ(after(3660), Texts{"minute 2"});
}

TEST_F(TimeManagerTest, StopHaltsTheTicksAndClearsEverythingOnlyWhenAsked) {
  listenToTheCalendar();
  time->addTimerHandler(a->plain());
  time->setTimeout(2, b->object(), true);
  time->start();
  time->stop(false);
  EXPECT_EQ(after(3660), Texts());
  time->start();
  // The clock passed a full hour during the halt, yet no minute or hour event is made up for
  // afterwards.
  EXPECT_EQ(after(2), (Texts{"a", "b"}));

  // The calendar events due in this same tick are dropped as well, and the restart below finds
  // nothing left to call.
  b->then = [&] { time->stop(true); };  // A log-out in the middle of a tick.
  EXPECT_EQ(after(3660), (Texts{"a", "b"}));
  time->start();
  EXPECT_EQ(after(3660), Texts());
}

TEST_F(TimeManagerTest, TellsHowLongAgoInTheLargestUnit) {
  useLanguage({{"daysAgo", "d"}, {"hoursAgo", "h"}, {"minutesAgo", "m"}, {"secondsAgo", "s %s"}});
  // Amounts are rounded down, so 3599 seconds are 59 minutes, and a time in the future counts as 0
  // seconds. The "%s" shows that the unit's text is appended as it stands, not used as a format.
  const std::pair<int, const char*> cases[] = {{-90, "0s %s"}, {0, "0s %s"},  {59, "59s %s"},
                                               {60, "1m"},     {3599, "59m"}, {3600, "1h"},
                                               {86399, "23h"}, {86400, "1d"}, {900000, "10d"}};
  for (const auto& [ago, expected] : cases) EXPECT_EQ(time->getTimeDiffereceString(kNoon - ago), expected);
}

}  // namespace
