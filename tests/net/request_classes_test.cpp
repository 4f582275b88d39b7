/*
 * Runs the request classes against the test server and checks both directions: the query that
 * arrives there, and what the client makes of the answer. EnvelopeTest supplies the login, the
 * server and the list of events. ChatTest builds on it by acting as the factory for chat records
 * and by turning chat notifications into text events, so that a test can compare their order with
 * plain strings. Queued answers are used up one per request, which is why the chat tests wait for
 * each request before making the next.
 */
#include "EnvelopeTest.h"
#include "net/BattleNetWork.h"
#include "net/ChatNetWork.h"
#include "net/FriendNetWork.h"
#include "net/LoginNetWork.h"
#include "net/StoreNetWork.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The text mixes the characters that have a meaning in a query (& = + %) with a space and
// multi-byte UTF-8, so a missing or doubled encoding step would change it.
TEST_F(EnvelopeTest, ValuesArriveAtTheServerAsTheyWereGivenAndReadBackTheSame) {
  const std::string text = "a&b=c+d%e f \xC3\xBC\xE6\x96\x87";
  login("K");
  server.setAnswer("22002", R"([{"status":0}])");
  std::string readBack;
  // Set before the send, since it reads the request back from the server while the answer is being
  // handled.
  waiter->then = [&] { readBack = GameNetWork::getParameter(server.lastRequest("22002").query, "text="); };
  MenuNetWork::getInstance()->sendUserAppeal("=&", text, waiter->answer());
  ASSERT_TRUE(awaitRequests(1));
  EXPECT_EQ(testserver::formPairs(server.requests()[0].query),
            Pairs({{"o", "22002"}, {"title", "=&"}, {"text", text}, {"key", "K"}, {"opc", "0"}}));
  EXPECT_EQ(readBack, text);
}

// The answer brings a new key, so its log line is searched along with the request's. The password
// is looked for both as typed and percent-encoded, where @ becomes %40; a search for the plain
// form alone would miss it in a query.
TEST_F(EnvelopeTest, PasswordsAndKeysStayOutOfTheLog) {
  login("k-secret");
  server.setAnswer("10016", R"([{"status":0,"key":"k-next"}])");
  LoginNetWork::getInstance()->bindAccount("an", "bob", "p@ss word", "dev-9", waiter->answer());
  ASSERT_TRUE(awaitRequests(1));
  Texts lines;
  for (const platform::LogEntry& entry : takeLog()) lines.push_back(entry.message);
  EXPECT_THAT(lines, testing::Contains("----->>&o=10016&plat=an&account=bob&psw=***&dev=***&key=***&opc=0"));
  for (const std::string& line : lines) {
    for (const char* secret : {"p@ss", "p%40ss", "k-secret", "k-next", "dev-9"}) {
      EXPECT_THAT(line, testing::Not(testing::HasSubstr(secret)));
    }
  }
}

TEST(RequestQueries, HandlersReadTheirValuesBack) {
  // The action type is the first number of the comma-separated data value, so 2,12,13 gives 2; a
  // query without data gives -1.
  EXPECT_EQ(BattleNetWork::getBattleActionType("o=15002&data=2,12,13&key=K&opc=1"), 2);
  EXPECT_EQ(BattleNetWork::getBattleActionType("o=15002&key=K"), -1);
  EXPECT_EQ(StoreNetWork::getGoodsID("o=24002&t=3&key=K&opc=1"), "3");
}

// The chat screen's record, reduced to the message text.
class ChatTest : public EnvelopeTest, public ChatInfoFactory {
 protected:
  // Writes each chat notification into the fixture's event list. A Boolean payload tells whether
  // the player's own message was among those received; with no payload, or one of another type,
  // the event is plain "new chat".
  class ChatObserver : public platform::Object {
   public:
    explicit ChatObserver(Texts& events) : events_(events) {
      platform::NotificationCenter::getInstance()->addObserver({this, &ChatObserver::onChat},
                                                               ChatNetWork::kNewChatInfoDownloadedNotification);
    }
    ~ChatObserver() override { platform::NotificationCenter::getInstance()->removeAllObservers(this); }

   private:
    void onChat(platform::Object* payload) {
      const auto* own = dynamic_cast<platform::Boolean*>(payload);
      events_.push_back(own ? std::string("new chat, own ") + (own->getValue() ? "yes" : "no") : "new chat");
    }
    Texts& events_;
  };

  // The configuration file has to be written before init reads it; it caps the kept messages at 3.
  // The player's id becomes 77, so a message whose u is 77 counts as the player's own.
  void SetUp() override {
    EnvelopeTest::SetUp();
    writePropertyList("dynamic_config.plist", {{"chatInfoShowMaxmum", "3"}});
    DynamicConfig::getInstance()->init("dynamic_config.plist");
    ChatNetWork::setChatInfoFactory(this);
    chatObserver = platform::make<ChatObserver>(events);
    GameModel::getInstance()->getPlayer()->uid = "77";
    chat = ChatNetWork::getInstance();
  }
  // The factory is the fixture itself, so it is withdrawn before the fixture goes away and leaves
  // a dangling pointer behind.
  void TearDown() override {
    ChatNetWork::setChatInfoFactory(nullptr);
    EnvelopeTest::TearDown();
  }

