/*
 * Runs the login, registration, binding and new-player screens against a test server, from the
 * touch on a button to the scene that opens. The fixture writes reduced layouts with the names the
 * screens look for, a static configuration and a fixed device id, so that queries can be compared
 * word for word. A test shows a screen, fills its edit boxes, queues answers by request code and
 * touches a button. It then checks the queries, the stored settings, the login flag and the tag of
 * the current scene. Settings, servers and the login flag live in singletons, so rows and tests
 * reset what they change.
 */
#include <gmock/gmock.h>

#include "app/GlobalManager.h"
#include "app/PlatformManager.h"
#include "app/ShellScreens.h"
#include "app/base/GameServerVO.h"
#include "kit/OvEditBox.h"
#include "kit/OvList.h"
#include "platform/NotificationCenter.h"
#include "platform/ProtectedStore.h"
#include "platform/Settings.h"
#include "platform/Sprite.h"
#include "platform/SpriteFrameCache.h"
#include "screens/account/AccountInputs.h"
#include "screens/account/AccountScenes.h"
#include "screens/account/LoginLayer.h"
#include "screens/account/LoginLayer2.h"
#include "screens/account/NewPlayerLayer.h"
#include "screens/account/RegisterLayer.h"
#include "support/screen/ScreenFixture.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// Answers the requests 10001, 10015 and 10019 alike: its object keeps "o" 10001 whichever of these
// three login requests was sent.
const char* kLoginAnswer = R"([{"o":10001,"status":0,"systime":1709179200,"key":"k1","uid":"7","nickname":"Aria"}])";

// Buttons of one row stand at least 100 apart and are 80 wide, so a touch on the centre of one
// cannot meet its neighbour.
LayoutBuilder button(const char* name, double x, double y) {
  return LayoutBuilder("Button", name).set("ignoreSize", false).size(80, 40).position(x, y).touch();
}
LayoutBuilder wideLabel(const char* name, double x, double y) {
  return LayoutBuilder("Label", name).size(200, 30).position(x, y);
}
// Only a picture with a name: the screen puts an OvEditBox in its place, which the tests find
// under the same name.
LayoutBuilder input(const char* name, double y) {
  return LayoutBuilder("ImageView", name).set("texture", "input.png").position(320, y);
}

class AccountScreensTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // Gives the test the default static values before a screen is created; a test that needs
    // others calls it again before it shows its screen.
    configureStatic({});
    writeImage("input.png", 300, 40);
    // The toast. Its ContentTF label is what tells a toast from the other children of the root
    // widget.
    writeLayout("_noti_normal.json", LayoutBuilder("Layout", "toast")
                                         .size(400, 80)
                                         .child(LayoutBuilder("ImageView", "back").size(400, 80))
                                         .child(wideLabel("ContentTF", 0, 0)));
    writeLayout("_serverListItemRender.json", LayoutBuilder("Layout", "row")
                                                  .size(400, 60)
                                                  .child(LayoutBuilder("Button", "ChooseButton")
                                                             .set("ignoreSize", false)
                                                             .size(400, 60)
                                                             .position(200, 30)
                                                             .touch())
                                                  .child(LayoutBuilder("ImageView", "LastLoginServerIndicator"))
                                                  .child(LayoutBuilder("ImageView", "SelectedIndicator"))
                                                  .child(wideLabel("ServerNameTF", 100, 30)));
    writeLayout("_login.json",
                LayoutBuilder("Layout", "login")
                    .size(640, 960)
                    .child(button("loginButton", 100, 100))
                    .child(button("TestPlayButton", 200, 100))
                    .child(button("BindingButton", 300, 100))
                    .child(button("loginHalfButton", 400, 100))
                    .child(button("downButton", 500, 100))
                    .child(wideLabel("serverText", 100, 200))
                    .child(wideLabel("LastLoginInAccount", 100, 300))
                    .child(wideLabel("versionText", 100, 400))
                    .child(LayoutBuilder("Layout", "serverPanel")
                               .size(640, 960)
                               .child(LayoutBuilder("Layout", "List").size(400, 600).position(100, 100))));
    writeLayout("_login2.json", LayoutBuilder("Layout", "login2")
                                    .size(640, 960)
                                    .child(LayoutBuilder("Layout", "OperatePanel")
                                               .size(640, 300)
                                               .child(button("loginButton", 100, 100))
                                               .child(wideLabel("serverText", 100, 200)))
                                    .child(LayoutBuilder("Layout", "serverPanel")
                                               .size(640, 960)
                                               .child(LayoutBuilder("Layout", "List").size(400, 600))));
    writeLayout("_lo_register.json", LayoutBuilder("Layout", "register")
                                         .size(640, 960)
                                         .child(button("registerButton", 100, 100))
                                         .child(button("bindButton", 200, 100))
                                         .child(button("backButton", 300, 100))
                                         .child(input("accountInput", 700))
                                         .child(input("passwordInput", 600))
                                         .child(input("passwordRepeatInput", 500))
                                         .child(LayoutBuilder("CheckBox", "CheckBox").size(40, 40).position(500, 300)));
    writeLayout("_loginWithAccount.json", LayoutBuilder("Layout", "account")
                                              .size(640, 960)
                                              .child(button("LoginButton", 100, 100))
                                              .child(button("CancelButton", 200, 100))
                                              .child(input("accountInput", 700))
                                              .child(input("passwordInput", 600)));
    writeLayout("_lo_newPlayer.json", LayoutBuilder("Layout", "newPlayer")
                                          .size(640, 960)
                                          .child(button("startButton", 100, 100))
                                          .child(button("randomButton", 200, 100))
                                          .child(button("male", 300, 300))
                                          .child(button("female", 450, 300))
                                          .child(input("nickNameInput", 700)));
    configure({{"playerNameTFFontSize", "20"}, {"maximumNameWidth", "400"}});
    auto desktop = std::make_unique<DesktopPlatformImplementer>();
    // Appears as dev=dev-42 in the queries of the trial login and of the binding.
    desktop->deviceId = "dev-42";
    PlatformManager::getInstance()->setCurrentPlatformImplementer(std::move(desktop));
    // The factories let one screen open another without knowing its class. Without them a login
    // that succeeds could not reach the hub or the new-player screen.
    AccountScenes::registerFactories();
  }
  void TearDown() override {
    // The login flag and the factories outlive a test, so they are cleared here, before the base
    // class takes down the rest.
    GlobalManager::getInstance()->setIsLogin(false);
    ShellScreens::clearFactories();
    ScreenFixture::TearDown();
  }

  void configureStatic(std::map<std::string, std::string> texts) {
    // A key that is already there is not replaced by emplace, so the caller's values win over
    // these defaults: with {"platform", "xr"} passed in, the platform stays "xr" and only the font
    // and the version are added.
    texts.emplace("systemFontName", "KitFont");
    texts.emplace("platform", "test");
    texts.emplace("clientVersion", "1.2");
    writePropertyList("static_config.plist", texts);
    StaticConfig::getInstance()->init("static_config.plist");
  }

  void setServers(std::initializer_list<GameServerVO*> servers) {
    platform::Array* list = platform::Array::create();
    for (GameServerVO* server : servers) list->add(server);
    GlobalManager::getInstance()->setServers(list);
  }

  static void type(const std::string& name, const std::string& text) {
    // Sets the text directly, without touches or keys. If no edit box has the name nothing
    // happens, and a misspelt name shows only in the checks that follow.
    if (auto* box = dynamic_cast<OvEditBox*>(find(name))) box->setText(text);
  }
  static int sceneTag() { return OvSceneManager::sharedManager()->GetCurrentScene()->getTag(); }
  static std::string setting(const std::string& key) { return platform::Settings::getInstance()->getString(key); }
};

