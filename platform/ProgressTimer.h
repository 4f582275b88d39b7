#pragma once

#include "platform/Node.h"
#include "platform/Sprite.h"

namespace platform {

// Shows part of a sprite: a bar that grows from its midpoint in the directions of the change rate, or a radial sweep.
// Only the properties are kept. Its content size is the sprite's.
class ProgressTimer : public Node {
 public:
  enum class Type { kRadial, kBar };

  // Null without a sprite.
  static ProgressTimer* create(Sprite* sprite);

  Sprite* getSprite() const { return sprite_; }
  void setSprite(Sprite* sprite);
  Type getType() const { return type_; }
  void setType(Type type) { type_ = type; }
  // Limited to the range from 0 to 100.
  float getPercentage() const { return percentage_; }
  void setPercentage(float percentage);
  Point getMidpoint() const { return midpoint_; }
  void setMidpoint(Point midpoint) { midpoint_ = midpoint; }
  Point getBarChangeRate() const { return barChangeRate_; }
  void setBarChangeRate(Point rate) { barChangeRate_ = rate; }
  bool isReverseDirection() const { return reverseDirection_; }
  void setReverseDirection(bool reverse) { reverseDirection_ = reverse; }

  void setOpacity(int opacity) override;
  void setColor(Color color) override;

 private:
  Ref<Sprite> sprite_;
  Type type_ = Type::kRadial;
  float percentage_ = 0;
  Point midpoint_{0.5f, 0.5f};
  Point barChangeRate_{1, 1};
  bool reverseDirection_ = false;
};

}  // namespace platform
