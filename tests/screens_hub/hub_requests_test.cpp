// What the hub does when the models or other screens call on it: a new day, a secret point, and the requests to open
// a panel by its code (the campaign map at a point among them).

#include <gmock/gmock.h>

#include "HubTest.h"
#include "data/DailyTaskVO.h"
#include "data/ExploreFunction.h"
#include "data/StoreFunction.h"
#include "data/tables/DataManager.h"
#include "kit/OvPageView.h"
#include "kit/OvViewStack.h"
#include "kit/RGBALayout.h"
#include "screens/cards/CardInfoPopups.h"
#include "screens/cards/MagicPanel.h"
#include "screens/cards/PlayerPackagePanel.h"
#include "screens/events/HuodongLayer.h"
#include "screens/events/TargetRewardPanel.h"
#include "screens/guide/DialogView.h"
#include "screens/modes/BigPointLayer.h"
#include "screens/modes/DailyCopyLayer.h"
#include "screens/modes/HideChapter.h"
#include "screens/modes/SmallPointLayer.h"
#include "screens/shop/BuyCardNew.h"
#include "screens/social/DailyTaskPanel.h"
#include "support/client/ClientLayouts.h"

namespace {

// The hub over the login fixture's campaign (chapter 1 with points 101 to 103 reached, chapter 2 open at 201), with
// the campaign map's layouts and the story dialog's.
class HubRequestTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    for (const auto& [file, json] : client_layouts::campaignLayouts()) writeResource(file, json);
    writeCardLayout(CARD_SIZE::kMedium);  // the stage's monsters
    writeDialogLayout();
    configure(
        {{"getChatInfoLongInterval", "60"}, {"dramaResourceFolder", "drama"}, {"secretPointOpenDrama", "secret"}});
    writeResource("drama/secret.xml", R"(<d><l seq="1" name="Scout" content="A secret point"/></d>)");
    loginFromFixture();
    RemindFunction::getInstance()->setHasSignedIn(true);
    showHub();
    takeViewCodes();
  }
  void TearDown() override {
    PopupManager::getInstance()->removeAllPopup();
    settle();
    takeProblems();  // the layouts of the panels other than the map are their suites'
    takeShownByEnvelope();
    HubTest::TearDown();
  }

  static PopupManager* popups() { return PopupManager::getInstance(); }
  static BigPointLayer* map() { return dynamic_cast<BigPointLayer*>(hub()->getKeptPanel(kPanelBigPoint)); }
  static DialogView* dialog() { return dynamic_cast<DialogView*>(root()->getChildByName("DialogView")); }
  // The line the story dialog shows; empty without one.
  static std::string shownLine() {
    return dialog() ? dialog()->getLeftContainer()->getChild<platform::ui::Label>("ContentTF")->getText() : "";
  }
  // The stories before and after the battle of that key, of a line each; the table of stories, to name others.
  platform::Dictionary* writeStories(const std::string& key, const std::string& before, const std::string& after) {
    platform::Dictionary* stories = DataManager::getInstance()->getDramaDictionary();
    if (!stories) return nullptr;
    stories->set(key + "BeforeBattle", platform::String::create("before"));
    stories->set(key + "AfterBattle", platform::String::create("after"));
    writeResource("drama/before.xml", R"(<d><l seq="1" name="Scout" content=")" + before + R"("/></d>)");
    writeResource("drama/after.xml", R"(<d><l seq="1" name="Scout" content=")" + after + R"("/></d>)");
    return stories;
  }
  static void request(int panel, int argument = 0) {
    platform::NotificationCenter::getInstance()->postNotification(kRequestForOpenPanelNotification,
                                                                  OpenPanelRequestData::create(panel, argument));
    step();
  }
};

// A new day clears the sign-in of the day before (and says so), offers the sign-in panel and starts the day's count of
// AP purchases again.
TEST_F(HubRequestTest, ANewDayClearsTheSignInAndOffersTheSignInPanel) {
  struct Case {
    const char* name;
    bool signedIn;
    std::vector<int> codes;
  };
  for (const Case& row : {Case{"signed in yesterday", true, {kViewUpdateSignedIn}}, Case{"not signed in", false, {}}}) {
    SCOPED_TRACE(row.name);
    RemindFunction::getInstance()->setHasSignedIn(row.signedIn);
    StoreFunction::getInstance()->setBuyAPTimes(3);
    takeViewCodes();
    platform::NotificationCenter::getInstance()->postNotification(kNewDayComesNotification);
    step();
    EXPECT_FALSE(RemindFunction::getInstance()->getHasSignedIn());
    std::vector<int> codes = takeViewCodes();
    std::erase_if(codes, [](int code) { return code != kViewUpdateSignedIn; });
    EXPECT_EQ(codes, row.codes);
    EXPECT_NE(dynamic_cast<TargetRewardPanel*>(popups()->getShowingPanel(kPanelTargetReward)), nullptr);
    EXPECT_EQ(StoreFunction::getInstance()->getBuyAPTimes(), 0);
    popups()->removeAllPopup();
    settle();
  }
}

