#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/DataReader.h"

namespace sim {

// The static tables of a folder: skillBase.xml, skill.xml, card.xml and barrier.xml. Its rows answer the keys the
// engine asks for, the way the client's data manager does.
class XmlDataReader final : public IDataReader {
 public:
  // Throws InputError when a table is missing or is not XML.
  explicit XmlDataReader(const std::filesystem::path& folder);

  using IDataReader::Read;
  std::vector<IDataItem*> Read(DataTypes table) override;
  IDataItem* Read(DataTypes table, int id) override;

 private:
  using Values = std::map<std::string, std::string>;

  class Row final : public IDataItem {
   public:
    explicit Row(Values values) : values_(std::move(values)) {}

    int Count() override { return static_cast<int>(values_.size()); }
    bool Contains(const std::string& key) override { return values_.contains(key); }
    std::string getPropertyStr(const std::string& key) override { return Contains(key) ? values_[key] : "null"; }

   private:
    Values values_;
  };

  void LoadSkills(const std::filesystem::path& folder);
  void LoadCards(const std::filesystem::path& folder);
  void LoadTerrain(const std::filesystem::path& folder);
  void Add(DataTypes table, const std::string& idKey, Values values);

  std::map<DataTypes, std::map<int, Row>> tables_;
};

}  // namespace sim
