#include "app/Alert.h"
#include "app/PopupManager.h"
#include "data/HeroTrainingFunction.h"
#include "kit/OvButton.h"
#include "kit/OvCard.h"
#include "kit/OvList.h"
#include "kit/OvTileList.h"
#include "platform/NotificationCenter.h"
#include "platform/Touch.h"
#include "platform/ui/LoadingBar.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"
#include "screens/modes/HeroTrainingPanel.h"
#include "support/screen/GuideSteps.h"
#include "tests/screens_modes/DailyModeTest.h"
#include "tests/screens_modes/ModeBattleTest.h"

namespace {

using platform::ui::TouchEventType;

// The map of twelve points under five fogs, two resets a day.
class HeroTrainingTest : public DailyModeTest {
 protected:
  void SetUp() override {
    DailyModeTest::SetUp();
    configure({{"heroTrainingFreeResetTimes", "2"},
               {"heroTrainingPointFile0", "won%d.png"},
               {"heroTrainingPointFile1", "active%d.png"},
               {"heroTrainingPointFile2", "locked.png"},
               {"heroTrainingBoxFile0", "box0_%d.png"},
               {"heroTrainingBoxFile1", "box1_%d.png"},
               {"heroTrainingBoxFile2", "box2_%d.png"}});
    std::string places;
    for (int i = 0; i < 12; ++i) places += (i ? "|" : "") + std::to_string(100 + i * 150) + ",200";
    LayoutBuilder content = LayoutBuilder("ScrollView", "Content").position(0, 100).size(640, 700);
    content.set("innerWidth", 2000).child(LayoutBuilder("Label", "PositionList").set("text", places));
    for (int i = 1; i <= 5; ++i) content.child(image("Fog_" + std::to_string(i), i * 300, 0, 300, 700));
    LayoutBuilder difficulties = box("Layout", "DifficultyChoosePanel", 100, 300, 400, 300);
    for (int i = 1; i <= 4; ++i) difficulties.child(button("btn" + std::to_string(i), 0, i * 60));
    writeLayout("_Hero_HeroInformation.json", LayoutBuilder("Layout", "PointInfo")
                                                  .size(600, 800)
                                                  .child(box("Layout", "EnermyList", 0, 300, 600, 400))
                                                  .child(label("GoldTF", 100, 200))
                                                  .child(image("EXPIcon", 250, 200, 30, 30))
                                                  .child(label("EXPTF", 300, 200))
                                                  .child(button("BattleBtn", 450, 20))
                                                  .child(button("CloseBtn", 520, 740)));
    writeLayout("_Hero_HeroHead.json", LayoutBuilder("Layout", "Head")
                                           .size(95, 130)
                                           .child(box("Layout", "Icon", 0, 30, 95, 95))
                                           .child(image("DeadIcon", 0, 30, 40, 40))
                                           .child(bar("LifeBar", 0, 0).size(95, 15)));
    writeLayout("_Hero_ChooseHero.json", LayoutBuilder("Layout", "ChooseHero")
                                             .size(640, 960)
                                             .child(box("Layout", "BattleCardList", 0, 760, 640, 140))
                                             .child(box("Layout", "AllCardList", 0, 100, 640, 600))
                                             .child(button("FightingButton", 280, 20))
                                             .child(button("CloseBtn", 560, 900)));
    // The grid's large thumbnails with the parts the team choice shows: the battle icon and the disabled colour.
    const platform::Size large = GameConfig::getInstance()->getCardSize(CARD_SIZE::kLarge);
    writeLayout("_card307x385.json", LayoutBuilder("Layout", "Root")
                                         .size(large.width, large.height)
                                         .child(LayoutBuilder("Layout", "NormalStatus")
                                                    .size(large.width, large.height)
                                                    .child(LayoutBuilder("ImageView", "Icon"))
                                                    .child(LayoutBuilder("ImageView", "BattleIcon"))
                                                    .child(LayoutBuilder("ImageView", "DisableColor"))
                                                    .child(LayoutBuilder("Label", "NameTF")))
                                         .child(LayoutBuilder("ImageView", "OtherStatus")));
    writeImage("active1.png", 80, 80);
    writeImage("active2.png", 80, 80);
    writeLayout("_Hero.json", LayoutBuilder("Layout", "Hero")
                                  .size(640, 960)
                                  .child(content)
                                  .child(difficulties)
                                  .child(button("CloseBtn", 560, 900))
                                  .child(button("DifficultyChooseBtn", 20, 900))
                                  .child(button("resetButton", 300, 900).child(label("ResetTF", 0, 0))));
  }

