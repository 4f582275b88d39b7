/*
 * Checks the tower and the daily copies by what the screens show for given server answers, which
 * starts they refuse by themselves and the exact query of a start they send. The open helpers
 * queue an answer, post or touch the window open, wait for its request and then empty the recorded
 * queries and events, so a test sees only what it causes itself. The copies are opened as a chain,
 * from the copy window to the difficulty panel to the fighting panel, and each step needs the one
 * before. Where only the query matters, the start is answered with a refusal, status 99. The last
 * test adds the battle engine's set-up and lets a copy fight begin.
 */
#include <algorithm>

#include "app/Alert.h"
#include "battle/BattleScene.h"
#include "data/DailyCopyFunction.h"
#include "data/TowerFunction.h"
#include "kit/OvButton.h"
#include "kit/OvTileList.h"
#include "kit/OvUIBitmapNumber.h"
#include "platform/ui/ScrollView.h"
#include "screens/modes/DailyCopyLayer.h"
#include "screens/modes/TrainTowerLayer.h"
#include "tests/screens_modes/DailyModeTest.h"
#include "tests/screens_modes/ModeBattleTest.h"

namespace {

using platform::ui::TouchEventType;

// The tower: its answer on the window, the local refusals and the start types it sends.
class TrainTowerTest : public DailyModeTest {
 protected:
  // Works on a new layer and not on the one the hub keeps. Posting the window sends its request,
  // so the answer has to be queued and the requests counted before that. The wait's result is not
  // checked here; a tower that stays closed is a case of its own for the tests.
  TrainTowerLayer* openTower(const std::string& answer) {
    showHub();
    tower_ = TrainTowerLayer::create();
    server.queueAnswer("28000", answer);
    const std::size_t before = server.requests().size();
    ShowWindowNotificationData::post(tower_.get(), kPanelTrainTower, true);
    awaitRequests(before + 1);
    takeQueries();
    takeEvents();
    return tower_.get();
  }
  static std::string towerAnswer(int entries, int most, int record, const std::string& holders,
                                 const std::string& price = "[0,30]") {
    // The highest record is fixed at 12. The two prices are those of the jump entries, types 1 and
    // 2; the first floor has no price in the list. Holders and prices are pasted in as JSON.
    return R"([{"o":28000,"status":0,"enterTimes":)" + std::to_string(entries) + R"(,"maxEnterTimes":)" +
           std::to_string(most) + R"(,"highestRecord":12,"record":)" + std::to_string(record) + R"(,"price":)" + price +
           R"(,"recorder":)" + holders + "}]";
  }

