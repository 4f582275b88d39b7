#pragma once

#include "platform/Geometry.h"
#include "platform/Object.h"
#include "platform/Singleton.h"

namespace platform {

// How the design area is fitted into the frame.
enum class ResolutionPolicy { kExactFit, kNoBorder, kShowAll };

// The device's drawing surface. Nothing is drawn: it keeps the frame and design sizes, works out the scale, and notes
// every reload of the graphics state that a re-created context asks for.
class GLView {
 public:
  static GLView* sharedOpenGLView() { return Singleton<GLView>::get(); }

  Size getFrameSize() const { return frameSize_; }
  void setFrameSize(Size size) { frameSize_ = size; }

  Size getDesignResolutionSize() const { return designSize_; }
  ResolutionPolicy getResolutionPolicy() const { return policy_; }
  void setDesignResolutionSize(Size size, ResolutionPolicy policy) {
    designSize_ = size;
    policy_ = policy;
  }
  // Design points to frame pixels: show-all keeps the whole design area visible, so the smaller ratio wins.
  float getScale() const;

  // Shaders, primitive drawing state and textures are loaded again after the context was lost.
  void reloadGraphicsState() { ++graphicsReloads_; }
  int getGraphicsReloads() const { return graphicsReloads_; }

 private:
  friend class Singleton<GLView>;
  GLView() = default;

  Size frameSize_;
  Size designSize_;
  ResolutionPolicy policy_ = ResolutionPolicy::kShowAll;
  int graphicsReloads_ = 0;
};

}  // namespace platform