// Showing the screen is enough to store the preselected server: it takes the entry marked as
// current, not the first, and makes it the server of the connection. A choice in the list changes
// the setting, the connection and the selected marks together, and closes the panel.
TEST_F(AccountScreensTest, TheServerUsedLastIsPreselectedAndAChoiceIsStored) {
  GameServerVO* first = GameServerVO::create("One", "1", server.gameServerURL() + "/one");
  GameServerVO* last = GameServerVO::create("Two", "2", server.gameServerURL());
  last->setCurrent(true);
  // The screen reads the list while it is being created, so the servers have to be set first.
  setServers({first, last});
  show(LoginLayer::create(nullptr), kSceneLogin);
  EXPECT_EQ(setting("server"), last->getUrl());
  EXPECT_EQ(NetConnection::getInstance()->getGameServer(), last);
  EXPECT_EQ(textOf("serverText"), "Two");
  EXPECT_FALSE(isShown("serverPanel"));

  touch("downButton");
  ASSERT_TRUE(isShown("serverPanel"));
  auto* list = dynamic_cast<OvList*>(find("List"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->getListRender()->getRowCount(), 2);
  // Row 0 shows the first entry of the list, here the server that was not preselected.
  touchAt(centreOf(list->getListRender()->getRow(0)->getChildByName("ChooseButton")));
  EXPECT_EQ(setting("server"), first->getUrl());
  EXPECT_EQ(NetConnection::getInstance()->getGameServer(), first);
  EXPECT_TRUE(first->getSelected());
  EXPECT_FALSE(last->getSelected());
  EXPECT_FALSE(isShown("serverPanel"));
}

// A server may send any number of entries: the list shows them through the few rows its view needs, rebound as it
// scrolls, so that its cost does not grow with the entries.
TEST_F(AccountScreensTest, AServerListOfFiftyThousandEntriesShowsThroughAFewRecycledRows) {
  constexpr int kServers = 50000;
  platform::Array* servers = platform::Array::create();
  for (int i = 0; i < kServers; ++i) {
    const std::string id = std::to_string(i);
    servers->add(GameServerVO::create("Server " + id, id, server.gameServerURL() + "/" + id));
  }
  GlobalManager::getInstance()->setServers(servers);
  show(LoginLayer::create(nullptr), kSceneLogin);
  touch("downButton");
  auto* list = dynamic_cast<OvList*>(find("List"));
  ASSERT_NE(list, nullptr);
  OvListRender* rows = list->getListRender();
  // Compares the rows that exist with the number the view needs. With a row for each entry this
  // would be 50000.
  EXPECT_LE(rows->getRowCount(), rows->getNeededRowCount());

  list->scrollToLast();
  // The rows get their new entries in the frame after the scroll, so one step has to pass before
  // they are searched.
  step();
  OvListItemRender* last = nullptr;
  for (int i = 0; i < rows->getRowCount(); ++i) {
    // A recycled row has no fixed place in the list, so the wanted row is found by the entry it
    // holds, not by its index.
    if (rows->getRow(i)->getData() == servers->at(kServers - 1)) last = rows->getRow(i);
  }
  ASSERT_NE(last, nullptr);
  touchAt(centreOf(last->getChildByName("ChooseButton")));
  EXPECT_EQ(setting("server"), server.gameServerURL() + "/" + std::to_string(kServers - 1));
}

TEST_F(AccountScreensTest, AnEmptyServerListSelectsNothing) {
  setServers({});
  show(LoginLayer::create(nullptr), kSceneLogin);
  EXPECT_EQ(setting("server"), "");
}

TEST_F(AccountScreensTest, TheLoginStepChoosesTheButtonsAndTheAccountText) {
  useTexts({{"trialAccount", "Trial"}, {"accountInputEntrance", "Enter"}});
  struct Case {
    const char* step;
    const char* account;
    Texts shown;
    std::string text;
  };
  // The stored step tells how the player logged in last: nothing yet offers the trial and the
  // account entrance, "2" a trial account that can be bound, "3" a full account, whose name is
  // shown instead of a hint.
  const Case cases[] = {
      {"", "", {"TestPlayButton", "loginHalfButton"}, "Enter"},
      {"2", "", {"BindingButton", "loginHalfButton"}, "Trial"},
      {"3", "alice", {"loginButton"}, "alice"},
  };
  int tag = 1000;  // a new scene for each row
  for (const Case& row : cases) {
    SCOPED_TRACE(row.step);
    platform::Settings::getInstance()->setString("loginStep", row.step);
    platform::Settings::getInstance()->setString("account", row.account);
    show(LoginLayer::create(nullptr), ++tag);
    Texts shown;
    // The names are asked in this fixed order, and the lists in the table have to keep it, since
    // they are compared as sequences.
    for (const char* name : {"loginButton", "TestPlayButton", "BindingButton", "loginHalfButton"}) {
      if (isShown(name)) shown.push_back(name);
    }
    EXPECT_EQ(shown, row.shown);
    EXPECT_EQ(textOf("LastLoginInAccount"), row.text);
  }
}

TEST_F(AccountScreensTest, ATrialLoginStoresItsStepAndOpensTheHub) {
  show(LoginLayer::create(nullptr), kSceneLogin);
  const Outcome outcome = touchAndAwait("TestPlayButton", "10015", kLoginAnswer);
  // The trial login needs no account: the device id identifies the player, and ver comes from
  // clientVersion in the static configuration.
  EXPECT_EQ(outcome.queries, Texts{"o=10015&dev=dev-42&ver=1.2"});
  EXPECT_EQ(setting("loginStep"), "2");
  EXPECT_EQ(sceneTag(), kSceneMain);
}

TEST_F(AccountScreensTest, AFailedLoginShowsItsErrorAndStays) {
  // The key of an error text is built from the request code, "Error" and the status, here 10001
  // and 3.
  useTexts({{"10001Error3", "Wrong password"}});
  // Step "3" with a stored account brings up loginButton, the button touched below.
  platform::Settings::getInstance()->setString("loginStep", "3");
  platform::Settings::getInstance()->setString("account", "alice");
  show(LoginLayer::create(nullptr), kSceneLogin);
  const Outcome outcome = touchAndAwait("loginButton", "10001", R"([{"o":10001,"status":3}])");
  ASSERT_EQ(outcome.queries.size(), 1u);
  EXPECT_THAT(outcome.queries[0], HasSubstr("account=alice"));
  EXPECT_EQ(toasts(), Texts{"Wrong password"});
  EXPECT_EQ(sceneTag(), kSceneLogin);
  EXPECT_FALSE(GlobalManager::getInstance()->getIsLogin());
}

// The rules look for a valid run anywhere in the text and do not judge it as a whole. In these
// rows an account passes exactly when five letters or digits stand together: "ab&c_1234" has only
// 1234 and fails, "ab&c_12345" passes. A password passes from six characters on, with & and _
// allowed. Longer texts pass as well, because a shorter run is found inside them.
TEST_F(AccountScreensTest, TheAccountRulesSearchTheText) {
  struct Case {
    const char* text;
    bool account;
    bool password;
  };
  const Case cases[] = {
      {"abcd", false, false},       {"abcde", true, false},
      {"ab&c_1234", false, true},   {"ab_cdefgh", true, true},
      {"ab&c_12345", true, true},   {"abcdef", true, true},
      {"abcdefghij", true, true},   {"abcdefghijk", true, true},
      {"abcdefghijkl", true, true}, {"a1234567890123456789x", true, true},
      {"&&&&_", false, false},
  };
  for (const Case& row : cases) {
    EXPECT_EQ(AccountInputs::isValidAccount(row.text), row.account) << row.text;
    EXPECT_EQ(AccountInputs::isValidPassword(row.text), row.password) << row.text;
  }
}

TEST_F(AccountScreensTest, RegistrationRefusesBadInputThenRegistersAndLogsIn) {
  useTexts({{"invalidAccountNoti", "bad account"},
            {"invalidPasswordNoti", "bad password"},
            {"registerErrorPassword", "passwords differ"},
            {"registerErrorAgreement", "agree first"}});
  show(LoginLayer::create(nullptr), kSceneLogin);
  // The registration is pushed on top of the login scene. Created with null data it registers, so
  // the button for binding stays hidden; the string "Bind" turns it into the binding screen.
  AccountScenes::open(RegisterLayer::create(nullptr), kSceneRegister, kScenePush);
  step();
  ASSERT_EQ(sceneTag(), kSceneRegister);
  EXPECT_FALSE(isShown("bindButton"));
  struct Case {
    const char* account;
    const char* password;
    const char* repeat;
    bool agreed;
    const char* toast;
  };
  // Each row breaks one rule only, so its toast shows which check refused it. None of them may
  // reach the server.
  const Case cases[] = {
      {"ab&c_1234", "secret1", "secret1", true, "bad account"},
      {"alice", "12345", "12345", true, "bad password"},
      {"alice", "secret1", "secret2", true, "passwords differ"},
      {"alice", "secret1", "secret1", false, "agree first"},
  };
  auto* agreement = root()->getChild<platform::ui::CheckBox>("CheckBox");
  ASSERT_NE(agreement, nullptr);
  for (const Case& row : cases) {
    SCOPED_TRACE(row.toast);
    // Takes away the toast of the row before, so that toasts() returns the new one alone.
    for (const auto& child : root()->getChildren()) {
      auto* view = dynamic_cast<platform::ui::Widget*>(child.get());
      if (view && view->getChildByName("ContentTF")) view->removeFromParent();
    }
    type("accountInput", row.account);
    type("passwordInput", row.password);
    type("passwordRepeatInput", row.repeat);
    agreement->setSelectedState(row.agreed);
    touch("registerButton");
    settle();
    EXPECT_EQ(toasts(), Texts{row.toast});
    EXPECT_EQ(takeQueries(), Texts());
  }

  // Nine characters with an underscore third, and a password of 12: both rules find a valid run.
  const std::string password = "p&s%w0+12345";
  type("accountInput", "al_ice123");
  type("passwordInput", password);
  type("passwordRepeatInput", password);
  agreement->setSelectedState(true);
  // Both answers are queued before the touch, because a successful registration sends the login by
  // itself, without a second touch.
  server.queueAnswer("10000", R"([{"o":10000,"status":0}])");
  server.queueAnswer("10001", kLoginAnswer);
  touch("registerButton");
  ASSERT_TRUE(awaitRequests(2));
  const Texts queries = takeQueries();
  ASSERT_EQ(queries.size(), 2u);
  // The comparison stops at "psw=": this password holds &, % and +, which have a meaning of their
  // own in a query and cannot be expected there as typed.
  EXPECT_THAT(queries[0], HasSubstr("o=10000&plat=test&account=al_ice123&psw="));
  EXPECT_THAT(queries[1], HasSubstr("o=10001"));
  // The password may be kept in the protected store only. The checks below search the settings
  // file and the log messages for its plain text, so a new setting or log line that holds it makes
  // this test fail.
  EXPECT_EQ(platform::ProtectedStore::getInstance()->getString("password"), password);
  EXPECT_EQ(setting("account"), "al_ice123");
  EXPECT_EQ(setting("loginStep"), "3");
  EXPECT_EQ(sceneTag(), kSceneMain);
  const std::string settings = *files()->readFile(files()->getWritablePath() + "settings.json");
  EXPECT_THAT(settings, Not(HasSubstr(password)));
  for (const platform::LogEntry& entry : takeLog()) EXPECT_THAT(entry.message, Not(HasSubstr(password)));
}

// Status 2 says that the device already belongs to an account. The screen does not keep "alice"
// but moves on to the account login with the name the server sent, and leaves the password for the
// player to enter.
TEST_F(AccountScreensTest, ABindOfABoundDeviceOpensTheAccountLoginWithThatAccount) {
  show(LoginLayer::create(nullptr), kSceneLogin);
  AccountScenes::open(RegisterLayer::create(platform::String::create("Bind")), kSceneRegister, kScenePush);
  step();
  type("accountInput", "alice");
  type("passwordInput", "secret1");
  type("passwordRepeatInput", "secret1");
  const Outcome outcome = touchAndAwait("bindButton", "10016", R"([{"o":10016,"status":2,"bindedAccount":"bob77"}])");
  EXPECT_EQ(outcome.queries, Texts{"o=10016&plat=test&account=alice&psw=secret1&dev=dev-42"});
  // The change of scene takes effect with the next frame.
  step();
  EXPECT_EQ(sceneTag(), kSceneAccountLogin);
  EXPECT_EQ(dynamic_cast<OvEditBox*>(find("accountInput"))->getText(), "bob77");
  EXPECT_EQ(dynamic_cast<OvEditBox*>(find("passwordInput"))->getText(), "");
}

TEST_F(AccountScreensTest, ANewPlayerIsCreatedAndReachesTheHub) {
  show(NewPlayerLayer::create(nullptr), kSceneNewPlayer);
  type("nickNameInput", "Zed");
  // A change of gender could draw a new name, but the box holds one that was typed. The choice
  // shows in the request as gender=0 and in the player's head icon.
  touch("female");
  EXPECT_EQ(dynamic_cast<OvEditBox*>(find("nickNameInput"))->getText(), "Zed");  // a typed name stays
  const Outcome outcome = touchAndAwait("startButton", "10002", R"([{"o":10002,"status":0}])");
  EXPECT_EQ(outcome.queries, Texts{"o=10002&nickName=Zed&gender=0"});
  step();
  EXPECT_EQ(player()->nickname, "Zed");
  EXPECT_EQ(player()->getHeadIcon(), "20000");
  EXPECT_EQ(sceneTag(), kSceneMain);
  // The test has neither the animations nor the name dictionary.
  EXPECT_THAT(takeProblems(), testing::Contains(HasSubstr("familyName.xml")));
}

// The notification carries the token of the channel's own login. It leads to a request only when
// the configured platform is named in sdkLoginPlatform: "xr" is in "xr,yy", "other" is not. The
// token goes out as the account, with an empty password.
TEST_F(AccountScreensTest, TheChannelTokenLogsInOnlyOnAChannelPlatform) {
  struct Case {
    const char* platform;
    Texts queries;
  };
  const Case cases[] = {
      {"xr", {"o=10019&plat=xr&ver=1.2&account=tok-1&psw="}},
      {"other", {}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.platform);
    configureStatic({{"platform", row.platform}, {"sdkLoginPlatform", "xr,yy"}});
    show(LoginLayer2::create(nullptr), kSceneSdkLogin);
    EXPECT_TRUE(isShown("OperatePanel"));
    server.queueAnswer("10019", kLoginAnswer);
    // The server's list of requests goes on growing through the rows, so the wait counts from
    // here.
    const std::size_t before = server.requests().size();
    platform::NotificationCenter::getInstance()->postNotification(PlatformCallbacks::kSdkLoginNotification,
                                                                  platform::String::create("tok-1"));
    // Only a row that expects a request waits for one. For the other, settle gives a wrong request
    // the time to show up.
    if (!row.queries.empty()) {
      ASSERT_TRUE(awaitRequests(before + 1));
    }
    settle();
    EXPECT_EQ(takeQueries(), row.queries);
    // The first row logs in; without the reset the next one would start as logged in.
    GlobalManager::getInstance()->setIsLogin(false);
  }
}

// With the unified account the three screens send their own requests, keep what the account server answers, and log
// in through the second step of the unified login with it. The bound trial player has no player yet, so the login
// opens the new-player screen, whose player is created with the values kept.
TEST_F(AccountScreensTest, TheUnifiedAccountRegistersBindsAndCreatesThroughItsOwnRequests) {
  configureStatic({{"useUnifiedAccount", "true"}});
  const std::string entered = R"([{"o":10012,"status":0,"systime":1709179200,"key":"k1","uid":"7","nickname":"Aria"}])";
  struct Case {
    const char* screen;
    const char* button;
    const char* code;
    std::string answer;
    std::string branchAnswer;
    Texts queries;
    int scene;
  };
  // The rows build on each other and cannot be reordered. The binding is answered with status 1 in
  // the second step, meaning no player yet, and so leaves the new-player screen open for the third
  // row. That row sends u8, s2 and 98, the values the binding received.
  const Case cases[] = {
      {"register",
       "registerButton",
       "10014",
       R"([{"o":10014,"status":0,"puid":"u9","sign":"s1","time":99}])",
       entered,
       {"o=10014&plat=test&account=alice&psw=secret1", "o=10012&puid=u9&sign=s1&time=99"},
       kSceneMain},
      {"bind",
       "bindButton",
       "10023",
       R"([{"o":10023,"status":0,"puid":"u8","sign":"s2","time":98}])",
       R"([{"o":10012,"status":1}])",
       {"o=10023&account=alice&psw=secret1&dev=dev-42", "o=10012&puid=u8&sign=s2&time=98"},
       kSceneNewPlayer},
      {"new player",
       "startButton",
       "10013",
       R"([{"o":10013,"status":0}])",
       entered,
       {"o=10013&nickName=Zed&gender=1&account=u8&sign=s2&time=98", "o=10012&puid=u8&sign=s2&time=98"},
       kSceneMain},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.screen);
    const std::string screen = row.screen;
    if (screen == "new player") {
      // Shows no screen of its own: it goes on where the binding ended.
      ASSERT_EQ(sceneTag(), kSceneNewPlayer);
      type("nickNameInput", "Zed");
    } else {
      show(LoginLayer::create(nullptr), kSceneLogin);
      AccountScenes::open(RegisterLayer::create(screen == "bind" ? platform::String::create("Bind") : nullptr),
                          kSceneRegister, kScenePush);
      step();
      // The typed account is what gets stored afterwards, not the puid from the server's answer.
      type("accountInput", "alice");
      type("passwordInput", "secret1");
      type("passwordRepeatInput", "secret1");
    }
    server.queueAnswer(row.code, row.answer);
    // The second step is sent by the screen as soon as its own request has succeeded, so its
    // answer has to be waiting.
    server.queueAnswer("10012", row.branchAnswer);
    const std::size_t before = server.requests().size();
    touch(row.button);
    // Two requests for one touch: the screen's own and 10012.
    ASSERT_TRUE(awaitRequests(before + 2));
    step();
    EXPECT_EQ(takeQueries(), row.queries);
    EXPECT_EQ(sceneTag(), row.scene);
    // A login without a player does not count as logged in, so the flag is true only for the rows
    // that reach the hub.
    EXPECT_EQ(GlobalManager::getInstance()->getIsLogin(), row.scene == kSceneMain);
    if (screen != "new player") {
      EXPECT_EQ(setting("account"), "alice");
      EXPECT_EQ(platform::ProtectedStore::getInstance()->getString("password"), "secret1");
    }
    GlobalManager::getInstance()->setIsLogin(false);
  }
  takeProblems();  // the new-player screen's animations and name dictionary are not written here
}

