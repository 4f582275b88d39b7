/*
 * Drives the team, card, campaign, store, tower, item and spell models with small JSON answers in
 * place of a server. The models are singletons that work on each other: the player's level opens
 * team positions, and deleting a card empties the positions that held it. A test fills them
 * through InitData(), calls one operation and reads the result back through getters, the view
 * update codes and the recorded events. Taking the codes or events also empties their list, so a
 * take() whose result is unused clears what the preparation caused.
 */
#include "ModelTest.h"
#include "data/ArmyFunction.h"
#include "data/CardFunction.h"
#include "data/ExploreFunction.h"
#include "data/GameModel.h"
#include "data/ItemVO.h"
#include "data/PlayerVO.h"
#include "data/PlayersItemFunction.h"
#include "data/SkillFunction.h"
#include "data/StoreFunction.h"
#include "data/TowerFunction.h"
#include "support/client/Probe.h"

namespace {

class ModelsTest : public ModelTest {
 protected:
  ModelsTest() { loadTables(); }

  // The shared probe writes "posted" and, where there is one, the text sent along, but not the
  // notification's name. A test that observes two names tells them apart by order alone.
  void observe(const char* name) { platform::NotificationCenter::getInstance()->addObserver(probe->object(), name); }

  platform::Ref<Probe> probe = Probe::create(events, "posted");
};

TEST_F(ModelsTest, TeamsRearrangeAndOpenWithTheLevel) {
  PlayerVO* player = GameModel::getInstance()->getPlayer();
  // The level comes before InitData() because it decides which positions are open. The take()
  // after it drops the codes that the level change posted.
  player->setLevel(12);
  updates->take();
  ArmyFunction* army = ArmyFunction::getInstance();
  army->InitData(parseJson(R"({"team":0,"teams":[{"tid":0,"ucids":"101,102,103"}]})"));
  // A team has six positions: "0" is open and empty, and a negative number is locked until that
  // level. At level 12 four are open, so three ids leave one "0".
  EXPECT_EQ(*army->getTeam(0), (ArmyFunction::Team{"101", "102", "103", "0", "-20", "-30"}));
  EXPECT_EQ(updates->take(), std::vector<int>{15});

  struct Case {
    const char* name;
    ArmyFunction::Team before;
    std::vector<std::string> ids;
    ArmyFunction::Team after;
  };
  const Case rearranged[] = {
      {"fewer ids empty the rest",
       {"101", "102", "103", "0", "-20", "-30"},
       {"501", "502"},
       {"501", "502", "0", "0", "-20", "-30"}},
      {"stops at the first locked position",
       {"0", "0", "0", "0", "-20", "-30"},
       {"1", "2", "3", "4", "5", "6"},
       {"1", "2", "3", "4", "-20", "-30"}},
  };
  for (const Case& c : rearranged) {
    // The first call only puts the starting team in place; the second is the one under test.
    army->RearrangeTeam(1, c.before);
    army->RearrangeTeam(1, c.ids);
    EXPECT_EQ(*army->getTeam(1), c.after) << c.name;
  }
  // A team number outside the range is logged and changes nothing, and getTeam() answers null for
  // it.
  army->RearrangeTeam(7, {"1"});
  army->refreshTeam(-1);
  EXPECT_EQ(takeProblems(),
            (Texts{"ArmyFunction::RearrangeTeam invalid team!", "ArmyFunction::refreshTeam invalid team!"}));
  EXPECT_EQ(army->getTeam(7), nullptr);

  // Packing keeps locked positions; a text that is not a positive number is empty.
  army->RearrangeTeam(2, {"0", "101", "x", "102"});
  army->refreshTeam(2);
  // The ids move forward over the "0" and the "x" in their order, so 101 and 102 end up in the
  // first two positions.
  EXPECT_EQ(*army->getTeam(2), (ArmyFunction::Team{"101", "102", "0", "0", "-20", "-30"}));

  EXPECT_EQ(ArmyFunction::GetTeamNumber(4), 1);
  EXPECT_EQ(ArmyFunction::GetTeamNumber(12), 3);
  EXPECT_EQ(ArmyFunction::GetTeamNumber(40), ArmyFunction::kTeamCount);  // never past the last team
  // Counts the open positions at the player's current level, which is still 12 here.
  EXPECT_EQ(ArmyFunction::GetMaxBattleCardNumber(), 4);

  army->RearrangeTeam(0, {"101", "102", "103", "104"});
  // The team is full now, with four cards in four open positions, and the codes so far are dropped
  // so that those of the level change stand alone.
  updates->take();
  player->setLevel(20);  // the fifth position opens and the team has room again
  EXPECT_EQ(*army->getTeam(0), (ArmyFunction::Team{"101", "102", "103", "104", "0", "-30"}));
  // 15 is the code InitData() posted for the teams above; it follows the level's own.
  EXPECT_EQ(updates->take(), (std::vector<int>{12, 15}));

  army->setCurrentTeam(5);
  // Card 101 is still in team 0. The answer depends on which team is current.
  EXPECT_FALSE(army->isCardInCurrentTeam("101"));
  EXPECT_EQ(updates->take(), std::vector<int>{15});
}

TEST_F(ModelsTest, DeletingACardEmptiesItsTeamPositions) {
  CardFunction* cards = CardFunction::getInstance();
  cards->InitData(parseJson(R"({"cards":[{"ucid":"101","cid":"100"},{"ucid":"102","cid":"200"}],"cardLimit":9})"));
  ArmyFunction* army = ArmyFunction::getInstance();
  army->InitData(parseJson(R"({"team":0,"teams":[{"tid":0,"ucids":"101,102"},{"tid":2,"ucids":"0,101"}]})"));
  // Teams hold instance ids ("ucid") while this question is asked by template id ("cid"): team 0
  // holds 101, which is a card of template 100. The cards therefore have to be loaded too.
  EXPECT_TRUE(army->isCurrentTeamContainCard("100"));
  observe(kCardDeletedNotification);
  cards->DeleteCard("101");
  EXPECT_EQ(takeEvents(), Texts{"posted 101"});
  // Team 0 closes the gap, so 102 moves to the front. In team 2 the deleted card stood behind an
  // empty position and leaves a "0".
  EXPECT_EQ((*army->getTeam(0))[0], "102");
  EXPECT_EQ((*army->getTeam(2))[1], "0");
  EXPECT_EQ(army->getCardBelongTeams("101"), std::vector<int>());
  EXPECT_EQ(cards->GetCardByInstanceID("101"), nullptr);

  CardVO* card = cards->GetCardByInstanceID("102");
  card->setUpGrade(9);
  // Upgrade 9 is one short of what a promotion needs; 10 is enough.
  EXPECT_FALSE(CardFunction::canCardQualityBePromoted(card));
  card->setUpGrade(10);
  card->setQuality(3);
  EXPECT_TRUE(CardFunction::canCardQualityBePromoted(card));
}

TEST_F(ModelsTest, CampaignFollowsLastPassAndFinishedPoints) {
  ExploreFunction* explore = ExploreFunction::getInstance();
  struct Case {
    const char* lastPass;
    bool won;
    int current;
  };
  // "lastPass" holds a point and a flag telling whether it is won. With the flag at 1 the point is
  // won but stays the current one. 999 is no point of the table: the whole campaign counts as won
  // and there is no current point, shown as 0 below.
  const Case cases[] = {{"[201,0]", false, 201}, {"[201,1]", true, 201}, {"[999,0]", true, 0}};
  for (const Case& c : cases) {
    explore->InitData(parseJson(std::string(R"({"explore":[1,11,111],"lastPass":)") + c.lastPass + "}"));
    SCOPED_TRACE(c.lastPass);
    EXPECT_TRUE(explore->getSmallPointInfo(102)->getHasWin());
    EXPECT_EQ(explore->getSmallPointInfo(201)->getHasWin(), c.won);
    EXPECT_EQ(explore->getCurrentPoint() ? explore->getCurrentPoint()->getPID() : 0, c.current);
  }
  // The last case left the whole campaign won. InitData() has to clear that, or more than one
  // chapter would still be open below.
  explore->InitData(parseJson(R"({"explore":[111,101],"lastPass":[102,0]})"));
  // The three digits are flags worth 1, 2 and 4 from the left: 111 gives 7, and 101 gives 1 + 4 =
  // 5. The entries follow the points in table order.
  EXPECT_EQ(explore->getSmallPointInfo(101)->getStar(), 7);
  EXPECT_EQ(explore->getSmallPointInfo(102)->getStar(), 5);  // "101": stars 1 and 3
  // A point number of -1 asks for the last point of the chapter.
  EXPECT_EQ(explore->getSmallPointInfo(2, -1)->getPID(), 202);
  EXPECT_EQ(explore->GetOpenChapterNumber(), 1);
  EXPECT_FALSE(explore->getChapterInfo(1)->getIsHiddenPointOpen());

  observe(kNewChapterOpenNotification);
  observe(kNewPointOpenNotification);
  EXPECT_TRUE(explore->FinishPoint(102, 7));
  // The point was won by the call above, so finishing it again answers false and opens nothing
  // new.
  EXPECT_FALSE(explore->FinishPoint(102, 7));
  EXPECT_EQ(takeEvents(), (Texts{"posted", "guide 1 102", "posted"}));
  EXPECT_EQ(explore->getCurrentPoint()->getPID(), 201);
  EXPECT_EQ(explore->GetOpenChapterNumber(), 2);
  EXPECT_TRUE(explore->getChapterInfo(1)->getIsHiddenPointOpen());  // every point of chapter 1 is won
  // Point 101 had its three stars from the login; 102 went from 5 to 7 with this win.
  EXPECT_TRUE(explore->hasGotAllStars(1));
  EXPECT_EQ(explore->getLatest3StarPID(), 102);
  EXPECT_EQ(explore->getFinishedPoints()->count(), 2);
  EXPECT_TRUE(explore->havePassedChapter(1));

  explore->setSecretPointInfo(5, kNoon);
  explore->setSecretPointInfo(0, 0);
  // Setting a secret point starts guide section 6, and clearing it with 0 finishes that section.
  EXPECT_EQ(takeEvents(), (Texts{"guide 6 2147483647", "finishSection 6"}));
}

// A campaign table whose rows do not sit in the chapter their id names (a row without "passID", a chapter missing
// from the numbering) logs each such row and leaves it out; the login and a won point go on with the others.
TEST_F(ModelsTest, OddCampaignRowsAreLoggedAndLeftOut) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Texts kept;
    Texts problems;
  };
  const Case cases[] = {
      {"a row without passID",
       {"<passID>101</passID>", "<pName>odd</pName>", "<passID>102</passID>"},
       {"101", "102"},
       {"ExploreFunction: campaign point 0 is not of chapter 1, left out"}},
      {"chapter 2 missing",
       {"<passID>101</passID>", "<passID>102</passID>", "<passID>301</passID>"},
       {"101", "102"},
       {"ExploreFunction: campaign point 301 is not of chapter 2, left out"}},
      {"chapters from 2",
       {"<passID>201</passID>"},
       {},
       {"ExploreFunction: campaign point 201 is not of chapter 1, left out"}},
  };
  ExploreFunction* explore = ExploreFunction::getInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture's campaign table is already loaded and would stay, so a fresh manager is needed
    // to take the odd rows.
    platform::Singleton<DataManager>::destroy();
    DataManager::getInstance()->loadTableFromText("exploreXMLPath", rows("p", c.rows));
    loadTables();  // the other tables; the campaign table above stays
    // Lists the ids of the points the campaign kept, chapter by chapter. Chapters count from 1.
    const auto kept = [explore] {
      Texts ids;
      for (int chapter = 1; chapter <= explore->GetTotalBigPointNumber(); ++chapter) {
        for (const auto& point : *explore->getChapterInfo(chapter)->getPoints()) {
          ids.push_back(std::to_string(static_cast<SmallPoint*>(point.get())->getPID()));
        }
      }
      return ids;
    };
    // Up to 102, the last point left: winning it opens nothing.
    explore->InitData(parseJson(R"({"explore":[],"lastPass":[102,0]})"));
    EXPECT_EQ(kept(), c.kept);
    // A row without "passID" reads as point 0, which is why the first case names that number.
    EXPECT_EQ(takeProblems(), c.problems);
    // In the last case 102 is not in the table at all; finishing it then answers false like the
    // win that opens nothing.
    EXPECT_FALSE(explore->FinishPoint(102, 7));
    EXPECT_EQ(explore->getCurrentPoint(), nullptr);
    // Every point won.
    explore->InitData(parseJson(R"({"explore":[],"lastPass":[999,0]})"));
    EXPECT_EQ(kept(), c.kept);
    // The rows are checked again at each InitData(), so the same message returns after the list
    // was emptied above.
    EXPECT_EQ(takeProblems(), c.problems);
    takeEvents();
  }
}

