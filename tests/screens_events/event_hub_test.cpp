/*
 * Tests the event window: its four tabs, their red points, the meal that can be eaten at set
 * hours, and the tutorial steps that lead into it. The tests open the window themselves, except
 * for one that posts an open request and takes the window from the fixture's hub. Remind flags
 * drive the red points and the meal button, while touching a tab or calling refresh() sends the
 * requests that the tests compare. Answers have to be prepared before the touch that asks for
 * them, and queries are taken between phases so that each check sees only its own.
 */
#include "data/GoodsVO.h"
#include "kit/OvButton.h"
#include "kit/OvViewStack.h"
#include "kit/ToggleButtonBar.h"
#include "screens/cards/CardInfoPopups.h"
#include "screens/events/HuodongGetApPanel.h"
#include "screens/events/HuodongLayer.h"
#include "screens/events/HuodongWorshipPanel.h"
#include "screens/shop/StoreLayer.h"
#include "support/screen/GuideSteps.h"
#include "tests/screens_events/EventScreenTest.h"

namespace {

class EventHubTest : public EventScreenTest {
 protected:
  HuodongLayer* openHub() { return open(HuodongLayer::create(), kPanelHuodong); }
  // One entry per tab in tab order: the meal, the store, the world boss and the worship.
  static Texts redPoints(HuodongLayer* hub) {
    Texts shown;
    for (int i = 0; i < HuodongLayer::kTabCount; ++i) shown.push_back(hub->getRedPoint(i)->isVisible() ? "on" : "-");
    return shown;
  }
  // Goes hour by hour, each in a frame of its own, instead of jumping the whole span in one frame.
  static void stepHours(int hours) {
    for (int i = 0; i < hours; ++i) step(3600);
  }
};

TEST_F(EventHubTest, TabRedPointsFollowTheirFlagsAndTheFeatureLevels) {
  struct Case {
    const char* name;
    // At level 10 the boss and worship tabs stay without a point even though their flags are up;
    // the flag alone is not enough.
    int level;
    bool flagsUp;
    Texts shown;
  };
  const Case cases[] = {{"all open", 20, true, {"on", "on", "on", "on"}},
                        {"boss and worship still closed", 10, true, {"on", "on", "-", "-"}},
                        {"no flags", 20, false, {"-", "-", "-", "-"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    loginEventPlayer(c.level);
    // Set before the window exists, so this covers the points as the window first shows them; the
    // end of the test covers a change while it is open.
    for (int code : {kViewUpdateAPMeal, kViewUpdateMysteryPoint, kViewUpdateWorldBossPoint, kViewUpdateWorshipPoint}) {
      remind()->setFlag(code, c.flagsUp);
    }
    HuodongLayer* hub = openHub();
    EXPECT_EQ(redPoints(hub), c.shown);
    PopupManager::getInstance()->removeAllPopup();
    step();
  }
  // While open, the points follow every change.
  loginEventPlayer(20);
  HuodongLayer* hub = openHub();
  remind()->setFlag(kViewUpdateWorldBossPoint, true);
  EXPECT_EQ(redPoints(hub), (Texts{"-", "-", "on", "-"}));
}

TEST_F(EventHubTest, EachEntryStartsAtTheMealTabAndTheTabsShowTheirPanels) {
  loginEventPlayer(20);
  HuodongLayer* hub = openHub();
  EXPECT_EQ(hub->getViewStack()->getSelectedIndex(), HuodongLayer::kTabGetAp);
  EXPECT_FALSE(isShown("leftIndicator"));
  // Queued before the touch, because showing the worship tab asks for its boards at once.
  server.queueAnswer("40000", R"([{"o":40000,"status":0,"cd":[0,0,0]}])");
  const std::size_t before = server.requests().size();
  touch("Button3");
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries(), Texts{"o=40000"});
  EXPECT_NE(dynamic_cast<HuodongWorshipPanel*>(hub->getViewStack()->getSelectedView()), nullptr);
  // refresh() renews only a store on show.
  hub->refresh();
  step();
  // The worship tab is the one showing, so refresh() has nothing to renew and sends no request.
  EXPECT_TRUE(takeQueries().empty());

  // The hub keeps no closed window; the test does, to open it again.
  const platform::Ref<HuodongLayer> kept{hub};
  hub->beforeHide();
  step();
  // The worship tab, still on the stack when the window enters, asks for its boards again.
  server.queueAnswer("40000", R"([{"o":40000,"status":0,"cd":[0,0,0]}])");
  open(hub, kPanelHuodong);
  // The window was hidden with the worship tab selected, yet it opens at the meal tab again.
  EXPECT_EQ(hub->getViewStack()->getSelectedIndex(), HuodongLayer::kTabGetAp);
  // Lets the worship's request be answered within this test, and then drops its query.
  settle();
  takeQueries();
}

// A request to open the event window at its store, as a card source's trader entry sends it, opens the hub's event
// window at that tab and not at the tab a plain entry starts at.
TEST_F(EventHubTest, AnOpenRequestForTheEventsOpensTheHubsWindowAtTheStoreTab) {
  loginEventPlayer(20);
  const std::size_t before = server.requests().size();
  platform::NotificationCenter::getInstance()->postNotification(kRequestForOpenPanelNotification,
                                                                OpenPanelRequestData::create(40, 0));
  step();
  settle();
  // The hub created this window, so the test has no pointer of its own and takes the one the hub
  // keeps.
  auto* events = dynamic_cast<HuodongLayer*>(hub()->getKeptPanel(kPanelHuodong));
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(hubWindows(), Texts{"62 in 62"});
  EXPECT_EQ(events->getViewStack()->getSelectedIndex(), HuodongLayer::kTabStore);
  // Only growth is checked, not an exact number of requests.
  EXPECT_GT(server.requests().size(), before) << "the store asks for its goods";
  events->beforeHide();
  settle();
  takeQueries();
}

TEST_F(EventHubTest, TheStoreTabRenewsOnRefresh) {
  loginEventPlayer(20);
  loadTradeTable();
  HuodongLayer* hub = openHub();
  // A standing answer instead of a queued one, because the store asks twice: when its tab is shown
  // and again on refresh().
  server.setAnswer("24006", R"([{"o":24006,"status":0,"refreshTime":3600,"feeDiamond":20,"leftRefreshTimes":1,
    "data":[{"id":"11","content":"","amt":1}]}])");
  std::size_t before = server.requests().size();
  hub->setShowingPanelIndex(HuodongLayer::kTabStore);
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_NE(dynamic_cast<StoreLayer*>(hub->getViewStack()->getSelectedView()), nullptr);
  // Takes the query of the first load, so that the one compared at the end can only come from
  // refresh().
  takeQueries();
  before = server.requests().size();
  hub->refresh();
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries(), Texts{"o=24006"});
}

