/*
 * Tests a bar that shows gold, diamonds and action points, with a countdown and three buttons that
 * open windows. The fixture writes a layout and a language pack, installs a fake player and a
 * panel factory through static setters, and makes a scene current, since the bar and its popups
 * live under that scene's root widget. Tests change the player's fields and then post a
 * notification code or put the bar back on the stage, which makes it read them again. Taps go
 * through the touch dispatcher to the buttons.
 */
#include "app/OvLayer.h"
#include "app/OvPanel.h"
#include "app/OvSceneManager.h"
#include "app/OvTimeManager.h"
#include "app/PopupManager.h"
#include "app/StaticData.h"
#include "kit/KitWidgets.h"
#include "kit/OvButton.h"
#include "kit/OvText.h"
#include "kit/OvTimer.h"
#include "kit/ResourceBar2.h"
#include "platform/NotificationCenter.h"
#include "platform/Touch.h"
#include "support/client/ClientTest.h"
#include "support/client/LayoutBuilder.h"

namespace {

// The fields are public so that a test can change the player behind the bar's back. A change
// announces nothing by itself, which lets the tests tell a bar that was refreshed from one that
// was not.
class FakePlayer : public ResourceBarModel {
 public:
  int getGold() const override { return gold; }
  int getDiamond() const override { return diamonds; }
  int getAP() const override { return ap; }
  int getMaxAP() const override { return 120; }
  unsigned getAPTimeoutId() const override { return apTimeout; }

  int gold = 500;
  int diamonds = 20;
  int ap = 37;
  unsigned apTimeout = 0;
};

// A bare panel that carries just a name, by which a test can recognise it in a popup queue.
class NamedPanel : public OvPanel {
 public:
  static NamedPanel* create(int name) {
    auto* panel = platform::makeInitialized<NamedPanel>();
    panel->panelName_ = static_cast<PanelName>(name);
    return panel;
  }
};

class PanelFactory : public ResourceBarPanels {
 public:
  OvPanel* createMiningPanel() override { return NamedPanel::create(kPanelMining); }
  OvPanel* createChargeLayer() override { return NamedPanel::create(kPanelCharge); }
  OvPanel* createBuyAPPanel() override { return NamedPanel::create(kPanelBuyAP); }
};

// The explicit size gives a tap an area to hit. At a width of 60, the buttons placed at 0, 200 and
// 400 do not overlap.
LayoutBuilder button(const std::string& name, double x) {
  return LayoutBuilder("Button", name).set("ignoreSize", false).size(60, 40).position(x, 0).touch();
}

}  // namespace

class ResourceBarTest : public ClientTest {
 protected:
  ResourceBarTest() {
    director()->setDesignSize({640, 960});
    registerKitWidgets();
    writeResource("_com_resourceBar2.json", LayoutBuilder("Layout", "bar")
                                                .size(640, 80)
                                                .child(LayoutBuilder("Label", "GoldTF"))
                                                .child(LayoutBuilder("Label", "DiamondTF"))
                                                .child(LayoutBuilder("Label", "APTF"))
                                                .child(LayoutBuilder("Label", "APTimer"))
                                                .child(button("GetGoldButton", 0))
                                                .child(button("GetDiamondButton", 200))
                                                .child(button("GetAPButton", 400))
                                                .json());
    writePropertyList("languagePack1", {{"MSTimeFormat", "%M:%S"}});
    OvLanguage::setLanguage(1);
    // The setters receive pointers to members of this fixture, which are valid for as long as the
    // test runs.
    ResourceBarModel::set(&player_);
    ResourceBarPanels::set(&panels_);
    platform::Scene* scene = platform::Scene::create();
    scene->setTag(kSceneMain);
    scene->addChild(OvLayer::create());
    // root() asks the manager for the current scene, so this has to come before a bar is placed.
    OvSceneManager::sharedManager()->SetCurrentScene(scene, kSceneRun);
    step();
    OvTimeManager::getInstance()->start();
  }
  // Withdraws both pointers while the members still exist; they are destroyed after this body, and
  // the static setters would otherwise be left with dangling addresses.
  ~ResourceBarTest() override {
    ResourceBarModel::set(nullptr);
    ResourceBarPanels::set(nullptr);
  }

