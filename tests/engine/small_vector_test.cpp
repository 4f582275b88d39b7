/*
 * Tests copying, assigning and appending for a SmallVector with room for four values before it
 * spills to a separate block. Plain std::vector values built by Count serve as the expected
 * contents.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/SmallVector.h"

namespace {

using Small = SmallVector<int, 4>;

std::vector<int> Count(int count, int first) {
  std::vector<int> values(count);
  std::iota(values.begin(), values.end(), first);
  return values;
}

Small Filled(const std::vector<int>& values) {
  Small list;
  for (const int value : values) list.push_back(value);
  return list;
}

std::vector<int> Values(const Small& list) { return {list.begin(), list.end()}; }

TEST(SmallVectorSpill, CopiesAreIndependentWhereverEitherListKeepsItsValues) {
  // The sizes stand for empty, exactly full, one too many and far too many, so all sixteen pairs
  // mix both kinds of storage.
  for (const int sourceSize : {0, 4, 5, 40}) {
    for (const int targetSize : {0, 4, 5, 40}) {
      SCOPED_TRACE(testing::Message() << sourceSize << " over " << targetSize);
      Small source = Filled(Count(sourceSize, 0));
      const Small constructed = source;
      Small assigned = Filled(Count(targetSize, 100));
      assigned = source;
      EXPECT_EQ(assigned, source);

      for (int& value : source) value = -1;
      // The value sourceSize continues the sequence, so the assigned list must equal
      // Count(sourceSize + 1, 0) while the other copy stays unchanged.
      assigned.push_back(sourceSize);
      EXPECT_EQ(Values(constructed), Count(sourceSize, 0));
      EXPECT_EQ(Values(assigned), Count(sourceSize + 1, 0));
      EXPECT_NE(assigned, constructed);
    }
  }
}

TEST(SmallVectorSpill, SurvivesBeingFedFromItself) {
  Small list = {1, 2, 3, 4, 5};
  list.push_back(list.front());  // frees the block that the argument came from
  // Assigns the list to itself through a reference, since compilers may warn about a plain
  // self-assignment.
  const Small& same = list;
  list = same;
  EXPECT_EQ(Values(list), (std::vector{1, 2, 3, 4, 5, 1}));
}

}  // namespace
