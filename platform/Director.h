#pragma once

#include <vector>

#include "platform/ActionManager.h"
#include "platform/Geometry.h"
#include "platform/Scene.h"
#include "platform/Scheduler.h"
#include "platform/Singleton.h"

namespace platform {

class GLView;

// Owns the scene stack and the main loop.
//
// A scene change alters the stack at once, but the stage follows only in the next mainLoop() (or later in the one that
// is running), after the scheduler's tick. So no handler has its scene destroyed under it, and of several changes in a
// row only the outcome is shown. The scene that leaves gets its exit; scenes that have left the stack get their
// cleanup; then the top scene gets its enter and enter-finished.
class Director {
 public:
  static Director* getInstance() { return Singleton<Director>::get(); }

  // Takes the scenes down and destroys every singleton, which leaves no object alive unless one has leaked. For the
  // end of the process or of a test; never from inside a frame.
  static void shutdown();

  Scheduler* getScheduler() { return &scheduler_; }
  ActionManager* getActionManager() { return &actionManager_; }

  // The drawing surface, attached by the application's launch; null before.
  GLView* getOpenGLView() const { return glView_; }
  void setOpenGLView(GLView* view) { glView_ = view; }
  bool isDisplayStats() const { return displayStats_; }
  void setDisplayStats(bool on) { displayStats_ = on; }

  Size getDesignSize() const { return designSize_; }
  void setDesignSize(Size size) { designSize_ = size; }

  // The scene on the stage, which lags behind the stack as described above.
  Scene* getRunningScene() const { return runningScene_; }
  int getSceneCount() const { return static_cast<int>(stack_.size()); }

  void runWithScene(Scene* scene);
  void pushScene(Scene* scene);
  void replaceScene(Scene* scene);
  // Popping the last scene ends the director.
  void popScene();
  // Pops until at most that many scenes are left.
  void popToSceneStackLevel(int level);
  // Drops every scene; the application is to quit.
  void end() { popToSceneStackLevel(0); }
  bool hasEnded() const { return ended_; }

  // While paused the scheduler stands still; scene changes go on.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }

  // While the animation is stopped there are no frames at all; only the clock moves.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  double getAnimationInterval() const { return animationInterval_; }
  void setAnimationInterval(double seconds);

  // One frame of the given length: the clock, the scheduler (actions first), the scene change, the drawing pass over
  // the running scene (Node::visit), the autorelease pool.
  void mainLoop(float seconds);
  // Frames of the animation interval, the last one shorter if need be.
  void runFor(double seconds);

 private:
  friend class Singleton<Director>;
  Director();

  void discardTopScene();
  void applySceneChange();

  Scheduler scheduler_;
  ActionManager actionManager_;
  std::vector<Ref<Scene>> stack_;
  std::vector<Ref<Scene>> discarded_;  // Off the stack and waiting for their cleanup.
  Ref<Scene> runningScene_;
  Size designSize_;
  GLView* glView_ = nullptr;  // A singleton of its own.
  bool displayStats_ = false;
  double animationInterval_ = 1.0 / 60;
  bool paused_ = false;
  bool animating_ = true;
  bool ended_ = false;
};

}  // namespace platform
