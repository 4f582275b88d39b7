#include <algorithm>
#include <climits>
#include <functional>

#include "HubTest.h"
#include "app/AppDelegate.h"
#include "app/GlobalManager.h"
#include "app/base/OvTimeManager.h"
#include "data/CardFunction.h"
#include "data/DailyTaskVO.h"
#include "data/ItemVO.h"
#include "data/PlayersItemFunction.h"
#include "data/ViewUpdate.h"
#include "data/tables/DataManager.h"
#include "kit/AutoIndentLayout.h"
#include "kit/OvButton.h"
#include "kit/OvText.h"
#include "kit/OvTimer.h"
#include "net/ChatNetWork.h"
#include "platform/jni/JniHelper.h"
#include "platform/ui/ImageView.h"
#include "screens/cards/ArmyLayer.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/social/ChatInfoVO.h"
#include "screens/social/ChatPanel.h"

namespace {

class MainLayerTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    loginFromFixture();
    // Signed in today: the first entry opens no sign-in panel (its own tests are in hub_entry_test.cpp).
    RemindFunction::getInstance()->setHasSignedIn(true);
  }
};

// A tap on every button of the table opens its window, and closing that window leaves no object behind.
TEST_F(MainLayerTest, EveryButtonOpensItsWindowAndItsWindowClosesAgain) {
  server.setAnswer("32000", R"([{"o":32000,"status":0,"tasks":[]}])");
  server.setAnswer("22000", R"([{"o":22000,"mails":[]}])");
  showHub();
  // A player every function is open to: the windows' own gates are their suites' concern.
  GameModel::getInstance()->getPlayer()->setLevel(99);
  includeEveryButton();
  PopupManager* popups = PopupManager::getInstance();
  // Opens the row's window as its button does and closes it again; answers whether it was shown, or asked the server
  // for its content (the panels' own suites answer those requests).
  auto openAndClose = [&](const HubButton& row) {
    settle();
    takeQueries();
    includeEveryButton();
    step();  // the strips lay out their buttons at the end of the frame
    touchButton(row.widget);
    step();
    settle();
    OvPanel* shown = popups->getLastPanelFromQueue(row.queue);
    // The hub's own player update (10010, when the last window closes) and chat download do not count.
    bool asked = false;
    for (const std::string& query : takeQueries()) {
      asked = asked || (query.rfind("o=10010", 0) != 0 && query.rfind("o=19000", 0) != 0);
    }
    if (shown) shown->beforeHide();
    // A kept panel still waiting for its content is called off.
    if (OvPanel* kept = hub()->getKeptPanel(row.queue); !shown && kept && kept->isShowing()) kept->hide();
    settle();
    step(3);
    step();
    settle();        // a chat download of those seconds, whose request would count as live objects
    takeProblems();  // the panels' own layouts are not written here: their suites show their content
    takeShownByEnvelope();
    EXPECT_EQ(popups->getLastPanelFromQueue(row.queue), nullptr);
    return shown != nullptr || asked;
  };
  for (const HubButton& row : hubButtons()) {
    SCOPED_TRACE(row.widget);
    if (row.open == HubOpen::kCloseAll) continue;
    // The first opening may load tables and make the models' singletons; the second must leave nothing behind, kept
    // panels and answered requests included.
    const bool opens = row.create != nullptr && row.open != HubOpen::kWhilePressed;
    EXPECT_EQ(openAndClose(row), opens);
    if (!opens) continue;
    const std::size_t before = platform::Object::liveCount();
    EXPECT_TRUE(openAndClose(row));
    EXPECT_EQ(platform::Object::liveCount(), before);
  }
}

// The AP timer shows its tips while it is held, and only then.
TEST_F(MainLayerTest, TheAPTimerShowsItsTipsWhileHeld) {
  showHub();
  PopupManager* popups = PopupManager::getInstance();
  const platform::Point timer = centreOf(hubButton("APTimer"));
  auto* touches = platform::TouchDispatcher::getInstance();
  touches->touchBegan(timer);
  step();
  OvPanel* tips = popups->getShowingPanel(kPanelApTips);
  ASSERT_NE(tips, nullptr);
  step(2);
  EXPECT_EQ(popups->getShowingPanel(kPanelApTips), tips) << "held for a while";
  touches->touchEnded(timer);
  step();
  EXPECT_EQ(popups->getShowingPanel(kPanelApTips), nullptr);

  // Released outside it is cancelled, and the tips close all the same.
  touches->touchBegan(timer);
  step();
  ASSERT_NE(popups->getShowingPanel(kPanelApTips), nullptr);
  touches->touchEnded({timer.x, timer.y - 300});
  step();
  EXPECT_EQ(popups->getShowingPanel(kPanelApTips), nullptr);
  EXPECT_FALSE(popups->hasActiveQueue());
  takeProblems();  // the tips' layout is its suite's
}

