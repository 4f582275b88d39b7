#pragma once

#include <cstdint>
#include <memory>
#include <random>

#include "engine/Battle.h"

namespace sim {

// Picks uniformly among the commands the battle screen would allow: moves, attacks, turn-overs, casts and the skip. It
// has a random sequence of its own, so it leaves the engine's draws to the rules.
class RandomPlayer {
 public:
  explicit RandomPlayer(long seed) : random_(static_cast<uint32_t>(seed)) {}

  std::unique_ptr<IAction> operator()(const Battle& battle);

 private:
  std::mt19937 random_;
};

}  // namespace sim