  platform::Ref<TrainTowerLayer> tower_;
};

TEST_F(TrainTowerTest, ShowsTheEntriesLeftNeverBelowZeroAndTheRecordHolders) {
  loginCampaign({});
  // The window shows the entries left out of the most allowed: 3 - 1 gives 2/3. Five used of three
  // would be -2 and is shown as 0/3.
  struct Case {
    const char* name;
    int entries;
    int most;
    const char* shown;
  } cases[] = {{"one used", 1, 3, "2/3"}, {"all used", 3, 3, "0/3"}, {"more than all", 5, 3, "0/3"}};
  for (const Case& row : cases) {
    TrainTowerLayer* tower =
        openTower(towerAnswer(row.entries, row.most, 0, R"([{"name":"Bob","step":40},{"name":"Eve","step":31}])"));
    ASSERT_TRUE(tower->isShowing()) << row.name;
    EXPECT_EQ(textOf("buyTimesText"), row.shown) << row.name;
    EXPECT_EQ(textOf("recorderTitleText"), "Record holders");
    // Two holders fill the first two records, so the third one stays hidden.
    EXPECT_TRUE(isShown("Record2")) << row.name;
    EXPECT_FALSE(isShown("Record3")) << row.name;
    // The window is closed before the next row creates another one.
    tower->beforeHide();
    step();
  }
  // The label is read below Record1, since its plain name, text, doesn't say which record is
  // meant.
  openTower(towerAnswer(0, 3, 0, R"([{"name":"Bob","step":40}])"));
  EXPECT_EQ(dynamic_cast<platform::ui::Label*>(find("Record1")->getChildByName("text"))->getText(), "Bob 40F");
}

// A new day's answer without the figures keeps the day's: read as 0 the used entries would be free again.
TEST_F(TrainTowerTest, AnAnswerWithoutItsFiguresKeepsTheTowers) {
  loginCampaign({});
  TrainTowerLayer* tower = openTower(towerAnswer(1, 3, 4, R"([{"name":"Bob","step":40},{"name":"Eve","step":31}])"));
  // A successful answer that has nothing but its status.
  server.queueAnswer("28000", R"([{"o":28000,"status":0}])");
  const std::size_t before = server.requests().size();
  // Sends the tower's request a second time from the open window, as a refresh would.
  tower->HTTP_SEND_Enter();
  ASSERT_TRUE(awaitRequests(before + 1));
  TowerFunction* model = TowerFunction::getInstance();
  EXPECT_EQ(model->getEnterTimes(), 1);
  EXPECT_EQ(model->getMaxEnterTimes(), 3);
  EXPECT_EQ(model->getHighestRecord(), 12);
  // The answer's record of 4 is held as 5 in the model, and the jump buttons offer floor 6 for
  // that same record.
  EXPECT_EQ(model->getJumpRecord(), 5);
  EXPECT_EQ(model->getRecordData()->count(), 2);
  EXPECT_EQ(textOf("buyTimesText"), "2/3");
  EXPECT_TRUE(isShown("Record2"));
}

TEST_F(TrainTowerTest, NoEntryLeftOrAClosedTowerSendsNoBattle) {
  loginCampaign({});
  TrainTowerLayer* tower = openTower(towerAnswer(3, 3, 0, "[]"));
  // The handler is called without a sender; it must get by without one.
  tower->onEnterBtnClick(nullptr, TouchEventType::kEnded);
  step();
  EXPECT_EQ(toasts(), Texts{"No more entries"});
  // The chooser is created only once the entry check has passed, so null shows that the test
  // stopped at that check.
  EXPECT_EQ(tower->getChooser(), nullptr);
  tower->beforeHide();
  step();

  TrainTowerLayer* closed = openTower(R"([{"o":28000,"status":1}])");
  EXPECT_FALSE(closed->isShowing());
  // Toasts add up over a test, which is why the first refusal is listed again in front of the
  // second.
  EXPECT_EQ(toasts(), (Texts{"No more entries", "Tower closed"}));
  // The window's own requests were taken out by openTower, so anything found here would be a
  // start.
  EXPECT_TRUE(takeQueries().empty());
}

// A refusal other than "closed" shows nothing and lets the window go, so that the hub's next tap asks again instead
// of closing a window that never showed; the same refusal on the refresh of a shown window leaves it as it is.
TEST_F(TrainTowerTest, AnotherRefusalLetsTheWaitingWindowGoAndLeavesAShownOne) {
  loginCampaign({});
  showHub();
  // This test needs the hub's own panel, because it is about what the next tap on the hub's button
  // does with it.
  auto* kept = dynamic_cast<TrainTowerLayer*>(hub()->getKeptPanel(kPanelTrainTower));
  ASSERT_NE(kept, nullptr);
  // Returns the queries of the tap, so a tap that only closed a window would give an empty list.
  const auto tapTower = [&](const std::string& answer) {
    server.queueAnswer("28000", answer);
    const std::size_t before = server.requests().size();
    touchWidget(hub()->getButtonWidget("trainTowerButton"));
    awaitRequests(before + 1);
    return takeQueries();
  };
  EXPECT_EQ(tapTower(R"([{"o":28000,"status":2}])"), Texts{"o=28000"});
  EXPECT_FALSE(kept->isShowing());
  // With no showing panel left in the slot the hub is free to open the tower again.
  EXPECT_EQ(popups()->getShowingPanel(kPanelTrainTower), nullptr);
  EXPECT_TRUE(toasts().empty());

  EXPECT_EQ(tapTower(towerAnswer(1, 3, 0, "[]")), Texts{"o=28000"}) << "the next tap asks again";
  ASSERT_TRUE(kept->isShowing());
  EXPECT_EQ(textOf("buyTimesText"), "2/3");

  server.queueAnswer("28000", R"([{"o":28000,"status":2}])");
  const std::size_t before = server.requests().size();
  kept->refresh();  // as the hub does when a tower battle brings it back
  awaitRequests(before + 1);
  EXPECT_TRUE(kept->isShowing());
  EXPECT_EQ(textOf("buyTimesText"), "2/3");
  takeEvents();
}

TEST_F(TrainTowerTest, AShortRecordOffersOnlyTheFirstFloorCentredAndFree) {
  loginCampaign({});
  TrainTowerLayer* tower = openTower(towerAnswer(0, 3, 0, "[]"));
  tower->onEnterBtnClick(nullptr, TouchEventType::kEnded);
  step();
  EnterTypeChoosePanel* chooser = tower->getChooser();
  ASSERT_NE(chooser, nullptr);
  ASSERT_TRUE(chooser->isShowing());
  // The choice for the first floor moves to 300, 300 when it stands alone. In the next test, with
  // all three on show, it is at 20, 200.
  EXPECT_EQ(chooser->getChoice(0)->getPosition(), (platform::Point{300, 300}));
  EXPECT_FALSE(isShown("Enter1Button"));
  EXPECT_FALSE(isShown("Enter2Button"));
  EXPECT_EQ(textOf("PriceTF"), "Free");
  EXPECT_FALSE(isShown("DiamondIcon"));
  EXPECT_EQ(textOf("Label"), "From floor 1");

  // Free, so no diamond check stands in the way.
  server.queueAnswer("15009", R"([{"o":15009,"status":99}])");
  const std::size_t before = server.requests().size();
  touchWidget(chooser->getChoice(0)->getButton());
  ASSERT_TRUE(awaitRequests(before + 1));
  // duid carries the chosen entry type: 0 for the first floor here, 1 for the jump in the next
  // test. The type of a tower start is 8.
  EXPECT_EQ(takeQueries(), Texts{"o=15009&type=8&duid=0&f=0"});
  EXPECT_FALSE(chooser->isShowing());
}

TEST_F(TrainTowerTest, ALongRecordOffersTheJumpsAtTheirPricesAndChecksTheDiamonds) {
  Campaign campaign;
  // Set between the two prices below: 20 diamonds pay for the jump at 10 but not for the one at
  // 30.
  campaign.diamond = 20;
  loginCampaign(campaign);
  TrainTowerLayer* tower = openTower(towerAnswer(0, 3, 4, "[]", "[10,30]"));
  tower->onEnterBtnClick(nullptr, TouchEventType::kEnded);
  step();
  EnterTypeChoosePanel* chooser = tower->getChooser();
  ASSERT_NE(chooser, nullptr);
  // The buttons have children of the same names, so a label is looked up below the button of its
  // type.
  const auto labelOf = [&](int type, const char* child) {
    return dynamic_cast<platform::ui::Label*>(chooser->getChoice(type)->getButton()->getChildByName(child))->getText();
  };
  EXPECT_EQ(chooser->getChoice(0)->getPosition(), (platform::Point{20, 200}));
  EXPECT_TRUE(isShown("Enter1Button"));
  EXPECT_TRUE(isShown("Enter2Button"));
  // Both jumps start at the same floor and differ in price and in what is kept.
  EXPECT_EQ(labelOf(1, "Label"), "From floor 6");
  EXPECT_EQ(labelOf(2, "Label"), "From floor 6");
  EXPECT_EQ(labelOf(1, "PriceTF"), "10");
  EXPECT_EQ(labelOf(2, "PriceTF"), "30");
  EXPECT_EQ(labelOf(2, "DesTF"), "Jump, keep all");

  // 30 is more than the 20 diamonds owned, so the offer to buy some comes up and no start is sent.
  touchWidget(chooser->getChoice(2)->getButton());
  EXPECT_EQ(alerts(), Texts{"Buy diamonds?"});
  EXPECT_TRUE(takeQueries().empty());

  server.queueAnswer("15009", R"([{"o":15009,"status":99}])");
  const std::size_t before = server.requests().size();
  chooser->getChoice(1)->getButton()->setVisible(true);
  touchWidget(chooser->getChoice(1)->getButton());
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries(), Texts{"o=15009&type=8&duid=1&f=0"});
}

