/*
 * Drives the reward window and the mailbox with simulated touches and canned server answers, then
 * checks rows, gold, reminder flags and the requests sent. SetUp supplies texts and small layouts.
 * open() queues the list's answer, shows the panel, waits for its request and empties the
 * recorders, so that a test's later assertions concern only its own touches. Those recorders
 * (queries, view codes, shown messages) and the reminder flags are state shared between the steps
 * of a test, so the order of touch, wait and take matters.
 */
#include "app/GameNotificationManager.h"
#include "app/base/OvTimeManager.h"
#include "data/RemindFunction.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "kit/OvTimer.h"
#include "screens/social/MailBoxLayer.h"
#include "screens/social/RewardLayer.h"
#include "tests/screens_social/SocialScreenTest.h"

namespace {

// Fixture for both windows. It adds its texts, clock and layouts after the base SetUp has run and
// shows the hub last, when everything the windows look up by name is in place.
class InboxTest : public SocialScreenTest {
 protected:
  void SetUp() override {
    SocialScreenTest::SetUp();
    // The date pattern and the month list work together: %M picks an entry of the comma-separated
    // dictionary, which is how the mail test arrives at "Feb".
    useTexts({{"gold", "Gold"},
              {"rewardTips", "Collect"},
              {"rewardDisappearTimer", "Ends %s"},
              {"deleteMailAlert", "Delete?"},
              {"YMDTimeFormat", "%D %M %Y"},
              {"monthDictionary", "Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec"}});
    // The count-downs tick with the server clock.
    OvTimeManager::getInstance()->setSystemTime(1709179200);
    OvTimeManager::getInstance()->start();
    // The child names are the contract here: tests and windows find labels and buttons by them, so
    // a renamed child makes a lookup such as textOf("hintText") or a touch on "get" miss its
    // target.
    writeLayout("_reward.json", LayoutBuilder("Layout", "RewardRoot")
                                    .size(640, 960)
                                    .child(label("hintText", 0, 900))
                                    .child(button("BackButton", 560, 900))
                                    .child(button("allGetButton", 20, 20))
                                    .child(box("Layout", "ScrollView", 0, 100, 640, 700)));
    writeLayout("_rewardListItemRender.json", LayoutBuilder("Layout", "RewardRow")
                                                  .size(640, 120)
                                                  .child(box("Layout", "Icon", 0, 10, 95, 95))
                                                  .child(label("NameTF", 100, 80))
                                                  .child(label("DescriptionTF", 100, 50))
                                                  .child(label("TimerTF", 100, 20))
                                                  .child(button("get", 540, 30)));
    writeLayout("_mailbox.json", LayoutBuilder("Layout", "MailBoxRoot")
                                     .size(640, 960)
                                     .child(button("BackButton", 560, 900))
                                     .child(box("Layout", "ScrollView", 0, 100, 640, 700)));
    writeLayout("_maillist.json", LayoutBuilder("Layout", "MailRow")
                                      .size(640, 100)
                                      .child(box("Layout", "bg", 0, 0, 640, 100))
                                      .child(label("title", 10, 60))
                                      .child(label("date", 10, 20)));
    writeLayout("_mail.json", LayoutBuilder("Layout", "MailRoot")
                                  .size(640, 960)
                                  .child(button("BackButton", 560, 900))
                                  .child(label("mailtitle", 0, 850))
                                  .child(label("date", 0, 800))
                                  .child(label("mailword", 0, 300))
                                  .child(button("Button_17", 20, 20)));
    showHub();
  }

