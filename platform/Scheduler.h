#pragma once

#include <limits>

#include "platform/Callback.h"
#include "platform/DispatchList.h"
#include "platform/Object.h"

namespace platform {

// Receives the seconds that have passed since it was scheduled or last called.
using TickCallback = Callback<void(float)>;

inline constexpr int kRepeatForever = -1;

// Calls back as time passes. A tick runs the per-frame updates by priority and then the timers in the order they were
// scheduled; whatever is scheduled during a tick starts with the next one. Scheduling a callback that is already
// pending changes nothing.
class Scheduler : public Object {
 public:
  static Scheduler* create() { return make<Scheduler>(); }

  // One tick. Scheduling this on another scheduler makes a clock with a time scale of its own.
  void update(float seconds);

  float getTimeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale; }

  // Every tick; lower priorities first, equal ones in the order they were scheduled.
  void scheduleUpdate(const TickCallback& callback, int priority = 0);
  // First after the delay (after the interval when the delay is 0), then `repeat` more times, an interval apart. A long
  // tick fires a timer once with the whole elapsed time, and its next interval starts from zero.
  void schedule(const TickCallback& callback, float interval, int repeat = kRepeatForever, float delay = 0);
  void scheduleOnce(const TickCallback& callback, float delay) { schedule(callback, 0, 0, delay); }

  bool isScheduled(const TickCallback& callback) const { return find(callback) != nullptr; }
  // Time stands still for a paused callback.
  void setPaused(const TickCallback& callback, bool paused);

  void unschedule(const TickCallback& callback);
  void unscheduleTarget(const Object* target);
  void unscheduleAll() { tasks_.clear(); }

 private:
  static constexpr int kTimerPriority = std::numeric_limits<int>::max();

  struct Task {
    TickCallback callback;
    int priority = kTimerPriority;
    float interval = 0;
    float due = 0;
    int repeatsLeft = kRepeatForever;
    double elapsed = 0;
    bool paused = false;
  };

  Task* find(const TickCallback& callback) const;
  void add(const Task& task);
  void advance(Task& task, float seconds);

  DispatchList<Task> tasks_;
  float timeScale_ = 1;
};

}  // namespace platform
