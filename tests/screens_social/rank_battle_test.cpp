/*
 * Tests the arena window: opponent order, head icons, the reward count-down, the purchase of extra
 * battles and the windows opened from it. openArena() queues the 20000 answer and shows the panel;
 * its figures (battles left, purchases made, price list, rank) then feed the purchase dialog, the
 * rank board and the battle records. Tests that buy or refresh queue an answer and call mark()
 * before the action, then awaitOne() before they compare. Several answers are refused or
 * incomplete on purpose, to show that the arena keeps what it had.
 */
#include <string>
#include <vector>

#include "kit/OvButton.h"
#include "kit/OvNumericStepper.h"
#include "kit/OvText.h"
#include "screens/social/BattleRecordLayer.h"
#include "screens/social/BuyTimePanel.h"
#include "screens/social/OtherPlayerLayer.h"
#include "screens/social/RankBattleLayer.h"
#include "screens/social/RankScreenTexts.h"
#include "tests/screens_social/RankScreenTest.h"

namespace {

// Three opponents out of rank order; the player's own entry ("77") has the name of another player, so only its uid
// tells it apart. Price list 10, 20, 40 with one purchase made today.
const std::string kArena = R"([{"o":20000,"status":0,"battletimes":3,"selfRank":12,"winrate":57,"buyTimes":1,
  "buyPrice":"10,20,40","cdtime":0,"data":[
    {"id":"31","userIcon":"knight_1","name":"Bo","level":20,"rate":40,"rank":15,"times":9},
    {"id":"77","userIcon":"head3","name":"Cy","level":5,"rate":57,"rank":12,"times":4},
    {"id":"32","userIcon":"../x","name":"Aria","level":30,"rate":70,"rank":3,"times":30}]}])";

// Fixture that adds the daily purchase limits per privilege level and holds the arena under test.
class RankBattleTest : public RankScreenTest {
 protected:
  void SetUp() override {
    RankScreenTest::SetUp();
    // Level 0 may buy no battles and level 1 may buy 3 a day. Most purchase tests rest on the 3:
    // with one purchase made, 2 are left.
    DataManager::getInstance()->loadTableFromText(
        "VIPXMLPath", rows("v", {"<vip>0</vip><rankBattle>0</rankBattle>", "<vip>1</vip><rankBattle>3</rankBattle>"}));
  }

  // The arena as the hub opens it: it appears once the 20000 answer is in.
  RankBattleLayer* openArena(const std::string& answer = kArena) {
    server.queueAnswer("20000", answer);
    arena = RankBattleLayer::create();
    open(arena.get(), kPanelRankBattle);
    // The count is read after open(), so this waits for the requests already sent and not for a
    // further one.
    EXPECT_TRUE(awaitRequests(server.requests().size()));
    step();
    takeQueries();
    return arena;
  }
  UserVO* opponentAt(int row) { return dynamic_cast<UserVO*>(listRows(arena->getList())[row]->getData()); }
  // Opens the purchase dialog with the "add" button.
  BuyTimePanel* openPurchase() {
    touch("add");
    // Null when the touch opened no dialog, which the test for privilege level 0 relies on.
    return showing<BuyTimePanel>(kPanelBuyTime);
  }

  // Held by a counted reference, so a test can still ask the arena whether it is showing after a
  // refused entry.
  platform::Ref<RankBattleLayer> arena;
};

// The answer lists ranks 15, 12 and 3, so the rows must come out as uids 32, 77 and 31.
TEST_F(RankBattleTest, ShowsOpponentsByRankWithoutABattleButtonOnThePlayersOwnRow) {
  openArena();
  ASSERT_TRUE(arena->isShowing());
  EXPECT_EQ(textOf("selfRankText"), "12");
  EXPECT_EQ(textOf("LeftTimeTF"), "3");
  const std::vector<OvListItemRender*> rows = listRows(arena->getList());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(opponentAt(0)->uid, "32") << "best rank first";
  EXPECT_EQ(opponentAt(2)->uid, "31");
  EXPECT_EQ(textIn(rows[0], "RankTF"), "Rank 3");
  EXPECT_EQ(textIn(rows[0], "WinRateTF"), "70%");
  EXPECT_EQ(textIn(rows[0], "WinRateDesTF"), "Wins");
  // The row of uid 77 is the player's, whatever its name; "Aria" of uid 32 is another player of the same name.
  EXPECT_TRUE(shownIn(rows[0], "BattleButton"));
  EXPECT_FALSE(shownIn(rows[1], "BattleButton"));
  EXPECT_TRUE(shownIn(rows[2], "BattleButton"));
}

