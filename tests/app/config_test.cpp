/*
 * Tests the static and dynamic configuration tables and the language texts. All three are read
 * from property lists that the tests write first, but they treat a missing key differently: a
 * static key gives an empty text, a dynamic one its own name, and a language key an empty text.
 * The dynamic table also names the file for each language.
 */
#include "app/base/StaticData.h"
#include "support/client/ClientTest.h"

namespace {

using ConfigTest = ClientTest;

TEST_F(ConfigTest, AValueReadsAsEveryType) {
  writeResource("static_config.plist", R"(<plist><dict>
    <key>timeout</key><integer>30</integer>  <key>volume</key><real>0.75</real>
    <key>mixed</key><string> -12px</string>  <key>no</key><string>no</string>
    <key>zero</key><string>0</string>        <key>empty</key><string/>
    <key>on</key><true/>  <key>off</key><false/>  <key>table</key><dict/>
  </dict></plist>)");
  // Numbers come from the start of the text, so " -12px" gives -12 and "0.75" as an int gives 0.
  // An empty text, "0" and "false" are false; other texts are true, even "no".
  const struct {
    const char* key;
    const char* text;
    int asInt;
    float asFloat;
    bool asBool;
  } cases[] = {
      {"timeout", "30", 30, 30, true}, {"volume", "0.75", 0, 0.75f, true}, {"mixed", " -12px", -12, -12, true},
      {"no", "no", 0, 0, true},        {"zero", "0", 0, 0, false},         {"empty", "", 0, 0, false},
      {"on", "true", 0, 0, true},      {"off", "false", 0, 0, false},      {"table", "", 0, 0, false},
      {"missing", "", 0, 0, false},
  };
  const StaticConfig* config = StaticConfig::getInstance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(config->stringFromKey(c.key), c.text);
    EXPECT_EQ(config->intFromKey(c.key), c.asInt);
    EXPECT_EQ(config->floatFromKey(c.key), c.asFloat);
    EXPECT_EQ(config->booleanFromKey(c.key), c.asBool);
  }
}

TEST_F(ConfigTest, AMissingFileIsAnEmptyTableAndNotReported) {
  EXPECT_EQ(StaticConfig::getInstance()->stringFromKey("platform"), "");
  EXPECT_TRUE(takeLog().empty());
}

TEST_F(ConfigTest, DynamicKeysJoinSubKeysAndFallBackToTheirOwnText) {
  writePropertyList("dynamic_config.plist",
                    {{"a", "x/"}, {"b", "y.png"}, {"empty", ""}, {"chargeProductIconFilter", "6_30_98"}});
  const DynamicConfig* config = DynamicConfig::getInstance();
  // Each part between bars is looked up, stands for itself if missing or empty, and is joined to
  // the rest: "q|b" gives "q" + "y.png". Empty parts add nothing, so "|a||a" gives "x/" twice.
  const std::pair<const char*, const char*> cases[] = {
      {"a|b", "x/y.png"}, {"q|b", "qy.png"}, {"q|r", "qr"},     {"k", "k"},
      {"empty", "empty"}, {"a|", "x/"},      {"|a||a", "x/x/"}, {"", ""},
  };
  for (const auto& [key, expected] : cases) EXPECT_EQ(config->stringFromKey(key), expected) << key;
  // Reading the key as its own value would give 5 here.
  EXPECT_EQ(config->intFromKey("5stars"), 0) << "only texts fall back to the key";
  EXPECT_FALSE(config->booleanFromKey("k"));
  EXPECT_EQ(config->chargeProductIconThresholds, (std::vector{6, 30, 98}));
}

TEST_F(ConfigTest, TheLanguageLoadsOnlyWhenItsNumberChanges) {
  writePropertyList("dynamic_config.plist", {{"languagePack1", "en.plist"}, {"languagePack2", "fr.plist"}});
  writePropertyList("en.plist", {{"yes", "Yes"}, {"only", "English"}});
  writePropertyList("fr.plist", {{"yes", "Oui"}});
  OvLanguage::setLanguage(1);
  // Empties the file so that a second read would show: "Yes" has to survive setting the same
  // number again.
  writePropertyList("en.plist", {});
  OvLanguage::setLanguage(1);
  step();
  EXPECT_EQ(OvLanguage::getInstance()->stringFromKey("yes"), "Yes");

  OvLanguage::setLanguage(2);
  EXPECT_EQ(OvLanguage::getLanguage(), 2);
  EXPECT_EQ(OvLanguage::getInstance()->stringFromKey("yes"), "Oui");
  // A new language replaces the whole table; a text that only the old one had must not shine
  // through.
  EXPECT_EQ(OvLanguage::getInstance()->stringFromKey("only"), "");
}

TEST_F(ConfigTest, TextsAreEmptyAndAnAssertionFailsBeforeALanguageIsSet) {
  // Number 0 stands for no language. The failed assertion is logged and the call still returns,
  // with an empty text.
  OvLanguage::setLanguage(0);
  EXPECT_EQ(OvLanguage::getInstance()->stringFromKey("yes"), "");
  const auto log = takeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].message, "Assert failed: Please set language first!");
  EXPECT_THAT(log[0].where.file, testing::HasSubstr("StaticData"));
}

TEST_F(ConfigTest, OnlyTextsThatBeginWithTheUiPrefixAreTranslated) {
  EXPECT_EQ(OvLanguage::replaceUIKEY("v1.0"), "v1.0") << "needs no language, as on the loading screen";
  writePropertyList("languagePack1", {{"UI_KEY_ok", "OK"}, {"plain", "translated"}});
  OvLanguage::setLanguage(1);
  // A prefixed key without a text becomes empty rather than showing the key. "plain" is in the
  // table and still stays as it is, because the prefix at the start decides, not the table.
  const std::pair<const char*, const char*> cases[] = {
      {"UI_KEY_ok", "OK"}, {"UI_KEY_missing", ""}, {"see UI_KEY_ok", "see UI_KEY_ok"}, {"plain", "plain"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(OvLanguage::replaceUIKEY(text), expected);
}

}  // namespace
