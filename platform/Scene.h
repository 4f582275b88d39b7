#pragma once

#include "platform/Node.h"
#include "platform/Touch.h"

namespace platform {

// A node that starts out as large as the design area. A touch-enabled layer on the stage receives touches from the
// TouchDispatcher.
class Layer : public Node {
 public:
  static Layer* create() { return make<Layer>(); }
  Layer();
  ~Layer() override;

  bool isTouchEnabled() const { return touchEnabled_; }
  void setTouchEnabled(bool enabled);

  // Claiming the touch in began (answering true) brings its moves and its end; a layer that does not claim it leaves
  // it to the layers below.
  virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
  virtual void onTouchMoved(const Touch& /*touch*/) {}
  virtual void onTouchEnded(const Touch& /*touch*/) {}
  virtual void onTouchCancelled(const Touch& /*touch*/) {}

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void syncRegistration();

  bool touchEnabled_ = false;
};

// The root of a tree of nodes, shown by the director.
class Scene : public Node {
 public:
  static Scene* create() { return make<Scene>(); }
  Scene();
};

}  // namespace platform
