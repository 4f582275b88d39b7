// The first line of an input is a battle's initialisation JSON, which battle-sim's check reads too. Each further line
// is a command text, in which the auto command lets the computer move, or else raw bytes, four to a command, since few
// mutations leave a text well formed.

#include <cstdint>
#include <random>
#include <sstream>

#include "engine/BattleGlobal.h"
#include "engine/JsonExtend.h"
#include "engine/JsonForBattle.h"
#include "engine/Text.h"
#include "tools/BattleCheck.h"
#include "tools/Play.h"

namespace {

// The work grows with a power of the number of cards, so beyond these a time-out would only measure the input's size.
constexpr size_t kMaxCards = 32;
constexpr size_t kMaxCommands = 100;

using Commands = std::vector<std::unique_ptr<IAction>>;

// From just before the board to just beyond it.
int Cell(uint8_t byte) { return byte % (kCellCount + 2) - 1; }

std::unique_ptr<IAction> Decode(std::string_view bytes, const Battle& battle) {
  const auto& spells = battle.Spells();
  switch (static_cast<uint8_t>(bytes[0]) % 8) {
    case 0: return std::make_unique<SkipAction>();
    case 1: return std::make_unique<AttackAction>(Cell(bytes[1]), Cell(bytes[2]));
    case 2: return std::make_unique<MoveAndAttackAction>(Cell(bytes[1]), Cell(bytes[2]), Cell(bytes[3]));
    case 3: return std::make_unique<MoveAction>(Cell(bytes[1]), Cell(bytes[2]));
    case 4: return std::make_unique<OpenAction>(Cell(bytes[1]));
    case 5: {
      const int code = spells.empty() ? 0 : spells[static_cast<uint8_t>(bytes[2]) % spells.size()]->code;
      return std::make_unique<ConjureAction>(Cell(bytes[1]), code);
    }
    default: return std::make_unique<AutoAction>();
  }
}

Commands ReadCommands(std::istream& lines, const Battle& battle) {
  constexpr size_t kRawSize = 4;
  Commands commands;
  for (std::string line; commands.size() < kMaxCommands && std::getline(lines, line);) {
    if (auto action = ParseAction(line)) {
      commands.push_back(std::move(action));
      continue;
    }
    for (size_t at = 0; at + kRawSize <= line.size() && commands.size() < kMaxCommands; at += kRawSize) {
      commands.push_back(Decode(std::string_view(line).substr(at), battle));
    }
  }
  return commands;
}

// The uncaught exception ends the run when the text is not JSON.
void RequireJson(const std::string& text) { JsonExtend::ParseObject(JsonObjectText().AddJson("it", text).Text()); }

// Parsing costs more than playing, so it is kept for the one unit that carries text from the input: a death's drop.
void CheckText(const ActionResult& result) {
  const std::string text = result.Serialize();
  if (Any(result.Units(), [](const auto& unit) { return FieldsOf(*unit)->Action() == DeadUnit::kAction; }))
    RequireJson(text);
}

// Wherever the plain reader takes a text, it must read what the full parser reads.
void CheckPlainReader(const std::string& json) {
  JsonForBattle plain;
  if (!JsonForBattle::ReadPlain(json, plain)) return;
  JsonForBattle full;
  full.Deserilize(JsonExtend::ParseObject(json));
  if (plain.Serilize() != full.Serilize() || plain.defenderId != full.defenderId) __builtin_trap();
}

// Null when the engine rejects the text or the battle is too large.
std::unique_ptr<Battle> SetUp(const std::string& json, ActionResult* opening) {
  CheckPlainReader(json);
  try {
    JsonForBattle description;
    description.Deserilize(json);
    return description.cards.size() <= kMaxCards ? BattleEngine::CreateBattle(json, opening) : nullptr;
  } catch (const std::logic_error&) {
    return nullptr;
  }
}

void Apply(const IAction& command, Battle& battle) {
  const std::unique_ptr<IAction> decision =
      command.Type() == ActionTypes::kAuto ? sim::ComputerPlayer(battle) : nullptr;
  ActionResult result;
  BattleEngine::Act(&battle, decision ? decision.get() : &command, result);
  CheckText(result);
  // Offered a command that it refuses, a battle on auto would never go on.
  if (const auto why = sim::Refusal(result); why && decision) throw sim::RefusedCommand(*decision, *why);
}

int InterestingNumber(std::minstd_rand& random) {
  static const std::vector<IDataItem*> skills = BattleGlobal::DataReader()->Read(DataTypes::kSkill);
  constexpr int kEdges[] = {0, 1, 2, -1, INT32_MIN, INT32_MAX};
  switch (random() % 4) {
    case 0: return kEdges[random() % std::size(kEdges)];
    case 1: return Cell(random());
    default: return ReadInt(skills[random() % skills.size()], "subid");
  }
}

}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static const sim::StartedEngine engine;
  return 0;
}

// Every other mutation swaps one whole number, which keeps the JSON valid and so reaches the rules.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  constexpr char kNumeral[] = "-0123456789";
  std::minstd_rand random(seed);
  std::string text(data, data + size);
  const size_t inside = text.find_first_of(kNumeral, random() % (size + 1));
  if (inside == std::string::npos || random() % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  const size_t begin = text.find_last_not_of(kNumeral, inside) + 1;
  text.replace(begin, text.find_first_not_of(kNumeral, inside) - begin, std::to_string(InterestingNumber(random)));
  return text.copy(reinterpret_cast<char*>(data), maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  sim::Rewind(1);
  std::istringstream lines(std::string(data, data + size));
  std::string json;
  std::getline(lines, json);
  // battle-sim checks each battle file before the engine sees it, and may refuse one but never fail on it.
  try {
    sim::CheckBattle({"input", json}, *BattleGlobal::DataReader());
  } catch (const sim::InputError&) {
  }
  ActionResult opening;
  const std::unique_ptr<Battle> battle = SetUp(json, &opening);
  if (!battle) return 0;
  CheckText(opening);

  // The engine takes commands after the end too.
  for (const auto& command : ReadCommands(lines, *battle)) Apply(*command, *battle);
  if (const auto* statistics = BattleEngine::GetBattleStatisticsInfo(battle.get()))
    RequireJson(statistics->Serialize());
  return 0;
}
