#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/OvSceneManager.h"
#include "kit/UIScreenMask.h"
#include "platform/ui/Label.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"
#include "screens/guide/GuideProgressSaver.h"
#include "support/screen/ScreenFixture.h"

// One step of a screen's tutorial section: the component that shows it, its case and argument, and the widget it
// points at, found by name on the current screen or by the test's own lookup where the name is not unique (a list's
// rows). A step with neither points at nothing.
struct GuideStep {
  std::string screen;
  int subSeq = 0;
  std::string extraData = {};
  std::string target = {};
  std::function<platform::ui::Widget*()> widget = {};
  // Any touch moves on from the step.
  bool anyTouch = false;
};

// A screen test that plays a screen's tutorial section through the real tutorial engine, over the game's own player
// model (the player the test logged in) and with the hub's progress saver, which sends 29000 to the test server when
// a section is marked done. The engine is set up as the hub sets it up at its first entry.
//
// playSection() walks the section: each step points at its widget (mask with its hole over the widget, the click
// indicator at the hole's centre with the step's text), a pause and resume shows that same step again, and a tap on
// the widget moves on; the section's last step marks it done and saves it once.
template <class ScreenTest>
class GuideStepTest : public ScreenTest {
 protected:
  static constexpr std::size_t kSectionId = 3;

  void SetUp() override {
    ScreenTest::SetUp();
    this->server.setAnswer("29000", R"([{"o":29000,"status":0}])");
  }
  void TearDown() override {
    // As the hub does when it goes at log-out.
    if (GuideManager* existing = GuideManager::getExistingInstance()) existing->uninstall();
    ScreenTest::TearDown();
  }

  static GuideManager* guide() { return GuideManager::getInstance(); }
  // The step shown: its index in the section, -1 for none.
  static int stepIndex() { return guide()->getCrtSection() ? guide()->getCrtStepIndex() : -1; }

