/*
 * Holds the sprite and fill level of a progress display, handing opacity and colour on to the
 * sprite as well as to the node itself.
 */
#include "platform/ProgressTimer.h"

#include <algorithm>

namespace platform {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  if (!sprite) return nullptr;
  ProgressTimer* timer = make<ProgressTimer>();
  timer->setSprite(sprite);
  timer->setAnchorPoint({0.5f, 0.5f});
  return timer;
}

void ProgressTimer::setSprite(Sprite* sprite) {
  sprite_ = sprite;
  // Null is accepted here, unlike in create, and resets the content size.
  setContentSize(sprite ? sprite->getContentSize() : Size());
}

// 130 is stored as 100 and -5 as 0.
void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

void ProgressTimer::setOpacity(int opacity) {
  Node::setOpacity(opacity);
  if (sprite_) sprite_->setOpacity(opacity);
}

void ProgressTimer::setColor(Color color) {
  Node::setColor(color);
  if (sprite_) sprite_->setColor(color);
}

}  // namespace platform
