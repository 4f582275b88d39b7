/*
 * Reads whole files and gathers the example battles, and reports what cannot be read or found as
 * an InputError that names the path.
 */
#include "tools/Input.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace sim {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // On some systems a directory opens as a stream without an error.
  if (!file || std::filesystem::is_directory(path)) throw InputError(path, "cannot be read");
  return {std::istreambuf_iterator<char>(file), {}};
}

std::filesystem::path ExamplesDir() { return OV_EXAMPLES_DIR; }

std::vector<BattleFile> ExampleBattles() {
  const std::filesystem::path folder = ExamplesDir() / "battles";
  std::vector<BattleFile> battles;
  std::error_code unreadable;
  // With the error code, a missing folder gives no entries instead of throwing, and the check
  // after the loop reports it.
  for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable)) {
    if (entry.path().extension() == ".json") battles.push_back(BattleFile::Read(entry.path()));
  }
  if (battles.empty()) throw InputError(folder, "holds no battles");
  std::ranges::sort(battles, {}, &BattleFile::path);
  return battles;
}

}  // namespace sim
