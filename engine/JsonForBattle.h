#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Json {
class Value;
}

// The server's description of a battle. A key that is missing or of the wrong type reads as 0 or as the empty text.

class IJsonInterface {
 public:
  virtual ~IJsonInterface() = default;
  virtual std::string Serilize() const = 0;
  // Throws std::logic_error unless the text is a JSON object.
  virtual void Deserilize(const std::string& text) = 0;
};

struct JsonForCard final : IJsonInterface {
  std::string Serilize() const override;
  void Deserilize(const std::string& text) override;
  void Deserilize(const Json::Value& object);

  int cid = 0;   // the template
  int ucid = 0;  // the card's id in the battle
  int uid = 0;   // its side
  int level = 0;
  int index = 0;  // its cell
  int pinzhi = 0;
  int qianghua = 0;
  int star = 0;
  int hp = 0;
  int hpLimit = 0;
  int atk = 0;
  int open = 0;       // 1 face up
  std::string skill;  // a code for each slot, 0 for an empty one
  std::string drop;
};

// The keys that begin with "a" describe the attacker, those with "d" the defender.
struct JsonForBattle final : IJsonInterface {
  std::string Serilize() const override;
  void Deserilize(const std::string& text) override;
  // The same from the full parser's tree.
  void Deserilize(const Json::Value& root);
  // The same for a text in the plain forms of PlainJsonReader, without the full parser; false, leaving `battle` in
  // some state between, for any other text.
  static bool ReadPlain(std::string_view text, JsonForBattle& battle);

  int bid = 0;
  int btype = 0;
  std::string auid;
  std::string duid;
  int defenderId = 0;  // "duid" as a number
  std::string apic;
  std::string dpic;
  int alevel = 0;
  int dlevel = 0;
  std::string aname;
  std::string dname;
  std::vector<std::string> spellCodes;  // the two halves of the "askill" pairs
  std::vector<std::string> spellUses;
  std::vector<JsonForCard> cards;
  std::string map;  // a terrain id for each cell
};