TEST_F(EventHubTest, TheMealAppearsAtItsHourAndIsEatenOnce) {
  loginEventPlayer(20, 40);  // noon, the midday meal already eaten
  OvTimeManager::getInstance()->start();
  HuodongLayer* hub = openHub();
  auto* meal = dynamic_cast<HuodongGetApPanel*>(hub->getTab(HuodongLayer::kTabGetAp));
  EXPECT_FALSE(isShown("FoodButton"));
  // Both sides of the hour are checked: five hours after noon there is still no meal, and the
  // sixth brings it.
  stepHours(5);  // 17:00
  EXPECT_FALSE(isShown("FoodButton"));
  stepHours(1);  // 18:00
  EXPECT_TRUE(isShown("FoodButton"));
  EXPECT_EQ(redPoints(hub)[0], "on");
  takeShownByEnvelope();
  takeQueries();

  server.queueAnswer("13001", R"([{"o":13001,"status":0,"addAP":10}])");
  // The AP grow while the hours pass, so the gain is measured from the value just before the touch
  // and not from the 40 of the login.
  const int ap = player()->getAP();  // regenerated meanwhile
  const std::size_t before = server.requests().size();
  touch("FoodButton");
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries(), Texts{"o=13001"});
  EXPECT_EQ(player()->getAP(), ap + 10);
  EXPECT_FALSE(meal->getFoodButton()->isVisible());
  // Eating takes the flag down, and with it the red point of the tab.
  EXPECT_FALSE(remind()->getGetAPRemind());
  EXPECT_EQ(redPoints(hub)[0], "-");
  // An accepted meal is reported through the same channel as a refusal, with status 0.
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 13001 0"}));
}