// A secret point that appears opens the campaign map afresh, over whatever showed, and tells its story; one that goes
// away changes nothing here.
TEST_F(HubRequestTest, ASecretPointThatAppearsReopensTheMapAndTellsItsStory) {
  ASSERT_NE(map(), nullptr);
  ExploreFunction::getInstance()->setSecretPointInfo(0, 0);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_FALSE(popups()->hasActiveQueue());

  // The map closed: it opens.
  ExploreFunction::getInstance()->setSecretPointInfo(7, kNoon + 600);
  step();
  EXPECT_EQ(popups()->getLastPanelFromQueue(kPanelBigPoint), map());
  ASSERT_NE(dialog(), nullptr);
  EXPECT_THAT(takeProblems(), testing::Not(testing::Contains(testing::HasSubstr("not poped"))));
  dialog()->removeFromParent();
  ExploreFunction::getInstance()->setSecretPointInfo(0, 0);
  popups()->removeAllPopup();
  step();

  // The map showing, under a stage: it opens afresh.
  touchButton("exploreButton");
  ASSERT_TRUE(map()->isShowing());
  request(10, 201);
  ASSERT_NE(popups()->getLastPanelFromQueue(kPanelBigPoint), map()) << "the point's panel over the map";
  ExploreFunction::getInstance()->setSecretPointInfo(7, kNoon + 600);
  step();
  EXPECT_EQ(popups()->getOpenQueues(), std::vector<int>{kPanelBigPoint});
  EXPECT_EQ(popups()->getLastPanelFromQueue(kPanelBigPoint), map());
  EXPECT_TRUE(map()->getSecretPoint()->isVisible());
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->getParent(), hub()->getRootWidget());
  EXPECT_EQ(dialog()->getLeftContainer()->getChild<platform::ui::Label>("ContentTF")->getText(), "A secret point");

  dialog()->removeFromParent();
  ExploreFunction::getInstance()->setSecretPointInfo(0, 0);
  step();
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_EQ(popups()->getLastPanelFromQueue(kPanelBigPoint), map());
}

// A story the hub cannot show (its dialog's layout unreadable) is passed over, as one whose drama is missing.
TEST_F(HubRequestTest, AStoryWithoutItsDialogLayoutIsPassedOver) {
  writeResource("NPCDialog.json", "");
  ExploreFunction::getInstance()->setSecretPointInfo(7, kNoon + 600);
  step();
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_EQ(popups()->getLastPanelFromQueue(kPanelBigPoint), map());
}

// A request to open a panel by its code closes every window first, then opens the panel of that code; the campaign
// map's request names a point (a point id, else a chapter's hidden point, or nothing).
TEST_F(HubRequestTest, AnOpenPanelRequestClosesEveryWindowAndOpensThePanelOfItsCode) {
  struct Case {
    const char* name;
    int panel;
    int argument;
    int queue;         // where the panel opens; 0 for nothing
    int shownChapter;  // the map's page, for the map's requests
    int top;           // the panel on top of the map's queue, for the map's requests
  };
  const Case cases[] = {
      {"the map at a point", 10, 201, kPanelBigPoint, 2, kPanelSmallPoint},
      {"the map at a point of chapter 1", 10, 102, kPanelBigPoint, 1, kPanelSmallPoint},
      {"the map at a chapter's hidden point", 10, 2, kPanelBigPoint, 2, kPanelHideChapter},
      {"the map at a chapter", 10, 200, kPanelBigPoint, 2, kPanelBigPoint},
      {"the map alone", 10, 0, kPanelBigPoint, 1, kPanelBigPoint},
      {"the events at their second tab", 40, 0, kPanelHuodong, 0, 0},
      {"the card store", 41, 0, kPanelBuyCardNew, 0, 0},
      {"the daily copy", 76, 0, kPanelDailyCopy, 0, 0},
      {"an unknown code", 11, 0, 0, 0, 0},
  };
  player()->setLevel(99);  // every panel open: their own gates are their suites' concern
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    map()->setChapter(1);
    touchButton("ArmyButton");
    ASSERT_TRUE(popups()->hasActiveQueue());
    request(row.panel, row.argument);
    settle();
    EXPECT_EQ(popups()->getOpenQueues(), row.queue ? std::vector<int>{row.queue} : std::vector<int>{});
    EXPECT_FALSE(hub()->getKeptPanel(kPanelArmy)->isShowing());
    if (row.panel == 10) {
      EXPECT_TRUE(map()->isShowing());
      EXPECT_EQ(map()->getPageList()->getCurPageIndex() + 1, row.shownChapter);
      OvPanel* top = popups()->getLastPanelFromQueue(kPanelBigPoint);
      EXPECT_EQ(top ? top->getPanelName() : -1, row.top);
      if (auto* point = dynamic_cast<SmallPointLayer*>(top)) {
        EXPECT_EQ(point->getData()->getPID(), row.argument);
      }
    }
    popups()->removeAllPopup();
    settle();
  }
}

