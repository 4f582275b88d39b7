/*
 * Converts battles and their cards between JSON text and structs. One list of plain fields for
 * each type drives the writer, the reader of JsonCpp trees and the small plain reader, so a field
 * added to the list takes part in all three. The lists "askill" and "data" and the text "map" are
 * handled apart, once in each direction and once in each reader. A battle's text goes to the plain
 * reader first and to the full parser only when that refuses, so both must give the same result
 * for each text the plain reader accepts.
 */
#include "engine/JsonForBattle.h"

#include <json/value.h>

#include "engine/Arithmetic.h"
#include "engine/JsonExtend.h"
#include "engine/PlainJson.h"
#include "engine/Text.h"

namespace {

// These two call `visit(key, field)` for every plain field, which serves reading and writing alike.

void VisitCard(auto& card, auto visit) {
  visit("cid", card.cid);
  visit("ucid", card.ucid);
  visit("uid", card.uid);
  visit("level", card.level);
  visit("index", card.index);
  visit("pinzhi", card.pinzhi);
  visit("qianghua", card.qianghua);
  visit("star", card.star);
  visit("hp", card.hp);
  visit("hpLimit", card.hpLimit);
  visit("atk", card.atk);
  visit("open", card.open);
  visit("skill", card.skill);
  visit("drop", card.drop);
}

// A field's position in this list is also its bit in SeenKeys. ReadPlain uses bits 20 to 22 for
// the lists and the map, so the plain fields must stay within positions 0 to 19.
void VisitBattle(auto& battle, auto visit) {
  visit("bid", battle.bid);
  visit("btype", battle.btype);
  visit("auid", battle.auid);
  visit("duid", battle.duid);
  visit("apic", battle.apic);
  visit("dpic", battle.dpic);
  visit("alevel", battle.alevel);
  visit("dlevel", battle.dlevel);
  visit("aname", battle.aname);
  visit("dname", battle.dname);
}

// The lookup goes through a const reference, so a missing key yields a null value, which the
// getters read as 0 or the empty text, and nothing is inserted into the tree. The value must be an
// object or null; JsonCpp refuses a key lookup on other types.
struct ReadFrom {
  void operator()(const char* key, int& field) const { field = JsonExtend::SafeGetInt(object[key]); }
  void operator()(const char* key, std::string& field) const { field = JsonExtend::SafeGetString(object[key]); }

  const Json::Value& object;
};

// The visitor holds a reference, so `json` must outlive it.
auto WriteTo(JsonObjectText& json) {
  return [&json](const char* key, const auto& field) { json.Add(key, field); };
}

// Iterating over an object would walk its member values. The null value has no elements, so a loop
// over it does nothing.
const Json::Value& ArrayOrNothing(const Json::Value& value) {
  return value.isArray() ? value : Json::Value::nullSingleton();
}

// --- The plain reader: what JsonExtend's tolerant getters make of each kind of value.

using Scalar = PlainJsonReader::Scalar;
using Kind = PlainJsonReader::Kind;

// Must agree with JsonExtend::SafeGetInt, hence the same detour through double. Null, arrays and
// objects give 0.
int IntOf(const Scalar& value) {
  switch (value.kind) {
    case Kind::kText: return LeadingInt(value.text);
    case Kind::kInteger:
    case Kind::kBool: return Truncate(static_cast<double>(value.number));
    default: return 0;
  }
}

std::string TextOf(const Scalar& value) {
  if (value.kind == Kind::kText) return std::string(value.text);
  return value.kind == Kind::kInteger ? std::to_string(value.number) : std::string();
}

// Where the full parser keeps the last of repeated keys, this reader gives up.
class SeenKeys {
 public:
  // Key 3 tests and sets the bit of value 8, so a second call with 3 answers false. Keys must be
  // smaller than the number of bits in an unsigned.
  bool FirstTime(int key) {
    const unsigned bit = 1u << key;
    if (seen_ & bit) return false;
    seen_ |= bit;
    return true;
  }

