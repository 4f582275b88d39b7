/*
 * Tests the card board, its monster list, its journal and the battle against a monster, with the
 * server's answers written out as JSON. The fixture loads small tables, texts and layouts;
 * enterAnswer builds the answer that describes a board, and openBoard queues it, shows the window
 * and waits for the request. Tests then touch cards or buttons and compare queries, alerts, toasts
 * and the board's state. Most of them refuse the battle request to stay on the board, while the
 * last fixture lets the rules engine play the battle through and follows the way back to the
 * board.
 */
#include "battle/BattleScene.h"
#include "data/tables/DataManager.h"
#include "kit/OvList.h"
#include "net/GameNetWork.h"
#include "platform/NotificationCenter.h"
#include "screens/modes/TurnCard.h"
#include "tests/screens_modes/DailyModeTest.h"
#include "tests/screens_modes/ModeBattleTest.h"

namespace {

using platform::ui::TouchEventType;

// The board over the campaign player: element 1 a gold prize, 2 a stack of item 7001, 3 a monster of table row 7.
class TurnCardTest : public DailyModeTest {
 protected:
  void SetUp() override {
    DataManager* data = DataManager::getInstance();
    // The val text is read by etype. Element 2 holds "3,7001,2": item 7001 is the Whetstone of the
    // item table below and the last figure is the amount, so turning it shows "Got 2 Whetstone".
    // Element 3 holds 7, the mid of the one row in the monster table.
    data->loadTableFromText("demonElementXMLPath",
                            rows("e", {"<eid>1</eid><scopeID>1</scopeID><etype>1</etype><val>2,500</val>",
                                       "<eid>2</eid><scopeID>1</scopeID><etype>2</etype><val>3,7001,2</val>",
                                       "<eid>3</eid><scopeID>1</scopeID><etype>0</etype><val>7</val>"}));
    data->loadTableFromText("demonMonsterXMLPath",
                            rows("m", {"<mid>7</mid><difficult>1</difficult><mlevel>5</mlevel>"}));
    data->loadTableFromText("itemInfoXMLPath",
                            rows("i", {"<itemID>7001</itemID><iname>Whetstone</iname><itype>1</itype>"}));
    DailyModeTest::SetUp();
    // The tests compare the filled-in texts, so changing one here changes their expected values.
    // In the purchase question %A is the price, %B the chances bought, %C the VIP level and %D the
    // purchases left, in whatever order the text names them.
    useTexts({{"turnCardGetReward", "Got %d %s"},
              {"gold", "gold"},
              {"turnCardMax1", "Points nearly full"},
              {"turnCardMax2", "Points full"},
              {"turnCardBuy", "Buy %B for %A? (VIP %C, %D left)"},
              {"turnCardHasRun", "It fled"},
              {"39005Error3", "Box taken"},
              {"turnCardHelpType0", "%s came by"},
              {"turnCardHelpType1", "%s helped"},
              {"turnCardBTTimes", "%d battles"},
              {"monthDictionary", "Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec"},
              {"turnCardReset", "Reset for %d?"},
              {"39002Error3", "No purchase left"},
              {"diamondNotEnoughAskIfBuy", "Buy diamonds?"}});
    writeTurnCardLayouts();
    writeLayout("_TurnCard_Devil.json", LayoutBuilder("Layout", "Devils")
                                            .size(600, 800)
                                            .child(button("BackButton", 520, 740))
                                            .child(button("Button_4", 420, 740))
                                            .child(label("Label_6", 20, 740))
                                            .child(box("Layout", "Panel_8", 0, 0, 600, 700)));
    // One row of the monster list. The code finds the labels by name: Word_1 takes the health
    // left, Word_2 the monster's name, Word_3 its level, Word_4 the battles fought and Word_5 the
    // player's name.
    writeLayout("_TurnCard_DevilList.json", LayoutBuilder("Layout", "Devil")
                                                .size(600, 100)
                                                .child(label("Word_1", 0, 0))
                                                .child(label("Word_2", 100, 0))
                                                .child(label("Word_3", 200, 0))
                                                .child(label("Word_4", 300, 0))
                                                .child(label("Word_5", 400, 0))
                                                .child(label("Word_6", 0, 50))
                                                .child(box("Layout", "Panel_14", 500, 0, 90, 90))
                                                .child(button("Button", 300, 50)));
    writeLayout("_TurnCard_Journal.json", LayoutBuilder("Layout", "Journal")
                                              .size(600, 800)
                                              .child(button("BackButton", 520, 740))
                                              .child(box("Layout", "Word", 0, 0, 600, 700)));
    // One line of the journal; Word_2 takes the sentence about the helper or visitor.
    writeLayout(
        "_TurnCard_JournalWordList.json",
        LayoutBuilder("Layout", "Line").size(600, 40).child(label("Word_1", 0, 0)).child(label("Word_2", 200, 0)));
  }

