/*
 * Drives the friends window, with its list, search and requests tabs and the friend details over
 * it, against a scripted server. SetUp() writes the layouts, shows the hub and gives the searches
 * and requests an empty standing answer. openFriends() then opens a window over a given list and
 * drops what the opening caused. A test queues an answer, notes how many requests the server has
 * seen, touches a widget and waits until that number has grown. After that it compares the
 * queries, the lists, the player's figures, the remind flags and the notes shown to the user.
 */
#include <functional>

#include "app/base/OvTimeManager.h"
#include "data/RemindFunction.h"
#include "kit/OvButton.h"
#include "kit/OvEditBox.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "kit/OvViewStack.h"
#include "screens/social/ChatPanel.h"
#include "screens/social/FriendLayer.h"
#include "tests/screens_social/SocialScreenTest.h"

namespace {

// Builds one list row with the labels the row kinds share and the buttons given by name. The names
// must match those the tests look up, such as "HeadIcon" and "AgreeButton".
LayoutBuilder playerRow(const std::string& name, std::initializer_list<const char*> buttons) {
  LayoutBuilder row("Layout", name);
  row.size(600, 100)
      .child(LayoutBuilder("ImageView", "HeadIcon").position(0, 0).size(95, 95))
      .child(LayoutBuilder("Label", "LevelTF").set("text", "").position(100, 70).size(60, 20))
      .child(LayoutBuilder("Label", "NameTF").set("text", "").position(170, 70).size(100, 20))
      .child(LayoutBuilder("Label", "VipTF").set("text", "").position(100, 40).size(60, 20))
      .child(LayoutBuilder("Label", "RankTF").set("text", "").position(170, 40).size(60, 20));
  // Buttons are 80 wide and start 100 apart, so two of them cover 300 to 380 and 400 to 480. They
  // do not overlap, and both stay inside the row's 600.
  double x = 300;
  for (const char* button : buttons) {
    row.child(LayoutBuilder("Button", button).position(x, 20).size(80, 40).touch());
    x += 100;
  }
  return row;
}

// The request codes used below are 23000 for the friend list, 23001 for the pending requests,
// 23002 for a search and 23003 for asking a stranger. 23004 accepts and 23005 refuses a request,
// 23006 gives a present, 23007 takes a gift, 23008 ends a friendship and 23009 loads the details.
class FriendsTest : public SocialScreenTest {
 protected:
  void SetUp() override {
    SocialScreenTest::SetUp();
    // The "SearchButton" here opens the search tab. The search layout has a button of the same
    // name, so tests that want that one look it up inside the tab.
    LayoutBuilder tabs = box("Layout", "buttonpanel", 0, 880, 640, 60);
    tabs.child(button("listbutton", 0, 0, 150, 60))
        .child(button("SearchButton", 160, 0, 150, 60))
        .child(button("NotificationButton", 320, 0, 150, 60))
        .child(box("ImageView", "GiftRemind", 140, 40, 20, 20))
        .child(box("ImageView", "RequestRemind", 460, 40, 20, 20));
    writeLayout("_friend.json", LayoutBuilder("Layout", "FriendRoot")
                                    .size(640, 960)
                                    .child(button("closeBtn", 560, 900))
                                    .child(tabs)
                                    .child(box("Layout", "ViewStack", 0, 0, 640, 860)));
    // "noFriend" lies within the area of the list, and its zOrder of 1 puts it above, where a
    // touch can reach it.
    writeLayout("_friendListPanel.json", LayoutBuilder("Layout", "ListTab")
                                             .size(640, 860)
                                             .child(box("Layout", "FriendList", 0, 100, 640, 600))
                                             .child(button("noFriend", 200, 400, 200, 60).set("zOrder", 1))
                                             .child(label("friendNumLabel", 0, 800))
                                             .child(label("receiveNumLabel", 0, 770))
                                             .child(label("friendNumTF", 120, 800))
                                             .child(label("receiveNumTF", 120, 770))
                                             .child(label("FriendNum", 300, 800)));
    writeLayout("_friendListItemRender.json", playerRow("FriendRow", {"GetButton", "SendButton"}));
    writeLayout("_friendNotification.json", LayoutBuilder("Layout", "ApplyTab")
                                                .size(640, 860)
                                                .child(box("Layout", "FriendList", 0, 100, 640, 600))
                                                .child(label("friendNumLabel", 0, 800))
                                                .child(label("friendNumTF", 120, 800)));
    writeLayout("_friendNotificationListItemRender.json", playerRow("ApplyRow", {"AgreeButton", "RefuseButton"}));
    // "friendNumTF" appears in the list, search and requests layouts alike. A test that compares
    // the tabs has to read it from the tab itself.
    writeLayout("_friendSearch.json", LayoutBuilder("Layout", "SearchTab")
                                          .size(640, 860)
                                          .child(box("ImageView", "Input", 0, 720, 400, 40).set("texture", "input.png"))
                                          .child(button("SearchButton", 420, 720))
                                          .child(button("RefreshButton", 520, 720))
                                          .child(box("Layout", "FriendList", 0, 100, 640, 600))
                                          .child(label("friendNumLabel", 0, 800))
                                          .child(label("friendNumTF", 120, 800)));
    writeLayout("_friendSearchListItemRender.json", playerRow("SearchRow", {"RequestButton"}));
    writeLayout("_friendInfo.json",
                LayoutBuilder("Layout", "InfoRoot")
                    .size(640, 960)
                    .child(box("Layout", "Information", 0, 300, 640, 300)
                               .child(label("LastLoginTimeTF", 0, 0))
                               .child(label("ExploreProgressTF", 0, 40))
                               .child(label("UnionTF", 0, 80))
                               .child(label("SendNumTF", 0, 120)))
                    .child(box("Layout", "CardHead", 0, 300, 640, 300).child(box("Layout", "CardList", 0, 0, 600, 300)))
                    .child(box("ImageView", "HeadImg", 0, 800, 95, 95))
                    .child(label("LevelTF", 100, 850))
                    .child(label("NameTF", 100, 820))
                    .child(label("VIPLevelTF", 100, 790))
                    .child(label("RankTF", 100, 760))
                    .child(button("BackButton", 560, 900))
                    .child(button("ChatButton", 0, 100))
                    .child(button("BreakWithButton", 100, 100))
                    .child(button("CardButton", 200, 100))
                    .child(button("InformationButton", 300, 100)));
    // Comes after the layouts because the hub keeps a friends window of its own, which needs them.
    showHub();
    // Every search in these tests meets an empty result unless the test answers otherwise.
    server.setAnswer("23002", R"([{"o":23002,"data":[]}])");
    // An answer given with setAnswer() stands for repeated requests, while one given with
    // queueAnswer() is used once and goes before it.
    server.setAnswer("23001", R"([{"o":23001,"data":[]}])");
  }