  static std::string enterAnswer(int pid, int resets, int price = 5, const std::string& team = "11") {
    return R"([{"o":38000,"status":0,"passID":)" + std::to_string(pid) + R"(,"difficulty":2,"todayResetTimes":)" +
           std::to_string(resets) + R"(,"ucids":")" + team + R"(","price":)" + std::to_string(price) + "}]";
  }
  HeroTrainingPanel* openMap(const std::string& answer,
                             const std::string& army = R"([{"o":38001,"status":0,"cards":[],"monster":[]}])") {
    showHub();
    map_ = HeroTrainingPanel::create();
    server.queueAnswer("38000", answer);
    server.queueAnswer("38001", army);
    const std::size_t before = server.requests().size();
    ShowWindowNotificationData::post(map_.get(), kPanelHeroTraining, true);
    awaitRequests(before + 2);
    takeQueries();
    takeEvents();
    takeShownByEnvelope();
    return map_.get();
  }

  platform::Ref<HeroTrainingPanel> map_;
};

TEST_F(HeroTrainingTest, TheFogsBeforeThePointLift) {
  loginCampaign({});
  struct Case {
    int pid;
    std::vector<bool> shown;
  } cases[] = {{205, {false, true, true, true, true}},
               {210, {false, false, false, true, true}},
               {101, {true, true, true, true, true}}};
  for (const Case& row : cases) {
    HeroTrainingPanel* map = openMap(enterAnswer(row.pid, 0));
    std::vector<bool> shown;
    for (int i = 0; i < 5; ++i) shown.push_back(map->getFog(i)->isVisible());
    EXPECT_EQ(shown, row.shown) << row.pid;
    EXPECT_TRUE(map->isFightingStart()) << row.pid;
    EXPECT_FALSE(map->getDifficultyPanel()->isVisible()) << row.pid;
    map->beforeHide();
    step();
  }
}

TEST_F(HeroTrainingTest, APointsStateDrawsItsButton) {
  loginCampaign({});
  HeroTrainingPanel* map = openMap(enterAnswer(205, 0));
  ASSERT_EQ(map->getPointButtons()->count(), 12);
  auto* won = static_cast<HeroTrainingPointBtn*>(map->getPointButtons()->at(0));
  auto* box = static_cast<HeroTrainingPointBtn*>(map->getPointButtons()->at(2));
  auto* active = static_cast<HeroTrainingPointBtn*>(map->getPointButtons()->at(4));
  auto* locked = static_cast<HeroTrainingPointBtn*>(map->getPointButtons()->at(11));
  EXPECT_EQ(won->getTextureFile(), "won2.png");
  EXPECT_EQ(box->getTextureFile(), "box2_1.png");
  EXPECT_EQ(active->getTextureFile(), "active2.png");
  EXPECT_EQ(locked->getTextureFile(), "box0_2.png");
  EXPECT_TRUE(active->isTouchEnabled());
  EXPECT_FALSE(won->isTouchEnabled());
  struct Case {
    int position;
    int kind;
  } kinds[] = {{11, 1}, {12, 2}, {17, 2}, {18, 3}};
  for (const Case& row : kinds) EXPECT_EQ(HeroTrainingPointBtn::boxKind(row.position), row.kind) << row.position;
}

TEST_F(HeroTrainingTest, ATreasureBoxGivesItsRewardAndMovesThePointOn) {
  loginCampaign({});
  HeroTrainingPanel* map = openMap(enterAnswer(103, 0));
  server.queueAnswer("38003", R"([{"o":38003,"status":0}])");
  const std::size_t before = server.requests().size();
  map->onPointClick(static_cast<HeroTrainingPointBtn*>(map->getPointButtons()->at(2))->getVO());
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries(), Texts{"o=38003&passID=103"});
  EXPECT_EQ(HeroTrainingFunction::getInstance()->getCurrentPID(), 104);
  EXPECT_EQ(takeShownByEnvelope().back(), "error 38003 0");
  EXPECT_TRUE(static_cast<HeroTrainingPointBtn*>(map->getPointButtons()->at(3))->getVO()->getIsActive());
}

TEST_F(HeroTrainingTest, ResetsAreCountedAndCostTheirPrice) {
  loginCampaign({});  // 50 diamonds
  HeroTrainingPanel* used = openMap(enterAnswer(205, 2));
  EXPECT_EQ(textOf("ResetTF"), "0");
  EXPECT_FALSE(used->getResetButton()->isBright());
  used->onResetBtnClick(nullptr, TouchEventType::kEnded);
  step();
  EXPECT_EQ(toasts(), Texts{"No resets left"});
  used->beforeHide();
  step();

  HeroTrainingPanel* map = openMap(enterAnswer(205, 1));
  EXPECT_EQ(textOf("ResetTF"), "1");
  map->onResetBtnClick(nullptr, TouchEventType::kEnded);
  step();
  EXPECT_EQ(alerts(), Texts{"Reset for 5?"});

  server.queueAnswer("38002", R"([{"o":38002,"status":0}])");
  server.queueAnswer("38000", enterAnswer(0, 2));
  server.queueAnswer("38001", R"([{"o":38001,"status":0,"cards":[],"monster":[]}])");
  const std::size_t before = server.requests().size();
  map->onResetConfirm(Alert::kYes, nullptr);
  ASSERT_TRUE(awaitRequests(before + 3));
  EXPECT_EQ(takeQueries(), (Texts{"o=38002", "o=38000", "o=38001"}));
  EXPECT_EQ(player()->getDiamond(), 45);
  EXPECT_EQ(HeroTrainingFunction::getInstance()->getCurrentPID(), 0);
  EXPECT_FALSE(map->isFightingStart());
  // Two difficulties are open, so the choice is offered again.
  EXPECT_TRUE(map->getDifficultyPanel()->isVisible());
}

