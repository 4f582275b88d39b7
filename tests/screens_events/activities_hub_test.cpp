/*
 * Drives the activities hub and its dragon, seven-day, growing fund and share tabs against a test
 * server and checks the requests, toasts, player figures and widget states that follow. A test
 * queues the answers, touches a widget, waits for the request total to rise and compares. Several
 * actions send two requests, the action itself and then the tab's list again, so both answers are
 * queued before the touch. Refusals and answers with fields left out are covered along with the
 * successes, mostly to show that nothing the player owns changes.
 */
#include "app/PlatformManager.h"
#include "kit/OvButton.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "kit/OvViewStack.h"
#include "kit/ToggleButtonBar.h"
#include "platform/ParticleSystem.h"
#include "screens/events/ExcitingActivitiesDragonPanel.h"
#include "screens/events/ExcitingActivitiesGrowingPanel.h"
#include "screens/events/ExcitingActivitiesPanel.h"
#include "screens/events/ExcitingActivitiesSevenLandingPanel.h"
#include "screens/events/ExcitingActivitiesSharePanel.h"
#include "tests/screens_events/ActivityScreenTest.h"

namespace {

// Holds the layouts, tables and standing answers the tabs share, and the builders for JSON
// answers. The dragon and share fixtures derive from it and add an opening step of their own.
class ActivitiesTest : public ActivityScreenTest {
 protected:
  void SetUp() override {
    ActivityScreenTest::SetUp();
    LayoutBuilder bar = box("Layout", "ActivityButton", 0, 0, 400, 80);
    for (int i = 0; i < ExcitingActivitiesPanel::kTabCount; ++i) {
      // The position in the name is the tab's index, which the tests use to read the order back.
      // The red point starts hidden, so one that is visible was switched on by the hub.
      bar.child(box("Button", "Button" + std::to_string(i), i * 100, 0, 100, 80)
                    .touch()
                    .child(box("ImageView", "remind", 80, 60, 20, 20).set("visible", false)));
    }
    writeLayout("_WonderfulActivity.json",
                LayoutBuilder("Layout", "Hub")
                    .size(640, 960)
                    .child(box("ScrollView", "ActivityButtonDragLayer", 100, 860, 400, 80).child(bar))
                    .child(box("Layout", "ViewStack", 0, 0, 640, 840))
                    .child(box("Button", "LeftButton", 0, 860, 60, 60).touch())
                    .child(box("Button", "RightButton", 540, 860, 60, 60).touch())
                    .child(box("Button", "BackButton", 580, 900, 60, 60).touch()));
    writeLayout("gonggao.json",
                LayoutBuilder("Layout", "News").size(640, 800).child(box("Layout", "List", 0, 0, 640, 800)));
    writeLayout("gonggaoListItemRender.json", LayoutBuilder("Layout", "NewsRow")
                                                  .size(600, 100)
                                                  .child(label("TitleTF", 0, 80))
                                                  .child(box("ImageView", "ImageView", 0, 0, 10, 10))
                                                  .child(box("ImageView", "line", 0, 0, 600, 4))
                                                  .child(label("ContentTF", 0, 20)));
    // Each tab asks for its content when it is shown.
    for (const char* code : {"41000", "42000", "47000"}) {
      // Standing answers for requests a test does not care about, such as the first tab's own when
      // the hub opens. A test that needs content queues its own answer for the code.
      server.setAnswer(code, std::string("[{\"o\":") + code + ",\"status\":0}]");
    }
    for (const char* code : {"43000", "44000", "45000", "13000"}) {
      server.setAnswer(code, std::string("[{\"o\":") + code + "}]");  // read without looking at "status"
    }
    writeDragonLayout();
    writeVipPackageLayout();
    writeSevenLayout();
    writeGrowingLayouts();
    writeShareLayouts();
    // Prizes for the first three days. The lists the tests send have seven states, so days 4 to 7
    // have no row here.
    DataManager::getInstance()->loadTableFromText(
        "sevenXMLPath", rows("s", {"<sid>1</sid><prizeFix>2,100</prizeFix>", "<sid>2</sid><prizeFix>6,20</prizeFix>",
                                   "<sid>3</sid><prizeFix>1,100,1,3,1</prizeFix>"}));
    // The "&" in the first message is there to be followed: the share test expects it unchanged in
    // the popup and in what is passed on for sharing.
    DataManager::getInstance()->loadTableFromText(
        "shareXMLPath",
        rows("s", {"<sid>1</sid><pic>4</pic><title>Tell a friend</title><message>Come & play</message>"
                   "<prizeFix>6,50</prizeFix>",
                   "<sid>2</sid><pic>5</pic><title>Post it</title><message>Again</message><prizeFix>6,80</prizeFix>"}));
  }

