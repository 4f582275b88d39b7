/*
 * Runs the battle-sim command line inside the test process and checks its exit code, output and
 * error text. The fixture supplies a temporary folder as the working directory, so tests name
 * their files by relative paths, pass one string of arguments to Sim and read the Outcome.
 * Refusals are checked through tables that pair an input with its message, where Duel and Map
 * build variants of one small battle as JSON text. The other tests follow short battles turn by
 * turn, compare seeds, and pin the bench's closing line.
 */
#include "tools/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "TempFolder.h"
#include "engine/BattleStatisticsInfo.h"
#include "engine/JsonExtend.h"
#include "engine/Text.h"
#include "tools/Input.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Changes only with the engine's behaviour or the examples. A commit that moves it says why. The sanitizer build plays
// the first hundred battles only.
#if OV_SHORT_BENCH
constexpr char kBench[] = "bench --battles 100";
constexpr char kSignature[] = "signature:    54124 e5a9679a8e04af3c (random play 80995 cbc1483aaa9f6d3c)\n";
#else
constexpr char kBench[] = "bench";
constexpr char kSignature[] = "signature:    538330 a738133909704bff (random play 804058 f8e2eab4737233d5)\n";
#endif

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  SplitString(text, pieces, separator);
  return pieces;
}

struct Outcome {
  sim::ExitCode code;
  std::string out;
  std::string err;
};

// Runs in a folder that holds a copy of the examples and a duel, in which card 1 on cell 0 faces a hidden card 2 on
// cell 1 that one blow kills.
class CommandLine : public testing::Test {
 protected:
  CommandLine() {
    std::filesystem::copy(sim::ExamplesDir(), ".", std::filesystem::copy_options::recursive);
    folder.Write("duel.json", R"({"bid":9,"data":[
        {"ucid":1,"uid":1,"cid":2,"index":0,"open":1,"hp":50,"hpLimit":60,"atk":10},
        {"ucid":2,"uid":2,"cid":2,"index":1,"open":0,"hp":5,"hpLimit":5,"atk":10,"drop":"a\"b"}]})");
  }

  // Arguments are split at spaces, so no argument, file names included, may hold one. Both streams
  // are captured apart, since the tests tell results from messages by where they appear.
  static Outcome Sim(const std::string& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const sim::ExitCode code = sim::Main(Split(arguments, " "), out, err);
    return {code, out.str(), err.str()};
  }

  // Built before the constructor's body runs, so the "." and duel.json there already mean the new
  // folder. Each test has its own fixture object, so files written or overwritten by one test
  // never reach another.
  const TempFolder folder;
};

