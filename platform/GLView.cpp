/*
 * Works out how many frame pixels a design point covers under the current policy.
 */
#include "platform/GLView.h"

#include <algorithm>

namespace platform {

float GLView::getScale() const {
  // Guards the divisions below while no design size is set.
  if (designSize_.width <= 0 || designSize_.height <= 0) return 1;
  const float x = frameSize_.width / designSize_.width;
  const float y = frameSize_.height / designSize_.height;
  switch (policy_) {
    case ResolutionPolicy::kShowAll: return std::min(x, y);
    case ResolutionPolicy::kNoBorder: return std::max(x, y);
    case ResolutionPolicy::kExactFit: break;
  }
  // Exact fit has a ratio for each axis; the horizontal one is the answer.
  return x;
}

}  // namespace platform