  // The window and the image inside it are both called Dragon, so reaching the image takes a
  // second lookup below the first. The two effect layers, hitAnimate and goldshine, cover the same
  // rectangle as the image.
  void writeDragonLayout() {
    writeLayout("_WonderfulActivity_Dragon.json",
                LayoutBuilder("Layout", "Dragon")
                    .size(640, 800)
                    .child(label("timerText", 0, 700))
                    .child(box("ImageView", "Image_13", 0, 650, 40, 40))
                    .child(label("limitTime", 200, 700))
                    .child(label("note", 200, 650))
                    .child(box("Button", "gold", 400, 500, 80, 80).touch())
                    .child(box("Button", "hitGragon", 100, 100, 150, 80).touch())
                    .child(box("Button", "ChallengeButton", 300, 100, 150, 80).touch())
                    .child(box("ImageView", "Dragon", 200, 300, 200, 200))
                    .child(box("Layout", "hitAnimate", 200, 300, 200, 200))
                    .child(box("Layout", "goldshine", 200, 300, 200, 200)));
  }
  // Day_1 is the one day in the layout; the wheel's other buttons, such as index 8 read in a test,
  // are not defined here.
  void writeSevenLayout() {
    writeLayout("_WonderfulActivity_SevenLanding.json",
                LayoutBuilder("Layout", "Seven")
                    .size(640, 800)
                    .child(box("Layout", "Day_1", 220, 400, 200, 200).child(box("ImageView", "Item1", 0, 0, 10, 10)))
                    .child(box("Button", "ReceiveButton", 250, 100, 140, 80).touch()));
  }
  void writeGrowingLayouts() {
    writeLayout("_WonderfulActivity_Growing.json", LayoutBuilder("Layout", "Growing")
                                                       .size(640, 800)
                                                       .child(box("Button", "BuyButton", 20, 700, 140, 80).touch())
                                                       .child(box("Button", "ValueButton", 200, 700, 140, 80).touch())
                                                       .child(box("Layout", "ScrollView", 0, 0, 640, 600)));
    writeLayout("_WonderfulActivity_GrowingList.json",
                LayoutBuilder("Layout", "GrowingRow")
                    .size(640, 120)
                    .child(box("Layout", "Reward", 0, 10, 95, 95))
                    .child(label("NameTF", 100, 80))
                    .child(label("DescriptionTF", 100, 40))
                    .child(box("Button", "GetRewardButton", 500, 20, 120, 80).touch()));
  }
  void writeShareLayouts() {
    writeLayout("_WonderfulActivity_Share.json", LayoutBuilder("Layout", "Share")
                                                     .size(640, 800)
                                                     .child(label("Word", 0, 750))
                                                     .child(box("Layout", "ScrollView", 0, 0, 640, 600)));
    writeLayout("_WonderfulActivity_ShareList.json", LayoutBuilder("Layout", "ShareRow")
                                                         .size(640, 120)
                                                         .child(box("ImageView", "Reward", 0, 10, 95, 95))
                                                         .child(label("NameTF", 100, 80))
                                                         .child(label("DescriptionTF", 100, 40))
                                                         .child(box("Button", "Button", 500, 20, 120, 80).touch()));
    writeLayout("_WonderfulActivity_ShareTips.json", LayoutBuilder("Layout", "ShareTips")
                                                         .size(400, 300)
                                                         .child(box("Button", "closebutton", 340, 240, 60, 60).touch())
                                                         .child(box("Button", "ShareButton", 140, 20, 120, 60).touch())
                                                         .child(label("title", 20, 250))
                                                         .child(label("price", 20, 200))
                                                         .child(label("messages", 20, 150)));
  }