  static std::string enterAnswer(const std::string& cells, int chances = 5, int skillMax = 200) {
    // The cells are pasted in as they are and have to be a complete JSON object, "{}" for an empty
    // board. The fixed figures are what later checks count on: three purchases left, the next one
    // at 10 diamonds, a reset at 20, and bgPic 2, which makes the board level 2.
    return R"([{"o":39000,"status":0,"myLastCnt":)" + std::to_string(chances) +
           R"(,"myCntRefreshTime":0,"monsterCD":0,"msMax":)" + std::to_string(skillMax) +
           R"(,"msNow":0,"buyCnt":3,"resetPrice":20,"bgPic":2,"extraprize":1,"nextBuyPrice":10,"cells":)" + cells +
           "}]";
  }
  TurnCard* openBoard(const std::string& answer) {
    showHub();
    board_ = TurnCard::create();
    // Queued before the window is posted, because showing the board is what sends request 39000.
    server.queueAnswer("39000", answer);
    const std::size_t before = server.requests().size();
    ShowWindowNotificationData::post(board_.get(), kPanelTurnCard, true);
    awaitRequests(before + 1);
    // The queries and events of the opening are taken here, so a test's first takeQueries() starts
    // with its own touches.
    takeQueries();
    takeEvents();
    return board_.get();
  }
  // Turns the card of the cell with that answer and lets the flip end.
  void turnCell(int index, const std::string& answer) {
    // The answer has to be waiting before the card is touched. The queries are left in place for
    // the caller to check.
    server.queueAnswer("39001", answer);
    const std::size_t before = server.requests().size();
    touchWidget(board_->getCardAt(index));
    awaitRequests(before + 1);
    // The flip needs time after the answer; a card that is then due to leave the board is still
    // there after these two steps.
    step(0.2f);
    step(0.2f);
  }

  // Keeps the board referenced after it is hidden, so a test can show the same one again. Another
  // openBoard call replaces it.
  platform::Ref<TurnCard> board_;
};

TEST_F(TurnCardTest, CardsLieAtTheirCellsAndABoardInProgressIsNotShuffled) {
  loginCampaign({});
  // Cell 7 is empty, so the board is one in progress.
  std::string cells = "{";
  for (int i = 1; i <= 25; ++i) {
    // A comma goes before each entry except that of cell 1, so any cell but the first can be left
    // out and the text stays valid JSON.
    if (i != 7) cells += std::string(i > 1 ? "," : "") + "\"" + std::to_string(i) + R"(":{"eid":1})";
  }
  TurnCard* board = openBoard(enterAnswer(cells + "}"));
  EXPECT_FALSE(board->isPlayShuffle());
  EXPECT_EQ(board->getBoard()->getChildren().size(), 24u);
  EXPECT_EQ(board->getCardAt(7), nullptr);
  struct Case {
    int cell;
    platform::Point at;
  } cases[] = {{1, {50, 450}}, {5, {450, 450}}, {21, {50, 50}}, {25, {450, 50}}, {13, {250, 250}}};
  // Cells are numbered row by row from the top left, five to a row and 100 apart, with y growing
  // upwards. Cell 13 has column (13 - 1) % 5 = 2 and row (13 - 1) / 5 = 2, which gives x = 50 +
  // 200 and y = 450 - 200, the point (250, 250).
  for (const Case& row : cases) {
    EXPECT_EQ(TurnCard::cellPosition(row.cell), row.at) << row.cell;
    EXPECT_EQ(board->getCardAt(row.cell)->getPosition(), row.at) << row.cell;
    EXPECT_EQ(board->getCardAt(row.cell)->getStatus(), CARD_STATUS_BACK) << row.cell;
  }
  EXPECT_EQ(textOf("Label_12"), "5/10");
}

