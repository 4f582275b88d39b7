/*
 * Drives the resource bars through a small scene: a bar is built from a written layout in place of
 * a placeholder, takes its numbers from the player's model and refreshes when one of its codes is
 * posted. The fixture prepares the scene, the panel factory and a logged-in player. Its helpers
 * change the model, post a code and tap a button as separate steps, and keeping change and post
 * apart is what shows which codes a bar follows. Taps open and close windows, which the tests look
 * up in the popup manager.
 */
#include <algorithm>

#include "ModelTest.h"
#include "app/OvLayer.h"
#include "app/OvPanel.h"
#include "app/OvSceneManager.h"
#include "app/PopupManager.h"
#include "app/ShellBridge.h"
#include "app/base/OvTimeManager.h"
#include "app/base/StaticData.h"
#include "app/base/ViewUpdateType.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "kit/KitWidgets.h"
#include "kit/OvButton.h"
#include "kit/OvText.h"
#include "kit/OvTimer.h"
#include "kit/ResourceBar1.h"
#include "kit/ResourceBar2.h"
#include "kit/ResourceBar3.h"
#include "kit/ResourceBar4.h"
#include "platform/NotificationCenter.h"
#include "platform/Touch.h"
#include "support/client/ClientTest.h"
#include "support/client/LayoutBuilder.h"

namespace {

// A bare panel that carries only its name, so a test can tell which window was opened without any
// window's layout.
class NamedPanel : public OvPanel {
 public:
  static NamedPanel* create(int name) {
    auto* panel = platform::makeInitialized<NamedPanel>();
    panel->panelName_ = static_cast<PanelName>(name);
    return panel;
  }
};

// Replaces the factory the bars ask for their windows. The name given here is also the queue
// number under which the tests look for the panel.
class PanelFactory : public ResourceBarPanels {
 public:
  OvPanel* createMiningPanel() override { return NamedPanel::create(kPanelMining); }
  OvPanel* createChargeLayer() override { return NamedPanel::create(kPanelCharge); }
  OvPanel* createBuyAPPanel() override { return NamedPanel::create(kPanelBuyAP); }
};

// With ignoreSize off the button keeps its 60 by 40, which gives tap() a box to hit. Callers place
// buttons at least 150 apart, so the boxes don't overlap.
LayoutBuilder button(const std::string& name, double x) {
  return LayoutBuilder("Button", name).set("ignoreSize", false).size(60, 40).position(x, 0).touch();
}

}  // namespace

