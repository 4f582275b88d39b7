/*
 * Turns the command line into options for a run or a benchmark and starts it. Main hands the
 * arguments to Dispatch, which prints help or has them parsed into a RunOptions or BenchOptions.
 * Bad input is thrown as an InputError from wherever it is noticed. Main alone turns exceptions
 * into a message and an exit code.
 */
#include "tools/CommandLine.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <string_view>

#include "engine/Query.h"
#include "tools/Bench.h"
#include "tools/Input.h"
#include "tools/Run.h"

namespace sim {
namespace {

constexpr std::string_view kHelp = R"(Usage: battle-sim run|bench [OPTION]...
Runs battles without a screen.

  run     play one battle and write what happens as JSON lines
  bench   time the engine over the example battles

Each has a --help of its own.
)";

// Printed as it stands. It repeats the --ai defaults of ParseRun and the faults refused by
// CheckBattle, so a change there needs one here.
constexpr std::string_view kRunHelp = R"(Usage: battle-sim run --data DIR --battle FILE.json [OPTION]...
Plays one battle. Writes a line of JSON for each step (its result units, the
set-up's first), then the statistics record with the whole "log". A summary
goes to standard error.

  --data DIR          holds dynamic_config.plist and the tables it names
  --battle FILE       the battle's initialisation JSON
  --seed N            of the random sequence (default: the clock)
  --commands FILE     the commands of the sides the computer does not play
  --ai both|1|2|none  the computer's sides (default: both; 2 with --commands)
  --out FILE          write the lines there instead of to standard output

A command file holds one command a line; lines that begin with # are comments.
Cells are numbered 0 to 24, row by row.
  {"data":"1,FROM,TARGET"}     attack       {"data":"4,CELL"}       turn over
  {"data":"2,FROM,TO,TARGET"}  move, attack {"data":"6"}            skip
  {"data":"3,FROM,TO"}         move         {"data":"8,CODE,CELL"}  cast

The battle file is checked first: a card off the board or on a taken cell, a
repeated "ucid", a side other than 1 and 2, a "cid", skill or spell code that
the tables lack, a "map" that is not 25 known terrain ids, a value of the wrong
type, a repeated key and text after the object are refused. Commands left after
the battle's end are counted on standard error.

Exits with 0 when the battle ended, and with 2 on bad input, which includes a
battle that cannot be played as written, a command the battle refuses and a
command file that ends before the battle.
)";

constexpr std::string_view kBenchHelp = R"(Usage: battle-sim bench [--battles N] [--seed N]
Plays the example battles in rotation, first computer against computer, then
with random commands, and prints the speed of both, the computer's decision
times and the signature: the number of result units, and a digest of every
unit as the screen receives it (its JSON, sync code included). The count moves
when the engine appends more or fewer units, the digest also when a unit's
target, value or sync code changes, so a change of behaviour that shows in
any unit of these battles moves the digest. What never reaches a unit escapes
both. The times leave out the work of the signature.

  --battles N  how many (default: 1000)
  --seed N     of the first battle; each further one takes the next (default: 1)
)";

// The "--name value" pairs after the subcommand.
class Options {
 public:
  Options(const std::vector<std::string>& arguments, std::initializer_list<std::string_view> known) {
    // Starts at 1 because argument 0 is the subcommand, and steps over a name and its value
    // together. A value is taken whatever it looks like, and a repeated option keeps its last
    // value.
    for (size_t i = 1; i < arguments.size(); i += 2) {
      if (!Contains(known, arguments[i])) throw InputError(arguments[i], "unknown option (see --help)");
      // For "run --seed", i is 1 and the size is 2, so the missing value is caught before it is
      // read.
      if (i + 1 == arguments.size()) throw InputError(arguments[i], "needs a value");
      values_[arguments[i]] = arguments[i + 1];
    }
  }

  std::optional<std::string> Text(const std::string& name) const {
    const auto entry = values_.find(name);
    return entry == values_.end() ? std::nullopt : std::optional(entry->second);
  }

