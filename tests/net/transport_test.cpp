/*
 * Checks the HTTP transport against a test server: where a request goes, and that its outcome,
 * good or bad, reaches the right handler. A test sends a code with its query, await waits for a
 * number of events, and the waiter's handlers turn an outcome into a line of events: an answer, an
 * error or a json error. Logged errors gather separately and are fetched with takeProblems.
 * Answers to several requests may come in any order, so such tests sort before they compare.
 */
#include "NetTest.h"

namespace {

using testserver::Fault;
using testserver::RecordedRequest;

constexpr const char* kHeartbeat = R"(answer [{"status":0,"systime":1709179200}] to o=10006&key=K)";

TEST_F(NetTest, RequestsGoToTheirServersAsGetOrPost) {
  const std::string record = "o=15010&record={\"r\":1}&key=K&opc=4";
  send("10006", "o=10006&key=K");
  // Without further arguments send uses GET and the game server. Here the third argument turns it
  // into a POST and the fourth names the URL; the fifth, in the next call, compresses the body.
  send("10007", "o=10007&plat=an&ver=1", true, net->mainServerURL);
  send("15010", record, true, net->getBattleRecordURL(), true);
  ASSERT_TRUE(await(3));

  // Sorted, the three texts first differ after "status":0, where a comma comes before a closing
  // brace; of the two with a comma, list comes before systime.
  std::sort(events.begin(), events.end());
  EXPECT_EQ(events, Texts({R"(answer [{"status":0,"list":[{"name":"Test server","pid":"1","url":")" +
                               server.url("/game/entry") + R"("}],"notice":[]}] to o=10007&plat=an&ver=1)",
                           kHeartbeat, R"(answer [{"status":0}] to )" + record}));
  EXPECT_EQ(net->getPendingCount(), 0);

  std::vector<RecordedRequest> requests = server.requests();
  ASSERT_EQ(requests.size(), 3u);
  std::sort(requests.begin(), requests.end(), [](const auto& a, const auto& b) { return a.code < b.code; });
  const auto seen = [](const RecordedRequest& request) {
    return request.method + " " + request.path + " " + request.query + (request.compressed ? " compressed" : "");
  };
  EXPECT_EQ(seen(requests[0]), "GET /game/entry o=10006&key=K");
  EXPECT_EQ(seen(requests[1]), "POST /main/entry o=10007&plat=an&ver=1");
  EXPECT_EQ(seen(requests[2]), "POST /game/record " + record + " compressed");
  // The compressed body ends with a zero byte after the text, so it inflates to one byte more than
  // the record.
  EXPECT_EQ(testserver::zlibInflate(requests[2].body), record + '\0');
  for (const RecordedRequest& request : requests) {
    EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
  }
}

struct FaultCase {
  const char* name;
  Fault fault;
  std::string event;
  std::string problem;  // The start of the one error logged.
};

// GoogleTest finds this function by the argument's type, so it must stay in the namespace of
// FaultCase.
void PrintTo(const FaultCase& row, std::ostream* out) { *out << row.name; }

class NetFaultTest : public NetTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(NetFaultTest, EachAnswerReachesExactlyOneHandlerOnce) {
  server.injectFault("10006", GetParam().fault);
  send("10006", "o=10006&key=K");
  // Until its outcome has been handled the request counts as pending; afterwards it must be gone,
  // whether it succeeded or failed.
  EXPECT_EQ(net->getPendingCount(), 1);
  ASSERT_TRUE(await(1));

  EXPECT_EQ(events, Texts({GetParam().event}));
  EXPECT_EQ(net->getPendingCount(), 0);
  // A failed request is not repeated by the transport itself.
  EXPECT_EQ(server.requests().size(), 1u);
  const Texts problems = takeProblems();
  if (GetParam().problem.empty()) {
    EXPECT_EQ(problems, Texts());
  } else {
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_THAT(problems[0], testing::StartsWith(GetParam().problem));
  }
}

// A failure to get an answer ends as error, an answer that cannot be read as json error. The
// errorCode is the HTTP status, as in 500, or 0 for the time-out. The lambda turns the row's name
// into the suffix of the test's name, so names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, NetFaultTest,
    testing::Values(FaultCase{"Plain", Fault::kNone, kHeartbeat, ""},
                    FaultCase{"Compressed", Fault::kZlibAnswer, kHeartbeat, ""},
                    FaultCase{"Status500", Fault::kHttp500, "error 10006",
                              "http request failed:errorBuff(HTTP status 500),errorCode(500)"},
                    FaultCase{"Dropped", Fault::kDrop, "error 10006", "http request failed:errorBuff("},
                    FaultCase{"TimedOut", Fault::kDelay, "error 10006",
                              "http request failed:errorBuff(Read timed out after 1 s),errorCode(0)"},
                    FaultCase{"EmptyBody", Fault::kEmptyBody, "json error 10006",
                              "answer to request 10006 is unreadable: The document is empty."},
                    FaultCase{"InvalidJson", Fault::kInvalidJson, "json error 10006",
                              "answer to request 10006 is unreadable: Invalid value."},
                    FaultCase{"TruncatedZlib", Fault::kTruncatedZlib, "json error 10006",
                              "answer to request 10006 is unreadable: the compressed answer ends early"},
                    FaultCase{"DeepNesting", Fault::kDeepNesting, "json error 10006",
                              "answer to request 10006 is unreadable: the answer nests deeper than 64 levels"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

// A server that keeps a request alive with a byte now and then, or sends without end, is cut off by the request's
// bounds: its total time (short here, 30 s in the game) and the size of its answer.
TEST_F(NetTest, ATricklingOrOversizedAnswerIsATransportFailure) {
  // With a byte every 50 ms the connection is not idle for long, so it takes the total limit of
  // 300 ms to end it.
  net->totalTimeout = std::chrono::milliseconds(300);
  server.setTrickleInterval(std::chrono::milliseconds(50));
  server.injectFault("10006", Fault::kTrickle);
  send("10006", "o=10006");
  ASSERT_TRUE(await(1));
  EXPECT_EQ(events, Texts({"error 10006"}));
  EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("Timed out after 300 ms in all")));

  // Clears the first event, because the next await(1) and comparison count from an empty list.
  takeEvents();
  // With the default total time back, the size limit is what ends this request: 3 << 20 is 3145728
  // bytes against a limit of 1048576.
  net->totalTimeout = NetConnection::kDefaultTotalTimeout;
  net->maxAnswerSize = 1 << 20;
  server.setOversize(3 << 20);
  server.injectFault("10006", Fault::kOversized);
  send("10006", "o=10006");
  ASSERT_TRUE(await(1));
  EXPECT_EQ(events, Texts({"error 10006"}));
  EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("the answer is larger than 1048576 bytes")));
}

