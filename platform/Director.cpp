/*
 * Runs frames and keeps the scene stack. Pushing, replacing and popping only edit stack_ and park
 * the dropped scenes in discarded_; applySceneChange(), late in an animated frame, turns the
 * difference between stack and stage into exit, cleanup and enter calls. runFor() cuts a time span
 * into mainLoop() frames, and shutdown() uses the same scene change to empty the stage.
 */
#include "platform/Director.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/Clock.h"
#include "platform/Log.h"

namespace platform {

Director::Director() {
  // The smallest int as priority puts the actions ahead of the other updates in a tick.
  scheduler_.scheduleUpdate({&actionManager_, &ActionManager::update}, std::numeric_limits<int>::min());
}

void Director::shutdown() {
  // The scenes go first, while the services that their exit handlers and destructors use still exist.
  Director* director = getInstance();
  director->end();
  // end() only empties the stack; this call gives the scenes their exit and cleanup without
  // another frame.
  director->applySceneChange();
  destroySingletons();
}

void Director::runWithScene(Scene* scene) {
  if (require(stack_.empty(), "a scene is already running")) pushScene(scene);
}

void Director::pushScene(Scene* scene) {
  if (require(scene, "the scene cannot be null") && !ended_) stack_.emplace_back(scene);
}

void Director::replaceScene(Scene* scene) {
  // The top is discarded directly, not through popScene(), so replacing the only scene does not
  // set ended_. A null scene leaves the stack alone and is reported by pushScene().
  if (scene && !stack_.empty()) discardTopScene();
  pushScene(scene);
}

void Director::popScene() {
  if (require(!stack_.empty(), "there is no scene to pop")) popToSceneStackLevel(getSceneCount() - 1);
}

void Director::popToSceneStackLevel(int level) {
  while (getSceneCount() > std::max(level, 0)) discardTopScene();
  if (level <= 0) ended_ = true;
}

void Director::setAnimationInterval(double seconds) {
  if (require(seconds > 0, "the animation interval must be positive")) animationInterval_ = seconds;
}

void Director::mainLoop(float seconds) {
  Clock::getInstance()->advance(seconds);
  if (!animating_) return;
  if (!paused_ && !ended_) scheduler_.update(seconds);
  applySceneChange();
  if (runningScene_) runningScene_->visit();
  drainAutoreleasePool();
}

void Director::runFor(double seconds) {
  for (double done = 0; !hasReached(done, seconds);) {
    // With an interval of 0.25, a span of 0.6 gives frames of 0.25, 0.25 and 0.1.
    const auto frame = static_cast<float>(std::min(animationInterval_, seconds - done));
    mainLoop(frame);
    done += frame;
  }
}

void Director::discardTopScene() {
  discarded_.push_back(std::move(stack_.back()));
  stack_.pop_back();
}

void Director::applySceneChange() {
  // Taken up front: a change that the handlers below ask for belongs to the next frame.
  const Ref<Scene> next{stack_.empty() ? nullptr : stack_.back().get()};
  // The member is left empty, so a handler that pops a scene adds to a fresh list and not to the
  // one being walked below.
  auto discarded = std::exchange(discarded_, {});
  // A scene that was popped and pushed again before this point is still in use and must not be
  // cleaned up.
  std::erase_if(discarded,
                [&](const Scene* scene) { return std::find(stack_.begin(), stack_.end(), scene) != stack_.end(); });

  if (runningScene_ && runningScene_ != next) runningScene_->exit();
  for (Scene* scene : discarded) scene->cleanup();
  runningScene_ = next;
  discarded.clear();  // The old screen's destructors run before the new screen enters.
  if (!next) return;
  next->enter();
  next->finishEnter();
}

}  // namespace platform
