/*
 * Derives the server's time from the device clock and a stored offset, and turns scheduler
 * callbacks into ticks of whole seconds. Each tick runs the timer handlers, then the time-outs,
 * and then reports a new minute, hour or day by comparing the calendar time with that of the tick
 * before. Set the server time before start(), because a clock change between two ticks shows up as
 * such a report at the next one. Stopping without clearing keeps all registrations for a later
 * start().
 */
#include "app/base/OvTimeManager.h"

#include <algorithm>
#include <utility>

#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "platform/Director.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"

using platform::CalendarTime;
using platform::Clock;

namespace {

constexpr float kTickInterval = 1.0f;

platform::Scheduler* scheduler() { return platform::Director::getInstance()->getScheduler(); }

void post(const char* notification) { platform::NotificationCenter::getInstance()->postNotification(notification); }

auto hasId(unsigned id) {
  return [id](const TimeoutHolder* timeout) { return timeout->getId() == id; };
}

std::string agoText(std::int64_t count, const char* key) {
  return std::to_string(count) + OvLanguage::getInstance()->stringFromKey(key);
}

}  // namespace

TimeoutHolder::TimeoutHolder(unsigned id, float interval, Handler handler, bool repeat, platform::Object* data)
    : id_(id), interval_(interval), remaining_(interval), repeat_(repeat), handler_(std::move(handler)), data_(data) {}

// Time is counted in whole ticks, so 2.5 seconds run out on the third one-second tick, at -0.5. A
// long tick calls the handler once, however many intervals it covers, and the overshoot is not
// carried over.
bool TimeoutHolder::elapse(int seconds) {
  remaining_ -= static_cast<float>(seconds);
  if (remaining_ > 0) return false;
  // Must come before the handler, so that a handler that calls setRemaining() on its own time-out
  // keeps the value it set.
  if (repeat_) remaining_ = interval_;
  handler_(data_.get());
  return !repeat_;
}

void OvTimeManager::setSystemTime(int serverTime) {
  const std::int64_t deviceTime = Clock::getInstance()->now();
  // With the device at 1000 and the server at 940 the offset is 60, so at device time 1010
  // getSystemTime() answers 950.
  clockOffset_ = deviceTime - serverTime;
  const CalendarTime device = Clock::toLocalTime(deviceTime);
  platform::logInfo("OvTimeManager::setSystemTime %d::%d::%d", device.hour, device.minute, device.second);
  // Comes last so that observers who ask for the time already get the new one.
  post(kSystemTimeChangedNotification);
}

int OvTimeManager::getSystemTime() const { return static_cast<int>(Clock::getInstance()->now() - clockOffset_); }

void OvTimeManager::transformTime2Date(int time, int* second, int* minute, int* hour, int* day, int* month, int* year) {
  const CalendarTime local = Clock::toLocalTime(time);
  if (second) *second = local.second;
  if (minute) *minute = local.minute;
  if (hour) *hour = local.hour;
  if (day) *day = local.day;
  if (month) *month = local.month;
  if (year) *year = local.year;
}

int OvTimeManager::getTodayPassedTime() const {
  const CalendarTime now = serverCalendarTime();
  return now.hour * kSecondsPerHour + now.minute * kSecondsPerMinute + now.second;
}

// Units are rounded down: 7300 seconds count as 2 hours. The tests must run from the largest unit
// to the smallest, since a day also passes the hour test.
std::string OvTimeManager::getTimeDiffereceString(int time) const {
  const std::int64_t passed = std::max<std::int64_t>(std::int64_t{getSystemTime()} - time, 0);
  if (passed >= kSecondsPerDay) return agoText(passed / kSecondsPerDay, "daysAgo");
  if (passed >= kSecondsPerHour) return agoText(passed / kSecondsPerHour, "hoursAgo");
  if (passed >= kSecondsPerMinute) return agoText(passed / kSecondsPerMinute, "minutesAgo");
  return agoText(passed, "secondsAgo");
}

void OvTimeManager::start() {
  scheduler()->schedule({this, &OvTimeManager::onTimer}, kTickInterval);
  accumulated_ = 0;
  // Comparing from now on keeps the time spent stopped from being reported as a new minute, hour
  // or day.
  lastTick_ = serverCalendarTime();
}

// lastTimeoutId_ is not reset, so an id kept from before the clearing does not match a time-out
// added later.
void OvTimeManager::stop(bool clearAll) {
  scheduler()->unschedule({this, &OvTimeManager::onTimer});
  if (!clearAll) return;
  timerHandlers_.clear();
  timeouts_.clear();
  minuteListeners_.clear();
  hourListeners_.clear();
}

// A handler that is already in the list is not added again, so it runs once per tick and one
// removal is enough.
void OvTimeManager::addTimerHandler(const TimeHandlerHolder& handler) {
  if (GameUtils::indexOf(timerHandlers_, handler) < 0) timerHandlers_.push_back(handler);
}

void OvTimeManager::removeTimerHandler(const TimeHandlerHolder& handler) { std::erase(timerHandlers_, handler); }

unsigned OvTimeManager::setTimeout(float seconds, const TimeoutHolder::Handler& handler, bool repeat,
                                   platform::Object* data) {
  // Counting up before use leaves 0 free to mean no time-out.
  timeouts_.add(platform::Ref(platform::make<TimeoutHolder>(++lastTimeoutId_, seconds, handler, repeat, data)));
  return lastTimeoutId_;
}

// The caller gets no ownership, and a one-shot time-out leaves the list once it has fired, so look
// it up by id each time.
TimeoutHolder* OvTimeManager::getTimeout(unsigned id) const {
  const auto* timeout = timeouts_.find(hasId(id));
  return timeout ? timeout->get() : nullptr;
}

void OvTimeManager::removeTimeout(unsigned id) { timeouts_.removeIf(hasId(id)); }

// Carries the fraction over, so late callbacks lose no time: 0.4 left over plus 2.3 makes one tick
// of 2 seconds and leaves 0.7.
void OvTimeManager::onTimer(float elapsed) {
  accumulated_ += elapsed;
  const int seconds = static_cast<int>(accumulated_);
  if (seconds <= 0) return;
  accumulated_ -= static_cast<float>(seconds);

  // Read once before any handler runs, so all three comparisons and lastTick_ share one moment. If
  // a handler sets the clock, the change shows at the next tick.
  const CalendarTime now = serverCalendarTime();
  SecondEvent(seconds);
  // A jump across several minutes is reported once, with the minute it lands on.
  if (now.minute != lastTick_.minute) minuteListeners_.notify(now.minute);
  if (now.hour != lastTick_.hour) hourListeners_.notify(now.hour);
  if (now.day != lastTick_.day) post(kNewDayComesNotification);
  lastTick_ = now;
}

CalendarTime OvTimeManager::serverCalendarTime() const { return Clock::toLocalTime(getSystemTime()); }

void OvTimeManager::SecondEvent(int seconds) {
  // Drops handlers that have become empty before they could be called.
  std::erase_if(timerHandlers_, [](const TimeHandlerHolder& handler) { return !handler; });
  // Loops over a copy, because a handler may add or remove handlers and so invalidate iterators
  // into the member.
  for (const TimeHandlerHolder& handler : std::vector(timerHandlers_)) handler();

  timeouts_.forEach([&](TimeoutHolder* timeout) {
    // Removal happens while forEach is still walking, so the container must allow that.
    if (timeout->elapse(seconds)) removeTimeout(timeout->getId());
  });
}
