#include <filesystem>

#include "ScreenTest.h"
#include "app/Alert.h"
#include "app/GlobalManager.h"
#include "app/JniEntry.h"
#include "app/PlatformManager.h"
#include "app/ShellBridge.h"
#include "app/base/OvTimeManager.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/RemindFunction.h"
#include "net/GameNetWork.h"
#include "net/NetConnection.h"
#include "platform/ProtectedStore.h"
#include "platform/Settings.h"
#include "platform/http/HttpClient.h"
#include "platform/jni/JniHelper.h"
#include "server/TestGameServer.h"

namespace {

using platform::JniHelper;

// Fixture with a running server, an installed shell and the login scene open. A test queues its
// answers first, starts a request, calls awaitSettled() and only then looks at the results,
// because requests and their answers are handled over several frames.
class ShellLoginTest : public ScreenTest {
 protected:
  // The order matters: the server has to be running before its URLs are read, and the
  // configuration, platform implementer and shell are in place before the login scene opens on top
  // of them.
  void SetUp() override {
    ASSERT_TRUE(server.start()) << server.getError();
    writeResource("_com_loadingBar.json",
                  LayoutBuilder("Layout", "busy").size(10, 10).child(LayoutBuilder("ImageView", "Animate")).json());
    writeResource("_noti_normal.json", LayoutBuilder("Layout", "toast")
                                           .size(400, 80)
                                           .child(LayoutBuilder("ImageView", "back").size(400, 80))
                                           .child(label("ContentTF"))
                                           .json());
    configureStatic({});
    auto desktop = std::make_unique<DesktopPlatformImplementer>();
    desktop->deviceId = "dev-42";
    // The raw pointer is taken before the move, since the manager owns the implementer afterwards.
    // It lets a test change the device id later, and must not be deleted here.
    platform_ = desktop.get();
    PlatformManager::getInstance()->setCurrentPlatformImplementer(std::move(desktop));
    ShellBridge::install();
    NetConnection* net = NetConnection::getInstance();
    net->mainServerURL = server.mainServerURL();
    net->connectTimeout = 2;
    net->readTimeout = 5;
    net->setGameServer(GameServerVO::create("game", "1", server.gameServerURL()));
    open(kSceneLogin, kSceneRun);
  }
  // The singletons outlive the test, so the login flag, the installed seams and the defined JNI
  // methods are taken back here; otherwise the next test would start logged in or with a shell
  // already installed.
  void TearDown() override {
    GlobalManager::getInstance()->setIsLogin(false);
    ShellBridge::uninstall();
    JniHelper::clearMethods();
  }

  // Writes the configuration file anew and has it read again, so it can be called repeatedly
  // within a test. The map is taken by value because the defaults are added to it; emplace leaves
  // an existing key alone, so a caller that passes its own "platform" keeps it.
  void configureStatic(std::map<std::string, std::string> texts) {
    texts.emplace("systemFontName", "KitFont");
    texts.emplace("platform", "test");
    texts.emplace("clientVersion", "1.2");
    writePropertyList("static_config.plist", texts);
    StaticConfig::getInstance()->init("static_config.plist");
  }

  // Pumps HTTP answers and frames until five passes in a row end with no request pending. A single
  // quiet pass would not do: handling one answer may send the next request, as the unified login
  // does with 10011 and then 10012, and that sets the count back to 0. Returns false after 30
  // seconds, so a request that never ends fails the test instead of hanging it.
  bool awaitSettled() {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (int quiet = 0; quiet < 5;) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      platform::HttpClient::getInstance()->waitForAnswer(std::chrono::milliseconds(20));
      step(0.016f);
      quiet = platform::HttpClient::getInstance()->getPendingCount() == 0 ? quiet + 1 : 0;
    }
    return true;
  }

  // Lists the codes in the order the server recorded them and empties that record. Some tests
  // therefore call it without using the result, to drop the login request before counting what
  // follows.
  Texts codes() {
    Texts seen;
    for (const auto& request : server.takeRequests()) seen.push_back(request.code);
    return seen;
  }