// A refresh time at the end of int, as a float beyond it, shows as the longest time the timer holds.
TEST_F(MainLayerTest, TheAPTimerHoldsARefreshTimeAtTheEndOfInt) {
  PlayerVO* player = GameModel::getInstance()->getPlayer();
  player->resetPlayerInfo(player->getAP(), INT_MAX, rapidjson::Value(), std::nullopt);
  showHub();
  ASSERT_NE(hub()->getAPTimer(), nullptr);
  // Less the seconds the hub took to show.
  EXPECT_GT(hub()->getAPTimer()->getTime(), INT_MAX - 10);
  postViewUpdate(kViewUpdateAPTimer);
  EXPECT_GT(hub()->getAPTimer()->getTime(), INT_MAX - 10);
  takeProblems();  // the campaign map's layouts are its suite's
}

TEST_F(MainLayerTest, MainButtonClosesEveryWindow) {
  showHub();
  touchButton("ArmyButton");
  touchButton("rankBattleButton");
  settle();
  ASSERT_TRUE(PopupManager::getInstance()->hasActiveQueue());
  touchButton("MainButton");
  EXPECT_FALSE(PopupManager::getInstance()->hasActiveQueue());
  takeProblems();
}

TEST_F(MainLayerTest, FooterButtonTogglesItsPanelAndShowsItsState) {
  showHub();
  auto* army = dynamic_cast<OvButton*>(hubButton("ArmyButton"));
  ASSERT_NE(army, nullptr);
  touchButton("ArmyButton");
  OvPanel* panel = hub()->getKeptPanel(kPanelArmy);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isShowing());
  EXPECT_TRUE(army->getToggle());
  touchButton("ArmyButton");
  EXPECT_FALSE(panel->isShowing());
  EXPECT_FALSE(army->getToggle());
  takeProblems();
}

// A footer window closed from inside (its own close button) switches its button off, the event layer included,
// which the hub lets go when it hides and makes again at the next press.
TEST_F(MainLayerTest, AFooterWindowClosedByItselfSwitchesItsButtonOff) {
  showHub();
  PopupManager* popups = PopupManager::getInstance();
  for (const HubButton& row : hubButtons()) {
    if (row.open != HubOpen::kFooter) continue;
    SCOPED_TRACE(row.widget);
    auto* button = dynamic_cast<OvButton*>(hubButton(row.widget));
    ASSERT_NE(button, nullptr);
    for (int opening = 0; opening < 2; ++opening) {
      touchButton(row.widget);
      OvPanel* panel = popups->getShowingPanel(row.queue);
      ASSERT_NE(panel, nullptr);
      EXPECT_TRUE(button->getToggle());
      panel->beforeHide();
      settle();
      EXPECT_EQ(popups->getShowingPanel(row.queue), nullptr);
      EXPECT_FALSE(button->getToggle());
    }
  }
  EXPECT_EQ(hub()->getKeptPanel(kPanelHuodong), nullptr);
  takeProblems();  // the windows' layouts are their suites'
}

// A footer's window shown later by a window request of another screen, not by a press of its button, switches the
// button on all the same, and off again when it closes.
TEST_F(MainLayerTest, AFooterWindowShownByALaterRequestSwitchesItsButtonOn) {
  showHub();
  PopupManager* popups = PopupManager::getInstance();
  for (const HubButton& row : hubButtons()) {
    if (row.open != HubOpen::kFooter) continue;
    SCOPED_TRACE(row.widget);
    auto* button = dynamic_cast<OvButton*>(hubButton(row.widget));
    ASSERT_NE(button, nullptr);
    OvPanel* panel = hub()->getKeptPanel(row.queue);
    const platform::Ref<OvPanel> made{panel ? nullptr : row.create()};
    if (!panel) panel = made.get();
    ASSERT_NE(panel, nullptr);
    ShowWindowNotificationData::post(panel, row.queue, true);
    ASSERT_EQ(popups->getShowingPanel(row.queue), panel);
    EXPECT_TRUE(button->getToggle());
    panel->beforeHide();
    settle();
    EXPECT_FALSE(button->getToggle());
  }
  takeProblems();  // the windows' layouts are their suites'
}