TEST_F(TurnCardTest, AFreshBoardShufflesInAndEndsAtItsCellsFaceDown) {
  loginCampaign({});
  std::string cells = "{";
  // All 25 cells are filled, which is what marks the board as a fresh one to be shuffled in.
  for (int i = 1; i <= 25; ++i) cells += std::string(i > 1 ? "," : "") + "\"" + std::to_string(i) + R"(":{"eid":1})";
  TurnCard* board = openBoard(enterAnswer(cells + "}"));
  EXPECT_TRUE(board->isPlayShuffle());
  // Two simulated seconds, enough for the shuffle to end; before that the cards may be away from
  // their cells.
  for (int i = 0; i < 20; ++i) step(0.1f);
  for (int cell : {1, 9, 25}) {
    EXPECT_EQ(board->getCardAt(cell)->getPosition(), TurnCard::cellPosition(cell)) << cell;
    EXPECT_EQ(board->getCardAt(cell)->getStatus(), CARD_STATUS_BACK) << cell;
  }
  EXPECT_TRUE(isShown("RewardBG2"));
}

TEST_F(TurnCardTest, ATurnShowsItsPrizeAndTheCardLeavesTheBoard) {
  loginCampaign({});
  TurnCard* board = openBoard(enterAnswer(R"({"3":{"eid":2},"4":{"eid":1}})"));
  turnCell(3, R"([{"o":39001,"status":0,"leaveTime":0}])");
  EXPECT_EQ(takeQueries(), Texts{"o=39001&i=3"});
  // The chance is used up once the server has taken the turn: 5 becomes 4, in the board and in its
  // label.
  EXPECT_EQ(board->getChances(), 4);
  EXPECT_EQ(textOf("Label_12"), "4/10");
  EXPECT_EQ(toasts(), Texts{"Got 2 Whetstone"});
  // The card stays a while to show its prize and leaves within these 2.5 seconds. Cell 4 is there
  // to show that its neighbour is not removed with it.
  for (int i = 0; i < 25; ++i) step(0.1f);
  EXPECT_EQ(board->getCardAt(3), nullptr);
  EXPECT_NE(board->getCardAt(4), nullptr);
}

TEST_F(TurnCardTest, ARefusedTurnChangesNothingAndTheCardTakesTouchesAgain) {
  loginCampaign({});
  TurnCard* board = openBoard(enterAnswer(R"({"3":{"eid":2}})"));
  turnCell(3, R"([{"o":39001,"status":5}])");
  EXPECT_EQ(takeShownByEnvelope().back(), "error 39001 5");
  EXPECT_EQ(board->getChances(), 5);
  // The card has to be face down and touchable again, or a refusal would leave a cell that cannot
  // be turned any more.
  EXPECT_EQ(board->getCardAt(3)->getStatus(), CARD_STATUS_BACK);
  EXPECT_TRUE(board->getCardAt(3)->isTouchEnabled());
}

TEST_F(TurnCardTest, TurnsAskFirstWhenChancesOrSkillPointsRunOut) {
  struct Case {
    const char* name;
    int chances;
    int skillMax;
    Texts alerts;
  } cases[] = {{"no chance", 0, 200, {"Buy 10 for 10? (VIP 1, 3 left)"}},
               {"points full", 5, 0, {"Points full"}},
               {"points nearly full", 5, 5, {"Points nearly full"}},
               {"room left", 5, 11, {}}};
  for (const Case& row : cases) {
    loginCampaign({});  // no card skill points
    TurnCard* board = openBoard(enterAnswer(R"({"3":{"eid":2}})", row.chances, row.skillMax));
    // Only the alerts beyond this count are compared, so one still listed from an earlier case
    // does not disturb the next.
    const std::size_t before = alerts().size();
    // An answer is queued just for the case that sends its turn. It is a refusal, so the board
    // stays as it is.
    if (row.alerts.empty()) server.queueAnswer("39001", R"([{"o":39001,"status":5}])");
    touchWidget(board->getCardAt(3));
    if (row.alerts.empty()) {
      ASSERT_TRUE(awaitRequests(server.requests().size())) << row.name;
    }
    const Texts shown = alerts();
    EXPECT_EQ(Texts(shown.begin() + static_cast<long>(before), shown.end()), row.alerts) << row.name;
    EXPECT_EQ(takeQueries(), row.alerts.empty() ? Texts{"o=39001&i=3"} : Texts{}) << row.name;
    takeShownByEnvelope();
    // Each case hides its board before the next one opens its own.
    board->beforeHide();
    step();
  }
}

