#include <functional>

#include "EnvelopeTest.h"
#include "data/RemindFunction.h"
#include "net/AnswerCodec.h"
#include "net/BattleNetWork.h"
#include "net/FriendNetWork.h"

namespace {

using testserver::Fault;

constexpr const char* kOk = R"([{"status":0}])";

TEST_F(EnvelopeTest, EveryRequestCarriesTheKeyAndTheCounterOfThePreviousAnswer) {
  server.setAnswer("23000", R"([{"status":0},{"opc":"5"}])");  // The counter may stand in any element.
  server.setAnswer("23001", R"([{"status":0,"opc":6},{"opc":"7"}])");
  request("23000", "o=23000");  // Before the login there is no key.
  ASSERT_TRUE(awaitRequests(1));
  login("k 7&f=");
  request("23001", "o=23001");
  ASSERT_TRUE(awaitRequests(2));
  request("23000", "&o=23000");
  ASSERT_TRUE(awaitRequests(3));

  EXPECT_EQ(queries(), Texts({"o=23000&opc=0", "o=23001&key=k+7%26f%3D&opc=5", "&o=23000&key=k+7%26f%3D&opc=6"}));
  EXPECT_EQ(GameNetWork::getOperationCount(), "5");
  EXPECT_EQ(takeShortEvents(),
            Texts({"busy", "idle", "answer to o=23000&opc=0", "busy", "idle", "answer to o=23001&key=k+7%26f%3D&opc=5",
                   "busy", "idle", "answer to &o=23000&key=k+7%26f%3D&opc=6"}));
}

// However the server writes the counter its value goes on: a number beyond int, one with a zero fraction part, a
// text. A counter of another form counts as absent: the next element that has one counts, or else the counter stays.
TEST_F(EnvelopeTest, TheCounterKeepsItsValueWhateverFormItsNumberTakes) {
  const Texts answers = {R"([{"status":0,"opc":3000000000}])",
                         R"([{"status":0,"opc":12.0}])",
                         R"([{"status":0,"opc":1.5}])",
                         R"([{"status":0,"opc":true},{"opc":"13"}])",
                         R"([{"status":0,"opc":1e300}])",
                         R"([{"status":0,"opc":-4}])",
                         kOk};
  for (const std::string& answer : answers) server.queueAnswer("23000", answer);
  for (size_t sent = 1; sent <= answers.size(); ++sent) {
    request("23000", "o=23000");
    ASSERT_TRUE(awaitRequests(sent));
  }
  EXPECT_EQ(queries(), Texts({"o=23000&opc=0", "o=23000&opc=3000000000", "o=23000&opc=12", "o=23000&opc=12",
                              "o=23000&opc=13", "o=23000&opc=13", "o=23000&opc=-4"}));
}

TEST_F(EnvelopeTest, ATransportFailureHoldsTheQueueUntilTheRetryGetsThroughWithTheSameQuery) {
  login("K");
  server.injectFault("23000", Fault::kHttp500);
  server.setAnswer("23000", R"([{"status":0,"opc":"9"}])");
  server.setAnswer("23001", kOk);
  request("23000", "o=23000");
  request("23001", "o=23001");
  ASSERT_TRUE(awaitRequests(1));
  EXPECT_EQ(takeShortEvents(), Texts({"busy", "idle", "retry alert httpRequestError"}));
  EXPECT_EQ(takeProblems().size(), 1u);

  // A silent request passes the blocked queue.
  request("10006", "o=10006", true);
  ASSERT_TRUE(awaitRequests(2));
  EXPECT_EQ(takeShortEvents(), Texts({"answer to o=10006&key=K&opc=0"}));

  pressRetry();
  ASSERT_TRUE(awaitRequests(4));
  EXPECT_EQ(queries(),
            Texts({"o=23000&key=K&opc=0", "o=10006&key=K&opc=0", "o=23000&key=K&opc=0", "o=23001&key=K&opc=9"}));
  EXPECT_EQ(takeShortEvents(),
            Texts({"busy", "idle", "answer to o=23000&key=K&opc=0", "busy", "idle", "answer to o=23001&key=K&opc=9"}));
  EXPECT_EQ(GameNetWork::getPendingCount(), 0);
}

// The silent requests of the battle class go out at once past a queue held by a failed request, without the busy
// bar, as the heartbeat does.
TEST_F(EnvelopeTest, TheSilentBattleRequestsPassABlockedQueueWithoutTheBusyBar) {
  login("K");
  server.injectFault("23000", Fault::kHttp500);
  request("23000", "o=23000");
  ASSERT_TRUE(awaitRequests(1));
  EXPECT_EQ(takeShortEvents(), Texts({"busy", "idle", "retry alert httpRequestError"}));
  takeProblems();
  const struct {
    const char* code;
    std::function<void()> send;
  } cases[] = {
      {"15006", [&] { BattleNetWork::getInstance()->getPVPNotification(waiter->answer()); }},
      {"15008", [&] { BattleNetWork::getInstance()->waitingForPVPBattleBegin(waiter->answer()); }},
  };
  std::size_t sent = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    server.setAnswer(c.code, kOk);
    c.send();
    ASSERT_TRUE(awaitRequests(++sent));
    int seen = 0;
    for (const testserver::RecordedRequest& request : server.requests()) seen += request.code == c.code;
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(takeShortEvents(), Texts({std::string("answer to o=") + c.code + "&key=K&opc=0"}));
  }
  EXPECT_EQ(GameNetWork::getPendingCount(), 1) << "the failed request still waits for its retry";
}

