/*
 * Starts the engine on a folder's tables and runs one battle as a loop: a Player gives a command,
 * the engine acts on it, and an Observer is shown the result. A StartedEngine must exist before
 * Play is called, since the engine is given a raw pointer to the tables it owns. Faults in the
 * tables or the battle file come out as InputError, and a refused command as RefusedCommand.
 */
#include "tools/Play.h"

#include "app/base/StaticData.h"
#include "engine/Random.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/Object.h"

namespace sim {
namespace {

// The tables a battle reads, in the order the engine needs them.
constexpr const char* kBattleTables[] = {"skillBaseXMLPath", "skillXMLPath", "cardXMLPath", "barrierXMLPath"};

void RequireLoaded(const DataManager& data, const std::filesystem::path& folder, const char* key) {
  const DataManager::TableStatus& status = data.getTableStatus(key);
  if (status.path.empty())
    throw InputError((folder / "dynamic_config.plist").string(), std::string(key) + " is not set");
  const std::string file = (folder / status.path).string();
  switch (status.state) {
    case DataManager::TableState::kLoaded: return;
    case DataManager::TableState::kMalformed:
      throw InputError(file + ":" + std::to_string(status.errorLine), status.error);
    case DataManager::TableState::kRootless: throw InputError(file, "has no root element");
    case DataManager::TableState::kMissing:
    case DataManager::TableState::kNotLoaded: break;
  }
  throw InputError(file, "cannot be read");
}

std::unique_ptr<DataManager> LoadTables(const std::filesystem::path& folder) {
  const std::filesystem::path config = folder / "dynamic_config.plist";
  if (!std::filesystem::is_regular_file(config)) throw InputError(config.string(), "cannot be read");
  platform::FileUtils::getInstance()->setSearchPaths({std::filesystem::absolute(folder).string()});
  DynamicConfig::getInstance()->init("dynamic_config.plist");
  auto data = std::make_unique<DataManager>();
  // A battle needs only some of the tables, and the tool names a fault in one line of its own.
  platform::setLogSink([](const platform::LogEntry&) {});
  data->loadGameInfo();
  platform::setLogSink({});
  platform::drainAutoreleasePool();
  for (const char* key : kBattleTables) RequireLoaded(*data, folder, key);
  return data;
}

const char* Explain(ErrorKinds why) {
  switch (why) {
    case kBadTarget: return "bad target";
    case kBadPath: return "bad path";
    case kNoSuchSpell: return "no such spell";
    case kNotAllowed: break;
  }
  return "not allowed";
}

std::unique_ptr<Battle> SetUp(const BattleFile& file, ActionResult* opening) {
  try {
    return BattleEngine::CreateBattle(file.json, opening);
  } catch (const std::logic_error& error) {
    // A std::logic_error is taken as a fault in the battle's text and gets the file's name; other
    // exceptions pass through unchanged.
    throw InputError(file.path, error.what());
  }
}

}  // namespace

// The tables are loaded and checked before the engine starts, so when LoadTables throws there is
// nothing to stop, and the destructor does not run.
StartedEngine::StartedEngine(const std::filesystem::path& tables) : data_(LoadTables(tables)) {
  BattleEngine::Start(data_.get());
}

StartedEngine::~StartedEngine() {
  // Stopping comes first, while the tables the engine was given still exist.
  BattleEngine::Stop();
  data_.reset();
  platform::drainAutoreleasePool();
}

std::unique_ptr<IAction> ComputerPlayer(Battle& battle) {
  return BattleEngine::GetAIAction(&battle, battle.SideToMove(), AIType::kDefault)->ConvertToAction();
}

RefusedCommand::RefusedCommand(const IAction& action, ErrorKinds why)
    : std::runtime_error("the battle refused " + action.ToJsonString() + " (" + Explain(why) + ")") {}

// The first error unit decides, and units for which FieldsOf gives null are skipped.
std::optional<ErrorKinds> Refusal(const ActionResult& result) {
  for (const auto& unit : result.Units()) {
    const BaseActionResultUnit* fields = FieldsOf(*unit);
    if (fields && fields->Action() == ErrorUnit::kAction) return static_cast<ErrorKinds>(fields->Value());
  }
  return std::nullopt;
}

void Rewind(std::optional<long> seed) {
  // The rows the reader handed out by id live until the end of a frame, and a run of battles has no frames.
  platform::drainAutoreleasePool();
  ActionResult::SetMaxSyncCode(1);
  if (seed) Random::Seed(*seed);
}

std::unique_ptr<Battle> Play(const BattleFile& file, std::optional<long> seed, const Player& player,
                             const Observer& observer) {
  // Comes before SetUp, which already produces results: these too must start from the fresh codes
  // and seed.
  Rewind(seed);
  ActionResult opening;
  std::unique_ptr<Battle> battle = SetUp(file, &opening);
  observer(*battle, opening);
  // The loop runs until there are statistics, so a battle that has them after its opening asks the
  // player for nothing.
  while (!BattleEngine::GetBattleStatisticsInfo(battle.get())) {
    const std::unique_ptr<IAction> action = player(*battle);
    ActionResult result;
    BattleEngine::Act(battle.get(), action.get(), result);
    observer(*battle, result);
    if (const auto why = Refusal(result)) throw RefusedCommand(*action, *why);
  }
  return battle;
}

}  // namespace sim
