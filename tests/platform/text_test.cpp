/*
 * Checks the text helpers: format fills a printf-like pattern from typed arguments, parseInt and
 * parseFloat read the number at the start of a text, and require logs a condition that fails and
 * returns it. The tables pair an input with its exact result, and the log taken from the fixture
 * shows what was reported.
 */
#include "platform/Text.h"

#include <climits>

#include "support/client/ClientTest.h"

namespace platform {
namespace {

using TextTest = ClientTest;

TEST_F(TextTest, FormatsLikePrintf) {
  const std::pair<std::string, std::string> cases[] = {
      {format("%d/%i", -3, 4L), "-3/4"},
      {format("%02d:%-3d|%+ld", 7, 8, 9), "07:8  |+9"},
      {format("%X %u %c", 255, -1, 'z'), "FF 4294967295 z"},
      {format("card/%.0lfx%.0f/%s", 112.0f, 141.0, std::string("a.png")), "card/112x141/a.png"},
      {format("%5s|%.2s", "ab", "abc"), "   ab|ab"},
      {format("100%% %s", "%n"), "100% %n"},
      {format("spare arguments", 1, "two"), "spare arguments"},
      {format("[%s]", static_cast<const char*>(nullptr)), "[]"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(TextTest, AWrongPatternLogsOneErrorAndGivesASafeText) {
  // A part that cannot be filled stays as written and uses up no argument: "%n%d" gives "%n5", the
  // 5 going to %d. A mismatched type still prints its argument, so %s shows 5. One call logs one
  // error, even where two parts are wrong, as in "%d %s %s %d".
  const std::pair<const char*, const char*> cases[] = {
      {"%s and %d", "5 and gold"},
      {"%f", "5"},
      {"%d %s %s %d", "5 gold %s %d"},
      {"%n%d", "%n5"},
      {"%p", "%p"},
      {"%*d", "%*d"},
      {"%2$s", "%2$s"},
      {"%d%", "5%"},
      {"%2000000000d", "%2000000000d"},
  };
  for (const auto& [pattern, expected] : cases) {
    EXPECT_EQ(format(pattern, 5, "gold"), expected);
    EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr(pattern)));
  }
}

TEST_F(TextTest, ReadsTheLeadingDecimalNumber) {
  // The integer stops at the first character that is no digit, so "2e2" is 2 while the float reads
  // the exponent and gives 200. Integers out of range clamp to INT_MAX or INT_MIN.
  const struct {
    const char* text;
    int asInt;
    float asFloat;
  } cases[] = {
      {"", 0, 0},
      {"abc", 0, 0},
      {" \t-12abc", -12, -12},
      {"+7.5x", 7, 7.5f},
      {".5", 0, 0.5f},
      {"2e2", 2, 200},
      {"- 1", 0, 0},
      {"010", 10, 10},
      {"0x10", 0, 0},
      {"inf", 0, 0},
      {"nan", 0, 0},
      {"3-4", 3, 3},
      {"99999999999999999999", INT_MAX, 1e20f},
      {"-3000000000", INT_MIN, -3e9f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parseInt(c.text), c.asInt) << c.text;
    EXPECT_EQ(parseFloat(c.text), c.asFloat) << c.text;
  }
}

TEST_F(TextTest, AFailedAssertionIsLoggedWithItsPlaceAndExecutionContinues) {
  EXPECT_TRUE(require(true, "fine"));
  const bool held = require(false, "100%s wrong");
  // Must stay directly below the require call, whose line it works out as its own minus one.
  const int line = __LINE__ - 1;
  EXPECT_FALSE(held);
  const auto log = takeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].message, "Assert failed: 100%s wrong");
  EXPECT_THAT(log[0].where.file, testing::EndsWith("text_test.cpp"));
  EXPECT_STREQ(log[0].where.function, "TestBody");
  EXPECT_EQ(log[0].where.line, line);
}

}  // namespace
}  // namespace platform
