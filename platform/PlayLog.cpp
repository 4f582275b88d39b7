/*
 * Logs what is played as records with a start and an end. The wrapper made by recorded() opens a
 * record at the action's first step and closes it at the last one, or when its player is
 * destroyed. records_ and ids_ run in parallel, so both grow and empty together.
 */
#include "platform/PlayLog.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace platform {

int PlayLog::begin(std::string kind, Node* node, std::string name, std::string detail, double start) {
  if (start < 0) start = Clock::getInstance()->elapsed();
  records_.push_back({std::move(kind), node, std::move(name), std::move(detail), start});
  // Ids start at 1 and are not reused after takeRecords(), so a late end() for a record already
  // taken matches nothing.
  ids_.push_back(++lastId_);
  return lastId_;
}

void PlayLog::end(int id, double at) {
  for (std::size_t i = ids_.size(); i-- > 0;) {
    if (ids_[i] != id) continue;
    if (records_[i].end < 0) records_[i].end = at < 0 ? Clock::getInstance()->elapsed() : at;
    return;
  }
}

std::vector<PlayRecord> PlayLog::takeRecords() {
  ids_.clear();
  return std::exchange(records_, {});
}

namespace action {
namespace {

// Ends its record when the run ends, however it ends: the player that holds it goes with the run.
class RecordMark {
 public:
  RecordMark(std::string kind, Node* node, std::string name, std::string detail)
      : kind_(std::move(kind)), node_(node), name_(std::move(name)), detail_(std::move(detail)) {}
  // A copy's destructor would end the record early, so the player shares one mark.
  RecordMark(const RecordMark&) = delete;
  RecordMark& operator=(const RecordMark&) = delete;
  ~RecordMark() {
    // Changes nothing if the run has finished, as the first end stands, or never began, as no
    // record has id 0.
    if (PlayLog* log = log_.get()) log->end(id_);
  }

  // At the given time of the run.
  void played(double time, bool finished) {
    if (id_ == 0) {
      log_ = PlayLog::getInstance();
      // A first step of 0.1 seconds at clock time 2.0 gives a start of 1.9. The floor of 0 matters
      // because begin() reads a negative start as now.
      start_ = std::max(0.0, Clock::getInstance()->elapsed() - time);
      id_ = log_.get()->begin(kind_, node_, name_, detail_, start_);
    }
    if (PlayLog* log = log_.get(); log && finished) log->end(id_, start_ + time);
  }

 private:
  std::string kind_;
  Node* node_;
  std::string name_;
  std::string detail_;
  Weak<PlayLog> log_;
  int id_ = 0;
  double start_ = 0;
};

}  // namespace

Action* recorded(Action* inner, std::string kind, std::string name, std::string detail) {
  if (!require(inner, "cannot record a null action")) return delay(0);
  const Ref<Action> body{inner};
  return make<Action>(inner->getDuration(), [=](const Playback& playback) -> Action::Player {
    // Made inside the function, so each run gets its own record.
    auto mark = std::make_shared<RecordMark>(kind, &playback.node, name, detail);
    return [mark, &playback, cursor = Action::Cursor(body), duration = body->getDuration()](double time) mutable {
      const bool finished = cursor.playTo(playback, time);
      // The last step may overshoot: for a duration of 1, a step to 1.05 still ends the record at
      // 1.
      mark->played(finished ? duration : time, finished);
    };
  });
}

Action* orbitCamera(float seconds, float degrees) { return recorded(delay(seconds), "camera", format("%g", degrees)); }

Action* tintTo(float seconds, Color color) {
  Action* tint = tween(seconds, [color](Node& node) -> Tween {
    // Read when the tween is set up for its node, not when tintTo() is called.
    const Color from = node.getColor();
    return [&node, from, color](float t) {
      const auto mix = [t](std::uint8_t a, std::uint8_t b) {
        // Rounds to the nearest value: a quarter of the way from 10 to 20 is 12.5, which gives 13.
        return static_cast<std::uint8_t>(std::lround(std::lerp(static_cast<float>(a), static_cast<float>(b), t)));
      };
      node.setColor({mix(from.r, color.r), mix(from.g, color.g), mix(from.b, color.b)});
    };
  });
  return recorded(tint, "tint", format("%d,%d,%d", color.r, color.g, color.b));
}

}  // namespace action
}  // namespace platform
