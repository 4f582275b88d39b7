/*
 * Parses each row's parameters once, when the row is added, and afterwards answers from a map
 * keyed by skill code, so Level costs a lookup and no text parsing.
 */
#include "engine/SkillConfig.h"

#include "engine/Text.h"

void SkillConfig::AddConfig(IDataItem* row) {
  const int code = ReadInt(row, "subid");
  const auto [entry, added] = rows_.try_emplace(code, Entry{row, {}});
  if (!added) return;
  // The entry must already be in the map here, because both reads below find the row through it.
  std::vector<int> val;
  GetValStringConfig(val, code, "val", ",");
  const Field* aicalc = GetConfig(code, "aicalc");
  entry->second.level = {Parameters(std::move(val)), aicalc && aicalc->GetInt32() == 1};
}

Field* SkillConfig::GetConfig(int code, const std::string& key) const {
  const auto entry = rows_.find(code);
  if (entry == rows_.end() || !entry->second.row->Contains(key)) return nullptr;
  return entry->second.row->Get(key);
}

bool SkillConfig::GetValStringConfig(std::vector<int>& out, int code, const char* key, const char* separator) const {
  const Field* field = GetConfig(code, key);
  out = field ? SplitInts(field->Text(), separator) : std::vector<int>();
  return !out.empty();
}

// One shared object, so a reference to it stays valid as long as the program runs.
const SkillLevel& SkillConfig::Unconfigured() {
  static const SkillLevel kUnconfigured;
  return kUnconfigured;
}

const SkillLevel& SkillConfig::Level(int code) const {
  const auto entry = rows_.find(code);
  return entry == rows_.end() ? Unconfigured() : entry->second.level;
}
