/*
 * Checks how the percentage, sum and product helpers round and where they stop growing.
 */
#include "engine/Arithmetic.h"

#include <gtest/gtest.h>

namespace {

// The three percentages agree on small amounts but for the order of rounding, and single precision loses the units
// above 2^24.
TEST(Arithmetic, ThePercentagesDifferWhereTheRulesSayTheyDo) {
  const struct {
    const char* name;
    int x;
    int percent;
    int integer;
    // 2^24 + 3 is first rounded to 2^24 + 4, hence half of it is 2^23 + 2 and not 2^23 + 1.
    int single;  // FloatPercent
    // 50 at 106 percent gives 52 because 1.06 is held slightly too small in single precision, and
    // the product just short of 53 is truncated.
    int scaled;  // ScaleByPercent
  } kCases[] = {
      {"even", 200, 50, 100, 100, 100},
      {"a factor that is not exact in single precision", 50, 106, 53, 53, 52},
      {"the last amount single precision holds", (1 << 24) - 1, 100, (1 << 24) - 1, (1 << 24) - 1, (1 << 24) - 1},
      {"one above 2^24 rounds down", (1 << 24) + 1, 100, (1 << 24) + 1, 1 << 24, 1 << 24},
      {"three above 2^24 rounds up", (1 << 24) + 3, 50, (1 << 23) + 1, (1 << 23) + 2, (1 << 23) + 2},
      {"negative, toward zero", -7, 50, -3, -3, -3},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IntegerPercent(c.x, c.percent), c.integer);
    EXPECT_EQ(FloatPercent(c.x, c.percent), c.single);
    EXPECT_EQ(ScaleByPercent(c.x, c.percent), c.scaled);
  }
}

TEST(Arithmetic, AmountsSaturateSymmetrically) {
  EXPECT_EQ(Sum(kMaxAmount, 1), kMaxAmount);
  EXPECT_EQ(Sum(-kMaxAmount, -5), -kMaxAmount);
  // 2^40 does not fit an int, so the result stops at the cap instead of wrapping.
  EXPECT_EQ(Product(1 << 20, 1 << 20), kMaxAmount);
  EXPECT_EQ(IntegerPercent(kMaxAmount, 200), kMaxAmount);
}

}  // namespace
