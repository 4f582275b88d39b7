// Loading the static tables: the example set, and a large set made from it with 2,000 cards, 10,000 skill rows and
// every other table ten times as long. DataLoad/large is the figure to watch and DataParse/large tells how much of it
// is the XML parser's. DataTable/* tells where its time goes, table by table; they take minutes, so a run without a
// filter of its own leaves them out: `data_bench --benchmark_filter=DataTable/` runs them all,
// `data_bench --benchmark_filter=DataTable/cardXMLPath` one, `data_bench --benchmark_filter=.` everything.

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/base/StaticData.h"
#include "data/tables/DataManager.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/PropertyList.h"
#include "platform/Text.h"

namespace {

namespace fs = std::filesystem;

const fs::path kExamples = fs::path(OV_EXAMPLES_DIR) / "data";

// The element that keys a table's rows, and how far apart the copies' keys lie so that they stay unique. A table
// without one is searched or positional, and its copies simply repeat.
const std::map<std::string, std::pair<std::string, int>> kKeys = {
    {"card.xml", {"cid", 1000}},          {"skill.xml", {"subid", 10000000}},
    {"skillBase.xml", {"sid", 10000}},    {"barrier.xml", {"bid", 1000}},
    {"explore.xml", {"passID", 300}},     {"dailyTask.xml", {"tid", 100}},
    {"trade.xml", {"gid", 100}},          {"cardLvUpExp.xml", {"level", 30}},
    {"userLvUp.xml", {"ulevel", 40}},     {"itemInfo.xml", {"itemID", 1000}},
    {"achievement.xml", {"tid", 100}},    {"boss.xml", {"bossID", 100}},
    {"demonElement.xml", {"eid", 100}},   {"demonMonster.xml", {"mid", 100}},
    {"cardSkillLvUp.xml", {"level", 10}}, {"spellCompose.xml", {"star", 10}},
    {"spellMall.xml", {"id", 100}},       {"cardReincarnation.xml", {"zhuansheng", 10}},
    {"cardSource.xml", {"cid", 1000}},    {"heroTraining.xml", {"passID", 100}},
    {"iapItem.xml", {"itemid", 0}},
};

// Gives the row count of the large table: fixed for the two big ones, otherwise ten times the
// example, so 7 rows become 70.
int RowsOf(const std::string& file, int exampleRows) {
  if (file == "card.xml") return 2000;
  if (file == "skill.xml") return 10000;
  return 10 * exampleRows;
}

// Deals the example's rows out in a cycle until the count is reached, shifting the key of every
// copy after the first. With 3 example rows, i = 7 takes row 1 as copy 2. The example file must
// load and have a root element, whose name the large table takes over.
void WriteLargeTable(const std::string& file, const fs::path& folder) {
  tinyxml2::XMLDocument example;
  example.LoadFile((kExamples / file).c_str());
  const tinyxml2::XMLElement* root = example.RootElement();
  std::vector<const tinyxml2::XMLElement*> rows;
  for (const auto* row = root->FirstChildElement(); row; row = row->NextSiblingElement()) rows.push_back(row);

  tinyxml2::XMLDocument large;
  auto* largeRoot = large.NewElement(root->Name());
  large.InsertEndChild(large.NewDeclaration());
  large.InsertEndChild(largeRoot);
  const auto key = kKeys.find(file);
  const int count = RowsOf(file, static_cast<int>(rows.size()));
  for (int i = 0; i < count; ++i) {
    // The clone is made inside the large document because tinyxml2 links only nodes that belong to
    // the same document.
    auto* row = rows[i % rows.size()]->DeepClone(&large)->ToElement();
    const int copy = i / static_cast<int>(rows.size());
    // Copy 0 keeps the example's keys, so ids that other tables refer to are still found. In later
    // copies only the key element changes; any other value repeats.
    if (key != kKeys.end() && copy > 0) {
      auto* id = row->FirstChildElement(key->second.first.c_str());
      const std::string text = id && id->GetText() ? id->GetText() : "";
      const int stride = key->second.second;
      // A numeric key moves by copy times stride: level 7 with stride 30 becomes 67 in copy 2.
      // Keys stay unique as long as the example's own span less than the stride. The product must
      // fit an int, which at a stride of 10,000,000 holds up to copy 214. Stride 0 marks a text
      // key, which gets a suffix instead, so "a" becomes "a_2".
      id->SetText(
          (stride ? std::to_string(platform::parseInt(text) + copy * stride) : text + "_" + std::to_string(copy))
              .c_str());
    }
    largeRoot->InsertEndChild(row);
  }
  large.SaveFile((folder / file).c_str());
}

// Builds the large set on the first call and hands out the same folder for the rest of the
// process. The callers reach it from inside a running benchmark, so a filter that leaves the large
// ones out also spares the time of writing it. The folder has a fixed name and stays after the
// run; the next process writes its files anew.
const fs::path& LargeSet() {
  static const fs::path folder = [] {
    const fs::path made = fs::temp_directory_path() / "ov-large-tables";
    fs::create_directories(made);
    for (const auto& entry : fs::directory_iterator(kExamples)) {
      const std::string file = entry.path().filename().string();
      if (entry.path().extension() == ".xml") {
        WriteLargeTable(file, made);
      } else {
        // Files other than tables are copied as they are, among them the dynamic_config.plist that
        // UseTables looks for in this same folder.
        fs::copy_file(entry.path(), made / file, fs::copy_options::overwrite_existing);
      }
    }
    return made;
  }();
  return folder;
}

// Points the file lookup at one folder and silences the log, so that no log output is timed. The
// search path has to be set before init, which gets only a bare file name to find.
void UseTables(const fs::path& folder) {
  platform::setLogSink([](const platform::LogEntry&) {});
  platform::FileUtils::getInstance()->setSearchPaths({folder.string()});
  DynamicConfig::getInstance()->init("dynamic_config.plist");
}

// Times loadGameInfo on a new DataManager in each iteration, so nothing loaded earlier shortens
// the work. Its construction is timed too.
void DataLoad(benchmark::State& state, const fs::path& folder) {
  UseTables(folder);
  for (auto _ : state) {
    auto data = std::make_unique<DataManager>();
    benchmark::DoNotOptimize(data->loadGameInfo());
    state.PauseTiming();
    // Freeing the tables and draining the pool happen with the timer stopped, and keep one
    // iteration's objects from piling up into the next.
    data.reset();
    platform::drainAutoreleasePool();
    state.ResumeTiming();
  }
}

// The whole set through the XML parser alone.
void DataParse(benchmark::State& state, const fs::path& folder) {
  // All files are read into memory before the loop, so disk time stays out of the figure. The
  // document is local to the inner loop, so its destruction is part of the time.
  std::vector<std::string> contents;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".xml") continue;
    std::ifstream in(entry.path());
    contents.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  for (auto _ : state) {
    for (const std::string& content : contents) {
      tinyxml2::XMLDocument document;
      benchmark::DoNotOptimize(document.Parse(content.data(), content.size()));
    }
  }
}