  testserver::TestGameServer server;
  DesktopPlatformImplementer* platform_ = nullptr;
};

const char* kLoginAnswer = R"([{"o":10001,"status":0,"systime":1709179200,"key":"k1","uid":"7","nickname":"Aria"}])";
// Differs from kLoginAnswer only in the empty nickname, so a different scene after login can only
// come from the name.
const char* kNoNameAnswer = R"([{"o":10001,"status":0,"systime":1709179200,"key":"k1","uid":"7","nickname":""}])";

// Each row is one way to log in. The codes pin down which requests were sent and in what order,
// the scene and the flag how the answer was taken. The two are independent: an empty nickname
// opens the new-player scene while logged in, a unified account without a player opens it while
// logged out.
TEST_F(ShellLoginTest, LoginVariantsSendTheirRequestsAndOpenTheRightScene) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> config;
    std::map<std::string, std::string> answers;
    std::function<void()> start;
    Texts codes;
    int scene;
    bool loggedIn;
  };
  // The first of the two unified answers names an account but no player. The player comes with the
  // answer to 10012, so these rows queue two answers and expect two codes.
  const std::string unified = R"([{"status":0,"puid":"p9","sign":"s9","time":5}])";
  const Case cases[] = {
      {"account",
       {},
       {{"10001", kLoginAnswer}},
       [] { GlobalManager::getInstance()->login("alice", "s3cret-pw"); },
       {"10001"},
       kSceneMain,
       true},
      {"account without a name",
       {},
       {{"10001", kNoNameAnswer}},
       [] { GlobalManager::getInstance()->login("alice", "s3cret-pw"); },
       {"10001"},
       kSceneNewPlayer,
       true},
      {"trial",
       {},
       {{"10015", kLoginAnswer}},
       [] { GlobalManager::getInstance()->testPlay(); },
       {"10015"},
       kSceneMain,
       true},
      {"channel",
       {},
       {{"10024", kLoginAnswer}},
       [] { GlobalManager::getInstance()->loginSdk("tok-123", "", "", "", ""); },
       {"10024"},
       kSceneMain,
       true},
      {"unified",
       {{"useUnifiedAccount", "true"}},
       {{"10011", unified}, {"10012", kLoginAnswer}},
       [] { GlobalManager::getInstance()->login("alice", "s3cret-pw"); },
       {"10011", "10012"},
       kSceneMain,
       true},
      {"unified without a player",
       {{"useUnifiedAccount", "true"}},
       {{"10022", unified}, {"10012", R"([{"status":1}])"}},
       [] { GlobalManager::getInstance()->testPlay(); },
       {"10022", "10012"},
       kSceneNewPlayer,
       false},
      {"status 4",
       {},
       {{"10001", R"([{"status":4,"show":"Closed for maintenance"}])"}},
       [] { GlobalManager::getInstance()->login("alice", "s3cret-pw"); },
       {"10001"},
       kSceneLogin,
       false},
  };
  for (const Case& row : cases) {
    // Configured per row, including the rows with an empty map: the last one follows two unified
    // rows and expects 10001 again, so the unified setting must be gone by then.
    configureStatic(row.config);
    // Queued before the start, so that the answer is waiting when the request arrives. Answers are
    // filed by code, so the order in which the map yields them does not matter.
    for (const auto& [code, answer] : row.answers) server.queueAnswer(code, answer);
    row.start();
    ASSERT_TRUE(awaitSettled()) << row.name;
    EXPECT_EQ(codes(), row.codes) << row.name;
    EXPECT_EQ(scenes()->GetCurrentScene()->getTag(), row.scene) << row.name;
    EXPECT_EQ(GlobalManager::getInstance()->getIsLogin(), row.loggedIn) << row.name;
    // Puts the shared state back for the next row: without it a row that expects to stay logged
    // out could see the flag of the row before, and one that expects the login scene could find a
    // later scene on top.
    GlobalManager::getInstance()->setIsLogin(false);
    scenes()->popToScene(kSceneLogin);
    step();
  }
  // Read once after the loop, so it holds for what the rows leave behind together, not for a
  // particular one.
  EXPECT_EQ(platform::Settings::getInstance()->getString("loginStep"), "2");
}

