/*
 * A node that records filled and bordered polygons in the order they are drawn and hands them back
 * for reading; they pile up until clear() is called.
 */
#pragma once

#include <utility>
#include <vector>

#include "platform/Node.h"

namespace platform {

// Holds the shapes drawn into it.
class DrawNode : public Node {
 public:
  struct Polygon {
    std::vector<Point> corners;
    ColorF fill;
    float borderWidth = 0;
    ColorF borderColor;

    bool operator==(const Polygon&) const = default;
  };

  static DrawNode* create() { return make<DrawNode>(); }

  const std::vector<Polygon>& getPolygons() const { return polygons_; }
  void drawPolygon(Polygon polygon) { polygons_.push_back(std::move(polygon)); }
  void clear() { polygons_.clear(); }

 private:
  std::vector<Polygon> polygons_;
};

}  // namespace platform