// The daily copies: which copy opens, the difficulties by level, the fighting panel's pass and its checks.
class DailyCopyTest : public DailyModeTest {
 protected:
  // opened is a comma list of copy types and the entries used are keyed by the same types, 1 for
  // the physical and 2 for the magic copy.
  static std::string copyAnswer(const std::string& opened, int physical = 0, int magic = 0) {
    return R"([{"o":37000,"status":0,"opened":")" + opened + R"(","todayEnterTimes":{"1":)" + std::to_string(physical) +
           R"(,"2":)" + std::to_string(magic) + "}}]";
  }
  // Has to run before openDifficulties and openFight, which work on the copies_ set here. As with
  // the tower, the answer is queued before the window is posted.
  DailyCopyLayer* openCopies(const std::string& answer) {
    showHub();
    copies_ = DailyCopyLayer::create();
    server.queueAnswer("37000", answer);
    const std::size_t before = server.requests().size();
    ShowWindowNotificationData::post(copies_.get(), kPanelDailyCopy, true);
    awaitRequests(before + 1);
    takeQueries();
    takeEvents();
    return copies_.get();
  }
  // Only 1 and 2 press a button. The result is null if the last panel in the difficulty queue is
  // not a difficulty panel, so the callers check it.
  DailyCopyDifficultyPanel* openDifficulties(int type) {
    if (type == 1) copies_->clickPhysicalBtn(nullptr, TouchEventType::kEnded);
    if (type == 2) copies_->clickMagicBtn(nullptr, TouchEventType::kEnded);
    step();
    // Held by the test: it lets go of itself once a difficulty is chosen.
    difficulties_ = lastOf<DailyCopyDifficultyPanel>(kPanelDailyCopyDifficulty);
    return difficulties_.get();
  }
  // The fighting panel of that difficulty, with the copies' state of the answer.
  DailyCopyFightingPanel* openFight(DailyCopyDifficultyPanel* panel, int difficulty, const std::string& answer) {
    // Choosing a difficulty asks for the copies' state once more before the fight opens, so a
    // second answer is needed even though openCopies has had one.
    server.queueAnswer("37000", answer);
    const std::size_t before = server.requests().size();
    touchWidget(panel->getDifficultyButton(difficulty));
    awaitRequests(before + 1);
    takeQueries();
    takeEvents();
    // Stays null when no fight was opened; the tests check that before they go on.
    return panel->getFightingPanel();
  }