// Accepted names here hold only letters, digits and underscores. A path, a space, an empty name
// and a percent sign are refused, and the picture for an empty card takes their place.
TEST_F(RankBattleTest, AHeadIconBecomesAFileNameOnlyWhenItIsSafe) {
  configure({{"cardResources", "cards/%gx%g/%s"}});
  const std::string empty = GameUtils::GetCardStatusAddress(CARD_STATUS::kEmpty, CARD_SIZE::kSmall);
  struct Case {
    std::string icon;
    bool safe;
  } cases[] = {{"knight_1", true}, {"../x", false}, {"a b", false}, {"", false}, {"x%s", false}, {"A9_z", true}};
  for (const Case& c : cases) {
    EXPECT_EQ(rank_screens::isSafeFileName(c.icon), c.safe) << c.icon;
    const std::string image = rank_screens::headIconImage(c.icon);
    if (c.safe) {
      EXPECT_EQ(image, GameUtils::getFilePathFromCardFolder(c.icon, CARD_SIZE::kSmall, FileExtension::kJpg));
    } else {
      EXPECT_EQ(image, empty) << c.icon;
    }
  }
  takeProblems();
}

TEST_F(RankBattleTest, AFailedEnterToastsAndTheArenaDoesNotOpen) {
  openArena(R"([{"o":20000,"status":4}])");
  EXPECT_FALSE(arena->isShowing());
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 20000 4"}));
}

// Worked through: noon leaves 8 hours; 7 h 59 min later one minute is left; one second past 20:00
// the target is the next day, 86400 - 1 seconds away, hence 23:59:59.
TEST_F(RankBattleTest, TheRewardCountDownRunsTo2000ServerTime) {
  struct Case {
    const char* name;
    int serverTime;
    std::string shown;
  } cases[] = {
      {"noon", kNoon, "8:00:00"},
      {"19:59:00", kNoon + 7 * 3600 + 59 * 60, "0:01:00"},
      {"20:00:01", kNoon + 8 * 3600 + 1, "23:59:59"},
  };
  useTexts({{"HMSTimeFormat", "%H:%M:%S"}});
  openArena();
  for (const Case& c : cases) {
    OvTimeManager::getInstance()->setSystemTime(c.serverTime);
    // Posted by hand so that the text is worked out for exactly the time just set, without letting
    // the clock run on.
    platform::NotificationCenter::getInstance()->postNotification(kSystemTimeChangedNotification);
    EXPECT_EQ(textOf("timerText"), c.shown) << c.name;
  }
}

TEST_F(RankBattleTest, ThePriceSumsTheListFromTodaysPurchasesOnAndRepeatsItsLastPrice) {
  openArena();
  // One purchase made: the next ones cost 20, 40, then 40 again.
  EXPECT_EQ(arena->buyTimePriceFuc(1), 20);
  // The sum starts at index 1, the number of purchases already made: 20 + 40, then the last price
  // once more, 40, makes 100.
  EXPECT_EQ(arena->buyTimePriceFuc(3), 100);
  EXPECT_EQ(arena->buyTimePriceFuc(0), 0);
  EXPECT_EQ(arena->getLeftBuyTime(), 2) << "privilege level 1 allows 3 a day";

  BuyTimePanel* dialog = openPurchase();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(hubWindows(), (Texts{"51 in 51", "17 in 51"}));
  EXPECT_EQ(textOf("TitleTF"), "VIP 1 may buy 2");
  EXPECT_EQ(textOf("NumTF"), "20");
  dialog->getStepper()->onNextBtnClick();
  EXPECT_EQ(textOf("NumTF"), "60");
  // The maximum is the number of purchases left, 3 - 1 = 2, so the stepper cannot ask for more
  // than the day allows.
  EXPECT_EQ(dialog->getStepper()->getMaximum(), 2);

  // Buying two for 60 of the player's 50 diamonds asks to top up and sends nothing.
  touch("AlertYesButton");
  EXPECT_FALSE(dialog->isShowing());
  EXPECT_EQ(textOf("ContentTF"), "Top up?");
  EXPECT_TRUE(takeQueries().empty());
}

