#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <set>

#include "engine/BattleElement.h"

namespace sim {

struct RunOptions {
  std::filesystem::path data;
  std::filesystem::path battle;
  std::optional<long> seed;
  std::optional<std::filesystem::path> commands;  // for the sides the computer does not play
  std::set<OwnerSides> computerSides;
  std::optional<std::filesystem::path> out;  // in place of the stream
};

// Plays one battle. Writes a JSON line for each step and one for the statistics record to `out`, and a few words for
// the reader to `summary`. Throws InputError.
void Run(const RunOptions& options, std::ostream& out, std::ostream& summary);

}  // namespace sim