// The daily task list hands the hub the task whose screen the player wants: each of the sixteen types opens its
// screen, at its tab where it has tabs, and any other type nothing.
TEST_F(HubRequestTest, EachQuickOpenTypeOfATaskOpensItsScreen) {
  // A window with its close button, its view stack and a bar of tab buttons.
  const auto tabbed = [](const std::string& name, const std::string& close, const std::string& bar, const Texts& tabs) {
    LayoutBuilder row = box("Layout", bar, 0, 820, 640, 60);
    for (std::size_t i = 0; i < tabs.size(); ++i) row.child(client_layouts::button(tabs[i], 100.0 * i, 0));
    return LayoutBuilder("Layout", name)
        .size(640, 960)
        .child(client_layouts::button(close, 560, 900))
        .child(box("Layout", "ViewStack", 0, 0, 640, 800))
        .child(row);
  };
  writeLayout("_po_cardDebris.json", tabbed("Package", "CloseButton", "buttonpanel", {"CardButton", "ItemsButton"}));
  writeLayout("_magic.json", tabbed("Magic", "CloseButton", "ButtonBar", {"MagicButton", "CompositeButton"}));
  writeLayout("_huodong.json",
              tabbed("Huodong", "closeBtn", "buttonpanel", {"Button0", "Button1", "Button2", "Button3"}));
  player()->setLevel(99);  // every screen open: their own gates are their suites' concern
  // The last chapter whose hidden point is passed is 2.
  ExploreFunction::getInstance()->getChapterInfo(2)->setIsHiddenPointPass(1);
  ASSERT_EQ(ExploreFunction::getInstance()->getTheLastPassedHideChapter(), 2);
  const auto tabOf = [](int queue) {
    OvPanel* panel = popups()->getShowingPanel(queue);
    OvViewStack* stack = nullptr;
    if (auto* package = dynamic_cast<PlayerPackagePanel*>(panel)) stack = package->getViewStack();
    if (auto* magic = dynamic_cast<MagicPanel*>(panel)) stack = magic->getViewStack();
    if (auto* events = dynamic_cast<HuodongLayer*>(panel)) stack = events->getViewStack();
    return stack ? stack->getSelectedIndex() : -1;
  };
  struct Case {
    int type;
    int queue;        // where the screen opens; 0 for nothing
    int tab;          // its tab, -1 for a screen without tabs
    int chapter = 0;  // the map's page, for the map
  };
  const Case cases[] = {
      {1, kPanelBigPoint, -1},
      {2, kPanelBigPoint, -1},
      {3, kPanelRankBattle, -1},
      {4, kPanelTrainTower, -1},
      {5, kPanelHeroTraining, -1},
      {6, kPanelDailyCopy, -1},
      {7, kPanelBigPoint, -1, 2},
      {8, kPanelPlayerPackage, 0},
      {9, kPanelPlayerPackage, 0},
      {10, kPanelMagic, 1},
      {11, kPanelHuodong, 3},
      {12, kPanelTurnCard, -1},
      {13, kPanelTurnCard, -1},
      {14, kPanelFriend, -1},
      {15, kPanelMining, -1},
      {16, kPanelHuodong, 1},
      {0, 0, -1},
      {17, 0, -1},
  };
  auto* tasks = dynamic_cast<DailyTaskPanel*>(hub()->getKeptPanel(kPanelDailyTask));
  ASSERT_NE(tasks, nullptr);
  for (const Case& row : cases) {
    SCOPED_TRACE("type " + std::to_string(row.type));
    map()->setChapter(1);
    DailyTaskVO* task = DailyTaskVO::create({});
    task->btype = row.type;
    const platform::Ref<OvListItemRender> cell{platform::makeInitialized<OvListItemRender>()};
    cell->setData(task);
    tasks->onQuickOpenButtonClick(cell.get());
    settle();
    EXPECT_EQ(popups()->getOpenQueues(), row.queue ? std::vector<int>{row.queue} : std::vector<int>{});
    if (row.queue) {
      EXPECT_NE(popups()->getShowingPanel(row.queue), nullptr) << "nothing shows";
    }
    if (row.tab >= 0) {
      EXPECT_EQ(tabOf(row.queue), row.tab);
    }
    if (row.chapter) {
      EXPECT_EQ(map()->getPageList()->getCurPageIndex() + 1, row.chapter);
      EXPECT_EQ(popups()->getLastPanelFromQueue(kPanelBigPoint), map());
    }
    popups()->removeAllPopup();
    settle();
  }
}