TEST_F(NetTest, ARefusedConnectionIsATransportFailure) {
  server.stop();
  send("10006", "o=10006");
  ASSERT_TRUE(await(1));
  EXPECT_EQ(events, Texts({"error 10006"}));
  EXPECT_EQ(net->getPendingCount(), 0);
  const Texts problems = takeProblems();
  ASSERT_EQ(problems.size(), 1u);
  // Only the end is compared, since the system's wording of the refusal can vary.
  EXPECT_THAT(problems[0], testing::EndsWith("),errorCode(0)"));
}

TEST_F(NetTest, AHandlerMaySendItsCodeAgain) {
  server.injectFault("10006", Fault::kHttp500);
  waiter->then = [&] {
    // The event is already recorded when this runs, so the size is 1 after the failure and 2 after
    // the second answer, which ends the repetition.
    if (events.size() == 1) send("10006", "o=10006&key=K");
  };
  send("10006", "o=10006&key=K");
  ASSERT_TRUE(await(2));
  EXPECT_EQ(events, Texts({"error 10006", kHeartbeat}));
  EXPECT_EQ(net->getPendingCount(), 0);
  takeProblems();
}

TEST_F(NetTest, AnAnswerNobodyWaitsForIsLoggedAndDropped) {
  send("10006", "o=10006&key=K");
  waiter = nullptr;  // Its handlers die with it.
  ASSERT_TRUE(settle());
  EXPECT_EQ(net->getPendingCount(), 0);
  // An answer whose handlers have died is dropped without a log entry, unlike the second answer
  // below, which finds no entry for its code.
  EXPECT_EQ(takeProblems(), Texts());

  // Two requests with one code: the second takes the first one's place, so the second answer finds nobody.
  waiter = platform::make<Waiter>(*this);
  send("10006", "o=10006&key=K");
  send("10006", "o=10006&key=K");
  ASSERT_TRUE(await(1));
  EXPECT_EQ(events, Texts({kHeartbeat}));
  EXPECT_EQ(takeProblems(), Texts({"NetConnection::httpReqFinished holder:10006 not found!"}));
}

TEST_F(NetTest, ConfiguredCompressionInflatesEveryAnswer) {
  writePropertyList("static_config.plist", {{"useZipCompress", "true"}});
  // From here on answers are inflated whatever they hold, so the plain one ends as a json error.
  StaticConfig::getInstance()->init("static_config.plist");
  server.injectFault("10006", Fault::kZlibAnswer);
  send("10006", "o=10006&key=K");
  send("10001", "o=10001");  // Plain JSON, which does not inflate.
  ASSERT_TRUE(await(2));
  std::sort(events.begin(), events.end());
  EXPECT_EQ(events, Texts({kHeartbeat, "json error 10001"}));
  EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("corrupt: incorrect header check")));
}

TEST_F(NetTest, TheBattleRecordServiceSharesTheGameServersFolder) {
  struct Case {
    std::string url;
    std::string record;
  };
  // What follows the last slash is replaced by record, whatever its length and even if it is
  // empty; without a slash the whole text is replaced.
  for (const Case& row : std::vector<Case>{{"http://h:1/game/entry", "http://h:1/game/record"},
                                           {"http://h:1/game/e", "http://h:1/game/record"},
                                           {"http://h:1/game/a-much-longer-name", "http://h:1/game/record"},
                                           {"http://h:1/game/", "http://h:1/game/record"},
                                           {"no-slash", "record"}}) {
    GameServerVO* entry = GameServerVO::create("s", "1", row.url);
    net->setGameServer(entry);
    EXPECT_EQ(net->getServer(), row.url);
    EXPECT_EQ(net->getGameServer(), entry);
    EXPECT_EQ(net->getBattleRecordURL(), row.record) << row.url;
  }
  // Without a game server the record address is empty too, not a bare "record".
  net->setGameServer(nullptr);
  EXPECT_EQ(net->getServer(), "");
  EXPECT_EQ(net->getBattleRecordURL(), "");
  EXPECT_EQ(net->getGameServer(), nullptr);
}

}  // namespace
