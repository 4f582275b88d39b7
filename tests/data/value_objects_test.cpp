/*
 * Checks the objects that game code gets from the data tables and from server answers: cards,
 * skills, barriers, goods, achievements and daily tasks. The fixture loads small tables from text
 * into the shared DataManager, and the tests then build objects by id or from a recorded answer
 * and compare them with the rows. The rule behind most checks is that an object belongs to its
 * caller: changing it must leave the table row, and later lookups, as they were. Ids without a row
 * have to give null.
 */
#include <functional>
#include <map>

#include "ModelTest.h"
#include "data/AchievementVO.h"
#include "data/BarrierVO.h"
#include "data/CardVO.h"
#include "data/DailyTaskVO.h"
#include "data/DataCopies.h"
#include "data/GameModel.h"
#include "data/GoodsVO.h"
#include "data/ItemVO.h"
#include "data/PlayerVO.h"
#include "data/SkillVO.h"

namespace {

using ::testing::ElementsAre;

// Adds tables for barriers, goods, spell offers, achievements and daily tasks to those of
// loadTables(), which the tests rely on for cards such as 100, skills such as 1001 and items such
// as 501.
class ValueObjectsTest : public ModelTest {
 protected:
  ValueObjectsTest() {
    loadTables();
    DataManager* data = DataManager::getInstance();
    data->loadTableFromText(
        "barrierXMLPath",
        rows("b", {"<bid>7</bid><isblock>1</isblock><bname>Wall</bname><hp>3</hp><enableTimes>2</enableTimes>"
                   "<animate>wall</animate><desc>Stops all</desc><val>1,2</val><sanimate>crack</sanimate>"
                   "<btype>4</btype>"}));
    // Goods 12 and 13 share btype 5, whose name comes from the content, while 11 has another type.
    // Each has its own price_type, so the three also cover the ways of paying.
    data->loadTableFromText(
        "tradeXMLPath", rows("g", {"<gid>11</gid><gname>Bag</gname><price_type>1</price_type><price>1000</price>"
                                   "<btype>3</btype><desc>A bag</desc>",
                                   "<gid>12</gid><gname>Bundle</gname><price_type>2</price_type><price>50</price>"
                                   "<btype>5</btype>",
                                   "<gid>13</gid><gname>Mystery</gname><price_type>3</price_type><btype>5</btype>"}));
    // The prize names skill 2001 but gives no count, which the offers have to bring themselves.
    data->loadTableFromText(
        "spellMallXMLPath",
        rows("m", {"<id>1</id><priceType>2</priceType><price>30</price><prizeFix>4,2001</prizeFix>"}));
    // Achievement "3" has neither title nor prize, so a sparse row is covered as well.
    data->loadTableFromText("achievementXMLPath",
                            rows("a", {"<tid>a</tid><title>First</title><type>1</type><btype>2</btype><val>9</val>"
                                       "<prizeFix>3,501,2</prizeFix>",
                                       "<tid>b</tid><title>Many</title><type>2</type><val>30</val>"
                                       "<prizeFix>2,500</prizeFix>",
                                       "<tid>3</tid><type>6</type><val>5</val>"}));
    // In XML "&amp;" stands for "&", which separates rewards: the text becomes 2,500&3,501,1 and
    // gives the two rewards {2, 500} and {3, 501, 1}.
    data->loadTableFromText(
        "dailyTaskInfoXMLPath",
        rows("t", {"<tid>2</tid><desc>Win</desc><val>3</val><prizeFix>2,500&amp;3,501,1</prizeFix>"}));
  }

  // The elements of the "data" array of a server answer.
  static const rapidjson::Value& dataOf(const rapidjson::Document& answer) { return answer[0]["data"]; }

