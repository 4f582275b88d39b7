/*
 * Checks that two ways of reading a battle text agree: ReadPlain, which may refuse a text, and the
 * full parser, which serves as the yardstick. A table drives both over accepted and refused texts
 * and compares the resulting battles as strings. The string overload of Deserilize has to give the
 * full parser's result in either case. Example files and malformed texts complete the picture.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/JsonExtend.h"
#include "engine/JsonForBattle.h"

namespace {

// Appends defenderId by itself, so a difference in that field shows up whether or not the
// serialized text reveals it.
std::string Described(const JsonForBattle& battle) {
  return battle.Serilize() + " defender " + std::to_string(battle.defenderId);
}

// What the full parser and the tolerant getters make of the text.
std::string FullyParsed(const std::string& text) {
  JsonForBattle battle;
  battle.Deserilize(JsonExtend::ParseObject(text));
  return Described(battle);
}

// The plain reader must read exactly what the full parser reads, or give up and leave the text to it.
TEST(PlainBattleText, ReadsWhatTheFullParserReadsOrGivesUp) {
  // The flag plain is the answer expected from ReadPlain. Where it is false the text may still be
  // good JSON: nine digits always fit a 32-bit int, but 4000000000 exceeds 2147483647, so ten
  // digits are left to the full parser.
  const struct {
    const char* name;
    std::string text;
    bool plain;
  } kCases[] = {
      {"every field", R"({"bid":3,"btype":8,"auid":"a1","duid":"16","apic":"p","dpic":"q","alevel":4,"dlevel":5,
          "aname":"A","dname":"D","askill":[["1005003","2"],[1008002,1]],"map":"0,1,0",
          "data":[{"cid":2,"ucid":501,"uid":2,"level":8,"index":13,"pinzhi":3,"qianghua":6,"star":4,"hp":50,
          "hpLimit":60,"atk":9,"open":1,"skill":"901001,0","drop":"3,1"}]})",
       true},
      {"white space everywhere", " \r\n\t{ \"bid\" : 3 , \"data\" : [ { } , { \"cid\" : 1 } ] } \n", true},
      {"empty", "{}", true},
      {"numbers as texts and texts as numbers", R"({"bid":"12abc","auid":77,"duid":-0,"data":[{"skill":5}]})", true},
      {"true, false and null", R"({"bid":true,"btype":false,"duid":true,"auid":null,"data":[{"open":true}]})", true},
      {"nine digits and a minus", R"({"bid":999999999,"btype":-999999999})", true},
      {"values of the wrong kind", R"({"bid":[1],"auid":{"a":1},"map":7,"askill":{},"data":"x"})", true},
      {"odd spell pairs", R"({"askill":[[],["1"],[1,2,3],7,[{},[]],null]})", true},
      {"cards among other things", R"({"data":[1,"a",null,[{"cid":1}],{"cid":2}]})", true},
      {"unknown keys with deep values", R"({"x":[[[{"y":[1,{"z":null}]}]]],"bid":1})", true},
      {"bytes beyond ASCII", "{\"aname\":\"\xc3\xa9\xe6\x97\xa5\",\"data\":[{\"drop\":\"\xff\"}]}", true},
      {"a key repeated", R"({"bid":1,"bid":2})", false},
      {"a card's key repeated", R"({"data":[{"hp":1,"hp":2}]})", false},
      {"a list repeated", R"({"data":[{"cid":1}],"data":[]})", false},
      {"an escape", R"({"aname":"a\"b\u00e9"})", false},
      {"an escaped key", R"({"b\u0069d":4})", false},
      {"a real", R"({"bid":3.9})", false},
      {"an exponent", R"({"bid":1e3})", false},
      {"ten digits", R"({"bid":4000000000})", false},
      {"a leading zero", R"({"bid":012})", false},
      {"a comment", "{\"bid\":1 // one\n}", false},
      {"text after the object", R"({"bid":1} {"bid":2})", false},
  };
  for (const auto& c : kCases) {
    JsonForBattle plain;
    EXPECT_EQ(JsonForBattle::ReadPlain(c.text, plain), c.plain) << c.name;
    // The battle is compared only after an accepted read; what a refused read leaves behind is not
    // specified here.
    if (c.plain) {
      EXPECT_EQ(Described(plain), FullyParsed(c.text)) << c.name;
    }
    // Starts from a fresh battle, so nothing from the direct ReadPlain call can leak into this
    // result.
    JsonForBattle either;
    either.Deserilize(c.text);
    EXPECT_EQ(Described(either), FullyParsed(c.text)) << c.name;
  }
}

TEST(PlainBattleText, ExampleBattlesAreInThePlainForms) {
  for (const char* name : {"full-board", "spellbook"}) {
    // If a file cannot be opened the text stays empty, which ReadPlain refuses, so the assertion
    // fails instead of passing on nothing.
    std::ifstream file(std::string(OV_EXAMPLES_DIR) + "/battles/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    JsonForBattle plain;
    ASSERT_TRUE(JsonForBattle::ReadPlain(text.str(), plain)) << name;
    EXPECT_EQ(Described(plain), FullyParsed(text.str())) << name;
  }
}

TEST(PlainBattleText, TextThatIsNoPlainObjectIsLeftToTheFullParser) {
  // The text with 40 brackets under "x" is valid JSON, yet must be refused for its depth of 41
  // levels; the table above accepts an unknown key nested 7 levels deep.
  for (const std::string& text :
       std::vector<std::string>{"", " ", "[]", "null", "{", R"({"bid":})", R"({"bid" 1})", R"({"bid":1,})",
                                R"({"data":[{"cid":1},]})", std::string(100, '[') + std::string(100, ']'),
                                R"({"x":)" + std::string(40, '[') + std::string(40, ']') + "}", "{}x"}) {
    JsonForBattle plain;
    EXPECT_FALSE(JsonForBattle::ReadPlain(text, plain)) << text;
  }
}

}  // namespace
