// The tutorial on the battle screen: a step points at a cell or at a HUD button and waits for the tap on it; waiting
// steps hold the tutorial until the screen has done what they wait for.

#include <gmock/gmock.h>

#include "HudTest.h"
#include "battle/BattleSceneHud.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"
#include "support/battle/BattleSceneFixture.h"

namespace {

// The battle scene with its HUD, and the tutorial over a guide file of the test's own.
class BattleGuide : public WithHudLayouts<BattleSceneFixture> {
 protected:
  void SetUp() override {
    WithHudLayouts<BattleSceneFixture>::SetUp();
    writeHudLayouts();
    setConfig("BattleRoundNumberName", "digits.plist");
    // The scene of the fixture was built without a HUD.
    BattleScene::destory();
    battleScene();
    takeLog();
  }
  static GuideManager* guide() { return GuideManager::getInstance(); }
  // One section of those steps of the battle scene ("subSeq extraData" each), started when that battle begins.
  static void setupSteps(const std::vector<std::string>& steps, const std::string& battle = "101") {
    std::string xml = R"(<g><s id="0" trigger="8" tData=")" + battle + "\">";
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const std::size_t space = steps[i].find(' ');
      xml += R"(<t instanceName="BattleScene" subSeq=")" + steps[i].substr(0, space) + R"(" extraData=")" +
             (space == std::string::npos ? "" : steps[i].substr(space + 1)) + "\"" +
             (i + 1 == steps.size() ? R"( lastStep="true")" : "") + "/>";
    }
    guide()->setup(GuideInfoLoader::parseGuideInfo(xml + "</s></g>"));
  }
  // The lesson as campaign battle 101 with those members more, shown at once.
  void startLesson(const std::string& members = "") {
    startBattle(withType(kLesson, 1, R"("duid":"101",)" + members), BATTLE_TYPE_CAMPAIGN, "101", "21:101");
  }

  static platform::Point centreOfCell(int cell) {
    const platform::Rect rect = board()->getCellRect(cell);
    return {rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2};
  }
  static platform::Point centreOfHole() {
    const platform::Rect hole = guide()->getMaskedArea();
    return {hole.origin.x + hole.size.width / 2, hole.origin.y + hole.size.height / 2};
  }
  static BattleInfoPanel* hud() { return battleScene()->getHud()->panel; }
};

TEST_F(BattleGuide, ACellStepAdvancesOnATapOnThatCellOnly) {
  setupSteps({"1 21", "15"});
  startLesson();
  play(3);
  ASSERT_EQ(guide()->getCrtSectionID(), 0);
  ASSERT_EQ(guide()->getCrtStepIndex(), 0);
  EXPECT_TRUE(guide()->isMaskedAreaTouched(centreOfCell(21)));

  touchAt(centreOfCell(12));  // outside the hole
  EXPECT_EQ(guide()->getCrtStepIndex(), 0);
  touchAt(centreOfCell(21));
  play(0.5f);
  EXPECT_FALSE(guide()->isPlayingGuide());
  takeLog();
}

TEST_F(BattleGuide, TheSpellStepsLeadThroughTheSpellButtonTheOpenPanelAndTheFirstSpellToItsTarget) {
  setupSteps({"5", "8", "7", "1 2"});
  startLesson(R"("askill":[["1001001",2]],)");
  play(3);
  ASSERT_EQ(guide()->getCrtStepIndex(), 0);
  EXPECT_EQ(guide()->getTargetWidget(), find("MagicButton"));
  EXPECT_EQ(centreOfHole(), centreOf(find("MagicButton")));

  // Outside the hole the HUD takes no touch.
  touch("AutofightButton");
  EXPECT_FALSE(battleScene()->isAutoFight());
  EXPECT_EQ(guide()->getCrtStepIndex(), 0);

  // The tap opens the panel; the waiting step holds the next one until the panel is up.
  touch("MagicButton");
  EXPECT_EQ(guide()->getPauseTag(), 8);
  EXPECT_EQ(guide()->getCrtStepIndex(), 1);
  play(0.6f);
  ASSERT_TRUE(hud()->isMagicPanelOpen());
  EXPECT_EQ(guide()->getPauseTag(), 0);
  EXPECT_EQ(guide()->getCrtStepIndex(), 2);
  BattleMagicLIR* first = hud()->getFirstMagicIR();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(guide()->getTargetWidget(), first->getIcon());
  EXPECT_EQ(centreOfHole(), centreOf(first->getIcon()));

  // The spell is chosen and its targets shown; the last step points at the enemy on cell 2.
  touchWidget(first->getIcon());
  play(0.6f);
  EXPECT_EQ(guide()->getCrtStepIndex(), 3);
  EXPECT_FALSE(hud()->isMagicPanelOpen());
  EXPECT_FALSE(board()->getMagicTargetCells().empty());
  touchAt(centreOfCell(2));
  play(2);
  EXPECT_FALSE(guide()->isPlayingGuide());
  EXPECT_EQ(guide()->getProgress(), "1");
  ASSERT_EQ(battleScene()->getSpellsCast()->count(), 1);
  EXPECT_EQ(hud()->getLeftMagicPower(), 3);
  takeLog();
  takeToasts();
}

