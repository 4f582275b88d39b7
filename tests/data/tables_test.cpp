// The loaders of each table, on small tables of their own.

#include <gmock/gmock.h>

#include <map>

#include "DataTest.h"
#include "data/CardVO.h"
#include "data/DataCopies.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

TEST_F(DataTest, CardsTakeTheirSkillsInOrderAndAnswerTheEngineAsTemplates) {
  // Only sid 7 gets a base row, so skill 9001 with sid 9 has to do without one, and its aicalc
  // answers 0 further down.
  table("skillBaseXMLPath", {"<sid>7</sid><AIcalc>1</AIcalc><series>3</series><stype>1</stype>"});
  table("skillXMLPath", {"<subid>7001</subid><sid>7</sid><sname>Bite</sname><val>1,,2</val>",
                         "<subid>7002</subid><sid>7</sid>", "<subid>9001</subid><sid>9</sid>"});
  // These are percentages: 150 becomes the factor 1.5 and 50 becomes 0.5.
  table("cardPowerUpEffectXMLPath", {"<pinzhi>1</pinzhi><pinzhiATK>150</pinzhiATK><qianghuaHP_LJ>50</qianghuaHP_LJ>"});
  table("cardXMLPath",
        {"<cid>1</cid><cpic1>a</cpic1><cpic2>b</cpic2><star>5</star><hp>100</hp><atk>40</atk><hpGrow>9.9</hpGrow>"
         "<atkGrowQianghua>2</atkGrowQianghua><hpGrowQianghua>3</hpGrowQianghua><movRange>2</movRange><tag>4,1</tag>"
         "<skill1>7001</skill1><skill2>404</skill2><skill3>9001</skill3><skill5>7002</skill5>",
         "<cid>2</cid><star>4</star><cpic1>a</cpic1><cpic2>b</cpic2><skill1>7001</skill1>"});

  const CardTemplate* card = data.getCardTemplate("1");
  ASSERT_NE(card, nullptr);
  // Skill 404 is not in the table and is left out, which leaves 7001, 9001 and 7002.
  EXPECT_EQ(card->skills.size(), 3u);
  ASSERT_NE(card->getGiftSkill(), nullptr);
  EXPECT_EQ(card->getGiftSkill()->subid, "7002");
  // The five-star card shows its second picture, the four-star card its first.
  EXPECT_EQ(card->getPicture(), "b");
  EXPECT_EQ(data.getCardTemplate("2")->getPicture(), "a");
  EXPECT_EQ(data.getCardTemplate("2")->getGiftSkill(), nullptr);
  // 40 + 2 × 1.5 and 100 + 3 × 0.5, rounded up.
  EXPECT_EQ(card->attack, 43);
  EXPECT_EQ(card->maxHp, 102);
  EXPECT_EQ(card->skills[0].skill.series, 3);
  EXPECT_THAT(data.getSpellList(), ElementsAre(data.getSkillRow("7001"), data.getSkillRow("7002")));

  IDataItem* row = data.Read(DataTypes::kCard, 1);  // a copy of the record
  ASSERT_NE(row, nullptr);
  EXPECT_NE(row, card);
  // The engine's strings don't all match the template's fields: hp is the grown 102 but atk the
  // plain 40 of the table, hpGrow 9.9 is cut to 9, and cpic is the first picture though
  // getPicture() chose the second. The gift skill has moved up to skill3, which leaves skill5
  // empty.
  const struct {
    const char* key;
    const char* answer;
  } cases[] = {
      {"skill1", "7001"}, {"skill2", "9001"}, {"skill3", "7002"}, {"skill4", "null"}, {"skill5", "null"},
      {"hp", "102"},      {"atk", "40"},      {"hpGrow", "9"},    {"moveRange", "2"}, {"faction", "4"},
      {"tag", "4,1"},     {"cpic", "a"},      {"cpic2", "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(row->getPropertyStr(c.key), c.answer) << c.key;
  EXPECT_EQ(row->Get("skill4"), nullptr);
  EXPECT_EQ(row->Count(), 18);
  // Contains tells that a key is known, not that it has a value: skill5 is empty on this card.
  EXPECT_TRUE(row->Contains("skill5"));
  EXPECT_FALSE(row->Contains("cpic1"));

  IDataItem* skill = data.Read(DataTypes::kSkill, 7001);
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(skill->Count(), 4);
  EXPECT_EQ(skill->getPropertyStr("aicalc"), "1");
  EXPECT_EQ(data.Read(DataTypes::kSkill, 9001)->getPropertyStr("aicalc"), "0");
  EXPECT_EQ(skill->getPropertyStr("val"), "1,,2");
  EXPECT_EQ(data.Read(DataTypes::kCard, 999999), nullptr);
  EXPECT_EQ(data.Read(static_cast<DataTypes>(7), 1), nullptr);
}

// "skill1" to "skill4" are a card's first four skills, gaps in its row closed up; "skill5" is the gift skill of a card
// with five.
TEST_F(DataTest, CardsAnswerTheirSkillsToTheEngineInOrder) {
  table("skillXMLPath",
        {"<subid>7001</subid><sid>7</sid>", "<subid>7002</subid><sid>7</sid>", "<subid>9001</subid><sid>9</sid>",
         "<subid>9002</subid><sid>9</sid>", "<subid>9003</subid><sid>9</sid>"});
  // The table has no skill 404.
  table("cardXMLPath",
        {"<cid>1</cid><skill1>404</skill1><skill2>7001</skill2>",
         "<cid>2</cid><skill1>7001</skill1><skill2>404</skill2><skill3>9001</skill3><skill5>7002</skill5>",
         "<cid>3</cid><skill1>7001</skill1><skill2>9001</skill2><skill3>9002</skill3><skill4>9003</skill4>"
         "<skill5>7002</skill5>",
         "<cid>4</cid><skill1>7001</skill1><skill2>9001</skill2><skill3>9002</skill3><skill4>9003</skill4>"});
  // With 404 dropped, card 1 moves 7001 up to the first place. Card 2 has three skills left, so
  // its gift skill 7002 answers as skill3 and not as skill5. Card 3 has all five; card 4 has four
  // and no gift skill.
  const std::map<int, std::vector<const char*>> expected = {
      {1, {"7001", "null", "null", "null", "null"}},
      {2, {"7001", "9001", "7002", "null", "null"}},
      {3, {"7001", "9001", "9002", "9003", "7002"}},
      {4, {"7001", "9001", "9002", "9003", "null"}},
  };
  for (const auto& [cid, answers] : expected) {
    IDataItem* row = data.Read(DataTypes::kCard, cid);
    CardVO* copy = getCardByCID(data, std::to_string(cid));
    ASSERT_NE(copy, nullptr);
    for (int slot = 1; slot <= 5; ++slot) {
      const std::string key = "skill" + std::to_string(slot);
      EXPECT_EQ(row->getPropertyStr(key), answers[slot - 1]) << cid << " " << key;
      EXPECT_EQ(copy->getPropertyStr(key), answers[slot - 1]) << cid << " " << key;
      EXPECT_EQ(copy->clone()->getPropertyStr(key), answers[slot - 1]) << cid << " " << key;
    }
  }

  // Skills the server sets stand in order too.
  CardVO* card = getCardByCID(data, "2");
  // Index 0 is the first skill. The unknown 404 replaces 7001 and drops out, so 9001 and 7002 move
  // up.
  card->setSkill(0, "404");
  EXPECT_EQ(card->getPropertyStr("skill1"), "9001");
  EXPECT_EQ(card->getPropertyStr("skill2"), "7002");
  EXPECT_EQ(card->getPropertyStr("skill3"), "null");
  EXPECT_EQ(card->getPropertyStr("skill5"), "null");
}

TEST_F(DataTest, SkillRowsKnowTheirLevelAndTheirOtherLevels) {
  table("skillXMLPath", {"<subid>24005</subid><sid>24</sid>", "<subid>24003</subid><sid>24</sid>"});
  // The level is what the subid adds behind the sid: 24005 with sid 24 is level 5, and level 3 is
  // 24003. A level without a row gives null, not the nearest one.
  EXPECT_EQ(data.getSkillRow("24005")->getLevel(), 5);
  EXPECT_EQ(data.getSkillRowByTemplateIDAndLevel("24005", 3), data.getSkillRow("24003"));
  EXPECT_EQ(data.getSkillRowByTemplateIDAndLevel("24005", 4), nullptr);
  EXPECT_EQ(data.getSkillRow(""), nullptr);
  EXPECT_EQ(data.getSkillRow("24005")->skillBase, std::nullopt);
}

TEST_F(DataTest, BarriersAnswerTheEngineAsTerrain) {
  table("barrierXMLPath", {"<bid>4</bid><isblock>256</isblock><hp>-1</hp><disappear>2</disappear><val>1|2</val>"});
  const std::vector<IDataItem*> rows = data.Read(static_cast<DataTypes>(7));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(data.Read(DataTypes::kTerrain, 4)->getPropertyStr("hp"), "-1");
  // Keys the row doesn't fill still count and answer null. Two columns are translated for the
  // engine: isblock 256 answers 1 and disappear 2 answers 100, while hp keeps its -1.
  EXPECT_EQ(rows[0]->Count(), 9);
  EXPECT_EQ(rows[0]->getPropertyStr("isblock"), "1");
  EXPECT_EQ(rows[0]->getPropertyStr("disappear"), "100");
  EXPECT_EQ(rows[0]->getPropertyStr("hp"), "-1");
  EXPECT_EQ(rows[0]->getPropertyStr("sanimate"), "null");
}

TEST_F(DataTest, GrowthTablesFillTheirPositions) {
  table("cardPowerUpEffectXMLPath", {"<pinzhi>2</pinzhi><qianghuaATK>150</qianghuaATK>", "<pinzhi>6</pinzhi>"});
  // The number in a column's name is the third index: grow4 and baoji4 of this first row are found
  // at (2, 3, 4).
  table("cardUpgrade2XMLPath", {"<eatStar>2</eatStar><eatPinZhi>3</eatPinZhi><grow4>7</grow4><baoji4>8</baoji4>",
                                "<eatStar>0</eatStar><eatPinZhi>1</eatPinZhi><grow1>9</grow1>"});
  table("cardEatXMLPath", {"<star>2</star><cost>3</cost><price>10</price><goldScale>1.5</goldScale>"});
  table("cardReincarnationXMLPath", {"<zhuansheng>1</zhuansheng><growScale>25</growScale>"});
  table("cardUpgradeXMLPath", {"<star>3</star><times>2</times><gold>5</gold>", "<star>3</star><times>7</times>"});

  EXPECT_FLOAT_EQ(data.getCardPowerUpEffectInfo(2)->qianghuaATK, 1.5f);
  // 1 has no row but lies inside the table's range, so it gives a record of zeros. 6 lies outside,
  // so it gives null even though the table has a row for it.
  EXPECT_FLOAT_EQ(data.getCardPowerUpEffectInfo(1)->qianghuaATK, 0);
  EXPECT_EQ(data.getCardPowerUpEffectInfo(6), nullptr);
  EXPECT_EQ(data.getCardUpgrade2Info(2, 3, 4)->grow, 7);
  EXPECT_EQ(data.getCardUpgrade2Info(2, 3, 4)->baoji, 8);
  EXPECT_EQ(data.getCardUpgrade2Info(1, 1, 1)->grow, 0);
  EXPECT_EQ(data.getCardUpgrade2Info(2, 3, 6), nullptr);
  // goldScale is taken as written, while growScale below is a percentage: 25 becomes 0.25.
  EXPECT_FLOAT_EQ(data.getCardEatInfo(2, 3)->goldScale, 1.5f);
  EXPECT_EQ(data.getCardEatInfo(2, 4), nullptr);
  EXPECT_FLOAT_EQ(data.getCardReincarnationInfo(1)->growScale, 0.25f);
  EXPECT_EQ(data.getCardUpgradeInfo(3, 2)->gold, 5);
  EXPECT_EQ(data.getCardUpgradeInfo(2, 2), nullptr);
  EXPECT_EQ(data.getMaxCardUpgradeTimes(), 7);
}

TEST_F(DataTest, SkillLevelsNeedTheTotalOfTheLevelBelow) {
  table("skillLevelupXMLPath", {"<level>1</level><star1>10</star1><star2>20</star2>",
                                "<level>2</level><star1>30</star1><star2>60</star2>", "<level>11</level>"});
  // Level 3 with one star reads the row of level 2, which holds 30; level 1 needs nothing. The
  // step from level 2 to 3 is the difference of two totals, 30 - 10 = 20.
  EXPECT_EQ(data.getSkillLevelUpExp(1, 1), 0);
  EXPECT_EQ(data.getSkillLevelUpExp(2, 2), 20);
  EXPECT_EQ(data.getSkillLevelUpExp(3, 1), 30);
  EXPECT_EQ(data.getSkillUpToNextLevelExpNeeded(2, 1), 20);
  // Level 10 is the last one, so no further step is needed, whatever the row for level 11 holds.
  EXPECT_EQ(data.getSkillUpToNextLevelExpNeeded(10, 1), 0);

  // An illegal level or star gives 0 and a report of its own.
  EXPECT_EQ(data.getSkillLevelUpExp(11, 1), 0);
  EXPECT_EQ(data.getSkillLevelUpExp(1, 0), 0);
  EXPECT_EQ(takeProblems(), Texts({"Assert failed: DataManager::getSkillLevelUpExp illegal level!",
                                   "Assert failed: DataManager::getSkillLevelUpExp illegal star!"}));
}

TEST_F(DataTest, CardSourcesListCampaignPointsOtherSourcesThenTheHiddenChapter) {
  table("cardSourceXMLPath", {"<cid>5</cid><normal>101,102</normal><other>3</other><hidden>7</hidden>"});
  const auto* sources = data.getCardSourceInfo("5");
  ASSERT_NE(sources, nullptr);
  std::vector<std::pair<int, int>> pairs;
  for (const StructCardSource& source : *sources) pairs.emplace_back(source.type, source.value);
  // Campaign points come as type -1 with the point as value, other sources as their own number
  // with value 0, the hidden chapter as type 0 with the chapter as value.
  EXPECT_THAT(pairs, ElementsAre(Pair(-1, 101), Pair(-1, 102), Pair(3, 0), Pair(0, 7)));
}

TEST_F(DataTest, ProgressionTables) {
  table("funcOpenXMLPath", {"<func>card0</func><level>1</level>", "<func>boss</func><level>20</level>",
                            "<func>card5</func><level>15</level>", "<func>boss</func><level>25</level>"});
  // The digit in card0 and card5 is the slot's index. Slots between them without a row are filled
  // with 0, so the list has six entries.
  EXPECT_THAT(data.getCardSlotUnlockLevels(), ElementsAre(1, 0, 0, 0, 0, 15));
  // Of two rows for one function the later wins; a function without a row answers 0.
  EXPECT_EQ(data.getFunctionOpenLevel(GameFuction::kBoss), 25);
  EXPECT_EQ(data.getFunctionOpenLevel(GameFuction::kTask), 0);

  table("spellComposeXMLPath", {"<star>2</star><star1>10</star1><star2>0</star2><star3>5</star3>"});
  // The 0 at star2 doesn't end the search: 3 is the last star with an amount.
  EXPECT_EQ(data.getStructSpellComposite("2")->highestStar, 3);

  table("achievementXMLPath", {"<tid>a</tid><type>4</type><val>30</val><prizeFix>3,101,5</prizeFix>",
                               "<tid>b</tid><type>2</type><val>30</val>"});
  // For type 4 the 30 in val isn't the count, so the target is 1; type 2 takes val as its target.
  EXPECT_EQ(data.getAchievementRow("a")->targetCount, 1);
  EXPECT_THAT(data.getAchievementRow("a")->reward, ElementsAre(3, 101, 5));
  EXPECT_EQ(data.getAchievementRow("b")->targetCount, 30);

  // The ampersand parts two rewards and has to be escaped in XML; commas part the numbers within
  // one. The second row with the same tid has no prize and must not wipe out the first row's
  // rewards.
  table("dailyTaskInfoXMLPath", {"<tid>2</tid><prizeFix>2,500&amp;3,101,1</prizeFix>", "<tid>2</tid>"});
  ASSERT_NE(data.getDailyTaskRow("2"), nullptr);
  EXPECT_THAT(data.getDailyTaskRow("2")->rewards, ElementsAre(ElementsAre(2, 500), ElementsAre(3, 101, 1)));

  table("spellMallXMLPath", {"<id>1</id><prizeFix>4,1001001,1</prizeFix>"});
  EXPECT_EQ(data.getSpellMallRow("1")->goodsType, 4);
  EXPECT_EQ(data.getSpellMallRow("1")->contentId, "1001001");

  table("itemInfoXMLPath", {"<itemID>1</itemID><itype>4</itype><isubtype>2</isubtype><extra>x</extra>",
                            "<itemID>2</itemID><itype>4</itype><isubtype>2</isubtype><extra>y</extra>"});
  // Both items share type and subtype, so extra has to decide.
  EXPECT_EQ(data.getItemByProperties(4, 2, "y"), data.getItemRow("2"));
  EXPECT_EQ(data.getItemByProperties(4, 1, "y"), nullptr);
}

TEST_F(DataTest, CampaignPointsAreSortedAndGroupedIntoChapters) {
  table("exploreXMLPath", {"<passID>201</passID>", "<passID>101</passID><scope>1,2</scope>", "<passID>102</passID>"});
  ASSERT_EQ(data.getChapterNum(), 2);
  EXPECT_EQ(data.getPointNumOfChapter(1), 2);
  // passID 201 is chapter 2, point 1. Rows may come unsorted, and chapters and points both count
  // from 1.
  EXPECT_EQ(data.getSmallPointInfo(1, 1)->passID, 101);
  EXPECT_EQ(data.getSmallPointInfo(1, 2)->passID, 102);
  EXPECT_EQ(data.getSmallPointInfo(2, 1)->passID, 201);
  EXPECT_EQ(data.getSmallPointInfo(2, 2), nullptr);
  EXPECT_THAT(data.getSmallPointInfo(1, 1)->scope, ElementsAre(1, 2));
  // A point without scope or map gets 25 zeros, while the given scope of two entries isn't padded.
  EXPECT_EQ(data.getSmallPointInfo(1, 2)->scope, std::vector<int>(25, 0));
  EXPECT_EQ(data.getSmallPointInfo(1, 2)->map, std::vector<std::string>(25, "0"));
}

TEST_F(DataTest, EventTables) {
  table("heroTrainingXMLPath", {"<passID>1</passID><isLast>2</isLast>", "<passID>2</passID><isLast>1</isLast>"});
  EXPECT_FALSE(data.getHeroTrainingInfo(1)->isLast);
  EXPECT_TRUE(data.getHeroTrainingInfo(2)->isLast);

  table("bossPrizeXMLPath", {"<valMin>1</valMin><prize>6,1</prize>", "<valMin>2</valMin>"});
  // Boss prizes are numbered from 0, so with two rows 2 is past the end.
  EXPECT_EQ(data.getDataBossPrizeInfo(0)->valMin, 1);
  EXPECT_EQ(data.getDataBossPrizeInfo(2), nullptr);
  EXPECT_EQ(data.getDataBossPrizeInfo(-1), nullptr);

  table("copyPassXMLPath", {"<passID>9</passID><monster>1,2|3</monster><prizeShow>2,5|3,1,1</prizeShow>"});
  // Copy passes are numbered from 1, unlike the boss prizes, so 0 gives null.
  EXPECT_EQ(data.getCopyPassInfo(1)->passID, 9);
  EXPECT_THAT(data.getCopyPassInfo(1)->monster, ElementsAre(ElementsAre("1", "2"), ElementsAre("3")));
  EXPECT_EQ(data.getCopyPassInfo(0), nullptr);
}

}  // namespace