  // The window over the friend list the answer gives.
  FriendLayer* openFriends(const std::string& listAnswer) {
    // The window asks for its list as it opens, so the answer is queued first.
    server.queueAnswer("23000", listAnswer);
    FriendLayer* window = FriendLayer::create();
    // Counted before the popup is added; counted afterwards, the opening's own request could be
    // included already and the wait would be for one too many.
    const std::size_t before = server.requests().size();
    PopupManager::getInstance()->addPopup(window, hub()->getMainPanel(), kPanelFriend);  // where the hub shows it
    EXPECT_TRUE(awaitRequests(before + 1));
    // Takes the queries, codes and notes of the opening, so that the test compares just its own.
    takeQueries();
    takeViewCodes();
    takeShownByEnvelope();
    return window;
  }
  // Both numbers are what is left for the day: receive for gifts to take, send for presents to
  // give. The friends text goes in unquoted as JSON, so "[]" stands for an empty list.
  static std::string friendList(int receive, int send, const std::string& friends) {
    return R"([{"o":23000,"receive":)" + std::to_string(receive) + R"(,"send":)" + std::to_string(send) +
           R"(,"data":)" + friends + "}]";
  }
  // Ann and Bo have a gift waiting (rg 1) and Cy has none. Their head names cover three cases: a
  // plain name, one that climbs out of its directory, and an empty one.
  static std::string threeFriends() {
    return R"([{"p":"hero1","u":"11","n":"Ann","l":9,"vip":2,"r":40,"rg":1,"sg":1},
               {"p":"../../x","u":"12","n":"Bo","l":7,"vip":0,"r":50,"rg":1,"sg":1},
               {"p":"","u":"13","n":"Cy","l":5,"vip":0,"r":60,"rg":0,"sg":0}])";
  }
  template <class Row>
  static Row* rowAt(OvList* list, int index) {
    // Gives nullptr when the row is of another type. The index counts rendered rows, which follow
    // the order of the answer in these tests.
    return dynamic_cast<Row*>(list->getAllItemRenders()->at(index));
  }
  // Queues the answer, touches the widget and waits for one more request. The result of the wait
  // is not checked here, so a request that never came shows as a missing query in the returned
  // outcome. The notes shown to the user are left for the caller to take.
  Outcome touchWidgetAndAwait(platform::ui::Widget* widget, const std::string& code, const std::string& answer) {
    server.queueAnswer(code, answer);
    const std::size_t before = server.requests().size();
    touchWidget(widget);
    awaitRequests(before + 1);
    return {takeQueries(), takeViewCodes()};
  }
  // A button counts as active when it takes touches and is also drawn bright; losing either makes
  // it inactive.
  static bool isActive(const OvButton* button) { return button->isTouchEnabled() && button->isBright(); }
  // Reads the flags from the friend records, not from the buttons. Tests check a row's button
  // separately to see that it follows its record.
  std::vector<bool> canGet(FriendLayer* window) {
    std::vector<bool> flags;
    for (const auto& object : *window->getListTab()->getList()->getDataProvider()) {
      flags.push_back(dynamic_cast<FriendInfoVO*>(object.get())->canGet);
    }
    return flags;
  }
};