// The random name is a family name and a given name of the chosen gender; a change of gender draws again only while the
// box still holds the drawn name.
TEST_F(AccountScreensTest, TheRandomNameFollowsTheGenderUntilANameIsTyped) {
  // With a single name in each dictionary the random draw has one possible result for each gender:
  // "Ash" with "bo" for the male, with "cy" for the female.
  const auto names = [&](const std::string& file, const std::string& value) {
    writeResource(file, "<names><name><value>" + value + "</value></name></names>");
  };
  names("familyName.xml", "Ash");
  names("givenNameMale.xml", "bo");
  names("givenNameFemale.xml", "cy");
  show(NewPlayerLayer::create(nullptr), kSceneNewPlayer);
  const auto shown = [] { return dynamic_cast<OvEditBox*>(find("nickNameInput"))->getText(); };
  EXPECT_EQ(shown(), "Ashbo") << "a name is drawn at once, for the male preselected";
  touch("female");
  EXPECT_EQ(shown(), "Ashcy");
  // An empty box shows that the random button fills it again, for the gender now chosen.
  type("nickNameInput", "");
  touch("randomButton");
  EXPECT_EQ(shown(), "Ashcy");
  // One letter more than the drawn "Ashcy" makes it a typed name, so the change of gender leaves
  // it. The random button replaces it all the same, and by then draws for the male.
  type("nickNameInput", "Ashcyx");
  touch("male");
  EXPECT_EQ(shown(), "Ashcyx") << "a typed name stays";
  touch("randomButton");
  EXPECT_EQ(shown(), "Ashbo");
  takeProblems();  // the buttons' animations are not written here
}