// Answers that leave the run out keep it: a missing point read as 0 would end the run, missing cards empty it.
TEST_F(HeroTrainingTest, AnswersWithoutTheRunKeepIt) {
  loginCampaign({});
  HeroTrainingPanel* map = openMap(enterAnswer(205, 1, 5, "11"),
                                   R"([{"o":38001,"status":0,"cards":[{"ucid":"11","cid":"100","level":20}]}])");
  map->beforeHide();
  step();
  server.queueAnswer("38000", R"([{"o":38000,"status":0}])");
  const std::size_t before = server.requests().size();
  ShowWindowNotificationData::post(map, kPanelHeroTraining, true);
  ASSERT_TRUE(awaitRequests(before + 1));
  HeroTrainingFunction* run = HeroTrainingFunction::getInstance();
  EXPECT_EQ(run->getCurrentPID(), 205);
  EXPECT_TRUE(map->isFightingStart());
  EXPECT_EQ(run->placedCards, std::vector<std::string>{"11"});
  EXPECT_EQ(textOf("ResetTF"), "1");
  map->onResetBtnClick(nullptr, TouchEventType::kEnded);
  step();
  EXPECT_EQ(alerts(), Texts{"Reset for 5?"}) << "the price kept";
  map->beforeHide();
  step();

  openMap(enterAnswer(205, 1), R"([{"o":38001,"status":0,"cards":{}}])");
  EXPECT_EQ(run->getAllCards()->count(), 1);
}

TEST_F(HeroTrainingTest, ARefusedResetChangesNothing) {
  loginCampaign({});
  HeroTrainingPanel* map = openMap(enterAnswer(205, 0));
  server.queueAnswer("38002", R"([{"o":38002,"status":3}])");
  const std::size_t before = server.requests().size();
  map->onResetConfirm(Alert::kYes, nullptr);
  ASSERT_TRUE(awaitRequests(before + 1));
  step();
  EXPECT_EQ(takeQueries(), Texts{"o=38002"});
  EXPECT_EQ(player()->getDiamond(), 50);
  EXPECT_EQ(HeroTrainingFunction::getInstance()->getCurrentPID(), 205);
  EXPECT_EQ(takeShownByEnvelope().back(), "error 38002 3");
}

// A run at point 102 (a battle point) with eight cards, card 18 fallen, and the stored HP of two of the point's
// three monsters: the point's information, then the team choice, all by touch.
class HeroTrainingTeamTest : public HeroTrainingTest {
 protected:
  using Widget = platform::ui::Widget;