// The stories around a point: the one before plays the first time the point's panel opens, which shows once it has been
// read; the one after plays when the point is won, and the panel closes. A story that cannot be read holds nothing up.
TEST_F(HubRequestTest, AStoryPlaysBeforeAPointOnceAndAnotherOnceItIsWon) {
  platform::Dictionary* stories = writeStories("201", "Go carefully", "Well fought");
  ASSERT_NE(stories, nullptr);
  SmallPointLayer* stage = map()->getSmallPointLayer();
  ASSERT_NE(stage, nullptr);

  request(10, 201);
  EXPECT_EQ(shownLine(), "Go carefully");
  EXPECT_EQ(stage->getParent(), nullptr) << "not before its story";
  for (int i = 0; i < 10; ++i) step(0.1f);
  touchWidget(dialog());
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_NE(stage->getParent(), nullptr);

  // Once only.
  request(10, 201);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_NE(stage->getParent(), nullptr);

  // A story whose lines cannot be read: the panel shows at once.
  SmallPoint* point = ExploreFunction::getInstance()->getSmallPointInfo(201);
  point->dramaShown = false;
  stories->set("201BeforeBattle", platform::String::create("absent"));
  request(10, 201);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_NE(stage->getParent(), nullptr);
  takeProblems();

  point->setHasWin(true);
  step();
  EXPECT_EQ(shownLine(), "Well fought");
  EXPECT_FALSE(stage->isShowing());
}

// The stories around a hidden chapter: the one before plays the first time its panel opens, the one after once the
// reveal of its passed hidden point is over.
TEST_F(HubRequestTest, AStoryPlaysBeforeAHiddenChapterOnceAndAnotherAfterItsReveal) {
  platform::Dictionary* stories = writeStories("2", "A crypt", "A hero");
  ASSERT_NE(stories, nullptr);
  const auto readLine = [] {
    for (int i = 0; i < 10; ++i) step(0.1f);
    touchWidget(dialog());
  };
  const auto image = [](const char* name, double x, double y, double w, double h) {
    return LayoutBuilder("ImageView", name).set("ignoreSize", false).position(x, y).size(w, h);
  };
  writeLayout("_HideChapter.json",
              LayoutBuilder("Layout", "Hidden")
                  .size(640, 960)
                  .child(label("Name", 200, 900))
                  .child(box("Layout", "Card_main", 160, 300, 320, 400)
                             .child(image("Border", 0, 0, 320, 400).child(box("Layout", "Card", 0, 0, 307, 385))))
                  .child(box("Button", "FightingButton", 100, 100, 80, 50).touch())
                  .child(box("Button", "HireButton", 300, 100, 80, 50)
                             .touch()
                             .child(image("DiamondIcon", 0, 0, 20, 20))
                             .child(label("DiamondTF", 20, 0)))
                  .child(box("Button", "CloseButton", 560, 900, 80, 50).touch())
                  .child(image("Light", 320, 500, 60, 60)));
  writeCardLayout(CARD_SIZE::kLarge);  // the prize

  request(10, 2);
  auto* hidden = dynamic_cast<HideChapter*>(popups()->getLastPanelFromQueue(kPanelBigPoint));
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(shownLine(), "A crypt");
  EXPECT_EQ(hidden->getParent(), nullptr) << "not before its story";
  readLine();
  EXPECT_NE(hidden->getParent(), nullptr);
  hidden->beforeHide();
  step();
  request(10, 2);
  EXPECT_EQ(dialog(), nullptr) << "once only";
  hidden = dynamic_cast<HideChapter*>(popups()->getLastPanelFromQueue(kPanelBigPoint));
  ASSERT_NE(hidden, nullptr);

  ExploreFunction::getInstance()->getChapterInfo(2)->setIsHiddenPointPass(1);
  step();
  EXPECT_EQ(dialog(), nullptr) << "not during the reveal";
  for (int i = 0; i < 40 && !dialog(); ++i) step(0.1f);
  EXPECT_EQ(shownLine(), "A hero");
  EXPECT_TRUE(hub()->isTouchEnabled());
  takeProblems();  // the reveal's animation sheets are not written here
}

}  // namespace
