/*
 * Builds actions as pairs of a duration and a starter; starting one yields a player, a closure
 * that puts the node into its state for a given time. Simple actions go through tween or instant,
 * while composites hold unstarted cursors, copy them for a run and advance the copies. A cursor
 * starts its action at the first play, so a later step reads the values that earlier steps left on
 * the node. Several players capture the Playback by reference, so it must stay at its address for
 * as long as they are used.
 */
#include "platform/Action.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Node.h"

namespace platform {

// A negative duration counts as zero, so the action finishes the first time it is played.
Action::Action(double duration, Starter starter) : duration_(std::max(0.0, duration)), starter_(std::move(starter)) {}

// A stopped run answers false unless this cursor had already finished, and that keeps a sequence
// or loop from going on to its next step. Starting is put off until the first call that gets past
// this check.
bool Action::Cursor::playTo(const Playback& playback, double time) {
  if (finished_ || playback.stopped) return finished_;
  if (!player_) player_ = action_->start(playback);
  finished_ = hasReached(time, action_->duration_);
  // The player never sees a time past the end: an action of 0.5 seconds played to 0.7 gets 0.5.
  player_(finished_ ? action_->duration_ : time);
  return finished_;
}

namespace action {
namespace {

using Cursors = std::vector<Action::Cursor>;

constexpr double kForever = std::numeric_limits<double>::infinity();

// Each cursor holds a Ref, so a composite keeps its steps alive.
Cursors cursorsOf(const std::vector<Action*>& actions) {
  Cursors cursors;
  for (Action* action : actions) {
    if (action) cursors.emplace_back(action);
  }
  return cursors;
}

// Plays a step that begins at `start` on its parent's time line; true once it has finished. The end is judged on that
// time line, so rounding can never leave the last step unfinished when the parent ends.
bool playStep(Action::Cursor& step, const Playback& playback, double start, double end, double time) {
  // Infinity makes playTo finish the step, whose player still gets just its own duration. Because
  // the step before may finish a rounding error early, time can lie slightly before start; the
  // maximum turns that into 0.
  return step.playTo(playback, hasReached(time, end) ? kForever : std::max(0.0, time - start));
}

// An action without length is at its end at once, which also avoids dividing by zero.
float progressAt(double time, double duration) { return duration > 0 ? static_cast<float>(time / duration) : 1; }

// The start is read when the run begins. Positions are set outright rather than added, so of two
// movements played together on one node the later one wins.
Tween movement(Node& node, Point to) {
  return [&node, from = node.getPosition(), to](float t) {
    node.setPosition({std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)});
  };
}

Tween jumping(Node& node, Point offset, float height, int jumps) {
  return [&node, from = node.getPosition(), offset, height, jumps](float t) {
    const float hops = t * static_cast<float>(std::max(0, jumps));
    const float phase = hops - std::floor(hops);
    // A parabola that is 0 at phase 0 and 1 and reaches the height at 0.5. With 2 jumps, t = 0.25
    // gives hops 0.5 and the full lift; t = 1 gives phase 0, so the node lands exactly on the
    // offset.
    const float lift = 4 * height * phase * (1 - phase);
    node.setPosition({from.x + offset.x * t, from.y + offset.y * t + lift});
  };
}

Tween rotation(Node& node, float to) {
  return [&node, from = node.getRotation(), to](float t) { node.setRotation(std::lerp(from, to, t)); };
}

Tween scaling(Node& node, float toX, float toY) {
  return [&node, fromX = node.getScaleX(), fromY = node.getScaleY(), toX, toY](float t) {
    node.setScale(std::lerp(fromX, toX, t), std::lerp(fromY, toY, t));
  };
}

Tween fading(Node& node, float from, float to) {
  // The cast drops the fraction: halfway from 0 to 5 gives 2.
  return [&node, from, to](float t) { node.setOpacity(static_cast<int>(std::lerp(from, to, t))); };
}

// `rounds` may be infinite.
Action* loop(Action* body, double rounds) {
  if (!require(body, "cannot repeat a null action") || rounds <= 0) return delay(0);
  const double period = body->getDuration();
  // With no length and no last round, each round would be over as soon as it began and the loop
  // below would never return. Such a body gets one round per call instead.
  const bool oncePerTick = rounds == kForever && period == 0;
  // The infinite case is kept apart because infinity times a zero period is not a number.
  return make<Action>(rounds == kForever ? kForever : period * rounds,
                      [=, fresh = Action::Cursor(body)](const Playback& playback) {
                        return [=, &playback, current = fresh, done = 0.0, start = 0.0](double time) mutable {
                          // One long tick can play several rounds. With a period of 0.5 and 3
                          // rounds, time 1.2 finishes the rounds ending at 0.5 and 1.0 and plays
                          // the third to 0.2.
                          while (done < rounds && playStep(current, playback, start, (done + 1) * period, time)) {
                            // Multiplying instead of adding up makes this start equal the end just
                            // tested, so no error builds up over many rounds.
                            start = ++done * period;
                            // An unstarted cursor makes the next round read its start values
                            // again, so a repeated moveBy continues from where the last round
                            // ended.
                            current = fresh;
                            if (oncePerTick) break;
                          }
                        };
                      });
}

}  // namespace

// begin runs once per run, when the action starts, and the tween it returns is applied at every
// play after that.
Action* tween(float seconds, std::function<Tween(Node&)> begin) {
  return make<Action>(seconds, [seconds, begin = std::move(begin)](const Playback& playback) {
    return [seconds, apply = begin(playback.node)](double time) { apply(progressAt(time, seconds)); };
  });
}

// The zero duration lets a cursor finish at its first play, so the effect happens once per run.
Action* instant(std::function<void(Node&)> effect) {
  return make<Action>(0, [effect = std::move(effect)](const Playback& playback) {
    return [effect, &playback](double) { effect(playback.node); };
  });
}

Action* delay(float seconds) {
  return make<Action>(seconds, [](const Playback&) { return [](double) {}; });
}

Action* moveTo(float seconds, Point position) {
  return tween(seconds, [=](Node& node) { return movement(node, position); });
}

// The target is worked out when the run starts, not when the action is made.
Action* moveBy(float seconds, Point offset) {
  return tween(seconds, [=](Node& node) { return movement(node, node.getPosition() + offset); });
}

Action* jumpBy(float seconds, Point offset, float height, int jumps) {
  return tween(seconds, [=](Node& node) { return jumping(node, offset, height, jumps); });
}

Action* rotateTo(float seconds, float degrees) {
  return tween(seconds, [=](Node& node) { return rotation(node, degrees); });
}

Action* rotateBy(float seconds, float degrees) {
  return tween(seconds, [=](Node& node) { return rotation(node, node.getRotation() + degrees); });
}

Action* scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action* scaleTo(float seconds, float scaleX, float scaleY) {
  return tween(seconds, [=](Node& node) { return scaling(node, scaleX, scaleY); });
}

Action* scaleBy(float seconds, float factor) {
  return tween(seconds,
               [=](Node& node) { return scaling(node, node.getScaleX() * factor, node.getScaleY() * factor); });
}

Action* fadeTo(float seconds, int opacity) {
  return tween(seconds, [=](Node& node) { return fading(node, node.getOpacity(), opacity); });
}

Action* fadeIn(float seconds) {
  return tween(seconds, [](Node& node) { return fading(node, 0, Node::kOpaque); });
}

Action* fadeOut(float seconds) {
  return tween(seconds, [](Node& node) { return fading(node, Node::kOpaque, 0); });
}

Action* show() {
  return instant([](Node& node) { node.setVisible(true); });
}

Action* hide() {
  return instant([](Node& node) { node.setVisible(false); });
}

Action* call(const Callback<void()>& callback) {
  return instant([callback](Node&) { callback(); });
}

Action* call(const Callback<void(Node*)>& callback) {
  return instant([callback](Node& node) { callback(&node); });
}

// The callback itself retains nothing, so the Ref keeps the data alive until the action runs.
Action* call(const Callback<void(Object*)>& callback, Object* data) {
  return instant([callback, kept = Ref<Object>(data)](Node&) { callback(kept); });
}

// A step without end makes the whole sequence endless, and the steps after it are never reached.
Action* sequence(const std::vector<Action*>& steps) {
  const Cursors fresh = cursorsOf(steps);
  double duration = 0;
  for (const auto& step : fresh) duration += step.getAction()->getDuration();
  return make<Action>(duration, [fresh](const Playback& playback) {
    return [&playback, cursors = fresh](double time) mutable {
      double start = 0;
      for (auto& step : cursors) {
        const double end = start + step.getAction()->getDuration();
        // Finished steps answer true at once, so the walk passes over them to the current one.
        // With steps of 0.2 and 0.3 seconds, time 0.4 ends the first and plays the second to 0.2;
        // a long tick may finish several in order.
        if (!playStep(step, playback, start, end, time)) return;
        start = end;
      }
    };
  });
}

// Lasts as long as its longest part. All parts share one time line, and a shorter one is left
// alone by its cursor once it has finished.
Action* spawn(const std::vector<Action*>& parts) {
  const Cursors fresh = cursorsOf(parts);
  double duration = 0;
  for (const auto& part : fresh) duration = std::max(duration, part.getAction()->getDuration());
  return make<Action>(duration, [fresh](const Playback& playback) {
    return [&playback, cursors = fresh](double time) mutable {
      for (auto& part : cursors) part.playTo(playback, time);
    };
  });
}

Action* repeat(Action* body, int times) { return loop(body, times); }

Action* repeatForever(Action* body) { return loop(body, kForever); }

Action* ease(Action* inner, Curve curve) {
  // Progress is a share of the duration, which an endless action does not have.
  if (!require(inner && inner->getDuration() != kForever, "only a finite action can be eased")) return delay(0);
  const double duration = inner->getDuration();
  return make<Action>(duration, [=, inner = Ref<Action>(inner), curve = std::move(curve)](const Playback& playback) {
    // Not through a cursor: that would take an overshoot for the end.
    return [=, player = inner->start(playback)](double time) {
      // The curve's result becomes a time for the inner player: with a duration of 2 and a curve
      // that squares, time 1 is progress 0.5, bent to 0.25, so the player gets 0.5. The end
      // bypasses the curve, so the action lands exactly even if the curve does not finish at 1.
      player(time < duration ? curve(progressAt(time, duration)) * duration : duration);
    };
  });
}

Action* easeIn(Action* inner, float rate) {
  return ease(inner, [rate](float t) { return std::pow(t, rate); });
}

// The inverse of easeIn at the same rate: with rate 2, progress 0.25 becomes 0.5.
Action* easeOut(Action* inner, float rate) {
  return ease(inner, [rate](float t) { return std::pow(t, 1 / rate); });
}

Action* easeBackOut(Action* inner) {
  return ease(inner, [](float t) {
    constexpr float kOvershoot = 1.70158f;
    const float left = 1 - t;
    // Gives 0 at t = 0 and 1 at t = 1, passing 1 on the way: t = 0.5 gives about 1.088.
    return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
  });
}

}  // namespace action
}  // namespace platform