TEST_F(FriendsTest, TheListShowsEachFriendWithItsGiftButtonsAndSafeHeadImages) {
  FriendLayer* window = openFriends(friendList(2, 2, threeFriends()));
  FriendListPanel* list = window->getListTab();
  EXPECT_EQ(list->getFriendCount(), 3);
  EXPECT_EQ(textOf("receiveNumTF"), "2/20");
  // "FriendNum" shows the friendship points and not the number of friends, which is 3 here. After
  // a present answered with fpoint 14 it reads 14.
  EXPECT_EQ(textOf("FriendNum"), "9");
  EXPECT_FALSE(isShown("noFriend"));
  EXPECT_TRUE(RemindFunction::getInstance()->getFlag(kViewUpdateFriendGift));

  auto* ann = rowAt<FriendListItemRender>(list->getList(), 0);
  EXPECT_EQ(ann->getChild<OvText>("VipTF")->getText(), "V:2");
  EXPECT_EQ(ann->getChild<OvText>("RankTF")->getText(), "R:40");
  // The texture path is searched for a part of the name, so its directory and extension do not
  // matter to the test.
  const auto head = [&](int row) {
    return rowAt<FriendListItemRender>(list->getList(), row)
        ->getChild<platform::ui::ImageView>("HeadIcon")
        ->getTextureFile();
  };
  EXPECT_NE(head(0).find("hero1"), std::string::npos);
  EXPECT_NE(head(1).find("Unknown"), std::string::npos) << "a name that is no file name shows the default";
  EXPECT_EQ(head(1).find(".."), std::string::npos);
  EXPECT_NE(head(2).find("Unknown"), std::string::npos);
  EXPECT_TRUE(isActive(ann->getGetButton()));
  // Two gifts are left for the day, but Cy has not given one (rg 0).
  EXPECT_FALSE(isActive(rowAt<FriendListItemRender>(list->getList(), 2)->getGetButton()));
}

