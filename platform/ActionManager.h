#pragma once

#include <optional>

#include "platform/Action.h"
#include "platform/DispatchList.h"
#include "platform/Object.h"

namespace platform {

// Steps the actions of the nodes that are on the stage, in the order they were started. It keeps a node alive only
// while stepping it. Actions are started and stopped through their node.
class ActionManager : public Object {
 public:
  static ActionManager* create() { return make<ActionManager>(); }

  // To be scheduled for every tick of a scheduler.
  void update(float seconds);

 private:
  friend class Node;

  struct Run {
    Playback playback;
    Action::Cursor cursor;
    double elapsed = 0;
  };

  void start(Node& node, Action* action);
  // Without a tag these concern every action of the node.
  Action* find(const Node& node, std::optional<int> tag) const;
  void stop(const Node& node, std::optional<int> tag);

  static bool matches(const Run& run, const Node& node, std::optional<int> tag);
  void step(Run& run, float seconds);

  DispatchList<Run> runs_;
};

}  // namespace platform
