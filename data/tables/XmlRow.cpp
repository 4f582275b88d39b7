/*
 * Reads the columns of one table row, which are the child elements of an XML element. The
 * constructor indexes the first children, view() finds a column's text by name, and the typed
 * readers convert or split what view() returns. The texts stay in the XML document, which must
 * outlive the row and its views.
 */
#include "data/tables/XmlRow.h"

#include <cstring>

#include "app/base/GameUtils.h"

XmlRow::XmlRow(const tinyxml2::XMLElement& row) : row_(row) {
  for (const auto* value = row.FirstChildElement(); value; value = value->NextSiblingElement()) {
    // Tested before storing, so exactly kIndexed children still count as complete; only one more
    // clears the flag.
    if (count_ == kIndexed) {
      complete_ = false;
      break;
    }
    values_[count_++] = {value->Name(), value->GetText()};
  }
}

std::string_view XmlRow::view(std::string_view name) const {
  for (std::size_t i = 0; i < count_; ++i) {
    // The first child of a name wins. An element without text reads as empty, just like a missing
    // one.
    if (name == values_[i].name) return values_[i].text ? values_[i].text : "";
  }
  // A complete index proves the column absent. Otherwise the element itself is searched, with a
  // copied name because a string_view need not end in a null character.
  if (complete_) return {};
  const auto* value = row_.FirstChildElement(std::string(name).c_str());
  return value && value->GetText() ? value->GetText() : "";
}

int XmlRow::integer(std::string_view name) const { return GameUtils::string2int(view(name)); }

float XmlRow::real(std::string_view name) const { return GameUtils::string2float(view(name)); }

std::vector<int> XmlRow::ints(std::string_view name, std::string_view separator) const {
  return GameUtils::splitStringAndTransform2IntVector(view(name), separator);
}

std::vector<std::string> XmlRow::texts(std::string_view name, std::string_view separator) const {
  return GameUtils::split(view(name), separator);
}

// Splits twice, the inner separator always being a comma: "a,b&c" with "&" gives {a, b} and {c}.
std::vector<std::vector<std::string>> XmlRow::textGroups(std::string_view name, std::string_view separator) const {
  std::vector<std::vector<std::string>> groups;
  for (const std::string& group : GameUtils::split(view(name), separator))
    groups.push_back(GameUtils::split(group, ","));
  return groups;
}

std::vector<std::vector<int>> XmlRow::intGroups(std::string_view name, std::string_view separator) const {
  std::vector<std::vector<int>> groups;
  for (const std::string& group : GameUtils::split(view(name), separator)) {
    groups.push_back(GameUtils::splitStringAndTransform2IntVector(group, ","));
  }
  return groups;
}