  static platform::ui::Layout* root() { return OvSceneManager::sharedManager()->getCurrentRootWidget(); }
  // A bar in place of a placeholder on the screen.
  static ResourceBar2* placeBar() {
    auto* placeholder = platform::ui::Widget::create();
    placeholder->setPosition({0, 880});
    root()->addChild(placeholder, 7);
    return ResourceBar2::create(placeholder);
  }
  // Sends a code as a boxed integer, the way the bar gets to hear that a value changed.
  static void post(int code) {
    platform::NotificationCenter::getInstance()->postNotification("updateViewNotification",
                                                                  platform::Integer::create(code));
  }
  static void tap(platform::ui::Widget* widget) {
    // Aims at the centre in world coordinates, so the tap finds the button wherever its parents
    // stand.
    const platform::Rect box = widget->getWorldBoundingBox();
    platform::TouchDispatcher::getInstance()->tap(
        {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
    step();
  }

  FakePlayer player_;
  PanelFactory panels_;
};

TEST_F(ResourceBarTest, ItShowsTheResourcesAndFollowsTheirCodesOnlyOnTheStage) {
  ResourceBar2* bar = placeBar();
  EXPECT_EQ(bar->getPosition(), (platform::Point{0, 880}));
  EXPECT_EQ(bar->getZOrder(), 7);
  EXPECT_EQ(bar->getAPText()->getText(), "37/120");
  EXPECT_EQ(bar->getGoldText()->getText(), "500");

  player_.gold = 600;
  player_.diamonds = 25;
  post(1);  // Experience: not the bar's.
  EXPECT_EQ(bar->getGoldText()->getText(), "500");
  // One code refreshes both amounts, gold and diamonds.
  post(3);
  EXPECT_EQ(bar->getGoldText()->getText(), "600");
  EXPECT_EQ(bar->getDiamondText()->getText(), "25");

  // Removal drops the parent's reference; this one keeps the bar alive so it can be examined off
  // the stage and added again.
  const platform::Ref<ResourceBar2> kept{bar};
  bar->removeFromParent();
  player_.gold = 700;
  // The same code that worked above must pass the bar by now, and the text stays at 600.
  post(3);
  EXPECT_EQ(bar->getGoldText()->getText(), "600");
  root()->addChild(bar);  // Every entry brings it up to date.
  EXPECT_EQ(bar->getGoldText()->getText(), "700");
}

TEST_F(ResourceBarTest, TheCountDownFollowsTheAPTimeoutAndRestartsAtTheFullInterval) {
  // The player hands out the id of this timeout, and the bar takes the time left from it. It is
  // set before the bar is made, so the timer starts at 100.
  player_.apTimeout = OvTimeManager::getInstance()->setTimeout(100, {}, true);
  ResourceBar2* bar = placeBar();
  EXPECT_EQ(bar->getTimer()->getTime(), 100);
  EXPECT_EQ(bar->getTimer()->getName(), ResourceBar2::kTimerName);
  // Runs half a second past the end: the timer has started over at 360 and has not yet lost a
  // whole second.
  director()->runFor(100.5);
  EXPECT_EQ(bar->getTimer()->getTime(), 360);
  EXPECT_TRUE(bar->getTimer()->isRunning());

  player_.apTimeout = OvTimeManager::getInstance()->setTimeout(42, {}, true);
  // The player's id now names another timeout. The code makes the bar look again, and the timer
  // jumps from the running interval to 42.
  post(28);
  EXPECT_EQ(bar->getTimer()->getTime(), 42);
  EXPECT_TRUE(bar->getTimer()->isRunning());
}

TEST_F(ResourceBarTest, EachButtonOpensItsWindowAndASecondTapClosesIt) {
  ResourceBar2* bar = placeBar();
  PopupManager* popups = PopupManager::getInstance();
  // The queue number doubles as the name of the panel that the factory makes for that button.
  const struct {
    OvButton* button;
    int queue;
  } cases[] = {
      {bar->getGoldButton(), kPanelMining}, {bar->getDiamondButton(), kPanelCharge}, {bar->getAPButton(), kPanelBuyAP}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.queue);
    tap(c.button);
    OvPanel* panel = popups->getShowingPanel(c.queue);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), root());
    tap(c.button);
    EXPECT_EQ(popups->getShowingPanel(c.queue), nullptr);
    // The queue has to be gone as well as the panel, because an open queue changes where the next
    // window goes, as the end of this test shows.
    EXPECT_FALSE(popups->hasActiveQueue());
  }
  // With a queue open, the mining and recharge windows join it.
  popups->addPopup(NamedPanel::create(kPanelStore), nullptr, kPanelStore);
  tap(bar->getGoldButton());
  // The panel is the last one in the store's queue, not the first of a queue of its own.
  EXPECT_EQ(popups->getLastPanelFromQueue(kPanelStore)->getPanelName(), kPanelMining);
}

TEST_F(ResourceBarTest, ANullPlaceholderIsAPreconditionFailure) {
  EXPECT_EQ(ResourceBar2::create(nullptr), nullptr);
  const Texts problems = takeProblems();
  ASSERT_EQ(problems.size(), 1u);
  // Compares a part of the message, so text around it does not matter; the count above ensures
  // that the failure is reported once.
  EXPECT_THAT(problems[0], testing::HasSubstr("ResourceBar2::create source can`t be NULL"));
}