class ResourceBarTest : public ClientTest {
 protected:
  // The layout and the widget types are in place before any bar is built. The login comes last, so
  // each test starts with 500 gold, 20 diamonds, 37 of 120 AP and 100 seconds to the next AP.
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
    ResourceBarPanels::set(&panels_);
    ShellBridge::installManagers();
    platform::Scene* scene = platform::Scene::create();
    scene->setTag(kSceneMain);
    scene->addChild(OvLayer::create());
    OvSceneManager::sharedManager()->SetCurrentScene(scene, kSceneRun);
    step();
    OvTimeManager::getInstance()->start();
    login(500, 100);
  }
  // The body runs before panels_ is destroyed, so the pointer set in the constructor is cleared
  // while its target still exists.
  ~ResourceBarTest() override {
    ResourceBarPanels::set(nullptr);
    ShellBridge::uninstallManagers();
  }

  // The login answer stores the resources without their own codes; its AP comes in 100 seconds.
  static void login(int gold, int apRefreshSeconds) {
    const rapidjson::Document answer = parseJson(platform::format(
        R"({"level":1,"maxAP":120,"AP":37,"gold":%d,"diamond":20,"APRefreshTime":%d})", gold, apRefreshSeconds));
    player()->InitWithJson(answer);
  }
  static PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }

  static platform::ui::Layout* root() { return OvSceneManager::sharedManager()->getCurrentRootWidget(); }
  // A bar in place of a placeholder on the screen.
  static ResourceBar2* placeBar() {
    auto* placeholder = platform::ui::Widget::create();
    placeholder->setPosition({0, 880});
    root()->addChild(placeholder, 7);
    return ResourceBar2::create(placeholder);
  }
  // Sends a code without touching the model, the reverse of login(), which changes the model
  // without a bar's own code.
  static void post(int code) {
    platform::NotificationCenter::getInstance()->postNotification("updateViewNotification",
                                                                  platform::Integer::create(code));
  }
  static void tap(platform::ui::Widget* widget) {
    // The world box takes in the bar's own position, so the touch lands on the button's middle
    // wherever the bar stands.
    const platform::Rect box = widget->getWorldBoundingBox();
    platform::TouchDispatcher::getInstance()->tap(
        {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
    step();
  }

  PanelFactory panels_;
};

TEST_F(ResourceBarTest, ItShowsTheResourcesAndFollowsTheirCodesOnlyOnTheStage) {
  ResourceBar2* bar = placeBar();
  EXPECT_EQ(bar->getPosition(), (platform::Point{0, 880}));
  EXPECT_EQ(bar->getZOrder(), 7);
  EXPECT_EQ(bar->getText("APTF")->getText(), "37/120");
  EXPECT_EQ(bar->getText("GoldTF")->getText(), "500");

  login(600, 100);  // "Everything changed" is not one of the bar's codes.
  EXPECT_EQ(bar->getText("GoldTF")->getText(), "500");
  post(3);
  EXPECT_EQ(bar->getText("GoldTF")->getText(), "600");
  // The gold changes without its code; the bar's codes bring it up to date, no other code does.
  std::string shown = "600";
  // Each round stores its own gold amount, so a stale text can be told from a fresh one: at code 3
  // the text turns to 1003, and a code the bar doesn't follow leaves the last amount standing.
  for (int code = 0; code < kViewUpdateTypeCount; ++code) {
    SCOPED_TRACE(code);
    login(1000 + code, 100);
    post(code);
    // Any of these three codes refreshes the whole bar, the gold text too.
    if (code == kViewUpdateAP || code == kViewUpdateGold || code == kViewUpdateDiamond) {
      shown = std::to_string(1000 + code);
    }
    EXPECT_EQ(bar->getText("GoldTF")->getText(), shown);
  }
  // The gold goes back to 600 silently. The diamond code that follows brings this amount onto the
  // bar as well, and the check after the removal counts on it.
  login(600, 100);
  player()->setDiamond(25);
  EXPECT_EQ(bar->getText("DiamondTF")->getText(), "25");

  // Holds the bar while it has no parent, so that the removal can't free it before the next
  // checks.
  const platform::Ref<ResourceBar2> kept{bar};
  bar->removeFromParent();
  // Off the stage the bar misses this post and keeps 600.
  player()->setGold(700);
  EXPECT_EQ(bar->getText("GoldTF")->getText(), "600");
  root()->addChild(bar);  // Every entry brings it up to date.
  EXPECT_EQ(bar->getText("GoldTF")->getText(), "700");
}

TEST_F(ResourceBarTest, TheCountDownFollowsTheAPTimeoutAndRestartsAtTheFullInterval) {
  ResourceBar2* bar = placeBar();
  EXPECT_EQ(bar->getTimer()->getTime(), 100);
  EXPECT_EQ(bar->getTimer()->getName(), ResourceBar2::kTimerName);
  // Half a second past the 100, the timer has run out once and started again, and no full second
  // of the new 360 is gone.
  director()->runFor(100.5);
  EXPECT_EQ(bar->getTimer()->getTime(), 360);
  EXPECT_TRUE(bar->getTimer()->isRunning());

  // The 42 is the new number of seconds to the next AP; the running timer takes it over in place
  // of 360.
  player()->resetPlayerInfo(37, 42, parseJson("[]"), false);
  EXPECT_EQ(bar->getTimer()->getTime(), 42);
  EXPECT_TRUE(bar->getTimer()->isRunning());
}

TEST_F(ResourceBarTest, EachButtonOpensItsWindowAndASecondTapClosesIt) {
  ResourceBar2* bar = placeBar();
  PopupManager* popups = PopupManager::getInstance();
  const struct {
    OvButton* button;
    int queue;
  } cases[] = {{bar->getButton("GetGoldButton"), kPanelMining},
               {bar->getButton("GetDiamondButton"), kPanelCharge},
               {bar->getButton("GetAPButton"), kPanelBuyAP}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.queue);
    tap(c.button);
    OvPanel* panel = popups->getShowingPanel(c.queue);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), root());
    // The second tap must empty the queue too: if it stayed open after the mining window, the
    // recharge window would join it instead of showing in its own queue.
    tap(c.button);
    EXPECT_EQ(popups->getShowingPanel(c.queue), nullptr);
    EXPECT_FALSE(popups->hasActiveQueue());
  }
  // With a queue open, the mining and recharge windows join it.
  popups->addPopup(NamedPanel::create(kPanelStore), nullptr, kPanelStore);
  // The store panel holds the open queue, so the mining panel is found at the end of that queue,
  // not in its own.
  tap(bar->getButton("GetGoldButton"));
  EXPECT_EQ(popups->getLastPanelFromQueue(kPanelStore)->getPanelName(), kPanelMining);
}

