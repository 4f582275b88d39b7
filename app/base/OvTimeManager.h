#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Callback.h"
#include "platform/Clock.h"
#include "platform/DispatchList.h"
#include "platform/Object.h"
#include "platform/Singleton.h"

inline constexpr char kSystemTimeChangedNotification[] = "systemTimeChangedNotification";
inline constexpr char kNewDayComesNotification[] = "newDayComesNotification";

using TimeHandlerHolder = platform::Callback<void()>;
// Receives the new minute or hour.
using TimeEventListener = platform::Callback<void(int)>;

class TimeoutHolder : public platform::Object {
 public:
  using Handler = platform::Callback<void(platform::Object*)>;

  TimeoutHolder(unsigned id, float interval, Handler handler, bool repeat, platform::Object* data);

  unsigned getId() const { return id_; }
  float getInterval() const { return interval_; }
  float getRemaining() const { return remaining_; }
  // Moves the next call; a repeating time-out goes on at its interval afterwards.
  void setRemaining(float seconds) { remaining_ = seconds; }

  // Lets the seconds pass and calls the handler when the time is up; true when a one-shot time-out has just fired.
  bool elapse(int seconds);

 private:
  unsigned id_;
  float interval_;
  float remaining_;
  bool repeat_;
  Handler handler_;
  platform::Weak<platform::Object> data_;
};

// Keeps the server's clock and drives everything that happens once a second while a player is logged in.
class OvTimeManager : public platform::Object {
 public:
  static OvTimeManager* getInstance() { return platform::Singleton<OvTimeManager>::get(); }

  // In seconds since 1970.
  void setSystemTime(int serverTime);
  int getSystemTime() const;

  // Splits a time in the device's local calendar; null outputs are skipped.
  static void transformTime2Date(int time, int* second, int* minute, int* hour, int* day, int* month, int* year);
  // Seconds since the server clock's local midnight.
  int getTodayPassedTime() const;
  // How long ago the time was, in its largest unit; a time still to come counts as now.
  std::string getTimeDiffereceString(int time) const;

  void start();
  void stop(bool clearAll);

  // A handler runs once per tick, however many seconds the tick covers. Adding or removing one during a tick takes
  // effect at the next.
  void addTimerHandler(const TimeHandlerHolder& handler);
  void removeTimerHandler(const TimeHandlerHolder& handler);

  // Answers the time-out's id, counted from 1. The data is not retained: if it is gone by then, the handler gets null.
  unsigned setTimeout(float seconds, const TimeoutHolder::Handler& handler, bool repeat = false,
                      platform::Object* data = nullptr);
  TimeoutHolder* getTimeout(unsigned id) const;
  void removeTimeout(unsigned id);

  void addMinuteEventListener(const TimeEventListener& listener) { minuteListeners_.add(listener); }
  void addHourEventListener(const TimeEventListener& listener) { hourListeners_.add(listener); }
  void removeHourEventListener(const TimeEventListener& listener) { hourListeners_.remove(listener); }

  void onTimer(float elapsed);

 private:
  friend class platform::Singleton<OvTimeManager>;
  OvTimeManager() = default;

  platform::CalendarTime serverCalendarTime() const;
  void SecondEvent(int seconds);

  std::int64_t clockOffset_ = 0;  // Device time minus server time.
  float accumulated_ = 0;         // Not yet turned into ticks.
  platform::CalendarTime lastTick_;
  std::vector<TimeHandlerHolder> timerHandlers_;
  platform::DispatchList<platform::Ref<TimeoutHolder>> timeouts_;
  platform::ListenerList<TimeEventListener> minuteListeners_;
  platform::ListenerList<TimeEventListener> hourListeners_;
  unsigned lastTimeoutId_ = 0;
};