  platform::Ref<DailyCopyLayer> copies_;
  platform::Ref<DailyCopyDifficultyPanel> difficulties_;
};

TEST_F(DailyCopyTest, OnlyTheOpenCopiesTakeTouches) {
  loginCampaign({});
  DailyCopyLayer* copies = openCopies(copyAnswer("2"));
  EXPECT_TRUE(copies->isShowing());
  EXPECT_EQ(textOf("Tip"), "Two a day");
  EXPECT_FALSE(copies->getPhysicalButton()->isBright());
  EXPECT_FALSE(copies->getPhysicalButton()->isTouchEnabled());
  EXPECT_TRUE(copies->getMagicButton()->isBright());
  EXPECT_TRUE(copies->canEnterBattle(2));
  EXPECT_FALSE(copies->canEnterBattle(1));

  DailyCopyDifficultyPanel* panel = openDifficulties(2);
  ASSERT_NE(panel, nullptr);
  // The panel takes its copy type from the button that was pressed, and the pass is worked out
  // from it later.
  EXPECT_EQ(panel->getCopyTpye(), 2);
  // The difficulty panel opens in a queue of its own, unlike the map's stage panel, which joins
  // the queue of the map.
  EXPECT_EQ(hubWindows(), (Texts{"76 in 76", "77 in 77"}));
}