TEST_F(FriendsTest, TakingAGiftClearsThatFriendOrEveryFriendOnTheLastOne) {
  // Ann's gift is taken in both cases. With one left the count falls to 0, and Bo's waiting gift
  // is cleared too, as it can no longer be taken. With three left it falls to 2, so Bo keeps his
  // and the red point stays.
  const struct {
    const char* name;
    int receive;
    std::vector<bool> canGetAfter;
    bool redPointAfter;
    const char* receiveText;
  } cases[] = {
      {"last gift of the day", 1, {false, false, false}, false, "0/20"},
      {"more to take", 3, {false, true, false}, true, "2/20"},
  };
  for (const auto& c : cases) {
    FriendLayer* window = openFriends(friendList(c.receive, 2, threeFriends()));
    FriendListPanel* list = window->getListTab();
    const Outcome taken = touchWidgetAndAwait(rowAt<FriendListItemRender>(list->getList(), 0)->getGetButton(), "23007",
                                              R"([{"o":23007,"status":0,"AP":55}])");
    EXPECT_EQ(taken.queries, Texts{"o=23007&f=11"}) << c.name;
    EXPECT_EQ(player()->getAP(), 55) << c.name;
    EXPECT_EQ(canGet(window), c.canGetAfter) << c.name;
    EXPECT_EQ(RemindFunction::getInstance()->getFlag(kViewUpdateFriendGift), c.redPointAfter) << c.name;
    EXPECT_EQ(textOf("receiveNumTF"), c.receiveText) << c.name;
    // Bo's row was not touched, but its button has to change along with his record.
    EXPECT_EQ(isActive(rowAt<FriendListItemRender>(list->getList(), 1)->getGetButton()), c.canGetAfter[1]) << c.name;
    // A success is announced in the same form as a failure: the note carries the request code and
    // status 0.
    EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 23007 0"})) << c.name;
    window->beforeHide();
    step();
  }

  // A refused gift changes nothing.
  FriendLayer* window = openFriends(friendList(1, 2, threeFriends()));
  // Read now because the cases above have set it. The refused answer carries AP 1, which would
  // show here if it were applied in spite of status 4.
  const int ap = player()->getAP();
  touchWidgetAndAwait(rowAt<FriendListItemRender>(window->getListTab()->getList(), 0)->getGetButton(), "23007",
                      R"([{"o":23007,"status":4,"AP":1}])");
  EXPECT_EQ(player()->getAP(), ap);
  EXPECT_EQ(canGet(window), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(textOf("receiveNumTF"), "1/20");
}

TEST_F(FriendsTest, AFriendWhoGaveWhileNoGiftIsLeftArrivesDimmed) {
  // Ann and Bo both arrive with rg 1 and sg 1, but nothing is left to take or give. The day's
  // counts win over the friends' own marks, both in the records and on the buttons.
  FriendLayer* window = openFriends(friendList(0, 0, threeFriends()));
  EXPECT_EQ(canGet(window), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(isActive(rowAt<FriendListItemRender>(window->getListTab()->getList(), 0)->getGetButton()));
  EXPECT_FALSE(isActive(rowAt<FriendListItemRender>(window->getListTab()->getList(), 0)->getSendButton()));
  EXPECT_FALSE(RemindFunction::getInstance()->getFlag(kViewUpdateFriendGift));
}

TEST_F(FriendsTest, GivingAPresentRaisesTheFriendshipPoints) {
  // Two presents are left. The first, to Bo, dims just his button and leaves 1; the second, to
  // Ann, brings the count to 0.
  FriendLayer* window = openFriends(friendList(2, 2, threeFriends()));
  FriendListPanel* list = window->getListTab();
  const Outcome given = touchWidgetAndAwait(rowAt<FriendListItemRender>(list->getList(), 1)->getSendButton(), "23006",
                                            R"([{"o":23006,"status":0,"fpoint":14}])");
  EXPECT_EQ(given.queries, Texts{"o=23006&f=12"});
  EXPECT_EQ(player()->getFP(), 14);
  EXPECT_EQ(textOf("FriendNum"), "14");
  EXPECT_EQ(list->getSendLeft(), 1);
  EXPECT_FALSE(isActive(rowAt<FriendListItemRender>(list->getList(), 1)->getSendButton()));
  EXPECT_TRUE(isActive(rowAt<FriendListItemRender>(list->getList(), 0)->getSendButton()));

  // The last present of the day, worth nothing more: every send button goes.
  touchWidgetAndAwait(rowAt<FriendListItemRender>(list->getList(), 0)->getSendButton(), "23006",
                      R"([{"o":23006,"status":0,"fpoint":14}])");
  EXPECT_FALSE(isActive(rowAt<FriendListItemRender>(list->getList(), 0)->getSendButton()));
  EXPECT_EQ(list->getSendLeft(), 0);
  // One busy, idle and message group for each of the two presents; openFriends() has already taken
  // those of the opening.
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 23006 0", "busy", "idle", "error 23006 0"}));
}

// A gift or present answered without its figure keeps the player's: read as 0 the energy or the points would be gone.
TEST_F(FriendsTest, AGiftOrPresentAnswerWithoutItsFigureKeepsThePlayers) {
  // The first answer lacks the figure and the second has text where a number belongs. Status 0
  // still counts in both, so the gifts left go from 3 to 2 and the presents left from 2 to 1.
  FriendLayer* window = openFriends(friendList(3, 2, threeFriends()));
  FriendListPanel* list = window->getListTab();
  const int ap = player()->getAP();
  const int points = player()->getFP();
  touchWidgetAndAwait(rowAt<FriendListItemRender>(list->getList(), 0)->getGetButton(), "23007",
                      R"([{"o":23007,"status":0}])");
  EXPECT_EQ(player()->getAP(), ap);
  EXPECT_EQ(textOf("receiveNumTF"), "2/20") << "taken all the same";
  touchWidgetAndAwait(rowAt<FriendListItemRender>(list->getList(), 1)->getSendButton(), "23006",
                      R"([{"o":23006,"status":0,"fpoint":"a lot"}])");
  EXPECT_EQ(player()->getFP(), points);
  EXPECT_EQ(list->getSendLeft(), 1) << "given all the same";
}

TEST_F(FriendsTest, SearchingSendsTheTypedTextAndARequestNamesTheStranger) {
  FriendLayer* window = openFriends(friendList(0, 0, "[]"));
  EXPECT_TRUE(isShown("noFriend"));
  // The empty list's button leads to the search, which first asks for anyone.
  const std::size_t first = server.requests().size();
  touch("noFriend");
  ASSERT_TRUE(awaitRequests(first + 1));
  EXPECT_EQ(window->getViewStack()->getSelectedIndex(), 1);
  EXPECT_EQ(takeQueries(), Texts{"o=23002&s="});

  FriendSearchLayer* search = window->getSearchTab();
  // The text holds a space, an ampersand and an equals sign. Sent unescaped, the ampersand would
  // split it into "Zed " and a further pair, and the query would no longer have four pairs.
  search->getInput()->setText("Zed & co=1");
  server.queueAnswer("23002", R"([{"o":23002,"data":[
      {"p":"hero2","u":"501","n":"Zed","l":3,"vip":1,"r":90,"ra":4},
      {"p":"hero3","u":"502","n":"Zoe","l":4,"vip":0,"r":95,"ra":2}]}])");
  const std::size_t before = server.requests().size();
  // Looked up inside the search tab, since the tab bar has a button of the same name.
  touchWidget(search->getChildByName("SearchButton"));
  ASSERT_TRUE(awaitRequests(before + 1));
  const auto pairs = testserver::formPairs(server.lastRequest("23002").query);
  // Stops the test before pairs[1] is read from a query that is too short.
  ASSERT_GE(pairs.size(), 2u);
  EXPECT_EQ(pairs[1], (std::pair<std::string, std::string>{"s", "Zed & co=1"}));
  EXPECT_EQ(pairs.size(), 4u) << "o, s, key and opc only";
  takeQueries();
  ASSERT_EQ(search->getList()->getDataProvider()->count(), 2);

  // The row dims at once, names the stranger, and keeps its look in the record.
  auto* zoe = rowAt<FriendSearchItemRender>(search->getList(), 1);
  server.queueAnswer("23003", R"([{"o":23003,"status":0}])");
  touchWidget(zoe->getRequestButton());
  // Checked before the answer is awaited: the dimming must come from the touch and not from the
  // reply.
  EXPECT_FALSE(isActive(zoe->getRequestButton()));
  EXPECT_EQ(zoe->getRequestButton()->getTitleText(), "Sent");
  // The count was taken before the search, so the search is the first request after it and this
  // one the second.
  ASSERT_TRUE(awaitRequests(before + 2));
  EXPECT_EQ(takeQueries(), Texts{"o=23003&f=502"});
  EXPECT_TRUE(dynamic_cast<StrangerVO*>(search->getList()->getDataProvider()->at(1))->requestSent);
  EXPECT_EQ(takeShownByEnvelope().back(), "error 23003 0");
  // Asking Zoe must leave the button of the other stranger alone.
  EXPECT_TRUE(isActive(rowAt<FriendSearchItemRender>(search->getList(), 0)->getRequestButton()));
}