 private:
  unsigned seen_ = 0;
};

// Reads `key`'s value, and into the plain field of that name if there is one; answers false on a fault or a repeat.
template <class Described, class Visit>
bool ReadField(PlainJsonReader& json, std::string_view key, Described& described, Visit visitAll, SeenKeys& seen,
               Scalar& value) {
  // The value is read before the name is looked up, so an unknown key's value is consumed too and
  // the reader stands at the next comma or bracket.
  if (!json.Value(value)) return false;
  int position = 0;
  int found = -1;
  visitAll(described, [&](const char* name, auto& field) {
    if (found < 0 && key == name) {
      found = position;
      // The visitor is instantiated for int and for text fields, and each instance may only
      // contain the assignment that fits its type.
      if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>) {
        field = IntOf(value);
      } else {
        field = TextOf(value);
      }
    }
    ++position;
  });
  // Unknown keys may repeat, since nothing is stored for them. A repeated known key has already
  // overwritten its field by now, so after false the caller must discard the struct.
  return found < 0 || seen.FirstTime(found);
}

// Calls `member(key)` for each member of the object that comes next, which reads the value.
template <class Member>
bool ReadObject(PlainJsonReader& json, Member member) {
  // A comma must be followed by another key, so {"a":1,} is refused. `member` has to consume
  // exactly one value, or the next Take fails.
  if (!json.Take('{')) return false;
  if (json.Take('}')) return true;
  do {
    std::string_view key;
    if (!json.Text(key) || !json.Take(':') || !member(key)) return false;
  } while (json.Take(','));
  return json.Take('}');
}

// Calls `element()` for each element of the array that comes next.
template <class Element>
bool ReadArray(PlainJsonReader& json, Element element) {
  if (!json.Take('[')) return false;
  if (json.Take(']')) return true;
  do {
    if (!element()) return false;
  } while (json.Take(','));
  return json.Take(']');
}

bool SkipValue(PlainJsonReader& json) {
  Scalar ignored;
  return json.Value(ignored);
}

bool ReadPlainCard(PlainJsonReader& json, JsonForCard& card) {
  SeenKeys seen;
  return ReadObject(json, [&](std::string_view key) {
    Scalar value;
    return ReadField(
        json, key, card, [](auto& c, auto v) { VisitCard(c, v); }, seen, value);
  });
}

bool ReadPlainSpells(PlainJsonReader& json, JsonForBattle& battle) {
  // An element that is no array is skipped, as the tree reader does. In an array the first two
  // values count and later ones are read and dropped; ["7"] leaves pair[1] null and so gives the
  // code "7" with empty uses. Both vectors grow together, which keeps their indices matched.
  return ReadArray(json, [&] {
    if (!json.Peek('[')) return SkipValue(json);
    Scalar pair[2];
    int count = 0;
    if (!ReadArray(json, [&] {
          Scalar value;
          if (!json.Value(value)) return false;
          if (count < 2) pair[count] = value;
          ++count;
          return true;
        })) {
      return false;
    }
    battle.spellCodes.push_back(TextOf(pair[0]));
    battle.spellUses.push_back(TextOf(pair[1]));
    return true;
  });
}

bool ReadPlainCards(PlainJsonReader& json, JsonForBattle& battle) {
  // The card is read in place at the end of the vector, so a fault leaves a half-read card there.
  return ReadArray(json,
                   [&] { return json.Peek('{') ? ReadPlainCard(json, battle.cards.emplace_back()) : SkipValue(json); });
}

}  // namespace