TEST_F(DailyCopyTest, AClosedCopyIsNotShown) {
  loginCampaign({});
  DailyCopyLayer* copies = openCopies(R"([{"o":37000,"status":1}])");
  EXPECT_FALSE(copies->isShowing());
  EXPECT_EQ(toasts(), Texts{"Copy closed"});
}

TEST_F(DailyCopyTest, DifficultiesOpenByLevelAndTheHighestScrollsIntoView) {
  // A difficulty takes 180 of the inner width, and the width doesn't go below 540, room for three:
  // 2 gives 540, 5 gives 900 and 6 gives 1080. The inner container moves left by what goes beyond
  // 540, so -360 for 900, which brings the highest open one into view. Three entries used of two
  // still show as 0/2.
  struct Case {
    const char* name;
    int level;
    int entries;
    int highest;
    float innerWidth;
    float innerX;
    const char* entriesShown;
  } cases[] = {{"level 10", 10, 1, 2, 540, 0, "1/2"},
               {"level 25", 25, 2, 5, 900, -360, "0/2"},
               {"level 30", 30, 3, 6, 1080, -540, "0/2"}};
  for (const Case& row : cases) {
    Campaign campaign;
    campaign.level = row.level;
    loginCampaign(campaign);
    openCopies(copyAnswer("1,2", row.entries));
    DailyCopyDifficultyPanel* panel = openDifficulties(1);
    ASSERT_NE(panel, nullptr) << row.name;
    EXPECT_EQ(panel->getMaxDiff(), row.highest) << row.name;
    EXPECT_EQ(textOf("canEnterTimesTF"), row.entriesShown) << row.name;
    EXPECT_EQ(panel->getScrollView()->getInnerContainerSize().width, row.innerWidth) << row.name;
    EXPECT_EQ(panel->getScrollView()->getInnerContainer()->getPosition().x, row.innerX) << row.name;
    // Up to three difficulties fit into the view, so scrolling is switched on only from the
    // fourth.
    EXPECT_EQ(panel->getScrollView()->isTouchEnabled(), row.highest >= 4) << row.name;
    for (int d = 1; d <= 6; ++d) {
      EXPECT_EQ(panel->getDifficultyButton(d)->isBright(), d <= row.highest) << row.name << " " << d;
      // The first three take touches even while locked, so that a tap can name the level needed.
      // Those from the fourth on don't react until they are open.
      EXPECT_EQ(panel->getDifficultyButton(d)->isTouchEnabled(), d <= row.highest || d <= 3) << row.name << " " << d;
    }
    panel->beforeHide();
    copies_->beforeHide();
    step();
  }
}

TEST_F(DailyCopyTest, ALockedEasyDifficultyNamesItsLevelAndAnOpenOneOpensTheFight) {
  loginCampaign({});  // level 10
  openCopies(copyAnswer("1,2"));
  DailyCopyDifficultyPanel* panel = openDifficulties(2);
  // Level 10 is below the 15 that the third difficulty asks for, so the tap leaves a toast and no
  // fighting panel.
  panel->clickDiff3Btn(nullptr, TouchEventType::kEnded);
  step();
  EXPECT_EQ(toasts(), Texts{"Level 15 needed"});
  EXPECT_EQ(panel->getFightingPanel(), nullptr);

  DailyCopyFightingPanel* fight = openFight(panel, 2, copyAnswer("1,2"));
  ASSERT_NE(fight, nullptr);
  EXPECT_TRUE(fight->isShowing());
  // The difficulty panel makes way for the fight, which is why the fixture holds a reference to
  // it.
  EXPECT_FALSE(panel->isShowing());
  // The magic copy's passes follow the six of the physical copy: 6 + 2 = 8.
  EXPECT_EQ(fight->chosePassId(), 8);
  EXPECT_EQ(textOf("Word_2"), "7");
  EXPECT_EQ(fight->getMonsterList()->getAvailableData()->count(), 2);
  // The item and the spell; the gold entry is not shown.
  EXPECT_EQ(fight->getRewardList()->getChildren().size(), 2u);
}