TEST_F(EventHubTest, AMealRefusedKeepsTheAPAndOnlyAnEatenOneHidesTheButton) {
  struct Case {
    int status;
    bool buttonAfter;
  };
  // Status 1 is the meal already eaten, which hides the button; status 3 stands for any other
  // refusal and leaves the button for another try.
  for (const Case& c : {Case{1, false}, Case{3, true}}) {
    SCOPED_TRACE(c.status);
    loginEventPlayer(20, 40);
    // Raised by hand, so the button shows at noon without stepping to a meal hour.
    remind()->setGetAPRemind(true);
    openHub();
    ASSERT_TRUE(isShown("FoodButton"));
    takeShownByEnvelope();
    // The refusal carries addAP too, so the unchanged 40 shows that the status decides and not the
    // presence of the field.
    server.queueAnswer("13001", R"([{"o":13001,"status":)" + std::to_string(c.status) + R"(,"addAP":10}])");
    const std::size_t before = server.requests().size();
    touch("FoodButton");
    ASSERT_TRUE(awaitRequests(before + 1));
    EXPECT_EQ(player()->getAP(), 40);
    EXPECT_EQ(isShown("FoodButton"), c.buttonAfter);
    EXPECT_TRUE(remind()->getGetAPRemind());
    EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 13001 " + std::to_string(c.status)}));
    PopupManager::getInstance()->removeAllPopup();
    step();
  }
}

// The event window's step points at the tab its argument names, and the tap there opens that tab: the world boss's,
// or the worship's, whose own step points at the first board's worship button.
class EventHubGuideTest : public GuideStepTest<EventScreenTest> {};

TEST_F(EventHubGuideTest, TheWindowPointsAtATabWhoseTapOpensItAndTheWorshipPointsAtItsFirstBoard) {
  struct Case {
    const char* name;
    std::vector<GuideStep> steps;
    // In the order the screens ask. The worship needs three: its boards, the worship itself, and
    // the boards once more after it.
    Texts answers;
    Texts sent;
  };
  const Case cases[] = {
      {"the world boss",
       {{"HuodongLayer", 1, "2", "Button2"}},
       {R"([{"o":36001,"status":0,"bossId":1}])"},
       {"o=36001"}},
      {"the worship",
       {{"HuodongLayer", 1, "3", "Button3"}, {"HuodongWorshipPanel", 1, "", "WorshipButton_1"}},
       {R"([{"o":40000,"status":0,"cd":[0,0,0]}])", R"([{"o":40001,"status":0,"AP":45,"cd":0}])",
        R"([{"o":40000,"status":0,"cd":[0,0,0]}])"},
       {"o=40000", "o=40001&i=0", "o=40000"}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    loginEventPlayer(20, 40);
    for (const std::string& answer : row.answers) {
      // Reads the number to queue under from the answer itself: the five characters after the
      // first colon, "36001" in {"o":36001,...}. This needs "o" as the first field and a number of
      // five digits.
      server.queueAnswer(answer.substr(answer.find(':') + 1, 5), answer);
    }
    // The section starts before the window opens, so that the window's entry already finds its
    // step waiting.
    startSection(row.steps);
    open(HuodongLayer::create(), kPanelHuodong);
    // Drops what opening the window sent; the expected lists begin with the tap on the tab.
    takeQueries();
    playSection(row.steps);
    // The guide's own save request is left out of the comparison.
    EXPECT_EQ(takeSentBesideSave(), row.sent);
    // Each case starts a section of its own, so the guide must not carry over the last one.
    guide()->uninstall();
    PopupManager::getInstance()->removeAllPopup();
    step();
  }
  takeShownByEnvelope();
}

}  // namespace