// Logs in by password and then by channel token, and looks for both secrets in the places where
// they must not turn up. The checks on the protected store come along with them, because an absent
// secret would prove little if it had not been saved at all.
TEST_F(ShellLoginTest, SecretsStayOutOfTheSettingsFileAndTheLog) {
  server.queueAnswer("10001", kLoginAnswer);
  GlobalManager::getInstance()->login("alice", "s3cret-pw");
  ASSERT_TRUE(awaitSettled());
  EXPECT_EQ(platform::ProtectedStore::getInstance()->getString("password"), "s3cret-pw");
  EXPECT_EQ(platform::Settings::getInstance()->getString("account"), "alice");
  // Read before the second login, which may write the file again and so hide a password that the
  // first one had left in it.
  const std::string afterAccount = *files()->readFile(files()->getWritablePath() + "settings.json");
  EXPECT_THAT(afterAccount, testing::Not(testing::HasSubstr("s3cret-pw")));
  GlobalManager::getInstance()->setIsLogin(false);
  server.queueAnswer("10024", kLoginAnswer);
  GlobalManager::getInstance()->loginSdk("tok-123", "", "", "", "");
  ASSERT_TRUE(awaitSettled());

  EXPECT_EQ(platform::ProtectedStore::getInstance()->getString("channelToken"), "tok-123");
  const std::string settings = *files()->readFile(files()->getWritablePath() + "settings.json");
  EXPECT_THAT(settings, testing::Not(testing::HasSubstr("s3cret-pw")));
  EXPECT_THAT(settings, testing::Not(testing::HasSubstr("tok-123")));
  const auto store = files()->getWritablePath() + "protected.json";
  // The mask keeps the nine read, write and execute bits, and the comparison is for equality:
  // owner read and write (0600) passes, while 0644 or 0660 fails on the extra bits.
  EXPECT_EQ(std::filesystem::status(store).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // The log is taken only here, so it covers both logins.
  for (const platform::LogEntry& entry : takeLog()) {
    EXPECT_THAT(entry.message, testing::Not(testing::HasSubstr("s3cret-pw")));
    EXPECT_THAT(entry.message, testing::Not(testing::HasSubstr("tok-123")));
  }
}

TEST_F(ShellLoginTest, TheHeartbeatGoesAtEveryFifthMinuteOnlyWhileLoggedIn) {
  OvTimeManager::getInstance()->start();
  // Eleven steps of a minute pass at least two multiples of five wherever the clock starts, so an
  // empty list shows that being logged out stops the heartbeat, not that no fifth minute came by.
  for (int minute = 0; minute < 11; ++minute) step(60);  // Logged out: nothing.
  ASSERT_TRUE(awaitSettled());
  EXPECT_EQ(codes(), Texts());

  server.queueAnswer("10001", kLoginAnswer);
  GlobalManager::getInstance()->login("alice", "pw");
  ASSERT_TRUE(awaitSettled());
  // Drops the login request, so that the final comparison sees heartbeats alone.
  codes();
  // The answer set the server clock to noon: minutes 1 to 10 follow, of which 5 and 10 send a heartbeat.
  for (int minute = 0; minute < 10; ++minute) {
    step(60);
    ASSERT_TRUE(awaitSettled());
  }
  EXPECT_EQ(codes(), (Texts{"10006", "10006"}));
}

// A refused refresh moves nothing; one with status 0 or none moves the player's energy and buffs, and answers move only
// what they carry: an error answer has no "systime", which would put the clock in 1970 and start a new day.
TEST_F(ShellLoginTest, HeartbeatAndPlayerRefreshChangeOnlyWhatASuccessfulAnswerCarries) {
  // The energy and the buff start at values other than zero, so "unchanged" can be told from
  // "cleared". The buff's deadline is a full day after the login clock, beyond the two hours the
  // rows move it, so it does not run out during the test.
  server.queueAnswer("10001", R"([{"o":10001,"status":0,"systime":1709179200,"key":"k1","uid":"7","nickname":"Aria",
                                   "AP":30,"maxAP":60,"buff":[{"itemID":"501","deadline":1709265600}]}])");
  GlobalManager::getInstance()->login("alice", "pw");
  ASSERT_TRUE(awaitSettled());
  codes();
  PlayerVO* player = GameModel::getInstance()->getPlayer();
  ASSERT_EQ(player->getAP(), 30);
  ASSERT_EQ(player->getGoodsBuffs()->count(), 1);
  // Watched only after the login has set the clock, so a new day announced by that first change is
  // not counted.
  const platform::Ref<Counter> newDay = Counter::watch(kNewDayComesNotification);
  const int noon = 1709179200;
  const auto heartbeat = [] { GlobalManager::getInstance()->HTTP_SEND_HeartBeat(); };
  const auto refresh = [] { GlobalManager::getInstance()->HTTP_SEND_UpdatePlayerInfo(); };
  struct Case {
    const char* name;
    const char* code;
    const char* answer;
    std::function<void()> send;
    // The clock, energy and buff count expected after the row, on top of what earlier rows left.
    // Energy, for instance, goes 30, 33, 35, 36 and stays at each figure through the rows that
    // carry none.
    int clock;
    int ap;
    int buffs;
  };
  // The order of the rows is part of the test, since the player is not reset in between; a row
  // moved or inserted changes the figures expected after it.
  const Case cases[] = {
      {"a failed heartbeat", "10006", R"([{"status":3}])", heartbeat, noon, 30, 1},
      {"a failed refresh", "10010", R"([{"status":3,"AP":0}])", refresh, noon, 30, 1},
      {"a refresh whose figures are no integers", "10010",
       R"([{"status":0,"systime":"soon","AP":"many","APRefreshTime":{},"buff":null}])", refresh, noon, 30, 1},
      {"a refresh without the buffs", "10010", R"([{"status":0,"AP":33}])", refresh, noon, 33, 1},
      {"a refresh without the clock", "10010", R"([{"status":0,"AP":35,"APRefreshTime":100,"buff":[]}])", refresh, noon,
       35, 0},
      {"a refresh without the player's figures", "10010", R"([{"status":0,"systime":1709182800}])", refresh,
       noon + 3600, 35, 0},
      {"a refresh without a status", "10010", R"([{"AP":36}])", refresh, noon + 3600, 36, 0},
      {"a heartbeat", "10006", R"([{"status":0,"systime":1709186400}])", heartbeat, noon + 7200, 36, 0},
      {"a heartbeat whose clock is no integer", "10006", R"([{"status":0,"systime":1.5}])", heartbeat, noon + 7200, 36,
       0},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    server.queueAnswer(row.code, row.answer);
    row.send();
    ASSERT_TRUE(awaitSettled());
    EXPECT_EQ(codes(), Texts{row.code});
    step();
    // The clock runs on with the frames, hence a tolerance. Sixty seconds cannot hide a mistake,
    // because a row that moves the clock does so by 3600 seconds.
    EXPECT_NEAR(OvTimeManager::getInstance()->getSystemTime(), row.clock, 60);
    EXPECT_EQ(player->getAP(), row.ap);
    EXPECT_EQ(player->getGoodsBuffs()->count(), row.buffs);
  }
  // The expected clocks lie between noon and two hours later on the same day, so a new-day notice
  // could only come from a clock that was set wrongly on the way.
  EXPECT_EQ(newDay->count, 0);
}

