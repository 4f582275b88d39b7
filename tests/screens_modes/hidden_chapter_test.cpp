#include "app/Alert.h"
#include "kit/OvButton.h"
#include "kit/OvList.h"
#include "screens/modes/HideChapter.h"
#include "screens/modes/PracticeCard.h"
#include "tests/screens_modes/ModeScreenTest.h"

namespace {

using platform::ui::TouchEventType;

class HiddenChapterTest : public ModeScreenTest {
 protected:
  HideChapter* openHidden(int chapter) {
    showHub();
    HideChapter* panel = HideChapter::create();
    panel->initPanel();
    panel->setData(explore()->getChapterInfo(chapter));
    ShowWindowNotificationData::post(panel, kPanelBigPoint, true);
    panel->resetViewState();
    step();
    takeEvents();
    return panel;
  }
};

// The hidden battle needs every star of the chapter and room in the bag for its prize; without either nothing is sent.
TEST_F(HiddenChapterTest, TheFightIsRefusedWithoutEveryStarOrWithAFullBag) {
  struct Case {
    const char* name;
    const char* explore;
    int cardLimit;
    const char* toast;
  };
  const Case cases[] = {
      {"a star missing", "[111,111,111,111,111,111,111,111,111,110,100]", 50, "Need all stars"},
      {"the bag full", "[111,111,111,111,111,111,111,111,111,111,100]", 6, "Bag full"},  // six cards owned
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Campaign campaign;
    campaign.explore = row.explore;
    campaign.cardLimit = row.cardLimit;
    loginCampaign(campaign);
    HideChapter* panel = openHidden(1);
    EXPECT_TRUE(panel->getFightButton()->isVisible());
    panel->onClickBattle(nullptr, TouchEventType::kEnded);
    step();
    settle();
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), row.toast);
    EXPECT_EQ(takeQueries(), Texts{});
    popups()->removeAllPopup();
  }
}

// A fee of nothing hires for "free", without the diamond icon, whatever the player's diamonds.
TEST_F(HiddenChapterTest, AFreeHeroIsHiredWithoutDiamonds) {
  Campaign campaign;
  campaign.hidden = "[[2,0,1,0,0]]";
  campaign.diamond = 0;
  loginCampaign(campaign);
  const platform::Ref<HideChapter> panel{openHidden(2)};
  EXPECT_TRUE(panel->getHireButton()->isVisible());
  EXPECT_EQ(textOf("DiamondTF"), "Free");
  EXPECT_FALSE(isShown("DiamondIcon"));

  server.queueAnswer("17008", R"([{"o":17008,"status":0,"diamond":0}])");
  const std::size_t before = server.requests().size();
  panel->onHireBtnClicked(nullptr, TouchEventType::kEnded);
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries(), Texts{"o=17008&tid=2"});
  EXPECT_TRUE(explore()->getChapterInfo(2)->getHaveHeroBeHired());
  EXPECT_FALSE(panel->isShowing());
}

// Passing the hidden point reveals the prize: the screen takes no touch until the reveal is over, then offers the hire.
TEST_F(HiddenChapterTest, TheRevealOfThePrizeLocksTheScreenUntilItEnds) {
  loginCampaign({});
  HideChapter* panel = openHidden(1);
  ASSERT_TRUE(layer()->isTouchEnabled());
  explore()->getChapterInfo(1)->setIsHiddenPointPass(1);
  step();
  EXPECT_FALSE(layer()->isTouchEnabled());
  EXPECT_FALSE(panel->getFightButton()->isVisible());
  EXPECT_FALSE(isShown("CloseButton"));
  for (int i = 0; i < 40 && !layer()->isTouchEnabled(); ++i) step(0.1f);
  EXPECT_TRUE(layer()->isTouchEnabled());
  EXPECT_TRUE(panel->getHireButton()->isVisible());
  EXPECT_TRUE(isShown("CloseButton"));
}

