#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/DataReader.h"

// A list of integer parameters. Those the data leaves out read as 0.
class Parameters {
 public:
  Parameters() = default;
  explicit Parameters(std::vector<int> values) : values_(std::move(values)) {}

  int operator[](size_t i) const { return i < values_.size() ? values_[i] : 0; }

 private:
  std::vector<int> values_;
};

// What one level of a skill or spell is tuned with.
struct SkillLevel {
  Parameters val;
  bool aicalc = false;  // the skill also acts in the opponent's look-ahead
};

// The configuration rows of one prototype, by skill code.
class SkillConfig {
 public:
  // Files the row under its "subid"; the first row of a code wins.
  void AddConfig(IDataItem* row);

  // Null when there is no row for the code or the row lacks the key.
  Field* GetConfig(int code, const std::string& key) const;
  // Replaces `out` with the key's integers; false when there are none.
  bool GetValStringConfig(std::vector<int>& out, int code, const char* key, const char* separator) const;

  // The row's "val" and "aicalc", parsed when the row was added: the tables never change, and hooks read these on
  // every blow. A code without a row has no parameters.
  const SkillLevel& Level(int code) const;
  // The level of a code without a row.
  static const SkillLevel& Unconfigured();

 private:
  struct Entry {
    IDataItem* row;
    SkillLevel level;
  };

  std::map<int, Entry> rows_;
};
