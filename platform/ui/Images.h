#pragma once

#include <string>

#include "platform/Sprite.h"
#include "platform/ui/Widget.h"

// Shared by the widgets that show images; not for use outside platform/ui.
namespace platform::ui {

// Shows the file or the sprite frame on the sprite, or leaves it empty (keeping the name) when there is none of that
// name. An empty name clears the sprite.
void loadImage(Sprite& sprite, const std::string& name, TextureResType type);

// Scales the sprite so that its image fills the size; a sprite without an image keeps scale 1.
void fitImage(Sprite& sprite, Size size);

}  // namespace platform::ui
