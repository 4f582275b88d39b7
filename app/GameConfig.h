#pragma once

#include <array>

#include "platform/Geometry.h"
#include "platform/Singleton.h"

// The size classes of card, skill and icon images.
enum class CARD_SIZE { kTiny = 0, kSmall = 1, kMedium = 2, kLarge = 3 };

// Fixed layout and tuning constants.
class GameConfig {
 public:
  static const GameConfig* getInstance() { return platform::Singleton<GameConfig>::get(); }

  // 0 x 0 for a value that names no size class.
  platform::Size getCardSize(CARD_SIZE size) const {
    const auto index = static_cast<std::size_t>(size);
    return index < kCardSizes.size() ? kCardSizes[index] : platform::Size();
  }

 private:
  friend class platform::Singleton<GameConfig>;
  GameConfig() = default;

  static constexpr std::array<platform::Size, 4> kCardSizes{{{60, 60}, {95, 95}, {112, 141}, {307, 385}}};
};