  // fields is raw JSON without outer braces or a leading comma. With "gold":5 and code 42002 the
  // result is [{"o":42002,"status":0,"gold":5}]; an empty string adds no comma, which would make
  // the JSON invalid.
  static std::string answer(int code, const std::string& fields) {
    return "[{\"o\":" + std::to_string(code) + ",\"status\":0" + (fields.empty() ? "" : "," + fields) + "}]";
  }
  // The answer of a tab's entry request, which its tab reads without looking at "status".
  static std::string entered(int code, const std::string& fields) {
    return "[{\"o\":" + std::to_string(code) + (fields.empty() ? "" : "," + fields) + "}]";
  }
  // Carries a status and no other field, so a figure that changes after it cannot have come from
  // the answer.
  static std::string failed(int code, int status) {
    return "[{\"o\":" + std::to_string(code) + ",\"status\":" + std::to_string(status) + "}]";
  }
  // The names of the hub's tab buttons, in the bar's order.
  static Texts tabOrder(ExcitingActivitiesPanel* hub) {
    Texts names;
    for (int i = 0; i < hub->getTabBar()->getButtonCount(); ++i)
      names.push_back(hub->getTabBar()->getButtonAt(i)->getName());
    return names;
  }
  // Touches the widget and waits for the one request it sends, answered as given.
  Outcome touchAnswered(const std::string& name, const std::string& code, const std::string& reply) {
    // Queued first, because the request goes out in response to the touch.
    server.queueAnswer(code, reply);
    return touchAndAwait(name);
  }
};

TEST_F(ActivitiesTest, TabsWithARedPointComeFirstEachGroupInIndexOrder) {
  struct Case {
    const char* name;
    const char* open;
    std::vector<int> flags;
    Texts order;
  };
  // In the first row tabs 0 and 3 are open and the flag marks 3, so 3 moves ahead of 0. In the
  // last, 1 and 5 are open, the 2 counts as open too, and the share flag brings 5 to the front.
  const Case cases[] = {
      {"seven-day marked", "1,0,0,1", {kViewUpdateLoginPoint}, {"Button3", "Button0"}},
      {"nothing marked", "1,0,0,1", {}, {"Button0", "Button3"}},
      {"short string, any non-zero opens", "0,2,0,0,0,1", {kViewUpdateSharePoint}, {"Button5", "Button1"}},
  };
  loginShopper();
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // The flags live in a shared instance and outlast a case, so a mark from the row before would
    // change this row's order.
    for (int code : {kViewUpdateLoginPoint, kViewUpdateSharePoint, kViewUpdateChargeReward}) {
      RemindFunction::getInstance()->setFlag(code, false);
    }
    for (int code : row.flags) RemindFunction::getInstance()->setFlag(code, true);
    server.queueAnswer("46000", answer(46000, std::string("\"open\":\"") + row.open + "\""));
    auto* hub = ExcitingActivitiesPanel::create();
    // Taken for each case, since the total keeps growing across the loop.
    const std::size_t before = server.requests().size();
    open(hub, kPanelExcitingActivities);
    ASSERT_TRUE(awaitRequests(before + 2)) << "the hub's list, then the first tab's own";
    EXPECT_EQ(takeQueries().front(), "o=46000");
    EXPECT_EQ(tabOrder(hub), row.order);
    EXPECT_EQ(hub->getTabBar()->getSelectedIndex(), 0);
    EXPECT_EQ(hub->getViewStack()->getViewCount(), static_cast<int>(row.order.size()));
    // Both marked rows have one marked and one unmarked tab, so the first button must show its
    // point and the second must not.
    if (!row.flags.empty() && row.order.size() > 1) {
      EXPECT_TRUE(ExcitingActivitiesPanel::isRemindVisible(hub->getTabBar()->getButtonAt(0)));
      EXPECT_FALSE(ExcitingActivitiesPanel::isRemindVisible(hub->getTabBar()->getButtonAt(1)));
    }
    // Ends this hub before the next is created. Letting pending work finish and then emptying the
    // queries keeps a late request from becoming the front query of the next case.
    hub->beforeHide();
    step();
    settle();
    takeQueries();
  }
}

TEST_F(ActivitiesTest, ARefusedListKeepsTheTabsAndAStatusPushMovesTheRedPoints) {
  loginShopper();
  server.queueAnswer("46000", answer(46000, "\"open\":\"0,1\""));
  server.queueAnswer("42000", answer(42000, "\"needTimes\":3,\"leftAtkTimes\":2"));
  auto* hub = ExcitingActivitiesPanel::create();
  open(hub, kPanelExcitingActivities);
  // The argument is the total since the start of the test, not the number of new requests: opening
  // makes two, and each HTTP_SEND_Enter below adds one.
  ASSERT_TRUE(awaitRequests(2));
  EXPECT_EQ(tabOrder(hub), Texts{"Button1"});
  // Set while the hub is already open, so the button has to follow the change without a new list
  // from the server.
  RemindFunction::getInstance()->setFlag(kViewUpdateRewardPoint, true);
  EXPECT_TRUE(ExcitingActivitiesPanel::isRemindVisible(hub->getTabBar()->getButtonAt(0)));

  server.queueAnswer("46000", failed(46000, 5));
  hub->HTTP_SEND_Enter();
  ASSERT_TRUE(awaitRequests(3));
  // The refusal has no open flags, so rebuilding the bar from it would leave no tabs; the bar from
  // the first answer stays, with its selection.
  EXPECT_EQ(tabOrder(hub), Texts{"Button1"});
  EXPECT_EQ(hub->getTabBar()->getSelectedIndex(), 0);

  // So does a list without its open flags, rather than losing every tab.
  server.queueAnswer("46000", answer(46000, ""));
  hub->HTTP_SEND_Enter();
  ASSERT_TRUE(awaitRequests(4));
  EXPECT_EQ(tabOrder(hub), Texts{"Button1"});
}

