#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Action.h"
#include "platform/Object.h"
#include "platform/Singleton.h"

namespace platform {

class Node;

// One thing shown or heard: a camera turn, a tint, a frame animation or a sound, with its times on the clock's time
// line (Clock::elapsed). An end of -1 means it has not ended: a loop still running.
struct PlayRecord {
  std::string kind;  // "camera", "tint", "animation" or "sound"
  Weak<Node> node;   // null for a sound
  std::string name;
  std::string detail;  // what else tells it apart: an animation's frame rate
  double start = 0;
  double end = -1;
};

// Nothing is drawn or heard, so this is what tests look at to see what was played. An action that is stopped ends its
// record at that moment.
class PlayLog : public Object {
 public:
  static PlayLog* getInstance() { return Singleton<PlayLog>::get(); }

  // Answers the record's id. Without a start time it starts now.
  int begin(std::string kind, Node* node, std::string name, std::string detail = "", double start = -1);
  // Of a record still held; ending one twice keeps the first end. Without an end time it ends now.
  void end(int id, double at = -1);

  const std::vector<PlayRecord>& getRecords() const { return records_; }
  // The records since the last call, oldest first.
  std::vector<PlayRecord> takeRecords();

 private:
  friend class Singleton<PlayLog>;
  PlayLog() = default;

  std::vector<PlayRecord> records_;
  std::vector<int> ids_;
  int lastId_ = 0;
};

namespace action {

// The same action, recorded in the PlayLog under its kind and name from its start to its end or its stop. An action
// plays the whole frame in which it takes its first step, so it started that frame's length before the clock's time.
Action* recorded(Action* inner, std::string kind, std::string name, std::string detail = "");

// A quarter turn of the camera about the node's vertical axis (the first or second half of turning a card over).
// Nothing is drawn, so it only takes its time and is recorded as "camera".
Action* orbitCamera(float seconds, float degrees);
// From the node's colour to the given one, recorded as "tint" named "r,g,b".
Action* tintTo(float seconds, Color color);

}  // namespace action
}  // namespace platform