// The heartbeat's answer is read without looking at "status": whatever it says, a "systime" sets the server clock.
TEST_F(ShellLoginTest, AHeartbeatAnswerSetsTheClockWhateverItsStatus) {
  server.queueAnswer("10001", kLoginAnswer);
  GlobalManager::getInstance()->login("alice", "pw");
  ASSERT_TRUE(awaitSettled());
  const int noon = 1709179200;
  // No status, a status other than 0, and an object without the surrounding array. Each carries a
  // later time than the one before, so an answer that was ignored would leave the clock at least
  // 3000 seconds behind.
  const std::pair<const char*, int> cases[] = {
      {R"([{"systime":1709182800}])", noon + 3600},
      {R"([{"o":10006,"status":2,"systime":1709186400}])", noon + 7200},
      {R"({"systime":1709190000})", noon + 10800},
  };
  for (const auto& [answer, clock] : cases) {
    SCOPED_TRACE(answer);
    server.queueAnswer("10006", answer);
    GlobalManager::getInstance()->HTTP_SEND_HeartBeat();
    ASSERT_TRUE(awaitSettled());
    EXPECT_NEAR(OvTimeManager::getInstance()->getSystemTime(), clock, 60);
  }
}

// A successful login whose player cannot be read, its key and id null or of other types, opens no screen on an empty
// model: it ends in the alert of an unreadable answer, and nothing of it is kept.
TEST_F(ShellLoginTest, ALoginWithoutAUsablePlayerEndsInTheUnreadableAnswerAlert) {
  writeAlertLayout();
  // Gives the text of the first alert found directly under the root, or an empty string when there
  // is none, so a missing alert fails the comparison instead of crashing the test.
  const auto alertText = []() -> std::string {
    for (const auto& child : root()->getChildren()) {
      if (auto* alert = dynamic_cast<Alert*>(child.get())) return alert->getContentText()->getText();
    }
    return "";
  };
  struct Case {
    const char* code;
    const char* answer;
    std::function<void()> start;
  };
  const auto account = [] { GlobalManager::getInstance()->login("alice", "pw"); };
  // Status is 0 throughout, so only the player's data can cause the refusal: null fields, fields
  // of the wrong type, a good key with an empty id, and a good id with no key at all.
  const Case cases[] = {
      {"10001", R"([{"o":10001,"status":0,"systime":null,"key":null,"uid":null,"nickname":null,"level":null}])",
       account},
      {"10001", R"([{"o":10001,"status":0,"systime":"x","key":{},"uid":[7],"nickname":5,"level":"x"}])", account},
      {"10001", R"([{"o":10001,"status":0,"key":"k1","uid":"","nickname":"Aria"}])", account},
      {"10015", R"([{"o":10015,"status":0,"uid":"7","nickname":"Aria"}])",
       [] { GlobalManager::getInstance()->testPlay(); }},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.answer);
    server.queueAnswer(row.code, row.answer);
    row.start();
    ASSERT_TRUE(awaitSettled());
    EXPECT_EQ(codes(), Texts{row.code});
    EXPECT_EQ(alertText(), GameNetWork::jasonParseErrorMsg);
    EXPECT_EQ(scenes()->GetCurrentScene()->getTag(), kSceneLogin);
    EXPECT_FALSE(GlobalManager::getInstance()->getIsLogin());
    // A login that succeeds leaves a step here; the empty string shows that the refused one wrote
    // nothing.
    EXPECT_EQ(platform::Settings::getInstance()->getString("loginStep"), "");
    EXPECT_EQ(takeProblems(), Texts{"login answer to request " + std::string(row.code) + " carries no usable player"});
    // A copy of the child list, because removeFromParent changes the original during the loop; its
    // references also keep the nodes alive meanwhile. The alert has to go, or alertText() would
    // find it again in the next row and pass without a new one.
    const std::vector<platform::Ref<platform::Node>> shown = root()->getChildren();
    for (const auto& child : shown) {
      if (dynamic_cast<Alert*>(child.get())) child->removeFromParent();
    }
  }
}

