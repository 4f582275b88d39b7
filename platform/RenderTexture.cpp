/*
 * Records a sprite's state by value at the time of the call, so later changes to the sprite leave
 * the record alone.
 */
#include "platform/RenderTexture.h"

namespace platform {

void RenderTexture::draw(const Sprite& sprite) {
  const Texture* texture = sprite.getTexture();
  draws_.push_back({texture && !texture->getFile().empty() ? texture->getFile() : sprite.getImageName(),
                    sprite.getPosition(), sprite.getScaleX(), sprite.getScaleY(), sprite.getBlendFunc()});
}

}  // namespace platform
