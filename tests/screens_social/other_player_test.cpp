/*
 * Opens the profile popup of another player and checks how it is filled, what a refused or hostile
 * answer leaves, and where its buttons lead. openProfile() queues the 23009 answer, calls
 * showPlayer and waits, so a test starts with the answer received and the profile's query already
 * taken. From there the friend button sends a request of its own, while the chat button either
 * fills an open chat window or has one opened.
 */
#include "kit/OvEditBox.h"
#include "kit/OvTileList.h"
#include "screens/social/ChatPanel.h"
#include "screens/social/OtherPlayerLayer.h"
#include "tests/screens_social/SocialScreenTest.h"

namespace {

class OtherPlayerTest : public SocialScreenTest {
 protected:
  void SetUp() override {
    SocialScreenTest::SetUp();
    showHub();
  }
  // The profile of uid 42, asked of the hub as the clear hints ask for it.
  OtherPlayerLayer* openProfile(const std::string& answer) {
    server.queueAnswer("23009", answer);
    const std::size_t before = server.requests().size();
    OtherPlayerLayer* profile = OtherPlayerLayer::showPlayer("42");
    EXPECT_TRUE(awaitRequests(before + 1));
    // Checks the request and removes it from the record in one go, which lets a later
    // takeQueries() hold just what the test itself caused.
    EXPECT_EQ(takeQueries(), Texts{"o=23009&f=42"});
    return profile;
  }
  // cards is pasted in as raw JSON, so pass a whole array; "[]" stands for a player without cards.
  static std::string profileOf(int vip, const std::string& cards) {
    return R"([{"o":23009,"status":0,"p":"hero7","n":"Rook","l":18,"vip":)" + std::to_string(vip) +
           R"(,"r":321,"data":)" + cards + "}]";
  }
};

TEST_F(OtherPlayerTest, FillsItselfFromTheAnswer) {
  OtherPlayerLayer* profile =
      openProfile(profileOf(0, R"([{"ucid":"1","cid":"100","level":3},{"ucid":"2","cid":"100","level":4}])"));
  EXPECT_EQ(hubWindows(), Texts{"24 in 24"});
  EXPECT_EQ(textOf("NameTF"), "Rook");
  EXPECT_EQ(textOf("LevelTF"), "18");
  EXPECT_EQ(textOf("RankTF"), "321");
  EXPECT_EQ(textOf("VIPLevelTF"), "VIP 0");
  // Both cards share cid "100" and differ in ucid, so a list that merged equal cids would show 1
  // here.
  EXPECT_EQ(profile->getCardList()->getAvailableData()->count(), 2);
  EXPECT_NE(dynamic_cast<platform::ui::ImageView*>(find("HeadImg"))->getTextureFile().find("hero7"), std::string::npos);
}

TEST_F(OtherPlayerTest, AnAnswerWithAFileNameOutsideItsFolderShowsTheDefaultHead) {
  openProfile(R"([{"o":23009,"status":0,"p":"../../secret","n":"Rook","l":1,"vip":1,"r":1,"data":[]}])");
  const std::string head = dynamic_cast<platform::ui::ImageView*>(find("HeadImg"))->getTextureFile();
  EXPECT_NE(head.find("Unknown"), std::string::npos);
  EXPECT_EQ(head.find(".."), std::string::npos);
}

TEST_F(OtherPlayerTest, ARefusedAnswerLeavesThePopupEmpty) {
  // The refusal still carries a name and a level, so an empty name shows that the status decides
  // and not the presence of the members.
  OtherPlayerLayer* profile = openProfile(R"([{"o":23009,"status":2,"n":"Rook","l":18}])");
  EXPECT_EQ(profile->getNickname(), "");
  EXPECT_EQ(textOf("NameTF"), "");
}

TEST_F(OtherPlayerTest, AFriendRequestNamesTheShownPlayer) {
  openProfile(profileOf(3, "[]"));
  // Drops the messages left from opening the profile; the comparison below is exact and covers the
  // friend request alone.
  takeShownByEnvelope();
  const Outcome sent = touchAndAwait("friendbutton", "23003", R"([{"o":23003,"status":6}])");
  EXPECT_EQ(sent.queries, Texts{"o=23003&f=42"});
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 23003 6"}));
}

TEST_F(OtherPlayerTest, ChattingFromTheProfileAddressesThePlayer) {
  // Over an open chat window: the window takes the prefix and the popup closes.
  server.setAnswer("19000", R"([{"o":19000,"data":[]}])");
  ChatPanel* chat = ChatPanel::create();
  PopupManager::getInstance()->addPopup(chat, nullptr, kPanelChat);
  step();
  openProfile(profileOf(1, "[]"));
  // Emptied right before the touch, so that the empty result further down means the touch asked
  // for no new window.
  takeEvents();
  touch("ChatButton");
  EXPECT_EQ(chat->getInput()->getText(), "@[Rook]");
  EXPECT_EQ(showing<OtherPlayerLayer>(kPanelOtherPlayer), nullptr);
  EXPECT_TRUE(takeEvents().empty());

  // Without one: a chat window is asked for, and the popup stays.
  chat->beforeHide();
  step();
  openProfile(profileOf(1, "[]"));
  takeEvents();
  touch("ChatButton");
  EXPECT_EQ(hubWindows(), (Texts{"24 in 24", "15 in 15 over the chat"}));
  ASSERT_NE(showing<ChatPanel>(kPanelChat), nullptr);
  EXPECT_EQ(showing<ChatPanel>(kPanelChat)->getInput()->getText(), "@[Rook]");
  EXPECT_NE(showing<OtherPlayerLayer>(kPanelOtherPlayer), nullptr);
}

}  // namespace
