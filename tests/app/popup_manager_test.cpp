/*
 * Adds recording panels to numbered popup queues and checks which queues stay open, what the
 * panels report and who is still alive. Panels in one queue stack on each other, and closing a
 * lower one also closes those above it. Queues named in the conflict list shut each other, while
 * others stay open side by side. A close runs the panel's hide handlers by priority and ends with
 * the manager's own, which takes the panel out of its queue; scene changes and plain hiding must
 * reach the same end state.
 */
#include "ScreenTest.h"
#include "app/PopupManager.h"

using platform::Ref;
using platform::Weak;

class PopupManagerTest : public ScreenTest {
 protected:
  PopupManagerTest() {
    // The list is set before a panel is added, so the table of cases below runs against the
    // default conflicts.
    popups()->setConflictList({std::begin(kDefaultConflictQueues), std::end(kDefaultConflictQueues)});
    open(kSceneMain, kSceneRun);
  }

  static PopupManager* popups() { return PopupManager::getInstance(); }

  RecordingPanel* add(const std::string& name, int queue, bool waits = false) {
    RecordingPanel* panel = RecordingPanel::create(events, name, queue);
    // Must be set before addPopup, because the panel is initialised, and shown if it need not
    // wait, inside that call.
    panel->waitsForData = waits;
    popups()->addPopup(panel, nullptr, queue);
    return panel;
  }

  // The panels of each open queue, bottom first, as "queue: names".
  static Texts openQueues() {
    Texts queues;
    for (const int name : popups()->getOpenQueues()) {
      std::string line = std::to_string(name) + ":";
      // There is no direct lookup from a queue number to its panels, so this goes through the
      // queue's last panel and back to the list that holds it. The cast holds because these tests
      // add nothing but RecordingPanel.
      for (const auto& panel : *popups()->getPanelBelongQueue(popups()->getLastPanelFromQueue(name))) {
        line += " " + static_cast<RecordingPanel*>(panel.get())->name();
      }
      queues.push_back(line);
    }
    return queues;
  }
};

struct ConflictCase {
  const char* name;
  // The position gives the name: {1, 15, 6} opens p0 in queue 1, p1 in queue 15 and p2 in queue 6.
  std::vector<int> opened;  // one panel each, named after its position
  Texts openAfter;
  Texts closedOnTheWay;
};

class PopupConflictTest : public PopupManagerTest, public testing::WithParamInterface<ConflictCase> {};

TEST_P(PopupConflictTest, QueuesOfTheConflictListCloseEachOther) {
  const Ref<Counter> allClosed = Counter::watch(PopupManager::kAllPanelClosedNotification);
  for (std::size_t i = 0; i < GetParam().opened.size(); ++i) add("p" + std::to_string(i), GetParam().opened[i]);
  Texts closed;
  for (const std::string& event : takeEvents()) {
    // Panels also report being initialised and shown; the filter keeps the closings in their
    // order.
    if (event.ends_with("closing")) closed.push_back(event);
  }
  EXPECT_EQ(openQueues(), GetParam().openAfter);
  EXPECT_EQ(closed, GetParam().closedOnTheWay);
  // Even where the sole open queue is closed to make way for another, as in the 6, 0, 72 case, no
  // all-closed notice may go out: a new queue is taking its place.
  EXPECT_EQ(allClosed->count, 0);

  popups()->removeAllPopup();
  EXPECT_FALSE(popups()->hasActiveQueue());
  EXPECT_EQ(allClosed->count, 1);
  EXPECT_TRUE(root()->getChildren().empty());
}

