/*
 * Drives the daily task window against a scripted server and compares what it shows, what it sends
 * and what it does to the player. The fixture loads a small task table. openTasks() then queues a
 * list answer, opens the panel and takes the opening's query, so that a later comparison holds
 * just what the test caused. An answer has to be queued before the touch or opening that asks for
 * it, and mark() comes before the action that awaitOne() waits on.
 */
#include <string>
#include <vector>

#include "data/ItemVO.h"
#include "data/RemindFunction.h"
#include "kit/OvButton.h"
#include "kit/UILoadingBarProxy.h"
#include "screens/social/DailyTaskPanel.h"
#include "tests/screens_social/RankScreenTest.h"

namespace {

// Task 1 done past its target, task 2 open, task 3 claimed, and an id the table does not know.
const std::string kTasks = R"([{"o":32000,"status":0,"data":[
  {"id":"3","progress":5,"status":2,"level":1},
  {"id":"2","progress":1,"status":0,"level":1},
  {"id":"99","progress":1,"status":1,"level":1},
  {"id":"1","progress":12,"status":1,"level":20}],
  "extra":{"id":"9","cm":3,"tt":5,"status":0}}])";

// Notes the tasks the panel hands to the hub.
class QuickOpen : public platform::Object {
 public:
  // Keeps a reference, so the list has to outlive this object. The fixture passes the events list
  // it inherits.
  explicit QuickOpen(Texts& events) : events_(events) {}
  void open(DailyTaskVO* task) { events_.push_back("goto " + std::to_string(task->tid)); }

 private:
  Texts& events_;
};

class DailyTaskTest : public RankScreenTest {
 protected:
  void SetUp() override {
    RankScreenTest::SetUp();
    // Row 9 has neither a val nor an EXPScale, and the answers use its id for the extra box. Row 2
    // holds two prize pairs; the escaped ampersand between them is read back as a plain one,
    // giving 2,20 and 6,1.
    DataManager::getInstance()->loadTableFromText(
        "dailyTaskInfoXMLPath",
        rows("t", {"<tid>1</tid><desc>Win</desc><val>10</val><EXPScale>10</EXPScale><prizeFix>2,100</prizeFix>",
                   "<tid>2</tid><desc>Fight</desc><val>5</val><EXPScale>3</EXPScale><prizeFix>2,20&amp;6,1</prizeFix>",
                   "<tid>3</tid><desc>Buy</desc><val>5</val><prizeFix>2,10</prizeFix>",
                   "<tid>9</tid><desc>Box</desc><prizeFix>1,100,3,2</prizeFix>"}));
  }

  DailyTaskPanel* openTasks(const std::string& answer = kTasks) {
    // Opening the panel sends request 32000, so its answer has to be waiting by then.
    server.queueAnswer("32000", answer);
    tasks = DailyTaskPanel::create();
    tasks->setQuickOpenHander({quickOpen.get(), &QuickOpen::open});
    mark();
    open(tasks.get(), kPanelDailyTask);
    EXPECT_TRUE(awaitOne());
    step();
    EXPECT_EQ(takeQueries(), Texts{"o=32000"});
    takeProblems();  // the icons are not among the test's files
    return tasks;
  }
  // Reads the ids from the list's data, in order, so the sorting is tested apart from the rendered
  // rows.
  std::vector<int> shownTasks() {
    std::vector<int> ids;
    for (platform::Object* object : *tasks->getList()->getDataProvider())
      ids.push_back(static_cast<DailyTaskVO*>(object)->tid);
    return ids;
  }
  // The first row whose task has that id.
  OvListItemRender* rowOf(int tid) {
    for (OvListItemRender* row : listRows(tasks->getList())) {
      if (static_cast<DailyTaskVO*>(row->getData())->tid == tid) return row;
    }
    // ADD_FAILURE() marks the test as failed but does not end it; FAIL() cannot be used in a
    // function that returns a value.
    ADD_FAILURE() << "no row of task " << tid;
    return nullptr;
  }
  // Turns a row's rewards into "type count" texts in shown order, so one comparison covers kind,
  // amount and order.
  static Texts rewards(OvListItemRender* row) {
    Texts shown;
    for (platform::Object* object : *static_cast<DailyTaskListItemRender*>(row)->getRewardList()->getDataProvider()) {
      auto* item = static_cast<ItemVO*>(object);
      shown.push_back(std::to_string(item->getObjectType()) + " " + std::to_string(item->getCount()));
    }
    return shown;
  }