  static std::string armyAnswer(const std::string& monsters) {
    std::string cards;
    for (int ucid = 11; ucid <= 18; ++ucid) {
      cards += std::string(cards.empty() ? "" : ",") + R"({"ucid":")" + std::to_string(ucid) +
               R"(","cid":"100","level":20,"hp":)" + (ucid == 18 ? "0" : "150") + "}";
    }
    return R"([{"o":38001,"status":0,"cards":[)" + cards + R"(],"monster":)" + monsters + "}]";
  }
  HeroTrainingPointInfoPanel* openPoint(int position, const std::string& monsters = "[[3,120],[4,200]]") {
    loginCampaign({});
    openMap(enterAnswer(100 + position, 0), armyAnswer(monsters));
    touchWidget(static_cast<Widget*>(map_->getPointButtons()->at(position - 1)));
    EXPECT_EQ(hubWindows(), (Texts{"79 in 79", "80 in 79"}));
    info_ = lastOf<HeroTrainingPointInfoPanel>(kPanelHeroTraining);
    return info_.get();
  }
  // From the point's information already open, or else from point 2's.
  HeroTrainingArmyConfigPanel* openTeam() {
    HeroTrainingPointInfoPanel* info = info_ && info_->isShowing() ? info_.get() : openPoint(2);
    if (!info) return nullptr;
    touch("BattleBtn");
    EXPECT_FALSE(info->isShowing());
    EXPECT_EQ(hubWindows(), (Texts{"79 in 79", "81 in 79"}));
    team_ = lastOf<HeroTrainingArmyConfigPanel>(kPanelHeroTraining);
    EXPECT_TRUE(team_ && team_->isShowing());
    return team_.get();
  }
  static HeroTrainingArmyConfigLIR* cellOf(HeroTrainingArmyConfigPanel* team, const std::string& ucid) {
    for (const auto& object : *team->getCardGrid()->getAllItemRenders()) {
      auto* cell = dynamic_cast<HeroTrainingArmyConfigLIR*>(object.get());
      auto* card = cell ? dynamic_cast<CardVO*>(cell->getData()) : nullptr;
      if (card && card->ucid == ucid) return cell;
    }
    ADD_FAILURE() << "no cell of card " << ucid;
    return nullptr;
  }
  static bool partShown(HeroTrainingArmyConfigLIR* cell, const std::string& part) {
    Widget* widget = cell ? cell->getCard()->getChildByName(part) : nullptr;
    return widget && widget->isVisible();
  }
  void touchCard(HeroTrainingArmyConfigPanel* team, const std::string& ucid) {
    if (HeroTrainingArmyConfigLIR* cell = cellOf(team, ucid)) touchWidget(cell->getCard());
  }
  static std::vector<std::string> stripCards(HeroTrainingArmyConfigPanel* team) {
    std::vector<std::string> ucids;
    for (const auto& object : *team->getChosenStrip()->getAvailableData())
      ucids.push_back(static_cast<CardVO*>(object.get())->ucid);
    return ucids;
  }

  // The panels are made per use and go when they close; the test keeps them to look at them afterwards.
  platform::Ref<HeroTrainingPointInfoPanel> info_;
  platform::Ref<HeroTrainingArmyConfigPanel> team_;
};

TEST_F(HeroTrainingTeamTest, ABattlePointShowsItsMonstersHPAndRewards) {
  HeroTrainingPointInfoPanel* info = openPoint(2);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(textOf("GoldTF"), "500");
  EXPECT_EQ(textOf("EXPTF"), "40");
  EXPECT_TRUE(isShown("EXPIcon"));
  // Monsters at cells 3 and 4 have their stored HP; the one at 5 has none stored, so it has fallen.
  const struct {
    int cell;
    float percent;
    bool dead;
  } cases[] = {{3, 60, false}, {4, 100, false}, {5, 0, true}};
  platform::Array* cells = info->getEnemyList()->getAllItemRenders();
  ASSERT_EQ(cells->count(), 3);
  for (int i = 0; i < 3; ++i) {
    auto* cell = cells->at<HeroTrainingLIR>(i);
    auto* monster = dynamic_cast<HeroTrainingCardVO*>(cell->getData());
    ASSERT_NE(monster, nullptr) << i;
    const auto& row = cases[i];
    EXPECT_EQ(monster->column + monster->row * 5, row.cell) << i;
    EXPECT_EQ(monster->getIsDead(), row.dead) << row.cell;
    EXPECT_EQ(cell->getChildByName("DeadIcon")->isVisible(), row.dead) << row.cell;
    auto* bar = dynamic_cast<platform::ui::LoadingBar*>(cell->getChildByName("LifeBar"));
    ASSERT_NE(bar, nullptr) << row.cell;
    EXPECT_FLOAT_EQ(bar->getPercent(), row.percent) << row.cell;
  }

  // A monster's head opens its introduction.
  touchWidget(cells->at<HeroTrainingLIR>(0)->getChildByName("Icon"));
  EXPECT_EQ(hubWindows(), (Texts{"79 in 79", "80 in 79", "18 in 18"}));
  takeProblems();  // the introduction's own layout is not this test's
}

TEST_F(HeroTrainingTeamTest, APointWithoutStoredHPOrEXPShowsFullMonstersAndNoEXP) {
  HeroTrainingPointInfoPanel* info = openPoint(4, "[]");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(textOf("GoldTF"), "400");
  EXPECT_EQ(textOf("EXPTF"), "");
  EXPECT_FALSE(isShown("EXPIcon"));
  for (const auto& object : *info->getEnemyList()->getAllItemRenders()) {
    auto* cell = static_cast<HeroTrainingLIR*>(object.get());
    EXPECT_FALSE(cell->getChildByName("DeadIcon")->isVisible());
    EXPECT_FLOAT_EQ(dynamic_cast<platform::ui::LoadingBar*>(cell->getChildByName("LifeBar"))->getPercent(), 100);
  }
}

