/*
 * Checks the chat from the parsed message to the rows on the screen, and back from the input line
 * to the request sent. Messages come in either through the test server or straight into the
 * ChatNetWork singleton, which keeps them; the window then filters the kept ones by tab. Sending
 * locks the window for the configured interval, so tests that send more than once must step the
 * clock in between. The last test covers the hub's one-line preview, which shares the sender label
 * and colour rules with the window.
 */
#include <rapidjson/document.h>

#include "kit/OvEditBox.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "kit/ToggleButtonBar.h"
#include "net/ChatNetWork.h"
#include "screens/social/ChatPanel.h"
#include "screens/social/OtherPlayerLayer.h"
#include "tests/screens_social/SocialScreenTest.h"

namespace {

// The document ends with this function, so the tests read the message after its JSON is gone; the
// object must not point into it.
platform::Ref<ChatInfoVO> parse(const std::string& json) {
  rapidjson::Document document;
  document.Parse(json.c_str());
  return platform::Ref<ChatInfoVO>(ChatInfoVO::createWithJson(document));
}

// Alpha is left out of the comparison.
bool sameColor(platform::Color a, platform::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

class ChatTest : public SocialScreenTest {
 protected:
  void SetUp() override {
    SocialScreenTest::SetUp();
    // The open window downloads every few seconds.
    server.setAnswer("19000", R"([{"o":19000,"data":[]}])");
  }
  // Counts 19001 alone. The open window also downloads with 19000 on its own timer, and those
  // requests must not pass for a sent message.
  std::size_t sends() const {
    std::size_t count = 0;
    for (const auto& request : server.requests()) count += request.code == "19001";
    return count;
  }
  ChatPanel* openChat() {
    showHub();
    ChatPanel* chat = ChatPanel::create();
    PopupManager::getInstance()->addPopup(chat, nullptr, kPanelChat);
    step();
    return chat;
  }
  // Types the text and sends it; answers whether a request went out.
  bool submit(const std::string& typed) {
    // Needs an open chat window, since the panel is looked up by its popup id.
    showing<ChatPanel>(kPanelChat)->getInput()->setText(typed);
    server.queueAnswer("19001", R"([{"o":19001,"status":0,"data":[]}])");
    // Counted before the touch, so a rise can come from this submit only. The wait below also ends
    // once the panel is not locked: a sent message locks it, while an empty line does not and
    // would otherwise have to wait for a request that never comes.
    const std::size_t before = sends();
    touch("SubmitButton");
    // The request is silent: give it the time to arrive, or to show that none went out.
    pumpUntil([&] { return sends() > before || !showing<ChatPanel>(kPanelChat)->isLocked(); });
    settle();
    return sends() > before;
  }
  // The pairs of the last request as the server read them.
  std::vector<std::pair<std::string, std::string>> lastPairs() {
    // Later sends overwrite earlier ones in the loop, so the last 19001 is the one split into
    // pairs. The pairs "key" and "opc" are dropped, which leaves the ones a test can spell out;
    // their order is kept and compared.
    std::vector<std::pair<std::string, std::string>> pairs;
    std::string query;
    for (const auto& request : server.requests()) {
      if (request.code == "19001") query = request.query;
    }
    for (const auto& pair : testserver::formPairs(query)) {
      if (pair.first != "key" && pair.first != "opc") pairs.push_back(pair);
    }
    return pairs;
  }
  // Feeds a download answer directly to the singleton, without a request. Messages add up over
  // several calls, and a window that is already open does not redraw for them.
  static void keep(const std::string& messages) {
    rapidjson::Document answer;
    answer.Parse(("[{\"o\":19000,\"data\":" + messages + "}]").c_str());
    ChatNetWork::getInstance()->onDownloadChatInfo(answer, "");
  }
  // The pointers are not retained and a tab change fills the list anew, so the tests call this
  // again after every change. A row of another type would come back as null.
  static std::vector<ChatPanelListItemRender*> chatRows() {
    std::vector<ChatPanelListItemRender*> rows;
    for (const auto& object : *showing<ChatPanel>(kPanelChat)->getList()->getAllItemRenders()) {
      rows.push_back(dynamic_cast<ChatPanelListItemRender*>(object.get()));
    }
    return rows;
  }
};

TEST_F(ChatTest, MessagesReadTheirSenderLabelColourAndLink) {
  // Uid decides the sender first: "0" or a missing one is the system whatever the name says, and
  // "-5" takes the game master's colour but keeps its name. On channel 1 the player's own uid, 77,
  // becomes "Me" on whichever side it stands. Channel 7 is not known and takes the colour of
  // channel 0.
  const struct {
    const char* name;
    const char* json;
    const char* label;
    platform::Color color;
    bool card;
  } cases[] = {
      {"system", R"({"c":0,"u":"0","n":"sys","m":"hi","st":0})", "[System]", systemInfoColor, false},
      {"game master", R"({"c":0,"u":"-5","n":"GM","m":"hi","st":0})", "[GM]", GMNameColor, false},
      {"player to all", R"({"c":0,"u":"8","n":"Bo","m":"hi","st":0})", "[Bo]", chatInfoColor[0], false},
      {"own private", R"({"c":1,"u":"77","n":"Aria","tu":"9","tn":"Ann","m":"hi","st":0})", "[Me>Ann]",
       chatInfoColor[1], false},
      {"private to me", R"({"c":1,"u":"9","n":"Ann","tu":"77","tn":"Aria","m":"hi","st":0})", "[Ann>Me]",
       chatInfoColor[1], false},
      // A name is never read as a pattern.
      {"name with conversions", R"({"c":1,"u":"9","n":"%B%s","tu":"77","tn":"Aria","st":0})", "[%B%s>Me]",
       chatInfoColor[1], false},
      {"target kept off channel 0", R"({"c":0,"u":"8","n":"Bo","tu":"77","tn":"X","st":0})", "[Bo]", chatInfoColor[0],
       false},
      {"missing and null keys", R"({"u":null,"st":0})", "[System]", systemInfoColor, false},
      {"unknown channel", R"({"c":7,"u":"8","n":"Bo","st":0})", "[Bo]", chatInfoColor[0], false},
      {"card attached", R"({"c":0,"u":"8","n":"Bo","st":1,"sc":{"ucid":"5","cid":"100","level":2}})", "[Bo]",
       chatInfoColor[0], true},
  };
  // The name "%B%s" guards the order of substitution. Were the sender put into "%A>%B" first and
  // %B replaced afterwards, the %B inside the name would be replaced too, and the label would no
  // longer read "[%B%s>Me]".
  for (const auto& c : cases) {
    const platform::Ref<ChatInfoVO> vo = parse(c.json);
    EXPECT_EQ(getSendeName(vo.get()), c.label) << c.name;
    EXPECT_TRUE(sameColor(getTFColor(vo.get()), c.color)) << c.name;
    EXPECT_EQ(vo->getShowInfo() != nullptr, c.card) << c.name;
  }
  // A target is kept for private messages only; on channel 0 it is dropped while parsing, not
  // merely hidden in the label.
  EXPECT_EQ(parse(R"({"c":0,"u":"8","tu":"77","st":0})")->targetUid, "");
}

TEST_F(ChatTest, TheInputLineChoosesThePrivateTargetOrEveryPlayer) {
  openChat();
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  // A private target needs "@[" at the very start and a closing "]"; the text between goes to u
  // and the rest to m. So "@[Rook]hello" sends u=Rook with m=hello, and "@[Rook hello" goes to
  // everyone unchanged with u=0. An empty message is still sent when a target is named.
  const struct {
    const char* typed;
    Pairs sent;
  } cases[] = {
      {"@[Rook]hello", {{"o", "19001"}, {"m", "hello"}, {"c", "1"}, {"u", "Rook"}}},
      {"@[Rook]", {{"o", "19001"}, {"m", ""}, {"c", "1"}, {"u", "Rook"}}},
      {"@Rook hello", {{"o", "19001"}, {"m", "@Rook hello"}, {"c", "0"}, {"u", "0"}}},
      {"hi @[Rook]", {{"o", "19001"}, {"m", "hi @[Rook]"}, {"c", "0"}, {"u", "0"}}},
      {"@[Rook hello", {{"o", "19001"}, {"m", "@[Rook hello"}, {"c", "0"}, {"u", "0"}}},
      // What the player types never adds a pair of its own.
      {"fish & chips=1&u=9", {{"o", "19001"}, {"m", "fish & chips=1&u=9"}, {"c", "0"}, {"u", "0"}}},
      {"@[a&c=1]x+y%", {{"o", "19001"}, {"m", "x+y%"}, {"c", "1"}, {"u", "a&c=1"}}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(submit(c.typed)) << c.typed;
    // The comparison covers the whole list, so an "&" or "=" that slipped through unescaped would
    // show as an extra pair or a cut value.
    EXPECT_EQ(lastPairs(), c.sent) << c.typed;
    EXPECT_EQ(showing<ChatPanel>(kPanelChat)->getInput()->getText(), "") << c.typed;
    step(5);  // past the send lock
  }
  // An empty line sends nothing.
  EXPECT_FALSE(submit(""));
}

TEST_F(ChatTest, ASecondMessageWithinTheIntervalIsRefusedAndDropped) {
  ChatPanel* chat = openChat();
  ASSERT_TRUE(submit("one"));
  // Clears what the first send put on the screen, so that the refusal is the only entry read
  // below.
  takeShownByEnvelope();
  // Four seconds lie inside the interval of 5, so the panel is still locked.
  step(4);
  chat->getInput()->setText("two");
  const std::size_t before = sends();
  touch("SubmitButton");
  settle();
  EXPECT_EQ(sends(), before);
  EXPECT_EQ(takeShownByEnvelope(), Texts{"error 19001 10"});
  EXPECT_EQ(chat->getInput()->getText(), "") << "the refused text is gone";

  // 4 + 1.5 = 5.5 seconds since the first message: the lock is over, and the refused attempt has
  // not extended it.
  step(1.5f);
  EXPECT_FALSE(chat->isLocked());
  EXPECT_TRUE(submit("three"));
}

TEST_F(ChatTest, TabsFilterTheKeptMessagesAndOwnMessagesScrollTheList) {
  // One public message, one private to the player and one from the system. The first tab shows all
  // three, the private tab just the second.
  keep(R"([{"c":0,"u":"8","n":"Bo","m":"a","st":0},{"c":1,"u":"9","n":"Ann","tu":"77","tn":"Aria","m":"b","st":0},
           {"c":0,"u":"0","m":"c","st":0}])");
  ChatPanel* chat = openChat();
  EXPECT_EQ(chatRows().size(), 3u);
  // A system message's name takes no touch; a player's does.
  EXPECT_FALSE(chatRows()[2]->getSenderLabel()->isTouchEnabled());
  EXPECT_TRUE(chatRows()[0]->getSenderLabel()->isTouchEnabled());
  // A message without a card has a link label too, but it must not react to touches.
  EXPECT_FALSE(chatRows()[0]->getLinkLabel()->isTouchEnabled());

  touch("PrivateChannel");
  EXPECT_EQ(chat->getChannel(), 1);
  ASSERT_EQ(chatRows().size(), 1u);
  EXPECT_EQ(chatRows()[0]->getMessageLabel()->getText(), "b");

  // A download refreshes nothing on its own; the player's own message coming back does.
  keep(R"([{"c":1,"u":"8","n":"Bo","tu":"77","tn":"Aria","m":"d","st":0}])");
  // Two private messages are kept by now, but the list still shows the one it was built with.
  EXPECT_EQ(chatRows().size(), 1u);
  rapidjson::Document answer;
  answer.Parse(R"([{"o":19001,"status":0,"data":[{"c":1,"u":"77","n":"Aria","tu":"8","tn":"Bo","m":"e","st":0}]}])");
  // The answer to a send carries uid 77, the player's own, and that rebuilds the list. The row
  // held back above appears along with it: "b", "d" and "e" make 3.
  ChatNetWork::getInstance()->onSendChatInfo(answer, "");
  EXPECT_EQ(chatRows().size(), 3u);

  touch("AllChannel");
  // Three messages at the start, one downloaded and one of the player's own: 5, with the private
  // ones included.
  EXPECT_EQ(chatRows().size(), 5u);
}

TEST_F(ChatTest, ASenderNameOpensTheProfileAndACardLinkItsIntroduction) {
  keep(R"([{"c":0,"u":"8","n":"Bo","m":"look","st":1,"sc":{"ucid":"5","cid":"100","level":2}}])");
  openChat();
  takeEvents();
  ASSERT_EQ(chatRows().size(), 1u);
  // The message holds just the cid 100; the name comes from the card table.
  EXPECT_EQ(chatRows()[0]->getLinkLabel()->getText(), "See Knight");

  server.queueAnswer("23009", R"([{"o":23009,"status":0,"n":"Bo","p":"hero1","l":4,"vip":0,"r":12,"data":[]}])");
  const std::size_t before = server.requests().size();
  touchAt(centreOf(chatRows()[0]->getSenderLabel()));
  ASSERT_TRUE(awaitRequests(before + 1));
  // f is the sender's uid from the touched row, not the name shown on it.
  EXPECT_EQ(takeQueries().back(), "o=23009&f=8");
  EXPECT_EQ(hubWindows(), Texts{"24 in 15 over the chat"});
  ASSERT_NE(showing<OtherPlayerLayer>(kPanelOtherPlayer), nullptr);
  EXPECT_EQ(textOf("NameTF"), "Bo");

  // The profile lies over the chat and has to close before the link below can be touched.
  touch("BackButton");
  touchAt(centreOf(chatRows()[0]->getLinkLabel()));
  EXPECT_EQ(hubWindows(), Texts{"18 in 15 over the chat"});
  takeProblems();  // the card popup's own layout is not this window's
}

TEST_F(ChatTest, TheOpenWindowDownloadsOftenAndTheClosedOneSeldom) {
  openChat();
  // Drops whatever opening the window sent, so the next reading holds the timer's download alone.
  takeQueries();
  step(3);
  ASSERT_TRUE(awaitRequests(1));
  EXPECT_EQ(takeQueries(), Texts{"o=19000"});

  touch("CloseBtn");
  // Six seconds in two steps would be enough for two downloads at the short interval, yet stay
  // well under the long one of 30.
  step(3);
  step(3);
  settle();
  EXPECT_TRUE(takeQueries().empty()) << "the closed window leaves the long interval";
  // The long interval has now passed in a single large step, and it yields one download, not one
  // for every short interval inside it.
  step(30);
  ASSERT_TRUE(awaitRequests(2));
  EXPECT_EQ(takeQueries(), Texts{"o=19000"});
}

// The hub's one-line preview: it takes its placeholder's place and shows the sender label, then the message beside
// it in a box of the rest of the line.
TEST_F(ChatTest, AChatItemTakesItsPlaceholdersPlaceAndShowsOneMessageOnALine) {
  // The z-order of 3 and the offset (20, 5) are unusual enough that an item left at defaults would
  // fail the checks below.
  writeLayout("_preview.json", box("Layout", "Hub", 0, 0, 640, 960)
                                   .child(box("Layout", "Strip", 0, 60, 640, 40)
                                              .child(label("ChatPreviewTF", 20, 5).size(500, 30).set("zOrder", 3))));
  showHub();
  root()->addChild(loadLayout("_preview.json"));
  // Fetched before the item is made, so the parent check compares with the placeholder's original
  // parent.
  platform::ui::Widget* strip = find("Strip");
  ChatItem* item = ChatItem::create(find("ChatPreviewTF"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(root()->getChildByName("ChatPreviewTF"), nullptr) << "the placeholder goes";
  EXPECT_EQ(item->getParent(), strip);
  EXPECT_EQ(item->getZOrder(), 3);
  EXPECT_EQ(item->getPosition(), (platform::Point{20, 5}));
  EXPECT_EQ(item->getSize(), (platform::Size{500, 30}));

  const struct {
    const char* name;
    const char* json;
    const char* label;
    platform::Color color;
  } cases[] = {
      {"system", R"({"c":0,"u":"0","n":"sys","m":"Server restarts soon","st":0})", "[System]", systemInfoColor},
      {"game master", R"({"c":0,"u":"-5","n":"GM","m":"hi","st":0})", "[GM]", GMNameColor},
      {"own private", R"({"c":1,"u":"77","n":"Aria","tu":"9","tn":"Annabelle","m":"see you","st":0})", "[Me>Annabelle]",
       chatInfoColor[1]},
      {"player to all", R"({"c":0,"u":"8","n":"Bo","m":"a message far longer than the line has room for","st":0})",
       "[Bo]", chatInfoColor[0]},
  };
  // One item serves all cases, so every setData() must replace text, colour and geometry
  // completely. Going from "[Me>Annabelle]" to "[Bo]" would reveal a message still placed after
  // the longer label.
  for (const auto& c : cases) {
    const platform::Ref<ChatInfoVO> vo = parse(c.json);
    item->setData(vo.get());
    OvText* sender = item->getSenderLabel();
    OvText* message = item->getMessageLabel();
    EXPECT_EQ(sender->getText(), c.label) << c.name;
    EXPECT_EQ(message->getText(), vo->message) << c.name;
    EXPECT_TRUE(sameColor(sender->getColor(), c.color)) << c.name;
    EXPECT_TRUE(sameColor(message->getColor(), c.color)) << c.name;
    // Both stand left-aligned on the middle of the line, the message right after the label, in the rest of it.
    const float senderWidth = sender->getSize().width;
    EXPECT_GT(senderWidth, 0) << c.name;
    // 15 is half of the line's height of 30, which centres the text because the anchor lies at
    // half its own height.
    EXPECT_EQ(sender->getPosition(), (platform::Point{0, 15})) << c.name;
    EXPECT_EQ(message->getPosition(), (platform::Point{senderWidth, 15})) << c.name;
    // A label 120 wide would put the message at x = 120 in a box of 380, so the two always fill
    // the 500 of the line. The long message in the last case must not widen its box.
    EXPECT_EQ(message->getSize(), (platform::Size{500 - senderWidth, 30}))
        << c.name << ": a fixed box, whatever the text";
    for (OvText* text : {sender, message}) {
      EXPECT_EQ(text->getAnchorPoint(), (platform::Point{0, 0.5f})) << c.name;
      EXPECT_EQ(text->getTextHorizontalAlignment(), platform::TextHAlignment::kLeft) << c.name;
    }
  }

  // A free one stands nowhere until it is added; a missing placeholder gives none.
  ChatItem* free = ChatItem::create(platform::Size{300, 20});
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(free->getParent(), nullptr);
  EXPECT_EQ(free->getSize(), (platform::Size{300, 20}));
  // The cast picks the overload that takes a placeholder. Null is answered with null and one
  // reported problem, which has to be taken and checked here.
  EXPECT_EQ(ChatItem::create(static_cast<platform::ui::Widget*>(nullptr)), nullptr);
  const Texts problems = takeProblems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("illegal param"), std::string::npos) << problems[0];
}

}  // namespace