  // For options without a default; an absent one becomes an InputError under the option's name.
  std::string Required(const std::string& name) const {
    if (const auto text = Text(name)) return *text;
    throw InputError(name, "is required (see --help)");
  }

  // The random sequence takes 32 bits of a seed, and no run is longer.
  std::optional<long> Number(const std::string& name, uint32_t least) const {
    const std::optional<std::string> text = Text(name);
    if (!text) return std::nullopt;
    uint32_t number = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    // All of the text must be the number: "5x" stops early, an empty text and "-1" are invalid for
    // an unsigned number, and 4294967296 is out of range. Each of these ends in the error below.
    if (error == std::errc() && stop == end && number >= least) return number;
    throw InputError(name, "must be a number from " + std::to_string(least) + " to " +
                               std::to_string(std::numeric_limits<uint32_t>::max()));
  }

 private:
  std::map<std::string, std::string> values_;
};

// An empty set means that no side is the computer's. The match is exact, so "Both" is refused.
std::set<OwnerSides> ComputerSides(const std::string& choice) {
  if (choice == "both") return {kSide1, kSide2};
  if (choice == "1") return {kSide1};
  if (choice == "2") return {kSide2};
  if (choice == "none") return {};
  throw InputError("--ai", "must be both, 1, 2 or none");
}

RunOptions ParseRun(const std::vector<std::string>& arguments) {
  const Options options(arguments, {"--data", "--battle", "--seed", "--commands", "--ai", "--out"});
  const std::optional<std::string> commands = options.Text("--commands");
  // With a command file, side 1 is left to the commands unless --ai says otherwise; without one
  // the computer plays both sides.
  const std::string ai = options.Text("--ai").value_or(commands ? "2" : "both");
  RunOptions run;
  run.data = options.Required("--data");
  run.battle = options.Required("--battle");
  run.seed = options.Number("--seed", 0);
  run.commands = commands;
  run.computerSides = ComputerSides(ai);
  run.out = options.Text("--out");
  // A side that the computer does not play needs commands. Since the default is already filled in,
  // a plain run has "both" and passes, while "--ai 1" alone is refused.
  if (ai != "both" && !commands) throw InputError("--ai " + ai, "needs --commands");
  return run;
}

BenchOptions ParseBench(const std::vector<std::string>& arguments) {
  const Options options(arguments, {"--battles", "--seed"});
  BenchOptions bench;
  // At least 1, because the figures are divided by the number of battles. An absent option keeps
  // the default from BenchOptions, which the help text repeats.
  bench.battles = options.Number("--battles", 1).value_or(bench.battles);
  bench.seed = options.Number("--seed", 0).value_or(bench.seed);
  return bench;
}

void Dispatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  const std::string command = arguments.empty() ? "" : arguments.front();
  // Looked for before the options are parsed, so --help works anywhere on the line, needs no value
  // and wins over mistakes in the other options.
  if (Contains(arguments, "--help")) {
    out << (command == "run" ? kRunHelp : command == "bench" ? kBenchHelp : kHelp);
  } else if (command == "run") {
    Run(ParseRun(arguments), out, err);
  } else if (command == "bench") {
    Bench(ParseBench(arguments), out);
  } else {
    // Also reached with no arguments at all, when the command is empty.
    throw InputError("the first argument", "must be run or bench (see --help)");
  }
}

}  // namespace

// Expects the arguments without the program's name, since the first one is taken as the
// subcommand.
ExitCode Main(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  try {
    Dispatch(arguments, out, err);
    return kDone;
  } catch (const std::exception& error) {
    err << "battle-sim: " << error.what() << '\n';
    // Casting the pointer gives null for other exceptions, where casting the reference would
    // throw. Bad input thus gets its own exit code, apart from failures of the program.
    return dynamic_cast<const InputError*>(&error) ? kBadInput : kFailed;
  }
}

}  // namespace sim
