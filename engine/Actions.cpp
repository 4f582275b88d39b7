/*
 * Turns battle commands into their JSON text and back. Each ToJsonString writes the command's
 * number and its integers; ParseAction has MakeAction build a command from such a list and accepts
 * it only if it writes the same list again. Writer and reader must therefore change together, or
 * the command no longer parses.
 */
#include "engine/Actions.h"

#include <stdexcept>
#include <vector>

#include "engine/JsonExtend.h"
#include "engine/Text.h"

namespace {

// The battle screen's numbers for the commands.
enum Command { kAttack = 1, kMoveAndAttack = 2, kMove = 3, kOpen = 4, kSkip = 6, kAuto = 7, kConjure = 8 };

std::string CommandText(const std::vector<int>& data) { return JsonObjectText().Add("data", JoinInts(data)).Text(); }

std::unique_ptr<IAction> MakeAction(std::vector<int> data) {
  // Gives the cases below four numbers to read, whatever the length of the list. The list "4"
  // becomes 4, 0, 0, 0 and so OpenAction(0), which writes "4,0"; ParseAction sees the difference
  // and refuses it.
  data.resize(4);
  switch (data[0]) {
    case kAttack: return std::make_unique<AttackAction>(data[1], data[2]);
    case kMoveAndAttack: return std::make_unique<MoveAndAttackAction>(data[1], data[2], data[3]);
    case kMove: return std::make_unique<MoveAction>(data[1], data[2]);
    case kOpen: return std::make_unique<OpenAction>(data[1]);
    case kSkip: return std::make_unique<SkipAction>();
    case kAuto: return std::make_unique<AutoAction>();
    // The list "8,5,12" is spell 5 on cell 12, hence ConjureAction(12, 5).
    case kConjure: return std::make_unique<ConjureAction>(data[2], data[1]);
    default: return nullptr;
  }
}

}  // namespace

std::string AutoAction::ToJsonString() const { return CommandText({kAuto}); }
std::string SkipAction::ToJsonString() const { return CommandText({kSkip}); }
std::string MoveAction::ToJsonString() const { return CommandText({kMove, a, b}); }
std::string AttackAction::ToJsonString() const { return CommandText({kAttack, a, b}); }
std::string ConjureAction::ToJsonString() const { return CommandText({kConjure, b, a}); }
std::string OpenAction::ToJsonString() const { return CommandText({kOpen, a}); }
std::string MoveAndAttackAction::ToJsonString() const { return CommandText({kMoveAndAttack, a, b, c}); }

std::unique_ptr<IAction> ParseAction(const std::string& text) {
  std::string data;
  try {
    const Json::Value object = JsonExtend::ParseObject(text);
    // The parser stops at the closing brace; a second command behind it must not be dropped silently.
    if (text.find_first_not_of(" \t\r\n", object.getOffsetLimit()) != std::string::npos) return nullptr;
    data = JsonExtend::SafeGetString(object["data"]);
  } catch (const std::logic_error&) {
    return nullptr;
  }
  // Cells are not checked against the board here: "3,7,99" comes back as MoveAction(7, 99), and it
  // is the battle that refuses it.
  auto action = MakeAction(SplitInts(data));
  // Writing the command again exposes missing, surplus and malformed numbers.
  if (!action || action->ToJsonString() != JsonObjectText().Add("data", data).Text()) return nullptr;
  return action;
}