  // Built from the inherited events list, which exists before the members of this class do.
  platform::Ref<QuickOpen> quickOpen{platform::make<QuickOpen>(events)};
  platform::Ref<DailyTaskPanel> tasks;
};

TEST_F(DailyTaskTest, TasksAreSortedByStateWithTheirProgressRewardsAndButtons) {
  openTasks();
  ASSERT_TRUE(tasks->isShowing());
  // The answer lists 3, 2, 99, 1 with the states 2, 0, 1, 1. Neither its own order nor rising
  // state would give 1, 2, 3.
  EXPECT_EQ(shownTasks(), (std::vector<int>{1, 2, 3})) << "claimable, open, claimed; 99 is not in the table";
  // Task 1 has progress 12 of 10 and is shown capped as 10/10. Task 2 has two prize pairs, and a
  // reward of type 5 follows each of them.
  struct Case {
    int tid;
    std::string name;
    Texts rewards;
    std::string button;
  } cases[] = {
      {1, "Win(10/10)", {"2 100", "5 500"}, "RewardButton"},
      {2, "Fight(1/5)", {"2 20", "5 300", "6 1", "5 300"}, "goto"},
      {3, "Buy(5/5)", {"2 10", "5 300"}, "FinishButton"},
  };
  for (const Case& c : cases) {
    OvListItemRender* row = rowOf(c.tid);
    EXPECT_EQ(textIn(row, "TaskNameTF"), c.name);
    EXPECT_EQ(rewards(row), c.rewards) << c.tid;
    // The three buttons are checked on each row, so a second visible button fails as much as a
    // missing one.
    for (const char* button : {"RewardButton", "goto", "FinishButton"}) {
      EXPECT_EQ(shownIn(row, button), c.button == button) << c.tid << " " << button;
    }
    EXPECT_EQ(static_cast<DailyTaskListItemRender*>(row)->getAvailableBtn()->getName(), c.button);
  }
  // The extra box: 3 of 5, not earned yet.
  EXPECT_EQ(textOf("Label_14"), "3/5");
  // A parent that is not a loading bar proxy yields -1, which fails the comparison. Otherwise 3 of
  // 5 must read as 60, a percentage and not a fraction.
  EXPECT_FLOAT_EQ(dynamic_cast<UILoadingBarProxy*>(find("ProgressBar_11")->getParent())
                      ? static_cast<UILoadingBarProxy*>(find("ProgressBar_11")->getParent())->getValue()
                      : -1,
                  60);
  EXPECT_FALSE(isShown("box_image"));
  EXPECT_TRUE(isShown("Box_Button"));
  EXPECT_FALSE(tasks->isBoxClaimable());
  EXPECT_TRUE(RemindFunction::getInstance()->getFlag(kViewUpdateDailyTask));
}

TEST_F(DailyTaskTest, AFailedListToastsAndThePanelDoesNotOpen) {
  openTasks(R"([{"o":32000,"status":7}])");
  EXPECT_FALSE(tasks->isShowing());
  // The note is built from the request code and the status, here 32000 and 7, and follows the busy
  // and idle pair of the wait.
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 32000 7"}));
}

// An answer whose elements do not name the request is read from its first element: a refusal stays a refusal.
TEST_F(DailyTaskTest, AFailedListWithoutItsRequestCodeToastsAndThePanelDoesNotOpen) {
  openTasks(R"([{"status":7,"data":[{"id":"1","progress":1,"status":1,"level":1}]}])");
  EXPECT_FALSE(tasks->isShowing());
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 32000 7"}));
}

