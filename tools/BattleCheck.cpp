/*
 * Refuses a battle file at its first fault by throwing an InputError. The text is parsed by the
 * engine's reader and again by a strict one. The values are then compared with key types learnt by
 * probing the engine's own record classes. Only after that is the battle deserialized and its
 * spells, map and cards looked up in the data tables. The lookups rely on the earlier shape
 * checks, so that order must stay.
 */
#include "tools/BattleCheck.h"

#include <json/reader.h>
#include <json/writer.h>

#include <charconv>
#include <map>
#include <memory>
#include <sstream>
#include <string_view>

#include "engine/BattleElement.h"
#include "engine/Card.h"
#include "engine/JsonExtend.h"
#include "engine/JsonForBattle.h"
#include "engine/Location.h"
#include "engine/Text.h"

namespace sim {
namespace {

// The engine's reader passes over a repeated key and over text after the object. Throws with the parser's first
// complaint and its line.
void RequireOneObject(const BattleFile& file) {
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  builder["failIfExtra"] = true;
  builder["rejectDupKeys"] = true;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  std::string errors;
  if (reader->parse(file.json.data(), file.json.data() + file.json.size(), &root, &errors)) return;
  // "* Line 1, Column 9\n  Duplicate key: 'bid'\n"
  std::istringstream lines(errors);
  std::string place;
  std::string complaint;
  std::getline(lines, place);
  std::getline(lines, complaint);
  const size_t line = place.find("Line ");
  const std::string where = line == std::string::npos ? "" : ":" + std::to_string(LeadingInt(place.substr(line + 5)));
  // The min turns npos into the text's length, so a blank or missing complaint gives an empty text
  // where substr would otherwise throw.
  throw InputError(file.path.string() + where,
                   complaint.substr(std::min(complaint.find_first_not_of(' '), complaint.size())));
}

// For " 12 " the first kept position is 1 and the last is 2, so 2 + 1 - 1 = 2 characters remain.
// Text of nothing but blanks gives an empty string.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first);
}

// from_chars takes neither leading blanks nor a plus sign, so both are removed first. It stops
// quietly at the first character that is not a digit, so "12a" is refused by the end comparison,
// and a number beyond int by the error code.
bool IsWholeNumberText(const std::string& text) {
  const std::string trimmed = Trimmed(text);
  // A view into `trimmed`, which therefore has to stay a named local.
  std::string_view digits = trimmed;
  if (digits.starts_with('+')) digits.remove_prefix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return !digits.empty() && error == std::errc() && end == digits.data() + digits.size();
}

// The server writes numbers as numbers or as texts, and the engine reads both.
bool IsWholeNumber(const Json::Value& value) {
  // isInt is also true for a real with a whole value, such as 3.0, and false for whole numbers
  // outside the range of int.
  return value.isInt() || (value.isString() && IsWholeNumberText(value.asString()));
}

// The engine reads an integer as its decimal text.
bool IsText(const Json::Value& value) {
  // Compares the type itself because isIntegral would let 3.0 through as well.
  return value.isString() || value.type() == Json::intValue || value.type() == Json::uintValue;
}

constexpr char kText[] = "text";

// The keys the engine reads, each with kText when it reads a text there and with "0" when it reads a number, which
// its record classes write as a text too.
Json::Value KeyTypes(IJsonInterface&& record) {
  Json::Value probe;
  // Only keys that a default-constructed record writes are probed, so a key left out there gets no
  // type check.
  for (const std::string& key : JsonExtend::ParseObject(record.Serilize()).getMemberNames()) probe[key] = kText;
  record.Deserilize(Json::writeString(Json::StreamWriterBuilder(), probe));
  return JsonExtend::ParseObject(record.Serilize());
}

const Json::Value& BattleKeys() {
  // Built at the first call and kept, so the probing runs once however many cards are checked.
  static const Json::Value keys = KeyTypes(JsonForBattle());
  return keys;
}

const Json::Value& CardKeys() {
  static const Json::Value keys = KeyTypes(JsonForCard());
  return keys;
}

// Good for one Check: the two maps fill up as the cards pass, and a second run would find their
// cells taken.
class Checker {
 public:
  Checker(const BattleFile& file, IDataReader& data) : file_(file), data_(data) {}

  void Check() {
    // Parsed by the engine's reader first, so whatever that reader rejects is reported in its
    // words. The strict pass then adds the faults it tolerates.
    const Json::Value root = ReadRoot();
    RequireOneObject(file_);
    RequireTypes(root, BattleKeys(), "");
    RequireShapes(root);
    // The fields line up with the arrays of the root now that every element has its shape.
    JsonForBattle battle;
    battle.Deserilize(file_.json);
    for (size_t i = 0; i < battle.spellCodes.size(); ++i) {
      const int code = LeadingInt(battle.spellCodes[i]);
      if (!data_.Read(DataTypes::kSkill, code)) {
        Fail("\"askill\"[" + std::to_string(i) + "]: spell " + std::to_string(code) + " has no row in the skill table");
      }
    }
    if (root.isMember("map")) CheckMap(root["map"], battle.map);
    // Cards go in file order, so of two that clash the later one is blamed and the earlier one is
    // named as the holder.
    for (size_t i = 0; i < battle.cards.size(); ++i) CheckCard(i, battle.cards[i]);
  }

 private:
  [[noreturn]] void Fail(const std::string& fault) const { throw InputError(file_.path.string(), fault); }

  Json::Value ReadRoot() const {
    try {
      return JsonExtend::ParseObject(file_.json);
    } catch (const std::logic_error& error) {
      // Fail never returns, so this path needs no return value.
      Fail(error.what());
    }
  }