TEST_F(MainLayerTest, TheFirstChargeButtonPressedAgainClosesTheOffer) {
  showHub();
  includeEveryButton();
  PopupManager* popups = PopupManager::getInstance();
  touchButton("FirstChargeButton");
  OvPanel* offer = popups->getShowingPanel(kPanelFirstCharge);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(popups->getLastPanelFromQueue(kPanelFirstCharge), offer);
  touchButton("FirstChargeButton");
  EXPECT_EQ(popups->getLastPanelFromQueue(kPanelFirstCharge), nullptr) << "a second offer over the first";
  EXPECT_FALSE(popups->hasActiveQueue());
  takeProblems();  // the offer's layout is the shop suite's
}

TEST_F(MainLayerTest, WindowRequestRaisesOrClosesAShowingPanelOfTheSameName) {
  showHub();
  OvPanel* army = hub()->getKeptPanel(kPanelArmy);
  ShowWindowNotificationData::post(army, kPanelArmy, false);
  OvPanel* other = OvPanel::create();
  hub()->getMainPanel()->addChild(other, army->getZOrder());
  ASSERT_EQ(hub()->getMainPanel()->getChildren().back().get(), other);

  // Without toggle the stack stays as it is and the panel comes in front of its siblings.
  const auto queues = PopupManager::getInstance()->getOpenQueues();
  ShowWindowNotificationData::post(ArmyLayer::create(), kPanelArmy, false);
  EXPECT_EQ(PopupManager::getInstance()->getOpenQueues(), queues);
  EXPECT_EQ(PopupManager::getInstance()->getShowingPanel(kPanelArmy), army);
  EXPECT_EQ(hub()->getMainPanel()->getChildren().back().get(), army);

  // With toggle it closes.
  ShowWindowNotificationData::post(ArmyLayer::create(), kPanelArmy, true);
  EXPECT_FALSE(army->isShowing());
  other->removeFromParent();
  takeProblems();
}

// The view-update codes and what each changes on the hub.
struct ViewCase {
  const char* name;
  std::function<void()> change;
  int code;
  std::function<bool()> shown;
};