// The meal reminder follows "APgot" of a refresh; a refresh without it leaves the reminder as it is.
TEST_F(ShellLoginTest, ARefreshWithoutTheMealFlagKeepsTheMealReminder) {
  // An hour of the server clock that is no meal time, wherever the machine is.
  int clock = 1709179200;
  // Moves on an hour at a time until the hour is neither 12 nor 18. If the first is 12, the next
  // is 13 and the loop ends; the two meal hours are not adjacent, so one extra step is the most it
  // takes.
  for (int hour = 0;; clock += 3600) {
    OvTimeManager::transformTime2Date(clock, nullptr, nullptr, &hour, nullptr, nullptr, nullptr);
    if (hour != 12 && hour != 18) break;
  }
  server.queueAnswer("10001", R"([{"o":10001,"status":0,"systime":)" + std::to_string(clock) +
                                  R"(,"key":"k1","uid":"7","nickname":"Aria","APgot":1}])");
  GlobalManager::getInstance()->login("alice", "pw");
  ASSERT_TRUE(awaitSettled());
  codes();
  RemindFunction* remind = RemindFunction::getInstance();
  // Both values are tried, since code that always cleared the reminder, or always set it, would
  // pass with one of them.
  for (const bool on : {true, false}) {
    remind->setGetAPRemind(on);
    server.queueAnswer("10010", R"([{"status":0,"AP":20}])");
    GlobalManager::getInstance()->HTTP_SEND_UpdatePlayerInfo();
    ASSERT_TRUE(awaitSettled());
    EXPECT_EQ(remind->getGetAPRemind(), on);
  }
  // With the flag, off the meal hours the reminder is off.
  remind->setGetAPRemind(true);
  server.queueAnswer("10010", R"([{"status":0,"APgot":0}])");
  GlobalManager::getInstance()->HTTP_SEND_UpdatePlayerInfo();
  ASSERT_TRUE(awaitSettled());
  EXPECT_FALSE(remind->getGetAPRemind());
  // The 20 is from the refreshes in the loop; the last answer has the flag but no "AP", so the
  // energy must stay.
  EXPECT_EQ(GameModel::getInstance()->getPlayer()->getAP(), 20);
}

