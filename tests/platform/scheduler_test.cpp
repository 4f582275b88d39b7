/*
 * Checks when timers and updates fire, with how much elapsed time, and what happens when callbacks
 * change the schedule during a tick. Each probe logs its name and the time it was given, and step
 * drives the director's scheduler by one frame. A nested scheduler and action manager hang below
 * that one as ordinary updates, so time reaches them through the same chain.
 */
#include "platform/Scheduler.h"

#include "support/client/ClientTest.h"
#include "support/client/Probe.h"

namespace platform {
namespace {

class SchedulerTest : public ClientTest {
 protected:
  Scheduler* scheduler = director()->getScheduler();
  Ref<Probe> a{Probe::create(events, "a")};
  Ref<Probe> b{Probe::create(events, "b")};
  Ref<Probe> c{Probe::create(events, "c")};
};

TEST_F(SchedulerTest, TimersFireWithTheWholeElapsedTime) {
  const struct {
    const char* name;
    float interval;
    // Counts the firings after the first: 1 gives two in all.
    int repeat;
    // Takes the place of the first interval when set: delay 2 with interval 1 fires at 2 and then
    // at 3.
    float delay;
    float timeScale;
    // Time past the interval is handed to the callback, not carried over. Frames 0.6 and 0.6 fire
    // with 1.2, and the following 0.9 stays silent; a carried 0.2 would have made it fire.
    std::vector<float> frames;
    Texts expected;  // "|" closes a frame.
  } cases[] = {
      {"exactly at the interval", 1, kRepeatForever, 0, 1, {0.5f, 0.5f}, {"|", "a 1", "|"}},
      {"restarts from zero", 1, kRepeatForever, 0, 1, {0.6f, 0.6f, 0.9f, 0.1f}, {"|", "a 1.2", "|", "|", "a 1", "|"}},
      {"once for a long frame", 1, kRepeatForever, 0, 1, {3.5f, 0.5f}, {"a 3.5", "|", "|"}},
      {"frames that add up inexactly", 0.3f, 0, 0, 1, {0.1f, 0.1f, 0.1f}, {"|", "|", "a 0.3", "|"}},
      {"interval 0 is every tick", 0, kRepeatForever, 0, 1, {0, 0.5f}, {"a 0", "|", "a 0.5", "|"}},
      {"one repeat", 1, 1, 0, 1, {1, 1, 1}, {"a 1", "|", "a 1", "|", "|"}},
      {"delay, then interval", 1, kRepeatForever, 2, 1, {1, 1, 1}, {"|", "a 2", "|", "a 1", "|"}},
      {"delay shorter than interval", 5, kRepeatForever, 1, 1, {1, 1}, {"a 1", "|", "|"}},
      {"double speed", 1, kRepeatForever, 0, 2, {0.25f, 0.25f}, {"|", "a 1", "|"}},
  };
  for (const auto& row : cases) {
    scheduler->setTimeScale(row.timeScale);
    scheduler->schedule(a->tick(), row.interval, row.repeat, row.delay);
    for (const float frame : row.frames) {
      step(frame);
      events.push_back("|");
    }
    EXPECT_EQ(takeEvents(), row.expected) << row.name;
    // Without this the next row would find the callback still pending, and scheduling it again
    // would change nothing.
    scheduler->unscheduleTarget(a);
  }
}

TEST_F(SchedulerTest, SchedulingAPendingCallbackAgainChangesNothing) {
  scheduler->scheduleOnce(a->tick(), 5);
  step(4);
  // A restarted timer would fire at the last step with 10 instead of at 5. That step also shows
  // that no second timer was added.
  scheduler->scheduleOnce(a->tick(), 5);
  step(1);
  step(9);
  EXPECT_EQ(takeEvents(), Texts{"a 5"});
}

TEST_F(SchedulerTest, AZeroDelayRunsOnTheNextTickNeverTheCurrentOne) {
  a->then = [&] { scheduler->scheduleOnce(b->tick(), 0); };
  // b reschedules itself from its own callback; if a zero delay ran in the current tick, that tick
  // would never end.
  b->then = [&] { scheduler->scheduleOnce(b->tick(), 0); };
  scheduler->scheduleUpdate(a->tick());
  step(1);
  EXPECT_EQ(takeEvents(), Texts{"a 1"});
  scheduler->unschedule(a->tick());
  step(2);
  step(3);
  EXPECT_EQ(takeEvents(), (Texts{"b 2", "b 3"}));
}

TEST_F(SchedulerTest, UpdatesRunByPriorityBeforeTimers) {
  const auto timer = Probe::create(events, "timer");
  // Scheduled first, yet called last, because updates come before timers. Among updates the lower
  // priority goes first, and equal ones keep the order in which they were scheduled.
  scheduler->schedule(timer->tick(), 0);
  scheduler->scheduleUpdate(a->tick(), 1);
  scheduler->scheduleUpdate(b->tick(), -1);
  scheduler->scheduleUpdate(c->tick(), 1);
  step(1);
  EXPECT_EQ(takeEvents(), (Texts{"b 1", "a 1", "c 1", "timer 1"}));
}

TEST_F(SchedulerTest, WhatIsUnscheduledOrDestroyedDuringATickIsSkipped) {
  for (Probe* probe : {a, b, c}) scheduler->schedule(probe->tick(), 0);
  // b is only unscheduled, c is destroyed, and a gives up its own reference while its callback
  // runs. The assignment to a comes last because the running lambda is stored in a.
  a->then = [&] {
    scheduler->unschedule(b->tick());
    c = nullptr;
    a = nullptr;
  };
  step(1);
  step(1);
  EXPECT_EQ(takeEvents(), Texts{"a 1"});
}

TEST_F(SchedulerTest, ANestedSchedulerRunsItsActionsAtItsOwnSpeed) {
  Ref<Scheduler> fast{Scheduler::create()};
  Ref<ActionManager> manager{ActionManager::create()};
  scheduler->scheduleUpdate({fast.get(), &Scheduler::update});
  fast->scheduleUpdate({manager.get(), &ActionManager::update});
  // One second becomes two for the manager, half of the four-second move, so x reaches 20 of 40.
  fast->setTimeScale(2);
  Node* node = stage();
  node->setActionManager(manager);
  node->runAction(action::moveBy(4, {40, 0}));
  step(1);
  EXPECT_EQ(node->getPosition().x, 20);

  // Dropping both ends the first move with its manager. The new one runs at normal speed, 10 in
  // one second, which takes x from 20 to 30.
  fast = nullptr;
  manager = nullptr;
  node->runAction(action::moveBy(4, {40, 0}));
  step(1);
  EXPECT_EQ(node->getPosition().x, 30) << "back on the director's manager";
}

TEST_F(SchedulerTest, PausedOrStoppedFramesMoveOnlyTheClock) {
  scheduler->scheduleUpdate(a->tick());
  director()->pause();
  step(10);
  director()->resume();
  director()->stopAnimation();
  step(10);
  director()->startAnimation();
  director()->setAnimationInterval(0.75);
  // Two seconds at 0.75 a frame split into 0.75, 0.75 and a rest of 0.5. With the two silent steps
  // of 10 the clock has moved 22.
  director()->runFor(2);
  EXPECT_EQ(takeEvents(), (Texts{"a 0.75", "a 0.75", "a 0.5"}));
  EXPECT_EQ(Clock::getInstance()->now(), kNoon + 22);
}

}  // namespace
}  // namespace platform
