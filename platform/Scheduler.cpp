/*
 * Runs per-frame updates and timers from one list ordered by priority. update scales the time and
 * passes it to advance, which collects it per task and calls back once the due time is reached. A
 * per-frame update is simply a task whose interval and due time are 0.
 */
#include "platform/Scheduler.h"

#include <algorithm>

#include "platform/Clock.h"

namespace platform {

void Scheduler::update(float seconds) {
  const float scaled = seconds * timeScale_;
  tasks_.removeIf([](const Task& task) { return !task.callback; });
  tasks_.forEach([&](Task& task) { advance(task, scaled); });
}

void Scheduler::scheduleUpdate(const TickCallback& callback, int priority) {
  add({.callback = callback, .priority = priority});
}

void Scheduler::schedule(const TickCallback& callback, float interval, int repeat, float delay) {
  // With interval 2, repeat 1 and delay 0.5 the calls come after 0.5 seconds and 2 seconds later.
  add({.callback = callback, .interval = interval, .due = delay > 0 ? delay : interval, .repeatsLeft = repeat});
}

void Scheduler::setPaused(const TickCallback& callback, bool paused) {
  if (Task* task = find(callback)) task->paused = paused;
}

void Scheduler::unschedule(const TickCallback& callback) {
  tasks_.removeIf([&](const Task& task) { return task.callback == callback; });
}

void Scheduler::unscheduleTarget(const Object* target) {
  tasks_.removeIf([&](const Task& task) { return task.callback.getTarget() == target; });
}

Scheduler::Task* Scheduler::find(const TickCallback& callback) const {
  return tasks_.find([&](const Task& task) { return task.callback == callback; });
}

void Scheduler::add(const Task& task) {
  if (isScheduled(task.callback)) return;
  // The strict comparison keeps equal priorities in order. Timers hold the largest int, so no task
  // counts as greater.
  tasks_.addBefore(task, [&](const Task& other) { return other.priority > task.priority; });
}

void Scheduler::advance(Task& task, float seconds) {
  if (task.paused) return;
  task.elapsed += seconds;
  if (!hasReached(task.elapsed, task.due)) return;

  const float elapsed = std::max(static_cast<float>(task.elapsed), task.due);  // Never a rounding error short.
  task.elapsed = 0;
  task.due = task.interval;
  // Zero means this is the last call. A negative count matches neither branch and so never runs
  // down.
  if (task.repeatsLeft == 0) {
    unschedule(task.callback);  // Before the call, so that the callback can schedule itself again.
  } else if (task.repeatsLeft > 0) {
    --task.repeatsLeft;
  }
  // The task is still read after unschedule, which relies on the list keeping a removed entry
  // alive during the tick.
  task.callback(elapsed);
}

}  // namespace platform