  // Sets the tutorial up with one section of those steps, from the player's progress, and starts it as an event of
  // that code and value would: it plays from the next frame. As in the game, the tutorial is set up before the screens
  // open (the hub sets it up at its first entry): a screen registers only while it is set up.
  void startSection(const std::vector<GuideStep>& steps, int trigger = kGuideTriggerFirstHubEntry,
                    int value = GuideManager::kNoValue) {
    setUpSection(steps, trigger, value);
    guide()->triggerGuide(trigger, value);
    this->step();
  }
  // Only the set-up: the section starts with the first event that fits its trigger condition.
  void setUpSection(const std::vector<GuideStep>& steps, int trigger, int value) {
    std::string xml = R"(<guide><section id=")" + std::to_string(kSectionId) + R"(" trigger=")" +
                      std::to_string(trigger) + R"(" tData=")" + std::to_string(value) + R"(" priority="1">)";
    for (std::size_t i = 0; i < steps.size(); ++i) {
      xml += R"(<step sequence=")" + std::to_string(i + 1) + R"(" instanceName=")" + steps[i].screen + R"(" subSeq=")" +
             std::to_string(steps[i].subSeq) + R"(" extraData=")" + steps[i].extraData + R"(" text=")" + stepText(i) +
             "\"" + (steps[i].anyTouch ? R"( finishImmediately="true")" : "") +
             (i + 1 == steps.size() ? R"( lastStep="true")" : "") + "/>";
    }
    xml += "</section></guide>";
    GuideManager* engine = guide();
    progressBefore_ = this->player()->guide;
    engine->setProgress(progressBefore_);
    engine->setSectionFinishHandler({saver_.get(), &GuideProgressSaver::onSectionFinish});
    engine->setup(GuideInfoLoader::parseGuideInfo(xml));
  }

  // The text each step shows, so that a test sees which step put up the indicator.
  static std::string stepText(std::size_t index) { return "Step " + std::to_string(index + 1); }

  // The widget the step points at on the current screen.
  static platform::ui::Widget* targetOf(const GuideStep& step) {
    if (step.widget) return step.widget();
    return step.target.empty() ? nullptr : ScreenTest::find(step.target);
  }

  // The step shown points at that widget: the engine's target, the mask's hole over it in the hub's root widget, and
  // the click indicator at the hole's centre with the step's text.
  static void expectPointsAt(platform::ui::Widget* widget, std::size_t index) {
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(guide()->getTargetWidget(), widget);
    platform::ui::Widget* hub = OvSceneManager::sharedManager()->getCurrentRootWidget();
    const UIScreenMask* mask = guide()->getScreenMask();
    ASSERT_TRUE(mask && mask->getParent()) << "no mask";
    EXPECT_EQ(mask->getParent(), hub);
    const platform::Rect hole = guide()->getMaskedArea();
    EXPECT_EQ(hole, GameUtils::getNodeRect(widget, hub));
    const platform::ui::Widget* indicator = guide()->getClickIndicator();
    ASSERT_TRUE(indicator && indicator->getParent() == hub) << "no click indicator";
    EXPECT_FLOAT_EQ(indicator->getPosition().x, hole.origin.x + hole.size.width / 2);
    EXPECT_FLOAT_EQ(indicator->getPosition().y, hole.origin.y + hole.size.height / 2);
    const auto* text = dynamic_cast<const platform::ui::Label*>(indicator->getChildByName("GuideText"));
    EXPECT_EQ(text ? text->getText() : "", stepText(index));
  }
  // The step shows the pointer at the widget's centre, with the step's text.
  static void expectPointerAt(platform::ui::Widget* widget, std::size_t index) {
    ASSERT_NE(widget, nullptr);
    platform::ui::Widget* hub = OvSceneManager::sharedManager()->getCurrentRootWidget();
    const platform::ui::Widget* pointer = guide()->getPointer();
    ASSERT_TRUE(pointer && pointer->getParent() == hub) << "no pointer";
    const platform::Rect box = GameUtils::getNodeRect(widget, hub);
    EXPECT_FLOAT_EQ(pointer->getPosition().x, box.origin.x + box.size.width / 2);
    EXPECT_FLOAT_EQ(pointer->getPosition().y, box.origin.y + box.size.height / 2);
    const auto* text = dynamic_cast<const platform::ui::Label*>(pointer->getChildByName("GuideText"));
    EXPECT_EQ(text ? text->getText() : "", stepText(index));
  }
  // The step shown points at nothing: no target, no mask.
  static void expectPointsAtNothing() {
    EXPECT_EQ(guide()->getTargetWidget(), nullptr);
    const UIScreenMask* mask = guide()->getScreenMask();
    EXPECT_FALSE(mask && mask->getParent()) << "a mask is up";
  }

  // Plays the section from the step shown (its first, as a rule) through its last, tapping each step's widget. The
  // section must be marked done and saved once.
  void playSection(const std::vector<GuideStep>& steps, std::size_t from = 0) {
    for (std::size_t i = from; i < steps.size(); ++i) {
      playStep(steps, i);
      if (testing::Test::HasFatalFailure()) return;
    }
    expectSavedOnce();
  }
  // The step of that index is shown, points at its widget, shows itself again after a pause and resume, and the tap
  // on its widget moves the tutorial on.
  void playStep(const std::vector<GuideStep>& steps, std::size_t i) {
    SCOPED_TRACE("step " + std::to_string(i + 1) + " of " + steps[i].screen);
    ASSERT_EQ(stepIndex(), static_cast<int>(i));
    ASSERT_FALSE(guide()->isPaused()) << "paused with tag " << guide()->getPauseTag();
    expectPointsAt(targetOf(steps[i]), i);

    guide()->pause(kGuideWaitForEffect, "test");
    EXPECT_EQ(stepIndex(), static_cast<int>(i));
    guide()->resume();
    EXPECT_EQ(stepIndex(), static_cast<int>(i));
    expectPointsAt(targetOf(steps[i]), i);

    touchOn(targetOf(steps[i]));
    if (i + 1 < steps.size()) {
      EXPECT_NE(stepIndex(), static_cast<int>(i)) << "the tap did not move on";
    }
  }

  // A tap on the widget, and the answers to what it sent.
  void touchOn(platform::ui::Widget* widget) {
    ScreenTest::touchWidget(widget);
    this->settle();
  }

  // The queries the section's taps sent beside its save, as expectSavedOnce() took them.
  Texts takeSentBesideSave() { return std::exchange(sent_, {}); }

  // The section is over, marked done and saved once; the player's copy is the server's.
  void expectSavedOnce() {
    this->settle();
    this->step();
    this->settle();
    EXPECT_FALSE(guide()->isPlayingGuide());
    std::string progress = progressBefore_;
    if (progress.size() <= kSectionId) progress.resize(kSectionId + 1, '0');
    progress[kSectionId] = '1';
    Texts saved;
    for (const std::string& query : this->takeQueries()) {
      (query.rfind("o=29000", 0) == 0 ? saved : sent_).push_back(query);
    }
    EXPECT_EQ(saved, Texts{"o=29000&t=" + progress});
    EXPECT_EQ(guide()->getProgress(), progress);
    EXPECT_EQ(this->player()->guide, progress);
  }

 private:
  platform::Ref<GuideProgressSaver> saver_{GuideProgressSaver::create()};
  std::string progressBefore_;
  Texts sent_;
};
