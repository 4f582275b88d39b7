/*
 * Runs one table of names through both the check and the function with a fallback, so the two
 * cannot drift apart: a refused name, the empty one included, must come back as "Unknown", an
 * accepted one unchanged.
 */
#include "AppTest.h"
#include "app/base/GameUtils.h"

namespace {

using GameUtilsFileNameTest = AppTest;

TEST_F(GameUtilsFileNameTest, OnlyLettersDigitsAndUnderscoresPass) {
  const struct {
    const char* name;
    bool safe;
  } cases[] = {
      {"hero_12", true}, {"A", true},       {"", false},       {"../etc", false}, {"a/b", false},
      {"a.jpg", false},  {"a b", false},    {"a\\b", false},   {"%s", false},     {"\xc3\xa9t\xc3\xa9", false},
      {"a-b", false},    {"C:name", false}, {"name\n", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GameUtils::isSafeFileName(c.name), c.safe) << c.name;
    EXPECT_EQ(GameUtils::safeFileName(c.name, "Unknown"), c.safe ? c.name : "Unknown") << c.name;
  }
}

}  // namespace
