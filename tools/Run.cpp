/*
 * Plays one battle and writes it as lines of JSON. Run starts the engine, checks the battle, then
 * hands Play two callbacks: one takes each command from the script or the computer, by the side to
 * move, and the other writes each result at once and keeps it for the log. When the battle ends,
 * the log goes into the statistics record as the last line, and the summary goes to its own
 * stream.
 */
#include "tools/Run.h"

#include <json/writer.h>

#include <fstream>
#include <sstream>

#include "engine/JsonExtend.h"
#include "engine/Text.h"
#include "tools/BattleCheck.h"
#include "tools/Play.h"

namespace sim {
namespace {

// The commands of a file, one a line. Blank lines and lines that begin with "#" are passed over.
class Script {
 public:
  Script() = default;
  explicit Script(const std::filesystem::path& path) : path_(path), lines_(ReadFile(path)) {}

  // Skipped lines still count, so that Position gives the line's place in the file. Running out is
  // an error, since a command is asked for only while the battle goes on.
  std::unique_ptr<IAction> Next(const Battle& battle) {
    for (std::string line; std::getline(lines_, line);) {
      ++line_;
      if (Blank(line)) continue;
      if (auto action = ParseAction(line)) return action;
      throw InputError(Position(), "not a command");
    }
    throw InputError(path_, "the commands ran out in turn " + std::to_string(battle.turn));
  }

  // Of the command last given.
  std::string Position() const { return path_ + ":" + std::to_string(line_); }

  // Reads the commands that were not asked for, and names them in a line for the reader, or gives the empty text.
  std::string Unplayed() {
    int count = 0;
    int first = 0;
    for (std::string line; std::getline(lines_, line);) {
      ++line_;
      if (Blank(line)) continue;
      if (count++ == 0) first = line_;
    }
    if (count == 0) return "";
    return "battle-sim: " + path_ + ":" + std::to_string(first) + ": " + std::to_string(count) +
           (count == 1 ? " command was" : " commands were") + " left after the battle's end\n";
  }

 private:
  static bool Blank(const std::string& line) {
    const size_t first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
  }

  std::string path_;
  std::istringstream lines_;
  int line_ = 0;
};

// Every unit of a battle, in the form the battle screen uploads: "act" and "n" are numbers there.
class ActionLog {
 public:
  ActionLog() {
    writer_["indentation"] = "";
    writer_["emitUTF8"] = true;
  }

  void Add(const std::string& unitArray) {
    const Json::Value step = JsonExtend::ParseObject(JsonObjectText().AddJson("units", unitArray).Text());
    for (const Json::Value& unit : step["units"]) {
      JsonObjectText entry;
      entry.AddJson("act", unit["act"].asString())
          .Add("c", unit["c"].asString())
          .Add("v", unit["v"].asString())
          .AddJson("n", unit["n"].asString());
      if (unit.isMember("bo")) entry.AddJson("bo", Json::writeString(writer_, unit["bo"]));
      entries_.append(entries_.empty() ? "" : ",").append(entry.Text());
    }
  }

  // Puts the log before the closing brace: {"a":1} becomes {"a":1,"log":[...]}. The record must be
  // an object with at least one member and nothing after its brace.
  std::string InsertInto(std::string record) const {
    return record.insert(record.size() - 1, ",\"log\":[" + entries_ + "]");
  }

 private:
  Json::StreamWriterBuilder writer_;
  std::string entries_;
};

void Summarize(const Battle& battle, std::ostream& out) {
  out << "Side " << battle.Statistics()->winner << " wins after " << battle.turn << " turns.\n";
  for (const Card* card : battle.AIGetAllCards()) {
    out << "  side " << card->side << ": " << card->name << " (card " << card->id << "), " << card->hp << '/'
        << card->maxHp << " hp\n";
  }
}

}  // namespace

void Run(const RunOptions& options, std::ostream& out, std::ostream& summary) {
  StartedEngine engine(options.data);
  const BattleFile file = BattleFile::Read(options.battle);
  CheckBattle(file, engine.Data());
  Script script = options.commands ? Script(*options.commands) : Script();

  std::ofstream outFile;
  // Opening empties an existing file, so it waits until the tables, battle and commands have been
  // read: a fault in those leaves the old output alone. A failed open shows at the first write.
  if (options.out) outFile.open(*options.out);
  std::ostream& lines = options.out ? outFile : out;
  const auto write = [&](const std::string& line) {
    // std::endl flushes, so a failure shows at the line it struck.
    if (!(lines << line << std::endl)) throw InputError(options.out.value_or("standard output"), "cannot be written");
  };

  bool scripted = false;
  const Player player = [&](Battle& battle) {
    scripted = !options.computerSides.contains(battle.SideToMove());
    return scripted ? script.Next(battle) : ComputerPlayer(battle);
  };
  ActionLog log;
  const Observer record = [&](const Battle&, const ActionResult& result) {
    const std::string units = result.Serialize();
    write(units);
    log.Add(units);
  };

  try {
    const std::unique_ptr<Battle> battle = Play(file, options.seed, player, record);
    write(log.InsertInto(BattleEngine::GetBattleStatisticsInfo(battle.get())->Serialize()));
    Summarize(*battle, summary);
    summary << script.Unplayed();
  } catch (const RefusedCommand& refusal) {
    // A refusal is the user's fault only if the script gave the command. `scripted` still tells
    // who moved last, as the player sets it at each command.
    if (!scripted) throw;
    throw InputError(script.Position(), refusal.what());
  }
}

}  // namespace sim