  // Opens the window over the answer given for its list.
  template <class T>
  T* open(T* panel, const std::string& code, const std::string& answer) {
    // The answer must be queued before the popup is added, because showing the panel is what sends
    // the list request.
    server.queueAnswer(code, answer);
    // Read before the popup is added, so that before + 1 stands for exactly one further request,
    // however many the set-up has already made.
    const std::size_t before = server.requests().size();
    PopupManager::getInstance()->addPopup(panel, nullptr, panel->getPanelName());
    // EXPECT rather than ASSERT: a fatal assertion returns without a value, which does not compile
    // in a function that returns a pointer.
    EXPECT_TRUE(awaitRequests(before + 1));
    // Empties what opening recorded. Without these three calls the exact comparisons in the tests
    // would also see the list request and its busy and idle messages.
    takeQueries();
    takeViewCodes();
    takeShownByEnvelope();
    return panel;
  }
  // data is raw JSON text pasted in unquoted, so it has to be a complete array such as the one
  // twoRewards() returns.
  RewardLayer* openRewards(const std::string& data) {
    return open(RewardLayer::create(), "25000", R"([{"o":25000,"data":)" + data + "}]");
  }
  // Counts the records behind the list, not the row objects drawn for them.
  static int rowCount(OvList* list) { return list->getDataProvider()->count(); }
  // Touches the child of the list's row showing that record.
  static void touchInRow(OvList* list, int row, const std::string& child) {
    // The row must exist and be drawn already: at() is indexed with the record's position and the
    // cast result is used straight away.
    auto* render = dynamic_cast<OvListItemRender*>(list->getAllItemRenders()->at(row));
    touchAt(centreOf(render->getChildByName(child)));
  }
  // The gain notifications of collected rewards lie over the window; the player taps them away.
  static void dismissNotifications() {
    auto* notifications = GameNotificationManager::getInstance();
    // Takes the first entry until none is left, so the loop ends only because each removal
    // shortens the very list it reads.
    while (notifications->getShowingList()->count() > 0) {
      notifications->removeNotification(
          dynamic_cast<NotificationData*>(notifications->getShowingList()->at(0))->getView());
    }
    step();
  }
  // Counterpart of open() for a touch inside a row. It hands back the queries and view codes but
  // leaves the shown messages recorded, so that a test can check the toast of a refusal itself.
  Outcome touchInRowAndAwait(OvList* list, int row, const std::string& child, const std::string& code,
                             const std::string& answer) {
    server.queueAnswer(code, answer);
    const std::size_t before = server.requests().size();
    touchInRow(list, row, child);
    awaitRequests(before + 1);
    return {takeQueries(), takeViewCodes()};
  }
  // In "v" the item kind comes first and the count second: r1 is 500 of kind 2, r2 a single one.
  // "lt" is the time left in seconds. The two counts let one list cover both forms of the
  // description.
  static std::string twoRewards() {
    return R"([{"i":"r1","t":"Daily","lt":600,"v":"2,500"},{"i":"r2","t":"Event","lt":900,"v":"2,1"}])";
  }
};

TEST_F(InboxTest, RewardRowsShowTheirItemAndCountDown) {
  RewardLayer* rewards = openRewards(twoRewards());
  EXPECT_TRUE(RemindFunction::getInstance()->getHasReward());
  ASSERT_EQ(rowCount(rewards->getList()), 2);
  EXPECT_EQ(textOf("hintText"), "Collect");
  auto* first = dynamic_cast<OvListElementReward*>(rewards->getList()->getAllItemRenders()->at(0));
  auto* second = dynamic_cast<OvListElementReward*>(rewards->getList()->getAllItemRenders()->at(1));
  EXPECT_EQ(first->getChild<OvText>("NameTF")->getText(), "Daily");
  EXPECT_NE(first->getChild<OvText>("DescriptionTF")->getText(), "Gold") << "a count above 1 is named";
  EXPECT_EQ(second->getChild<OvText>("DescriptionTF")->getText(), "Gold") << "a count of 1 is the bare name";
  EXPECT_EQ(first->getTimer()->getTime(), 600);
  step(1);
  step(1);
  // Only "less than 600" is checked, as the exact number of ticks that fall into two steps is not
  // what this test is about.
  EXPECT_LT(first->getTimer()->getTime(), 600);
}

TEST_F(InboxTest, CollectingRewardsClosesTheWindowWhenItEmpties) {
  RewardLayer* rewards = openRewards(twoRewards());
  const int gold = player()->getGold();

  // Refused: nothing changes but the toast.
  Outcome refused =
      touchInRowAndAwait(rewards->getList(), 0, "get", "25001", R"([{"o":25001,"status":3,"addGold":500}])");
  // The request names the reward by its id, not by its row.
  EXPECT_EQ(refused.queries, Texts{"o=25001&p=r1"});
  EXPECT_EQ(rowCount(rewards->getList()), 2);
  EXPECT_EQ(player()->getGold(), gold);
  // The toast carries the request code and the status of the answer, here 25001 and 3. The 500
  // gold in the same answer must be ignored.
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 25001 3"}));

  // One of two: the window stays with the other.
  touchInRowAndAwait(rewards->getList(), 0, "get", "25001", R"([{"o":25001,"status":0,"addGold":500}])");
  EXPECT_EQ(player()->getGold(), gold + 500);
  dismissNotifications();
  ASSERT_EQ(rowCount(rewards->getList()), 1);
  EXPECT_EQ(dynamic_cast<ObjectReward*>(rewards->getList()->getDataProvider()->at(0))->id, "r2");
  EXPECT_NE(showing<RewardLayer>(kPanelReward), nullptr);
  EXPECT_TRUE(RemindFunction::getInstance()->getHasReward());

  // The last one: the window closes and the red point goes.
  Outcome last = touchInRowAndAwait(rewards->getList(), 0, "get", "25001", R"([{"o":25001,"status":0,"addGold":1}])");
  EXPECT_EQ(last.queries, Texts{"o=25001&p=r2"});
  EXPECT_EQ(showing<RewardLayer>(kPanelReward), nullptr);
  EXPECT_FALSE(RemindFunction::getInstance()->getHasReward());
  // Searched for rather than compared as a whole, since collecting may announce other view codes
  // as well.
  EXPECT_NE(std::find(last.viewCodes.begin(), last.viewCodes.end(), kViewUpdateReward), last.viewCodes.end());
  takeProblems();  // the gain notification's layout is the notifications' own
}

// Unlike a single reward, whose gain lies at the top of the answer, this answer nests it under
// "get". The refused answer carries a gain too, to prove that the status is looked at before the
// gain is applied.
TEST_F(InboxTest, CollectingEverythingAppliesTheGetObjectAndCloses) {
  RewardLayer* rewards = openRewards(twoRewards());
  const int gold = player()->getGold();
  server.queueAnswer("25002", R"([{"o":25002,"status":2,"get":{"addGold":501}}])");
  touchAndAwait("allGetButton");
  EXPECT_EQ(player()->getGold(), gold);
  EXPECT_EQ(rowCount(rewards->getList()), 2);
  EXPECT_NE(showing<RewardLayer>(kPanelReward), nullptr);

  const Outcome all = touchAndAwait("allGetButton", "25002", R"([{"o":25002,"status":0,"get":{"addGold":501}}])");
  EXPECT_EQ(all.queries, Texts{"o=25002"});
  EXPECT_EQ(player()->getGold(), gold + 501);
  EXPECT_EQ(showing<RewardLayer>(kPanelReward), nullptr);
  EXPECT_FALSE(RemindFunction::getInstance()->getHasReward());
  takeProblems();
}

// r1 arrives with no time left and r2 with 90 seconds, so after two steps only r2 may remain.
TEST_F(InboxTest, ARewardWhoseTimeIsUpLeavesTheList) {
  RewardLayer* rewards =
      openRewards(R"([{"i":"r1","t":"Gone","lt":0,"v":"2,5"},{"i":"r2","t":"Kept","lt":90,"v":"2,5"}])");
  step(1);
  step(1);
  ASSERT_EQ(rowCount(rewards->getList()), 1);
  EXPECT_EQ(dynamic_cast<ObjectReward*>(rewards->getList()->getDataProvider()->at(0))->id, "r2");
}

// Covers two shapes of a missing list: an answer object without "data", and an answer array with
// no object in it.
TEST_F(InboxTest, ListsAnsweredWithoutDataOpenEmpty) {
  // Set to true first, so that the false read below proves that opening the mailbox cleared the
  // flag. The reward half does the same with its own flag.
  RemindFunction::getInstance()->setMailRemind(true);
  MailBoxLayer* box = open(MailBoxLayer::create(), "22000", R"([{"o":22000}])");
  EXPECT_NE(showing<MailBoxLayer>(kPanelMailBox), nullptr);
  EXPECT_EQ(rowCount(box->getList()), 0);
  EXPECT_FALSE(RemindFunction::getInstance()->getMailRemind());
  box->beforeHide();
  step();

  RemindFunction::getInstance()->setHasReward(true);
  RewardLayer* rewards = open(RewardLayer::create(), "25000", "[]");
  EXPECT_NE(showing<RewardLayer>(kPanelReward), nullptr);
  EXPECT_EQ(rowCount(rewards->getList()), 0);
  EXPECT_FALSE(RemindFunction::getInstance()->getHasReward());
}

TEST_F(InboxTest, AMailLeavesTheListOnlyWhenItsDeletionSucceeds) {
  MailBoxLayer* box = open(MailBoxLayer::create(), "22000",
                           R"([{"o":22000,"lastOpen":0,"data":[
                               {"id":4,"title":"Hello","addtime":1709179200,"content":"Welcome"},
                               {"id":7,"title":"Prize","addtime":1709179200,"content":"Gold"}]}])");
  EXPECT_FALSE(RemindFunction::getInstance()->getMailRemind());
  ASSERT_EQ(rowCount(box->getList()), 2);

  // Row 1 is the mail with id 7, which the delete request must name later; the mail with id 4 has
  // to survive.
  touchInRow(box->getList(), 1, "bg");
  ASSERT_NE(showing<MailBoxDetail>(kPanelMailBoxDetail), nullptr);
  EXPECT_EQ(textOf("mailtitle"), "Prize");
  EXPECT_EQ(textOf("mailword"), "Gold");
  // 1709179200 is 29 February 2024, 04:00 UTC; "%D %M %Y" with the second dictionary entry gives
  // this text.
  EXPECT_EQ(textOf("date"), "29 Feb 2024");

  // Refused: the mail and its window stay.
  touch("Button_17");
  // Button_17 only brings up the question. The request goes out with AlertYesButton, so queueing
  // the answer between the two touches is early enough.
  server.queueAnswer("22001", R"([{"o":22001,"status":5}])");
  touchAndAwait("AlertYesButton");
  EXPECT_EQ(rowCount(box->getList()), 2);
  EXPECT_NE(showing<MailBoxDetail>(kPanelMailBoxDetail), nullptr);
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 22001 5"}));

  touch("Button_17");
  // This answer has no "status" at all, which counts as success.
  const Outcome deleted = touchAndAwait("AlertYesButton", "22001", R"([{"o":22001}])");
  EXPECT_EQ(deleted.queries, Texts{"o=22001&id=7"});
  ASSERT_EQ(rowCount(box->getList()), 1);
  EXPECT_EQ(dynamic_cast<ObjectMail*>(box->getList()->getDataProvider()->at(0))->id, 4);
  EXPECT_EQ(showing<MailBoxDetail>(kPanelMailBoxDetail), nullptr);
}

}  // namespace
