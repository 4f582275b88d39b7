/*
 * Checks a card's figures, its reading from server answers, and its experience, skills, names,
 * buffs and clone against the fixture's tables. The tables are loaded in the fixture's
 * constructor; a test then creates a card by template id, by JSON or by a battle list and reads
 * the getters. Two side channels are checked as well: a listener writes down the names of changed
 * properties, and takeProblems() hands over the messages logged so far.
 */
#include "data/CardVO.h"

#include <climits>

#include "ModelTest.h"
#include "data/SkillVO.h"

namespace {

class CardVOTest : public ModelTest {
 protected:
  // The tables have to be in place before a card is created, as CardVO::create() answers null for
  // an id without a template, such as 999 below.
  CardVOTest() { loadTables(); }

  // Notes the card's property changes.
  class Listener : public platform::Object {
   public:
    // Repeats stay in the list, so a test can check how often a property was announced as well as
    // which one.
    void onChange(const std::string& name) { names.push_back(name); }
    Texts names;
  };
};

TEST_F(CardVOTest, StatsFollowLevelUpgradeQualityAndReincarnation) {
  struct Case {
    const char* name;
    int level, upgrade, quality, reincarnation;
    int attack, hp;
  };
  // Quality 2 adds per upgrade 1.0 × 5 attack and 2.0 × 10 HP, a flat 0.5 × 5 attack, and 4 × 5 attack, 10 × 10 HP.
  const Case cases[] = {
      {"template", 1, 0, 1, 0, 100, 200},
      {"level 3", 3, 0, 1, 0, 120, 240},
      {"upgrade without effect row", 1, 3, 1, 0, 100, 200},
      {"quality 2", 1, 0, 2, 0, 123, 300},
      {"quality 2 upgrade 2", 1, 2, 2, 0, 133, 340},
      {"reincarnated: growth x1.5", 3, 0, 1, 1, 130, 260},
      {"everything", 3, 2, 2, 1, 163, 400},
      {"no reincarnation row", 3, 0, 1, 2, 120, 240},
      // The server's level and upgrades may be any int: the figures stop at the ends of int.
      {"level beyond any figure", 2000000000, 0, 1, 0, INT_MAX, INT_MAX},
      {"upgrades beyond any figure", 1, 2000000000, 2, 0, INT_MAX, INT_MAX},
      {"the lowest level", INT_MIN, 0, 1, 0, INT_MIN, INT_MIN},
  };
  // Worked attack of "everything": 100 + 2 levels × 10 × 1.5 = 130, then 2 upgrades × 5 = 10, the
  // flat 2.5 and 20 for quality 2 make 162.5, which ends as 163. Its HP is 200 + 2 × 20 × 1.5 + 2
  // × 20 + 100 = 400. A reincarnation without a row leaves the growth at x1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CardVO* card = CardVO::create("100");
    ASSERT_NE(card, nullptr);
    card->setLevel(c.level);
    card->setUpGrade(c.upgrade);
    card->setQuality(c.quality);
    card->setReincarnation(c.reincarnation);
    EXPECT_EQ(card->getAttack(), c.attack);
    EXPECT_EQ(card->getMaxAttack(), c.attack);
    EXPECT_EQ(card->getMaxHp(), c.hp);
  }
  // Growth is rounded up: 50 + 2 × 1.3.
  CardVO* archer = CardVO::create("200");
  archer->setLevel(3);
  EXPECT_EQ(archer->getAttack(), 53);
}

