/*
 * The formation panel of a stage is driven through queued server answers and touches on its board.
 * The answer to the opening request places enemies, barriers and own cards and names the allowed
 * cells; a tap on an own card selects it and a tap on a cell moves or swaps it. The result is read
 * back as the formation text, cell_ucid pairs joined by commas, which the start request sends as
 * "self". Card positions live in shared card data, so a test can check them apart from the panel.
 * The last test lets the tutorial lead the player through the same two taps.
 */
#include "ResultTest.h"
#include "battle/BarrierView.h"
#include "battle/BattleFieldLayoutPanel.h"
#include "battle/BattleUtil.h"
#include "data/CardFunction.h"
#include "kit/OvCard.h"
#include "platform/Sprite.h"
#include "platform/ui/ImageView.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"

namespace {

// Card 11 at cell 7, card 12 at cell 22; own cards may stand on cells 7, 15, 16, 17 and 22. An enemy of template 100
// at cell 2 and a rock at cell 4.
constexpr char kField[] =
    R"([{"status":0,"other":[{"cid":"100","index":2}],"map":"0,0,0,0,9,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
  "self":[{"ucid":"11","index":7},{"ucid":"12","index":22}],"scope":"7,15,16,17,22"}])";

}  // namespace

// Each test gets the configuration, barrier table, board picture and layout the panel needs, then
// opens the panel with open. The children in the layout carry the names that the tests later pass
// to touch and isShown.
class FormationTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    configure({{"battleBGFileFormat", "bg/%s.png"},
               {"availablePosIndicator", "on.png"},
               {"unavailablePosIndicator", "off.png"},
               {"cardSelectableIndicatorFile", "selectable"},
               {"battleCardSelectableIndicatorFileFPS", "12"}});
    // This row belongs to the 9 in the map of kField, which stands at index 4 and so puts the
    // barrier on cell 4.
    DataManager::getInstance()->loadTableFromText("barrierXMLPath",
                                                  rows("b", {"<bid>9</bid><isblock>1</isblock><hp>2</hp>"}));
    writeImage("bg/2.png", 620, 755);
    // The pause panel starts hidden and covers the full 640 by 960 with zOrder 5, so once shown it
    // lies over the start and pause buttons.
    writeLayout(BattleFieldLayoutPanel::kLayoutFile,
                LayoutBuilder("Layout", "Formation")
                    .size(640, 960)
                    .child(LayoutBuilder("ImageView", "Grid"))
                    .child(box("Button", "StartBattleBtn", 20, 20, 200, 60).touch())
                    .child(box("Button", "PauseButton", 560, 900, 60, 60).touch())
                    .child(LayoutBuilder("Layout", "PausePanel")
                               .size(640, 960)
                               .set("visible", false)
                               .set("zOrder", 5)
                               .child(box("Button", "FallbackBtn", 100, 400, 200, 80).touch())
                               .child(box("Button", "ResumeBtn", 340, 400, 200, 80).touch())));
    show(OvLayer::create(), kSceneMain);
  }

  // The panel of stage 203 in its queue, its field answered.
  BattleFieldLayoutPanel* open(const std::string& answer = kField) {
    // The answer is queued and the requests are counted before the panel exists, so its request
    // finds the answer and awaitRequests waits for exactly that one. The step afterwards lets the
    // panel work through the answer. The caller gets a plain pointer, so a test that reads the
    // panel after closing it has to hold a Ref.
    server.queueAnswer("15011", answer);
    const std::size_t before = server.requests().size();
    BattleFieldLayoutPanel* panel = BattleFieldLayoutPanel::create();
    panel->addHideHandler(closed->handler());
    panel->setData(203, 1);
    PopupManager::getInstance()->addPopup(panel, nullptr, kPanelBattleFieldLayout);
    awaitRequests(before + 1);
    step();
    return panel;
  }

  // The index follows the order of "self" in the answer: with kField 0 is card 11 and 1 is card
  // 12.
  static OvCard* ownCard(BattleFieldLayoutPanel* panel, int index) { return panel->getOurCards()->at<OvCard>(index); }
  static CardVO* card(const std::string& ucid) { return CardFunction::getInstance()->GetCardByInstanceID(ucid); }
  // Reads the shared card data and not the panel, so it shows whether a placement was written
  // there.
  static int cellOf(const std::string& ucid) { return BattleUtil::cr2index(card(ucid)->column, card(ucid)->row); }

  // A tap on the middle of a cell of the board picture.
  static void tapCell(BattleFieldLayoutPanel* panel, int index) {
    touchAt(panel->getGrid()->convertToWorldSpace(BattleUtil::index2xy(index, true)));
  }
  static void tapCard(BattleFieldLayoutPanel* panel, int index) { touchAt(centreOf(ownCard(panel, index))); }
};

