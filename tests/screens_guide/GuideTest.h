/*
 * Gives the tutorial tests a screen that takes part in a guide and a fixture that sets up the
 * engine over a guide written in the test. The screen notes its steps, clears and button presses
 * in one list of texts, so a test can check their order across engine and widgets. The fixture
 * writes the screen's layout and images first, then a test calls setupGuide, registers the screen
 * and triggers a section.
 */
#pragma once

#include <string>

#include "kit/UIScreenMask.h"
#include "screens/guide/GuideComponent.h"
#include "screens/guide/GuideManager.h"
#include "support/screen/ScreenFixture.h"

// A screen taking part in the tutorial: subSeq 1 points at "TargetBtn"; other cases show nothing. Its buttons note
// their presses with the step index current at that moment.
class GuideScreen : public OvLayer, public GuideComponent {
 public:
  // The list is kept by pointer and must outlive the screen. It is set after init has run, so
  // nothing called from init may note an event.
  static GuideScreen* create(Texts& events, const std::string& name = "GuideScreen") {
    auto* screen = platform::makeInitialized<GuideScreen>(nullptr);
    if (screen) {
      screen->events_ = &events;
      screen->setComponentName(name);
    }
    return screen;
  }

  using OvLayer::init;
  bool init(platform::Object* data) override {
    if (!OvLayer::init(data)) return false;
    platform::ui::Widget* layout = platform::ui::LayoutReader::getInstance()->widgetFromFile("_guideScreen.json");
    if (!layout) return false;
    addWidget(layout);
    for (const char* name : {"TargetBtn", "OtherBtn"}) {
      layout->getChildByName(name)->addTouchEventListener({this, &GuideScreen::onButton});
    }
    return true;
  }

  void guideProcess(GuideData* step) override {
    GuideComponent::guideProcess(step);
    GuideManager* guide = GuideManager::getInstance();
    // Dropped first, so that a step with another subSeq does not keep the target of the step
    // before it.
    guide->setTargetWidget(nullptr);
    events_->push_back(getComponentName() + " step " + std::to_string(step->subSeq));
    if (step->subSeq == 1) {
      platform::ui::Widget* target = getRootWidget()->getChildByName("TargetBtn");
      guide->setTargetWidget(target);
      guide->showScreenMask(target, getRootWidget());
      // Read after showScreenMask, which sets the area. The indicator goes to its middle: a hole
      // at (50, 75) of 100 by 50 gives (100, 100).
      const platform::Rect hole = guide->getMaskedArea();
      guide->showClickIndicator({hole.origin.x + hole.size.width / 2, hole.origin.y + hole.size.height / 2}, step->text,
                                step->textPos, getRootWidget());
    }
  }
  void guideClear() override {
    GuideComponent::guideClear();
    events_->push_back(getComponentName() + " clear");
  }

 private:
  void onButton(platform::Object* sender, platform::ui::TouchEventType type) {
    if (type != platform::ui::TouchEventType::kEnded) return;
    events_->push_back(static_cast<platform::ui::Widget*>(sender)->getName() + " pressed at step " +
                       std::to_string(GuideManager::getInstance()->getCrtStepIndex()));
  }

  Texts* events_ = nullptr;
};

class GuideTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    writeImage("box.png", 240, 90);
    configure({{"guideTextBG", "box.png"}, {"guideSectionNum", "3"}});
    writeLayout(
        "_guideScreen.json",
        LayoutBuilder("Layout", "GuideScreenLayout")
            .size(640, 960)
            .child(
                LayoutBuilder("Button", "TargetBtn").set("ignoreSize", false).size(100, 50).position(100, 100).touch())
            .child(
                LayoutBuilder("Button", "OtherBtn").set("ignoreSize", false).size(100, 50).position(400, 600).touch()));
  }

  static GuideManager* guide() { return GuideManager::getInstance(); }

  // Sets the engine up over a guide file of the test's own.
  void setupGuide(const std::string& xml, const std::string& progress = "") {
    // The progress has to be there before setup, which leaves out the sections already marked as
    // done in it.
    guide()->setProgress(progress);
    guide()->setup(GuideInfoLoader::parseGuideInfo(xml));
  }
};