TEST_F(HeroTrainingTeamTest, TheTeamIsChosenByTouchUpToSixLivingCardsAndFights) {
  HeroTrainingArmyConfigPanel* team = openTeam();
  ASSERT_NE(team, nullptr);
  ASSERT_EQ(team->getCardGrid()->getAvailableData()->count(), 8);
  // The run's team comes back chosen.
  EXPECT_EQ(team->getChosen(), std::vector<std::string>{"11"});
  EXPECT_EQ(stripCards(team), std::vector<std::string>{"11"});
  EXPECT_TRUE(partShown(cellOf(team, "11"), "BattleIcon"));
  EXPECT_TRUE(team->getFightButton()->isBright());

  // Touched again it leaves the team, and an empty team cannot fight.
  touchCard(team, "11");
  EXPECT_TRUE(team->getChosen().empty());
  EXPECT_FALSE(partShown(cellOf(team, "11"), "BattleIcon"));
  EXPECT_FALSE(team->getFightButton()->isBright());
  std::size_t before = server.requests().size();
  touch("FightingButton");
  settle();
  EXPECT_EQ(server.requests().size(), before);
  EXPECT_TRUE(team->isShowing());

  // A fallen card cannot be chosen; a seventh card is refused.
  EXPECT_TRUE(partShown(cellOf(team, "18"), "DisableColor"));
  EXPECT_FALSE(partShown(cellOf(team, "12"), "DisableColor"));
  for (const char* ucid : {"18", "12", "13", "14", "15", "16", "17", "11"}) touchCard(team, ucid);
  const std::vector<std::string> six{"12", "13", "14", "15", "16", "17"};
  EXPECT_EQ(team->getChosen(), six);
  EXPECT_EQ(stripCards(team), six);
  EXPECT_FALSE(partShown(cellOf(team, "18"), "BattleIcon"));
  EXPECT_FALSE(partShown(cellOf(team, "11"), "BattleIcon"));
  EXPECT_TRUE(partShown(cellOf(team, "17"), "BattleIcon"));

  // A head in the strip takes its card out of the team.
  touchWidget(team->getChosenStrip()->getAllItemRenders()->at<HeroTrainingLIR>(0)->getChildByName("Icon"));
  EXPECT_EQ(team->getChosen(), (std::vector<std::string>{"13", "14", "15", "16", "17"}));
  EXPECT_FALSE(partShown(cellOf(team, "12"), "BattleIcon"));

  server.queueAnswer("15009", R"([{"o":15009,"status":99}])");
  before = server.requests().size();
  touch("FightingButton");
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries(), Texts{"o=15009&type=6&duid=102&ucids=13,14,15,16,17"});
  EXPECT_FALSE(team->isShowing());
  EXPECT_TRUE(map_->isFightingStart());
  EXPECT_FALSE(map_->isArmyDirty()) << "a refused start keeps the cards as they were";
}

TEST_F(HeroTrainingTeamTest, ALongTouchOnACardOpensItsIntroductionWithoutChoosingIt) {
  HeroTrainingArmyConfigPanel* team = openTeam();
  ASSERT_NE(team, nullptr);
  HeroTrainingArmyConfigLIR* cell = cellOf(team, "12");
  ASSERT_NE(cell, nullptr);
  const platform::Point at = centreOf(cell->getCard());
  auto* touches = platform::TouchDispatcher::getInstance();
  touches->touchBegan(at);
  step(2);
  touches->touchEnded(at);
  step();
  EXPECT_EQ(hubWindows(), (Texts{"79 in 79", "81 in 79", "18 in 18"}));
  EXPECT_EQ(team->getChosen(), std::vector<std::string>{"11"});
  takeProblems();  // the introduction's own layout is not this test's
}

// The tutorial's steps: on the point's information at the battle button; on the team choice at the next card to choose
// while the team has room, and at the fight once it is full.
TEST_F(HeroTrainingTeamTest, TheTutorialLeadsToTheTeamThroughTheCardsToChooseThenToTheFight) {
  GuideManager* guide = GuideManager::getInstance();
  const platform::Ref<GuideData> step{GuideData::create()};
  HeroTrainingPointInfoPanel* info = openPoint(2);
  ASSERT_NE(info, nullptr);
  info->guideProcess(step.get());
  EXPECT_EQ(guide->getTargetWidget(), find("BattleBtn"));
  guide->setTargetWidget(nullptr);  // no section plays here, so a touch on the target has no step to move on to
  HeroTrainingArmyConfigPanel* team = openTeam();
  ASSERT_NE(team, nullptr);
  team->guideProcess(step.get());
  // Card 11 is chosen already; each touch on the card pointed at moves the step on to the next one.
  for (const char* ucid : {"12", "13", "14", "15", "16"}) {
    auto* target = dynamic_cast<HeroTrainingArmyConfigLIR*>(guide->getTargetWidget());
    ASSERT_NE(target, nullptr) << ucid;
    EXPECT_EQ(static_cast<CardVO*>(target->getData())->ucid, ucid);
    EXPECT_NE(guide->getScreenMask(), nullptr) << ucid;
    touchWidget(target->getCard());
  }
  EXPECT_EQ(team->getChosen().size(), 6u);
  EXPECT_EQ(guide->getTargetWidget(), team->getFightButton());
}