// The dragon.

class DragonTest : public ActivitiesTest {
 protected:
  // Opens the tab by itself and not from inside the hub's own list, so 42000 is the one request
  // awaited.
  ExcitingActivitiesDragonPanel* openDragon(const std::string& fields) {
    return openAndAwait(ExcitingActivitiesDragonPanel::create(), kPanelExcitingActivities, "42000",
                        answer(42000, fields));
  }
};

TEST_F(DragonTest, AHitAddsTheGoldAndSkillPointsTheServerCounts) {
  loginShopper();
  // A particle file with just a duration is enough for the gold effect to be created and counted
  // below.
  writeResource("goldDown", "<plist><dict><key>duration</key><string>1</string></dict></plist>");
  auto* dragon = openDragon(R"("needTimes":3,"leftAtkTimes":2,"accGold":100,"cdTime":0)");
  takeQueries();
  EXPECT_EQ(textOf("limitTime"), "2/3");
  EXPECT_EQ(textOf("note"), "100 gold, 3 hits to go");
  // The tab's layout is named as its dragon image.
  platform::Node* shaken = find("Dragon")->getChildByName("Dragon");
  ASSERT_NE(shaken, nullptr);
  const platform::Point rest = shaken->getPosition();

  // The answer carries new totals, accGold and spoint, next to one increment, addSpoint. The f=0
  // in the query marks a first attempt, as opposed to the confirmed hit that goes with f=1.
  const Outcome hit = touchAnswered(
      "hitGragon", "42001", answer(42001, R"("needTimes":2,"leftAtkTimes":1,"accGold":150,"addSpoint":4,"spoint":9)"));
  EXPECT_EQ(hit.queries, Texts{"o=42001&f=0"});
  // The gold is worked out from the totals, 150 - 100 = 50, while the 4 points are taken from
  // addSpoint. The player's points are then set to 9, not raised by 4.
  EXPECT_EQ(toasts().back(), "+50 gold, +4 points");
  EXPECT_EQ(player()->getCardSkillPoint(), 9);
  EXPECT_EQ(dragon->getAccGold(), 150);
  // The 3 is not needTimes, which is 2 by now; only leftAtkTimes has moved the label, from 2/3 to
  // 1/3.
  EXPECT_EQ(textOf("limitTime"), "1/3");
  int falling = 0;
  // Adds 1 for each child that is a particle system, so other effect nodes in the layer do not
  // disturb the count.
  for (platform::Node* child : find("hitAnimate")->getChildren())
    falling += dynamic_cast<platform::ParticleSystem*>(child) != nullptr;
  EXPECT_EQ(falling, 1) << "the gold falls over the hit";
  EXPECT_EQ(takeProblems(),
            (Texts{"sprite sheet /hitDragon.plist is missing", "OvAssetsManager: no frames in /hitDragon.plist"}))
      << "the hit plays its animation, a resource this test does not write";

  // The dragon shakes in hops: halfway through the first hop of its first jump it is at the top of the hop.
  step(0.01f + 0.0125f);
  EXPECT_NEAR(shaken->getPosition().x, rest.x + 1.25f, 0.01f);
  EXPECT_NEAR(shaken->getPosition().y, rest.y + 3, 0.01f);
  // This completes the first hop, so a hop lasts 0.025 seconds. The 0.01 in the step before lies
  // ahead of the hop, and the 1.25 reached halfway makes 2.5 across for a whole one.
  step(0.0125f);
  EXPECT_NEAR(shaken->getPosition().y, rest.y, 0.01f) << "between the two hops of a jump";
  // Far longer than the shake, so the position can be compared exactly and a scale changed along
  // the way must be back at 1.
  step(3);
  EXPECT_EQ(shaken->getPosition(), rest) << "the jumps cancel out";
  EXPECT_FLOAT_EQ(shaken->getScaleX(), 1);
}

