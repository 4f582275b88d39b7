#pragma once

#include <string>
#include <vector>

#include "platform/Sprite.h"
#include "platform/Texture.h"

namespace platform {

// A texture the program draws into. Nothing is rasterised: like the other drawing of this platform it records what
// was drawn, here each sprite in order with its image, place and scale in the texture, and blend function.
class RenderTexture : public Texture {
 public:
  struct Draw {
    std::string image;  // The sprite's texture file, or its image name without one.
    Point position;
    float scaleX = 1;
    float scaleY = 1;
    BlendFunc blend;

    bool operator==(const Draw&) const = default;
  };

  static RenderTexture* create(Size size) { return make<RenderTexture>(size); }
  explicit RenderTexture(Size size) : Texture("", size) {}

  // Draws the sprite as it stands: its position is taken in the texture's own space.
  void draw(const Sprite& sprite);
  const std::vector<Draw>& getDraws() const { return draws_; }

 private:
  std::vector<Draw> draws_;
};

}  // namespace platform