// Each row changes the model so that the hub shows something else than before, and the code brings the hub up to
// date; a row whose check already held before its change would test nothing.
TEST_F(MainLayerTest, ViewUpdatesRefreshWhatDependsOnTheirCode) {
  configure({{"getChatInfoLongInterval", "60"}, {"magicStoreOpenDrama", "none"}, {"headIconResources", "Icon/%s"}});
  showHub();
  RemindFunction* remind = RemindFunction::getInstance();
  // The red points' own visibility: a button out of its strip hides them with it.
  auto visible = [](const char* name) {
    platform::ui::Widget* widget = find(name);
    return widget && widget->isVisible();
  };
  const auto open = [](GameFuction function) { return DataManager::getInstance()->getFunctionOpenLevel(function); };
  const ViewCase cases[] = {
      {"AP", [] { player()->setAP(33); }, 0,
       [] { return textOf("PlayerAPTF") == "33/" + std::to_string(player()->getMaxAP()); }},
      {"gold", [] { player()->setGold(4321); }, 3, [] { return textOf("PlayerGoldTF") == "4321"; }},
      {"diamonds", [] { player()->setDiamond(77); }, 4, [] { return textOf("PlayerDiamondTF") == "77"; }},
      {"no buff, no button", [] { player()->removeAllGoodsBuff(false), player()->getGoodsBuffs()->clear(); }, 5,
       [] { return !included(1, "buffbutton"); }},
      {"a buff shows its button",
       [] { player()->addGoodsBuff("9001", OvTimeManager::getInstance()->getSystemTime() + 600, false); }, 5,
       [] { return included(1, "buffbutton"); }},
      {"no glow at 14 points and no stones", [] { player()->setFP(14), player()->setStone(0); }, 7,
       [&] { return !visible("StoreButtonLight"); }},
      {"glow at 15 friendship points", [] { player()->setFP(15); }, 7, [&] { return visible("StoreButtonLight"); }},
      {"no glow again", [] { player()->setFP(14); }, 7, [&] { return !visible("StoreButtonLight"); }},
      {"glow with a stone", [] { player()->setStone(1); }, 36, [&] { return visible("StoreButtonLight"); }},
      {"no mail", [&] { remind->setMailRemind(false); }, 9, [] { return !included(1, "mailButton"); }},
      {"mail", [&] { remind->setMailRemind(true); }, 9, [] { return included(1, "mailButton"); }},
      {"no pending rewards", [&] { remind->setHasReward(false); }, 10, [] { return !included(1, "rewardButton"); }},
      {"pending rewards", [&] { remind->setHasReward(true); }, 10, [] { return included(1, "rewardButton"); }},
      {"daily task red point", [&] { remind->setFlag(11, true); }, 11, [&] { return visible("taskRemind"); }},
      {"level below the task and the demon", [&] { player()->setLevel(open(GameFuction::kTask) - 1); }, 12,
       [&] {
         return textOf("PlayerLevelTF") == std::to_string(open(GameFuction::kTask) - 1) &&
                !included(0, "DailyTaskButton") && !included(0, "turnCardButton") && included(0, "activityButton");
       }},
      {"level of every feature", [&] { player()->setLevel(99), find("towerLabel")->setBright(false); }, 12,
       [] {
         return textOf("PlayerLevelTF") == "99" && included(0, "DailyTaskButton") && included(0, "turnCardButton") &&
                included(0, "activityButton") && find("towerLabel")->isBright();
       }},
      {"no top-up yet", [] { player()->setVIPEXP(0); }, 13,
       [] {
         return textOf("vipLevel") == std::to_string(player()->getVIPLevel()) && included(2, "FirstChargeButton");
       }},
      {"privilege level and the first charge gone after a top-up", [] { player()->setVIPEXP(2000); }, 13,
       [] { return textOf("vipLevel") == "3" && !included(2, "FirstChargeButton"); }},
      {"no empty team position", [&] { remind->setFlag(15, false); }, 15, [&] { return !visible("armyRemind"); }},
      {"empty team position", [&] { remind->setFlag(15, true); }, 15, [&] { return visible("armyRemind"); }},
      {"friend gift", [&] { remind->setHaveGiftRemind(true); }, 21, [&] { return visible("friendRemind"); }},
      {"no friend gift nor request", [&] { remind->setHaveGiftRemind(false), remind->setFriendRequestRemind(false); },
       20, [&] { return !visible("friendRemind"); }},
      {"friend request", [&] { remind->setFriendRequestRemind(true); }, 20, [&] { return visible("friendRemind"); }},
      {"not signed in today", [&] { remind->setHasSignedIn(false); }, 47, [&] { return visible("Remind"); }},
      {"signed in, no level reward", [&] { remind->setHasSignedIn(true), remind->setLvRewardRemind(false); }, 24,
       [&] { return !visible("Remind"); }},
      {"recharge point", [&] { remind->setFlag(42, true); }, 25, [&] { return visible("exActRemind"); }},
      {"recharge reward alone is not read", [&] { remind->setFlag(42, false), remind->setChargeRewardRemind(true); },
       25, [&] { return !visible("exActRemind"); }},
      {"head icon", [] { player()->setHeadIcon("333"); }, 26,
       [] {
         auto* icon = dynamic_cast<platform::ui::ImageView*>(find("PlayerIcon"));
         return icon && icon->getTextureFile() == GameUtils::getFilePathFromPlayerIconFolder("333");
       }},
      {"no meal", [&] { remind->setGetAPRemind(false); }, 27, [&] { return !visible("huodongRemind"); }},
      {"AP meal", [&] { remind->setGetAPRemind(true); }, 27, [&] { return visible("huodongRemind"); }},
      {"world boss below its level",
       [&] {
         remind->setGetAPRemind(false), remind->setFlag(43, false), remind->setFlag(45, false);
         player()->setLevel(open(GameFuction::kBoss) - 1), remind->setFlag(44, true);
       },
       44, [&] { return !visible("huodongRemind"); }},
      {"mystery point at its level", [&] { player()->setLevel(open(GameFuction::kTrader)), remind->setFlag(43, true); },
       43, [&] { return visible("huodongRemind"); }},
      {"mystery point below its level", [&] { player()->setLevel(open(GameFuction::kTrader) - 1); }, 43,
       [&] { return !visible("huodongRemind"); }},
      {"worship point at its level",
       [&] {
         remind->setFlag(43, false), player()->setLevel(open(GameFuction::kYingxiongbang)), remind->setFlag(45, true);
       },
       45, [&] { return visible("huodongRemind"); }},
      {"AP time-out", [] { OvTimeManager::getInstance()->getTimeout(player()->getAPTimer())->setRemaining(123); }, 28,
       [] { return hub()->getAPTimer()->getTime() == 123; }},
      {"achievement", [&] { remind->setAchievementUnlocked(true); }, 31, [&] { return visible("achievementRemind"); }},
      {"all tasks done", [&] { remind->setFlag(32, true); }, 32, [] { return !included(0, "DailyTaskButton"); }},
      {"excluded task button stays out", [&] { remind->setFlag(32, false); }, 32,
       [] { return !included(0, "DailyTaskButton") && !RemindFunction::getInstance()->getFlag(32); }},
      {"monster", [&] { remind->setFlag(33, true); }, 33, [] { return included(1, "monsterButton"); }},
      {"demon", [&] { remind->setFlag(34, true); }, 34, [&] { return visible("turnCardRemind"); }},
      {"magic store deadline passed", [&] { remind->setMagicStoreTime(0); }, 35,
       [] { return !included(2, "BuyMagic_Button"); }},
      {"magic store open", [&] { remind->setMagicStoreTime(OvTimeManager::getInstance()->getSystemTime() + 60); }, 35,
       [] { return included(2, "BuyMagic_Button"); }},
  };
  for (const ViewCase& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(row.shown()) << "shown before the change";
    row.change();
    hub()->updateView(row.code);
    EXPECT_TRUE(row.shown());
  }
  takeProblems();
}