TEST_F(CardVOTest, ServerJsonOverridesComputedValues) {
  const auto json = parseJson(
      R"({"cid":"100","ucid":"7","level":3,"pinzhi":2,"qianghua":2,"hp":50,"hpLimit":80,"atk":999,"index":13,)"
      R"("open":0,"uid":2,"cEXP":350,"skill":"1012"})");
  CardVO* card = CardVO::create(json);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->ucid, "7");
  EXPECT_EQ(card->getHp(), 50);
  EXPECT_EQ(card->getMaxHp(), 80);
  // "hpLimit" replaces what getMaxHp() answers but not the computed figure, which stays 200 + 2 ×
  // 20 for level 3 + 2 × 20 for the upgrades + 100 for quality 2.
  EXPECT_EQ(card->getComputedMaxHp(), 380);
  // "atk" wins over the formula, which would give 153 here, and it sets the maximum too.
  EXPECT_EQ(card->getAttack(), 999);
  EXPECT_EQ(card->getMaxAttack(), 999);
  // Cells count from 0 with five to a row: 13 is 2 × 5 + 3, and the battle list's 7 further down
  // is 1 × 5 + 2.
  EXPECT_EQ(card->column, 3);
  EXPECT_EQ(card->row, 2);
  EXPECT_TRUE(card->faceDown);
  EXPECT_EQ(card->owner, 2);
  EXPECT_EQ(card->getSkills()->at<SkillVO>(0)->subid, "1012");
  EXPECT_EQ(card->getSkills()->at<SkillVO>(0)->getLevel(), 12);
  EXPECT_EQ(CardVO::create(parseJson(R"({"cid":"999"})")), nullptr);

  // A battle card list: template, cell, star, level, attack, HP and four skills.
  CardVO* battle = CardVO::create(std::vector<std::string>{"100", "7", "4", "2", "150", "260", "2001", "", "", ""});
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->column, 2);
  EXPECT_EQ(battle->row, 1);
  EXPECT_EQ(battle->getAttack(), 150);
  EXPECT_EQ(battle->getHp(), 260);
  EXPECT_EQ(battle->getSkills()->count(), 2);  // the second went for a missing row; the gift skill stays
  EXPECT_EQ(battle->getSkills()->at<SkillVO>(0)->subid, "2001");
  EXPECT_EQ(CardVO::create(std::vector<std::string>{"100"}), nullptr);
  // The single message belongs to the list that is too short. The unknown cid 999 and the skill
  // without a row were dropped without one.
  EXPECT_EQ(takeProblems(), Texts{"Assert failed: CardVO::create(vector<string> v): v is invalid"});
}

TEST_F(CardVOTest, ExperienceStopsAtAMissingLevelRow) {
  CardVO* card = CardVO::create("100");
  const platform::Ref<Listener> listener{platform::make<Listener>()};
  card->addPropertyChangeListener({listener.get(), &Listener::onChange});
  card->addExp(0);
  EXPECT_EQ(listener->names, Texts());
  card->addExp(350);  // past the limits of levels 1 and 2
  EXPECT_EQ(card->getLevel(), 3);
  // One note for each of the two levels gained; adding 0 above gave none.
  EXPECT_EQ(listener->names, (Texts{"attack", "attack"}));
  // Experience is kept as a total. Level 3 begins at 300, so 350 is 50 inside it, and the span of
  // 300 puts its end at 600.
  EXPECT_EQ(card->getRelativeExp(), 50);
  EXPECT_EQ(card->getRelativeExpMaximum(), 300);
  card->addExp(100000);  // level 4 has no row
  EXPECT_EQ(card->getLevel(), 4);
  card->setLevel(CardVO::GetMaxLevel());
  card->addExp(1);
  // The maximum level has no row in these tables, so there is no limit to pass and the level
  // stays.
  EXPECT_EQ(card->getLevel(), CardVO::GetMaxLevel());
}