// Without chances a card asks to buy ten for diamonds: a purchase the server takes adds them and the next price, one
// it refuses changes nothing, and too few diamonds send nothing.
TEST_F(TurnCardTest, BuyingChancesAddsTenForTheirDiamonds) {
  const struct {
    const char* name;
    int diamonds;
    const char* answer;  // null: nothing is sent
    int chances;
    int diamondsAfter;
    Texts alerts;
  } cases[] = {
      {"bought", 50, R"([{"o":39002,"status":0,"diamond":40,"nextBuyPrice":20}])", 10, 40, {}},
      {"refused", 50, R"([{"o":39002,"status":3}])", 0, 50, {}},
      {"too few diamonds", 5, nullptr, 0, 5, {"Buy diamonds?"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Campaign campaign;
    campaign.diamond = c.diamonds;
    loginCampaign(campaign);
    TurnCard* board = openBoard(enterAnswer(R"({"3":{"eid":2}})", 0));
    touchWidget(board->getCardAt(3));
    ASSERT_EQ(alerts(), Texts{"Buy 10 for 10? (VIP 1, 3 left)"});
    if (c.answer) server.queueAnswer("39002", c.answer);
    const std::size_t before = server.requests().size();
    touch("AlertYesButton");
    // Waiting makes sense only where a request is expected; the case with too few diamonds is
    // checked by its empty query list instead.
    if (c.answer) {
      ASSERT_TRUE(awaitRequests(before + 1));
    }
    EXPECT_EQ(takeQueries(), c.answer ? Texts{"o=39002"} : Texts{});
    EXPECT_EQ(board->getChances(), c.chances);
    EXPECT_EQ(textOf("Label_12"), std::to_string(c.chances) + "/10");
    EXPECT_EQ(player()->getDiamond(), c.diamondsAfter);
    EXPECT_EQ(alerts(), c.alerts);
    takeShownByEnvelope();
    board->beforeHide();
    step();
  }
  // The purchase made, the next question names the next price and one purchase less.
  loginCampaign({});
  TurnCard* board = openBoard(enterAnswer(R"({"3":{"eid":2}})", 0));
  touchWidget(board->getCardAt(3));
  server.queueAnswer("39002", R"([{"o":39002,"status":0,"diamond":40,"nextBuyPrice":20}])");
  const std::size_t before = server.requests().size();
  touch("AlertYesButton");
  ASSERT_TRUE(awaitRequests(before + 1));
  // Asked directly, because the board now has chances and a touched card would be turned without
  // the question. The price comes from nextBuyPrice, and the three purchases of the enter answer
  // are down to two.
  board->askToBuy();
  EXPECT_EQ(alerts().back(), "Buy 10 for 20? (VIP 1, 2 left)");
}

// The reset asks first with its price; the server's board replaces the one shown, shuffled in, at the new level,
// with its box to open again.
TEST_F(TurnCardTest, AResetDealsTheServersNewBoard) {
  loginCampaign({});
  TurnCard* board = openBoard(enterAnswer(R"({"3":{"eid":2},"9":{"eid":1}})"));
  // Both calls expect "Reset for 20?", so the refused first reset must leave the price alone as
  // well as the board. The lambda uses EXPECT because an ASSERT would leave the lambda and not the
  // test.
  const auto reset = [&](const std::string& answer) {
    touch("ChongZhiButton");
    EXPECT_EQ(alerts().back(), "Reset for 20?");
    server.queueAnswer("39004", answer);
    const std::size_t before = server.requests().size();
    touch("AlertYesButton");
    EXPECT_TRUE(awaitRequests(before + 1));
    EXPECT_EQ(takeQueries(), Texts{"o=39004"});
  };
  // A refused reset keeps the board.
  reset(R"([{"o":39004,"status":4}])");
  EXPECT_EQ(takeShownByEnvelope().back(), "error 39004 4");
  EXPECT_EQ(player()->getDiamond(), 50);
  EXPECT_NE(board->getCardAt(3), nullptr);

  // The answer gives the balance after the price, 50 - 20 = 30, and the price of the next reset.
  // Cell 3 is missing from it on purpose: the new cells have to replace the old ones, not be
  // merged into them.
  reset(R"([{"o":39004,"status":0,"diamond":30,"resetPrice":40,"bgPic":3,)"
        R"("cells":{"1":{"eid":1},"2":{"eid":3,"mid":7}}}])");
  EXPECT_EQ(player()->getDiamond(), 30);
  EXPECT_EQ(board->getLevel(), 3);
  EXPECT_FALSE(board->isBoxTaken());
  EXPECT_TRUE(board->isPlayShuffle());
  EXPECT_NE(board->getCardAt(1), nullptr);
  EXPECT_NE(board->getCardAt(2), nullptr);
  EXPECT_EQ(board->getCardAt(3), nullptr);
  EXPECT_EQ(board->getCardAt(2)->getMid(), 7);
  // The next reset costs the new price, which the diamonds left do not cover.
  touch("ChongZhiButton");
  EXPECT_EQ(alerts().back(), "Reset for 40?");
  const std::size_t before = server.requests().size();
  touch("AlertYesButton");
  // A request that must not be sent cannot be waited for, so pending work is allowed to settle and
  // the count is compared with the one before.
  settle();
  EXPECT_EQ(server.requests().size(), before);
  EXPECT_EQ(alerts().back(), "Buy diamonds?");
  takeShownByEnvelope();
}

TEST_F(TurnCardTest, AWonMonsterBattleRemovesItsMonsterFromTheBoard) {
  loginCampaign({});
  TurnCard* board = openBoard(
      enterAnswer(R"({"3":{"eid":3,"did":7,"leaveTime":)" + std::to_string(kNow + 3600) + R"(},"4":{"eid":1}})"));
  TurnCardItem* monster = board->getCardAt(3);
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(monster->getStatus(), CARD_STATUS_FACE);
  EXPECT_EQ(board->getMonsterCards()->count(), 1);

  // The refusal keeps the test on the board, so no battle scene is started.
  server.queueAnswer("15009", R"([{"o":15009,"status":99}])");
  const std::size_t before = server.requests().size();
  touchWidget(monster);
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries(), Texts{"o=15009&type=9&duid=7&f=0"});
  // The board remembers the monster's did when the battle is asked for. The win notification
  // posted below carries no id, so this is what tells the board which card to remove.
  EXPECT_EQ(board->getBattleMid(), 7);

  // What the hub posts once it is entered again after a won battle of this type.
  platform::NotificationCenter::getInstance()->postNotification(kDevilFightWinNotification);
  step();
  EXPECT_EQ(board->getCardAt(3), nullptr);
  EXPECT_EQ(board->getMonsterCards()->count(), 0);
  EXPECT_NE(board->getCardAt(4), nullptr);
}

TEST_F(TurnCardTest, AFledMonsterRefusesItsBattle) {
  loginCampaign({});
  // The leaveTime is ten seconds in the past. The card is still on the board, but touching it
  // gives the toast and sends no request.
  TurnCard* board = openBoard(enterAnswer(R"({"3":{"eid":3,"did":7,"leaveTime":)" + std::to_string(kNow - 10) + "}}"));
  touchWidget(board->getCardAt(3));
  EXPECT_EQ(toasts(), Texts{"It fled"});
  EXPECT_TRUE(takeQueries().empty());
}

TEST_F(TurnCardTest, TheRewardBoxOfTheLevelShowsOnAnEmptyBoardAndOpensOnce) {
  loginCampaign({});
  TurnCard* full = openBoard(enterAnswer(R"({"3":{"eid":2}})"));
  // A single card left on the board is enough to keep the box hidden.
  EXPECT_FALSE(isShown("box2"));
  full->beforeHide();
  step();

  TurnCard* board = openBoard(enterAnswer("{}"));
  // The box goes with the board's level: enterAnswer gives level 2, so box2 shows and box1 does
  // not.
  EXPECT_FALSE(isShown("box1"));
  EXPECT_TRUE(isShown("box2"));
  server.queueAnswer("39005", R"([{"o":39005,"status":0}])");
  const std::size_t before = server.requests().size();
  touchWidget(find("box2")->getChildByName("box_touch"));
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries(), Texts{"o=39005"});
  EXPECT_TRUE(board->isBoxTaken());
  // Once the server has taken the request the box disappears, which is what keeps it from being
  // opened twice.
  EXPECT_FALSE(isShown("box2"));
}