TEST_F(FriendsTest, AcceptingAndRefusingRequestsFollowTheAnswer) {
  // Queued anew for each case, since the requests tab asks for its list when it is opened.
  const std::string requests = R"([{"o":23001,"data":[
      {"p":"hero4","u":"601","n":"Ivy","l":2,"r":70,"ra":1,"vip":0},
      {"p":"hero5","u":"602","n":"Jo","l":3,"r":80,"ra":1,"vip":1}]}])";
  // Status 0 removes the answered request, so one of two is left, while status 7 keeps both. The
  // friend count goes from 3 to 4 just for the successful acceptance; a successful refusal removes
  // the row and leaves the count at 3.
  const struct {
    const char* name;
    int row;
    const char* button;
    const char* code;
    int status;
    const char* query;
    int left;
    const char* friendCount;
  } cases[] = {
      {"accepted", 0, "AgreeButton", "23004", 0, "o=23004&f=601", 1, "4/"},
      {"accept refused", 0, "AgreeButton", "23004", 7, "o=23004&f=601", 2, "3/"},
      {"refused", 1, "RefuseButton", "23005", 0, "o=23005&f=602", 1, "3/"},
      {"refusal failed", 1, "RefuseButton", "23005", 7, "o=23005&f=602", 2, "3/"},
  };
  for (const auto& c : cases) {
    FriendLayer* window = openFriends(friendList(0, 0, threeFriends()));
    server.queueAnswer("23001", requests);
    const std::size_t before = server.requests().size();
    touch("NotificationButton");
    ASSERT_TRUE(awaitRequests(before + 1)) << c.name;
    takeQueries();
    FriendApplyLayer* apply = window->getApplyTab();
    ASSERT_EQ(apply->getList()->getDataProvider()->count(), 2) << c.name;
    EXPECT_TRUE(RemindFunction::getInstance()->getFlag(kViewUpdateFriendRequest)) << c.name;

    auto* row = rowAt<FriendApplyItemRender>(apply->getList(), c.row);
    const Outcome answered =
        touchWidgetAndAwait(row->getChildByName(c.button), c.code,
                            R"([{"o":)" + std::string(c.code) + R"(,"status":)" + std::to_string(c.status) + "}]");
    EXPECT_EQ(answered.queries, Texts{c.query}) << c.name;
    EXPECT_EQ(apply->getList()->getDataProvider()->count(), c.left) << c.name;
    // Compares the first two characters, the count and its slash, and leaves the friend limit out.
    EXPECT_EQ(apply->getChildByName("friendNumTF") ? textOf("friendNumTF").substr(0, 2) : "", c.friendCount) << c.name;
    EXPECT_EQ(takeShownByEnvelope().back(), std::string("error ") + c.code + " " + std::to_string(c.status)) << c.name;
    window->beforeHide();
    step();
  }
}