TEST_F(RankBattleTest, BuyingBattlesFollowsTheAnswerAndAFailureChangesNothing) {
  openArena();
  openPurchase();
  server.queueAnswer("20004", R"([{"o":20004,"status":0,"leftTimes":4,"buyTimes":2,"diamond":100}])");
  mark();
  touch("AlertYesButton");
  ASSERT_TRUE(awaitOne());
  EXPECT_EQ(takeQueries(), Texts{"o=20004&n=1"});
  EXPECT_EQ(textOf("LeftTimeTF"), "4");
  // The balance is taken from the answer and not worked out locally: 50 minus the price of 20
  // would give 30.
  EXPECT_EQ(player()->getDiamond(), 100);
  EXPECT_EQ(arena->getBuyTimes(), 2);

  openPurchase();
  // The figures differ from the current ones in every member, so any that slipped through from a
  // refused answer would show below.
  server.queueAnswer("20004", R"([{"o":20004,"status":2,"leftTimes":9,"buyTimes":3,"diamond":0}])");
  takeShownByEnvelope();
  mark();
  touch("AlertYesButton");
  ASSERT_TRUE(awaitOne());
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 20004 2"}));
  EXPECT_EQ(textOf("LeftTimeTF"), "4");
  EXPECT_EQ(player()->getDiamond(), 100);
  EXPECT_EQ(arena->getBuyTimes(), 2);

  // An answer that does not give the diamonds leaves them as they are.
  openPurchase();
  // The refusal did not count as a purchase, so 3 - 2 = 1 is still left, at a price of 40 that the
  // 100 diamonds cover.
  server.queueAnswer("20004", R"([{"o":20004,"status":0,"leftTimes":5,"buyTimes":3}])");
  mark();
  touch("AlertYesButton");
  ASSERT_TRUE(awaitOne());
  EXPECT_EQ(textOf("LeftTimeTF"), "5");
  EXPECT_EQ(player()->getDiamond(), 100);
}

// Answers without the arena's figures keep them: no fights left read from a missing count would block the arena.
TEST_F(RankBattleTest, AnswersWithoutTheFiguresKeepTheArenas) {
  openArena();
  openPurchase();
  server.queueAnswer("20004", R"([{"o":20004,"status":0}])");
  mark();
  touch("AlertYesButton");
  ASSERT_TRUE(awaitOne());
  EXPECT_EQ(arena->getLeftTimes(), 3);
  EXPECT_EQ(textOf("LeftTimeTF"), "3");
  EXPECT_EQ(arena->getBuyTimes(), 1);

  // The new day's answer without its members keeps the figures and the opponents.
  const std::size_t opponents = listRows(arena->getList()).size();
  server.queueAnswer("20000", R"([{"o":20000,"status":0}])");
  mark();
  arena->refresh();
  ASSERT_TRUE(awaitOne());
  step();
  EXPECT_EQ(arena->getLeftTimes(), 3);
  EXPECT_EQ(arena->getSelfRank(), 12);
  EXPECT_EQ(arena->getBuyTimes(), 1);
  // Still 20, which needs both the kept price list and the kept count of one purchase.
  EXPECT_EQ(arena->buyTimePriceFuc(1), 20);
  EXPECT_EQ(listRows(arena->getList()).size(), opponents);
}