// zlib fails to compress only when memory runs out.
std::optional<std::string> failToCompress(std::string_view) { return std::nullopt; }

TEST_F(EnvelopeTest, ABattleRecordThatCannotBeCompressedFailsWithoutBeingSent) {
  login("K");
  net->compressBody = failToCompress;
  BattleNetWork::getInstance()->sendBattleRecord(R"({"r":1})", waiter->answer());
  EXPECT_EQ(takeShortEvents(), Texts({"busy", "idle", "retry alert httpRequestError"}));
  EXPECT_EQ(takeProblems(), Texts({"request 15010 is not sent: its body could not be compressed"}));
  ASSERT_TRUE(settle());
  EXPECT_EQ(server.requests().size(), 0u);

  // The retry compresses the record again.
  net->compressBody = AnswerCodec::compressQuery;
  pressRetry();
  ASSERT_TRUE(awaitRequests(1));
  EXPECT_TRUE(server.requests()[0].compressed);
  EXPECT_EQ(takeShortEvents(), Texts({"busy", "idle", R"(answer to o=15010&re={"r":1}&key=K&opc=0)"}));
}

TEST_F(EnvelopeTest, TheServerReadsABattleRecordAsItWasSent) {
  const std::string spells = "1+2%41&3";
  server.checkBattleRecords("salt", 7);
  login("K");
  BattleNetWork::getInstance()->sendBattleRecord(
      R"({"sc":")" + testserver::battleRecordSignature(7, "salt", spells) + R"(","spell":")" + spells + R"("})",
      waiter->answer());
  ASSERT_TRUE(awaitRequests(1));
  EXPECT_EQ(server.acceptedBattleRecords(), 1);
  EXPECT_EQ(server.refusedBattleRecords(), 0);
}

TEST_F(EnvelopeTest, ASecondRequestOfAPendingCodeIsDropped) {
  server.setAnswer("23000", kOk);
  const platform::Ref<Waiter> second{platform::make<Waiter>(*this)};
  request("23000", "o=23000");
  envelope->send("23000", "o=23000&second=1", second->answer());
  ASSERT_TRUE(awaitRequests(1));
  EXPECT_EQ(takeShortEvents(), Texts({"busy", "idle", "answer to o=23000&opc=0"}));
  EXPECT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(GameNetWork::getPendingCount(), 0);
}