TEST_F(FormationTest, TheFieldShowsEnemiesBarriersOwnCardsAndTheAllowedCells) {
  BattleFieldLayoutPanel* panel = open();
  EXPECT_EQ(takeQueries(), Texts({"o=15011&type=1&tid=203"}));
  // Across that is (640 - 620) / 2 = 10, and upwards (960 - 755) / 2 + 11 = 113.5.
  EXPECT_EQ(panel->getGrid()->getTextureFile(), "bg/2.png");
  // The picture stands in the middle of the panel, 11 points up.
  EXPECT_EQ(panel->getGrid()->getPosition(), (platform::Point{10, 113.5f}));

  // "index" 7 is column 2, row 1.
  ASSERT_EQ(panel->getOurCards()->count(), 2);
  EXPECT_EQ(card("11")->column, 2);
  EXPECT_EQ(card("11")->row, 1);
  EXPECT_EQ(ownCard(panel, 0)->getPosition(), BattleUtil::cr2xy(2, 1, true, true));
  EXPECT_EQ(cellOf("12"), 22);
  int enemies = 0, barriers = 0;
  for (const auto& child : panel->getGrid()->getChildren()) {
    // Enemies and own cards are the same view type on the same parent, so whatever is not among
    // the own cards counts as an enemy.
    if (auto* view = dynamic_cast<OvCard*>(child.get()); view && !panel->getOurCards()->contains(view)) ++enemies;
    if (dynamic_cast<BarrierView*>(child.get())) ++barriers;
  }
  EXPECT_EQ(enemies, 1);
  EXPECT_EQ(barriers, 1);
  EXPECT_EQ(panel->getAvailableCells(), std::vector<int>({7, 15, 16, 17, 22}));
  std::string tags;
  for (const auto& child : panel->getIndicatorContainer()->getChildByTag(1)->getChildren()) {
    tags += std::to_string(child->getTag());
  }
  // One digit for each of the 25 cells in index order, 1 where a card may stand: places 7, 15, 16,
  // 17 and 22.
  EXPECT_EQ(tags, "0000000100000001110000100");
}

// A placement off the board is left out, as the battle board refuses one: it is logged, its card keeps its cell and
// does not go into the formation.
TEST_F(FormationTest, PlacementsOffTheBoardAreLeftOut) {
  // Taken before the panel opens, as the answer would write a new cell into the same shared card
  // data.
  const int before = cellOf("11");
  // Cells end at 24, so 25, -1 and 30 are off the board. The map has 26 entries, and its only
  // barrier is the last one, at index 25.
  BattleFieldLayoutPanel* panel =
      open(R"([{"status":0,"other":[{"cid":"100","index":25},{"cid":"100","index":-1},{"cid":"100","index":2}],)"
           R"("map":"0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,9",)"
           R"("self":[{"ucid":"11","index":30},{"ucid":"12","index":22}],"scope":"7,22,30"}])");
  ASSERT_EQ(panel->getOurCards()->count(), 1);
  EXPECT_EQ(panel->getFormation(), "22_12");
  EXPECT_EQ(cellOf("11"), before);
  int enemies = 0, barriers = 0;
  for (const auto& child : panel->getGrid()->getChildren()) {
    if (auto* view = dynamic_cast<OvCard*>(child.get()); view && !panel->getOurCards()->contains(view)) ++enemies;
    if (dynamic_cast<BarrierView*>(child.get())) ++barriers;
  }
  EXPECT_EQ(enemies, 1);
  EXPECT_EQ(barriers, 0);
  // The order is part of the check: enemies first, then barriers, then own cards.
  EXPECT_EQ(takeProblems(), Texts({"BattleFieldLayoutPanel: enemy card 100 on cell 25, off the board",
                                   "BattleFieldLayoutPanel: enemy card 100 on cell -1, off the board",
                                   "barrier 9 at cell 25 is off the board",
                                   "BattleFieldLayoutPanel: card 11 placed on cell 30, off the board"}));
}

