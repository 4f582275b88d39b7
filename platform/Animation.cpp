/*
 * Makes animations, stores them by name and turns them into actions. The action is a tween whose
 * progress selects a frame, counted across all loops. Its duration is fixed when the action is
 * made, while frames, loops and the restore setting are read from the retained animation at every
 * play.
 */
#include "platform/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Sprite.h"

namespace platform {

Animation* Animation::create(std::vector<Ref<SpriteFrame>> frames, float delayPerUnit, int loops) {
  Animation* animation = make<Animation>();
  animation->frames_ = std::move(frames);
  animation->delayPerUnit_ = delayPerUnit;
  animation->loops_ = loops;
  return animation;
}

Animation* Animation::clone() const {
  Animation* copy = create(frames_, delayPerUnit_, loops_);
  copy->restoreOriginalFrame_ = restoreOriginalFrame_;
  return copy;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
  if (require(animation, "cannot cache a null animation")) animations_[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
  const auto found = animations_.find(name);
  return found == animations_.end() ? nullptr : found->second.get();
}

namespace action {

Action* animate(Animation* animation) {
  if (!require(animation, "cannot animate a null animation")) return delay(0);
  const Ref<Animation> kept{animation};
  return tween(animation->getDuration(), [kept](Node& node) -> Tween {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (!sprite || kept->getFrames().empty()) return [](float) {};
    const Ref<SpriteFrame> original{sprite->getSpriteFrame()};
    // Held weakly, so a run does not keep its own sprite alive.
    const Weak<Sprite> target = sprite;
    return [kept, original, target](float progress) {
      Sprite* shown = target.get();
      if (!shown) return;
      const auto& frames = kept->getFrames();
      // At least one loop is counted, so the range for the step below never becomes empty.
      const auto total = static_cast<float>(frames.size()) * static_cast<float>(std::max(kept->getLoops(), 1));
      // A sprite that had no frame before the run stays on the last one.
      if (progress >= 1 && kept->getRestoreOriginalFrame() && original) {
        shown->setSpriteFrame(original);
        return;
      }
      // The frame times are sums of float frame lengths; their rounding must not hold a frame back.
      const auto step = static_cast<std::size_t>(std::clamp(std::floor(progress * total + 1e-4f), 0.0f, total - 1));
      // With 4 frames and 2 loops, progress 0.6 is step 4, the first frame of the second loop.
      // Progress 1 would be step 8 but is held to 7, the last frame.
      shown->setSpriteFrame(frames[step % frames.size()]);
    };
  });
}

}  // namespace action
}  // namespace platform
