// The game modes' tutorial steps played through the tutorial engine: the campaign map and its stage panel, the hidden
// chapter and the practice, the daily copy, the train tower and the turn-card game. Each step points at the widget its
// screen names, the tap there moves on (and does what the widget does, opening the next step's screen), and the
// section is saved once at its end.

#include "kit/OvList.h"
#include "kit/OvPageView.h"
#include "platform/ui/ImageView.h"
#include "screens/modes/BigPointLayer.h"
#include "screens/modes/BigPointSubLayer.h"
#include "screens/modes/DailyCopyLayer.h"
#include "screens/modes/HideChapter.h"
#include "screens/modes/PracticeCard.h"
#include "screens/modes/SmallPointButtonProxy.h"
#include "screens/modes/SmallPointLayer.h"
#include "screens/modes/TrainTowerLayer.h"
#include "screens/modes/TurnCard.h"
#include "support/screen/GuideSteps.h"
#include "tests/screens_modes/DailyModeTest.h"

namespace {

using platform::ui::Widget;

class CampaignGuideTest : public GuideStepTest<ModeScreenTest> {
 protected:
  // The map over the hub, as the hub opens it.
  BigPointLayer* openMap() {
    if (!hub()) showHub();
    map_ = BigPointLayer::create();
    ShowWindowNotificationData::post(map_.get(), kPanelBigPoint, false);
    step();
    return map_.get();
  }
  BigPointSubLayer* page() const { return dynamic_cast<BigPointSubLayer*>(map_->getPageList()->getCurrentPage()); }
  // The widgets on the map's page shown.
  std::function<Widget*()> pointButton(int id) {
    return [this, id]() -> Widget* {
      SmallPointButtonProxy* button = page() ? page()->getSmallPointButtonByData(id) : nullptr;
      return button ? button->getImage() : nullptr;
    };
  }
  std::function<Widget*()> hiddenPoint() {
    return [this]() -> Widget* { return page() ? page()->getHiddenPoint() : nullptr; };
  }
  std::function<Widget*()> heroIcon() {
    return [this]() -> Widget* { return page() ? page()->getHeroIcon() : nullptr; };
  }