// Selecting plays the tween forward, deselecting plays it the other way round, then the idle loop of the new state.
TEST_F(AccountScreensTest, TheGenderTweenPlaysBackwardWhenDeselecting) {
  // The format turns a file name and an index into a frame name: "tw" and 0 give "tw_0.png". At 10
  // frames a second a frame lasts 0.1 seconds.
  configureStatic({{"animationFormat", "%s_%d.png"}, {"commonAnimateFPS", "10"}, {"defaultAnimateFolder", "anim"}});
  std::map<std::string, std::string> config{{"playerNameTFFontSize", "20"}, {"maximumNameWidth", "400"}};
  for (const char* side : {"Male", "Female"}) {
    // Makes keys such as pcMaleNormalAnimateFile. Both sides share the same two animations, so the
    // direction of the tween is the only difference between them.
    for (const char* kind : {"Normal", "Selected"}) config[std::string("pc") + side + kind + "AnimateFile"] = "idle";
    config[std::string("pc") + side + "TweenAnimateFile"] = "tw";
  }
  configure(config);
  // The frames of a sheet share one rectangle and differ only by name, which is enough, as the
  // test compares frames and not pictures.
  const auto sheet = [&](const std::string& name, int frames) {
    std::string entries;
    for (int i = 0; i < frames; ++i) {
      entries += "<key>" + name + "_" + std::to_string(i) +
                 ".png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
                 "<key>width</key><integer>10</integer><key>height</key><integer>10</integer></dict>";
    }
    writeResource("anim/" + name + ".plist",
                  "<plist><dict><key>frames</key><dict>" + entries + "</dict></dict></plist>");
  };
  sheet("tw", 3);
  sheet("idle", 1);
  // The sheets are written before the screen is created, so its sprites find their frames.
  show(NewPlayerLayer::create(nullptr), kSceneNewPlayer);
  const auto spriteOf = [](const char* button) -> platform::Sprite* {
    for (const auto& child : find(button)->getChildren()) {
      auto* sprite = dynamic_cast<platform::Sprite*>(child.get());
      // The animation's sprite is told from the button's other renderers by its z order of 1.
      // Changing that order in the screen would make this return null and fail the assertion
      // below.
      if (sprite && sprite->getZOrder() == 1) return sprite;  // the button's own picture is not it
    }
    return nullptr;
  };
  platform::Sprite* male = spriteOf("male");
  platform::Sprite* female = spriteOf("female");
  ASSERT_TRUE(male && female);
  const auto frameOf = [](platform::Sprite* sprite) {
    platform::SpriteFrameCache* cache = platform::SpriteFrameCache::getInstance();
    for (const char* name : {"tw_0.png", "tw_1.png", "tw_2.png", "idle_0.png"}) {
      // Finds the name by comparing the sprite's frame with the frames of the cache by pointer. A
      // frame outside these four gives "?", which then stands out in the compared list.
      if (sprite->getSpriteFrame() == cache->getSpriteFrameByName(name)) return std::string(name);
    }
    return std::string("?");
  };
  // The male is preselected, so this one touch deselects him and selects her, and both tweens run
  // at the same time.
  touch("female");
  Texts deselected, selected;
  // The frames shown, each once, in the order they came.
  const auto note = [](Texts& shown, const std::string& frame) {
    if (shown.empty() || shown.back() != frame) shown.push_back(frame);
  };
  // Steps of 0.05 seconds look at each frame about twice, so none is missed, and note drops the
  // repeats. Ten steps make 0.5 seconds: 0.3 for the three frames of the tween and the rest for
  // the idle loop.
  for (int tick = 0; tick < 10; ++tick) {
    step(0.05f);
    note(deselected, frameOf(male));
    note(selected, frameOf(female));
  }
  EXPECT_EQ(deselected, (Texts{"tw_2.png", "tw_1.png", "tw_0.png", "idle_0.png"}));
  EXPECT_EQ(selected, (Texts{"tw_0.png", "tw_1.png", "tw_2.png", "idle_0.png"}));
  takeProblems();  // no name dictionary here
}

}  // namespace
