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

  // Frames per second; the animation interval is its inverse.
  const float frameRate = 30;
  const float battleCellWidth = 124;
  const float battleCellHeight = 151;
  const float battleCardStep = 118;
  const float fontSize18 = 18;
  const float fontSize20 = 20;
  const float fontSize22 = 22;
  const float fontSize24 = 24;
  const float fontSize28 = 28;
  const float fontSize30 = 30;
  const float fontSize32 = 32;
  const float fontSize40 = 40;
  const int boardColumns = 5;
  const int boardRows = 5;
  const int teamCount = 3;
  const int cardsPerTeam = 6;
  const int friendLimit = 20;
  // Seconds between two regenerated action points.
  const int energyInterval = 360;
  const int hpDisplayLimit = 100000;
  const int attackDisplayLimit = 100000;
  const int battleBarMaximum = 4;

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