TEST_F(DailyCopyTest, ThePassOfACopyAndDifficulty) {
  // Neither log-in nor window is needed, as the pass depends only on the type and difficulty set
  // below.
  const platform::Ref<DailyCopyFightingPanel> fight{DailyCopyFightingPanel::create()};
  // The pass is (type - 1) * 6 + difficulty: 2 and 3 give 9. A difficulty outside 1 to 6 counts as
  // the sixth, so 2 and 0 give 12 and 1 and 9 give 6.
  struct Case {
    int type;
    int difficulty;
    int pass;
  } cases[] = {{1, 1, 1}, {1, 6, 6}, {2, 3, 9}, {2, 6, 12}, {2, 0, 12}, {1, 9, 6}};
  for (const Case& row : cases) {
    fight->setCopyTpye(row.type);
    fight->setCopydifficulty(row.difficulty);
    EXPECT_EQ(fight->chosePassId(), row.pass) << row.type << " " << row.difficulty;
  }
}

TEST_F(DailyCopyTest, TheFightChecksEntriesCardSpaceAndEnergyBeforeItStarts) {
  // Each of the first three rows fails exactly one check: two entries used of two, 10 - 6 = 4 free
  // slots, or 6 energy. The last row has one entry and five slots left, so its start goes out.
  struct Case {
    const char* name;
    int physicalEntries;
    int cardLimit;
    int ap;
    Texts toasts;
    Texts alerts;
    bool sent;
  } cases[] = {
      {"no entry left", 2, 50, 40, {"No more entries"}, {}, false},
      {"four free slots", 0, 10, 40, {}, {"Bag almost full"}, false},
      {"too little energy", 0, 50, 6, {}, {"Buy energy?"}, false},
      {"five free slots", 1, 11, 40, {"Start refused"}, {}, true},
  };
  for (const Case& row : cases) {
    Campaign campaign;
    campaign.cardLimit = row.cardLimit;
    campaign.ap = row.ap;
    loginCampaign(campaign);
    openCopies(copyAnswer("1,2", row.physicalEntries));
    DailyCopyFightingPanel* fight = openFight(openDifficulties(1), 2, copyAnswer("1,2", row.physicalEntries));
    ASSERT_NE(fight, nullptr) << row.name;
    // Queued only for the row that sends a start, so no answer is left waiting after the others.
    if (row.sent) server.queueAnswer("15009", R"([{"o":15009,"status":99}])");
    const std::size_t toastsBefore = toasts().size();
    const std::size_t alertsBefore = alerts().size();
    const std::size_t before = server.requests().size();
    fight->onBattleClicked(nullptr, TouchEventType::kEnded);
    if (row.sent) {
      ASSERT_TRUE(awaitRequests(before + 1)) << row.name;
    }
    step();
    // The screens of the earlier rows keep their toasts and alerts; an alert's text counts among the toasts too.
    const Texts toasted = toasts();
    // alerts() builds a new list at each call. It is kept in a variable because the two iterators
    // below have to come from the same list.
    const Texts alerted = alerts();
    Texts newToasts(toasted.begin() + toastsBefore, toasted.end());
    const Texts newAlerts(alerted.begin() + alertsBefore, alerted.end());
    // What remains are the real toasts: a text that also came up as a new alert is taken out of
    // the list.
    std::erase_if(newToasts, [&](const std::string& text) { return std::ranges::count(newAlerts, text) > 0; });
    EXPECT_EQ(newToasts, row.toasts) << row.name;
    EXPECT_EQ(newAlerts, row.alerts) << row.name;
    // duid is the pass, here 2 for the physical copy at difficulty 2, and tid is the chosen team,
    // which starts as 0.
    EXPECT_EQ(takeQueries(), row.sent ? Texts{"o=15009&type=5&duid=2&f=0&tid=0"} : Texts{}) << row.name;
    fight->beforeHide();
    copies_->beforeHide();
    showHub();
  }
}