  // The record keeps only m and drops the sender, so whether a message is the player's own has to
  // be decided from the JSON and not from this object.
  platform::Object* createWithJson(const rapidjson::Value& json) override {
    return platform::String::create(GameUtils::SafeGetString(GameUtils::SafeGetValue(json, "m")));
  }

  Texts kept() const {
    Texts texts;
    for (platform::Object* info : *chat->chatInfoList)
      texts.push_back(static_cast<platform::String*>(info)->getValue());
    return texts;
  }

  using Messages = std::initializer_list<std::pair<const char*, const char*>>;
  // Builds the JSON array by hand: {{"5", "hi"}, {"77", "hello"}} gives
  // [{"u":"5","m":"hi"},{"u":"77","m":"hello"}]. Nothing is escaped, so a text must not contain
  // quotes or backslashes.
  static std::string messageList(Messages list) {
    std::string data;
    for (const auto& [sender, text] : list) {
      data += std::string(data.empty() ? "" : ",") + R"({"u":")" + sender + R"(","m":")" + text + R"("})";
    }
    return "[" + data + "]";
  }
  static std::string messages(Messages list) { return R"([{"status":0,"data":)" + messageList(list) + "}]"; }
  // A download's answer carries no status: its handler reads the messages alone.
  static std::string downloaded(Messages list) { return R"([{"data":)" + messageList(list) + "}]"; }

  platform::Ref<ChatObserver> chatObserver;
  ChatNetWork* chat = nullptr;
};

// Two messages, then three more, make five; the cap of 3 drops a and b from the front.
TEST_F(ChatTest, DownloadsKeepTheNewestMessagesUpToTheCap) {
  server.queueAnswer("19000", downloaded({{"5", "a"}, {"6", "b"}}));
  server.queueAnswer("19000", downloaded({{"5", "c"}, {"6", "d"}, {"5", "e"}}));
  server.queueAnswer("19000", downloaded({}));
  server.queueAnswer("19000", R"([{"o":19000}])");
  for (size_t count = 1; count <= 4; ++count) {
    chat->downloadChatInfo();
    ASSERT_TRUE(awaitRequests(count));
  }
  EXPECT_EQ(kept(), Texts({"c", "d", "e"}));
  // Silent: no busy bar; an empty download, or one without messages, posts nothing.
  EXPECT_EQ(takeEvents(), Texts({"new chat", "new chat"}));
}

// The first answer contains sender 77, the second only sender 5. The third fails with status 3:
// the warning comes first, the notification still follows with "own no", and the kept messages
// stay as they were.
TEST_F(ChatTest, ASendAlwaysPostsWhetherThePlayersOwnMessageCameBack) {
  server.queueAnswer("19001", messages({{"5", "hi"}, {"77", "hello"}}));
  server.queueAnswer("19001", messages({{"5", "yo"}}));
  server.queueAnswer("19001", R"([{"status":3}])");
  for (size_t count = 1; count <= 3; ++count) {
    chat->sendChatInfo("hello", 0, "0");
    ASSERT_TRUE(awaitRequests(count));
  }
  EXPECT_EQ(takeEvents(),
            Texts({"new chat, own yes", "new chat, own no", "error warning 19001 3", "new chat, own no"}));
  EXPECT_EQ(kept(), Texts({"hi", "hello", "yo"}));
}

// The server may write a player id as a number beyond int, or with a fraction part of zero: it is still the player's.
TEST_F(ChatTest, ThePlayersOwnMessageIsFoundWhateverFormItsSenderIdTakes) {
  GameModel::getInstance()->getPlayer()->uid = "3000000000";
  // Each entry is pasted into the JSON unquoted, except the third, which brings its own quotes.
  // 3000000000 is above the int maximum of 2147483647. The forms 3000000000.0 and 3e9 equal the id
  // in value and match; 3000000001 and 3000000000.5 do not.
  const Texts senders = {"3000000000", "3000000000.0", R"("3000000000")", "3000000001", "3e9", "3000000000.5"};
  for (const std::string& sender : senders) {
    server.queueAnswer("19001", R"([{"status":0,"data":[{"u":)" + sender + R"(,"m":"hi"}]}])");
  }
  for (size_t count = 1; count <= senders.size(); ++count) {
    chat->sendChatInfo("hi", 0, "0");
    ASSERT_TRUE(awaitRequests(count));
  }
  EXPECT_EQ(takeEvents(), Texts({"new chat, own yes", "new chat, own yes", "new chat, own yes", "new chat, own no",
                                 "new chat, own yes", "new chat, own no"}));
  takeProblems();
}

TEST_F(ChatTest, TheAutomaticDownloadRunsAtItsIntervalUntilStopped) {
  server.setAnswer("19000", downloaded({}));
  chat->enableAutoDownload(true, 10);
  // Six steps fall short of the interval of 10, so nothing has been sent yet.
  step(6);
  EXPECT_EQ(server.requests().size(), 0u);
  chat->enableAutoDownload(true, 4);  // replaces the interval, and restarts it
  step(4);
  ASSERT_TRUE(awaitRequests(1));
  chat->enableAutoDownload(false, 0);
  // Twenty steps would cover the interval of 4 five times over. The count staying at one also
  // shows that the first interval was dropped, as it would have come due on the same tenth step.
  step(20);
  ASSERT_TRUE(settle());
  EXPECT_EQ(server.requests().size(), 1u);
}

}  // namespace
