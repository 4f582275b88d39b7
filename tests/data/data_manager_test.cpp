// Loading from files, the example tables and the rules of the engine's reader.

#include <gmock/gmock.h>

#include "DataTest.h"
#include "app/base/StaticData.h"
#include "platform/FileUtils.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The manager over the example tables.
class ExampleData : public DataTest {
 protected:
  ExampleData() {
    files()->setSearchPaths({OV_EXAMPLES_DIR "/data"});
    // An ASSERT cannot stand here: it returns from the function it is in, which a constructor does
    // not allow.
    EXPECT_TRUE(data.loadGameInfo());
  }
};

TEST_F(ExampleData, EveryStartupTableLoadsAndAnswersItsLookups) {
  EXPECT_THAT(data.getMissingStartupTables(), ElementsAre());
  int level = 0;
  int rest = 0;
  // Star 2 needs 100 EXP for level 2 and 300 for level 3.
  data.skillEXP2Level(250, 2, 10, level, rest);
  // 250 passes the 100 for level 2 and falls short of the 300 for level 3, leaving 250 - 100 =
  // 150.
  EXPECT_EQ(level, 2);
  EXPECT_EQ(rest, 150);
  data.skillEXP2Level(100000, 2, 6, level, rest);
  // The third argument caps the level. At the cap the surplus is dropped and the rest is 0.
  EXPECT_EQ(level, 6);
  EXPECT_EQ(rest, 0);

  // Answers 0 where no prize row is found, so a missing row can be compared like the others.
  const auto rankOf = [&](int rank) { return data.getRankPrize(rank) ? data.getRankPrize(rank)->rank : 0; };
  EXPECT_EQ(rankOf(1), 1);
  // A row covers the ranks down to its own number: rank 5 falls to the row of 10, while 1001 lies
  // behind the last row.
  EXPECT_EQ(rankOf(5), 10);
  EXPECT_EQ(rankOf(100), 100);
  EXPECT_EQ(rankOf(1001), 0);

  EXPECT_EQ(data.getChapterNum(), 3);
  for (int chapter = 1; chapter <= 3; ++chapter) {
    // Has to be an ASSERT, since the loop below uses the points without a null check. Ids are
    // built from chapter and point, so chapter 2, point 3 is 203.
    ASSERT_EQ(data.getPointNumOfChapter(chapter), 3);
    for (int point = 1; point <= 3; ++point)
      EXPECT_EQ(data.getSmallPointInfo(chapter, point)->passID, chapter * 100 + point);
  }
  const StructBigPoint* chapter = data.getChapterInfo(1);
  ASSERT_TRUE(chapter && chapter->hiddenPrizeCard);
  EXPECT_EQ(chapter->hiddenPrizeCard->cid, "31");
  EXPECT_EQ(chapter->hiddenPrizeCard->quality, 2);
  // The prize card's attack reflects its quality 2, so it exceeds that of the plain template.
  EXPECT_GT(chapter->hiddenPrizeCard->attack, data.getCardTemplate("31")->attack);

  EXPECT_EQ(data.getCardSlotUnlockLevels()[3], 0);
  EXPECT_EQ(data.getFunctionOpenLevel(GameFuction::kZhuansheng), 30);
  std::vector<int> vipLevels;
  for (const StructVIP& row : data.getVIPRows()) vipLevels.push_back(row.level);
  EXPECT_THAT(vipLevels, ElementsAre(0, 1, 2, 3));
  // The rows start at level 0, so four rows make 3 the highest level.
  EXPECT_EQ(data.GetMaxVIPLevel(), 3);

  // No level lies before the first, so the step out of level 1 equals its whole limit. Level 0 has
  // no row and gives 0.
  EXPECT_EQ(data.getUserToNextLevelExpNeeded(1), data.getUserLevelUpExpNeeded(1));
  EXPECT_EQ(data.getUserLevelUpExpNeeded(0), 0);
  EXPECT_EQ(data.getMaxUserLevel(), 40);
  EXPECT_EQ(data.getCardUpToNextLevelExpNeeded(1), 300);

  // This table is not part of loadGameInfo(); its lookup answers null until its own loader has
  // run.
  EXPECT_EQ(data.getCardSourceInfo("1"), nullptr);
  data.loadCardSourceInfo();
  ASSERT_NE(data.getCardSourceInfo("1"), nullptr);
  EXPECT_EQ(data.getCardSourceInfo("1")->size(), 4u);
  data.loadIapItemInfo();
  data.loadHeroTrainingInfo();
  EXPECT_EQ(data.getIapItem("monthly")->got, 300);
  EXPECT_TRUE(data.getHeroTrainingInfo(3)->isLast);

  EXPECT_EQ(data.getDramaDictionary()->getString("queen"), "Harbour Queen");
  platform::Dictionary* names = data.loadNameDictionary();
  ASSERT_NE(names, nullptr);
  EXPECT_EQ(names->get<platform::Array>("givenNameFemale")->count(), 3);
}