// The board shown again with an answer that leaves its figures out keeps them: no chances read as 0, no free reset.
TEST_F(TurnCardTest, AnEnterAnswerWithoutItsFiguresKeepsTheBoards) {
  loginCampaign({});
  // Four chances and not the usual five, so that a fall back to a default would be noticed.
  TurnCard* board = openBoard(enterAnswer(R"({"3":{"eid":2}})", 4));
  board->beforeHide();
  step();
  // Two ways of having no figure are covered: myLastCnt is there but is an object and not a
  // number, while bgPic and the prices are left out.
  server.queueAnswer("39000", R"([{"o":39000,"status":0,"myLastCnt":{},"cells":{"3":{"eid":2}}}])");
  const std::size_t before = server.requests().size();
  // Posts the same board once more. openBoard would create a new one, which has no earlier figures
  // to keep.
  ShowWindowNotificationData::post(board, kPanelTurnCard, true);
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(board->getChances(), 4);
  EXPECT_EQ(board->getLevel(), 2);
  EXPECT_FALSE(board->isBoxTaken());
}

TEST_F(TurnCardTest, TheMonsterListStartsBattlesAndTheJournalListsTheTurns) {
  loginCampaign({});
  TurnCard* board = openBoard(enterAnswer("{}"));
  // The list works without a card on the board: the cells are empty, and the monster with did 9
  // comes from this answer alone.
  server.queueAnswer("39003", R"([{"o":39003,"status":0,"nextBattleTime":0,"list":[
      {"did":9,"p":"0","n":"Bob","mn":"Imp","ml":4,"hpScale":60,"bt":2,"lt":0}]}])");
  std::size_t before = server.requests().size();
  touch("DevilButton");
  ASSERT_TRUE(awaitRequests(before + 1));
  auto* devils = showing<TurnCardDevil>(kPanelTurnCardDevil);
  ASSERT_NE(devils, nullptr);
  ASSERT_EQ(devils->getList()->getAllItemRenders()->count(), 1);
  auto* row = static_cast<platform::ui::Widget*>(devils->getList()->getAllItemRenders()->at(0));
  // The name has to be a label in the row layout written by SetUp, since the result is used
  // without a check.
  const auto shown = [&](const char* name) {
    return dynamic_cast<platform::ui::Label*>(row->getChildByName(name))->getText();
  };
  EXPECT_EQ(shown("Word_2"), "Imp");
  EXPECT_EQ(shown("Word_5"), "Bob");
  EXPECT_EQ(shown("Word_3"), "LV.4");
  EXPECT_EQ(shown("Word_1"), "60 %");
  EXPECT_EQ(shown("Word_4"), "2 battles");

  server.queueAnswer("15009", R"([{"o":15009,"status":99}])");
  before = server.requests().size();
  touchWidget(row->getChildByName("Button"));
  ASSERT_TRUE(awaitRequests(before + 1));
  // Nothing took the queries after the list was opened, so both are here in the order they were
  // sent. The row's did becomes duid, just as a card's does.
  EXPECT_EQ(takeQueries(), (Texts{"o=39003", "o=15009&type=9&duid=9&f=0"}));
  EXPECT_EQ(board->getBattleMid(), 9);

  // The type picks the sentence: 1 gives "%s helped" and 0 gives "%s came by", filled with
  // anickname. The lines are expected in the order of the answer.
  server.queueAnswer("39006", R"([{"o":39006,"status":0,"list":[
      {"addTime":)" + std::to_string(kNow) +
                                  R"(,"mid":9,"anickname":"Eve","type":1},
      {"addTime":)" + std::to_string(kNow) +
                                  R"(,"mid":9,"anickname":"Max","type":0}]}])");
  before = server.requests().size();
  touchWidget(devils->getChildByName("Button_4"));
  ASSERT_TRUE(awaitRequests(before + 1));
  auto* journal = showing<TurnCardJournal>(kPanelTurnCardJournal);
  ASSERT_NE(journal, nullptr);
  Texts lines;
  for (const auto& row : *journal->getList()->getAllItemRenders()) {
    lines.push_back(
        dynamic_cast<platform::ui::Label*>(static_cast<platform::ui::Widget*>(row.get())->getChildByName("Word_2"))
            ->getText());
  }
  EXPECT_EQ(lines, (Texts{"Eve helped", "Max came by"}));
}