TEST_F(ModelsTest, EnergyPricesAndTheirFallback) {
  StoreFunction* store = StoreFunction::getInstance();
  struct Case {
    const char* json;
    int price;
  };
  // The number of purchases made picks the price, and past the end the last price holds: 5
  // purchases with three prices still cost 50. The prices may also come as text with commas.
  const Case cases[] = {
      {R"({"APprice":[10,20,50],"buyAPTimes":0})", 10},
      {R"({"APprice":[10,20,50],"buyAPTimes":2})", 50},
      {R"({"APprice":[10,20,50],"buyAPTimes":5})", 50},
      {R"({"APprice":"10,30","buyAPTimes":1})", 30},
  };
  for (const Case& c : cases) {
    store->InitData(parseJson(c.json));
    EXPECT_EQ(store->getAPPrice(), c.price) << c.json;
  }
  // An answer without prices drops those of the last case; the price is then 0 and the gap is
  // logged.
  store->InitData(parseJson(R"({"buyAPTimes":1})"));
  EXPECT_EQ(store->getAPPrice(), 0);
  EXPECT_EQ(takeProblems(), Texts{"StoreFunction::getAPPrice no prices"});

  GameModel::getInstance()->getPlayer()->setVIPEXP(100);
  // The 100 of privilege experience set above brings privilege level 1, which decides this limit.
  EXPECT_EQ(store->GetBuyAPMaxTimes(), 4);
  store->showAPNotEnoughAlert();
  hooks.pressAlert(Alert::kCancel);
  store->showAPNotEnoughAlert();
  hooks.pressAlert(Alert::kYes);
  // Both presses are behind this list: cancelling left the alert alone, and agreeing opened the
  // one panel.
  EXPECT_EQ(takeEvents(), (Texts{"alert 5 Buy AP?", "alert 5 Buy AP?", "panel BuyAPPanel 68"}));

  TowerFunction::getInstance()->GetTrainTowerData(
      parseJson(R"({"record":12,"price":[5,9],"recorder":[{"name":"a","step":3},{"name":"b","step":2}]})"));
  // The jump goes to the step after the record, 12 + 1.
  EXPECT_EQ(TowerFunction::getInstance()->getJumpRecord(), 13);
  EXPECT_EQ(TowerFunction::getInstance()->getJumpNoLossCost(), 9);
  EXPECT_EQ(TowerFunction::getInstance()->getRecordData()->at<EndlessRecordListData>(1)->rank, 2);
}

