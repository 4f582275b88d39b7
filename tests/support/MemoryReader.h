/*
 * Holds table rows as text in memory and serves them through the engine's reader interfaces. Add
 * and both Read overloads hand out pointers into the reader, so it must outlive their use.
 */
#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/DataReader.h"

class MemoryRow final : public IDataItem {
 public:
  using Values = std::map<std::string, std::string>;

  explicit MemoryRow(Values values) : values_(std::move(values)) {}

  int Count() override { return static_cast<int>(values_.size()); }
  bool Contains(const std::string& key) override { return values_.contains(key); }
  std::string getPropertyStr(const std::string& key) override { return Contains(key) ? values_.at(key) : "null"; }

 private:
  Values values_;
};

// Static tables that a test fills.
class MemoryReader final : public IDataReader {
 public:
  using IDataReader::Read;

  MemoryRow* Add(DataTypes table, MemoryRow::Values values) { return &tables_[table].emplace_back(std::move(values)); }

  std::vector<IDataItem*> Read(DataTypes table) override {
    std::vector<IDataItem*> rows;
    for (MemoryRow& row : tables_[table]) rows.push_back(&row);
    return rows;
  }

  IDataItem* Read(DataTypes table, int id) override {
    // Tables other than cards and skills match on "bid". The first row with the id wins, so a
    // later duplicate stays hidden from this lookup.
    const char* key = table == DataTypes::kCard ? "cid" : table == DataTypes::kSkill ? "subid" : "bid";
    for (MemoryRow& row : tables_[table]) {
      if (ReadInt(&row, key) == id) return &row;
    }
    return nullptr;
  }

 private:
  // A deque, because appending must not move rows whose addresses were handed out; a vector could
  // reallocate.
  std::map<DataTypes, std::deque<MemoryRow>> tables_;
};