TEST_F(FormationTest, PlacingAndSwappingChangeTheFormationText) {
  struct Case {
    const char* name;
    int card;
    int cell;
    std::string formation;
  };
  // The text keeps the order of the cards, not of the cells: after the swap card 11 still comes
  // first, as "22_11,7_12". Tapping either card and then the other's cell gives the same swap.
  const Case cases[] = {
      {"onto the other card: a swap", 0, 22, "22_11,7_12"},
      {"onto a free allowed cell", 0, 16, "16_11,22_12"},
      {"the second card onto the first", 1, 7, "22_11,7_12"},
      {"onto its own cell", 0, 7, "7_11,22_12"},
  };
  for (const Case& c : cases) {
    BattleFieldLayoutPanel* panel = open();
    takeQueries();
    // The cards start from 7 and 22 in every round, because the answer places them again over what
    // the round before left in the shared data.
    EXPECT_EQ(panel->getFormation(), "7_11,22_12") << c.name;
    tapCard(panel, c.card);
    EXPECT_EQ(panel->getSelectedCard(), ownCard(panel, c.card)) << c.name;
    EXPECT_TRUE(panel->getSelectionCard()->isVisible()) << c.name;
    tapCell(panel, c.cell);
    EXPECT_EQ(panel->getSelectedCard(), nullptr) << c.name;
    EXPECT_EQ(panel->getFormation(), c.formation) << c.name;
    for (int i = 0; i < 2; ++i) {
      const auto* vo = static_cast<CardVO*>(ownCard(panel, i)->getVO());
      // The picture must have followed the data: each card stands where its own column and row
      // say.
      EXPECT_EQ(ownCard(panel, i)->getPosition(), BattleUtil::cr2xy(vo->column, vo->row, true, true)) << c.name;
    }
    // The indicators fade out, then leave the screen.
    play(0.6f);
    EXPECT_EQ(panel->getIndicatorContainer()->getParent(), nullptr) << c.name;
    panel->beforeHide();
    step();
  }
}

TEST_F(FormationTest, AnUnavailableCellKeepsTheSelectionAndMovesNothing) {
  BattleFieldLayoutPanel* panel = open();
  tapCard(panel, 0);
  play(0.6f);
  // The indicators fade in to about half opacity, 128 of 255, and stay there while a card is
  // selected.
  EXPECT_EQ(panel->getIndicatorContainer()->getChildByTag(1)->getOpacity(), 128);
  // Cell 0 is empty but not in the allowed list.
  tapCell(panel, 0);
  tapCell(panel, 2);  // the enemy's cell
  EXPECT_EQ(panel->getSelectedCard(), ownCard(panel, 0));
  EXPECT_EQ(panel->getFormation(), "7_11,22_12");
  EXPECT_NE(panel->getIndicatorContainer()->getParent(), nullptr);
}

TEST_F(FormationTest, NoOwnCardsGiveAnEmptyFormationAndAFailedAnswerAnEmptyBoard) {
  BattleFieldLayoutPanel* panel = open(R"([{"status":0,"other":[],"map":"","self":[],"scope":""}])");
  EXPECT_EQ(panel->getFormation(), "");
  EXPECT_EQ(panel->getRandomAvailableIndicator(), nullptr);
  panel->beforeHide();

  // The answer carries an enemy and an own card, yet with status 3 none of it may reach the board.
  panel = open(R"([{"status":3,"other":[{"cid":"100","index":2}],"self":[{"ucid":"11","index":7}],"scope":"7"}])");
  EXPECT_EQ(panel->getGrid()->getChildren().size(), 0u);
  EXPECT_EQ(panel->getOurCards()->count(), 0);
  EXPECT_EQ(panel->getIndicatorContainer()->getChildByTag(1)->getChildren().size(), 0u);
  // One busy and idle pair for each of the two openings: the failed answer has to lift the busy
  // state as well.
  EXPECT_EQ(takeShownByEnvelope(), Texts({"busy", "idle", "busy", "idle"}));
}

TEST_F(FormationTest, PauseResumesOrFallsBackWithoutABattle) {
  // The Ref keeps the panel alive after the fallback button has closed it, since isShowing is
  // still asked then.
  const platform::Ref<BattleFieldLayoutPanel> panel{open()};
  takeQueries();
  touch("PauseButton");
  EXPECT_TRUE(isShown("PausePanel"));
  touch("ResumeBtn");
  EXPECT_FALSE(isShown("PausePanel"));
  touch("PauseButton");
  touch("FallbackBtn");
  EXPECT_FALSE(panel->isShowing());
  EXPECT_EQ(takeEvents(), Texts({"closed"}));
  step(1);
  // The opening query was taken above, so an empty list means that neither pausing nor falling
  // back sent a request.
  EXPECT_EQ(takeQueries(), Texts());
}

