#pragma once

#include <tinyxml2.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The named values of one row of a table file: the texts of the row's child elements. A missing element, or one
// without text, reads as the empty text, 0 or an empty list; of two elements with one name the first counts.
class XmlRow {
 public:
  explicit XmlRow(const tinyxml2::XMLElement& row);

  std::string_view view(std::string_view name) const;
  std::string text(std::string_view name) const { return std::string(view(name)); }
  int integer(std::string_view name) const;
  float real(std::string_view name) const;
  // True only for the number 1.
  bool one(std::string_view name) const { return integer(name) == 1; }
  std::vector<int> ints(std::string_view name, std::string_view separator = ",") const;
  std::vector<std::string> texts(std::string_view name, std::string_view separator = ",") const;
  // Groups between "|" (or another separator), each a "," list.
  std::vector<std::vector<std::string>> textGroups(std::string_view name, std::string_view separator = "|") const;
  std::vector<std::vector<int>> intGroups(std::string_view name, std::string_view separator = "|") const;

 private:
  struct Value {
    const char* name;
    const char* text;
  };
  // Rows are short; a longer one is searched through the parser.
  static constexpr std::size_t kIndexed = 64;

  const tinyxml2::XMLElement& row_;
  std::array<Value, kIndexed> values_;
  std::size_t count_ = 0;
  bool complete_ = true;
};

// Calls the function with each row of the root, in file order.
template <class Function>
void forEachRow(const tinyxml2::XMLElement& root, Function&& function) {
  for (const auto* row = root.FirstChildElement(); row; row = row->NextSiblingElement()) function(XmlRow(*row));
}