TEST_F(HiddenChapterTest, HiringTheHeroTakesItsFeeAndClosesThePanel) {
  Campaign campaign;
  campaign.hidden = "[[1,0,1,0,0]]";
  loginCampaign(campaign);
  const platform::Ref<HideChapter> panel{openHidden(1)};  // it closes, and goes, with the hire
  EXPECT_TRUE(panel->getHireButton()->isVisible());
  EXPECT_EQ(textOf("DiamondTF"), "20");

  server.queueAnswer("17008", R"([{"o":17008,"status":0,"diamond":30}])");
  const std::size_t before = server.requests().size();
  panel->onHireBtnClicked(nullptr, TouchEventType::kEnded);
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries(), Texts{"o=17008&tid=1"});
  EXPECT_EQ(player()->getDiamond(), 30);
  EXPECT_TRUE(explore()->getChapterInfo(1)->getHaveHeroBeHired());
  EXPECT_FALSE(panel->isShowing());
}

// The server's answer is the player's purse only where it says so.
TEST_F(HiddenChapterTest, AHireAnswerWithoutDiamondsLeavesThemAsTheyAre) {
  Campaign campaign;
  campaign.hidden = "[[1,0,1,0,0]]";
  loginCampaign(campaign);
  const int diamonds = player()->getDiamond();
  ASSERT_GT(diamonds, 0);
  const platform::Ref<HideChapter> panel{openHidden(1)};
  server.queueAnswer("17008", R"([{"o":17008,"status":0}])");
  const std::size_t before = server.requests().size();
  panel->onHireBtnClicked(nullptr, TouchEventType::kEnded);
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(player()->getDiamond(), diamonds);
  EXPECT_TRUE(explore()->getChapterInfo(1)->getHaveHeroBeHired());
}

class PracticeTest : public ModeScreenTest {
 protected:
  // The hub, and on it the practice chooser of chapter 1.
  pcChooseCard* showChooser() {
    showHub();
    pcChooseCard* chooser = pcChooseCard::create();
    chooser->setChapter(1);
    ShowWindowNotificationData::post(chooser, kPanelBigPoint, true);
    step();
    return chooser;
  }
};

TEST_F(PracticeTest, TheChooserLeavesOutCardsAtThePlayerLevelAndMaterials) {
  Campaign campaign;
  campaign.hidden = "[[1,0,1,0,0]]";
  loginCampaign(campaign);
  pcChooseCard* chooser = showChooser();
  Texts shown;
  for (const auto& object : *chooser->getList()->getDataProvider())
    shown.push_back(static_cast<CardVO*>(object.get())->ucid);
  // 14 and 15 are a material and a gold card, 16 stands at the player's level; the team's card leads, then the
  // higher star.
  EXPECT_EQ(shown, (Texts{"11", "13", "12"}));
}

TEST_F(PracticeTest, ACoolingDownPracticeOffersThePaidSkipWhichSendsTheForceFlag) {
  Campaign campaign;
  campaign.hidden = "[[1,0,1," + std::to_string(kNow) + ",0]]";
  loginCampaign(campaign);
  pcChooseCard* chooser = showChooser();
  auto* cell = dynamic_cast<pcChooseCardList*>(chooser->getList()->getAllItemRenders()->at(0));
  ASSERT_NE(cell, nullptr);
  chooser->onClickList(cell);
  step();
  auto* practice = lastOf<PracticeCard>(kPanelBigPoint);
  ASSERT_NE(practice, nullptr);
  EXPECT_EQ(practice->getCurrentChapter(), 1);

  server.queueAnswer("17007", R"([{"o":17007,"status":2,"price":"10"}])");
  std::size_t before = server.requests().size();
  practice->onClickPractice(nullptr, TouchEventType::kEnded);
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries(), Texts{"o=17007&tid=1&ucid=11&f=0"});
  EXPECT_EQ(alerts(), Texts{"Skip for 10?"});

  server.queueAnswer("17007", R"([{"o":17007,"status":0,"diamond":40,"uc":{"cEXP":420,"level":0}}])");
  before = server.requests().size();
  practice->forceIn(Alert::kYes, nullptr);
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries(), Texts{"o=17007&tid=1&ucid=11&f=1"});
  EXPECT_EQ(player()->getDiamond(), 40);
  EXPECT_EQ(CardFunction::getInstance()->GetCardByInstanceID("11")->cEXP, 420);
  // From level 3 the bar passes two level boundaries, raising the level shown twice.
  for (int i = 0; i < 10; ++i) step(0.1f);
  EXPECT_EQ(practice->getShownLevel(), 5);
}