bool JsonForBattle::ReadPlain(std::string_view text, JsonForBattle& battle) {
  enum Lists { kSpells = 20, kCards, kMap };
  PlainJsonReader json(text);
  SeenKeys seen;
  const bool read = ReadObject(json, [&](std::string_view key) {
    if (key == "askill" || key == "data" || key == "map") {
      if (!seen.FirstTime(key == "askill" ? kSpells : key == "data" ? kCards : kMap)) return false;
      if (key == "map") {
        Scalar value;
        if (!json.Value(value)) return false;
        // Only a text sets the map; a number leaves it empty instead of becoming its digits. The
        // assignment copies the characters, since value.text merely points into the source text.
        if (value.kind == Kind::kText) battle.map = value.text;
        return true;
      }
      if (!json.Peek('[')) return SkipValue(json);
      return key == "askill" ? ReadPlainSpells(json, battle) : ReadPlainCards(json, battle);
    }
    Scalar value;
    if (!ReadField(
            json, key, battle, [](auto& b, auto v) { VisitBattle(b, v); }, seen, value))
      return false;
    // "duid" is kept twice: ReadField has stored it as text, and this keeps the number.
    // "duid":"12" gives duid "12" and defenderId 12.
    if (key == "duid") battle.defenderId = IntOf(value);
    return true;
  });
  // Anything but white space after the closing brace makes the answer false and leaves the verdict
  // to the full parser.
  return read && json.AtEnd();
}

namespace {

// `textOf(i)` must give finished JSON, because nothing is quoted or escaped here. Size 0 gives
// "[]".
template <class TextOf>
std::string ArrayText(size_t size, TextOf textOf) {
  std::string text = "[";
  for (size_t i = 0; i < size; ++i) text.append(i > 0 ? "," : "").append(textOf(i));
  return text + "]";
}

}  // namespace

std::string JsonForCard::Serilize() const {
  JsonObjectText json;
  VisitCard(*this, WriteTo(json));
  return json.Text();
}

void JsonForCard::Deserilize(const std::string& text) { Deserilize(JsonExtend::ParseObject(text)); }

// Needs no reset first: each field of the card is in the visitor's list, and a missing key
// overwrites it with 0 or the empty text.
void JsonForCard::Deserilize(const Json::Value& object) { VisitCard(*this, ReadFrom{object}); }

std::string JsonForBattle::Serilize() const {
  // Codes and uses are held as texts but written as integers. spellUses must be at least as long
  // as spellCodes, whose size sets the count.
  const auto spell = [&](size_t i) {
    return std::string("[").append(JoinInts({LeadingInt(spellCodes[i]), LeadingInt(spellUses[i])})).append("]");
  };
  JsonObjectText json;
  // defenderId is not written, so a change to it alone does not reach the text; "duid" comes from
  // the text field.
  VisitBattle(*this, WriteTo(json));
  return json.AddJson("askill", ArrayText(spellCodes.size(), spell))
      .AddJson("data", ArrayText(cards.size(), [&](size_t i) { return cards[i].Serilize(); }))
      .Add("map", map)
      .Text();
}

// The plain reader fills a local battle because a refusal can leave it half filled; *this is
// replaced only on success. The full parser then starts again from the first character, and if it
// throws, *this is still untouched.
void JsonForBattle::Deserilize(const std::string& text) {
  // Battles come in the plain forms, which a small reader takes far faster than the full parser.
  if (JsonForBattle plain; ReadPlain(text, plain)) {
    *this = std::move(plain);
    return;
  }
  Deserilize(JsonExtend::ParseObject(text));
}

void JsonForBattle::Deserilize(const Json::Value& root) {
  *this = {};
  VisitBattle(*this, ReadFrom{root});
  defenderId = JsonExtend::SafeGetInt(root["duid"]);
  if (root["map"].isString()) map = root["map"].asString();
  for (const Json::Value& pair : ArrayOrNothing(root["askill"])) {
    // Indexing a number or a text would make JsonCpp throw, so such elements are passed over. An
    // index past the end of a short pair reads as null and gives the empty text.
    if (!pair.isArray()) continue;
    spellCodes.push_back(JsonExtend::SafeGetString(pair[0]));
    spellUses.push_back(JsonExtend::SafeGetString(pair[1]));
  }
  for (const Json::Value& card : ArrayOrNothing(root["data"])) {
    if (card.isObject()) cards.emplace_back().Deserilize(card);
  }
}