TEST_F(FriendsTest, ListAnswersWithoutDataEmptyTheirLists) {
  // Starts with three friends and two gifts left, so that the empty list, the "noFriend" button
  // and the lowered flag are real changes.
  FriendLayer* window = openFriends(friendList(2, 2, threeFriends()));
  FriendListPanel* list = window->getListTab();
  server.queueAnswer("23000", R"([{"o":23000}])");
  const std::size_t before = server.requests().size();
  list->refresh();
  // The requests are counted from one starting point: the list refresh, the search tab's opening,
  // its refresh button and the requests tab come as the first to the fourth.
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(list->getList()->getDataProvider()->count(), 0);
  EXPECT_EQ(list->getFriendCount(), 0);
  EXPECT_TRUE(isShown("noFriend"));
  EXPECT_FALSE(RemindFunction::getInstance()->getFlag(kViewUpdateFriendGift));

  // The search list is filled first, so the answer without data that follows has something to
  // empty.
  server.queueAnswer("23002",
                     R"([{"o":23002,"data":[{"p":"hero2","u":"501","n":"Zed","l":3,"vip":1,"r":90,"ra":4}]}])");
  touch("noFriend");  // to the search, which first asks for anyone
  ASSERT_TRUE(awaitRequests(before + 2));
  ASSERT_EQ(window->getSearchTab()->getList()->getDataProvider()->count(), 1);
  server.queueAnswer("23002", R"([{"o":23002}])");
  touchWidget(window->getSearchTab()->getChildByName("RefreshButton"));
  ASSERT_TRUE(awaitRequests(before + 3));
  EXPECT_EQ(window->getSearchTab()->getList()->getDataProvider()->count(), 0);

  // Raised by hand, because the test could not see an empty answer lower a flag that was already
  // down.
  RemindFunction::getInstance()->setFriendRequestRemind(true);
  // This answer names not even its request, and it still has to be read as an empty list.
  server.queueAnswer("23001", "[{}]");
  touch("NotificationButton");
  ASSERT_TRUE(awaitRequests(before + 4));
  EXPECT_EQ(window->getApplyTab()->getList()->getDataProvider()->count(), 0);
  EXPECT_FALSE(RemindFunction::getInstance()->getFlag(kViewUpdateFriendRequest));
  // Four waits and no message: a list answer without data is not reported as an error.
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "busy", "idle", "busy", "idle", "busy", "idle"}));
}

// Only the lists are read without a status: an answer to an acceptance must say how it went.
TEST_F(FriendsTest, AnAcceptanceAnsweredWithoutAStatusEndsInTheAlertAndChangesNothing) {
  FriendLayer* window = openFriends(friendList(0, 0, threeFriends()));
  server.queueAnswer("23001",
                     R"([{"o":23001,"data":[{"p":"hero4","u":"601","n":"Ivy","l":2,"r":70,"ra":1,"vip":0}]}])");
  const std::size_t before = server.requests().size();
  touch("NotificationButton");
  ASSERT_TRUE(awaitRequests(before + 1));
  FriendApplyLayer* apply = window->getApplyTab();
  ASSERT_EQ(apply->getList()->getDataProvider()->count(), 1);
  takeQueries();
  takeShownByEnvelope();

  const Outcome answered = touchWidgetAndAwait(
      rowAt<FriendApplyItemRender>(apply->getList(), 0)->getChildByName("AgreeButton"), "23004", R"([{"o":23004}])");
  EXPECT_EQ(answered.queries, Texts{"o=23004&f=601"});
  // The alert takes the place of the usual message with code and status, as there is no status to
  // put into it.
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "alert jasonParseError"}));
  // The request is still listed, the count stays at 3 and the flag stays up, so the acceptance can
  // be tried again.
  EXPECT_EQ(apply->getList()->getDataProvider()->count(), 1);
  EXPECT_EQ(textOf("friendNumTF").substr(0, 2), "3/");
  EXPECT_TRUE(RemindFunction::getInstance()->getFlag(kViewUpdateFriendRequest));
  takeProblems();
}

// Accepting a request counts the new friend on every tab that shows the count: the requests tab at once, the search
// tab and the list tab when they show next.
TEST_F(FriendsTest, AnAcceptedRequestCountsOnEveryTab) {
  FriendLayer* window = openFriends(friendList(0, 0, threeFriends()));
  server.queueAnswer(
      "23001", R"([{"o":23001,"status":0,"data":[{"p":"hero4","u":"601","n":"Ivy","l":2,"r":70,"ra":1,"vip":0}]}])");
  const std::size_t before = server.requests().size();
  touch("NotificationButton");
  ASSERT_TRUE(awaitRequests(before + 1));
  FriendApplyLayer* apply = window->getApplyTab();
  ASSERT_EQ(apply->getList()->getDataProvider()->count(), 1);
  touchWidgetAndAwait(rowAt<FriendApplyItemRender>(apply->getList(), 0)->getChildByName("AgreeButton"), "23004",
                      R"([{"o":23004,"status":0}])");
  // Reads the label from the given tab, as the three tabs each have one of that name.
  const auto countOn = [](platform::ui::Widget* tab) { return tab->getChild<OvText>("friendNumTF")->getText(); };
  // The limit is taken from the player, so the expected text does not depend on its value.
  const std::string four = "4/" + std::to_string(player()->getFriendLimit());
  EXPECT_EQ(countOn(apply), four);
  EXPECT_EQ(window->getListTab()->getFriendCount(), 4);
  EXPECT_EQ(countOn(window->getListTab()), four);
  // The search tab is compared after it has been shown and has settled, since it takes over the
  // new count at that point.
  touch("SearchButton");
  settle();
  EXPECT_EQ(countOn(window->getSearchTab()), four);
  takeQueries();
}

