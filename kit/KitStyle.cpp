/*
 * Supplies the font, outline, colour scaling and capitalising that the kit's widgets share.
 */
#include "kit/KitStyle.h"

#include <algorithm>
#include <cmath>

#include "app/base/StaticData.h"
#include "platform/Label.h"

namespace kit {

std::string fontName() { return StaticConfig::getInstance()->stringFromKey("systemFontName"); }

void addStroke(platform::Label* label) { label->enableStroke({0, 0, 0}, kStrokeWidth); }

std::uint8_t scaledChannel(std::uint8_t channel, float factor) {
  // Truncated and clamped before the cast, since converting an out-of-range float to an 8-bit
  // integer is undefined; 255 * 1.25 gives 318, then 255.
  const float scaled = std::trunc(static_cast<float>(channel) * factor);
  return static_cast<std::uint8_t>(std::clamp(scaled, 0.0f, 255.0f));
}

std::string withCapitalInitial(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

}  // namespace kit
