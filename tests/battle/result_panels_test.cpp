/*
 * Checks the panels shown after a battle and the cells that animate a card's EXP. Answers are
 * written as JSON, turned into a reward list by rewardsOf() and given to a win or lose panel,
 * which is then shown through the queue. Because the panels reveal their parts over time, the
 * tests play short spans and look at opacity, page and animations between them. The cell tests
 * skip the panel and put a single cell on a stage.
 */
#include <functional>

#include "ResultTest.h"
#include "battle/BattleLosePanel.h"
#include "battle/BattleOverRewardVO.h"
#include "battle/BattleWinPanel.h"
#include "battle/CardEXPResultLIR.h"
#include "data/CardFunction.h"
#include "kit/OvPageView.h"
#include "kit/OvText.h"
#include "kit/OvTileList.h"
#include "kit/UILoadingBarProxy.h"
#include "platform/ui/Button.h"

namespace {

platform::Array* rewardsOf(const std::string& answer) {
  rapidjson::Document json;
  json.Parse(answer.c_str());
  platform::Array* list = platform::Array::create();
  BattleOverRewardVO::transformValueToRewardList(json, list);
  return list;
}

// Gives -1 for a missing list, so that it cannot pass for an empty one.
int itemsIn(OvTileList* list) { return list ? list->getAvailableData()->count() : -1; }

}  // namespace

class WinPanelTest : public ResultTest {
 protected:
  // The panel is put in the queue first and gets its rewards afterwards; the step lets a frame
  // pass before anything is read.
  BattleWinPanel* showWin(const std::string& answer) {
    BattleWinPanel* panel = BattleWinPanel::create();
    showInQueue(panel);
    panel->setData(rewardsOf(answer));
    step();
    return panel;
  }
  // Null if there is no such widget or if it is not a page view, hence the assertion before its
  // first use.
  static OvPageView* content() { return dynamic_cast<OvPageView*>(find("Content")); }
};

// The decimal digits of resultStar stand for the three stars: 101 is the first and third, and 10
// reads as 010, the second alone. Zero and a missing key both lead to the title without stars.
TEST_F(WinPanelTest, StarsEarnedPlayAfterTheTitleInOrder) {
  struct Case {
    const char* answer;
    Texts animations;
  };
  const Case cases[] = {
      {R"({"addGold":5,"resultStar":101})", {"Title:winStar", "Star-1:star", "Star-3:star"}},
      {R"({"addGold":5,"resultStar":111})", {"Title:winStar", "Star-1:star", "Star-2:star", "Star-3:star"}},
      {R"({"addGold":5,"resultStar":10})", {"Title:winStar", "Star-2:star"}},
      {R"({"addGold":5,"resultStar":0})", {"Title:winNoStar"}},
      {R"({"addGold":5})", {"Title:winNoStar"}},
  };
  for (const Case& c : cases) {
    BattleWinPanel* panel = showWin(c.answer);
    play(0.15f);
    EXPECT_EQ(takeAnimations(), c.animations) << c.answer;
    // The background starts after 0.2 s; the light fades in from transparent.
    EXPECT_EQ(find("Light")->getOpacity(), 0) << c.answer;
    // Brings the time to 0.25 s, just past the start of the background.
    play(0.1f);
    EXPECT_EQ(takeAnimations(), Texts({"BlinkingStar:blink"})) << c.answer;
    play(0.5f);
    EXPECT_EQ(find("Light")->getOpacity(), 255) << c.answer;
    // Hides this row's panel before the next one is shown, because widgets are looked up by name.
    panel->beforeHide();
    step();
  }
}

// Without addEXP and card EXP there is nothing for the first page to animate, so the item page is
// the only one and the close button need not wait.
TEST_F(WinPanelTest, GoldAloneDropsTheEXPPageAndShowsTheCloseButtonAtOnce) {
  BattleWinPanel* panel = showWin(R"({"addGold":120,"items":[{"itemID":"503","addAmt":2,"pid":"9001"}]})");
  ASSERT_NE(content(), nullptr);
  EXPECT_EQ(content()->getPageCount(), 1);
  EXPECT_EQ(content()->getCurrentPage()->getName(), "ItemPage");
  EXPECT_TRUE(isShown("CloseBtn"));
  play(0.6f);
  EXPECT_EQ(find("CloseBtn")->getOpacity(), 255);
  touch("CloseBtn");
  EXPECT_FALSE(panel->isShowing());
  EXPECT_EQ(takeEvents(), Texts({"closed"}));
}

