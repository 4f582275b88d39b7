/*
 * Runs, pushes, pops and replaces scenes and checks that the scene manager's own stack agrees with
 * the director's. The same manager receives the keys and touches: back asks whether to quit or
 * goes to the platform shell, quick menu presses open the trace panel, and a tutorial gets touches
 * ahead of the widgets. Scene changes are followed by a frame step before the director's running
 * scene is read. Hooks are set as raw pointers to local objects and are reset before those objects
 * go away.
 */
#include "ScreenTest.h"
#include "app/Alert.h"
#include "app/ScreenHooks.h"
#include "app/TracePanel.h"
#include "platform/Keypad.h"

using platform::KeypadDispatcher;

namespace {

// Goes through the dispatcher, so the press takes the same route as a real key and reaches whoever
// is registered there.
void pressBack() { KeypadDispatcher::getInstance()->dispatchKeypad(KeypadDispatcher::Key::kBack); }
void pressMenu() { KeypadDispatcher::getInstance()->dispatchKeypad(KeypadDispatcher::Key::kMenu); }

int alertsOn(const platform::ui::Widget* root) {
  int count = 0;
  // The comparison yields 0 or 1, which adds up to the number of alerts directly under the root.
  for (const auto& child : root->getChildren()) count += dynamic_cast<Alert*>(child.get()) != nullptr;
  return count;
}

}  // namespace

class SceneManagerTest : public ScreenTest {
 protected:
  // Loading, then login pushed over it, then the hub, then a battle.
  void stackFour() {
    open(kSceneLoading, kSceneRun);
    open(kSceneLogin, kScenePush);
    open(kSceneMain, kScenePush);
    open(kSceneBattle, kScenePush);
  }
};

TEST_F(SceneManagerTest, TheRevealedLayerLearnsWhereThePopCameFrom) {
  stackFour();
  scenes()->PopScene();
  step();
  EXPECT_EQ(scenes()->getCurrentLayer()->getLastSceneTag(), kSceneBattle);
  EXPECT_EQ(director()->getRunningScene()->getTag(), kSceneMain);

  // Goes from the hub straight to login. Here the layer is expected to hold the tag of the scene
  // popped to, login, and two scenes remain.
  scenes()->popToScene(kSceneLogin);
  step();
  EXPECT_EQ(scenes()->getCurrentLayer()->getLastSceneTag(), kSceneLogin);
  EXPECT_EQ(director()->getRunningScene(), scenes()->GetCurrentScene());
  EXPECT_EQ(director()->getSceneCount(), 2);
  EXPECT_EQ(scenes()->indexOf(kSceneMain), -1);
}

TEST_F(SceneManagerTest, ASceneWhoseTagIsStackedPopsBackToTheStackedOne) {
  stackFour();
  OvLayer* hub = scenes()->getLayer(kSceneMain);
  // The hub's tag is already stacked, so the new scene is not used: the battle is popped, the old
  // hub layer comes back and the count falls from 4 to 3.
  scenes()->SetCurrentScene(makeScene(kSceneMain), kScenePush);
  step();
  EXPECT_EQ(scenes()->getCurrentLayer(), hub);
  EXPECT_EQ(director()->getSceneCount(), 3);

  // A new tag with replace swaps the top entry, so the new scene takes over the hub's index 2.
  scenes()->SetCurrentScene(makeScene(kSceneNewPlayer), kSceneReplace);
  step();
  EXPECT_EQ(director()->getRunningScene()->getTag(), kSceneNewPlayer);
  EXPECT_EQ(scenes()->indexOf(kSceneMain), -1);
  EXPECT_EQ(scenes()->indexOf(kSceneNewPlayer), 2);
}

TEST_F(SceneManagerTest, PoppingToAMissingTagChangesNothing) {
  stackFour();
  // A tag that is not stacked must be logged and leave both the stack and the current scene alone,
  // rather than popping everything in search of it.
  scenes()->popToScene(kSceneRegister);
  step();
  EXPECT_EQ(takeProblems(), Texts{"OvSceneManager::popToScene can`t pop to specified scene"});
  EXPECT_EQ(director()->getSceneCount(), 4);
  EXPECT_EQ(scenes()->GetCurrentScene()->getTag(), kSceneBattle);
}

TEST_F(SceneManagerTest, ASceneWithoutARootLayerHasNone) {
  // The tag makes this scene findable, but it has no layer inside, so both lookups must return
  // null.
  platform::Scene* bare = platform::Scene::create();
  bare->setTag(kSceneLoading);
  scenes()->SetCurrentScene(bare, kSceneRun);
  step();
  EXPECT_EQ(scenes()->getCurrentLayer(), nullptr);
  EXPECT_EQ(scenes()->getLayer(kSceneLoading), nullptr);
}

TEST_F(SceneManagerTest, BackOpensOneQuitQuestionHoweverOftenItIsPressed) {
  writeAlertLayout();
  open(kSceneMain, kSceneRun);
  for (int i = 0; i < 4; ++i) pressBack();
  step();
  ASSERT_EQ(alertsOn(root()), 1);
  // The alert was added last, so it is the last child of the root.
  auto* alert = dynamic_cast<Alert*>(root()->getChildren().back().get());
  EXPECT_EQ(alert->getButtonBits(), Alert::kYes | Alert::kNo);
  EXPECT_EQ(alert->getContentText()->getText(), "Quit?");

  // Answering No has to clear the manager's note of an open question, or the next back press would
  // be swallowed.
  tap(alert->getNoButton());
  EXPECT_EQ(alertsOn(root()), 0);
  EXPECT_FALSE(director()->hasEnded());
  pressBack();
  EXPECT_EQ(alertsOn(root()), 1);
}