TEST_F(CardVOTest, ExperienceFollowsTheLevelTablePastTheScreensMaximum) {
  // The fixture has already loaded its own level table, and a loaded table is not replaced. Only a
  // fresh manager takes the 40 rows below.
  platform::Singleton<DataManager>::destroy();
  std::vector<std::string> levels;
  for (int level = 1; level <= 40; ++level) {
    levels.push_back("<level>" + std::to_string(level) + "</level><EXPlimit>" + std::to_string(level * 100) +
                     "</EXPlimit>");
  }
  DataManager::getInstance()->loadTableFromText("cardLvUpExpXMLPath", rows("l", levels));
  loadTables();  // the other tables; the level table above stays
  // This maximum stays 30 although the table has 40 rows. Experience goes by the rows, so the
  // levels checked below lie beyond it.
  EXPECT_EQ(CardVO::GetMaxLevel(), 30);
  CardVO* card = CardVO::create("100");
  card->addExp(3450);  // past the limit of level 34 (3400), short of level 35's (3500)
  EXPECT_EQ(card->getLevel(), 35);
  card->addExp(100000);  // past the last row's limit: up to the first level without a row
  EXPECT_EQ(card->getLevel(), 41);
}

TEST_F(CardVOTest, SkillsNamesAndBuffs) {
  CardVO* card = CardVO::create("100");  // star 3: Slash, Fire and the gift skill Slash2
  platform::Array* skills = card->getSkills();
  ASSERT_EQ(skills->count(), 3);
  EXPECT_EQ(card->getGiftSkill(), skills->at<SkillVO>(2));
  EXPECT_TRUE(card->isSkillAvailable(skills->at<SkillVO>(0)));
  EXPECT_TRUE(card->isSkillAvailable(skills->at<SkillVO>(1)));
  // The gift skill belongs to the card but does not count as available.
  EXPECT_FALSE(card->isSkillAvailable(skills->at<SkillVO>(2)));
  // Availability is worked out from the current star at each call, so lowering the star closes the
  // second slot at once.
  card->star = 1;
  EXPECT_FALSE(card->isSkillAvailable(skills->at<SkillVO>(1)));
  EXPECT_EQ(card->getNextAvailableSkill(), skills->at<SkillVO>(1));  // slot 2 opens at level 10
  card->setSkill(2, "2001");                                         // the gift skill stays
  EXPECT_EQ(skills->at<SkillVO>(2)->subid, "1002");
  // A skill object created apart from the card is refused with a logged message, so pass one taken
  // from getSkills().
  EXPECT_FALSE(card->isSkillAvailable(SkillVO::create("1001")));
  EXPECT_EQ(takeProblems(), Texts{"Assert failed: CardVO::isSkillAvailable skill is not belong this card"});

  EXPECT_EQ(card->getFullName(), "Knight");
  card->setUpGrade(3);
  EXPECT_EQ(card->getFullName(), "Knight+3");
  EXPECT_EQ(card->getPicture(), "knight");
  card->star = 5;
  EXPECT_EQ(card->getPicture(), "knight_gold");
  EXPECT_EQ(CardVO::getCardAtkIconFile(1, 1, false), "melee.png");
  EXPECT_EQ(CardVO::getCardAtkIconFile(2, 2, true), "magic_s.png");

  const platform::Ref<Listener> listener{platform::make<Listener>()};
  card->addPropertyChangeListener({listener.get(), &Listener::onChange});
  card->addBuff(7, 2);
  card->addBuff(7, 3);
  // Adding the same buff again raises its stack, while the duration becomes 3 and not the sum of
  // 5.
  EXPECT_EQ(card->getBuff(7)->stack, 2);
  EXPECT_EQ(card->getBuff(7)->duration, 3);
  // Removal takes one from the stack and answers true when the last one goes.
  EXPECT_FALSE(card->removeBuff(7));
  EXPECT_TRUE(card->removeBuff(7));
  EXPECT_FALSE(card->hasBuff(7));
  // Four calls leave three notes, so a listener cannot count the stack by them.
  EXPECT_EQ(listener->names, (Texts{"buff", "buff", "buff"}));

  CardVO* copy = card->clone();
  EXPECT_EQ(copy->getFullName(), "Knight+3");
  // The clone has skill objects of its own with the same ids, so changing a skill of the copy
  // leaves the original's alone.
  EXPECT_NE(copy->getSkills()->at(0), skills->at(0));
  EXPECT_EQ(copy->getSkills()->at<SkillVO>(0)->subid, skills->at<SkillVO>(0)->subid);
}

}  // namespace