// Finds the file name under the key in DynamicConfig, so UseTables must have run first. A file
// that cannot be opened gives an empty string.
std::string Content(const fs::path& folder, const std::string& key) {
  const std::string file = DynamicConfig::getInstance()->stringFromKey(key);
  std::ifstream in(folder / file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One table of the large set, read and filled, with the tables it reads loaded beforehand.
void DataTable(benchmark::State& state, const std::string& key) {
  const fs::path& folder = LargeSet();
  UseTables(folder);
  std::vector<std::pair<std::string, std::string>> before;
  // The list is in loading order and the walk stops at the measured table itself. So skillXMLPath
  // gets only skillBaseXMLPath, cardXMLPath gets the three before it, and chapterXMLPath gets all
  // four. A key that matches none of the conditions gets nothing.
  for (const char* prerequisite : {"skillBaseXMLPath", "skillXMLPath", "cardPowerUpEffectXMLPath", "cardXMLPath"}) {
    if (key == prerequisite) break;
    if (key == "chapterXMLPath" || key.starts_with("card") || key == "skillXMLPath") {
      before.emplace_back(prerequisite, Content(folder, prerequisite));
    }
  }
  const std::string content = Content(folder, key);
  for (auto _ : state) {
    state.PauseTiming();
    // A new manager each time means the table is filled from empty; building it and loading the
    // prerequisites are not timed.
    auto data = std::make_unique<DataManager>();
    for (const auto& [name, text] : before) data->loadTableFromText(name, text);
    state.ResumeTiming();
    data->loadTableFromText(key, content);
    state.PauseTiming();
    data.reset();
    state.ResumeTiming();
  }
  state.counters["bytes"] = static_cast<double>(content.size());
}

// Registers the benchmarks while the statics are initialised, before main runs them. It must stay
// below kExamples and kKeys, since statics of one source file are initialised in the order they
// are written.
const bool kRegistered = [] {
  benchmark::RegisterBenchmark("DataLoad/examples", DataLoad, kExamples)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("DataLoad/large", [](benchmark::State& state) {
    DataLoad(state, LargeSet());
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("DataParse/large", [](benchmark::State& state) {
    DataParse(state, LargeSet());
  })->Unit(benchmark::kMillisecond);
  // The property list is read directly here because DynamicConfig is set up only later, in
  // UseTables. Each key whose value ends in .xml becomes a benchmark named after the key, so a new
  // table in the configuration needs no change here.
  const platform::Ref<platform::Dictionary> config{
      platform::readPropertyList((kExamples / "dynamic_config.plist").string())};
  for (const auto& entry : *config) {
    const std::string key = std::get<std::string>(entry.key);
    if (!config->getString(key).ends_with(".xml")) continue;
    benchmark::RegisterBenchmark(("DataTable/" + key).c_str(), DataTable, key)->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace

// Adds a default filter when the command line has none, then runs what matches. The pattern takes
// in DataLoad/ and DataParse/ and so passes over DataTable/.
int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  const bool filtered = std::any_of(args.begin() + 1, args.end(), [](const char* arg) {
    return std::string_view(arg).starts_with("--benchmark_filter");
  });
  std::string wholeSets = "--benchmark_filter=^Data(Load|Parse)/";
  // The filter goes in behind the program name, which must stay first. The vector holds only a
  // pointer into wholeSets, so that string has to live until the arguments are parsed.
  if (!filtered) args.insert(args.begin() + 1, wholeSets.data());
  // The count is taken before the closing null is added, as argc does not include it.
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  // Initialize has taken out the flags it knows, so whatever remains besides the program name is a
  // mistake and ends the run with 1.
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