TEST_F(ShellLoginTest, TrialWithoutADeviceIdSendsNothing) {
  // "NULL" is the text GetIMEI gives when the Java method is missing, so it has to count as no id
  // just like the empty string.
  for (const char* id : {"", "NULL"}) {
    platform_->deviceId = id;
    GlobalManager::getInstance()->testPlay();
    ASSERT_TRUE(awaitSettled());
    EXPECT_EQ(codes(), Texts()) << id;
  }
}

class PlatformBridgeTest : public ScreenTest {
 protected:
  // The destructor body runs before the members are destroyed, so the methods are cleared while
  // the JNI environment still exists.
  ~PlatformBridgeTest() override { JniHelper::clearMethods(); }
  platform::JniStandInEnv env;
};

TEST_F(PlatformBridgeTest, MissingShellMethodsOnlyLogAndTheDeviceIdIsThenNull) {
  AndroidManager android;
  android.PressBack();
  android.playVideo("loading");
  android.BuyProduct("gem1", 1, nullptr, {});
  EXPECT_EQ(android.GetIMEI(), "NULL");
  EXPECT_EQ(PlatformManager::getInstance()->getDeviceId(), "");
  Texts lines;
  for (const auto& entry : takeLog()) lines.push_back(entry.message);
  // A superset check, so other log lines and a different order do not matter.
  EXPECT_THAT(lines, testing::IsSupersetOf({"jni can't get PressBack method!", "jni can't get playVideo method!",
                                            "jni can't get buyProduct method!", "jni can't get GetIMEI method!"}));

  // The signature stands for two strings and two ints returning void, and has to match the
  // arguments that BuyProductType2 passes.
  JniHelper::defineMethod(AndroidManager::kMainClass, "buyProduct", "(Ljava/lang/String;Ljava/lang/String;II)V",
                          [](const std::vector<JniHelper::Value>&) { return JniHelper::Value(); });
  android.BuyProductType2("7", "Aria", 30, 2);
  const auto calls = JniHelper::takeCalls();
  // Exactly one call, although BuyProduct was tried earlier: an attempt on a missing method is not
  // recorded as a call.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].arguments, (std::vector<JniHelper::Value>{std::string("7"), std::string("Aria"), 30, 2}));
}