TEST_F(MainLayerTest, MagicStoreShowsItsCountDownAndLeavesWhenItEnds) {
  showHub();
  configure({{"magicStoreOpenDrama", "none"}});
  const int now = OvTimeManager::getInstance()->getSystemTime();
  RemindFunction::getInstance()->setMagicStoreTime(now - 1);
  ASSERT_FALSE(included(2, "BuyMagic_Button"));
  RemindFunction::getInstance()->setMagicStoreTime(now + 3);  // posts 35
  EXPECT_TRUE(included(2, "BuyMagic_Button"));
  EXPECT_TRUE(hub()->getMagicStoreTimer()->isRunning());
  for (int i = 0; i < 5; ++i) step(1);
  EXPECT_FALSE(included(2, "BuyMagic_Button"));
  takeProblems();  // the drama files are not written here
}

// The heartbeat set the clock back: the count-down reaches zero before the server's clock reaches the deadline. It
// counts the seconds left again, and the button goes once the deadline has passed.
TEST_F(MainLayerTest, AMagicStoreCountDownAheadOfTheServerClockCountsAgain) {
  showHub();
  configure({{"getChatInfoLongInterval", "60"}, {"magicStoreOpenDrama", "none"}});
  OvTimeManager* clock = OvTimeManager::getInstance();
  const int now = clock->getSystemTime();
  RemindFunction::getInstance()->setMagicStoreTime(now + 3);
  ASSERT_TRUE(included(2, "BuyMagic_Button"));
  clock->setSystemTime(now - 2);
  for (int i = 0; i < 3; ++i) step(1);
  EXPECT_TRUE(included(2, "BuyMagic_Button")) << "the deadline is 5 s away on the server's clock";
  EXPECT_TRUE(hub()->getMagicStoreTimer()->isRunning());
  EXPECT_GT(hub()->getMagicStoreTimer()->getTime(), 0);
  for (int i = 0; i < 4; ++i) step(1);
  EXPECT_FALSE(included(2, "BuyMagic_Button"));
  takeProblems();
}