// The same through the tutorial engine, from the map: the team's step stays while the cards are chosen, each touch on
// a card moving the pointing on to the next, and ends with the touch on the fight.
class HeroTrainingGuideTest : public GuideStepTest<HeroTrainingTeamTest> {};

TEST_F(HeroTrainingGuideTest, TheMapsStepsLeadThroughThePointAndTheTeamToTheFight) {
  loginCampaign({});
  const std::vector<GuideStep> steps = {
      {"HeroTrainingPanel", 1, "", "", [this] { return static_cast<Widget*>(map_->getPointButtons()->at(0)); }},
      {"HeroTrainingPointInfoPanel", 1, "", "BattleBtn"},
      {"HeroTrainingArmyConfigPanel", 1}};
  startSection(steps);
  openMap(enterAnswer(201, 0), armyAnswer("[[3,120],[4,200]]"));
  playStep(steps, 0);
  playStep(steps, 1);
  team_ = lastOf<HeroTrainingArmyConfigPanel>(kPanelHeroTraining);
  ASSERT_NE(team_, nullptr);
  for (const char* ucid : {"12", "13", "14", "15", "16"}) {
    SCOPED_TRACE(ucid);
    ASSERT_EQ(stepIndex(), 2);
    HeroTrainingArmyConfigLIR* cell = cellOf(team_.get(), ucid);
    ASSERT_NE(cell, nullptr);
    expectPointsAt(cell, 2);
    touchWidget(cell->getCard());
  }
  EXPECT_EQ(team_->getChosen().size(), 6u);
  expectPointsAt(team_->getFightButton(), 2);
  server.queueAnswer("15009", R"([{"o":15009,"status":99}])");
  touchOn(team_->getFightButton());
  expectSavedOnce();
  EXPECT_EQ(hubWindows(), Texts{"79 in 79"}) << "the team leaves with the touch on its fight";
  EXPECT_EQ(takeSentBesideSave(), Texts{"o=15009&type=6&duid=201&ucids=11,12,13,14,15,16"});
  takeShownByEnvelope();
}

// With no run going the player picks a difficulty, and the first fight asked for starts the run: the reset shows and
// the difficulty stays.
TEST_F(HeroTrainingTeamTest, TheFirstFightOfADifficultyStartsTheRun) {
  loginCampaign({});
  openMap(enterAnswer(0, 0, 5, ""), armyAnswer("[]"));
  EXPECT_FALSE(map_->isFightingStart());
  EXPECT_FALSE(map_->getResetButton()->isVisible());
  ASSERT_TRUE(map_->getDifficultyPanel()->isVisible());
  touch("btn1");
  EXPECT_FALSE(map_->getDifficultyPanel()->isVisible());
  touchWidget(static_cast<platform::ui::Widget*>(map_->getPointButtons()->at(0)));
  EXPECT_EQ(hubWindows(), (Texts{"79 in 79", "80 in 79"}));
  info_ = lastOf<HeroTrainingPointInfoPanel>(kPanelHeroTraining);
  HeroTrainingArmyConfigPanel* team = openTeam();
  ASSERT_NE(team, nullptr);
  EXPECT_TRUE(team->getChosen().empty());
  touchCard(team, "12");

  server.queueAnswer("15009", R"([{"o":15009,"status":99}])");
  const std::size_t before = server.requests().size();
  touch("FightingButton");
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries(), Texts{"o=15009&type=6&duid=101&ucids=12"});
  EXPECT_TRUE(map_->isFightingStart());
  EXPECT_TRUE(map_->getResetButton()->isVisible());
  touch("DifficultyChooseBtn");
  EXPECT_FALSE(map_->getDifficultyPanel()->isVisible()) << "the difficulty is locked while the run goes";
}

