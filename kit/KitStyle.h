#pragma once

#include <cstdint>
#include <string>

#include "platform/Geometry.h"

namespace platform {
class Label;
}

// What every text of the kit shares.
namespace kit {

inline constexpr float kTextSize = 20;
inline constexpr float kStrokeWidth = 0.1f;
// The tag of the kit's animations on a widget.
inline constexpr int kAnimationTag = 1988;

// The font named by the static configuration's "systemFontName".
std::string fontName();
// The thin black outline of the kit's texts.
void addStroke(platform::Label* label);

// A colour channel scaled by a factor and limited to 0-255: lightening white without darkening it first stays white
// rather than wrapping round to a dark 62.
std::uint8_t scaledChannel(std::uint8_t channel, float factor);
// The text with its first byte upper-cased when it is a letter a-z; anything else, UTF-8 included, is left as it is
// (taking 32 off any byte above "`" would turn "~" into "^" and break the first character of a UTF-8 name).
std::string withCapitalInitial(std::string text);

}  // namespace kit