TEST_F(FormationTest, StartSendsTheFormationAsSelfAndNoSelfWhenEmpty) {
  struct Case {
    const char* name;
    std::string field;
    bool swap;
    std::string query;
  };
  // Without own cards the query has no "self" at all, not an empty one. That answer also lacks
  // "other" and "map", so the panel has to cope with missing keys.
  const Case cases[] = {
      {"swapped", kField, true, "o=15009&type=1&duid=203&f=0&self=22_11,7_12"},
      {"as answered", kField, false, "o=15009&type=1&duid=203&f=0&self=7_11,22_12"},
      {"no own card", R"([{"status":0,"self":[],"scope":""}])", false, "o=15009&type=1&duid=203&f=0"},
  };
  for (const Case& c : cases) {
    BattleFieldLayoutPanel* panel = open(c.field);
    takeQueries();
    if (c.swap) {
      tapCard(panel, 0);
      tapCell(panel, 22);
    }
    // A refused start leaves the formation open.
    server.queueAnswer("15009", R"([{"status":3}])");
    const std::size_t before = server.requests().size();
    touch("StartBattleBtn");
    awaitRequests(before + 1);
    EXPECT_EQ(takeQueries(), Texts({c.query})) << c.name;
    EXPECT_TRUE(panel->isShowing()) << c.name;
    panel->beforeHide();
    step();
    takeShownByEnvelope();
  }
  // The battle screen's own layout is not written here.
  EXPECT_THAT(takeProblems(), testing::Each(testing::HasSubstr("_battleField.json")));
}

namespace {

// The formation screen in the tutorial: a section of its two steps, started when stage 203 is entered.
class FormationGuide : public FormationTest {
 protected:
  void SetUp() override {
    FormationTest::SetUp();
    writeImage("on.png", 80, 80);
    // The tData of 203 matches the value the test passes to triggerGuide. Both steps name the same
    // panel and differ in subSeq: first the card, then the cell.
    guide()->setup(GuideInfoLoader::parseGuideInfo(
        R"(<g><s id="0" trigger="7" tData="203"><t instanceName="BattleFieldLayoutPanel" subSeq="1"/>)"
        R"(<t instanceName="BattleFieldLayoutPanel" subSeq="2" lastStep="true"/></s></g>)"));
  }
  static GuideManager* guide() { return GuideManager::getInstance(); }
  static platform::Point centreOfHole() {
    const platform::Rect hole = guide()->getMaskedArea();
    return {hole.origin.x + hole.size.width / 2, hole.origin.y + hole.size.height / 2};
  }
  // The cell of the board picture under that point of the screen.
  static int cellAt(BattleFieldLayoutPanel* panel, platform::Point point) {
    // The way back from tapCell: from screen to picture coordinates, then to column and row, then
    // to the index.
    const platform::Point cell = BattleUtil::xy2cr(panel->getGrid()->convertToNodeSpace(point), true, false);
    return BattleUtil::cr2index(static_cast<int>(cell.x), static_cast<int>(cell.y));
  }
};

TEST_F(FormationGuide, PointsAtAnOwnCardThenAtAnAllowedCellAndTheTwoTapsMoveThatCardThere) {
  // Triggered while the panel is not open yet: the section starts but stays paused, and opening
  // the panel brings up step 0.
  guide()->triggerGuide(kGuideTriggerStagePanelEntered, 203);
  step();
  EXPECT_EQ(guide()->getPauseTag(), 1) << "the section waits for the formation screen";
  BattleFieldLayoutPanel* panel = open();
  ASSERT_EQ(guide()->getCrtStepIndex(), 0);
  // The test takes whichever own card the guide points at and does not assume one, so the tap
  // outside the hole below picks the other.
  auto* chosen = dynamic_cast<OvCard*>(guide()->getTargetWidget());
  ASSERT_NE(chosen, nullptr);
  ASSERT_TRUE(panel->getOurCards()->contains(chosen));
  EXPECT_EQ(centreOfHole(), centreOf(chosen));

  // The other own card lies outside the hole: the mask takes its tap.
  tapCard(panel, ownCard(panel, 0) == chosen ? 1 : 0);
  EXPECT_EQ(panel->getSelectedCard(), nullptr);
  EXPECT_EQ(guide()->getCrtStepIndex(), 0);

  // One touch does two things: it selects the card on the panel and moves the guide on to the
  // second step.
  touchAt(centreOfHole());
  EXPECT_EQ(panel->getSelectedCard(), chosen);
  ASSERT_EQ(guide()->getCrtStepIndex(), 1);
  EXPECT_EQ(guide()->getTargetWidget(), panel->getIndicatorContainer());
  // Read before the next tap, which ends the guide. The cell may be free, the other card's or the
  // card's own; in each case the chosen card ends up on it.
  const int cell = cellAt(panel, centreOfHole());
  EXPECT_THAT(panel->getAvailableCells(), testing::Contains(cell));

  touchAt(centreOfHole());
  const auto* vo = static_cast<CardVO*>(chosen->getVO());
  EXPECT_EQ(BattleUtil::cr2index(vo->column, vo->row), cell);
  EXPECT_EQ(panel->getSelectedCard(), nullptr);
  EXPECT_FALSE(guide()->isPlayingGuide());
  // The finished section has id 0, and the progress now stands at "1".
  EXPECT_EQ(guide()->getProgress(), "1");
}

}  // namespace
