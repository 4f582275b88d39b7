#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

// The engine's view of the game's static tables, which the client's data manager implements.

enum class DataTypes { kCard = 1, kSkill = 2, kTerrain = 3 };

// One value of a row, held as text.
class Field {
 public:
  explicit Field(std::string text) : text_(std::move(text)) {}

  const std::string& Text() const { return text_; }
  // The text's leading decimal integer, 0 when it has none.
  int GetInt32() const;

 private:
  std::string text_;
};

class IDataItem {
 public:
  virtual ~IDataItem() = default;

  // The number of keys the row answers.
  virtual int Count() = 0;
  virtual bool Contains(const std::string& key) = 0;
  // Null when the row does not answer the key. The row owns the field.
  virtual Field* Get(const std::string& key);
  // "null" when the row does not answer the key.
  virtual std::string getPropertyStr(const std::string& key) = 0;

 private:
  std::map<std::string, Field> fields_;
};

// The reader owns its rows and keeps them for as long as the engine runs.
class IDataReader {
 public:
  virtual ~IDataReader() = default;

  virtual std::vector<IDataItem*> Read(DataTypes table) = 0;
  // Null when the table has no such row.
  virtual IDataItem* Read(DataTypes table, int id) = 0;
  virtual IDataItem* Read(DataTypes, int, void*) { return nullptr; }
};

// A missing row or key reads as the empty text, or 0.
std::string ReadText(IDataItem* row, const std::string& key);
int ReadInt(IDataItem* row, const std::string& key);
