#pragma once

#include <string>

#include "platform/Node.h"

namespace platform {

// A particle effect described by a property list. Nothing is emitted; the node only keeps whether the effect is
// running: from its start (on entering the stage, or resetSystem()) for its "duration" (-1 is for ever), after which
// it stops and, with auto-remove, leaves its parent.
class ParticleSystem : public Node {
 public:
  static constexpr float kDurationInfinity = -1;
  enum class PositionType { kFree, kRelative, kGrouped };

  // Null when the file is missing or not a property list with a "duration".
  static ParticleSystem* create(const std::string& file);
  static ParticleSystem* createWithDuration(float seconds);

  const std::string& getFile() const { return file_; }
  float getDuration() const { return duration_; }
  void setDuration(float seconds) { duration_ = seconds; }
  int getTotalParticles() const { return totalParticles_; }
  PositionType getPositionType() const { return positionType_; }
  void setPositionType(PositionType type) { positionType_ = type; }
  bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
  void setAutoRemoveOnFinish(bool autoRemove) { autoRemoveOnFinish_ = autoRemove; }

  bool isActive() const { return active_; }
  void resetSystem();
  void stopSystem();

  void update(float seconds) override;

 protected:
  void onEnter() override;

 private:
  std::string file_;
  float duration_ = kDurationInfinity;
  int totalParticles_ = 0;
  PositionType positionType_ = PositionType::kFree;
  bool autoRemoveOnFinish_ = false;
  bool active_ = false;
  float elapsed_ = 0;
};

}  // namespace platform