// The monster's battle as the rules engine plays it, with the example skills and terrains.
class TurnCardBattleTest : public ModeBattleTest<TurnCardTest> {
 protected:
  // Side 1 is the player's (Archer and Knight of the screens' card table); the monster, an Archer of 1 HP, stands
  // in front of them and falls to the first blow.
  static constexpr char kMonsterBattle[] = R"({"bid":8,"btype":9,"duid":"7","data":[
    {"ucid":101,"uid":1,"cid":200,"index":21,"open":1,"level":1,"star":5,"hp":224,"hpLimit":320,"atk":80,"skill":"23001"},
    {"ucid":102,"uid":1,"cid":101,"index":22,"open":1,"level":1,"star":5,"hp":308,"hpLimit":440,"atk":95,"skill":"45001"},
    {"ucid":201,"uid":2,"cid":200,"index":17,"open":1,"level":1,"star":5,"hp":1,"hpLimit":340,"atk":1,"skill":""}]})";
};

TEST_F(TurnCardBattleTest, AMonsterBeatenInItsComputedBattleLeavesTheBoard) {
  loginCampaign({});
  // Kept in a variable because the same board is sent twice, at the opening and after the battle.
  const std::string boardAnswer =
      enterAnswer(R"({"3":{"eid":3,"did":7,"leaveTime":)" + std::to_string(kNow + 3600) + R"(},"4":{"eid":1}})");
  TurnCard* board = openBoard(boardAnswer);
  ASSERT_EQ(board->getMonsterCards()->count(), 1);
  startEngine();

  // Status 0 with battle data, unlike the refusals above, so this time the battle scene really
  // starts.
  server.queueAnswer("15009", R"([{"status":0,"data":)" + std::string(kMonsterBattle) + "}]");
  server.queueAnswer("15010", R"([{"status":0}])");
  // The chat poll (19000) runs on its own timer meanwhile: the requests are found by their codes.
  const std::size_t boards = server.requestsWith("39000").size();
  touchWidget(board->getCardAt(3));
  ASSERT_TRUE(awaitRequest("15009"));
  BattleScene* battle = BattleScene::getInstance();
  // The whole battle is computed at once, after the armies' entry, and its record goes up before the board plays it.
  for (int i = 0; i < 100 && !GameNetWork::getPendingRequest("15010"); ++i) step(0.1f);
  ASSERT_TRUE(awaitRequest("15010"));
  EXPECT_TRUE(inBattle());
  // A result of 0 means undecided. The limit of 6000 steps, 600 simulated seconds, ends the loop
  // if the battle does not finish, and the check below then fails.
  for (int i = 0; i < 6000 && battle->getBattleResult() == 0; ++i) step(0.1f);
  ASSERT_EQ(battle->getBattleType(), BATTLE_TYPE_TURN_CARD_MONSTER);
  ASSERT_EQ(battle->getBattleResult(), 1);
  // The results panel appears a little after the result is set, so one more second is played
  // first.
  for (int i = 0; i < 10; ++i) step(0.1f);
  OvPanel* result = PopupManager::getInstance()->getLastPanelFromQueue(kPanelBattleResults);
  ASSERT_NE(result, nullptr);
  // Back on the board, it asks for its cells again (answered here as they were before the battle).
  server.queueAnswer("39000", boardAnswer);
  result->beforeHide();
  step();
  step();
  EXPECT_FALSE(inBattle());
  ASSERT_TRUE(awaitRequest("39000", boards + 1));
  // The fresh answer still holds the beaten monster, so card and list entry are both present.
  // Removing it is left to the notification below, and the monster's id has to outlast this answer
  // until then.
  EXPECT_EQ(board->getCardAt(3), board->getMonsterCards()->at<TurnCardItem>(0)) << "nothing removed before the hub";

  // What the hub posts when it is entered again after a won battle of this type.
  if (battle->getBattleType() == 9 && battle->getBattleResult() == 1) {
    platform::NotificationCenter::getInstance()->postNotification(kDevilFightWinNotification);
  }
  step();
  EXPECT_EQ(board->getCardAt(3), nullptr);
  EXPECT_EQ(board->getMonsterCards()->count(), 0);
  // The other card stays, so the win removes the one monster and does not clear the board.
  EXPECT_NE(board->getCardAt(4), nullptr);
  takeLog();
}

}  // namespace