TEST_F(ResourceBarTest, ANullPlaceholderIsAPreconditionFailure) {
  EXPECT_EQ(ResourceBar2::create(nullptr), nullptr);
  const Texts problems = takeProblems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_THAT(problems[0], testing::HasSubstr("ResourceBar2::create source can`t be NULL"));
}

// The other bars: their own texts and codes, and their buttons open and close the windows as ResourceBar2's do.
TEST_F(ResourceBarTest, TheOtherBarsShowTheirResourcesAndOpenTheirWindows) {
  const auto layout = [](std::vector<std::string> texts, std::vector<std::string> buttons) {
    LayoutBuilder bar("Layout", "bar");
    bar.size(640, 80).child(LayoutBuilder("ImageView", "Meterial4Icon"));
    for (const std::string& text : texts) bar.child(LayoutBuilder("Label", text));
    double x = 0;
    // x grows before the button is made, so the first stands at 150 and the second at 300.
    for (const std::string& name : buttons) bar.child(button(name, x += 150));
    return bar.json();
  };
  writeResource(ResourceBar1::kLayoutFile,
                layout({"GoldTF", "SpiritTF", "Material4TF", "Material5TF"}, {"GetGoldButton", "GetMeterialButton"}));
  writeResource(ResourceBar3::kLayoutFile, layout({"GoldTF"}, {"GetGoldButton"}));
  writeResource(ResourceBar4::kLayoutFile, layout({"DiamondTF", "SpiritTF", "Material4TF", "Material5TF"},
                                                  {"GetDiamondButton", "GetMeterialButton"}));
  player()->setSpirit(9);
  struct Case {
    const char* name;
    std::function<ResourceBarWidget*(platform::ui::Widget*)> create;
    Texts shown;  // the texts in order of the texts' names below
    Texts names;
    Texts changed;  // after gold 800, diamonds 30 and spirit 12
    std::vector<int> codes;
    const char* windowButton;
    int window;
  };
  // The login answer stores the resources without their own codes.
  const auto silently = [](int gold, int diamonds, int spirit) {
    // EXPPool is the field that fills the spirit, so a value of 12 is what SpiritTF shows after
    // the next refresh.
    player()->InitWithJson(parseJson(
        platform::format(R"({"level":1,"maxAP":120,"AP":37,"gold":%d,"diamond":%d,"EXPPool":%d,"APRefreshTime":100})",
                         gold, diamonds, spirit)));
  };
  // The materials stay 0 in both sets of texts, as no step here changes them. Their code is still
  // listed because it refreshes the whole bar: on ResourceBar1 it turns the gold from 500 to 800.
  const Case cases[] = {
      {"ResourceBar1",
       [](platform::ui::Widget* p) { return ResourceBar1::create(p); },
       {"500", "9", "0", "0"},
       {"GoldTF", "SpiritTF", "Material4TF", "Material5TF"},
       {"800", "12", "0", "0"},
       {kViewUpdateSpirit, kViewUpdateGold, ResourceBarWidget::kViewUpdateMaterial},
       "GetGoldButton",
       kPanelMining},
      {"ResourceBar3",
       [](platform::ui::Widget* p) { return ResourceBar3::create(p); },
       {"500"},
       {"GoldTF"},
       {"800"},
       {kViewUpdateGold},
       "GetGoldButton",
       kPanelMining},
      {"ResourceBar4",
       [](platform::ui::Widget* p) { return ResourceBar4::create(p); },
       {"20", "9", "0", "0"},
       {"DiamondTF", "SpiritTF", "Material4TF", "Material5TF"},
       {"30", "12", "0", "0"},
       {kViewUpdateSpirit, kViewUpdateDiamond, ResourceBarWidget::kViewUpdateMaterial},
       "GetDiamondButton",
       kPanelCharge},
  };
  auto textsOf = [](ResourceBarWidget* bar, const Texts& names) {
    Texts texts;
    // A missing label becomes the word none, so the comparison fails with a readable text instead
    // of a null access.
    for (const std::string& name : names) texts.push_back(bar->getText(name) ? bar->getText(name)->getText() : "none");
    return texts;
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // The row before ended with 800, 30 and 12, so the start values are set again before the bar
    // is built.
    player()->setGold(500);
    player()->setDiamond(20);
    player()->setSpirit(9);
    auto* placeholder = platform::ui::Widget::create();
    placeholder->setPosition({0, 880});
    root()->addChild(placeholder, 7);
    ResourceBarWidget* bar = row.create(placeholder);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getParent(), root());
    EXPECT_EQ(bar->getZOrder(), 7);
    EXPECT_EQ(textsOf(bar, row.names), row.shown);
    // The resources change without their codes; each code of the bar brings it up to date, no other code does.
    for (int code = 0; code < kViewUpdateTypeCount; ++code) {
      SCOPED_TRACE(code);
      const bool followed = std::ranges::find(row.codes, code) != row.codes.end();
      silently(800, 30, 12);
      post(code);
      EXPECT_EQ(textsOf(bar, row.names), followed ? row.changed : row.shown);
      // The old amounts come back and the same code is posted again, so the next round starts from
      // the shown texts. A followed code takes the gold of ResourceBar3 from 500 to 800 and back;
      // with another code it stays 500.
      silently(500, 20, 9);
      post(code);
      EXPECT_EQ(textsOf(bar, row.names), row.shown);
    }
    player()->setGold(800);
    player()->setDiamond(30);
    player()->setSpirit(12);
    EXPECT_EQ(textsOf(bar, row.names), row.changed) << "the model's own posts";

    PopupManager* popups = PopupManager::getInstance();
    tap(bar->getButton(row.windowButton));
    ASSERT_NE(popups->getShowingPanel(row.window), nullptr);
    tap(bar->getButton(row.windowButton));
    EXPECT_EQ(popups->getShowingPanel(row.window), nullptr);
    // ResourceBar3 has no such button and skips this step. On the other two bars a tap on it opens
    // no window.
    if (OvButton* material = bar->getButton("GetMeterialButton")) {
      tap(material);
      EXPECT_FALSE(popups->hasActiveQueue());
    }
    bar->removeFromParent();
  }
  EXPECT_EQ(ResourceBar1::create(nullptr), nullptr);
  EXPECT_EQ(ResourceBar3::create(nullptr), nullptr);
  EXPECT_EQ(ResourceBar4::create(nullptr), nullptr);
  const Texts problems = takeProblems();
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_THAT(problems[0], testing::HasSubstr("ResourceBar1::create source can`t be NULL"));
  EXPECT_THAT(problems[1], testing::HasSubstr("ResourceBar3::create source can`t be NULL"));
  EXPECT_THAT(problems[2], testing::HasSubstr("ResourceBar4::create source can`t be NULL"));
}
