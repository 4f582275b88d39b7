/*
 * Covers the helpers for texts, lists, numbers, times and resource paths, mostly with tables of
 * input and expected result. The time and path tests first install the formats that the helpers
 * fill, as language texts or as a property list. Where bad input must be reported, the test also
 * counts the logged problems.
 */
#include "AppTest.h"
#include "app/base/GameUtils.h"

namespace {

using GameUtilsTextTest = AppTest;
using U = GameUtils;
using Ints = std::vector<int>;

TEST_F(GameUtilsTextTest, SplitKeepsEmptyPiecesAndJoinUndoesIt) {
  // The empty text has no pieces, while a lone separator has two empty ones. An empty separator
  // leaves the text whole.
  const struct {
    const char* text;
    const char* separator;
    Texts pieces;
  } cases[] = {
      {"", ",", {}},        {"a", ",", {"a"}},    {"a,,b", ",", {"a", "", "b"}},  {"a,", ",", {"a", ""}},
      {",", ",", {"", ""}}, {"a,b", "", {"a,b"}}, {"a::b:c", "::", {"a", "b:c"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(U::split(c.text, c.separator), c.pieces) << c.text;
    EXPECT_EQ(U::join(c.pieces, c.separator), c.text);
  }
}

TEST_F(GameUtilsTextTest, ReplacementsAreNeverRescanned) {
  // In "aaa" the first two letters become "a" and the search goes on behind it, which gives "aa";
  // a rescan would shrink that to "a". An empty search text changes nothing.
  const struct {
    std::string text, from, to, expected;
  } cases[] = {{"a-a", "a", "aa", "aa-aa"}, {"aaa", "aa", "a", "aa"}, {"abab", "ab", "", ""}, {"ab", "", "x", "ab"}};
  // Each case is copied because the replacement is made in place.
  for (auto c : cases) {
    U::stringReplace(c.text, c.from, c.to);
    EXPECT_EQ(c.text, c.expected);
  }
}

TEST_F(GameUtilsTextTest, MalformedNumbersInListsCountAsZero) {
  // The pieces are "1", "", "x" and "-4z"; a leading number counts even with other characters
  // behind it.
  EXPECT_EQ(U::splitStringAndTransform2IntVector("1__x_-4z", "_"), (Ints{1, 0, 0, -4}));
  Ints ints{9};
  // The numbers are appended, so the 9 stays.
  U::transformStringVector2IntVector({"1", ""}, ints);
  EXPECT_EQ(ints, (Ints{9, 1, 0}));
  // Fractions are cut towards zero, a missing coordinate is 0 and a third number is ignored.
  const std::pair<const char*, platform::Point> points[] = {{"3,-4.9,5", {3, -4}}, {"3", {3, 0}}, {"", {0, 0}}};
  for (const auto& [text, point] : points) EXPECT_EQ(U::transformString2Point(text), point) << text;
}

TEST_F(GameUtilsTextTest, SearchesVectorsFromAnyStart) {
  Ints list{4, 7, 4, 8};
  const std::pair<int, int> positions[] = {{0, 0}, {1, 2}, {2, 2}, {3, -1}, {99, -1}, {-5, 0}};
  for (const auto& [start, expected] : positions) EXPECT_EQ(U::indexOf(list, 4, start), expected) << start;
  EXPECT_EQ(U::indexOf(Texts{"a", "b"}, "b"), 1);
  // Only the first match goes; a value that is not in the list, such as 5, changes nothing.
  U::deleteElemFromVector(list, 4);
  U::deleteElemFromVector(list, 5);
  EXPECT_EQ(list, (Ints{7, 4, 8}));

  // A bound belongs to the interval below it: 10 gives 0 and 11 gives 1. Above the last bound the
  // result is the number of bounds.
  const std::pair<int, int> intervals[] = {{5, 0}, {10, 0}, {11, 1}, {101, 3}};
  for (const auto& [value, expected] : intervals) EXPECT_EQ(U::getIntervalBelong(value, {10, 50, 100}), expected);
  EXPECT_EQ(U::getIntervalBelong(1, {}), 0);
}

TEST_F(GameUtilsTextTest, BitsAsDecimalDigits) {
  // The lowest bit is written first: 6 is 110, reversed 011, hence 11. The flag of binaryToDecimal
  // reads the digits in that same order, so 110 gives 3 with it and 6 without. Digits above 1 are
  // not refused: 21 is 2 * 2 + 1 = 5.
  const std::pair<int, int> cases[] = {
      {U::decimalToBinary(0), 0},
      {U::decimalToBinary(6), 11},
      {U::decimalToBinary(11), 1101},
      {U::binaryToDecimal(101, false), 5},
      {U::binaryToDecimal(110, false), 6},
      {U::binaryToDecimal(110, true), 3},
      {U::binaryToDecimal(21, false), 5},
      {U::binaryToDecimal(0, true), 0},
      {U::getSomeNumCountFromBinary(1, 1101), 3},
      {U::getSomeNumCountFromBinary(10, 1001), 2},
  };
  for (const auto& row : cases) EXPECT_EQ(row.first, row.second) << "row " << &row - cases;
}

TEST_F(GameUtilsTextTest, TimeTextsFillTheLanguagesFormats) {
  useLanguage({{"HMSTimeFormat", "%H:%M:%S"},
               {"MSTimeFormat", "%M'%S (%M) %s%n"},
               {"DHMSTimeFormat", "%Dd %H:%M:%S"},
               {"YMDTimeFormat", "%D %M %Y"},
               {"monthDictionary", "Jan,Feb"}});
  // 90061 seconds are one day, one hour, one minute and one second; without a day field the hours
  // run on to 25. In 3700 seconds the minutes format drops the full hour and keeps 01'40. Unknown
  // placeholders stay as text.
  const std::pair<std::string, std::string> cases[] = {
      {U::getHMSTimeString(90061), "25:01:01"},        {U::getHMSTimeString(0), "0:00:00"},
      {U::getMSTimeString(3700), "01'40 (01) %s%n"},   {U::getDHMSTimeString(90061), "1d 1:01:01"},
      {U::getYMDTimeString(2024, 2, 9), "9 Feb 2024"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);

  // Months count from 1 and the dictionary has two names, so 0 and 3 fall back to the number and
  // are logged.
  EXPECT_EQ(U::getYMDTimeString(2024, 0, 9), "9 0 2024");
  EXPECT_EQ(U::getYMDTimeString(2024, 3, 9), "9 3 2024");
  EXPECT_EQ(takeProblems().size(), 2u);
}

TEST_F(GameUtilsTextTest, ResourcePathsFillTheConfiguredFormats) {
  writePropertyList("dynamic_config.plist", {{"cardResources", "card/%.0lfx%.0lf/%s"},
                                             {"skillResources", "skill/%.0fx%.0f/%s"},
                                             {"headIconResources", "head/%s"},
                                             {"vipLevelIconResources", "vip/%02d.png"}});
  using enum CARD_SIZE;
  // A name that itself reads "%s" is inserted as plain text, and CARD_SIZE{4} yields 0x0.
  const std::pair<std::string, std::string> cases[] = {
      {U::getFilePathFromCardFolder("7", kMedium, FileExtension::kJpg), "card/112x141/7.jpg"},
      {U::getFilePathFromCardFolder("%s", kLarge, FileExtension::kPng), "card/307x385/%s.png"},
      {U::getFilePathFromCardFolder("7", CARD_SIZE{4}, FileExtension::kPng), "card/0x0/7.png"},
      {U::getFilePathFromSkillFolder("7", kSmall), "skill/95x95/7.jpg"},
      {U::getFilePathFromSkillFolder("7", kTiny), "skill/60x60/7.png"},
      {U::getFilePathFromPlayerIconFolder("7", kLarge, true), "head/7.png"},
      {U::getFilePathFromVipIconFolder(3), "vip/03.png"},
      {U::GetCardStatusAddress(CARD_STATUS::kNormal, kTiny), "card/60x60/empty.jpg"},
      {U::GetCardStatusAddress(CARD_STATUS::kEmpty, kTiny), "card/60x60/empty.png"},
      {U::GetCardStatusAddress(CARD_STATUS::kLocked, kTiny), "card/60x60/lock.png"},
      {U::GetSkillStatusAddress(CARD_STATUS::kLocked, kSmall), "skill/95x95/lock.jpg"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(GameUtilsTextTest, AWrongFormatInTheConfigurationIsLoggedAndHarmless) {
  writePropertyList("dynamic_config.plist", {{"cardResources", "%dx%d/%s"}, {"vipLevelIconResources", "%s%s%n"}});
  EXPECT_EQ(U::getFilePathFromCardFolder("a", CARD_SIZE::kTiny, FileExtension::kPng), "60x60/a.png");
  // The 3 fills the first placeholder; those left without a value stay as text.
  EXPECT_EQ(U::getFilePathFromVipIconFolder(3), "3%s%n");
  EXPECT_EQ(U::int2string(3, "%s"), "3");
  EXPECT_EQ(takeProblems().size(), 3u);
}

}  // namespace