TEST_F(SceneManagerTest, AQuitQuestionThatLeftWithItsScreenDoesNotBlockTheNextOne) {
  writeAlertLayout();
  open(kSceneLogin, kSceneRun);
  pressBack();
  // The question goes away with the login scene without being answered. The manager must notice
  // that, so that back works on the next screen.
  open(kSceneMain, kSceneReplace);
  pressBack();
  EXPECT_EQ(alertsOn(root()), 1);
}

TEST_F(SceneManagerTest, YesToTheQuitQuestionEndsTheDirector) {
  writeAlertLayout();
  open(kSceneMain, kSceneRun);
  pressBack();
  tap(dynamic_cast<Alert*>(root()->getChildren().back().get())->getYesButton());
  EXPECT_TRUE(director()->hasEnded());
}

namespace {

class RecordingPlatform : public PlatformHooks {
 public:
  void pressBack() override { ++backs; }
  std::string getIMEI() override { return "IMEI-1"; }
  int backs = 0;
};

}  // namespace

TEST_F(SceneManagerTest, OnXrTheShellHandlesTheBackKey) {
  // This platform value sends the back key to the hook, and no quit question may appear beside it.
  writePropertyList("static_config.plist", {{"platform", "xr"}});
  RecordingPlatform shell;
  PlatformHooks::set(&shell);
  writeAlertLayout();
  open(kSceneMain, kSceneRun);
  pressBack();
  // The shell lives on the stack, so the hook is cleared before it is destroyed.
  PlatformHooks::set(nullptr);
  EXPECT_EQ(shell.backs, 1);
  EXPECT_EQ(alertsOn(root()), 0);
}

struct MenuPresses {
  const char* name;
  std::vector<float> pauses;  // before each press
  bool opens;
};

class MenuKeyTest : public SceneManagerTest, public testing::WithParamInterface<MenuPresses> {};

TEST_P(MenuKeyTest, FiveMenuPressesWithinFiveSecondsOpenTheTracePanel) {
  writeTraceLayout();
  open(kSceneMain, kSceneRun);
  for (const float pause : GetParam().pauses) {
    director()->runFor(pause);
    pressMenu();
  }
  step();
  // The panel may not exist yet, so the pointer is tested first; an existing panel counts as open
  // only while it hangs under the current root.
  const bool shown = scenes()->getTracePanel() && scenes()->getTracePanel()->getParent() == root();
  EXPECT_EQ(shown, GetParam().opens);
}

// The pauses add up: 0+1+1+1+1 puts the fifth press 4 seconds after the first, inside the limit,
// while 0+1+1+1+3 puts it at 6 seconds, outside.
INSTANTIATE_TEST_SUITE_P(Presses, MenuKeyTest,
                         testing::Values(MenuPresses{"FourPresses", {0, 1, 1, 1}, false},
                                         MenuPresses{"FiveWithinFiveSeconds", {0, 1, 1, 1, 1}, true},
                                         MenuPresses{"FifthSixSecondsAfterTheFirst", {0, 1, 1, 1, 3}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

class RecordingTutorial : public TutorialHooks {
 public:
  bool isSetup() const override { return true; }
  bool currentStepFinishesImmediately() const override { return finishImmediately; }
  bool isPaused() const override { return false; }
  platform::ui::Widget* getTargetWidget() const override { return target; }
  void nextStep(int step) override { steps.push_back(step); }
  void uninstall() override {}

  bool finishImmediately = false;
  platform::ui::Widget* target = nullptr;
  std::vector<int> steps;
};

}  // namespace

TEST_F(SceneManagerTest, TheTutorialSeesTouchesBeforeTheWidgets) {
  open(kSceneMain, kSceneRun);
  Texts taps;
  auto* widget = platform::ui::Widget::create();
  widget->setSize({100, 100});
  widget->setTouchEnabled(true);
  root()->addChild(widget);
  struct Tapped : platform::Object {
    Texts* taps = nullptr;
    void onTouch(platform::Object*, platform::ui::TouchEventType event) {
      // One tap sends several touch events; counting the end alone gives one entry for one tap.
      if (event == platform::ui::TouchEventType::kEnded) taps->push_back("tapped");
    }
  };
  const platform::Ref<Tapped> listener{new Tapped};
  listener->release();
  listener->taps = &taps;
  widget->addTouchEventListener({listener.get(), &Tapped::onTouch});

  RecordingTutorial tutorial;
  TutorialHooks::set(&tutorial);
  // A step that finishes at once takes the touch for itself: nextStep gets -1 and the widget hears
  // nothing.
  tutorial.finishImmediately = true;
  tap(widget);
  EXPECT_EQ(tutorial.steps, std::vector<int>{-1});
  EXPECT_EQ(taps, Texts());

  tutorial.finishImmediately = false;
  // When the touch lands on the step's target, the tutorial advances with another -1 and the
  // widget still gets its tap.
  tutorial.target = widget;
  tap(widget);
  TutorialHooks::set(nullptr);
  EXPECT_EQ(tutorial.steps, (std::vector<int>{-1, -1}));
  EXPECT_EQ(taps, Texts{"tapped"});
}