// The fight of point 102 with cards 11 and 12 against the point's monster, played by the rules engine (the Knights
// attack with the screens' skill 1001).
class HeroTrainingBattleTest : public ModeBattleTest<HeroTrainingTeamTest> {
 protected:
  // The monster of 1 HP stands in front of the two Knights and falls to the first blow.
  static constexpr char kWon[] = R"([{"status":0,"data":{"bid":8,"btype":6,"duid":"102","data":[
    {"ucid":11,"uid":1,"cid":100,"index":21,"open":1,"level":20,"star":5,"hp":150,"hpLimit":320,"atk":80,"skill":"1001"},
    {"ucid":12,"uid":1,"cid":100,"index":22,"open":1,"level":20,"star":5,"hp":150,"hpLimit":320,"atk":95,"skill":""},
    {"ucid":301,"uid":2,"cid":101,"index":17,"open":1,"level":1,"star":5,"hp":1,"hpLimit":340,"atk":1,"skill":""}]}}])";
  // Two Knights of 1 HP against a strong monster: a quick loss.
  static constexpr char kLost[] = R"([{"status":0,"data":{"bid":9,"btype":6,"duid":"102","data":[
    {"ucid":11,"uid":1,"cid":100,"index":7,"open":1,"level":20,"star":5,"hp":1,"hpLimit":320,"atk":1,"skill":""},
    {"ucid":12,"uid":1,"cid":100,"index":8,"open":1,"level":20,"star":5,"hp":1,"hpLimit":320,"atk":1,"skill":""},
    {"ucid":301,"uid":2,"cid":101,"index":2,"open":1,"level":1,"star":5,"hp":338,"hpLimit":340,"atk":300,"skill":""}]}}])";

  // The run's cards as the server keeps them after the battle: 11 hurt, 12 fallen, the others as they were.
  static std::string armyAfterBattle(const std::string& monsters) {
    std::string cards;
    for (int ucid = 11; ucid <= 18; ++ucid) {
      const int hp = ucid == 11 ? 90 : ucid == 12 || ucid == 18 ? 0 : 150;
      cards += std::string(cards.empty() ? "" : ",") + R"({"ucid":")" + std::to_string(ucid) +
               R"(","cid":"100","level":20,"hp":)" + std::to_string(hp) + "}";
    }
    return R"([{"o":38001,"status":0,"cards":[)" + cards + R"(],"monster":)" + monsters + "}]";
  }

  // Chooses card 12 beside the run's card 11 (on the team choice open, or else on point 102's), fights, lets the battle
  // play to its result and leaves it through the result panel onto the map, which the server then answers with that
  // point and the cards after the battle. Returns the battle's result.
  int fightAndReturn(const std::string& battle, int pointAfter, const std::string& monstersAfter) {
    HeroTrainingArmyConfigPanel* team = team_ && team_->isShowing() ? team_.get() : openTeam();
    if (!team) return -1;
    touchCard(team, "12");
    startEngine();
    server.queueAnswer("15009", battle);
    server.queueAnswer("15010", R"([{"status":0}])");
    const std::size_t before = server.requests().size();
    const std::size_t records = server.requestsWith("15010").size();
    touch("FightingButton");
    EXPECT_TRUE(awaitRequests(before + 1));
    EXPECT_EQ(takeQueries(), Texts{"o=15009&type=6&duid=102&ucids=11,12"});
    EXPECT_TRUE(inBattle());
    EXPECT_TRUE(map_->isArmyDirty()) << "a started battle changes the run's cards";
    EXPECT_TRUE(map_->isFightingStart());
    BattleScene* scene = BattleScene::getInstance();
    EXPECT_EQ(scene->getBattleType(), BATTLE_TYPE_HERO_TRAINING);
    // The player lets the computer fight for him.
    platform::NotificationCenter::getInstance()->postNotification("autoFightNotification");
    if (!playUntilResult()) {
      ADD_FAILURE() << "the battle has no result";
      return 0;
    }
    // The record goes up, then the result panel shows.
    EXPECT_TRUE(awaitRequest("15010", records + 1));
    takeQueries();
    for (int i = 0; i < 10; ++i) step(0.1f);
    OvPanel* result = PopupManager::getInstance()->getLastPanelFromQueue(kPanelBattleResults);
    if (!result) {
      ADD_FAILURE() << "no result panel";
      return scene->getBattleResult();
    }
    server.queueAnswer("38000", enterAnswer(pointAfter, 0, 5, "11,12"));
    server.queueAnswer("38001", armyAfterBattle(monstersAfter));
    result->beforeHide();
    step();
    step();
    EXPECT_FALSE(inBattle());
    EXPECT_TRUE(awaitRequests(before + 4));
    // The tests ship no layouts of the battle's HUD and result panels.
    for (const std::string& problem : takeProblems()) {
      if (problem.find("layout _Fighting") == std::string::npos && problem.find("_battleField") == std::string::npos)
        ADD_FAILURE() << problem;
    }
    return scene->getBattleResult();
  }

  static HeroTrainingFunction* run() { return HeroTrainingFunction::getInstance(); }
  HeroTrainingPointBtn* pointButton(int position) const {
    return static_cast<HeroTrainingPointBtn*>(map_->getPointButtons()->at(position - 1));
  }
  // The queries since the last call but the chat the hub downloads, in its own time, as it is entered again.
  Texts queriesBesideTheChat() {
    Texts queries = takeQueries();
    std::erase(queries, "o=19000");
    return queries;
  }
};

