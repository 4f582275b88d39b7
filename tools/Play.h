#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "data/tables/DataManager.h"
#include "engine/BattleEngine.h"
#include "tools/Input.h"

namespace sim {

// Keeps the engine started on the tables of a folder, which holds dynamic_config.plist and the tables it names. One
// at a time, and it must outlive its battles. Throws InputError when a table the battles read cannot be loaded.
class StartedEngine {
 public:
  explicit StartedEngine(const std::filesystem::path& tables = ExamplesDir() / "data");
  StartedEngine(const StartedEngine&) = delete;
  StartedEngine& operator=(const StartedEngine&) = delete;
  ~StartedEngine();

  DataManager& Data() { return *data_; }

 private:
  std::unique_ptr<DataManager> data_;
};

// Gives the next command of the side to move.
using Player = std::function<std::unique_ptr<IAction>(Battle&)>;
// Is shown the opening units, then those of each command.
using Observer = std::function<void(const Battle&, const ActionResult&)>;

std::unique_ptr<IAction> ComputerPlayer(Battle& battle);

struct RefusedCommand : std::runtime_error {
  RefusedCommand(const IAction& action, ErrorKinds why);
};

// Why the battle refused the command that gave this result, if it did.
std::optional<ErrorKinds> Refusal(const ActionResult& result);

// Restarts the engine's sync codes and, given a seed, its random sequence, so that the next battle does not depend on
// those before it; drops what was autoreleased for those (the rows the reader handed out by id).
void Rewind(std::optional<long> seed);

// Plays a battle to its end. Throws InputError when the file holds no battle, and RefusedCommand, once the observer has
// seen the error unit.
std::unique_ptr<Battle> Play(const BattleFile& file, std::optional<long> seed, const Player& player,
                             const Observer& observer);

}  // namespace sim
