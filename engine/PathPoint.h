#pragma once

#include <memory>
#include <vector>

#include "engine/Location.h"

// A cell the path search has reached. A way is read by following the parents back to the start, which has none.
struct PathPoint {
  Location location;
  std::shared_ptr<PathPoint> parent;
};

// When the point stands on `to`: appends its cell and then each ancestor's, back to the start, and answers true.
// Otherwise leaves `out` alone.
bool CheckDes(std::shared_ptr<PathPoint> point, const Location& to, std::vector<Location>& out);
