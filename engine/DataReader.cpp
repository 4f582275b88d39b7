/*
 * Reads table values as text or leading integers.
 */
#include "engine/DataReader.h"

#include "engine/Text.h"

int Field::GetInt32() const { return LeadingInt(text_); }

Field* IDataItem::Get(const std::string& key) {
  std::string text = getPropertyStr(key);
  if (text == "null") return nullptr;
  // Reading a key again replaces the text inside the same Field, so pointers answered earlier stay
  // valid.
  return &fields_.insert_or_assign(key, Field(std::move(text))).first->second;
}

std::string ReadText(IDataItem* row, const std::string& key) {
  const Field* field = row ? row->Get(key) : nullptr;
  return field ? field->Text() : std::string();
}

int ReadInt(IDataItem* row, const std::string& key) { return LeadingInt(ReadText(row, key)); }
