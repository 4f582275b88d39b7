#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Action.h"
#include "platform/Object.h"
#include "platform/Singleton.h"
#include "platform/SpriteFrameCache.h"

namespace platform {

// Frames shown one after the other, each for the delay per unit, the whole run `loops` times.
class Animation : public Object {
 public:
  static Animation* create(std::vector<Ref<SpriteFrame>> frames = {}, float delayPerUnit = 0, int loops = 1);

  const std::vector<Ref<SpriteFrame>>& getFrames() const { return frames_; }
  void addSpriteFrame(SpriteFrame* frame) { frames_.emplace_back(frame); }
  float getDelayPerUnit() const { return delayPerUnit_; }
  void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
  int getLoops() const { return loops_; }
  void setLoops(int loops) { loops_ = loops; }
  // Whether the sprite gets back the frame it had before the run.
  bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
  void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
  float getDuration() const { return delayPerUnit_ * static_cast<float>(frames_.size()) * static_cast<float>(loops_); }

  // A new autoreleased animation with the same frames and timing.
  Animation* clone() const;

 private:
  std::vector<Ref<SpriteFrame>> frames_;
  float delayPerUnit_ = 0;
  int loops_ = 1;
  bool restoreOriginalFrame_ = false;
};

class AnimationCache {
 public:
  static AnimationCache* getInstance() { return Singleton<AnimationCache>::get(); }

  void addAnimation(Animation* animation, const std::string& name);
  // Null when there is none.
  Animation* getAnimation(const std::string& name) const;
  void removeAnimation(const std::string& name) { animations_.erase(name); }
  void removeAllAnimations() { animations_.clear(); }

 private:
  friend class Singleton<AnimationCache>;
  AnimationCache() = default;

  std::unordered_map<std::string, Ref<Animation>> animations_;
};

namespace action {

// Shows the animation's frames on the sprite that runs it (a node of another kind only waits). The action retains the
// animation; its duration is the animation's.
Action* animate(Animation* animation);

}  // namespace action
}  // namespace platform
