/*
 * Checks the battle's view helpers against worked values: grid cells and points, barriers built
 * from a map, the JSON form of an action's extra info, the colours of card labels and the stacking
 * of buffs. Each test calls the code directly and compares the result. Input that is refused is
 * reported as a problem, and takeProblems() hands those texts over, so a test that provokes one
 * also states its exact wording.
 */
#include <rapidjson/writer.h>

#include "BattleTest.h"
#include "battle/BattleActionExtraInfo.h"

namespace {

class BattleViewsTest : public BattleTest {};

TEST_F(BattleViewsTest, CellsAndPointsConvertBothWays) {
  struct Case {
    int column, row;
    bool centre, flip;
    platform::Point point;
  };
  // The points follow from cells 124 wide and 151 high, five to a side. Cell 1,2 centred is 1.5 *
  // 124 = 186 and 2.5 * 151 = 377.5. Flipping counts rows from the other end, so row 0 starts at 4
  // * 151 = 604.
  const Case cases[] = {
      {0, 0, false, false, {0, 0}},       {0, 0, false, true, {0, 604}},     {4, 4, true, true, {558, 75.5f}},
      {1, 2, true, false, {186, 377.5f}}, {2, 0, true, true, {310, 679.5f}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BattleUtil::cr2xy(c.column, c.row, c.centre, c.flip), c.point) << c.column << "," << c.row;
    if (c.flip && c.centre) {
      EXPECT_EQ(BattleUtil::xy2cr(c.point, true, true), (platform::Point{float(c.column), float(c.row)}));
    }
  }
  // Points off the field still give an answer. The second one gives 5,5, which lies past the last
  // column and row, 4, so a result is not by itself a cell of the field.
  EXPECT_EQ(BattleUtil::xy2cr({-50, 2000}, true, true), (platform::Point{0, 0}));
  EXPECT_EQ(BattleUtil::xy2cr({700, -10}, true, true), (platform::Point{5, 5}));
  // Indexes run row by row, five to a row: 7 is 1 * 5 + 2, so column 2 of row 1, and column 3 of
  // row 4 is 4 * 5 + 3 = 23.
  EXPECT_EQ(BattleUtil::index2xy(7, true), BattleUtil::cr2xy(2, 1, true, true));
  EXPECT_EQ(BattleUtil::cr2index(3, 4), 23);
  EXPECT_FALSE(BattleUtil::canUseMagic(7));
  EXPECT_FALSE(BattleUtil::canUseMagic(8));
  EXPECT_TRUE(BattleUtil::canUseMagic(1));
}

TEST_F(BattleViewsTest, ABarrierMapGivesTheBarriersItNames) {
  // One text per cell, with "0" for an empty one. Index 6 is column 1 of row 1; the unknown id at
  // index 9 is reported and skipped, so one barrier remains.
  std::vector<std::string> map(25, "0");
  map[6] = kRock;
  map[9] = "404";
  const platform::Ref<platform::Array> barriers{BattleUtil::createBarrierByMap(map)};
  ASSERT_EQ(barriers->count(), 1);
  EXPECT_EQ(barriers->at<BarrierVO>(0)->column, 1);
  EXPECT_EQ(barriers->at<BarrierVO>(0)->row, 1);
  EXPECT_EQ(takeProblems(), Texts{"barrier 404 is not in the table"});
}

// Parses the text, builds the info and writes it out again. A null from create() becomes "none",
// which keeps a refused value apart from a written one.
std::string roundTrip(const char* json) {
  rapidjson::Document in;
  in.Parse(json);
  const platform::Ref<BattleActionExtraInfo> info{BattleActionExtraInfo::create(in)};
  if (!info) return "none";
  rapidjson::Document out;
  info->transform2Json(out.GetAllocator(), out);
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  out.Accept(writer);
  return buffer.GetString();
}

TEST_F(BattleViewsTest, ExtraInfoKeepsItsKindsThroughJson) {
  EXPECT_EQ(roundTrip(R"({"id":"5","index":12})"), R"({"id":"5","index":12})");
  EXPECT_EQ(roundTrip(R"("5")"), R"("5")");
  EXPECT_EQ(roundTrip("3"), "3");
  EXPECT_EQ(roundTrip(R"([1,"a",{"x":[2]}])"), R"([1,"a",{"x":[2]}])");
  // An empty text, null and a fraction are refused outright, while the whole number 3 above is
  // kept.
  EXPECT_EQ(roundTrip(R"("")"), "none");
  EXPECT_EQ(roundTrip("null"), "none");
  EXPECT_EQ(roundTrip("1.5"), "none");
}

TEST_F(BattleViewsTest, ExtraInfoConvertsOnRequestAndRefusesTheWrongKind) {
  rapidjson::Document in;
  in.Parse(R"({"drop":"2,500","n":"7"})");
  const platform::Ref<BattleActionExtraInfo> info{BattleActionExtraInfo::create(in)};
  EXPECT_EQ(info->getProperty("n")->getInt(), 7);
  EXPECT_EQ(info->getProperty("drop")->getString(), "2,500");
  EXPECT_FALSE(info->hasProperty("missing"));
  // The info holds an object, so reading it as a number or an array gives 0 and reports a problem.
  // Asking for the missing property above reports nothing.
  EXPECT_EQ(info->getInt(), 0);
  EXPECT_EQ(info->getSize(), 0);
  info->setProperty("x", nullptr);
  EXPECT_EQ(takeProblems(), (Texts{"BattleActionExtraInfo::getInt error!", "BattleActionExtraInfo is not a ARRAY type!",
                                   "BattleActionExtraInfo::setProperty property'x' can`t be set null"}));
}

TEST_F(BattleViewsTest, ACardShowsItsValuesInTheirColours) {
  const platform::Ref<CardView> view{card("a", 0)};
  CardVO* vo = view->getVO();
  vo->setAttack(120000);
  EXPECT_EQ(view->getAttackLabel()->getText(), "????");
  EXPECT_EQ(view->getAttackLabel()->getColor(), PROPERTY_ADDED_COLOR);
  vo->setAttack(vo->getMaxAttack() - 1);
  EXPECT_EQ(view->getAttackLabel()->getColor(), PROPERTY_REDUCE_COLOR);

  // The attack is coloured against the template's base attack (10), not against the card's maximum (30).
  rapidjson::Document json;
  json.Parse(R"({"cid":"1","ucid":"b","atk":30})");
  const platform::Ref<CardView> strong{CardView::create()};
  strong->setVO(CardVO::create(json));
  ASSERT_EQ(strong->getVO()->getMaxAttack(), 30);
  // 11 decides between the two references: it is below the maximum of 30 but above the base of 10,
  // and must show as added.
  const std::pair<int, platform::Color> attacks[] = {{30, PROPERTY_ADDED_COLOR},
                                                     {11, PROPERTY_ADDED_COLOR},
                                                     {10, PROPERTY_NO_CHANGE_COLOR},
                                                     {9, PROPERTY_REDUCE_COLOR}};
  for (const auto& [attack, colour] : attacks) {
    strong->getVO()->setAttack(attack);
    EXPECT_EQ(strong->getAttackLabel()->getColor(), colour) << attack;
  }

  // Health may rise above the maximum, but a loss stops at 0, and 0 is shown in the unchanged
  // colour, not the reduced one.
  EXPECT_EQ(view->changeHP(7, false), 7);
  EXPECT_EQ(view->getHpLabel()->getText(), std::to_string(vo->getMaxHp() + 7));
  EXPECT_EQ(view->getHpLabel()->getColor(), PROPERTY_ADDED_COLOR);
  view->changeHP(-1000, false);
  EXPECT_EQ(view->getHpLabel()->getText(), "0");
  EXPECT_EQ(view->getHpLabel()->getColor(), PROPERTY_NO_CHANGE_COLOR);
}

TEST_F(BattleViewsTest, ABuffLoopsUntilItsLastStackGoes) {
  setUp({card("a", 0)});
  CardView* view = field->getCardByID("a");
  // Two adds make two stacks, and each removal takes one, so the effect outlives the first
  // removal.
  view->addBuff(kFire, 2);
  view->addBuff(kFire, 3);
  EXPECT_TRUE(view->getBuffView()->hasBuff("burn"));
  view->removeBuff(kFire, true);
  EXPECT_TRUE(view->getBuffView()->hasBuff("burn"));
  view->removeBuff(kFire, true);
  EXPECT_FALSE(view->getBuffView()->hasBuff("burn"));
  view->addBuff(404, 1);
  EXPECT_EQ(takeProblems(), Texts{"CardView::addBuff fail! cause the skill:404 is not exist"});
}

}  // namespace