// A hit or collection answered without its figures keeps them: no hits needed read from a missing "needTimes" would
// offer the gold, and missing points or gold read as 0 would take the player's.
TEST_F(DragonTest, AnAnswerWithoutItsFiguresKeepsTheDragonsAndThePlayers) {
  loginShopper();
  auto* dragon = openDragon(R"("needTimes":3,"leftAtkTimes":2,"accGold":100,"cdTime":0)");
  const int points = player()->getCardSkillPoint();
  // Neither accGold nor spoint is in this answer. The gold difference is therefore 0, and the
  // toast still reports the 4 points although the player's total stays put.
  touchAnswered("hitGragon", "42001", answer(42001, R"("addSpoint":4)"));
  EXPECT_EQ(toasts().back(), "+0 gold, +4 points");
  EXPECT_EQ(player()->getCardSkillPoint(), points);
  EXPECT_EQ(dragon->getNeedTimes(), 3);
  EXPECT_EQ(dragon->getLeftAtkTimes(), 2);
  EXPECT_EQ(dragon->getAccGold(), 100);
  EXPECT_EQ(textOf("limitTime"), "2/3");
  EXPECT_EQ(textOf("note"), "100 gold, 3 hits to go");
  takeProblems();  // the hit's animation, a resource this test does not write

  // A dragon with every hit in gives its gold; the answer without "gold" keeps the player's.
  rapidjson::Document json;
  // Feeding refresh directly changes the state without a request. With needTimes at 0 the gold can
  // be collected, and the gold gathered so far is kept because accGold is left out.
  json.Parse(answer(42000, R"("needTimes":0,"accTimes":1)").c_str());
  dragon->refresh(json);
  takeProblems();  // the gold's animation
  const int gold = player()->getGold();
  // The status is 0, so this counts as a success; the missing "gold" must not be read as a new
  // balance of 0.
  touchAnswered("gold", "42002", answer(42002, ""));
  EXPECT_EQ(player()->getGold(), gold);
  takeProblems();
}

TEST_F(DragonTest, RefusedHitsChangeNothingAndTheLocalChecksSendNothing) {
  struct Case {
    int status;
    const char* toast;
  };
  // Each status has its own toast, so a mixed-up mapping shows as the wrong text.
  const Case cases[] = {{1, "No hits left"}, {2, "Not now"}, {7, "Collect first"}};
  loginShopper();
  auto* dragon = openDragon(R"("needTimes":3,"leftAtkTimes":2,"accGold":100)");
  takeQueries();
  const int points = player()->getCardSkillPoint();
  for (const Case& row : cases) {
    SCOPED_TRACE(row.status);
    // ChallengeButton sends the same 42001 request as hitGragon, so using it here covers the
    // second way to hit.
    touchAnswered("ChallengeButton", "42001", failed(42001, row.status));
    EXPECT_EQ(toasts().back(), row.toast);
    EXPECT_EQ(dragon->getAccGold(), 100);
    EXPECT_EQ(dragon->getLeftAtkTimes(), 2);
    EXPECT_EQ(player()->getCardSkillPoint(), points);
  }

  // Past the limit the player is asked, and the confirmed hit goes with f=1; the tab stays.
  touchAnswered("hitGragon", "42001", failed(42001, 1001));
  // Queued before the touch on Yes, which sends the second hit. The first one was answered with
  // 1001, which opens a question.
  server.queueAnswer("42001", answer(42001, R"("needTimes":2,"leftAtkTimes":1,"accGold":120)"));
  // Counts 42001 requests alone, so other traffic cannot satisfy the wait.
  const std::size_t hits = server.requestsWith("42001").size();
  touch("AlertYesButton");
  ASSERT_TRUE(awaitRequest("42001", hits + 1));
  EXPECT_NE(server.lastRequest("42001").query.find("f=1"), std::string::npos);
  EXPECT_TRUE(dragon->isShowing());
  takeProblems();  // the hit's animation, a resource this test does not write

  // No hits left, shown as 0 of 3: nothing is sent.
  rapidjson::Document json;
  // A count of -2 is shown as 0, not as a negative number, and blocks the hit just as 0 would.
  json.Parse(answer(42000, R"("needTimes":3,"leftAtkTimes":-2,"accGold":100)").c_str());
  dragon->refresh(json);
  EXPECT_EQ(textOf("limitTime"), "0/3");
  const std::size_t sent = server.requests().size();
  touch("hitGragon");
  settle();
  // Status 1 gives the same toast, so it is the unchanged request count that shows the check was
  // made locally.
  EXPECT_EQ(server.requests().size(), sent);
  EXPECT_EQ(toasts().back(), "No hits left");
}

