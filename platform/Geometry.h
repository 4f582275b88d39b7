/*
 * Plain value types for positions, areas and colours, passed by copy and compared member by
 * member, with floats compared exactly and without tolerance.
 */
#pragma once

#include <cstdint>

namespace platform {

// In points; y grows upwards.
struct Point {
  float x = 0;
  float y = 0;

  bool operator==(const Point&) const = default;
  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

struct Size {
  float width = 0;
  float height = 0;

  bool operator==(const Size&) const = default;
};

struct Rect {
  Point origin;  // The lower-left corner.
  Size size;

  bool operator==(const Rect&) const = default;
  float minX() const { return origin.x; }
  float maxX() const { return origin.x + size.width; }
  float minY() const { return origin.y; }
  float maxY() const { return origin.y + size.height; }
  // The edges belong to the rectangle.
  bool contains(Point point) const {
    // With an origin at x = 10 and a width of 20, both 10 and 30 are inside, so two rectangles
    // side by side share the points of their common edge.
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
  }
};

// White unless set otherwise.
struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;

  bool operator==(const Color&) const = default;
};

// Components from 0 to 1.
struct ColorF {
  float r = 0;
  float g = 0;
  float b = 0;
  // Zero by default, so an untouched ColorF is fully transparent, unlike Color.
  float a = 0;

  bool operator==(const ColorF&) const = default;
};

}  // namespace platform