TEST_F(ModelsTest, RewardsReadAsObjectTypes) {
  struct Case {
    const char* json;
    int type, count;
  };
  const Case objects[] = {
      {R"({"1":4})", kObjectDiamond, 4},
      {R"({"2":500})", kObjectGold, 500},
      {R"({"3":7})", kObjectEXP, 7},
      {R"({"4":6})", kObjectAP, 6},
      {R"({"5":2})", kObjectSkillPoint, 2},
      {R"({"6":1})", kObjectCard, 1},
      {R"({"7":2})", kObjectMagic, 2},
      {R"({"8":3})", kObjectItem, 3},
      {R"({"9":30})", kObjectCardEXP, 30},
      {R"({"10":5})", kObjectStone, 5},
      {R"({"11":8})", kObjectFriendshipPoint, 8},
      {R"({"12":1})", kObjectNone, 0},
  };
  for (const Case& c : objects) {
    // Starting at -1 shows whether the call wrote a result: the unknown key "12" gives kObjectNone
    // and 0, while an answer that is no object leaves the type as it was.
    int type = -1, count = -1;
    ItemVO::transformJsonValueToItemTypeAndCount(parseJson(c.json), type, count);
    EXPECT_EQ(type, c.type) << c.json;
    EXPECT_EQ(count, c.count) << c.json;
  }
  int type = -1, count = -1;
  ItemVO::transformJsonValueToItemTypeAndCount(parseJson("[1]"), type, count);
  EXPECT_EQ(type, -1);

  // A reward list numbers its kinds differently from the JSON keys above: 1 is a card here and a
  // diamond there, 3 an item here and EXP there. For a card the last two numbers are star and
  // quality.
  ItemVO* card = ItemVO::create(RewardVector{1, 200, 1, 4, 2});
  ASSERT_NE(card->getCardInfo(), nullptr);
  EXPECT_EQ(card->getCardInfo()->star, 4);
  EXPECT_EQ(card->getCardInfo()->getQuality(), 2);
  ItemVO* gold = ItemVO::create(RewardVector{2, 500});
  // The argument adds the amount to the name; without it the name stands alone, as with the item
  // below.
  EXPECT_EQ(gold->getItemName(true), "Goldx500");
  EXPECT_EQ(ItemVO::create(RewardVector{}), nullptr);
  ItemVO* item = ItemVO::create(RewardVector{3, 501, 2});
  EXPECT_EQ(item->getItemName(false), "Fury");
  EXPECT_EQ(item->getItemType(), "Buff");
  EXPECT_EQ(item->getBuffAffectArea(), "atk");
}

