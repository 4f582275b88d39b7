/*
 * Tests the helpers that turn answers, XML and containers into values. The answers come from a
 * server that may write a number as text, leave members out or wrap objects in arrays, so most
 * tests are tables of odd inputs with the value expected for each. Three families differ in
 * strictness: the SafeGet functions give a default, the SafeFind functions give nothing, and the
 * SafeSet functions leave the field alone. Small helpers build number arrays and print them as
 * text, so that nested arrays can be compared in one line.
 */
#include <rapidjson/document.h>
#include <tinyxml2.h>

#include <climits>
#include <cmath>

#include "app/base/GameUtils.h"
#include "platform/Containers.h"
#include "support/client/ClientTest.h"

namespace {

using GameUtilsDataTest = ClientTest;
using U = GameUtils;
using platform::Array;
using platform::Integer;
using Ints = std::vector<int>;

// A parse error marks the test as failed but does not stop it, so the caller still gets a
// document.
rapidjson::Document parse(const char* json) {
  rapidjson::Document document;
  EXPECT_FALSE(document.Parse(json).HasParseError()) << json;
  return document;
}

TEST_F(GameUtilsDataTest, JsonGettersAcceptEveryKindOfValue) {
  // complaints is the total over the four getters. For 2.9 the int is cut to 2 in silence, while
  // the text and both lists each complain, which makes 3; for -3 only the list of texts does.
  const struct {
    const char* json;
    int asInt;
    const char* asText;
    Ints asInts;
    Texts asTexts;
    std::size_t complaints;
  } cases[] = {
      {"null", 0, "", {}, {}, 0},
      {R"("")", 0, "", {}, {}, 0},
      {R"("12ab,,3")", 12, "12ab,,3", {12, 0, 3}, {"12ab", "", "3"}, 0},
      {"-3", -3, "-3", {-3}, {}, 1},
      {"2.9", 2, "", {}, {}, 3},
      {"1e30", INT_MAX, "", {}, {}, 3},
      // An integer is written as one however the answer wrote it; as an int it stops at the ends of int.
      {"3000000000", INT_MAX, "3000000000", {}, {}, 2},
      {"-3000000000.0", INT_MIN, "-3000000000", {}, {}, 2},
      {"18446744073709551615", INT_MAX, "18446744073709551615", {}, {}, 2},
      {"12.0", 12, "12", {}, {}, 2},
      {"true", 0, "", {}, {}, 3},
      {R"({"a":1})", 0, "", {}, {}, 3},
      {R"([1,"2",null])", 0, "", {1, 2, 0}, {"1", "2", ""}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const rapidjson::Document json = parse(c.json);
    EXPECT_EQ(U::SafeGetInt(json), c.asInt);
    EXPECT_EQ(U::SafeGetString(json), c.asText);
    EXPECT_EQ(U::SafeGetVector(json), c.asInts);
    EXPECT_EQ(U::SafeGetStringVector(json), c.asTexts);
    // Taking the problems also clears them, so each case counts from zero.
    EXPECT_EQ(takeProblems().size(), c.complaints);
  }
  // Type 4 is RapidJSON's number for an array.
  U::SafeGetString(parse("[]"));
  EXPECT_EQ(takeProblems(), Texts{"GameUtils::SafeGetString value type 4 can`t transform 2 string"});
}

// What a handler writes from a member: nothing at all when the member is absent, null or of another type.
TEST_F(GameUtilsDataTest, FindGettersGiveNothingForAMissingOrMistypedMember) {
  using std::nullopt;
  // Stricter than the SafeGet functions: "12ab" is no int here, though SafeGetInt reads 12 from
  // it. As a list it still gives 12, and a fraction such as 2.9 is still cut to 2.
  const struct {
    const char* member;  // the value of "k", "" for none
    std::optional<int> asInt;
    std::optional<std::string> asText;
    std::optional<Ints> asInts;
    std::optional<Texts> asTexts;
    bool object, array;
  } cases[] = {
      {"", nullopt, nullopt, nullopt, nullopt, false, false},
      {"null", nullopt, nullopt, nullopt, nullopt, false, false},
      {"7", 7, "7", Ints{7}, nullopt, false, false},
      {R"("-12")", -12, "-12", Ints{-12}, Texts{"-12"}, false, false},
      {R"("12ab")", nullopt, "12ab", Ints{12}, Texts{"12ab"}, false, false},
      {"2.9", 2, nullopt, nullopt, nullopt, false, false},
      {"true", nullopt, nullopt, nullopt, nullopt, false, false},
      {"{}", nullopt, nullopt, nullopt, nullopt, true, false},
      {R"([1,"2"])", nullopt, nullopt, Ints{1, 2}, Texts{"1", "2"}, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member);
    // An empty member text builds {}, where the key is absent; "null" builds {"k":null}. Both must
    // give nothing.
    const std::string text = *c.member ? std::string(R"({"k":)") + c.member + "}" : "{}";
    const rapidjson::Document json = parse(text.c_str());
    EXPECT_EQ(U::SafeFindInt(json, "k"), c.asInt);
    EXPECT_EQ(U::SafeFindString(json, "k"), c.asText);
    EXPECT_EQ(U::SafeFindVector(json, "k"), c.asInts);
    EXPECT_EQ(U::SafeFindStringVector(json, "k"), c.asTexts);
    EXPECT_EQ(U::SafeFindObject(json, "k") != nullptr, c.object);
    EXPECT_EQ(U::SafeFindArray(json, "k") != nullptr, c.array);
    // Neither -1 nor "kept" is a value in the table, so a setter that writes when it should not is
    // noticed.
    int field = -1;
    std::string words = "kept";
    EXPECT_EQ(U::SafeSetInt(json, "k", field), c.asInt.has_value());
    EXPECT_EQ(field, c.asInt.value_or(-1));
    EXPECT_EQ(U::SafeSetString(json, "k", words), c.asText.has_value());
    EXPECT_EQ(words, c.asText.value_or("kept"));
  }
  // Found as SafeGetValue finds it: in whichever element of a combined answer holds it.
  EXPECT_EQ(U::SafeFindInt(parse(R"([{"status":0},{"gold":5}])"), "gold"), 5);
}

TEST_F(GameUtilsDataTest, AnIntegerIsANumberWithoutAFractionOrTheTextOfOne) {
  // Whole numbers count however they are written, but a text has to be a plain integer from end to
  // end. The double -9223372036854775808.0 is exactly LLONG_MIN and fits. 9223372036854775808.0 is
  // one more than LLONG_MAX and must be refused, although LLONG_MAX itself rounds to that same
  // double when converted.
  const struct {
    const char* json;
    long long low, high;
    bool within;
    long long value;
  } cases[] = {
      {"12", INT_MIN, INT_MAX, true, 12},
      {"12.0", INT_MIN, INT_MAX, true, 12},
      {"1.2e1", 0, 12, true, 12},
      {R"("-12")", INT_MIN, INT_MAX, true, -12},
      {"3000000000", INT_MIN, INT_MAX, false, 0},
      {"3000000000", LLONG_MIN, LLONG_MAX, true, 3000000000},
      {"-9223372036854775808.0", LLONG_MIN, LLONG_MAX, true, LLONG_MIN},
      {"9223372036854775808.0", LLONG_MIN, LLONG_MAX, false, 0},
      {"18446744073709551615", LLONG_MIN, LLONG_MAX, false, 0},
      {"1.5", INT_MIN, INT_MAX, false, 0},
      {"1e300", LLONG_MIN, LLONG_MAX, false, 0},
      {R"("12.0")", INT_MIN, INT_MAX, false, 0},
      {R"("12 ")", INT_MIN, INT_MAX, false, 0},
      {"true", INT_MIN, INT_MAX, false, 0},
      {"null", INT_MIN, INT_MAX, false, 0},
      {"[1]", INT_MIN, INT_MAX, false, 0},
  };
  for (const auto& c : cases) {
    // Starts at 0 for each case, and a refused value is expected to leave it there.
    long long value = 0;
    EXPECT_EQ(U::isIntegerWithin(parse(c.json), c.low, c.high, &value), c.within) << c.json;
    EXPECT_EQ(value, c.value) << c.json;
  }
  EXPECT_EQ(U::clampToInt(1e10), INT_MAX);
  EXPECT_EQ(U::clampToInt(-1e10), INT_MIN);
  // INT_MAX has no exact float and rounds up to 2147483648, so comparing in float alone could let
  // this value through to a cast that overflows.
  EXPECT_EQ(U::clampToInt(2147483648.0f), INT_MAX);
  EXPECT_EQ(U::clampToInt(-2.9), -2);
  // NaN compares false with both ends of the range, so checks against the limits alone would not
  // catch it.
  EXPECT_EQ(U::clampToInt(std::nan("")), 0);
}

TEST_F(GameUtilsDataTest, FindsAMemberDepthFirstThroughArrays) {
  // The search enters arrays but not the members of objects, so a "k" inside "inner" is not found.
  // In the third case 5 has no members, the null "k" is passed over, and the nested array comes
  // before the last object, which gives 2 and not 3.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"k": {"a": [1, 2]}})", R"({"a":[1,2]})"},
      {R"({"inner": {"k": 1}})", "null"},
      {R"([5, {"k": null}, [{"k": 2}], {"k": 3}])", "2"},
      {R"("k")", "null"},
      {"null", "null"},
  };
  // The parsed document is a temporary that lives to the end of the expression, so the reference
  // found in it has to be serialized there and not kept.
  for (const auto& [json, expected] : cases)
    EXPECT_EQ(U::jsonSerialize(U::SafeGetValue(parse(json), "k")), expected) << json;
}

// Far deeper than the stack would take were the arrays walked by recursion.
TEST_F(GameUtilsDataTest, FindsAMemberThroughArraysNestedAMillionDeep) {
  constexpr int kLevels = 1000000;
  const std::string json = "[1," + std::string(kLevels, '[') + R"({"k":7})" + std::string(kLevels, ']') + "]";
  rapidjson::Document document;
  // RapidJSON's default parser recurses for each level and would itself run out of stack here; the
  // iterative flag avoids that.
  ASSERT_FALSE(document.Parse<rapidjson::kParseIterativeFlag>(json.c_str()).HasParseError());
  EXPECT_EQ(U::SafeGetInt(U::SafeGetValue(document, "k")), 7);
  // A key that is nowhere makes the search go through all levels and come back out of them.
  EXPECT_TRUE(U::SafeGetValue(document, "x").IsNull());
}

TEST_F(GameUtilsDataTest, PicksAnAnswerByItsRequestCode) {
  // The first element whose "o" equals the code wins, as a number or as text: here {"o":"7","n":1}
  // comes before the one with n 2. Unlike the member search, this one does not enter nested
  // arrays, and an element without "o" does not match code 0.
  const struct {
    const char* json;
    int code;
    const char* expected;
  } cases[] = {
      {R"([7, {"x":1}, {"o":8}, {"o":"7","n":1}, {"o":7,"n":2}])", 7, R"({"o":"7","n":1})"},
      {R"({"o":7})", 7, R"({"o":7})"},
      {R"({"o":8})", 7, "null"},
      {R"([[{"o":7}]])", 7, "null"},
      {R"([{"x":1}])", 0, "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(U::jsonSerialize(U::GetOInJson(parse(c.json), c.code)), c.expected) << c.json;
}

TEST_F(GameUtilsDataTest, XmlGettersTolerateMissingElementsAndFiles) {
  writeResource("table.xml", "<row><hp>12.5</hp><empty/></row>");
  // The row is never closed, so this file exists but does not parse.
  writeResource("cut.xml", "<row><hp>12.5</hp>");
  tinyxml2::XMLDocument document;
  U::loadXMLFile("table.xml", document);
  // Points into the document, so it must not be used once another file is loaded into it.
  const tinyxml2::XMLElement* row = document.RootElement();
  EXPECT_EQ(U::SafeGetInt(row->FirstChildElement("hp")), 12);
  EXPECT_EQ(U::SafeGetFloat(row->FirstChildElement("hp")), 12.5f);
  // The first name gives an element without text, the second a null pointer; the getters treat
  // both alike.
  for (const char* name : {"empty", "missing"}) {
    EXPECT_EQ(U::SafeGetString(row->FirstChildElement(name)), "");
    EXPECT_EQ(U::SafeGetInt(row->FirstChildElement(name)), 0);
  }

  for (const char* file : {"missing.xml", "cut.xml"}) {
    // The document still holds the content of the load before, so a null root shows that a failed
    // load clears it.
    U::loadXMLFile(file, document);
    EXPECT_EQ(document.RootElement(), nullptr) << file;
  }
  EXPECT_THAT(takeProblems(), testing::ElementsAre("file:missing.xml isn`t exist!", testing::HasSubstr("cut.xml")));
}

TEST_F(GameUtilsDataTest, CountsTheFramesOfASpriteSheet) {
  writeResource("fire.plist",
                "<plist><dict><key>frames</key><dict><key>0</key><dict/><key>1</key><dict/></dict></dict></plist>");
  // Here "frames" is a text and not a dictionary, so there is nothing to count.
  writePropertyList("other.plist", {{"frames", "text"}});
  EXPECT_EQ(U::getFrameCountWithFile("fire.plist"), 2);
  EXPECT_EQ(U::getFrameCountWithFile("other.plist"), 0);
  EXPECT_EQ(U::getFrameCountWithFile("missing.plist"), 0);
}

// Holds 1 to count in order; a count of 0 gives an empty array.
Array* numbers(int count) {
  Array* array = Array::create();
  for (int i = 1; i <= count; ++i) array->add(Integer::create(i));
  return array;
}

// Prints an array of 1, 2 and a nested 3 as "[12[3]]". Digits are not separated, so tests keep to
// numbers below 10. Whatever is no Integer has to be an Array, as the cast to a reference throws
// otherwise, and null is not allowed.
std::string show(const platform::Object* object) {
  if (const auto* number = dynamic_cast<const Integer*>(object)) return std::to_string(number->getValue());
  std::string text = "[";
  for (const platform::Object* element : dynamic_cast<const Array&>(*object)) text += show(element);
  return text + "]";
}

TEST_F(GameUtilsDataTest, SplitsAnArrayWithoutLosingElements) {
  // The last piece takes what is left over: 5 elements in twos end with [5]. A size below 1 gives
  // one piece with everything, and an empty array gives no pieces rather than one empty piece.
  const struct {
    int count;
    int n;
    const char* expected;
  } cases[] = {{5, 2, "[[12][34][5]]"}, {4, 2, "[[12][34]]"}, {2, 9, "[[12]]"}, {0, 2, "[]"},
               {3, 0, "[[123]]"},       {3, -1, "[[123]]"}};
  for (const auto& c : cases) EXPECT_EQ(show(U::splitArray(numbers(c.count), c.n)), c.expected);
  EXPECT_EQ(show(U::splitArray(nullptr, 2)), "[]");
}

TEST_F(GameUtilsDataTest, CopiesAndAppendsToArrays) {
  Array* original = numbers(2);
  Array* clone = U::cloneArray(original);
  // The same pointer in both: the clone is a new array, but its elements are shared.
  EXPECT_EQ(clone->at(0), original->at(0));
  // With room for 3, adding 3 to [12] gives [123]; adding 4 then pushes out the first element and
  // gives [234].
  for (const int n : {3, 4}) U::addItemToArrayWithCapcityControl(Integer::create(n), clone, 3);
  platform::Dictionary* dictionary = platform::Dictionary::create();
  // Set as 9, then 5, and expected in that order at the end of the clone, not sorted by key.
  for (const int n : {9, 5}) dictionary->set(n, Integer::create(n));
  U::addAllDicElemToArray(dictionary, clone);
  U::addAllDicElemToArray(nullptr, clone);
  EXPECT_EQ(show(clone), "[23495]");
  // Appending to the clone and dropping its first element must leave the original alone.
  EXPECT_EQ(show(original), "[12]");
  EXPECT_EQ(show(U::cloneArray(nullptr)), "[]");
}

}  // namespace