  platform::Ref<BigPointLayer> map_;
};

TEST_F(CampaignGuideTest, TheMapLeadsToAPointAndTheStagePanelThroughItsButtons) {
  struct Case {
    const char* name;
    int cardLimit;
    int secretID;
    std::vector<GuideStep> steps;
    Texts shown;
    int level = 10;
  };
  const auto secretButton = [this]() { return map_->getSecretPoint()->getChildByName("Btn"); };
  const Case cases[] = {
      {"a point, the stage panel's stars and back, the latest three stars",
       50,
       0,
       {{"BigPointLayer", 1, "105", "", pointButton(105)},
        {"SmallPointLayer", 2, "", "Image_2"},
        {"SmallPointLayer", 4, "", "BackButton"},
        {"BigPointLayer", 8, "", "", pointButton(110)}},
       {}},
      {"the formation",
       50,
       0,
       {{"BigPointLayer", 1, "201", "", pointButton(201)}, {"SmallPointLayer", 3, "", "layoutButton"}},
       {},
       40},
      {"the secret point, with four free slots",
       10,
       1000,
       {{"BigPointLayer", 3, "", "", secretButton}},
       {"toast Bag almost full"}},
      {"the stage panel's fight, with a full bag",
       6,
       0,
       {{"BigPointLayer", 1, "201", "", pointButton(201)}, {"SmallPointLayer", 1, "", "battleButton"}},
       {"alert Bag full", "toast Bag full"}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Campaign campaign;
    campaign.cardLimit = row.cardLimit;
    campaign.secretID = row.secretID;
    campaign.secretDeadTime = kNow + 600;
    campaign.level = row.level;
    loginCampaign(campaign);
    server.queueAnswer("15011", R"([{"o":15011,"status":0,"self":[],"other":[],"scope":"16,17,18"}])");
    startSection(row.steps);
    EXPECT_EQ(guide()->getPauseTag(), kGuideWaitForComponent) << "the map is not open yet";
    openMap();
    const std::size_t alertsBefore = alerts().size(), toastsBefore = toasts().size();
    playSection(row.steps);
    // Toasts and alerts stay over the next screen: the row's are those it added.
    Texts shown;
    const Texts alerted = alerts(), toasted = toasts();
    for (std::size_t i = alertsBefore; i < alerted.size(); ++i) shown.push_back("alert " + alerted[i]);
    for (std::size_t i = toastsBefore; i < toasted.size(); ++i) shown.push_back("toast " + toasted[i]);
    EXPECT_EQ(shown, row.shown);
    guide()->uninstall();
    popups()->removeAllPopup();
    show(OvLayer::create());
    takeEvents();
  }
}

// The map's steps that point at nothing: one waits while the stage panel is over the map and goes on once it closes;
// one shows the scroll hint on chapter 1 and goes on with the page turn.
TEST_F(CampaignGuideTest, TheMapWaitsForItsStagePanelToCloseAndForAPageTurn) {
  writeLayout("_guideScrollIndicator.json",
              LayoutBuilder("Layout", "GuideScroll").size(100, 100).child(image("indicator", 0, 0)));
  loginCampaign({});
  const std::vector<GuideStep> steps = {{"BigPointLayer", 1, "105", "", pointButton(105)},
                                        {"SmallPointLayer", 2, "", "Image_2"},
                                        {"BigPointLayer", 5},
                                        {"BigPointLayer", 6},
                                        {"BigPointLayer", 1, "201", "", pointButton(201)}};
  startSection(steps);
  openMap();
  playStep(steps, 0);
  playStep(steps, 1);
  popups()->removePopup(popups()->getShowingPanel(kPanelStarCondition));
  step();
  ASSERT_TRUE(map_->getSmallPointLayer()->isShowing());
  EXPECT_EQ(guide()->getPauseTag(), kGuideWaitForCampaignMapOnTop);
  expectPointsAtNothing();

  touch("BackButton");
  EXPECT_FALSE(map_->getSmallPointLayer()->isShowing());
  ASSERT_EQ(stepIndex(), 3);
  EXPECT_FALSE(guide()->isPaused());
  EXPECT_EQ(page()->getChapter()->number, 1);
  platform::ui::Widget* hint = map_->getChildByName("GuideScroll");
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->isVisible());
  expectPointsAtNothing();

  const platform::Point from = centreOf(map_->getPageList());
  auto* touches = platform::TouchDispatcher::getInstance();
  touches->touchBegan(from);
  for (int i = 1; i <= 4; ++i) {
    touches->touchMoved({from.x - 100.0f * i, from.y});
    step();
  }
  touches->touchEnded({from.x - 400, from.y});
  for (int i = 0; i < 10; ++i) step(0.1f);
  EXPECT_EQ(page()->getChapter()->number, 2);
  EXPECT_EQ(map_->getChildByName("GuideScroll"), nullptr);
  playStep(steps, 4);
  expectSavedOnce();
}

// A point step whose id names no point (id 0) ends its section, as the latest-three-stars step does without such a
// point, rather than waiting for ever.
TEST_F(CampaignGuideTest, APointStepWithoutAPointEndsItsSection) {
  loginCampaign({});
  startSection({{"BigPointLayer", 1, ""}});
  openMap();
  expectPointsAtNothing();
  expectSavedOnce();
}

// A point step whose point has no button on the map (a chapter the map does not show, a point its page lacks) ends its
// section too: it would wait for ever for a touch on nothing, holding back every later section.
class PointNotOnTheMapTest : public CampaignGuideTest, public testing::WithParamInterface<const char*> {};

TEST_P(PointNotOnTheMapTest, APointStepWhosePointIsNotOnTheMapEndsItsSection) {
  loginCampaign({});
  startSection({{"BigPointLayer", 1, GetParam()}, {"BigPointLayer", 1, "105"}});
  openMap();
  expectPointsAtNothing();
  expectSavedOnce();
}

// A chapter the map has no page for, and a point its chapter's page has no button for.
INSTANTIATE_TEST_SUITE_P(Points, PointNotOnTheMapTest, testing::Values("999", "150"));

// A step of no known kind lays the mask, without a hole, and the indicator with its text.
TEST_F(CampaignGuideTest, AnUnknownStepMasksTheWholeScreen) {
  loginCampaign({});
  startSection({{"BigPointLayer", 9, "105"}});
  openMap();
  EXPECT_EQ(stepIndex(), 0);
  EXPECT_EQ(guide()->getTargetWidget(), nullptr);
  const UIScreenMask* mask = guide()->getScreenMask();
  ASSERT_TRUE(mask && mask->getParent()) << "no mask";
  EXPECT_EQ(guide()->getMaskedArea(), platform::Rect());
  const Widget* indicator = guide()->getClickIndicator();
  ASSERT_TRUE(indicator && indicator->getParent()) << "no click indicator";
  const auto* text = dynamic_cast<const platform::ui::Label*>(indicator->getChildByName("GuideText"));
  EXPECT_EQ(text ? text->getText() : "", stepText(0));
}

// The map's story step only holds its drama: the next point touched plays it, and its end moves the tutorial on and
// opens the point's stage panel, whose step then shows.
TEST_F(CampaignGuideTest, TheStoryStepPlaysItsDramaBeforeTheTouchedPointOpens) {
  writeDialogLayout();
  // The drama folder is not configured here, so its key names it.
  writeResource("dramaResourceFolder/mapIntro.xml", R"(<d><l seq="1" name="Elder" content="Go on"/></d>)");
  loginCampaign({});
  const std::vector<GuideStep> steps = {{"BigPointLayer", 2, "mapIntro"}, {"SmallPointLayer", 1, "", "battleButton"}};
  startSection(steps);
  openMap();
  ASSERT_EQ(stepIndex(), 0);
  expectPointsAtNothing();

  touchAt(centreOf(pointButton(201)()));
  const auto shownDialog = [] { return root()->getChildByName("DialogView"); };
  ASSERT_NE(shownDialog(), nullptr);
  EXPECT_FALSE(map_->getSmallPointLayer()->isShowing()) << "the drama comes first";
  EXPECT_EQ(stepIndex(), 0);
  for (int i = 0; i < 10; ++i) step(0.1f);
  touchWidget(shownDialog());
  EXPECT_EQ(shownDialog(), nullptr);
  ASSERT_TRUE(map_->getSmallPointLayer()->isShowing());
  EXPECT_EQ(map_->getSmallPointLayer()->getData()->getPID(), 201);
  server.queueAnswer("15009", R"([{"o":15009,"status":99}])");
  playStep(steps, 1);
  expectSavedOnce();
  EXPECT_EQ(takeSentBesideSave(), Texts{"o=15009&type=1&duid=201&f=0"});
  takeShownByEnvelope();
}

// The hidden chapter opens from its point on the map, the practice from the passed hidden point; each step's screen
// opens with the tap on the step before.
TEST_F(CampaignGuideTest, TheMapLeadsIntoTheHiddenChapterAndThePractice) {
  struct Case {
    const char* name;
    std::string hidden;
    std::vector<GuideStep> steps;
    const char* code;
    const char* answer;
  };
  const auto inPanel = [](const std::string& name) {
    return [name]() -> Widget* {
      auto* panel = dynamic_cast<Widget*>(PopupManager::getInstance()->getLastPanelFromQueue(kPanelBigPoint));
      return panel ? panel->getChildByName(name) : nullptr;
    };
  };
  const auto firstChoice = []() -> Widget* {
    auto* chooser = dynamic_cast<pcChooseCard*>(PopupManager::getInstance()->getLastPanelFromQueue(kPanelBigPoint));
    auto* cell = chooser ? chooser->getList()->getAllItemRenders()->at<pcChooseCardList>(0) : nullptr;
    return cell ? cell->getCheckBox() : nullptr;
  };
  const Case cases[] = {
      {"the fight, refused without every star",
       "[]",
       {{"BigPointLayer", 4, "1", "", hiddenPoint()}, {"HideChapter", 1, "", "FightingButton"}},
       "",
       ""},
      {"the hire",
       "[[1,0,1,0,0]]",
       {{"BigPointLayer", 7, "1", "", heroIcon()}, {"HideChapter", 2, "", "HireButton"}},
       "17008",
       R"([{"o":17008,"status":0,"diamond":30}])"},
      {"the practice",
       "[[1,0,1,0,0]]",
       {{"BigPointLayer", 4, "1", "", hiddenPoint()},
        {"pcChooseCard", 1, "200", "", firstChoice},
        {"PracticeCard", 1, "", "Button_9"},
        {"PracticeCard", 2, "", "", inPanel("CloseButton")},
        {"pcChooseCard", 2, "", "", inPanel("CloseButton")}},
       "17007",
       R"([{"o":17007,"status":0,"uc":{"cEXP":420,"level":0}}])"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Campaign campaign;
    campaign.explore = "[111,111,111,111,111,111,111,111,111,110,100]";
    campaign.hidden = row.hidden;
    loginCampaign(campaign);
    if (*row.code) server.queueAnswer(row.code, row.answer);
    startSection(row.steps);
    openMap();
    playSection(row.steps);
    if (GuideManager* existing = GuideManager::getExistingInstance()) existing->uninstall();
    popups()->removeAllPopup();
    step();
    takeEvents();
  }
  EXPECT_EQ(toasts(), (Texts{"Need all stars", "Practised"}));
}

// Passing the hidden point plays the prize card's effect and starts a section (its point is won): its first step
// waits for the effect's end, then the hire is pointed at.
TEST_F(CampaignGuideTest, TheHiddenChaptersEffectStepWaitsForTheEffectToEnd) {
  loginCampaign({});
  const std::vector<GuideStep> steps = {{"HideChapter", 3}, {"HideChapter", 2, "", "HireButton"}};
  setUpSection(steps, 1, 110);
  openMap();
  map_->setChapter(1);
  touchAt(centreOf(hiddenPoint()()));
  ASSERT_NE(lastOf<HideChapter>(kPanelBigPoint), nullptr);
  EXPECT_EQ(stepIndex(), -1);

  explore()->getChapterInfo(1)->setIsHiddenPointPass(1);
  step();
  ASSERT_EQ(guide()->getCrtSectionID(), static_cast<int>(kSectionId));
  EXPECT_EQ(guide()->getPauseTag(), kGuideWaitForEffect);
  EXPECT_EQ(guide()->getPauseData(), "waitingForUnlockEffectOver");
  expectPointsAtNothing();
  for (int i = 0; i < 30; ++i) step(0.1f);
  server.queueAnswer("17008", R"([{"o":17008,"status":0,"diamond":30}])");
  playSection(steps, 1);
  EXPECT_EQ(player()->getDiamond(), 30);
}

// While the chapter's practice cools down, the chooser's step ends its section at once, as done, with nothing shown.
TEST_F(CampaignGuideTest, APracticeStepDuringTheCoolDownFinishesItsSection) {
  Campaign campaign;
  campaign.hidden = "[[1,0,1," + std::to_string(kNow) + ",0]]";
  loginCampaign(campaign);
  const std::vector<GuideStep> steps = {
      {"BigPointLayer", 4, "1", "", hiddenPoint()}, {"pcChooseCard", 1, "100"}, {"PracticeCard", 1, "", "Button_9"}};
  startSection(steps);
  openMap();
  expectPointsAt(hiddenPoint()(), 0);
  touchOn(hiddenPoint()());
  ASSERT_NE(lastOf<pcChooseCard>(kPanelBigPoint), nullptr);
  expectPointsAtNothing();
  expectSavedOnce();
}

class DailyModeGuideTest : public GuideStepTest<DailyModeTest> {
 protected:
  // The window over the hub, as the hub opens it, and the answers to its requests.
  template <class Panel>
  Panel* openWindow(Panel* panel, PanelName queue) {
    window_ = panel;  // the new screen's frame drains the pool
    showHub();
    ShowWindowNotificationData::post(panel, queue, true);
    settle();
    step();
    return panel;
  }

  platform::Ref<OvPanel> window_;
};

// The copies' step points at the magic copy while it is open, and otherwise ends the section as done: the state comes
// with the copies' answer, after the window has shown.
TEST_F(DailyModeGuideTest, TheDailyCopyLeadsThroughTheMagicCopyItsFirstDifficultyAndItsFight) {
  Campaign campaign;
  campaign.cardLimit = 10;
  loginCampaign(campaign);
  server.setAnswer("37000", R"([{"o":37000,"status":0,"opened":"1,2","todayEnterTimes":{"1":0,"2":0}}])");
  const std::vector<GuideStep> steps = {{"DailyCopyLayer", 1, "", "Magic_Button"},
                                        {"DailyCopyDifficultyPanel", 1, "", "Difficulty1"},
                                        {"DailyCopyFightingPanel", 1, "", "fightingButton"}};
  startSection(steps);
  openWindow(DailyCopyLayer::create(), kPanelDailyCopy);
  playSection(steps);
  EXPECT_EQ(alerts(), Texts{"Bag almost full"});
  EXPECT_EQ(hubWindows(), (Texts{"76 in 76", "78 in 78"})) << "the difficulty gives way to the fight";
}

TEST_F(DailyModeGuideTest, TheDailyCopyStepEndsItsSectionWhileTheMagicCopyIsClosed) {
  loginCampaign({});
  server.setAnswer("37000", R"([{"o":37000,"status":0,"opened":"1","todayEnterTimes":{"1":0,"2":0}}])");
  const std::vector<GuideStep> steps = {{"DailyCopyLayer", 1, "", "Magic_Button"},
                                        {"DailyCopyDifficultyPanel", 1, "", "Difficulty1"}};
  startSection(steps);
  openWindow(DailyCopyLayer::create(), kPanelDailyCopy);
  expectPointsAtNothing();
  expectSavedOnce();
}

TEST_F(DailyModeGuideTest, TheTowerLeadsToItsChooserAndItsFirstFloor) {
  loginCampaign({});
  server.queueAnswer("28000", R"([{"o":28000,"status":0,"enterTimes":0,"maxEnterTimes":3,"highestRecord":12,)"
                              R"("record":0,"price":[0,30],"recorder":[]}])");
  server.queueAnswer("15009", R"([{"o":15009,"status":99}])");
  const std::vector<GuideStep> steps = {{"TrainTowerLayer", 1, "", "Enter"},
                                        {"EnterTypeChoosePanel", 1, "", "Enter0Button"}};
  startSection(steps);
  openWindow(TrainTowerLayer::create(), kPanelTrainTower);
  playSection(steps);
  EXPECT_EQ(toasts(), Texts{"Start refused"});
}

class TurnCardGuideTest : public DailyModeGuideTest {
 protected:
  void SetUp() override {
    DataManager::getInstance()->loadTableFromText(
        "demonElementXMLPath", rows("e", {"<eid>1</eid><scopeID>1</scopeID><etype>1</etype><val>2,500</val>"}));
    DailyModeGuideTest::SetUp();
    useTexts({{"turnCardGetReward", "Got %d %s"}, {"gold", "gold"}});
    writeTurnCardLayouts();
  }
};

// A fresh board shuffles in: the first step holds the tutorial, behind a mask that takes every touch, until the cards
// lie at their cells; then a prize card is pointed at, and after its turn the chances left.
TEST_F(TurnCardGuideTest, TheBoardWaitsForItsShuffleThenLeadsToAPrizeCardAndTheChancesLeft) {
  loginCampaign({});
  std::string cells = "{";
  for (int i = 1; i <= 25; ++i) cells += std::string(i > 1 ? "," : "") + "\"" + std::to_string(i) + R"(":{"eid":1})";
  server.queueAnswer("39000", R"([{"o":39000,"status":0,"myLastCnt":5,"myCntRefreshTime":0,"monsterCD":0,)"
                              R"("msMax":200,"msNow":0,"buyCnt":3,"resetPrice":20,"bgPic":2,"extraprize":1,)"
                              R"("nextBuyPrice":10,"cells":)" +
                                  cells + "}}]");
  server.queueAnswer("39001", R"([{"o":39001,"status":0,"leaveTime":0}])");
  const platform::Ref<TurnCard> board{TurnCard::create()};
  const auto firstCard = [&board]() { return dynamic_cast<Widget*>(board->getBoard()->getChildren().front().get()); };
  const std::vector<GuideStep> steps = {
      {"TurnCard", 3}, {"TurnCard", 1, "", "", firstCard}, {"TurnCard", 2, "", "Label_12", {}, true}};
  startSection(steps);
  openWindow(board.get(), kPanelTurnCard);
  ASSERT_EQ(stepIndex(), 0);
  EXPECT_EQ(guide()->getPauseTag(), kGuideWaitForTurnCard);
  EXPECT_EQ(guide()->getMaskedArea(), (platform::Rect{1, 1, 1, 1}));
  const std::size_t sent = server.requests().size();
  touchWidget(firstCard());
  settle();
  EXPECT_EQ(server.requests().size(), sent) << "the mask takes the touch: no card turns";
  EXPECT_EQ(stepIndex(), 0);

  for (int i = 0; i < 20; ++i) step(0.1f);
  playStep(steps, 1);
  ASSERT_EQ(stepIndex(), 2);
  expectPointerAt(find("Label_12"), 2);
  EXPECT_EQ(textOf("Label_12"), "4/10");
  touchAt({600, 600});
  expectSavedOnce();
}

// The shuffle's wait needs a board that shuffles in: a refused board, or one with no card left, lays out no card, and
// the wait goes at once instead of holding the screen behind its mask for ever.
class TurnCardWaitTest : public TurnCardGuideTest {
 protected:
  void expectTheWaitGoesWith(const std::string& answer) {
    loginCampaign({});
    server.queueAnswer("39000", answer);
    const platform::Ref<TurnCard> board{TurnCard::create()};
    const std::vector<GuideStep> steps = {{"TurnCard", 3}, {"TurnCard", 2, "", "Label_12", {}, true}};
    startSection(steps);
    openWindow(board.get(), kPanelTurnCard);
    settle();
    EXPECT_FALSE(guide()->isPaused());
    EXPECT_EQ(stepIndex(), 1);
  }
};

TEST_F(TurnCardWaitTest, ARefusedBoardLetsTheShufflesWaitGo) { expectTheWaitGoesWith(R"([{"o":39000,"status":3}])"); }

TEST_F(TurnCardWaitTest, ABoardWithNoCardLeftLetsTheShufflesWaitGo) {
  expectTheWaitGoesWith(R"([{"o":39000,"status":0,"myLastCnt":5,"msMax":200,"bgPic":1,"extraprize":0,"cells":{}}])");
}

}  // namespace