TEST_F(ModelsTest, SpellsAndItemStacks) {
  SkillFunction* spells = SkillFunction::getInstance();
  spells->InitData(parseJson(R"({"skills":[{"subid":"2001","amt":1},{"subid":"404","amt":1}]})"));
  spells->addMagic("2001", 2);
  const platform::Ref<platform::Array> copies{spells->getAllCntSkills()};
  // The Ref holds a reference of its own, so the one handed over has to be released or the array
  // would leak.
  copies->release();  // handed over owned
  // Each copy of a spell is an entry with a count of 1: one from the login and two added make
  // three. Spell 404 has no row and is left out.
  ASSERT_EQ(copies->count(), 3);
  EXPECT_EQ(copies->at<SkillVO>(2)->getCurrentEXP(), 2);
  EXPECT_EQ(copies->at<SkillVO>(2)->count, 1);
  for (int i = 0; i < 3; ++i) spells->costMagic("2001");
  // A spell whose last copy is spent is gone, not kept with a count of 0.
  EXPECT_EQ(spells->getMagic("2001"), nullptr);
  spells->addMagic("404", 1);
  // The login list also named 404, but only addMagic() logs it.
  EXPECT_EQ(takeProblems(), Texts{"SkillFunction::addMagic no skill 404"});

  PlayersItemFunction* items = PlayersItemFunction::getInstance();
  items->InitData(parseJson(R"([{"itemID":"503","amt":3,"pid":"9"}])"));
  observe(kItemDeletedNotification);
  // The stack is found by its own id "9", while "503" names the kind of item. 3 - 3 leaves
  // nothing, so the stack is deleted and the deletion is posted.
  items->addItemCount("9", -3, "503");
  EXPECT_EQ(items->getItem("9"), nullptr);
  EXPECT_EQ(takeEvents(), (Texts{"guide 9 2147483647", "posted"}));
  // No stack "10" exists yet, so setting its count creates it as item 501.
  items->setItemCount("10", 4, "501");
  EXPECT_EQ(items->getItemByProperties(4, 1, "1,2,atk")->count, 4);
}

}  // namespace