  // Keys that are absent pass, and so do keys the engine does not know. The owner is the start of
  // the message, such as "data[0] (ucid 101): ", or empty for the root.
  void RequireTypes(const Json::Value& object, const Json::Value& keys, const std::string& owner) const {
    for (const std::string& key : keys.getMemberNames()) {
      if (!object.isMember(key)) continue;
      if (!keys[key].isString()) continue;  // an array, checked element by element
      const bool text = keys[key] == kText;
      if (text && !IsText(object[key])) Fail(owner + "\"" + key + "\" must be a text");
      if (!text && !IsWholeNumber(object[key])) Fail(owner + "\"" + key + "\" must be a whole number");
    }
  }

  // Of the arrays, which the engine reads element by element, passing over those of another type.
  void RequireShapes(const Json::Value& root) const {
    if (root.isMember("askill") && !root["askill"].isArray()) Fail("\"askill\" must be an array of [code, uses] pairs");
    // On a const value, a missing key reads as null with size 0, so an absent array skips its
    // loop.
    for (Json::ArrayIndex i = 0; i < root["askill"].size(); ++i) {
      const Json::Value& pair = root["askill"][i];
      if (!pair.isArray() || pair.size() != 2 || !IsWholeNumber(pair[0]) || !IsWholeNumber(pair[1])) {
        Fail("\"askill\"[" + std::to_string(i) + "] must be a [code, uses] pair of whole numbers");
      }
    }
    if (root.isMember("data") && !root["data"].isArray()) Fail("\"data\" must be an array of cards");
    for (Json::ArrayIndex i = 0; i < root["data"].size(); ++i) {
      const Json::Value& card = root["data"][i];
      if (!card.isObject()) Fail("data[" + std::to_string(i) + "] must be an object");
      // The name is built before the card's types are checked, so "ucid" may still hold anything
      // here.
      RequireTypes(card, CardKeys(), Name(i, JsonExtend::SafeGetInt(card["ucid"])) + ": ");
    }
  }

  void CheckMap(const Json::Value& value, const std::string& map) const {
    if (!value.isString()) Fail("\"map\" must be a text");
    std::vector<std::string> pieces;
    SplitString(map, pieces, ",");
    // The count is settled first because the loop below indexes the pieces by cell.
    if (pieces.size() != kCellCount) {
      Fail("\"map\" holds " + std::to_string(pieces.size()) + " terrain ids, not " + std::to_string(kCellCount));
    }
    const std::vector<int> ids = SplitInts(map);
    for (int cell = 0; cell < kCellCount; ++cell) {
      const std::string where = "\"map\": cell " + std::to_string(cell);
      if (!IsWholeNumberText(pieces[cell])) Fail(where + " holds \"" + pieces[cell] + "\", not a terrain id");
      // Terrain 0 needs no row; any other id does.
      if (ids[cell] != 0 && !data_.Read(DataTypes::kTerrain, ids[cell])) {
        Fail(where + " holds terrain " + std::to_string(ids[cell]) + ", which has no row in the terrain table");
      }
    }
  }

  void CheckCard(size_t i, const JsonForCard& card) {
    const std::string name = Name(i, card.ucid) + ": ";
    if (card.uid != kSide1 && card.uid != kSide2) {
      Fail(name + "side " + std::to_string(card.uid) + " is neither 1 nor 2");
    }
    if (!Location::FromIndex(card.index).Valid()) {
      Fail(name + "cell " + std::to_string(card.index) + " is off the board (0 to " + std::to_string(kCellCount - 1) +
           ")");
    }
    // emplace leaves an existing entry alone, so `other` is then the earlier card's. If data[0]
    // and data[1] both stand on cell 21, data[1] fails and the message names data[0].
    if (const auto [other, fresh] = cells_.emplace(card.index, Name(i, card.ucid)); !fresh) {
      Fail(name + "cell " + std::to_string(card.index) + " is taken by " + other->second);
    }
    if (const auto [other, fresh] = cardOfUcid_.emplace(card.ucid, i); !fresh) {
      Fail(name + "\"ucid\" " + std::to_string(card.ucid) + " is data[" + std::to_string(other->second) + "]'s too");
    }
    if (!data_.Read(DataTypes::kCard, card.cid)) {
      Fail(name + "card " + std::to_string(card.cid) + " has no row in the card table");
    }
    CheckSkills(name, card.skill);
  }

  void CheckSkills(const std::string& name, const std::string& skill) const {
    std::vector<std::string> pieces;
    SplitString(skill, pieces, ",");
    if (pieces.size() > Card::kSkillSlots) {
      Fail(name + "\"skill\" lists " + std::to_string(pieces.size()) + " codes for " +
           std::to_string(Card::kSkillSlots) + " slots");
    }
    // An empty piece is an empty slot.
    for (const std::string& piece : pieces) {
      if (!Trimmed(piece).empty() && !IsWholeNumberText(piece)) {
        Fail(name + "\"skill\" holds \"" + piece + "\", not a code");
      }
    }
    for (const int code : SplitInts(skill)) {
      // Code 0 is passed over, as it is in the map.
      if (code != 0 && !data_.Read(DataTypes::kSkill, code)) {
        Fail(name + "skill " + std::to_string(code) + " has no row in the skill table");
      }
    }
  }

  static std::string Name(size_t i, int ucid) {
    return "data[" + std::to_string(i) + "] (ucid " + std::to_string(ucid) + ")";
  }

  // Both references are borrowed, so the file and the reader must outlive the checker.
  // CheckBattle's temporary lasts just for the call.
  const BattleFile& file_;
  IDataReader& data_;
  std::map<int, std::string> cells_;  // to the name of the card on it
  std::map<int, size_t> cardOfUcid_;  // to the card's position in "data"
};

}  // namespace

void CheckBattle(const BattleFile& file, IDataReader& data) { Checker(file, data).Check(); }

}  // namespace sim