TEST_F(HeroTrainingBattleTest, AWonFightReloadsTheRunsCardsAndMovesTheMapOn) {
  ASSERT_EQ(fightAndReturn(kWon, 103, "[]"), 1);
  // Back on the map it asks for the run again, and the cards too since the battle changed them.
  EXPECT_EQ(queriesBesideTheChat(), (Texts{"o=38000", "o=38001"}));
  EXPECT_FALSE(map_->isArmyDirty());
  EXPECT_TRUE(map_->isShowing());
  EXPECT_EQ(run()->getCurrentPID(), 103);
  EXPECT_TRUE(pointButton(2)->getVO()->getHasWin());
  EXPECT_TRUE(pointButton(3)->getVO()->getIsActive());
  EXPECT_TRUE(pointButton(3)->isTouchEnabled());
  EXPECT_FALSE(pointButton(2)->isTouchEnabled());
  // The cards carry their damage: 11 hurt and still in the team, 12 fallen.
  ASSERT_EQ(run()->getAllCards()->count(), 8);
  HeroTrainingCardVO* hurt = run()->getCardByID("11");
  HeroTrainingCardVO* fallen = run()->getCardByID("12");
  ASSERT_NE(hurt, nullptr);
  ASSERT_NE(fallen, nullptr);
  EXPECT_EQ(hurt->getHp(), 90);
  EXPECT_FALSE(hurt->getIsDead());
  EXPECT_TRUE(hurt->getIsInBattle());
  EXPECT_TRUE(fallen->getIsDead());

  // The team choice of the next fight shows them so: of the run's team 11 and 12, the fallen card is greyed out, not
  // chosen again, and cannot be chosen by touch either.
  HeroTrainingArmyConfigPanel* team = HeroTrainingArmyConfigPanel::create();
  ShowWindowNotificationData::post(team, kPanelCurrentQueue, true);
  step();
  EXPECT_EQ(team->getChosen(), std::vector<std::string>{"11"});
  EXPECT_TRUE(partShown(cellOf(team, "12"), "DisableColor"));
  EXPECT_FALSE(partShown(cellOf(team, "12"), "BattleIcon"));
  touchCard(team, "13");
  EXPECT_EQ(team->getChosen(), (std::vector<std::string>{"11", "13"}));
  touchCard(team, "12");
  EXPECT_EQ(team->getChosen(), (std::vector<std::string>{"11", "13"}));
  team->beforeHide();
  step();

  // Entered again without a fight between, the map asks for the run only.
  map_->beforeHide();
  step();
  server.queueAnswer("38000", enterAnswer(103, 0, 5, "11,12"));
  const std::size_t before = server.requests().size();
  ShowWindowNotificationData::post(map_.get(), kPanelHeroTraining, true);
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries(), Texts{"o=38000"});
  EXPECT_EQ(run()->getCardByID("11")->getHp(), 90);
}

TEST_F(HeroTrainingBattleTest, ALostFightKeepsThePointAndItsMonstersRemainingHP) {
  ASSERT_EQ(fightAndReturn(kLost, 102, "[[3,120],[4,200]]"), 2);
  EXPECT_EQ(queriesBesideTheChat(), (Texts{"o=38000", "o=38001"}));
  EXPECT_FALSE(map_->isArmyDirty());
  EXPECT_EQ(run()->getCurrentPID(), 102);
  EXPECT_TRUE(pointButton(2)->getVO()->getIsActive());
  // The point's information shows the monsters as the lost fight left them.
  takeEvents();
  touchWidget(pointButton(2));
  EXPECT_EQ(hubWindows(), (Texts{"79 in 79", "80 in 79"}));
  auto* info = lastOf<HeroTrainingPointInfoPanel>(kPanelHeroTraining);
  ASSERT_NE(info, nullptr);
  std::vector<int> hp;
  for (const auto& object : *info->getEnemyList()->getAllItemRenders()) {
    hp.push_back(static_cast<CardVO*>(static_cast<HeroTrainingLIR*>(object.get())->getData())->getHp());
  }
  EXPECT_EQ(hp, (std::vector<int>{120, 200, 0}));
}

// A start of another battle whose price the player declined leaves no price to pay for the fight of the run.
TEST_F(HeroTrainingBattleTest, AFightAfterADeclinedBattlePriceCostsNoDiamonds) {
  ASSERT_NE(openTeam(), nullptr);
  const int diamonds = player()->getDiamond();
  server.queueAnswer("15009", R"([{"o":15009,"status":123,"price":30}])");
  const std::size_t before = server.requests().size();
  BattleScene::getInstance()->request4BeginBattle("105", BATTLE_TYPE_CAMPAIGN, BEGIN_BATTLE_NORMAL, "");
  ASSERT_TRUE(awaitRequests(before + 1));
  step();
  EXPECT_EQ(alerts(), Texts{"Pay 30 diamonds?"});
  touch("AlertCancelButton");
  takeQueries();

  ASSERT_EQ(fightAndReturn(kWon, 103, "[]"), 1);
  EXPECT_EQ(player()->getDiamond(), diamonds);
}

}  // namespace