TEST_F(BattleGuide, TheAutoFightStepPointsAtTheButtonWhileItShowsAndElseGoesOn) {
  // Auto-fight hides its button, so the second pointing step finds none and goes on at once.
  setupSteps({"16", "4 1", "16", "99"});
  startLesson();
  play(3);
  ASSERT_EQ(guide()->getCrtStepIndex(), 0);
  EXPECT_EQ(guide()->getTargetWidget(), find("AutofightButton"));
  EXPECT_EQ(centreOfHole(), centreOf(find("AutofightButton")));

  touch("AutofightButton");
  EXPECT_TRUE(battleScene()->isAutoFight());
  EXPECT_FALSE(isShown("AutofightButton"));
  ASSERT_EQ(guide()->getCrtStepIndex(), 1);
  EXPECT_TRUE(battleScene()->isPaused()) << "the introduction holds the board";
  play(1.2f);
  EXPECT_EQ(guide()->getCrtStepIndex(), 3);
  EXPECT_FALSE(battleScene()->isPaused());
  EXPECT_EQ(guide()->getTargetWidget(), nullptr);
  battleScene()->endFighting();
  takeLog();
  takeToasts();
}

TEST_F(BattleGuide, TheResultStepPointsAtTheResultButtonAndItsTapPlaysTheBattleToItsEnd) {
  // A turn-card monster is computed at its start and may skip to its end.
  setupSteps({"14", "99"}, "3");
  startBattle(withType(kLesson, 9, R"("duid":"3",)"), BATTLE_TYPE_TURN_CARD_MONSTER, "3", "21:101");
  step();
  step();
  settle();
  ASSERT_EQ(guide()->getCrtStepIndex(), 0);
  EXPECT_EQ(guide()->getTargetWidget(), find("ResultButton"));
  EXPECT_EQ(centreOfHole(), centreOf(find("ResultButton")));
  ASSERT_EQ(battleScene()->getBattleResult(), 0);

  touch("ResultButton");
  EXPECT_EQ(guide()->getCrtStepIndex(), 1);
  play(0.5f);
  EXPECT_EQ(battleScene()->getBattleResult(), 1);
  EXPECT_NE(PopupManager::getInstance()->getLastPanelFromQueue(kPanelBattleResults), nullptr);
  takeLog();
  takeToasts();
}

// Campaign point 101 as a stage of type 7, whose result button comes only with auto-fight.
class BattleGuideOnAutoResultStage : public BattleGuide {
 protected:
  void loadOwnTables() override {
    DataManager::getInstance()->loadTableFromText(
        "exploreXMLPath", rows("p", {"<passID>101</passID><pName>Point 1-1</pName><type>7</type><star1>1,3</star1>"
                                     "<star2>2,10</star2><star3>3,1</star3><gold>1010</gold><EXP>10</EXP>"
                                     "<cardEXP>20</cardEXP><drop>2,100</drop>"}));
  }
};

// The tap on the auto-fight button moves the tutorial on before the button's own handler starts auto-fight, so the
// result step points at the result button while it is still hidden; the hole must be where the button then shows.
TEST_F(BattleGuideOnAutoResultStage, TheResultStepWaitsOverTheButtonThatAutoFightBringsUp) {
  ASSERT_EQ(DataManager::getInstance()->getSmallPointInfo(1, 1)->type, 7);
  setupSteps({"16", "14", "99"});
  startLesson();
  play(3);
  ASSERT_EQ(guide()->getCrtStepIndex(), 0);
  EXPECT_TRUE(isShown("AutofightButton"));
  EXPECT_FALSE(isShown("ResultButton")) << "the result comes with auto-fight only";

  touch("AutofightButton");
  ASSERT_TRUE(battleScene()->isAutoFight());
  EXPECT_FALSE(isShown("AutofightButton"));
  EXPECT_TRUE(isShown("ResultButton"));
  EXPECT_FALSE(isShown("CancelAuto")) << "the result button stands in for the cancel button";
  ASSERT_EQ(guide()->getCrtStepIndex(), 1);
  EXPECT_EQ(guide()->getTargetWidget(), find("ResultButton"));
  EXPECT_EQ(centreOfHole(), centreOf(find("ResultButton")));
  ASSERT_EQ(battleScene()->getBattleResult(), 0);

  server.queueAnswer("15010", R"([{"status":0}])");
  const std::size_t before = server.requestsWith("15010").size();
  touch("ResultButton");
  EXPECT_EQ(guide()->getCrtStepIndex(), 2);
  EXPECT_EQ(guide()->getTargetWidget(), nullptr);
  ASSERT_TRUE(playUntilResult(5));
  for (int i = 0; i < 50 && server.requestsWith("15010").size() == before; ++i) play(0.1f);
  EXPECT_TRUE(awaitRequest("15010", before + 1)) << "the skipped battle is uploaded";
  EXPECT_THAT(takeProblems(), testing::Contains("layout _FightingWin.json is missing"));
  takeLog();
  takeToasts();
}

}  // namespace