// The chat button asks for the chat window over the chat area; a request for the chat area closes a window of the
// same name that shows there, whatever its toggle.
TEST_F(MainLayerTest, TheChatWindowOpensOverTheChatAreaAndAnotherRequestClosesIt) {
  showHub();
  touchButton("chatButton");
  OvPanel* chat = PopupManager::getInstance()->getShowingPanel(kPanelChat);
  ASSERT_NE(chat, nullptr);
  EXPECT_EQ(chat->getParent(), hub()->getChatPanel());
  const platform::Weak<OvPanel> shown{chat};
  ShowWindowNotificationData::post(ChatPanel::create(), kPanelChat, false, kShowWindowInChatPanelNotification);
  EXPECT_EQ(shown.get(), nullptr) << "closed and let go";
  EXPECT_EQ(PopupManager::getInstance()->getShowingPanel(kPanelChat), nullptr);
  settle();
  takeProblems();  // the chat window's layout is the social suite's
}

// The newest message slides in from the right in a second, stays ten seconds and slides out to the left.
TEST_F(MainLayerTest, TheChatPreviewSlidesTheNewestMessageInAndOut) {
  configure({{"getChatInfoLongInterval", "60"}, {"chatInfoShowMaxmum", "50"}});
  registerChatInfoFactory();  // as the client's start-up does
  showHub();
  ChatItem* preview = hub()->getChatItem();
  ASSERT_NE(preview, nullptr);
  const float width = preview->getSize().width;
  const float y = preview->getPosition().y;
  server.queueAnswer("19000", R"([{"o":19000,"status":0,"data":[{"c":0,"u":"7","n":"Ann","m":"hello","st":0},)"
                              R"({"c":0,"u":"8","n":"Bo","m":"newest","st":0}]}])");
  const std::size_t before = server.requests().size();
  ChatNetWork::getInstance()->downloadChatInfo();
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(preview->getMessageLabel()->getText(), "newest");
  EXPECT_FLOAT_EQ(preview->getPosition().x, width);
  EXPECT_FLOAT_EQ(preview->getPosition().y, y);
  step(0.5f);
  EXPECT_GT(preview->getPosition().x, 0);
  EXPECT_LT(preview->getPosition().x, width);
  step(0.6f);
  EXPECT_FLOAT_EQ(preview->getPosition().x, 0);
  for (int i = 0; i < 9; ++i) step(1);
  EXPECT_FLOAT_EQ(preview->getPosition().x, 0) << "ten seconds on show";
  step(1.2f);
  EXPECT_LT(preview->getPosition().x, 0);
  step(1);
  EXPECT_FLOAT_EQ(preview->getPosition().x, -width);
  takeProblems();
}

// Back from the background the hub asks for the player's update, and refreshes the windows it keeps that show: the
// pending rewards and the monster list.
TEST_F(MainLayerTest, BackInTheForegroundTheHubRefreshesThePlayerAndItsShowingWindows) {
  server.setAnswer("25000", R"([{"o":25000,"status":0,"data":[]}])");
  server.setAnswer("39003", R"([{"o":39003,"status":0,"nextBattleTime":0,"list":[]}])");
  showHub();
  GlobalManager::getInstance()->setIsLogin(true);
  const auto foreground = [&] {
    settle();
    takeQueries();
    AppDelegate::getInstance()->applicationWillEnterForeground();
    step();
    settle();
    Texts codes;
    for (const std::string& query : takeQueries()) {
      if (query.rfind("o=19000", 0) != 0) codes.push_back(query.substr(0, 7));
    }
    return codes;
  };
  EXPECT_EQ(foreground(), Texts{"o=10010"});
  includeEveryButton();
  step();
  touchButton("rewardButton");
  touchButton("monsterButton");
  settle();
  ASSERT_TRUE(hub()->getKeptPanel(kPanelReward)->isShowing());
  ASSERT_TRUE(hub()->getKeptPanel(kPanelTurnCardDevil)->isShowing());
  Texts codes = foreground();
  std::sort(codes.begin(), codes.end());
  EXPECT_EQ(codes, (Texts{"o=10010", "o=25000", "o=39003"}));
  PopupManager::getInstance()->removeAllPopup();
  settle();
  takeProblems();  // the windows' layouts are their suites'
}

