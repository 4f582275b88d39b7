#pragma once

#include <cstddef>
#include <functional>
#include <utility>

// The engine's one random sequence: lrand48, unless a test supplies the draws.
class Random {
 public:
  using Source = std::function<long()>;

  static void Seed(long seed);
  // An empty source goes back to lrand48.
  static void SetSource(Source source);

  // 0 to 2^31 - 1.
  static long Next();
  // The remainder of a draw: 0 to n - 1.
  static size_t Below(size_t n) { return static_cast<size_t>(Next()) % n; }
  // A draw scaled to [0, 1] in single precision; the 64 highest draws round up to 1.
  static float Fraction() { return static_cast<float>(Next()) * 0x1p-31f; }

  // 1 to 100, and 101 once in 2^25 rolls.
  static int CommonRoll() { return static_cast<int>(Fraction() * 100.0f + 1.0f); }
  // 0 to 100.
  static int RemainderRoll() { return static_cast<int>(Below(101)); }
  // 0 to 101, not rounded.
  static float TerrainRoll() { return Fraction() * 101.0f; }

  // Every position swaps with any other. That is not uniform, but seeded battles depend on these very draws.
  template <class List>
  static void Shuffle(List& list) {
    for (size_t i = 0; i < list.size(); ++i) std::swap(list[i], list[Below(list.size())]);
  }
};