// The seven-day landing.

TEST_F(ActivitiesTest, TheFirstDayNotYetReceivedIsSelectedAndClaimed) {
  loginShopper();
  // In the list 2 stands for received, 1 for ready and 0 for not yet. Day 1 is received, so the
  // first day that is not is day 2, and its button can be touched.
  auto* seven = openAndAwait(ExcitingActivitiesSevenLandingPanel::create(), kPanelExcitingActivities, "43000",
                             entered(43000, R"("list":[2,1,0,0,0,0,0])"));
  takeQueries();
  EXPECT_EQ(seven->getSelectedDay(), 2);
  EXPECT_TRUE(find("ReceiveButton")->isTouchEnabled());
  auto* first = seven->getWheel()->getItems()->at<OvButton>(0);
  EXPECT_TRUE(first->getChildByName("img")->isVisible()) << "day 1 shows its received mark";
  // The wheel repeats the seven days, so day 2 is found at index 1 and again at 1 + 7 = 8. Both
  // have to be toggled together.
  EXPECT_TRUE(seven->getWheel()->getItems()->at<OvButton>(8)->getToggle()) << "day 2's second item too";

  // A refusal changes nothing.
  touchAnswered("ReceiveButton", "43001", failed(43001, 1));
  EXPECT_EQ(toasts().back(), "Come back later");
  EXPECT_EQ(seven->getDayStates(), (std::vector<int>{2, 1, 0, 0, 0, 0, 0}));

  // A successful claim is followed by a new request for the list, so both answers must be waiting
  // before the touch. The reward is an increment: 20 is added to the diamonds.
  server.queueAnswer("43001", answer(43001, R"("get":{"addDiamond":20})"));
  server.queueAnswer("43000", entered(43000, R"("list":[2,2,0,0,0,0,0])"));
  const int diamonds = player()->getDiamond();
  const std::size_t before = server.requests().size();
  touch("ReceiveButton");
  ASSERT_TRUE(awaitRequests(before + 2));
  // The query counts days from 0, so i=1 is day 2.
  EXPECT_EQ(takeQueries(), (Texts{"o=43001&i=1", "o=43000"}));
  EXPECT_EQ(toasts().front(), "Come back later");
  EXPECT_EQ(player()->getDiamond(), diamonds + 20);
  // Day 3 is now the first one not received, but its state is 0: it is selected and cannot be
  // claimed yet.
  EXPECT_EQ(seven->getSelectedDay(), 3);
  EXPECT_FALSE(find("ReceiveButton")->isTouchEnabled());
}

