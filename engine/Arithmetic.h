#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Hit points and attacks come from the server, so arithmetic on them saturates instead of overflowing. The range is
// symmetric: every result can be negated.
inline constexpr int kMaxAmount = std::numeric_limits<int>::max();

constexpr int Saturate(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, -kMaxAmount, kMaxAmount)); }

constexpr int Sum(int a, int b) { return Saturate(int64_t{a} + b); }

constexpr int Product(int a, int b) { return Saturate(int64_t{a} * b); }

// Rounds toward zero.
constexpr int Truncate(double value) { return static_cast<int>(std::clamp<double>(value, -kMaxAmount, kMaxAmount)); }

// The three ways the rules take a percentage. They differ at the edges, and the game is balanced on those differences.

// x * percent / 100 in integers.
constexpr int IntegerPercent(int x, int percent) { return Saturate(int64_t{x} * percent / 100); }

// (x * percent) / 100 in single precision.
constexpr int FloatPercent(int x, int percent) {
  return Truncate(static_cast<float>(x) * static_cast<float>(percent) / 100.0f);
}

constexpr float PercentFactor(int percent) { return static_cast<float>(percent) / 100.0f; }

// x * (percent / 100) in single precision.
constexpr int ScaleByPercent(int x, int percent) { return Truncate(static_cast<float>(x) * PercentFactor(percent)); }