// The level-up hint shows when the chapter's practice would fill the card's level; a card capped at the player's level
// and one point short of its next level is not practised, and the player is told why.
TEST_F(PracticeTest, TheHintShowsAComingLevelAndACappedCardIsNotPractised) {
  Campaign campaign;
  campaign.hidden = "[[1,0,1,0,0]]";
  loginCampaign(campaign);
  pcChooseCard* chooser = showChooser();
  const auto practise = [&](const std::string& ucid) -> PracticeCard* {
    for (const auto& object : *chooser->getList()->getAllItemRenders()) {
      auto* cell = dynamic_cast<pcChooseCardList*>(object.get());
      if (!cell || static_cast<CardVO*>(cell->getData())->ucid != ucid) continue;
      chooser->onClickList(cell);
      step();
      return lastOf<PracticeCard>(kPanelBigPoint);
    }
    ADD_FAILURE() << "no cell of " << ucid;
    return nullptr;
  };
  // Chapter 1 gives 150 EXP; levels are 100 EXP each. Card 11 stands at 50 of its level 3, card 12 at 0 of level 2
  // and below its level's start.
  const struct {
    const char* ucid;
    bool hint;
  } cases[] = {{"11", true}, {"12", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ucid);
    PracticeCard* practice = practise(c.ucid);
    ASSERT_NE(practice, nullptr);
    EXPECT_EQ(isShown("Level_up"), c.hint);
    practice->onClickClose(nullptr, TouchEventType::kEnded);
    step();
  }

  CardVO* capped = CardFunction::getInstance()->GetCardByInstanceID("11");
  PracticeCard* practice = practise("11");
  ASSERT_NE(practice, nullptr);
  capped->setLevel(player()->getLevel());
  capped->cEXP = capped->getRelativeExpMaximum() - 1 + (capped->cEXP - capped->getRelativeExp());
  ASSERT_EQ(capped->getRelativeExp() + 1, capped->getRelativeExpMaximum());
  takeQueries();
  touch("Button_9");
  settle();
  EXPECT_EQ(alerts(), Texts{"Capped"});
  EXPECT_TRUE(takeQueries().empty());
}

// A practice answered without the card's new EXP keeps the card's: read as 0 the EXP would be gone.
TEST_F(PracticeTest, APracticeWithoutTheNewEXPKeepsTheCards) {
  Campaign campaign;
  campaign.hidden = "[[1,0,1,0,0]]";
  loginCampaign(campaign);
  CardVO* knight = CardFunction::getInstance()->GetCardByInstanceID("11");
  knight->cEXP = 75;
  pcChooseCard* chooser = showChooser();
  chooser->onClickList(dynamic_cast<pcChooseCardList*>(chooser->getList()->getAllItemRenders()->at(0)));
  step();
  auto* practice = lastOf<PracticeCard>(kPanelBigPoint);
  ASSERT_NE(practice, nullptr);
  server.queueAnswer("17007", R"([{"o":17007,"status":0,"uc":{"level":0}}])");
  const std::size_t before = server.requests().size();
  practice->onClickPractice(nullptr, TouchEventType::kEnded);
  ASSERT_TRUE(awaitRequests(before + 1));
  for (int i = 0; i < 10; ++i) step(0.1f);
  EXPECT_EQ(knight->cEXP, 75);
}

}  // namespace