TEST_F(PlatformBridgeTest, TheProductListParsesAndEveryNativePostsItsNotification) {
  const auto products = Counter::watch(PlatformCallbacks::kProductListNotification);
  const auto bought = Counter::watch(PlatformCallbacks::kBuySuccessNotification);
  const auto login = Counter::watch(PlatformCallbacks::kSdkLoginNotification);

  // The text is a count followed by four words per product: the id, the name, a word not checked
  // here, and the price. Index 1 below is thus gem2, Pile, $4.99.
  Java_com_zelk_ovaro_ovaroMain_finishReqProductList(env.env(), nullptr,
                                                     env.newString("2 gem1 Gems x $0.99 gem2 Pile y $4.99"));
  platform::Array* list = PlatformManager::getInstance()->getAndroidManager()->getProductList();
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->at<ChargeListData>(1)->productId, "gem2");
  EXPECT_EQ(list->at<ChargeListData>(1)->name, "Pile");
  EXPECT_EQ(list->at<ChargeListData>(1)->priceText, "$4.99");
  EXPECT_EQ(list->at<ChargeListData>(1)->price, -1);
  EXPECT_EQ(list->at<ChargeListData>(1)->amount, 0) << "unknown to the item table";
  Java_com_zelk_ovaro_ovaroMain_finishReqProductList(env.env(), nullptr, env.newString(""));
  // The pointer was fetched before the second call, so this also requires that the same array is
  // emptied in place rather than replaced.
  EXPECT_EQ(list->count(), 0);
  EXPECT_EQ(products->count, 2);

  // Same product and receipt twice, with only the number differing: 0 posts nothing, 1 posts the
  // purchase.
  Java_com_zelk_ovaro_ovaroMain_finishConsume(env.env(), nullptr, 0, env.newString("gem1"),
                                              env.newString(R"({"purchaseToken":"secret-receipt"})"));
  EXPECT_EQ(bought->count, 0);
  Java_com_zelk_ovaro_ovaroMain_finishConsume(env.env(), nullptr, 1, env.newString("gem1"),
                                              env.newString(R"({"purchaseToken":"secret-receipt"})"));
  EXPECT_EQ(bought->count, 1);

  // Two entry points that belong to different Java classes lead to the same notification, hence
  // the count of 2.
  Java_com_zelk_vosk_ovaroMain_finishLogin(env.env(), nullptr, env.newString("channel-result"));
  Java_com_zelk_brimo_brimo_finishLogin(env.env(), nullptr, env.newString("channel-result"));
  EXPECT_EQ(login->count, 2);
  for (const platform::LogEntry& entry : takeLog()) {
    EXPECT_THAT(entry.message, testing::Not(testing::HasSubstr("secret-receipt")));
  }
}

// The list is logged whole; a count beyond the products the text holds keeps only the whole ones, rather than adding
// empty products (or, for a huge count, adding them for ever).
TEST_F(PlatformBridgeTest, AProductListIsLoggedWholeAndReadOnlyAsFarAsItGoes) {
  // In the first text the second product lacks two of its four words and is dropped whole. A count
  // that is no number gives an empty list.
  const std::pair<const char*, int> cases[] = {
      {"3 gem1 Gems x $0.99 gem2 Pile", 1},
      {"2147483647 gem1 Gems x $0.99", 1},
      {"many gem1 Gems x $0.99", 0},
  };
  for (const auto& [text, count] : cases) {
    SCOPED_TRACE(text);
    Java_com_zelk_ovaro_ovaroMain_finishReqProductList(env.env(), nullptr, env.newString(text));
    // The expected counts are 1, 1 and 0, not a running sum, so a new text must replace the list
    // of the row before.
    EXPECT_EQ(PlatformManager::getInstance()->getAndroidManager()->getProductList()->count(), count);
    Texts lines;
    for (const auto& entry : takeLog()) lines.push_back(entry.message);
    EXPECT_THAT(lines, testing::Contains(std::string("productStr=") + text));
  }
}

}  // namespace