TEST_F(WinPanelTest, TheEXPBarOverflowingTwiceRaisesTheShownLevelByTwo) {
  // 500 of 1000 at level 5, plus 2000: level 7 with 500 again.
  BattleWinPanel* panel = showWin(R"({"addGold":120,"addEXP":2000,"c":[{"ucid":"11","cEXP":50}]})");
  EXPECT_EQ(content()->getPageCount(), 2);
  EXPECT_EQ(textOf("LvTF"), "Lv.5");
  // With EXP to animate, the close button stays hidden until the bar has run; by 3.1 s it is
  // there.
  EXPECT_FALSE(isShown("CloseBtn"));
  play(1.6f);
  EXPECT_EQ(panel->getDisplayedLevel(), 7);
  EXPECT_EQ(textOf("LvTF"), "Lv.7");
  // The player model changes only when the rewards are applied.
  EXPECT_EQ(player()->getLevel(), 5);
  play(1.5f);
  EXPECT_TRUE(isShown("CloseBtn"));
  play(1);
  // The view has turned to the second page by itself, without a touch.
  EXPECT_EQ(content()->getCurPageIndex(), 1);
  // Gold is the one entry here: the player's EXP is not listed as an item, and the card's EXP goes
  // to the other list.
  EXPECT_EQ(itemsIn(panel->getItemList()), 1);
  EXPECT_EQ(itemsIn(panel->getCardExpList()), 1);
}

class CardExpCellTest : public ResultTest {};

// From 20 of 100, a gain of 30 ends at 50 in the same level. A gain of 230 makes 250, which is two
// full levels of 100 and 50 more: level 3 with 50/100. A warning of 1 replaces the amount with
// "MAX".
TEST_F(CardExpCellTest, TheCellShowsTheGainAndLevelsTheCopyUp) {
  struct Case {
    const char* name;
    int gained;
    int warning;
    std::string word;
    int level;
    std::string bar;
  };
  // Card 11: level 1 with 20 of 100.
  const Case cases[] = {
      {"a gain within the level", 30, 0, "EXP+30", 1, "50/100"},
      {"a gain over two levels", 230, 0, "EXP+230", 3, "50/100"},
      {"at the maximum", 0, 1, "MAX", 1, "20/100"},
  };
  for (const Case& c : cases) {
    CardVO* own = CardFunction::getInstance()->GetCardByInstanceID("11");
    platform::Scene* scene = stage();
    CardEXPResultLIR* cell = CardEXPResultLIR::create(1.5f);
    ASSERT_NE(cell, nullptr);
    scene->addChild(cell);
    // The cell levels up the card it is given, so it gets a clone; the player's own card must
    // still be at level 1 at the end.
    CardEXPResultLIRVO* vo = CardEXPResultLIRVO::create(c.gained, own->clone(), c.warning);
    cell->setData(vo);
    play(1.6f);
    EXPECT_EQ(cell->getWord()->getText(), c.word) << c.name;
    EXPECT_EQ(vo->getCard()->getLevel(), c.level) << c.name;
    EXPECT_EQ(cell->getBar()->getValueText()->getText(), c.bar) << c.name;
    EXPECT_EQ(own->getLevel(), 1) << c.name;
    Texts levelUps;
    for (const std::string& played : takeAnimations()) {
      if (played.ends_with(":levelUp")) levelUps.push_back(played);
    }
    // One level-up animation for each level gained: two for the card that goes from 1 to 3, none
    // for the others.
    EXPECT_EQ(levelUps.size(), static_cast<std::size_t>(c.level - 1)) << c.name;
    cell->removeFromParent();
  }
}

// Card levels of different sizes: level 1 holds 100 EXP, every later level 300.
class CardExpLevelSizesTest : public ResultTest {
 protected:
  void SetUp() override {
    std::vector<std::string> levels;
    for (int level = 1; level <= 10; ++level) {
      // The limits are running totals: 100, 400, 700 and so on. The size of a level is the
      // difference to the one before, which is 300 from level 2 on.
      levels.push_back("<level>" + std::to_string(level) + "</level><EXPlimit>" +
                       std::to_string(100 + 300 * (level - 1)) + "</EXPlimit>");
    }
    DataManager::getInstance()->loadTableFromText("cardLvUpExpXMLPath", rows("l", levels));
    // Comes after the table is loaded, so the base set-up already runs with these level sizes.
    ResultTest::SetUp();
  }
};

// Each level the bar passes wraps with its own size: 20 + 680 is 100 for level 1 and 300 each for levels 2 and 3,
// however many of them one frame passes.
TEST_F(CardExpLevelSizesTest, AGainOverLevelsOfDifferentSizesWrapsEachWithItsOwn) {
  // Three ways to reach the end: many short frames, one frame longer than the whole animation, and
  // removal before any frame has run. The last must settle the card and the bar at once.
  const std::pair<const char*, std::function<void(CardEXPResultLIR*)>> rows[] = {
      {"frame by frame", [](CardEXPResultLIR*) { play(1.6f); }},
      {"in one long frame", [](CardEXPResultLIR*) { step(1.6f); }},
      {"taken off the screen at once", [](CardEXPResultLIR* cell) { cell->removeFromParent(); }},
  };
  for (const auto& [name, run] : rows) {
    SCOPED_TRACE(name);
    CardVO* own = CardFunction::getInstance()->GetCardByInstanceID("11");
    // Makes sure that the table of this fixture is in use; with other sizes the numbers below
    // would mean nothing.
    ASSERT_EQ(own->getRelativeExpMaximum(), 100);
    // The reference keeps the cell alive when a row takes it off the stage, since its bar is read
    // afterwards.
    const platform::Ref<CardEXPResultLIR> cell{CardEXPResultLIR::create(1.5f)};
    ASSERT_NE(cell, nullptr);
    stage()->addChild(cell);
    CardEXPResultLIRVO* vo = CardEXPResultLIRVO::create(680, own->clone(), 0);
    cell->setData(vo);
    run(cell);
    // 20 + 680 = 700 uses up 100, 300 and 300 exactly, so the card stands at the start of level 4
    // with an empty bar.
    EXPECT_EQ(vo->getCard()->getLevel(), 4);
    EXPECT_EQ(cell->getBar()->getValueText()->getText(), "0/300");
    cell->removeFromParent();
    takeAnimations();
  }
}

