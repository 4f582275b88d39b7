#pragma once

#include <ostream>

namespace sim {

struct BenchOptions {
  long battles = 1000;
  long seed = 1;  // of the first battle; each further one takes the next
};

// Plays the example battles in rotation, by the computer and then by the random player, and prints the figures.
void Bench(const BenchOptions& options, std::ostream& out);

}  // namespace sim