TEST_F(CommandLine, RunWritesEachStepThenTheRecordWithItsLog) {
  // The file mixes a comment line, a CRLF ending, a blank line and a last line without a newline;
  // none of these may count as a command or spoil one. Command 6 passes the turn, so side 1
  // passes, side 2 passes, and in turn 3 card 1 strikes cell 1.
  folder.Write("moves", "# side 1, side 2, side 1\n{\"data\":\"6\"}\r\n\n{\"data\":\"6\"}\n{\"data\":\"1,0,1\"}");
  const Outcome run = Sim("run --data data --battle duel.json --ai none --commands moves");
  EXPECT_EQ(run.code, sim::kDone);
  EXPECT_EQ(run.err, "Side 1 wins after 3 turns.\n  side 1: Pike Sergeant (card 1), 50/60 hp\n");

  const std::vector<std::string> lines = Split(run.out, "\n");
  // One line comes before any command, one follows for each of the three commands, and the record
  // is last: 1 + 3 + 1 = 5. The assertion stops the test here because the lines are indexed below.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "[]");
  EXPECT_EQ(lines[1], R"([{"c":"0","act":"1011","v":"0","n":"1"}])");
  // The digest takes the duel's bid, 9, and an empty list because no spell is cast. The log
  // repeats the step of lines[1], but there act and n are numbers rather than texts.
  EXPECT_THAT(lines[4], StartsWith(R"({"r":"2","w":"1","spell":"","sc":")" + BattleStatisticsInfo::Digest(9, {}) +
                                   R"(","c":"1,50,60","log":[{"act":1011,"c":"0","v":"0","n":1},{"act":1007,)"));
  // The second card's drop is the text a"b, so its quote must be escaped again inside the record.
  EXPECT_THAT(lines[4], HasSubstr(R"("bo":"a\"b"},{"act":1012,"c":"0","v":"1",)"));
}

TEST_F(CommandLine, TheComputerPlaysTheSidesItIsGiven) {
  // One pass is all the file offers. With --ai 1 the computer strikes in turn 1 and wins without
  // it. With --ai 2 side 1 passes, the computer plays turn 2, and turn 3 finds no command; leaving
  // --ai out ends the same way. With none, side 2 already lacks a command in turn 2.
  folder.Write("skips", "{\"data\":\"6\"}\n");
  const std::string duel = "run --data data --battle duel.json --seed 1 --commands skips";
  EXPECT_THAT(Sim(duel + " --ai 1").err, StartsWith("Side 1 wins after 1 turns"));
  EXPECT_THAT(Sim(duel + " --ai 2").err, EndsWith("ran out in turn 3\n"));
  EXPECT_THAT(Sim(duel).err, EndsWith("ran out in turn 3\n"));
  EXPECT_THAT(Sim(duel + " --ai none").err, EndsWith("ran out in turn 2\n"));
}

TEST_F(CommandLine, ASeedFixesTheBattle) {
  const std::string run = "run --data data --battle battles/six-a-side.json --seed ";
  const std::string first = Sim(run + "5").out;
  // Seed 6 runs between the two runs with seed 5, all in one process, so the equality below also
  // shows that an earlier run does not disturb a later one.
  EXPECT_NE(Sim(run + "6").out, first);
  // With --out the lines go to the file and standard output stays empty.
  EXPECT_EQ(Sim(run + "5 --out lines").out, "");
  EXPECT_EQ(sim::ReadFile("lines"), first);
}

TEST_F(CommandLine, TheExampleCommandsCastAndEndTheirBattleWhateverTheSeed) {
  for (int seed = 0; seed < 10; ++seed) {
    const Outcome run = Sim("run --data data --battle battles/lesson.json --ai none --commands commands/lesson.txt" +
                            (" --seed " + std::to_string(seed)));
    // Must stop the test on failure: a refused run may leave no output, and the next line takes
    // the last piece of it.
    ASSERT_EQ(run.code, sim::kDone) << run.err;
    const Json::Value record = JsonExtend::ParseObject(Split(run.out, "\n").back());
    EXPECT_EQ(record["w"], "1");
    EXPECT_NE(record["spell"], "");
  }
}

TEST_F(CommandLine, BadInputGivesOneLineThatNamesThePlace) {
  folder.Write("empty", "");
  // The array is never closed, so the parser reaches the end of the text too early.
  folder.Write("cut.json", "{\n\"data\": [\n");
  // The second line is a JSON object, but its data is no complete command, so it fails on reading
  // and not in the battle.
  folder.Write("garbled", "{\"data\":\"6\"}\n{\"data\":\"3,0\"}\n");
  // This command can be read, but the battle refuses its path. The blank first line still counts,
  // which makes the place illegal:2.
  folder.Write("illegal", "\n{\"data\":\"3,0,24\"}\n");
  // Each copy of the data gets a single fault, so the message can only come from that file.
  // Copying without the recursive option takes just the files directly inside the folder.
  for (const std::string name : {"broken", "rootless", "incomplete"}) std::filesystem::copy("data", name);
  folder.Write("broken/card.xml", "<cards>\n<card></cards>");
  // A comment alone is well formed enough to load, but leaves no root element.
  folder.Write("rootless/barrier.xml", "<!-- nothing -->");
  std::filesystem::remove("incomplete/skillBase.xml");

  const std::string duel = "run --data data --battle duel.json ";
  // Messages are matched as beginnings, so an entry may stop before wording that is not under
  // test. An option given last has no value, and --battles is refused here because it belongs to
  // bench.
  const std::pair<std::string, std::string> cases[] = {
      {"", "the first argument: must be run or bench"},
      {"run --data data", "--battle: is required"},
      {duel + "--seed", "--seed: needs a value"},
      {duel + "--seed 1x", "--seed: must be a number"},
      {duel + "--battles 1", "--battles: unknown option"},
      {duel + "--ai 3", "--ai: must be"},
      {duel + "--ai none", "--ai none: needs --commands"},
      {"bench --battles 0", "--battles: must be a number from 1"},
      {"run --data nowhere --battle duel.json", "nowhere/dynamic_config.plist: cannot be read"},
      {"run --data incomplete --battle duel.json", "incomplete/skillBase.xml: cannot be read"},
      {"run --data broken --battle duel.json", "broken/card.xml:2: XML_ERROR"},
      {"run --data rootless --battle duel.json", "rootless/barrier.xml: has no root element"},
      {"run --data data --battle battles", "battles: cannot be read"},
      {"run --data data --battle empty", "empty: The JSON source can't be parsed"},
      {"run --data data --battle cut.json", "cut.json: The JSON source can't be parsed"},
      {duel + "--commands missing", "missing: cannot be read"},
      {duel + "--commands garbled --ai none", "garbled:2: not a command"},
      {duel + "--commands illegal", R"(illegal:2: the battle refused {"data":"3,0,24"} (bad path))"},
      {duel + "--out nowhere/lines", "nowhere/lines: cannot be written"},
  };
  for (const auto& [arguments, message] : cases) {
    const Outcome run = Sim(arguments);
    EXPECT_EQ(run.code, sim::kBadInput) << arguments;
    EXPECT_THAT(run.err, StartsWith("battle-sim: " + message));
    // The first newline must be the last character. Without a newline, find gives npos, which
    // equals size() - 1 only for an empty text, and the check above has ruled that out.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

// The duel, with the battle's `keys` before "data" and its second card's values changed as `card` says, where an
// empty value leaves the key out.
std::string Duel(const std::map<std::string, std::string>& card, const std::string& keys = "") {
  std::map<std::string, std::string> second = {{"ucid", "2"}, {"uid", "2"}, {"cid", "2"}, {"index", "1"}, {"hp", "5"}};
  // Values go in as raw JSON, so a text must bring its own quotes, and a value can smuggle in more
  // members: 1,"atk":2 for atk yields the key twice.
  for (const auto& [key, value] : card) second[key] = value;
  std::string members;
  for (const auto& [key, value] : second) {
    // The comma goes before every member but the first one written, so leaving any key out keeps
    // the JSON valid. With uid empty the result is "cid":2,"hp":5,"index":1,"ucid":2, in the map's
    // sorted order.
    if (!value.empty()) members += (members.empty() ? "\"" : ",\"") + key + "\":" + value;
  }
  // `keys` must end with its own comma, as the text from Map does, because "data" follows
  // directly.
  return R"({"bid":9,)" + keys + R"("data":[{"ucid":1,"uid":1,"cid":2,"index":0,"open":1,"hp":50,"hpLimit":60},{)" +
         members + "}]}";
}

// Writes 22 zeros, so three more values fill the board's 25 cells and the third lands on cell 24.
// Two values make 24 ids and four make 26.
std::string Map(const std::string& lastCells) {
  return R"("map":"0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,)" + lastCells + "\",";
}

TEST_F(CommandLine, ABattleThatCannotBePlayedAsWrittenIsRefused) {
  // Messages name a card by its position in data and its ucid; faults of the whole battle carry
  // the file name alone.
  const std::string second = "battle-sim: duel.json: data[1] (ucid 2): ";
  const std::string battle = "battle-sim: duel.json: ";
  // The indexes -1 and 25 lie just past either end of the board. An index of "0" is read as a
  // number and so collides with the first card. A uid left out counts as side 0, and 5000000000 is
  // a whole number too large for 32 bits.
  const std::pair<std::string, std::string> cases[] = {
      {Duel({{"index", "-1"}}), second + "cell -1 is off the board (0 to 24)"},
      {Duel({{"index", "25"}}), second + "cell 25 is off the board (0 to 24)"},
      {Duel({{"index", "1000000"}}), second + "cell 1000000 is off the board (0 to 24)"},
      {Duel({{"index", R"("0")"}}), second + "cell 0 is taken by data[0] (ucid 1)"},
      {Duel({{"ucid", "1"}}), battle + R"(data[1] (ucid 1): "ucid" 1 is data[0]'s too)"},
      {Duel({{"uid", "3"}}), second + "side 3 is neither 1 nor 2"},
      {Duel({{"uid", ""}}), second + "side 0 is neither 1 nor 2"},
      {Duel({{"cid", "999"}}), second + "card 999 has no row in the card table"},
      {Duel({{"skill", R"("1001,0,77")"}}), second + "skill 77 has no row in the skill table"},
      {Duel({{"skill", R"("1001,two")"}}), second + R"("skill" holds "two", not a code)"},
      {Duel({{"skill", R"("1001,0,0,0,0,0")"}}), second + R"("skill" lists 6 codes for 5 slots)"},
      {Duel({{"skill", "[1001]"}}), second + R"("skill" must be a text)"},
      {Duel({{"hp", R"("lots")"}}), second + R"("hp" must be a whole number)"},
      {Duel({{"index", "1.5"}}), second + R"("index" must be a whole number)"},
      {Duel({{"atk", "5000000000"}}), second + R"("atk" must be a whole number)"},
      {Duel({{"open", "true"}}), second + R"("open" must be a whole number)"},
      {Duel({{"drop", "null"}}), second + R"("drop" must be a text)"},
      {Duel({}, R"("btype":"8th",)"), battle + R"("btype" must be a whole number)"},
      {Duel({}, R"("aname":{},)"), battle + R"("aname" must be a text)"},
      {R"({"data":[7]})", battle + "data[0] must be an object"},
      {R"({"data":{}})", battle + R"("data" must be an array of cards)"},
      {Duel({}, R"("askill":[[1001001,1],[1005103,1]],)"),
       battle + R"("askill"[1]: spell 1005103 has no row in the skill table)"},
      {Duel({}, R"("askill":[[1001001]],)"), battle + R"("askill"[0] must be a [code, uses] pair of whole numbers)"},
      {Duel({}, R"("askill":{},)"), battle + R"("askill" must be an array of [code, uses] pairs)"},
      {Duel({}, Map("0,0")), battle + R"("map" holds 24 terrain ids, not 25)"},
      {Duel({}, Map("0,0,0,0")), battle + R"("map" holds 26 terrain ids, not 25)"},
      {Duel({}, Map("0,0,99")), battle + R"("map": cell 24 holds terrain 99, which has no row in the terrain table)"},
      {Duel({}, Map("0,0,x")), battle + R"("map": cell 24 holds "x", not a terrain id)"},
      {Duel({}, R"("map":[0],)"), battle + R"("map" must be a text)"},
      {Duel({{"atk", R"(1,"atk":2)"}}), "battle-sim: duel.json:1: Duplicate key: 'atk'"},
      {Duel({}) + "\n{}", "battle-sim: duel.json:2: Extra non-whitespace after JSON value."},
  };
  for (const auto& [json, message] : cases) {
    folder.Write("duel.json", json);
    const Outcome run = Sim("run --data data --battle duel.json");
    EXPECT_EQ(run.code, sim::kBadInput) << json;
    // The whole error text must match, unlike the beginnings checked for the other bad input.
    EXPECT_EQ(run.err, message + "\n");
    // The refusal has to come before the first step is written.
    EXPECT_EQ(run.out, "");
  }
}

// The server writes numbers as texts, spaces in a map and empty skill slots, and puts keys of its own in.
TEST_F(CommandLine, TheBattleCheckTakesWhatTheEngineReads) {
  // Cells 22 to 24 get terrains 0, 1 and 3 despite the spaces.
  folder.Write("duel.json",
               Duel({{"index", R"(" 1")"}, {"skill", R"("1001,,0")"}, {"uid", R"("2")"}, {"extra", R"([{}])"}},
                    " " + Map("0, 1 ,3")));
  const Outcome run = Sim("run --data data --battle duel.json --seed 1");
  EXPECT_EQ(run.code, sim::kDone) << run.err;
}

TEST_F(CommandLine, CommandsLeftAfterTheEndAreCounted) {
  folder.Write("moves",
               "{\"data\":\"6\"}\n{\"data\":\"6\"}\n{\"data\":\"1,0,1\"}\n\n# after\n{\"data\":\"6\"}\nhello\n");
  const Outcome run = Sim("run --data data --battle duel.json --ai none --commands moves");
  EXPECT_EQ(run.code, sim::kDone);
  EXPECT_THAT(run.err, EndsWith("50/60 hp\nbattle-sim: moves:6: 2 commands were left after the battle's end\n"));
}

TEST_F(CommandLine, EverySubcommandHasItsHelp) {
  // The first entry spells out std::pair so that the list's type can be deduced; the others
  // convert to it. Help must work without the required options and after other options.
  for (const auto& [arguments, usage] :
       {std::pair("--help", "run|bench"), {"run --help", "run --data"}, {"bench --seed 1 --help", "bench ["}}) {
    const Outcome help = Sim(arguments);
    EXPECT_EQ(help.code, sim::kDone);
    EXPECT_THAT(help.out, StartsWith(std::string("Usage: battle-sim ") + usage));
  }
}

TEST_F(CommandLine, TheBenchSignatureIsPinned) {
  const Outcome bench = Sim(kBench);
  EXPECT_EQ(bench.code, sim::kDone) << bench.err;
  // Only the end of the output is compared, so whatever the bench prints before the signature is
  // free to change.
  EXPECT_THAT(bench.out, EndsWith(kSignature));
}

}  // namespace