class LosePanelTest : public ResultTest {
 protected:
  // Rewards go in through create(), and the battle type is set before the panel is shown.
  BattleLosePanel* showLose(bool showRewards, const std::string& answer, int type = 1) {
    BattleLosePanel* panel = BattleLosePanel::create(showRewards, rewardsOf(answer));
    panel->setBattleType(type);
    showInQueue(panel);
    return panel;
  }
  // Writes guide triggers into the same list as the other events, so their order relative to
  // "closed" is checked too.
  GuideTriggerRecorder triggers{events};
};

TEST_F(LosePanelTest, ARewardedDefeatListsTheRewardsAndNoSuggestions) {
  BattleLosePanel* panel = showLose(true, R"({"addDiamond":6,"addSpoint":2,"spoint":9,"addScore":8})", 7);
  EXPECT_TRUE(isShown("RewardPanel"));
  EXPECT_FALSE(isShown("BtnPanel"));
  // Diamonds, skill points and score make three. The key spoint is the new total belonging to
  // addSpoint, not a reward of its own.
  EXPECT_EQ(itemsIn(panel->getRewardList()), 3);
  EXPECT_EQ(find("CloseBtn")->getOpacity(), 0);
  play(0.6f);
  EXPECT_EQ(takeAnimations(), Texts({"Title:defeat"}));
  EXPECT_EQ(find("CloseBtn")->getOpacity(), 255);
}

TEST_F(LosePanelTest, SuggestionsOpenWithTheirFeatures) {
  // Level 5: skill level-up (level 8) is not open yet, power-up (level 3) is.
  showLose(false, R"({"addGold":5})");
  EXPECT_FALSE(isShown("RewardPanel"));
  EXPECT_TRUE(isShown("BtnPanel"));
  auto* first = dynamic_cast<platform::ui::Button*>(find("Button_1"));
  auto* second = dynamic_cast<platform::ui::Button*>(find("Button_2"));
  ASSERT_TRUE(first && second);
  // A feature that is not open yet keeps its button in view, but dimmed and untouchable, with the
  // level it needs as its title.
  EXPECT_FALSE(first->isTouchEnabled());
  EXPECT_FALSE(first->isBright());
  EXPECT_EQ(first->getTitleText(), "Opens at 8");
  EXPECT_TRUE(second->isTouchEnabled());
  EXPECT_EQ(second->getTitleText(), "");
  EXPECT_TRUE(find("Button_3")->isTouchEnabled());
  // The buttons fade in after the title, then the close button.
  EXPECT_EQ(find("BtnPanel")->getOpacity(), 0);
  play(0.3f);
  EXPECT_GT(find("BtnPanel")->getOpacity(), 0);
  EXPECT_EQ(find("CloseBtn")->getOpacity(), 0);
  play(1);
  EXPECT_EQ(find("CloseBtn")->getOpacity(), 255);
}

// The tag is the number of the suggestion, or 0 for none. Closing with the button fires a guide
// trigger before "closed" in a battle of type 1 but not in type 5, and choosing a suggestion fires
// none.
TEST_F(LosePanelTest, TheChoiceIsTheSuggestionTouchedOrNoneOnClose) {
  struct Case {
    const char* button;
    int type;
    int tag;
    Texts events;
  };
  const Case cases[] = {
      {"Button_2", 1, 2, {"closed"}},
      {"Button_3", 5, 3, {"closed"}},
      {"Button_1", 1, 0, {}},  // not open: the touch goes nowhere
      {"CloseBtn", 1, 0, {"trigger 11 2147483647", "closed"}},
      {"CloseBtn", 5, 0, {"closed"}},
  };
  for (const Case& c : cases) {
    BattleLosePanel* panel = showLose(false, "{}", c.type);
    // Lets the buttons finish fading in before the touch.
    play(1.1f);
    touch(c.button);
    EXPECT_EQ(panel->getChosenTag(), c.tag) << c.button;
    EXPECT_EQ(takeEvents(), c.events) << c.button;
    // After the button that is not open the panel is still up and has to be hidden by hand; the
    // events this may cause are then dropped, so they do not count for the next row.
    if (panel->isShowing()) panel->beforeHide();
    takeEvents();
    step();
  }
}