// Lists asked for again after a claim, answered without the list, keep the tab's rows and states.
TEST_F(ActivitiesTest, ListsAnsweredWithoutTheListKeepTheirRows) {
  loginShopper();
  auto* seven = openAndAwait(ExcitingActivitiesSevenLandingPanel::create(), kPanelExcitingActivities, "43000",
                             answer(43000, R"("list":[2,1,0,0,0,0,0])"));
  server.queueAnswer("43001", answer(43001, R"("get":{"addDiamond":20})"));
  // A success with no list. Day 2 keeps its state of 1, and thereby its selection, until a list
  // arrives that says otherwise.
  server.queueAnswer("43000", answer(43000, ""));
  std::size_t before = server.requests().size();
  touch("ReceiveButton");
  ASSERT_TRUE(awaitRequests(before + 2));
  EXPECT_EQ(seven->getDayStates(), (std::vector<int>{2, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(seven->getSelectedDay(), 2);
  // Clears the first panel away so that the touches below reach the fund and not a window above
  // it.
  PopupManager::getInstance()->removeAllPopup();
  step();

  // The same rule for the fund, whose rows would vanish if a missing "data" were taken as an empty
  // list.
  loginShopper(300, 2000);
  auto* fund =
      openAndAwait(ExcitingActivitiesGrowingPanel::create(), kPanelExcitingActivities, "44000",
                   answer(44000, R"("done":1,"data":[{"l":10,"rd":1,"v":"6,100"},{"l":40,"rd":0,"v":"6,300"}])"));
  server.queueAnswer("44001", answer(44001, R"("get":{"addDiamond":100})"));
  server.queueAnswer("44000", answer(44000, R"("done":1)"));
  before = server.requests().size();
  touchInRow(fund->getList(), 0, "GetRewardButton");
  ASSERT_TRUE(awaitRequests(before + 2));
  EXPECT_EQ(fund->getList()->getAllItemRenders()->count(), 2);
}

TEST_F(ActivitiesTest, EveryDayReceivedSelectsNothing) {
  loginShopper();
  auto* seven = openAndAwait(ExcitingActivitiesSevenLandingPanel::create(), kPanelExcitingActivities, "43000",
                             entered(43000, R"("list":[2,2,2,2,2,2,2])"));
  // Days count from 1 here, so 0 means no day. A touch on the button then has nothing to claim and
  // sends no request.
  EXPECT_EQ(seven->getSelectedDay(), 0);
  const std::size_t sent = server.requests().size();
  touch("ReceiveButton");
  settle();
  EXPECT_EQ(server.requests().size(), sent);
}

// The growing fund.

TEST_F(ActivitiesTest, TheFundIsBoughtAfterTheQuestionAndThenPaysPerLevel) {
  loginShopper(300, 2000);
  // A fragment shared by the answers below, which put their own "done" and a comma in front, so
  // that just the bought state differs between them.
  const std::string levels = R"("data":[{"l":10,"rd":1,"v":"6,100"},{"l":40,"rd":0,"v":"6,300"}])";
  auto* fund = openAndAwait(ExcitingActivitiesGrowingPanel::create(), kPanelExcitingActivities, "44000",
                            entered(44000, "\"done\":0," + levels));
  takeQueries();
  for (int row = 0; row < 2; ++row) {
    // The first row has rd at 1 and would be ready to collect, so it is the missing purchase that
    // disables it.
    auto* render = dynamic_cast<platform::ui::Widget*>(fund->getList()->getAllItemRenders()->at(row));
    EXPECT_FALSE(render->getChildByName("GetRewardButton")->isTouchEnabled()) << "not bought: every row dimmed";
  }

  // A refused purchase keeps the diamonds.
  touch("BuyButton");
  // The buy button only raises the question; the request goes out on Yes.
  touchAnswered("AlertYesButton", "44002", failed(44002, 2));
  EXPECT_EQ(toasts().back(), "Already bought");
  EXPECT_EQ(player()->getDiamond(), 2000);

  // This answer gives the new balance, 1000, whereas a claim gives an increment. The 100 claimed
  // further down is added to it, which makes 1100.
  server.queueAnswer("44002", answer(44002, R"("diamond":1000)"));
  server.queueAnswer("44000", entered(44000, "\"done\":1," + levels));
  touch("BuyButton");
  const std::size_t before = server.requests().size();
  touch("AlertYesButton");
  ASSERT_TRUE(awaitRequests(before + 2));
  EXPECT_EQ(takeQueries(), (Texts{"o=44002", "o=44000"}));
  EXPECT_EQ(player()->getDiamond(), 1000);
  auto* first = dynamic_cast<platform::ui::Widget*>(fund->getList()->getAllItemRenders()->at(0));
  EXPECT_TRUE(first->getChildByName("GetRewardButton")->isTouchEnabled());

  server.queueAnswer("44001", answer(44001, R"("get":{"addDiamond":100})"));
  server.queueAnswer("44000", entered(44000, "\"done\":1," + levels));
  const std::size_t claimed = server.requests().size();
  touchInRow(fund->getList(), 0, "GetRewardButton");
  ASSERT_TRUE(awaitRequests(claimed + 2));
  // The level in the query is the row's "l", not its index.
  EXPECT_EQ(takeQueries(), (Texts{"o=44001&l=10", "o=44000"}));
  EXPECT_EQ(player()->getDiamond(), 1100);
}

TEST_F(ActivitiesTest, TheFundAsksForAHigherVipOrMoreDiamondsBeforeSending) {
  struct Case {
    int vipEXP;
    int diamonds;
    const char* alert;
  };
  // Each row fails one condition: the first has plenty of diamonds but too little VIP, the second
  // has the vipEXP that the purchase test buys with but 999 diamonds.
  const Case cases[] = {{100, 5000, "Needs a higher VIP"}, {300, 999, "Needs diamonds"}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.alert);
    loginShopper(row.vipEXP, row.diamonds);
    openAndAwait(ExcitingActivitiesGrowingPanel::create(), kPanelExcitingActivities, "44000",
                 entered(44000, R"("done":0,"data":[])"));
    takeQueries();
    touch("BuyButton");
    auto* question = dynamic_cast<platform::ui::Label*>(root()->getChildByName("ContentTF"));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getText(), row.alert);
    touch("AlertYesButton");
    settle();
    // Other requests may go out on the way to the top-up, so the check rules out the purchase
    // alone and not all traffic.
    for (const std::string& query : takeQueries()) EXPECT_EQ(query.find("o=44002"), std::string::npos);
    EXPECT_EQ(hubWindows(), (Texts{"0 in 46", "28 in 28"})) << "Yes leads to the top-up, over the activities";
    // The next case expects exactly two windows again, so the ones from this case have to go
    // first.
    PopupManager::getInstance()->removeAllPopup();
    step();
  }
}

// Sharing.

class ShareTest : public ActivitiesTest {
 protected:
  ExcitingActivitiesSharePanel* openShare() {
    // Gives one offer in each of two states: status 1 has still to be shared, and status 2 has a
    // reward waiting. Status 3, used later, is a reward already collected.
    return openAndAwait(ExcitingActivitiesSharePanel::create(), kPanelExcitingActivities, "45000",
                        entered(45000, R"("list":[{"sid":1,"status":1},{"sid":2,"status":2}])"));
  }
  // Stands in for the platform's report after a share. It calls the callback directly, then steps
  // so that the panel can react.
  static void reportShare(int status) {
    std::string text;
    shareCallback(0, status, text);
    step();
  }
};

TEST_F(ShareTest, ASharedOfferIsCompletedWithTheServerOnlyWhenTheShareSucceeded) {
  loginShopper();
  auto* share = openShare();
  takeQueries();
  EXPECT_EQ(textOf("Word"), "Share and win");

  // Row 0 has status 1, so its button opens the popup and does not contact the server.
  touchInRow(share->getList(), 0, "Button");
  EXPECT_EQ(hubWindows(), (Texts{"0 in 46", "37 in 37"}));
  EXPECT_EQ(textOf("title"), "Tell a friend");
  EXPECT_EQ(textOf("messages"), "Come & play");
  touchWidget(share->getSharePopup()->getChildByName("ShareButton"));
  EXPECT_EQ(desktop_->shares, Texts{"1|http://example.test/get|Come & play"});
  // The popup closes as soon as the share is handed over, before an outcome is known, so the offer
  // has to be remembered outside it.
  EXPECT_FALSE(share->getSharePopup()->isShowing());

  // 100: nothing at all.
  reportShare(100);
  settle();
  EXPECT_TRUE(takeQueries().empty());

  // Any other failure: a toast, nothing sent.
  reportShare(500);
  settle();
  EXPECT_TRUE(takeQueries().empty());
  EXPECT_EQ(toasts().back(), "Share not finished");

  // 200: the server hears of it, then the list is asked for again.
  server.queueAnswer("45001", answer(45001, ""));
  server.queueAnswer("45000", entered(45000, R"("list":[{"sid":1,"status":2},{"sid":2,"status":2}])"));
  const std::size_t before = server.requests().size();
  // The two failed reports have not lost the offer: sid=1 is still the one completed, with the
  // popup long closed.
  reportShare(200);
  ASSERT_TRUE(awaitRequests(before + 2));
  EXPECT_EQ(takeQueries(), (Texts{"o=45001&sid=1", "o=45000"}));
}

TEST_F(ShareTest, AWaitingRewardIsCollectedAndARefusalChangesNothing) {
  loginShopper();
  auto* share = openShare();
  takeQueries();
  const int diamonds = player()->getDiamond();
  // The toast comes from the text registered as error45002, the key made of "error" and the
  // request code.
  server.queueAnswer("45002", failed(45002, 3));
  const std::size_t before = server.requests().size();
  // Row 1 has status 2, so the same button collects at once, without the popup.
  touchInRow(share->getList(), 1, "Button");
  EXPECT_EQ(awaitAfter(before).queries, Texts{"o=45002&sid=2"});
  EXPECT_EQ(toasts().back(), "Share refused");
  EXPECT_EQ(player()->getDiamond(), diamonds);

  server.queueAnswer("45002", answer(45002, R"("get":{"addDiamond":80})"));
  // The new list moves offer 2 to status 3, and it is this list that turns the row's button off.
  server.queueAnswer("45000", entered(45000, R"("list":[{"sid":1,"status":1},{"sid":2,"status":3}])"));
  const std::size_t again = server.requests().size();
  touchInRow(share->getList(), 1, "Button");
  ASSERT_TRUE(awaitRequests(again + 2));
  EXPECT_EQ(player()->getDiamond(), diamonds + 80);
  auto* second = dynamic_cast<platform::ui::Widget*>(share->getList()->getAllItemRenders()->at(1));
  EXPECT_FALSE(second->getChildByName("Button")->isTouchEnabled()) << "collected";
}

}  // namespace
