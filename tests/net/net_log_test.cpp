/*
 * Checks what network traffic leaves behind in the log and in the debug trace: secret values are
 * replaced by ***, and failures are written with their reason. The NetLogMask tests call the
 * NetLog functions directly on strings. The NetLogTest tests send requests to the test server,
 * wait for the answers, then read the logged messages, the trace panel's lines or both. The trace
 * is fed through a sink set on NetConnection, so the fixture installs it before a test and clears
 * it afterwards.
 */
#include "NetTest.h"
#include "app/OvLayer.h"
#include "app/OvSceneManager.h"
#include "app/TracePanel.h"
#include "kit/KitWidgets.h"
#include "net/NetLog.h"
#include "support/client/TraceLayout.h"

namespace {

using testserver::Fault;

// Which pairs are secret depends on the request code: account stays readable for 10001 but is
// masked for 10019, 10020 and 10024, where it holds a token. A name has to match whole and be
// followed by "=", so monkey=1, keys=2 and a bare trailing key pass unchanged. An empty value is
// masked as well, which hides that it was empty.
TEST(NetLogMask, SecretPairsOfARequestAreMasked) {
  struct Case {
    const char* code;
    std::string query;
    std::string logged;
  };
  for (const Case& row : std::vector<Case>{
           {"10001", "o=10001&plat=an&ver=1&account=alice&psw=hunter2&key=K1&opc=3",
            "o=10001&plat=an&ver=1&account=alice&psw=***&key=***&opc=3"},
           {"10019", "&o=10019&plat=xr&ver=1&account=TOKEN&psw=", "&o=10019&plat=xr&ver=1&account=***&psw=***"},
           {"10024", "&o=10024&plat=gp&ver=1&account=TOKEN", "&o=10024&plat=gp&ver=1&account=***"},
           {"10020", "&o=10020&account=TOKEN&psw=p", "&o=10020&account=***&psw=***"},
           {"10012", "&o=10012&puid=77&sign=abc&time=5", "&o=10012&puid=77&sign=***&time=5"},
           {"10015", "&o=10015&dev=IMEI-1&ver=1", "&o=10015&dev=***&ver=1"},
           {"10008", "o=10008&plat=an&eid=IMEI-1", "o=10008&plat=an&eid=***"},
           {"24003", "o=24003&receipt-data=R", "o=24003&receipt-data=***"},
           {"97000", "o=97000&od={\"token\":\"T\"}&sn=p1", "o=97000&od=***&sn=p1"},
           {"22001", "o=22001&od=1&monkey=1&keys=2&key", "o=22001&od=1&monkey=1&keys=2&key"},
           {"", "", ""},
       }) {
    EXPECT_EQ(NetLog::maskQuery(row.code, row.query), row.logged) << row.query;
  }
}

// Masking works on the text, so an answer cut off midway is still covered: "key":"ab without its
// end quote becomes "key":"***" with one. Quotes around a value are kept, numbers and null become
// a bare ***, and an escaped quote does not end the value. The word key in the place of a value
// masks nothing, and an object under key is kept while its own secret members are masked.
TEST(NetLogMask, SecretMembersOfAnAnswerAreMasked) {
  struct Case {
    std::string answer;
    std::string logged;
  };
  for (const Case& row : std::vector<Case>{
           {R"([{"status":0,"key":"abc","sign": "s\"x"}])", R"([{"status":0,"key":"***","sign": "***"}])"},
           {R"({"key" : 12345, "psw":null})", R"({"key" : ***, "psw":***})"},
           {R"({"name":"key","k":"sign"})", R"({"name":"key","k":"sign"})"},
           {R"({"key":{"sign":"s"}})", R"({"key":{"sign":"***"}})"},
           {R"([{"status":0,"key":"ab)", R"([{"status":0,"key":"***")"},
           {R"([{"key)", R"([{"key)"},
       }) {
    EXPECT_EQ(NetLog::maskAnswer(row.answer), row.logged) << row.answer;
  }
}

TEST(NetLogMask, OnlyShortLinesAreKept) {
  const std::string longest(NetLog::kLongestLine, 'a');
  EXPECT_EQ(NetLog::fit(longest), longest);
  EXPECT_EQ(NetLog::fit(longest + "a"), "the msg is too long to log");
  // An answer's line counts its prefix.
  const std::string answer(NetLog::kLongestLine - 7, '1');
  // The prefix "<<-----" takes 7 characters, so this answer fills the line exactly to the limit
  // and one more character tips it over.
  EXPECT_EQ(NetLog::answerLine(answer), "<<-----" + answer);
  EXPECT_EQ(NetLog::answerLine(answer + "1"), "the msg is too long to log");
  EXPECT_EQ(NetLog::answerLine(R"({"key":"k"})"), R"(<<-----{"key":"***"})");
}

class NetLogTest : public NetTest {
 protected:
  // The shell installs the debug trace's sink at start-up.
  NetLogTest() { NetConnection::setTraceSink(&OvSceneManager::traceLine); }
  ~NetLogTest() override { NetConnection::setTraceSink(nullptr); }

  Texts loggedLines() {
    Texts lines;
    for (const platform::LogEntry& entry : takeLog()) lines.push_back(entry.message);
    return lines;
  }

  // The lines of the debug trace, as its panel shows them once opened on a screen.
  Texts tracedLines() {
    // The widgets, the image and the layout have to be in place before the panel is built from
    // them, and a scene has to be current and stepped once before the panel is shown on it.
    registerKitWidgets();
    writeImage(kTraceInputImage, 300, 40);
    writeResource(TracePanel::kLayoutFile, traceLayout());
    platform::Scene* scene = platform::Scene::create();
    scene->addChild(OvLayer::create());
    OvSceneManager::sharedManager()->SetCurrentScene(scene, kSceneRun);
    step();
    OvSceneManager::sharedManager()->showTracePanel();
    Texts lines;
    // Without a panel the result is an empty list, which fails the caller's comparison instead of
    // crashing here.
    if (TracePanel* panel = OvSceneManager::sharedManager()->getTracePanel()) {
      for (const auto& line : *panel->getLog()) lines.push_back(static_cast<platform::String*>(line.get())->getValue());
    }
    return lines;
  }
};

// In every build, Release included.
TEST_F(NetLogTest, TrafficIsLoggedWithoutItsSecrets) {
  // The line break that ends this answer is not trimmed; it shows up again in each expected answer
  // line.
  server.setAnswer("10001", "[{\"status\":0,\"key\":\"K9\",\"sign\":\"S9\"}]\n");
  send("10001", "o=10001&plat=an&ver=1&account=alice&psw=hunter2");
  ASSERT_TRUE(await(1));
  EXPECT_EQ(loggedLines(), Texts({"----->>o=10001&plat=an&ver=1&account=alice&psw=***",
                                  "<<-----[{\"status\":0,\"key\":\"***\",\"sign\":\"***\"}]\n"}));
  EXPECT_EQ(net->getLastLog(), "<<-----[{\"status\":0,\"key\":\"***\",\"sign\":\"***\"}]\n");
  EXPECT_EQ(tracedLines(), Texts({"----->>o=10001&plat=an&ver=1&account=alice&psw=***",
                                  "<<-----[{\"status\":0,\"key\":\"***\",\"sign\":\"***\"}]\n"}));
}

TEST_F(NetLogTest, WithoutTrafficLoggingOnlyFailuresAreLogged) {
  // With traffic logging off, neither request line nor the good answer to 10001 is written; the
  // HTTP 500 for 10006 still is.
  net->logTraffic = false;
  server.injectFault("10006", Fault::kHttp500);
  send("10001", "o=10001&psw=hunter2");
  send("10006", "o=10006&key=K");
  ASSERT_TRUE(await(2));
  EXPECT_EQ(loggedLines(), Texts({"http request failed:errorBuff(HTTP status 500),errorCode(500)"}));
}

TEST_F(NetLogTest, FailuresReachTheTraceToo) {
  // Three failures at different stages. The HTTP error leaves no answer line at all. The broken
  // JSON is traced as received, and its error offset of 17 is the end of that 17-character text.
  // The cut-off compressed answer yields an empty answer line before its error.
  server.injectFault("10006", Fault::kHttp500);
  server.injectFault("10001", Fault::kInvalidJson);
  server.setAnswer("10002", R"([{"status":0}])");
  server.injectFault("10002", Fault::kTruncatedZlib);
  send("10006", "o=10006&key=K");
  ASSERT_TRUE(await(1));
  // Each request waits for the previous one to finish, because the expected trace is compared in
  // order and overlapping requests could interleave their lines.
  send("10001", "o=10001");
  ASSERT_TRUE(await(2));
  send("10002", "o=10002");
  ASSERT_TRUE(await(3));
  takeProblems();
  EXPECT_EQ(tracedLines(),
            Texts({"----->>o=10006&key=***", "http request failed:errorBuff(HTTP status 500),errorCode(500)",
                   "----->>o=10001", R"(<<-----[{"status":0,"o":)",
                   "answer to request 10001 is unreadable: Invalid value. at offset 17", "----->>o=10002", "<<-----",
                   "answer to request 10002 is unreadable: the compressed answer ends early"}));
}

}  // namespace
