/*
 * Loads a folder's XML tables once, in the constructor, into maps of rows by integer id, and
 * answers the engine's reads from those. Each loader picks the columns to pass on and renames or
 * normalizes some, so a row holds the engine's keys and not the file's. The reader keeps the rows,
 * and the pointers it hands out are valid only while it lives.
 */
#include "tools/XmlDataReader.h"

#include <tinyxml2.h>

#include "engine/Card.h"
#include "engine/Text.h"
#include "tools/Input.h"

namespace sim {
namespace {

// The texts of a row's sub-elements by name. Indexing one that is missing gives the empty text.
using Elements = std::map<std::string, std::string>;

std::vector<Elements> ReadTable(const std::filesystem::path& path) {
  const std::string text = ReadFile(path);
  tinyxml2::XMLDocument document;
  if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
    throw InputError(path.string() + ":" + std::to_string(document.ErrorLineNum()), document.ErrorName());
  }
  if (!document.RootElement()) throw InputError(path, "has no root element");

  std::vector<Elements> rows;
  for (auto* row = document.RootElement()->FirstChildElement(); row; row = row->NextSiblingElement()) {
    Elements& elements = rows.emplace_back();
    for (auto* value = row->FirstChildElement(); value; value = value->NextSiblingElement()) {
      // The first of two sub-elements with one name wins. GetText is null for an empty element,
      // and a std::string must not be built from null.
      elements.try_emplace(value->Name(), value->GetText() ? value->GetText() : "");
    }
  }
  return rows;
}

// Goes through an int and back, so the result is always the text of an integer.
std::string Number(const std::string& text) { return std::to_string(LeadingInt(text)); }

std::string SkillKey(int slot) { return "skill" + std::to_string(slot); }

}  // namespace

XmlDataReader::XmlDataReader(const std::filesystem::path& folder) {
  // Skills come first, since LoadCards looks each card's skills up in their table.
  LoadSkills(folder);
  LoadCards(folder);
  LoadTerrain(folder);
}

std::vector<IDataItem*> XmlDataReader::Read(DataTypes table) {
  std::vector<IDataItem*> rows;
  for (auto& [id, row] : tables_[table]) rows.push_back(&row);
  return rows;
}

IDataItem* XmlDataReader::Read(DataTypes table, int id) {
  const auto entry = tables_[table].find(id);
  return entry == tables_[table].end() ? nullptr : &entry->second;
}

void XmlDataReader::LoadSkills(const std::filesystem::path& folder) {
  // Joins the two files: each skill row takes the AIcalc of the skillBase row with its sid.
  std::map<int, std::string> aicalc;
  for (Elements& base : ReadTable(folder / "skillBase.xml")) aicalc[LeadingInt(base["sid"])] = base["AIcalc"];
  for (Elements& row : ReadTable(folder / "skill.xml")) {
    Add(DataTypes::kSkill, "subid",
        {{"subid", row["subid"]},
         {"sid", Number(row["sid"])},
         {"sname", row["sname"]},
         {"val", row["val"]},
         {"aicalc", Number(aicalc[LeadingInt(row["sid"])])}});
  }
}

void XmlDataReader::LoadCards(const std::filesystem::path& folder) {
  for (Elements& row : ReadTable(folder / "card.xml")) {
    Values card = {{"cid", row["cid"]},
                   {"cname", row["cname"]},
                   {"tag", row["tag"]},
                   {"moveRange", Number(row["movRange"])},
                   {"atkRange", Number(row["atkRange"])}};
    // Empty slots and skills without a row leave no gap.
    int held = 0;
    // With slots 1 and 3 holding known skills and slot 2 empty, the card gets skill1 and skill2.
    for (int slot = 1; slot <= Card::kSkillSlots; ++slot) {
      const std::string& code = row[SkillKey(slot)];
      if (!code.empty() && Read(DataTypes::kSkill, LeadingInt(code))) card[SkillKey(++held)] = code;
    }
    Add(DataTypes::kCard, "cid", std::move(card));
  }
}

void XmlDataReader::LoadTerrain(const std::filesystem::path& folder) {
  for (Elements& row : ReadTable(folder / "barrier.xml")) {
    Add(DataTypes::kTerrain, "bid",
        {{"bid", row["bid"]},
         {"isblock", LeadingInt(row["isblock"]) != 0 ? "1" : "0"},
         {"hp", Number(row["hp"])},
         {"enableTimes", Number(row["enableTimes"])},
         {"disappear", "100"},  // the table has no such column: terrain outlasts every battle
         {"val", row["val"]},
         {"btype", Number(row["btype"])}});
  }
}

void XmlDataReader::Add(DataTypes table, const std::string& idKey, Values values) {
  // The id is read before the values are moved into the row. Of two rows with one id the later
  // wins.
  const int id = LeadingInt(values[idKey]);
  tables_[table].insert_or_assign(id, Row(std::move(values)));
}

}  // namespace sim