TEST_F(DailyTaskTest, AClaimAppliesTheAnswerSetsTheFlagsAndAsksForTheListAgain) {
  openTasks();
  // Drops the codes sent while opening, so those found below come from the claim.
  takeViewCodes();
  server.queueAnswer("32001", R"([{"o":32001,"status":0,"addGold":100,"taskAllDone":1}])");
  // A successful claim makes the panel request the list again, so a second answer has to be queued
  // along with the first.
  server.queueAnswer("32000", kTasks);
  mark();
  touchIn(rowOf(1), "RewardButton");
  ASSERT_TRUE(awaitOne());
  EXPECT_EQ(takeQueries(), (Texts{"o=32001&id=1", "o=32000"}));
  // The player starts with 1000 gold, and addGold is added to it.
  EXPECT_EQ(player()->getGold(), 1100);
  EXPECT_TRUE(RemindFunction::getInstance()->getFlag(kViewUpdateTaskAllDone));
  const std::vector<int> codes = takeViewCodes();
  // Looks the codes up one by one, since their order and any others among them do not matter here.
  EXPECT_NE(std::find(codes.begin(), codes.end(), kViewUpdateTaskAllDone), codes.end());
  EXPECT_NE(std::find(codes.begin(), codes.end(), kViewUpdateDailyTask), codes.end());
  takeShownByEnvelope();
  takeProblems();
}

// The list asked for again after a claim, answered without the box, keeps the box as it was rather than 0/0.
TEST_F(DailyTaskTest, AListWithoutTheBoxKeepsTheBox) {
  openTasks();
  server.queueAnswer("32001", R"([{"o":32001,"status":0,"addGold":100}])");
  // The answer has neither tasks nor an "extra" element; the expected 3/5 can come just from the
  // first list.
  server.queueAnswer("32000", R"([{"o":32000,"status":0,"data":[]}])");
  mark();
  touchIn(rowOf(1), "RewardButton");
  ASSERT_TRUE(awaitOne());
  EXPECT_EQ(textOf("Label_14"), "3/5");
  EXPECT_TRUE(isShown("Box_Button"));
  takeShownByEnvelope();
  takeProblems();
}

// With its request code or without it, a refused claim changes nothing.
class FailedClaimTest : public DailyTaskTest, public testing::WithParamInterface<const char*> {};

TEST_P(FailedClaimTest, ChangesNothing) {
  openTasks();
  takeShownByEnvelope();
  // Both parameters carry addGold and taskAllDone next to status 2. Applying them in spite of the
  // status would show as 1100 gold and a raised flag.
  server.queueAnswer("32001", GetParam());
  mark();
  touchIn(rowOf(1), "RewardButton");
  ASSERT_TRUE(awaitOne());
  step(1);
  EXPECT_EQ(takeQueries(), Texts{"o=32001&id=1"}) << "no new list";
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 32001 2"}));
  EXPECT_EQ(player()->getGold(), 1000);
  EXPECT_FALSE(RemindFunction::getInstance()->getFlag(kViewUpdateTaskAllDone));
}

INSTANTIATE_TEST_SUITE_P(DailyTaskTest, FailedClaimTest,
                         testing::Values(R"([{"o":32001,"status":2,"addGold":100,"taskAllDone":1}])",
                                         R"([{"status":2,"addGold":100,"taskAllDone":1}])"));

TEST_F(DailyTaskTest, GotoHandsTheTaskToTheHubAndCloses) {
  openTasks();
  touchIn(rowOf(2), "goto");
  EXPECT_EQ(takeEvents(), Texts{"goto 2"});
  EXPECT_FALSE(tasks->isShowing());
}

TEST_F(DailyTaskTest, AnEarnedBoxIsClaimedWithItsOwnId) {
  writeResource("anim/box.plist", "<plist><dict><key>frames</key><dict/></dict></plist>");
  // The box stands at 5 of 5 with status 1, and there are no tasks, so the claim's id can come
  // just from the box.
  openTasks(R"([{"o":32000,"status":0,"data":[],"extra":{"id":"9","cm":5,"tt":5,"status":1}}])");
  EXPECT_TRUE(tasks->isBoxClaimable());
  EXPECT_TRUE(isShown("box_image"));
  EXPECT_FALSE(isShown("Box_Button"));
  // The claim is refused with status 3. No new list is requested then, which leaves a single query
  // to compare.
  server.queueAnswer("32001", R"([{"o":32001,"status":3}])");
  mark();
  touch("box_image");
  ASSERT_TRUE(awaitOne());
  EXPECT_EQ(takeQueries(), Texts{"o=32001&id=9"});
  takeShownByEnvelope();
}

}  // namespace