// The fight's answer without the day's entries keeps them: read as 0 a copy used up would open again.
TEST_F(DailyCopyTest, AnAnswerWithoutTheEntriesKeepsTheDays) {
  loginCampaign({});
  // Two entries used in the physical copy, the day's limit, and one in the magic copy; two
  // different numbers show that each type keeps its own.
  openCopies(copyAnswer("1,2", 2, 1));
  // The second answer has an empty list of entries and no list of open copies. Both must stay as
  // the first answer set them.
  DailyCopyFightingPanel* fight = openFight(openDifficulties(1), 2, R"([{"o":37000,"status":0,"todayEnterTimes":{}}])");
  ASSERT_NE(fight, nullptr);
  DailyCopyFunction* copies = DailyCopyFunction::getInstance();
  EXPECT_EQ(copies->getEnterTimes(1), 2);
  EXPECT_EQ(copies->getEnterTimes(2), 1);
  EXPECT_EQ(copies->getOpenedPass(), "1,2");
  // The kept count of 2 has to stop the start. The number of requests must not grow, which is
  // checked besides the toast.
  const std::size_t before = server.requests().size();
  fight->onBattleClicked(nullptr, TouchEventType::kEnded);
  step();
  EXPECT_EQ(server.requests().size(), before) << "no entry left";
  EXPECT_EQ(toasts().back(), "No more entries");
}

TEST_F(DailyCopyTest, AnEmptyTeamCannotBeChosen) {
  loginCampaign({});
  openCopies(copyAnswer("1,2"));
  DailyCopyFightingPanel* fight = openFight(openDifficulties(1), 1, copyAnswer("1,2"));
  ASSERT_NE(fight, nullptr);
  // Only team 0 has a card after the log-in, so this button points to an empty team and the choice
  // stays at 0.
  fight->onGP2Clicked(nullptr, TouchEventType::kEnded);
  step();
  EXPECT_EQ(toasts(), Texts{"Team empty"});
  EXPECT_EQ(fight->getCurrentGp(), 0);
  EXPECT_TRUE(takeQueries().empty());
}

// A start of another battle whose price the player declined leaves no price to pay for the copy's fight.
using DailyCopyBattleTest = ModeBattleTest<DailyCopyTest>;

TEST_F(DailyCopyBattleTest, ACopyFightAfterADeclinedBattlePriceCostsNoDiamonds) {
  loginCampaign({});
  showHub();
  startEngine();
  // Taken before the first start, so that a charge at either start would show in the comparison at
  // the end.
  const int diamonds = player()->getDiamond();
  BattleScene* scene = BattleScene::getInstance();
  // This answer doesn't begin the battle but names a price, and the scene asks the player before
  // it goes on.
  server.queueAnswer("15009", R"([{"o":15009,"status":123,"price":30}])");
  std::size_t before = server.requests().size();
  scene->request4BeginBattle("105", BATTLE_TYPE_CAMPAIGN, BEGIN_BATTLE_NORMAL, "");
  ASSERT_TRUE(awaitRequests(before + 1));
  step();
  EXPECT_EQ(alerts(), Texts{"Pay 30 diamonds?"});
  touch("AlertCancelButton");

  // The copy's answer names no price. If the 30 of the declined battle were still remembered, the
  // player's 50 diamonds would drop to 20 here.
  server.queueAnswer("15009", R"([{"status":0,"data":{"bid":8,"btype":5,"duid":"2","data":[
    {"ucid":11,"uid":1,"cid":100,"index":21,"open":1,"level":20,"star":5,"hp":150,"hpLimit":320,"atk":80,"skill":"1001"},
    {"ucid":301,"uid":2,"cid":101,"index":17,"open":1,"level":1,"star":5,"hp":1,"hpLimit":340,"atk":1,"skill":""}]}}])");
  before = server.requests().size();
  scene->request4BeginCopy("2", BATTLE_TYPE_DAILY_COPY, 0);
  ASSERT_TRUE(awaitRequests(before + 1));
  // Shows that the fight really began; otherwise an unchanged number of diamonds would prove
  // nothing.
  EXPECT_TRUE(inBattle());
  EXPECT_EQ(player()->getDiamond(), diamonds);
  takeQueries();
}

}  // namespace