TEST_F(ExampleData, TheEngineReadsTheTablesOwnRecordsAndACopyById) {
  IDataItem* card = data.Read(DataTypes::kCard, 3);
  ASSERT_NE(card, nullptr);
  // Reading by id hands out a separate record: neither the table's own nor the one a second read
  // returns. Reading a whole type, as further down, gives the same pointers again.
  EXPECT_NE(card, data.getCardTemplate("3"));
  EXPECT_NE(data.Read(DataTypes::kCard, 3), card);
  // A property without a value reads as the text "null" through getPropertyStr() but as a null
  // pointer through Get(). An unknown key reads as the same text.
  EXPECT_EQ(card->getPropertyStr("skill5"), "null");
  EXPECT_EQ(card->Get("skill5"), nullptr);
  EXPECT_EQ(card->getPropertyStr("no such key"), "null");
  const Field* hp = card->Get("hp");
  ASSERT_NE(hp, nullptr);
  // Asking twice gives the same Field object, so the engine may compare or keep the pointer while
  // it has the record.
  EXPECT_EQ(card->Get("hp"), hp);

  // Tables loaded later leave the records the engine holds where they are.
  const std::vector<IDataItem*> skills = data.Read(DataTypes::kSkill);
  data.loadCardSourceInfo();
  data.loadHeroTrainingInfo();
  // The start-up load runs a second time here. It must succeed without rebuilding its tables, or
  // the pointers read above would no longer match.
  EXPECT_TRUE(data.loadGameInfo());
  EXPECT_EQ(data.Read(DataTypes::kSkill), skills);
}

TEST_F(DataTest, ATableThatCannotBeReadIsReportedOnceByItsFile) {
  // Four tables get a path and each fails or loads in its own way: skills.xml is never written,
  // cards.xml has no root, barriers.xml is malformed and iap.xml is good. The other tables have no
  // path at all.
  writePropertyList("dynamic_config.plist", {{"skillXMLPath", "skills.xml"},
                                             {"cardXMLPath", "cards.xml"},
                                             {"barrierXMLPath", "barriers.xml"},
                                             {"iapItemXMLPath", "iap.xml"}});
  writeResource("cards.xml", "<!-- no rows -->");
  writeResource("barriers.xml", "<a><b></a>");
  writeResource("iap.xml", "<items><item><itemid>x</itemid><got>5</got></item></items>");
  DynamicConfig::getInstance()->init("dynamic_config.plist");

  EXPECT_FALSE(data.loadGameInfo());
  const Texts problems = takeProblems();
  // The two messages are the table's own and the start-up summary.
  EXPECT_EQ(std::count_if(problems.begin(), problems.end(), [](auto& p) { return p.find("skills.xml") != p.npos; }), 2);
  EXPECT_THAT(problems, testing::Contains("file:skills.xml isn`t exist!"));
  EXPECT_THAT(problems, testing::Contains("Card xml rootElement isn`t exist! file:cards.xml"));
  EXPECT_THAT(problems, testing::Contains(HasSubstr("file:barriers.xml is not valid XML")));
  // Without a configured path the message carries the config key in place of a file name, and so
  // does the summary.
  EXPECT_THAT(problems, testing::Contains("file:skillBaseXMLPath isn`t exist!"));
  // The start-up check names each table that did not load, once.
  ASSERT_THAT(problems.back(), HasSubstr("start-up tables not loaded: skillBaseXMLPath, skills.xml, "));
  EXPECT_THAT(problems.back(), HasSubstr("cards.xml, dramaConfigPath, dramaDictionaryPath, barriers.xml, "));

  EXPECT_EQ(data.getTableStatus("cardXMLPath").state, DataManager::TableState::kRootless);
  EXPECT_EQ(data.getTableStatus("barrierXMLPath").state, DataManager::TableState::kMalformed);
  // Lookups in a table that did not load answer null or an empty list, so callers need no separate
  // check of the load.
  EXPECT_EQ(data.getCardTemplate("1"), nullptr);
  EXPECT_THAT(data.Read(DataTypes::kCard), ElementsAre());
  EXPECT_EQ(data.getRankPrize(1), nullptr);
  EXPECT_EQ(data.getSmallPointInfo(1, 1), nullptr);
  EXPECT_EQ(data.getSkillEatInfo(1), nullptr);

  // An on-demand table is read on its loader's first call only.
  data.loadIapItemInfo();
  // The new amount tells a second read from a kept table: an answer of 5 means the file was not
  // opened again.
  writeResource("iap.xml", "<items><item><itemid>x</itemid><got>9</got></item></items>");
  data.loadIapItemInfo();
  EXPECT_EQ(data.getIapItem("x")->got, 5);
}

TEST_F(DataTest, NameDictionaryStopsAtAFileWithoutRoot) {
  writeResource("familyName.xml", "<n><r><value>Ash</value></r></n>");
  writeResource("givenNameMale.xml", "<!-- none -->");
  EXPECT_EQ(data.loadNameDictionary(), nullptr);
  // No file with female names is written either, yet one message is logged: the loader gives up at
  // the first file that fails.
  EXPECT_EQ(takeProblems(), Texts({"givenNameMale xml rootElement isn`t exist! file:givenNameMale.xml"}));
}

}  // namespace
