/*
 * Pins the text form of the commands in both directions. A table builds each command through its
 * class, compares its type and three arguments with fixed numbers, writes it to JSON and parses
 * that text back to the same values. A second test feeds texts that must yield no command.
 */
#include "engine/Actions.h"

#include <gtest/gtest.h>

#include <tuple>
#include <type_traits>

#include "engine/AIActions.h"

namespace {

// Commands and decisions are owned through their bases.
static_assert(std::has_virtual_destructor_v<IAction> && std::has_virtual_destructor_v<IAIAction>);

auto Fields(const IAction& action) { return std::tuple(static_cast<int>(action.Type()), action.a, action.b, action.c); }

TEST(Commands, AreWrittenWithTheScreensNumbersAndReadBack) {
  const struct {
    std::unique_ptr<IAction> action;
    // The type comes first and is not the number that opens the text: a move has type 2 but is
    // written as 3. Conjuring also swaps its arguments, so cell 12 and code 1005003 become
    // 8,1005003,12.
    std::tuple<int, int, int, int> fields;
    const char* text;
  } kCases[] = {
      {std::make_unique<AutoAction>(), {0, 0, 0, 0}, R"({"data":"7"})"},
      {std::make_unique<SkipAction>(), {1, 0, 0, 0}, R"({"data":"6"})"},
      {std::make_unique<MoveAction>(11, 0), {2, 11, 0, 0}, R"({"data":"3,11,0"})"},
      {std::make_unique<AttackAction>(11, -1), {3, 11, -1, 0}, R"({"data":"1,11,-1"})"},
      {std::make_unique<ConjureAction>(12, 1005003), {4, 12, 1005003, 0}, R"({"data":"8,1005003,12"})"},
      {std::make_unique<OpenAction>(24), {5, 24, 0, 0}, R"({"data":"4,24"})"},
      {std::make_unique<MoveAndAttackAction>(11, 12, 13), {6, 11, 12, 13}, R"({"data":"2,11,12,13"})"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Fields(*c.action), c.fields);
    EXPECT_EQ(c.action->ToJsonString(), c.text);
    const auto parsed = ParseAction(c.text);
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(Fields(*parsed), c.fields);
  }
  EXPECT_NE(ParseAction(" { \"data\" : \"4,24\" }\n"), nullptr);
}

TEST(Commands, ATextThatIsNotExactlyOneCommandGivesNone) {
  // Besides broken JSON, these cover too few or too many arguments, an empty or overlong number,
  // and a second object after a valid one.
  for (const char* text :
       {"", "6", "[]", "{}", R"({"data":"6")", R"({"data":""})", R"({"data":[6]})", R"({"data":"5"})",
        R"({"data":"3,11"})", R"({"data":"3,11,12,13"})", R"({"data":"2,1,2,3,4"})", R"({"data":"3,11,x"})",
        R"({"data":"3,,12"})", R"({"data":"6,"})", R"({"data":"4,99999999999"})", R"({"data":"6"}{"data":"6"})"}) {
    EXPECT_EQ(ParseAction(text), nullptr) << text;
  }
}

}  // namespace
