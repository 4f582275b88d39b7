#pragma once

#include <functional>
#include <vector>

#include "platform/Callback.h"
#include "platform/Geometry.h"
#include "platform/Object.h"

namespace platform {

class Node;

inline constexpr int kNoTag = -1;

// One run of an action on a node.
struct Playback {
  Node& node;
  bool stopped = false;
};

// Describes what happens to a node over time. It holds no state of a run, so one action can be run again, on several
// nodes at once, or appear twice in a sequence.
class Action : public Object {
 public:
  // Puts the node into its state for the given seconds since the start. The last call passes exactly the duration.
  using Player = std::function<void(double)>;
  // Begins a run; this is where an action reads the values it starts from.
  using Starter = std::function<Player(const Playback&)>;

  Action(double duration, Starter starter);

  // Infinite for an action that repeats forever.
  double getDuration() const { return duration_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  Player start(const Playback& playback) const { return starter_(playback); }

  // The progress of one run, for the action manager and for actions made of other actions.
  class Cursor {
   public:
    explicit Cursor(Action* action) : action_(action) {}

    Action* getAction() const { return action_; }
    // Starts the action if need be and plays it up to the given time; true once it has finished.
    bool playTo(const Playback& playback, double time);

   private:
    Ref<Action> action_;
    Player player_;
    bool finished_ = false;
  };

 private:
  double duration_;
  Starter starter_;
  int tag_ = kNoTag;
};

// Every function answers a new autoreleased action.
namespace action {

// Shows a node at a progress from 0 to 1; an easing curve may take the progress beyond that range.
using Tween = std::function<void(float)>;
using Curve = std::function<float(float)>;

// The building blocks of the actions below, and of any further ones.
Action* tween(float seconds, std::function<Tween(Node&)> begin);
Action* instant(std::function<void(Node&)> effect);

Action* delay(float seconds);
Action* moveTo(float seconds, Point position);
Action* moveBy(float seconds, Point offset);
// Moves by the offset in the given number of hops, each rising to the height above the straight path.
Action* jumpBy(float seconds, Point offset, float height, int jumps);
// Turns by the plain difference of the angles, not the shorter way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* scaleBy(float seconds, float factor);
// From the node's opacity; fadeIn and fadeOut cover the whole range whatever the opacity was.
Action* fadeTo(float seconds, int opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* show();
Action* hide();

Action* call(const Callback<void()>& callback);
// Passes the node that runs the action.
Action* call(const Callback<void(Node*)>& callback);
// Passes the data, which the action retains.
Action* call(const Callback<void(Object*)>& callback, Object* data);

// Null entries are left out, so optional steps need no special case.
Action* sequence(const std::vector<Action*>& steps);
Action* spawn(const std::vector<Action*>& parts);
Action* repeat(Action* body, int times);
// A body that takes no time runs once per tick.
Action* repeatForever(Action* body);

// Bends the time of a finite action. Only a single tween follows an overshoot; steps and parts end where they end.
Action* ease(Action* inner, Curve curve);
Action* easeIn(Action* inner, float rate);
Action* easeOut(Action* inner, float rate);
// Overshoots the end by about a tenth and settles back.
Action* easeBackOut(Action* inner);

}  // namespace action
}  // namespace platform
