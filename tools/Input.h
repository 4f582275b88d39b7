#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace sim {

// A fault in what the user gave the tool. `where` is a file, a "file:line" or an option.
struct InputError : std::runtime_error {
  InputError(const std::string& where, const std::string& fault) : std::runtime_error(where + ": " + fault) {}
};

// Throws InputError.
std::string ReadFile(const std::filesystem::path& path);

// A battle's initialisation JSON.
struct BattleFile {
  static BattleFile Read(const std::filesystem::path& path) { return {path, ReadFile(path)}; }

  std::filesystem::path path;
  std::string json;
};

// The examples folder of the source tree this program was built from.
std::filesystem::path ExamplesDir();
// Ordered by name.
std::vector<BattleFile> ExampleBattles();

}  // namespace sim
