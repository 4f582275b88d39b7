#pragma once

#include "platform/Node.h"

namespace platform {

// A node that starts out as large as the design area.
class Layer : public Node {
 public:
  static Layer* create() { return make<Layer>(); }
  Layer();
};

// The root of a tree of nodes, shown by the director.
class Scene : public Node {
 public:
  static Scene* create() { return make<Scene>(); }
  Scene();
};

}  // namespace platform