// In the first case, opening 6 closes p0 in queue 1 but leaves p1 in queue 15, which is not in
// conflict. In the last, p1 asks for queue 0 and so joins queue 6; when 72 opens, both p0 and p1
// go, and "72: p2" is all that remains.
INSTANTIATE_TEST_SUITE_P(
    Table, PopupConflictTest,
    testing::Values(ConflictCase{"SixClosesOneAndKeepsFifteen", {1, 15, 6}, {"15: p1", "6: p2"}, {"p0 closing"}},
                    ConflictCase{"QueuesOutsideTheListStack", {15, 28, 49}, {"15: p0", "28: p1", "49: p2"}, {}},
                    ConflictCase{"EveryOtherListedQueueClosesOldestFirst",
                                 {1, 15, 30, 49, 45},
                                 {"15: p1", "49: p3", "45: p4"},
                                 {"p0 closing", "p2 closing"}},
                    ConflictCase{"QueueZeroJoinsTheCurrentQueue", {15, 0, 0}, {"15: p0 p1 p2"}, {}},
                    ConflictCase{"ReopeningAQueueStacksOnIt", {6, 6}, {"6: p0 p1"}, {}},
                    ConflictCase{"ClosingAConflictClosesItsStackedPanelsFirst",
                                 {6, 0, 72},
                                 {"72: p2"},
                                 {"p0 closing", "p1 closing"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Queue 0 means the current queue. With none open, the panel is still put on the root, but no
// queue knows it.
TEST_F(PopupManagerTest, QueueZeroWithoutAnOpenQueueIsLoggedAndLeavesThePanelOutside) {
  RecordingPanel* panel = add("loose", 0);
  EXPECT_EQ(takeProblems(), Texts{"PopupManager::addPopup no active queue!"});
  EXPECT_EQ(panel->getParent(), root());
  EXPECT_EQ(popups()->getPanelBelongQueue(panel), nullptr);
  add("again", 15);
  // Adding the panel that is already in queue 15 a second time is reported as a problem.
  popups()->addPopup(popups()->getLastPanelFromQueue(15), nullptr, 15);
  EXPECT_EQ(takeProblems(), Texts{"PopupManager::addPopup panel is already poped!"});
}

TEST_F(PopupManagerTest, APanelThatWaitsForItsDataAppearsOnlyWhenItArrives) {
  Weak<RecordingPanel> panel = add("waiting", 28, true);
  step();  // The frame's pool drain: only the panel's hold on itself keeps it.
  ASSERT_NE(panel.get(), nullptr);
  EXPECT_EQ(panel.get()->getParent(), nullptr);
  // A waiting panel counts as showing although it has no parent yet, so hiding or closing it works
  // like for a visible one.
  EXPECT_TRUE(panel.get()->isShowing());
  EXPECT_EQ(takeEvents(), Texts{"waiting init"});

  panel.get()->time2Show();
  EXPECT_EQ(panel.get()->getParent(), root());
  // Once the root holds the panel, its hold on itself must be given up, or it would outlive its
  // removal.
  EXPECT_FALSE(panel.get()->getHaveRetainMyself());
  EXPECT_EQ(takeEvents(), (Texts{"waiting first show", "waiting shown"}));
}

TEST_F(PopupManagerTest, HidingAWaitingPanelFreesItAndItsQueue) {
  const Ref<Counter> allClosed = Counter::watch(PopupManager::kAllPanelClosedNotification);
  Weak<RecordingPanel> panel = add("waiting", 28, true);
  // Hiding has to release the panel's hold on itself too, since no parent will do so. As it was
  // alone in its queue, the queue closes and the all-closed notice goes out.
  panel.get()->hide();
  step();
  EXPECT_EQ(panel.get(), nullptr);
  EXPECT_FALSE(popups()->hasActiveQueue());
  EXPECT_EQ(allClosed->count, 1);
}

TEST_F(PopupManagerTest, ClosingTheMiddlePanelClosesTheTopOneFirstAndRevealsTheBottomOne) {
  add("bottom", 15);
  RecordingPanel* middle = add("middle", 0);
  add("top", 0);
  takeEvents();
  // The middle panel reports its closing first, then the one above it. Only after both does the
  // bottom panel learn that it is visible again, and it is told about the middle one, where the
  // close began.
  middle->beforeHide();
  EXPECT_EQ(takeEvents(), (Texts{"middle closing", "top closing", "bottom shown again after middle"}));
  EXPECT_EQ(openQueues(), Texts{"15: bottom"});
}

namespace {

class HandlerProbe : public platform::Object {
 public:
  Texts calls;
  void first(OvPanel*) { calls.push_back("first"); }
  void second(OvPanel*) { calls.push_back("second"); }
  // Asks the manager while the close is running: "queued" means that the manager's own handler has
  // not yet taken the panel out.
  void stillQueued(OvPanel* panel) {
    calls.push_back(PopupManager::getInstance()->getPanelBelongQueue(panel) ? "queued" : "gone");
  }
  // As the battle's result popup does: its close leaves the scene, which forgets the popups shown in it.
  void leaveScene(OvPanel*) {
    calls.push_back("leave");
    OvSceneManager::sharedManager()->PopScene();
  }
  void dropSecond(OvPanel* panel) {
    calls.push_back("drop second");
    panel->removeHideHandler({this, &HandlerProbe::second});
  }
};

}  // namespace

TEST_F(PopupManagerTest, HideHandlersRunOnceEachByPriorityAndTheManagerLast) {
  const Ref<HandlerProbe> probe{new HandlerProbe};
  probe->release();
  RecordingPanel* panel = add("panel", 15);
  // Higher numbers run earlier, so the order is 5, 1, 0 whatever the order of adding. Even at 0
  // this handler sees the panel in its queue, because the manager comes after it.
  panel->addHideHandler({probe.get(), &HandlerProbe::stillQueued}, 0);
  panel->addHideHandler({probe.get(), &HandlerProbe::first}, 5);
  // The same target and method added twice must still run once.
  panel->addHideHandler({probe.get(), &HandlerProbe::first}, 5);
  panel->addHideHandler({probe.get(), &HandlerProbe::second}, 1);
  panel->beforeHide();
  panel->beforeHide();  // No longer showing: nothing.
  EXPECT_EQ(probe->calls, (Texts{"first", "second", "queued"}));
  EXPECT_FALSE(popups()->hasActiveQueue());
}

// A handler that an earlier one took off does not run, the manager's own among them: a popup whose close leaves its
// scene has already left its queue.
TEST_F(PopupManagerTest, AHideHandlerTakenOffByAnEarlierOneDoesNotRun) {
  const Ref<HandlerProbe> probe{new HandlerProbe};
  probe->release();
  RecordingPanel* panel = add("panel", 15);
  panel->addHideHandler({probe.get(), &HandlerProbe::dropSecond}, 5);
  panel->addHideHandler({probe.get(), &HandlerProbe::second}, 1);
  panel->beforeHide();
  EXPECT_EQ(probe->calls, (Texts{"drop second"}));

  probe->calls.clear();
  // Pushed rather than replaced, so that the handler's PopScene has a scene to return to.
  open(kSceneBattle, kScenePush);
  RecordingPanel* result = add("result", kPanelBattleResults);
  result->addHideHandler({probe.get(), &HandlerProbe::leaveScene}, 5);
  result->beforeHide();
  step();
  EXPECT_EQ(probe->calls, (Texts{"leave"}));
  EXPECT_FALSE(popups()->hasActiveQueue());
  // If the manager's handler still ran for a panel that has already left its queue, it could be
  // logged as a problem; none may appear.
  EXPECT_EQ(takeProblems(), Texts{});
}

TEST_F(PopupManagerTest, APanelHiddenWithoutClosingLeavesItsQueueSoTheQueuesStillClose) {
  const Ref<Counter> allClosed = Counter::watch(PopupManager::kAllPanelClosedNotification);
  add("bottom", 15);
  RecordingPanel* hidden = add("hidden", 0);
  RecordingPanel* stubborn = add("stubborn", 28);
  // Takes the panel out of queue 15 at once without a close, so "bottom" is alone there in the
  // check below.
  hidden->hide();
  // A panel whose screen took the manager's handler away still closes with its queue.
  stubborn->removeHideHandler({popups(), &PopupManager::onPopupRemoved});
  EXPECT_EQ(openQueues(), (Texts{"15: bottom", "28: stubborn"}));

  // Both queues have to empty, including the one whose panel no longer calls the manager back, and
  // the all-closed notice comes once for the two together.
  popups()->removeAllPopup();
  EXPECT_FALSE(popups()->hasActiveQueue());
  EXPECT_EQ(allClosed->count, 1);
  EXPECT_TRUE(root()->getChildren().empty());
}

TEST_F(PopupManagerTest, PanelsGoWithTheScenesThatLeaveTheStack) {
  Weak<RecordingPanel> hubPanel = add("hub", 15);
  Weak<RecordingPanel> hubWaiting = add("hub waiting", 28, true);
  open(kSceneBattle, kScenePush);
  Weak<RecordingPanel> battlePanel = add("battle", kPanelBattleResults);
  // Queues are shared by the whole scene stack: a push keeps the covered scene's queues open and
  // lists the new one after them.
  EXPECT_EQ(openQueues(), (Texts{"15: hub", "28: hub waiting", "4: battle"}));

  // Popping drops just the panels that belong to the leaving scene; the hub's two queues, the
  // waiting panel's included, survive.
  scenes()->PopScene();
  step();
  EXPECT_EQ(battlePanel.get(), nullptr);
  EXPECT_EQ(openQueues(), (Texts{"15: hub", "28: hub waiting"}));
  EXPECT_EQ(hubPanel.get()->getParent(), root());

  // The waiting panel has no parent that would take it along, so the manager must let go of it
  // when its scene is replaced.
  open(kSceneNewPlayer, kSceneReplace);
  EXPECT_EQ(hubPanel.get(), nullptr);
  EXPECT_EQ(hubWaiting.get(), nullptr);
  EXPECT_FALSE(popups()->hasActiveQueue());
  EXPECT_EQ(director()->getSceneCount(), 1);
}

TEST_F(PopupManagerTest, PanelWatcherMarksChangedData) {
  PanelWatcher* watcher = PanelWatcher::getInstance();
  EXPECT_FALSE(watcher->hasDataChanged("CardUp"));
  watcher->markDataChanged("CardUp");
  EXPECT_TRUE(watcher->hasDataChanged("CardUp"));
  // Updating clears the mark for that name, so a later check reports no change until it is marked
  // again.
  watcher->markDataUpdated("CardUp");
  EXPECT_FALSE(watcher->hasDataChanged("CardUp"));
}