TEST_F(EnvelopeTest, NonSilentRequestsLeaveOneAtATimeInTheirOrder) {
  std::vector<size_t> seenByServer;
  waiter->then = [&] { seenByServer.push_back(server.requests().size()); };
  for (const char* code : {"23000", "23001", "23002"}) {
    server.setAnswer(code, kOk);
    request(code, std::string("o=") + code);
  }
  EXPECT_EQ(GameNetWork::getQueuedCount(), 3);
  ASSERT_TRUE(awaitRequests(3));
  EXPECT_EQ(queries(), Texts({"o=23000&opc=0", "o=23001&opc=0", "o=23002&opc=0"}));
  EXPECT_EQ(seenByServer, (std::vector<size_t>{1, 2, 3}));
  EXPECT_EQ(GameNetWork::getQueuedCount(), 0);
}

struct FailureCase {
  const char* name;
  Fault fault;
  bool silent;
  Texts events;
  int pendingAfter;
};

void PrintTo(const FailureCase& row, std::ostream* out) { *out << row.name; }

class EnvelopeFailureTest : public EnvelopeTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(EnvelopeFailureTest, EachFailureReachesTheSenderOrThePlayer) {
  server.injectFault("10006", GetParam().fault);
  request("10006", "o=10006", GetParam().silent);
  ASSERT_TRUE(pumpUntil([&] { return server.requests().size() == 1; }) && settle());
  EXPECT_EQ(takeEvents(), GetParam().events);
  EXPECT_EQ(GameNetWork::getPendingCount(), GetParam().pendingAfter);
  EXPECT_EQ(takeProblems().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, EnvelopeFailureTest,
    testing::Values(
        FailureCase{"SilentTransportFailure", Fault::kHttp500, true, {"error 10006"}, 0},
        FailureCase{"TransportFailure", Fault::kHttp500, false, {"busy", "idle", "retry alert httpRequestError"}, 1},
        FailureCase{
            "SilentUnreadableAnswer", Fault::kInvalidJson, true, {"json error 10006", "alert jasonParseError"}, 0},
        FailureCase{"UnreadableAnswer",
                    Fault::kInvalidJson,
                    false,
                    {"busy", "idle", "json error 10006", "alert jasonParseError"},
                    0}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(EnvelopeTest, AnUnreadableAnswerLetsTheNextRequestGo) {
  server.injectFault("23000", Fault::kInvalidJson);
  server.setAnswer("23001", kOk);
  request("23000", "o=23000");
  request("23001", "o=23001");
  ASSERT_TRUE(awaitRequests(2));
  EXPECT_EQ(takeShortEvents(), Texts({"busy", "idle", "json error 23000", "alert jasonParseError", "busy", "idle",
                                      "answer to o=23001&opc=0"}));
  takeProblems();
}

// A handler reads "status" of the first element and takes a missing one for success: an answer without an integer
// status there is a JSON failure instead, with its alert.
TEST_F(EnvelopeTest, AnAnswerWithoutAStatusIsAJsonFailure) {
  const Texts unusable = {"[]",
                          "null",
                          "7",
                          "[null]",
                          "{}",
                          R"([{"o":23009,"list":[]}])",
                          R"([[{"status":0}]])",
                          R"([{"status":null}])",
                          R"([{"status":"ok"}])",
                          R"([{"status":[0]}])",
                          R"([{"status":1.5}])"};
  size_t sent = 0;
  for (const std::string& answer : unusable) {
    server.queueAnswer("23009", answer);
    request("23009", "o=23009");
    ASSERT_TRUE(awaitRequests(++sent));
    EXPECT_EQ(takeEvents(), Texts({"busy", "idle", "json error 23009", "alert jasonParseError"})) << answer;
    EXPECT_EQ(GameNetWork::getPendingCount(), 0) << answer;
  }
  takeProblems();

  for (const std::string& answer : Texts{R"({"status":"-2"})", R"([{"status":3},{"o":98000}])"}) {
    server.queueAnswer("23009", answer);
    request("23009", "o=23009");
    ASSERT_TRUE(awaitRequests(++sent));
    EXPECT_EQ(takeShortEvents(), Texts({"busy", "idle", "answer to o=23009&opc=0"})) << answer;
  }
}

// A request whose handler reads the answer without looking at "status" says so in its row of the request table:
// any array or object reaches that handler. What no handler can read is refused all the same, and so is an answer
// without a status to a request whose handler needs one.
TEST_F(EnvelopeTest, AnAnswerReadWithoutStatusReachesItsHandlerWhenItIsReadable) {
  login("K");
  size_t sent = 0;
  const auto askFriends = [&](const std::string& answer) {
    server.queueAnswer("23000", answer);
    FriendNetWork::getInstance()->getFriendInfo(waiter->answer());
    return awaitRequests(++sent);
  };
  for (const std::string& answer :
       Texts{"[]", "{}", "[null]", "[7]", R"([{"o":23000,"data":[]}])", R"([{"status":"ok"}])", R"({"data":[]})"}) {
    ASSERT_TRUE(askFriends(answer));
    EXPECT_EQ(takeShortEvents(), Texts({"busy", "idle", "answer to o=23000&key=K&opc=0"})) << answer;
  }

  // Neither an array nor an object, no JSON, nested too deep, too many values.
  std::string tooMany = "[0";
  for (std::size_t i = 0; i < AnswerCodec::kMaxValues; ++i) tooMany += ",0";
  const Texts unusable = {"null",
                          "7",
                          R"("data")",
                          R"([{"data":)",
                          std::string(AnswerCodec::kMaxDepth + 1, '[') + std::string(AnswerCodec::kMaxDepth + 1, ']'),
                          tooMany + "]"};
  for (const std::string& answer : unusable) {
    ASSERT_TRUE(askFriends(answer));
    EXPECT_EQ(takeShortEvents(), Texts({"busy", "idle", "alert jasonParseError"})) << answer.substr(0, 40);
  }
  takeProblems();

  server.queueAnswer("23009", R"([{"o":23009,"data":[]}])");
  FriendNetWork::getInstance()->getFriendCard("5", waiter->answer());
  ASSERT_TRUE(awaitRequests(++sent));
  EXPECT_EQ(takeShortEvents(), Texts({"busy", "idle", "alert jasonParseError"}));
  EXPECT_EQ(takeProblems(), Texts{"answer to request 23009 has no status"});
  EXPECT_EQ(GameNetWork::getPendingCount(), 0);
}

// The answer that carries the log-out reaches no handler and applies no push; what was queued behind it still goes
// out as it was queued, and its handlers run.
TEST_F(EnvelopeTest, AForcedLogOutReturnsToTheLoginSceneAndTheQueueStillAdvances) {
  login("K");
  server.setAnswer("23000", R"([{"status":0,"opc":"3"},{"o":99999},{"o":98000,"gold":50,"mail":1}])");
  server.setAnswer("23001", kOk);
  request("23000", "o=23000");
  request("23001", "o=23001");
  ASSERT_TRUE(awaitRequests(2));
  EXPECT_EQ(takeShortEvents(), Texts({"busy", "idle", "login scene 202", "alert kickOffLine", "busy", "idle",
                                      "answer to o=23001&key=K&opc=3"}));
  EXPECT_EQ(GameModel::getInstance()->getPlayer()->key, "");
  EXPECT_EQ(GameModel::getInstance()->getPlayer()->getGold(), 0);
  EXPECT_EQ(GameNetWork::getPendingCount(), 0);
  EXPECT_EQ(GameNetWork::getQueuedCount(), 0);

  // A request sent after the log-out goes out without the old key.
  server.setAnswer("23000", kOk);
  request("23000", "o=23000");
  ASSERT_TRUE(awaitRequests(3));
  EXPECT_EQ(queries(), Texts({"o=23000&key=K&opc=0", "o=23001&key=K&opc=3", "o=23000&opc=3"}));
}

TEST_F(EnvelopeTest, AForcedLogOutInASilentAnswerLeavesTheRequestsInFlightAndQueuedToGoOn) {
  setStaticConfig({{"platform", "xr"}, {"sdkLoginPlatform", "dn,xr"}});
  login("K");
  // The first answer is held back until the silent one has been handled.
  server.injectFault("23000", Fault::kHold);
  server.setAnswer("23000", kOk);
  server.setAnswer("23001", kOk);
  server.setAnswer("10006", R"([{"status":0},{"o":"99999"}])");
  request("23000", "o=23000");
  request("23001", "o=23001");
  // The two requests travel on threads of their own: the silent one leaves once the first has arrived.
  ASSERT_TRUE(pumpUntil([&] { return !server.requests().empty(); }));
  request("10006", "o=10006", true);
  ASSERT_TRUE(pumpUntil([&] { return GameModel::getInstance()->getPlayer()->key.empty(); }));
  server.release();
  ASSERT_TRUE(awaitRequests(3));
  EXPECT_EQ(takeShortEvents(),
            Texts({"busy", "login scene 203", "alert kickOffLine", "idle", "answer to o=23000&key=K&opc=0", "busy",
                   "idle", "answer to o=23001&key=K&opc=0"}));
  EXPECT_EQ(queries(), Texts({"o=23000&key=K&opc=0", "o=10006&key=K&opc=0", "o=23001&key=K&opc=0"}));
  EXPECT_EQ(GameNetWork::getPendingCount(), 0);
}

TEST_F(EnvelopeTest, TheStatusPushIsAppliedAfterTheHandler) {
  server.queueAnswer(
      "23000", R"([{"status":0},{"o":"98000","mail":0,"prize":"2","gold":500,"recharge":1,"vipPoint":0,"task":null}])");
  server.queueAnswer("23000", R"([{"o":98000,"gold":"500","friendAP":"x"},{"status":0}])");
  request("23000", "o=23000");
  ASSERT_TRUE(awaitRequests(1));
  EXPECT_EQ(takeShortEvents(), Texts({"busy", "idle", "answer to o=23000&opc=0", "view 9", "view 10", "view 3",
                                      "view 25", "view 42", "red points"}));
  EXPECT_TRUE(RemindFunction::getInstance()->getMailRemind());
  EXPECT_EQ(GameModel::getInstance()->getPlayer()->getGold(), 500);

  // The flags whose keys are missing go off; a value that is no number counts as 0.
  request("23000", "o=23000");
  ASSERT_TRUE(awaitRequests(2));
  EXPECT_EQ(takeShortEvents(),
            Texts({"busy", "idle", "answer to o=23000&opc=0", "view 9", "view 10", "view 25", "view 42"}));
  EXPECT_FALSE(RemindFunction::getInstance()->getMailRemind());
}

// A purse or the energy pushed as something other than a number is kept: read as 0 it would empty it.
TEST_F(EnvelopeTest, APushedFigureThatIsNoNumberKeepsThePlayers) {
  PlayerVO* player = GameModel::getInstance()->getPlayer();
  player->setGold(300);
  player->setDiamond(40);
  player->setAP(25);
  server.queueAnswer("23000", R"([{"status":0},{"o":98000,"gold":{},"diamond":"many","ap":[7],"vipEXP":"12"}])");
  request("23000", "o=23000");
  ASSERT_TRUE(awaitRequests(1));
  EXPECT_EQ(player->getGold(), 300);
  EXPECT_EQ(player->getDiamond(), 40);
  EXPECT_EQ(player->getAP(), 25);
  EXPECT_EQ(player->getVIPEXP(), 12) << "the text of a number is one";
}

TEST(GetParameter, ReadsBackTheDecodedValueOfAPairItSent) {
  const std::string deletion = "&o=22001&id=7&key=K&opc=3";
  EXPECT_EQ(GameNetWork::getParameter(deletion, "id="), "7");
  EXPECT_EQ(GameNetWork::getParameter(deletion, "o="), "22001");
  EXPECT_EQ(GameNetWork::getParameter(deletion, "t="), "");
  // Only the pair of that name, never one whose name ends like it.
  EXPECT_EQ(GameNetWork::getParameter(deletion, "d="), "");
  EXPECT_EQ(GameNetWork::getParameter("o=17007&ucid=5&id=9", "id="), "9");
  EXPECT_EQ(GameNetWork::getParameter("o=19001&m=a%26b%3Dc+d%25%C3%BC&c=0", "m="), "a&b=c d%\xC3\xBC");
  EXPECT_EQ(GameNetWork::getParameter("o=1&m=100%&n=%zz", "m="), "100%");
}

}  // namespace
