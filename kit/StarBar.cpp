/*
 * Rebuilds a row of star sprites from left to right on every setStar, sizing the node to match.
 */
#include "kit/StarBar.h"

#include "app/base/StaticData.h"
#include "platform/Sprite.h"

namespace {

constexpr float kOverlap = 5;

}  // namespace

StarBar* StarBar::create(int stars) {
  auto* bar = platform::make<StarBar>();
  bar->setStar(stars);
  return bar;
}

void StarBar::setStar(int stars) {
  stars_ = stars;
  removeAllChildren();
  const std::string file = DynamicConfig::getInstance()->stringFromKey("starIconFile");
  float x = 0;
  float height = 0;
  // A count of zero or less adds no star and leaves a content size of 0 by 0.
  for (int i = 0; i < stars; ++i) {
    platform::Sprite* star = platform::Sprite::create(file);
    if (!star) star = platform::Sprite::create();  // A missing image still keeps the count of children.
    star->setAnchorPoint({0, 0});
    star->setPosition({x, 0});
    addChild(star);
    const platform::Size size = star->getContentSize();
    // Stars 30 wide stand at x 0, 25 and 50.
    x += size.width - kOverlap;
    height = size.height;
  }
  setContentSize({x, height});
}