// A card-space alert's yes asks the hub for the package, as the package's button does.
TEST_F(MainLayerTest, ThePressToSellCardsOpensThePackage) {
  showHub();
  platform::NotificationCenter::getInstance()->postNotification("pressSellCardNotification");
  OvPanel* package = hub()->getKeptPanel(kPanelPlayerPackage);
  ASSERT_NE(package, nullptr);
  EXPECT_TRUE(package->isShowing());
  EXPECT_EQ(PopupManager::getInstance()->getShowingPanel(kPanelPlayerPackage), package);
  EXPECT_TRUE(dynamic_cast<OvButton*>(hubButton("CardDebrisButton"))->getToggle());
  package->beforeHide();
  settle();
  takeProblems();
}

// On the "dn" platform entering the hub opens the shell's floating window and leaving it closes it; elsewhere the
// shell is not called.
TEST_F(MainLayerTest, TheShellsFloatingWindowFollowsTheHubOnItsPlatform) {
  for (const char* method : {"openSDKFloat", "closeSDKFloat"}) {
    platform::JniHelper::defineMethod(
        "com/zelk/dunel/ovaro", method, "()V",
        [](const std::vector<platform::JniHelper::Value>&) { return platform::JniHelper::Value{}; });
  }
  const auto calls = [] {
    Texts names;
    for (const auto& call : platform::JniHelper::takeCalls()) {
      if (call.className == "com/zelk/dunel/ovaro") names.push_back(call.methodName);
    }
    return names;
  };
  for (const char* code : {"test", "dn"}) {
    SCOPED_TRACE(code);
    writePropertyList("static_config.plist", {{"systemFontName", "KitFont"}, {"platform", code}});
    StaticConfig::getInstance()->init("static_config.plist");
    calls();
    showHub();
    show(OvLayer::create(), kSceneLogin);
    settle();
    EXPECT_EQ(calls(), std::string(code) == "dn" ? (Texts{"openSDKFloat", "closeSDKFloat"}) : Texts{});
  }
  platform::JniHelper::clearMethods();
  takeProblems();
}

TEST_F(MainLayerTest, PackageRedPointFollowsUsableItems) {
  showHub();
  EXPECT_FALSE(hub()->packageRedPoint()) << "the fixture's cards have no material and no usable item";
  PlayersItemFunction* items = PlayersItemFunction::getInstance();
  ItemVO* potion = ItemVO::create(ObjectType(1), 1, "9001");
  potion->itype = 2;
  items->getItems()->set("9001", potion);
  EXPECT_TRUE(hub()->packageRedPoint());
  hub()->updateView(17);
  EXPECT_TRUE(isShown("cardRemind"));
  potion->itype = 1;
  EXPECT_FALSE(hub()->packageRedPoint());
  items->getItems()->remove("9001");
  takeProblems();
}

}  // namespace

namespace {

class UnfinishedBattleTest : public MainLayerTest {
 protected:
  static void leaveBattleUnfinished() {
    rapidjson::Document data;
    data.Parse(R"({"bid":"31","btype":8})");
    BattleFunction::getInstance()->InitData(data);
  }
};

TEST_F(UnfinishedBattleTest, CancelChangesTheModelOnlyWhenTheServerAgrees) {
  showHub();
  leaveBattleUnfinished();
  server.queueAnswer("28003", R"([{"o":28003,"status":3}])");
  std::size_t sent = server.requests().size();
  hub()->GoOnBattle(2, nullptr);
  awaitRequests(sent + 1);
  EXPECT_TRUE(BattleFunction::getInstance()->HasUnfinishedBattle()) << "a refused cancel keeps the battle";
  EXPECT_EQ(PopupManager::getInstance()->getLastPanelFromQueue(kPanelBattleResults), nullptr);

  server.queueAnswer("28003", R"([{"o":28003,"addGold":5}])");
  const int gold = player()->getGold();
  sent = server.requests().size();
  hub()->GoOnBattle(2, nullptr);
  awaitRequests(sent + 1);
  EXPECT_FALSE(BattleFunction::getInstance()->HasUnfinishedBattle());
  EXPECT_NE(PopupManager::getInstance()->getLastPanelFromQueue(kPanelBattleResults), nullptr);
  EXPECT_EQ(player()->getGold(), gold + 5);
  PopupManager::getInstance()->removeAllPopup();
  settle();
  takeProblems();
  takeShownByEnvelope();
}

}  // namespace
