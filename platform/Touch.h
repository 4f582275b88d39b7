#pragma once

#include <vector>

#include "platform/Geometry.h"
#include "platform/Object.h"
#include "platform/Singleton.h"

namespace platform {

class Layer;

// One finger on the screen, in design coordinates (the world space of the scene).
struct Touch {
  int id = 0;
  Point location;
  Point previousLocation;
  Point startLocation;

  Point getDelta() const { return location - previousLocation; }
};

// Hands the device's touches to the touch-enabled layers on the stage. Each touch goes to the topmost layer (the one
// drawn last) whose began handler claims it, and from then on to that layer alone. One touch at a time: a touch that
// begins while another is down is ignored, as are the moves and ends of a touch nobody claimed.
class TouchDispatcher {
 public:
  static TouchDispatcher* getInstance() { return Singleton<TouchDispatcher>::get(); }

  // The device's side, and the tests' way in.
  void touchBegan(Point location, int id = 0);
  void touchMoved(Point location, int id = 0);
  void touchEnded(Point location, int id = 0);
  void touchCancelled(int id = 0);
  // A whole tap: began and ended at the same place.
  void tap(Point location, int id = 0);

  bool isTouchDown() const { return touchDown_; }

 private:
  friend class Singleton<TouchDispatcher>;
  friend class Layer;
  TouchDispatcher() = default;

  void add(Layer* layer);
  void remove(Layer* layer);
  std::vector<Layer*> layersFrontToBack() const;
  bool isCurrent(int id) const { return touchDown_ && touch_.id == id; }

  std::vector<Weak<Layer>> layers_;
  Weak<Layer> owner_;
  Touch touch_;
  bool touchDown_ = false;
};

}  // namespace platform