TEST_F(RankBattleTest, WithoutPurchasesLeftTheStepperStandsAtZeroAndConfirmingToasts) {
  // Three purchases made against a limit of 3 leave none, so the stepper's range shrinks to zero
  // and neither button is lit.
  openArena(R"([{"o":20000,"status":0,"battletimes":0,"buyTimes":3,"buyPrice":[10],"data":[]}])");
  BuyTimePanel* dialog = openPurchase();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getStepper()->getValue(), 0);
  EXPECT_FALSE(dialog->getStepper()->getPreviousButton()->isBright());
  EXPECT_FALSE(dialog->getStepper()->getNextButton()->isBright());
  touch("AlertYesButton");
  EXPECT_EQ(toasts(), Texts{"No purchases left"});
  EXPECT_TRUE(takeQueries().empty());
}

// Without a price list a purchase has no price: it is refused as when none is left, never given for nothing.
TEST_F(RankBattleTest, WithoutAPriceListConfirmingToastsAndSendsNothing) {
  // With one purchase made two would still be allowed, so the refusal can only come from the empty
  // price list.
  openArena(R"([{"o":20000,"status":0,"battletimes":0,"buyTimes":1,"buyPrice":[],"data":[]}])");
  ASSERT_NE(openPurchase(), nullptr);
  touch("AlertYesButton");
  EXPECT_EQ(toasts(), Texts{"No purchases left"});
  EXPECT_TRUE(takeQueries().empty());
  EXPECT_EQ(player()->getDiamond(), 50);
}

TEST_F(RankBattleTest, PrivilegeLevelZeroNeverOpensThePurchase) {
  // The login is replaced before the arena opens, so that the arena meets a player of level 0,
  // whose limit in the table is 0.
  loginWith(R"([{"o":10001,"status":0,"systime":1709179200,"key":"k","uid":"77","nickname":"Aria","level":5,
    "vip":0,"diamond":50}])");
  openArena();
  EXPECT_EQ(openPurchase(), nullptr);
  EXPECT_EQ(toasts(), Texts{"VIP only"});
}

TEST_F(RankBattleTest, SubWindowsOpenThroughTheHubWithTheArenasFigures) {
  openArena();
  server.queueAnswer("20003", R"([{"o":20003,"data":[]}])");
  mark();
  touch("rankBoardButton");
  ASSERT_TRUE(awaitOne());
  EXPECT_EQ(hubWindows(), (Texts{"51 in 51", "52 in 51"}));
  // The board's own answer has no figures, so 12 and 57% can only come from the arena.
  EXPECT_EQ(textOf("myrank"), "12");
  EXPECT_EQ(textOf("myWinRateTF"), "57%");
  EXPECT_EQ(takeQueries(), Texts{"o=20003"});
  touch("BackButton");

  server.queueAnswer("20002", R"([{"o":20002,"data":[]}])");
  mark();
  touch("battleRecordButton");
  ASSERT_TRUE(awaitOne());
  auto* records = showing<BattleRecordLayer>(kPanelBattleRecord);
  ASSERT_NE(records, nullptr);
  // Again the arena's number: battletimes was 3, and the 20002 answer does not mention it.
  EXPECT_EQ(records->getChances(), 3);
}

TEST_F(RankBattleTest, TouchingAnOpponentsHeadOpensTheirProfile) {
  openArena();
  server.queueAnswer("23009", R"([{"o":23009,"status":1}])");
  mark();
  // Row 2 is the opponent ranked 15, uid 31, which the query must name. The refused answer does
  // not matter, as the test checks only that the profile is asked for.
  touchIn(listRows(arena->getList())[2], "HeadIcon");
  ASSERT_TRUE(awaitOne());
  EXPECT_EQ(hubWindows(), (Texts{"51 in 51", "24 in 51"}));
  EXPECT_EQ(takeQueries(), Texts{"o=23009&f=31"});
  takeShownByEnvelope();
  takeProblems();  // the profile's layout is not among this suite's files
}

}  // namespace
