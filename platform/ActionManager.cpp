/*
 * Keeps a list of runs, each joining a node's playback to a cursor and its elapsed time; update
 * steps them, and a run leaves the list when its cursor finishes or it is stopped.
 */
#include "platform/ActionManager.h"

#include "platform/Node.h"

namespace platform {

void ActionManager::update(float seconds) {
  runs_.forEach([&](Run& run) { step(run, seconds); });
}

void ActionManager::start(Node& node, Action* action) { runs_.add({Playback{node}, Action::Cursor(action)}); }

Action* ActionManager::find(const Node& node, std::optional<int> tag) const {
  const Run* found = runs_.find([&](const Run& run) { return matches(run, node, tag); });
  return found ? found->cursor.getAction() : nullptr;
}

void ActionManager::stop(const Node& node, std::optional<int> tag) {
  runs_.removeIf([&](Run& run) {
    // The flag also cuts short a sequence that is being stepped right now.
    run.playback.stopped = matches(run, node, tag);
    return run.playback.stopped;
  });
}

bool ActionManager::matches(const Run& run, const Node& node, std::optional<int> tag) {
  return &run.playback.node == &node && (!tag || run.cursor.getAction()->getTag() == *tag);
}

void ActionManager::step(Run& run, float seconds) {
  // Time does not add up while the node is not running, so its action later resumes where it was.
  if (!run.playback.node.isRunning()) return;
  // A callback in the action may drop the last reference to the node while the players still use
  // it.
  const Ref<Node> keptNode{&run.playback.node};
  run.elapsed += seconds;
  // Compared by address, since one node may have several runs with the same tag.
  if (run.cursor.playTo(run.playback, run.elapsed)) runs_.removeIf([&](const Run& other) { return &other == &run; });
}

}  // namespace platform