  DataManager* data = DataManager::getInstance();
};

// A copy and its row must answer the engine's lookups by key alike, until the copy is changed. The
// later parts change a copy, then an object from Read(), and check the table after each.
TEST_F(ValueObjectsTest, CopiesReadToTheEngineAsTheirRows) {
  CardVO* card = getCardByCID(*data, "100");
  ASSERT_NE(card, nullptr);
  // A key without a value reads as the text "null", as skill4 does, whereas an empty value such as
  // tag reads as "". The misspelt-looking movRange is a key the card does not have, unlike
  // moveRange.
  const std::map<std::string, std::string> golden = {
      {"cid", "100"},     {"cname", "Knight"}, {"cpic", "knight"}, {"desc", ""},       {"hp", "200"},
      {"hpGrow", "20"},   {"atkGrow", "10"},   {"atk", "100"},     {"moveRange", "2"}, {"atkRange", "1"},
      {"faction", "0"},   {"tag", ""},         {"star", "3"},      {"skill1", "1001"}, {"skill2", "2001"},
      {"skill3", "1002"}, {"skill4", "null"},  {"skill5", "null"}, {"skill6", "null"}, {"movRange", "null"},
  };
  for (const auto& [key, text] : golden) EXPECT_EQ(card->getPropertyStr(key), text) << key;
  EXPECT_EQ(card->Count(), 18);

  struct Case {
    const char* name;
    IDataItem* copy;
    IDataItem* row;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"card",
       card,
       data->Read(DataTypes::kCard, 100),
       {"cid", "cpic", "hp", "hpGrow", "atk", "moveRange", "faction", "tag", "star", "skill1", "skill3", "skill5"}},
      {"skill",
       getSkillByID(*data, "2001"),
       data->Read(DataTypes::kSkill, 2001),
       {"subid", "sname", "desc", "sid", "val", "aicalc", "next"}},
      {"barrier",
       getBarrier(*data, "7"),
       data->Read(DataTypes::kTerrain, 7),
       {"bid", "isblock", "bname", "hp", "enableTimes", "animate", "desc", "disappear", "val", "btype", "sanimate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.copy, nullptr);
    EXPECT_EQ(c.copy->Count(), c.row->Count());
    for (const std::string& key : c.keys) {
      // Contains is compared too, because getPropertyStr answers "null" for a missing key and the
      // text alone would not tell it from a stored "null".
      EXPECT_EQ(c.copy->Contains(key), c.row->Contains(key)) << key;
      EXPECT_EQ(c.copy->getPropertyStr(key), c.row->getPropertyStr(key)) << key;
    }
  }

  // A copy answers its own values: the maximum HP of its level, and its skills in order once the server changed them.
  card->setLevel(3);
  // Level 1 has the table's 200 and each further level adds hpGrow, so level 3 gives 200 + 2 * 20
  // = 240.
  EXPECT_EQ(card->Get("hp")->Text(), "240");
  // The skills were 1001, 2001 and 1002. With 404 in the first slot that entry drops out and the
  // rest move up, so skill1 is 2001, skill2 is 1002 and skill3 is gone.
  card->setSkill(0, "404");
  EXPECT_EQ(card->getPropertyStr("skill1"), "2001");
  EXPECT_EQ(card->getPropertyStr("skill2"), "1002");
  // Get answers a missing key with a null pointer, not with the text "null" that getPropertyStr
  // gives.
  EXPECT_EQ(card->Get("skill3"), nullptr);
  EXPECT_EQ(card->Get("skill5"), nullptr);
  EXPECT_EQ(data->getCardTemplate("100")->maxHp, 200);

  // What the engine reads by id is a row of its own: changing it leaves the table as it was.
  auto* template100 = dynamic_cast<CardTemplate*>(data->Read(DataTypes::kCard, 100));
  ASSERT_NE(template100, nullptr);
  EXPECT_NE(template100, data->getCardTemplate("100"));
  // A number, a string and a list are changed, so a copy that shared any of the three with the
  // table would show up below.
  template100->maxHp = 1;
  template100->cname = "Changed";
  template100->skills.clear();
  EXPECT_EQ(data->getCardTemplate("100")->maxHp, 200);
  IDataItem* again = data->Read(DataTypes::kCard, 100);
  EXPECT_EQ(again->getPropertyStr("hp"), "200");
  EXPECT_EQ(again->getPropertyStr("cname"), "Knight");
  EXPECT_EQ(again->getPropertyStr("skill1"), "1001");
  auto* skill = dynamic_cast<SkillRow*>(data->Read(DataTypes::kSkill, 2001));
  ASSERT_NE(skill, nullptr);
  skill->subid = "9";
  EXPECT_EQ(data->getSkillRow("2001")->subid, "2001");
  auto* barrier = dynamic_cast<BarrierRow*>(data->Read(DataTypes::kTerrain, 7));
  ASSERT_NE(barrier, nullptr);
  barrier->hp = 1;
  EXPECT_EQ(data->getBarrierRow("7")->hp, 3);
}

// Each lookup returns a new object, so two calls with the same id give different pointers and a
// change to one is not seen through the next.
TEST_F(ValueObjectsTest, CopyingLookupsHandOutObjectsOfTheirOwn) {
  BarrierVO* barrier = getBarrier(*data, "7");
  ASSERT_NE(barrier, nullptr);
  barrier->hp = 1;
  EXPECT_EQ(getBarrier(*data, "7")->hp, 3);
  EXPECT_EQ(data->getBarrierRow("7")->hp, 3);
  EXPECT_NE(getCardByCID(*data, "100"), getCardByCID(*data, "100"));

  // Finds the skill by its template and exact level. Level 12 exists, but level 5 gives null in
  // the table of misses below instead of the nearest level.
  EXPECT_EQ(getSkillByTemplateIDAndLevel(*data, "1001", 12)->sname, "Slash12");
  EXPECT_EQ(getItemInfo(*data, "501")->name, "Fury");
  // The table describes the item only, so the count stays 0 until someone sets it.
  EXPECT_EQ(getItemInfo(*data, "501")->count, 0);
  EXPECT_EQ(getGoodsInfo(*data, "11")->price, 1000);
  EXPECT_EQ(getAchievementInfo(*data, "b")->targetCount, 30);

  DailyTaskVO* task = getDailyTaskInfo(*data, "2");
  ASSERT_NE(task, nullptr);
  EXPECT_THAT(task->rewards, ElementsAre(ElementsAre(2, 500), ElementsAre(3, 501, 1)));
  // Changes a number deep inside the nested list, which would reach the table if the rewards were
  // shared. The clone carries the progress along, while a new lookup still reads 500.
  task->rewards[0][1] = 1;
  task->progress = 2;
  EXPECT_EQ(task->clone()->progress, 2);
  EXPECT_EQ(getDailyTaskInfo(*data, "2")->rewards[0][1], 500);

  // The lookups return different pointer types, so each is wrapped in a function that answers
  // whether it found nothing. The skill case uses an empty id.
  const std::pair<const char*, std::function<bool()>> missing[] = {
      {"card", [&] { return getCardByCID(*data, "999") == nullptr; }},
      {"skill", [&] { return getSkillByID(*data, "") == nullptr; }},
      {"skill level", [&] { return getSkillByTemplateIDAndLevel(*data, "1001", 5) == nullptr; }},
      {"barrier", [&] { return getBarrier(*data, "8") == nullptr; }},
      {"item", [&] { return getItemInfo(*data, "1") == nullptr; }},
      {"goods", [&] { return getGoodsInfo(*data, "99") == nullptr; }},
      {"daily task", [&] { return getDailyTaskInfo(*data, "3") == nullptr; }},
      {"achievement", [&] { return getAchievementInfo(*data, "zzz") == nullptr; }},
  };
  for (const auto& [name, isNull] : missing) EXPECT_TRUE(isNull()) << name;
}

TEST_F(ValueObjectsTest, BarriersShowTheirHpAndKeepTheirCell) {
  BarrierVO* barrier = getBarrier(*data, "7");
  barrier->column = 2;
  barrier->row = 4;
  struct Case {
    int hp;
    bool useCurrent;
    const char* image;
  };
  // The number in the picture is the current HP or, without useCurrent, the full 3. At 0 or below
  // the barrier is rubble and the flag no longer matters.
  const Case cases[] = {{3, true, "wall_wall_3.png"},
                        {1, false, "wall_wall_3.png"},
                        {1, true, "wall_wall_1.png"},
                        {0, true, "rock_wall.png"},
                        {-1, false, "rock_wall.png"}};
  for (const Case& c : cases) {
    barrier->hp = c.hp;
    EXPECT_EQ(barrier->getImageByCrtHP(c.useCurrent), c.image) << c.hp << " " << c.useCurrent;
  }

  BarrierVO* copy = barrier->clone();
  EXPECT_EQ(copy->bname, "Wall");
  EXPECT_EQ(copy->sanimate, "crack");
  // The last case left the barrier at -1 and the clone takes that over. The cell is not copied:
  // the original stands at column 2, row 4, the clone at 0, 0.
  EXPECT_EQ(copy->hp, -1);
  EXPECT_EQ(copy->column, 0);
  EXPECT_EQ(copy->row, 0);
}

TEST_F(ValueObjectsTest, StoreGoodsFromTheServerList) {
  const rapidjson::Document answer = serverAnswer("24006");
  struct Case {
    const char* name;
    RewardVector content;
    int priceType;
  };
  // Goods of type 5 are named after what they hold; without content they keep the table's name.
  const Case expected[] = {{"Bag", {3, 503, 4}, 1}, {"Goldx500", {2, 500}, 2}, {"Mystery", {}, 3}};
  // A reference into the answer, which therefore has to outlive it.
  const rapidjson::Value& list = dataOf(answer);
  ASSERT_EQ(list.Size(), 4u);
  // The fourth entry of the list is left out here, since no goods can be made from it and it has
  // to give null below.
  for (rapidjson::SizeType i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    GoodsVO* goods = GoodsVO::create(list[i]["id"].GetString(), list[i]["content"].GetString());
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(goods->name, expected[i].name);
    EXPECT_EQ(goods->content, expected[i].content);
    EXPECT_EQ(goods->priceType, expected[i].priceType);
  }
  EXPECT_EQ(GoodsVO::create(list[3]["id"].GetString(), list[3]["content"].GetString()), nullptr);
  // The content went into the new object and not into the shared row.
  EXPECT_TRUE(data->getGoodsRow("12")->content.empty());

  PlayerVO* player = GameModel::getInstance()->getPlayer();
  // Price type 1 is paid in gold and type 2 in diamonds. Having exactly the price is enough: 1000
  // gold buys at 1000 but not at 1001, and 49 diamonds at 49 but not at 50. Type 3 is refused even
  // at price 0.
  player->setGold(1000);
  player->setDiamond(49);
  struct Money {
    const char* gid;
    int price;
    bool enough;
  };
  const Money money[] = {
      {"11", 1000, true}, {"11", 1001, false}, {"12", 49, true}, {"12", 50, false}, {"13", 0, false}};
  for (const Money& m : money) {
    GoodsVO* goods = getGoodsInfo(*data, m.gid);
    goods->price = m.price;
    EXPECT_EQ(goods->hasEnoughMoney(), m.enough) << m.gid << " at " << m.price;
  }
}

TEST_F(ValueObjectsTest, SpellMallOffersKeepTheirOwnContent) {
  const rapidjson::Document answer = serverAnswer("24009");
  const rapidjson::Value& list = dataOf(answer);
  // The Refs hold the offers while the whole list is built. A null from a failed offer is stored
  // as well, so the positions match the server's list.
  std::vector<platform::Ref<GoodsVO>> offers;
  for (const rapidjson::Value& offer : list.GetArray()) {
    offers.emplace_back(GoodsVO::createWithSpellMall(offer["id"].GetString(), offer["content"].GetString()));
  }
  ASSERT_EQ(offers.size(), 3u);
  ASSERT_NE(offers[0].get(), nullptr);
  ASSERT_NE(offers[1].get(), nullptr);
  EXPECT_EQ(offers[0]->name, "Fire1");
  EXPECT_EQ(offers[0]->contentId, "2001");
  EXPECT_EQ(offers[0]->price, 30);
  // The kind and the id match the table's prize 4,2001 and the third number is the count, 1 here
  // and 3 in the next offer. The name Fire1 is that of skill 2001.
  EXPECT_EQ(offers[0]->content, (RewardVector{4, 2001, 1}));
  EXPECT_EQ(offers[1]->content, (RewardVector{4, 2001, 3}));
  EXPECT_EQ(offers[2].get(), nullptr);
  // Two offers were filled in with names and contents, yet the row they rest on must still have
  // neither.
  EXPECT_TRUE(data->getSpellMallRow("1")->content.empty());
  EXPECT_TRUE(data->getSpellMallRow("1")->name.empty());
}

TEST_F(ValueObjectsTest, AchievementsFromTheServerList) {
  const rapidjson::Document answer = serverAnswer("34000");
  const rapidjson::Value& list = dataOf(answer);
  struct Case {
    const char* tid;
    bool done;
    int progress, target;
  };
  // Those done once count no progress and have the target 1, whatever the table says.
  const Case expected[] = {{"a", true, 0, 1}, {"b", false, 12, 30}, {"3", false, 4, 5}};
  ASSERT_EQ(list.Size(), 4u);
  for (rapidjson::SizeType i = 0; i < 3; ++i) {
    AchievementVO* achievement = AchievementVO::create(list[i]);
    ASSERT_NE(achievement, nullptr) << i;
    EXPECT_EQ(achievement->tid, expected[i].tid);
    EXPECT_EQ(achievement->done, expected[i].done) << expected[i].tid;
    EXPECT_EQ(achievement->progress, expected[i].progress) << expected[i].tid;
    EXPECT_EQ(achievement->targetCount, expected[i].target) << expected[i].tid;
  }
  EXPECT_EQ(AchievementVO::create(list[3]), nullptr);

  AchievementVO* first = AchievementVO::create(list[0]);
  ASSERT_NE(first->getReward(), nullptr);
  // The prize 3,501,2 is two of item 501, whose name is Fury.
  EXPECT_EQ(first->getReward()->getItemName(true), "Furyx2");
  EXPECT_EQ(first->btype, 2);
  AchievementVO* copy = first->clone();
  EXPECT_TRUE(copy->done);
  // The clone points to the same reward object as the original, so a change to the reward would be
  // seen through both.
  EXPECT_EQ(copy->getReward(), first->getReward());
  EXPECT_EQ(copy->title, "First");
}

}  // namespace