// The window the hub keeps asks again each time it opens, for its list or for its requests, whichever tab it shows:
// new friend requests do not stay hidden.
TEST_F(FriendsTest, TheHubsWindowAsksForItsShownTabAtEveryOpening) {
  // This is the window the hub holds, not one made by openFriends(). Opening it goes through the
  // hub's own button, so what is tested is a window that is shown again and not created again.
  auto* window = dynamic_cast<FriendLayer*>(hub()->getKeptPanel(kPanelFriend));
  ASSERT_NE(window, nullptr);
  // The window covers the footer: it closes with its own button.
  const auto closeFriends = [&] {
    touch("closeBtn");
    settle();
    EXPECT_FALSE(window->isShowing());
    // Closing must send nothing; otherwise the queries of the next opening could not be compared
    // exactly.
    EXPECT_TRUE(takeQueries().empty());
  };
  // Opens the window through the hub and returns what was sent. The argument is the number of
  // requests to wait for.
  const auto tapFriends = [&](std::size_t requests) {
    const std::size_t before = server.requests().size();
    touchWidget(hub()->getButtonWidget("FriendsButton"));
    EXPECT_TRUE(awaitRequests(before + requests));
    return takeQueries();
  };
  // A standing answer, because the list is asked for at more than one opening.
  server.setAnswer("23000", friendList(0, 0, threeFriends()));
  EXPECT_EQ(tapFriends(1), Texts{"o=23000"});
  ASSERT_TRUE(window->isShowing());
  closeFriends();
  EXPECT_EQ(tapFriends(1), Texts{"o=23000"}) << "opened again on its list";

  touch("NotificationButton");
  settle();
  EXPECT_EQ(takeQueries(), Texts{"o=23001"});
  // The standing answer for the requests is empty, so the request seen after the next opening must
  // have been fetched by it.
  EXPECT_EQ(window->getApplyTab()->getList()->getDataProvider()->count(), 0);
  closeFriends();
  server.queueAnswer(
      "23001", R"([{"o":23001,"status":0,"data":[{"p":"hero4","u":"601","n":"Ivy","l":2,"r":70,"ra":1,"vip":0}]}])");
  // The window comes back on the tab it was closed on. It asks for the requests alone, and no
  // query for the friend list may come with it.
  EXPECT_EQ(tapFriends(1), Texts{"o=23001"}) << "opened again on its requests";
  EXPECT_EQ(window->getApplyTab()->getList()->getDataProvider()->count(), 1);
  EXPECT_TRUE(RemindFunction::getInstance()->getFlag(kViewUpdateFriendRequest));
  closeFriends();
}

// A new day refreshes the list at once when it shows, and otherwise when the list shows next.
TEST_F(FriendsTest, ANewDayRefreshesTheListWhenItShows) {
  FriendLayer* window = openFriends(friendList(0, 0, threeFriends()));
  // The answer changes from three friends to none, which makes the refresh visible in the count.
  server.setAnswer("23000", friendList(0, 0, "[]"));
  auto* centre = platform::NotificationCenter::getInstance();
  centre->postNotification(kNewDayComesNotification);
  settle();
  EXPECT_EQ(takeQueries(), Texts{"o=23000"});
  EXPECT_EQ(window->getListTab()->getFriendCount(), 0);

  touch("SearchButton");
  settle();
  // Drops the query the search tab sends when it opens, so that the next comparison is about the
  // new day alone.
  takeQueries();
  centre->postNotification(kNewDayComesNotification);
  settle();
  EXPECT_EQ(takeQueries(), Texts{}) << "the list does not show";
  // Three friends again: the count can return from 0 to 3 just by the refresh that was put off
  // until now.
  server.setAnswer("23000", friendList(0, 0, threeFriends()));
  touch("listbutton");
  settle();
  EXPECT_EQ(takeQueries(), Texts{"o=23000"});
  EXPECT_EQ(window->getListTab()->getFriendCount(), 3);
  takeProblems();  // the new day's sign-in panel is the reward tabs' suite's
}

// The tab bar's red points follow the friend request flag (code 20) and the gift flag (code 21), each its own.
TEST_F(FriendsTest, TheRedPointsFollowTheRequestAndGiftFlags) {
  openFriends(friendList(0, 0, threeFriends()));
  RemindFunction* remind = RemindFunction::getInstance();
  // The cases run in this order on the same flags, and each expected pair builds on the changes
  // before it. The second case expects both points because the first has raised the request flag
  // and nothing has lowered it.
  const struct {
    const char* name;
    std::function<void()> change;
    bool gift;
    bool request;
  } cases[] = {
      {"a request comes", [&] { remind->setFriendRequestRemind(true); }, false, true},
      {"a gift comes", [&] { remind->setHaveGiftRemind(true); }, true, true},
      {"the requests are answered", [&] { remind->setFriendRequestRemind(false); }, true, false},
      {"the gifts are taken", [&] { remind->setHaveGiftRemind(false); }, false, false},
  };
  // Both points have to start hidden, or the first case would prove nothing.
  ASSERT_FALSE(isShown("GiftRemind"));
  ASSERT_FALSE(isShown("RequestRemind"));
  for (const auto& c : cases) {
    c.change();
    // Read right after the change, with no step between: the points follow the flag at once.
    EXPECT_EQ(isShown("GiftRemind"), c.gift) << c.name;
    EXPECT_EQ(isShown("RequestRemind"), c.request) << c.name;
  }
}

// The details' chat button asks the hub for a chat window over the chat area, addressed to the friend, and closes.
TEST_F(FriendsTest, ChattingFromTheDetailsAddressesTheFriend) {
  FriendLayer* window = openFriends(friendList(0, 0, threeFriends()));
  server.setAnswer("23009", R"([{"o":23009,"status":0,"llt":1709175600,"ep":1203,"data":[]}])");
  // A touch on a row's head picture opens the details of that friend, here Bo in row 1.
  touchWidget(rowAt<FriendListItemRender>(window->getListTab()->getList(), 1)->getChildByName("HeadIcon"));
  settle();
  ASSERT_EQ(hubWindows(), (Texts{"30 in 30", "0 in 30"}));
  touch("ChatButton");
  settle();
  // The details window has gone and the chat has taken its place, while the friends window stays
  // below.
  EXPECT_EQ(hubWindows(), (Texts{"30 in 30", "15 in 15 over the chat"}));
  ASSERT_NE(showing<ChatPanel>(kPanelChat), nullptr);
  // The chat's input is already filled with the name of the friend whose details were open.
  EXPECT_EQ(showing<ChatPanel>(kPanelChat)->getInput()->getText(), "@[Bo]");
  takeQueries();
}

TEST_F(FriendsTest, EndingAFriendshipRefreshesTheListWhenTheDetailsClose) {
  FriendLayer* window = openFriends(friendList(0, 0, threeFriends()));
  server.setAnswer("23009", R"([{"o":23009,"status":0,"llt":1709175600,"ep":1203,"data":[]}])");
  const std::size_t before = server.requests().size();
  touchWidget(rowAt<FriendListItemRender>(window->getListTab()->getList(), 0)->getChildByName("HeadIcon"));
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries(), Texts{"o=23009&f=11"});
  EXPECT_EQ(hubWindows(), (Texts{"30 in 30", "0 in 30"}));
  // The figure 1203 is split at its last two digits: 12 before the dash, and 03 after it, shown
  // without the zero.
  EXPECT_EQ(textOf("ExploreProgressTF"), "12-3");
  EXPECT_EQ(textOf("VIPLevelTF"), "VIP2");

  // Closing without ending the friendship asks for nothing.
  touch("BackButton");
  settle();
  EXPECT_TRUE(takeQueries().empty());

  touchWidget(rowAt<FriendListItemRender>(window->getListTab()->getList(), 0)->getChildByName("HeadIcon"));
  ASSERT_TRUE(awaitRequests(before + 2));
  takeQueries();
  // This touch brings up a question; the request to end the friendship goes out with the touch on
  // "AlertYesButton".
  touch("BreakWithButton");
  // Queued before the answer is confirmed, because the list is asked for again without a further
  // touch.
  server.queueAnswer("23000", friendList(0, 0, "[]"));
  const Outcome ended = touchAndAwait("AlertYesButton", "23008", R"([{"o":23008,"status":0}])");
  // Counted from the start of the test: the details twice, the ending of the friendship and the
  // new list make four.
  ASSERT_TRUE(awaitRequests(before + 4));
  // Compares just the first query, as the list's request may or may not have been sent by the time
  // the queries were taken.
  EXPECT_EQ(ended.queries.front(), "o=23008&f=11");
  // Reads the codes from the server's full record, since touchAndAwait() has already taken
  // queries. The order there shows that the list was asked for last.
  const Texts all = [&] {
    Texts queries;
    for (const auto& request : server.requests()) queries.push_back(request.code);
    return queries;
  }();
  EXPECT_EQ(all.back(), "23000") << "the list refreshes once the details have closed";
  EXPECT_EQ(window->getListTab()->getFriendCount(), 0);
}

}  // namespace
