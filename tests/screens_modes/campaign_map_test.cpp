/*
 * Drives the campaign map through touches and direct handler calls and checks the pages, point
 * icons, stars and popups that follow. A test logs in with the campaign state it needs and, where
 * it needs the map, opens it from the hub; the layer is then kept in the fixture and the page and
 * point helpers read from it. Those helpers work only after the map has been opened, and they
 * follow whichever chapter page is current. For battles and finished points the tests also look at
 * the shared explore and card models and at the queries sent to the test server.
 */
#include "kit/OvPageView.h"
#include "kit/OvText.h"
#include "kit/OvTimer.h"
#include "platform/ui/ImageView.h"
#include "screens/modes/BigPointLayer.h"
#include "screens/modes/BigPointSubLayer.h"
#include "screens/modes/HideChapter.h"
#include "screens/modes/PracticeCard.h"
#include "screens/modes/SmallPointButtonProxy.h"
#include "screens/modes/SmallPointLayer.h"
#include "screens/modes/StarCondition.h"
#include "tests/screens_modes/ModeScreenTest.h"

namespace {

class CampaignMapTest : public ModeScreenTest {
 protected:
  // The hub's map, opened by its button.
  BigPointLayer* openMap() {
    // The layer is taken from the hub's kept panels before the touch that opens it, so map_ is the
    // panel the hub itself shows and not a second one.
    showHub();
    map_ = dynamic_cast<BigPointLayer*>(hub()->getKeptPanel(kPanelBigPoint));
    EXPECT_NE(map_.get(), nullptr);
    touchWidget(hub()->getButtonWidget("exploreButton"));
    return map_.get();
  }
  // Only the current page is searched. After the default log-in that is chapter 2, so a test calls
  // setChapter(1) before it asks for point 110.
  BigPointSubLayer* page() const { return dynamic_cast<BigPointSubLayer*>(map_->getPageList()->getCurrentPage()); }
  SmallPointButtonProxy* button(int id) const { return page()->getSmallPointButtonByData(id); }
  // On the current page, through the page list.
  void tapPoint(int id) { touchAt(centreOf(button(id)->getImage())); }

  platform::Ref<BigPointLayer> map_;
};

TEST_F(CampaignMapTest, ShowsTheChapterOfTheCurrentPointWithItsStatesAndStars) {
  Campaign campaign;
  // The tenth mask belongs to the boss point 110 and the eleventh to 201, the current point.
  campaign.explore = "[111,111,111,111,111,111,111,111,111,101,100]";
  loginCampaign(campaign);
  openMap();
  // Chapter 2 holds the current point; both chapters are open.
  EXPECT_EQ(map_->getPageList()->getPageCount(), 2);
  EXPECT_EQ(page()->getChapter()->number, 2);
  struct Case {
    int id;
    const char* icon;
    bool touchable;
  };
  // Point 201 is the current one and can be touched; 202 comes after it and is still closed. The 2
  // in both file names is the chapter.
  for (const Case& c : {Case{201, "p3_2.png", true}, Case{202, "p1_2.png", false}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(button(c.id)->getImage()->getTextureFile(), c.icon);
    EXPECT_EQ(button(c.id)->getImage()->isTouchEnabled(), c.touchable);
  }
  EXPECT_EQ(button(202)->getNameText()->getText(), "2-2");
  EXPECT_TRUE(page()->getLastPointIndicator()->isVisible());
  EXPECT_FALSE(page()->getLine(1)->isVisible()) << "the line to a closed point";

  map_->setChapter(1);
  // The boss point takes the boss icons; its mask 101 lights stars 1 and 3.
  EXPECT_EQ(button(110)->getImage()->getTextureFile(), "b2.png");
  const auto& stars = button(110)->getStars();
  ASSERT_EQ(stars.size(), 3u);
  EXPECT_EQ(stars[0]->getTextureFile(), "star.png");
  EXPECT_EQ(stars[1]->getTextureFile(), "dark.png");
  EXPECT_EQ(stars[2]->getTextureFile(), "star.png");
  EXPECT_EQ(button(105)->getImage()->getTextureFile(), "p2_1.png");
}

TEST_F(CampaignMapTest, ATouchedPointOpensItsStagePanelAndAnIdWithoutPointDoesNothing) {
  loginCampaign({});
  openMap();
  tapPoint(201);
  EXPECT_EQ(hubWindows(), (Texts{"11 in 11", "10 in 11"}));
  ASSERT_TRUE(map_->getSmallPointLayer()->isShowing());
  EXPECT_EQ(map_->getSmallPointLayer()->getData()->getPID(), 201);
  EXPECT_EQ(textOf("idText"), "2-1");

  map_->openSmallPointPanel(300);
  EXPECT_TRUE(takeEvents().empty());
}

TEST_F(CampaignMapTest, TheHiddenPointOpensTheHiddenChapterUntilPassedThenPractice) {
  Campaign campaign;
  // Chapter 1's hidden chapter counts as passed here, so the hidden point leads to the card
  // chooser instead of the hidden chapter.
  campaign.hidden = "[[1,0,1,0,0]]";
  loginCampaign(campaign);
  openMap();
  map_->setChapter(1);
  // Chapter 1 is all won, so its hidden point is open; passed, it shows the passed icon and the hero portrait.
  EXPECT_EQ(page()->getHiddenPoint()->getTextureFile(), "hidden2.png");
  EXPECT_TRUE(page()->getHeroIcon()->isVisible());

  touchAt(centreOf(page()->getHiddenPoint()));
  EXPECT_EQ(hubWindows(), (Texts{"11 in 11", "7 in 11"}));
  // The chooser is looked up in the map's queue because it opens there and not in a queue of its
  // own.
  auto* chooser = lastOf<pcChooseCard>(kPanelBigPoint);
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->getChapter(), 1);
  // Closed before the next touch, so that the list of windows below holds just the map and the
  // hidden chapter.
  chooser->beforeHide();

  // The hero portrait always opens the hidden chapter, passed or not.
  touchAt(centreOf(page()->getHeroIcon()));
  EXPECT_EQ(hubWindows(), (Texts{"11 in 11", "9 in 11"}));
  auto* hidden = lastOf<HideChapter>(kPanelBigPoint);
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(hidden->getData()->number, 1);
}

TEST_F(CampaignMapTest, SecretPointShowsItsCountDownAndAnExpiredOneIsCleared) {
  Campaign campaign;
  campaign.secretID = 1000;
  // The timer shows the distance to the log-in time: kNow + 90 less kNow gives the 90 checked
  // below.
  campaign.secretDeadTime = kNow + 90;
  loginCampaign(campaign);
  openMap();
  EXPECT_TRUE(map_->getSecretPoint()->isVisible());
  EXPECT_EQ(map_->getSecretTimer()->getTime(), 90);

  // Its count-down's end clears it, and the group hides when the change comes back.
  map_->onSecretPointClose(map_->getSecretTimer());
  EXPECT_EQ(explore()->getSecretPointID(), 0);
  EXPECT_FALSE(map_->getSecretPoint()->isVisible());

  explore()->setSecretPointInfo(1001, kNow - 5);
  EXPECT_EQ(explore()->getSecretPointID(), 0) << "a dead secret point is cleared at once";
  EXPECT_FALSE(map_->getSecretPoint()->isVisible());
}

TEST_F(CampaignMapTest, TheSecretBattleNeedsMoreThanFourFreeSlots) {
  Campaign campaign;
  campaign.cardLimit = 11;  // six cards owned: five slots free
  campaign.secretID = 1000;
  campaign.secretDeadTime = kNow + 600;
  loginCampaign(campaign);
  openMap();
  // With five free slots the secret point's battle is asked for (the test server refuses it).
  server.queueAnswer("15009", R"([{"o":15009,"status":99}])");
  // Drops the queries of the log-in and the map, so that the later check sees the battle's query
  // alone.
  takeQueries();
  // Counted before the call, so that the wait is for one more request and not for one already
  // made.
  const std::size_t before = server.requests().size();
  map_->startSecretPointBattle(nullptr, platform::ui::TouchEventType::kEnded);
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries(), Texts{"o=15009&type=3&duid=1000&f=0"});

  // With four it is refused on the screen.
  platform::Ref<CardVO> extra{CardVO::create("200")};
  // Ids 11 to 16 are taken by the log-in's cards. This seventh card leaves 11 - 7 = 4 free slots,
  // one too few.
  extra->ucid = "17";
  CardFunction::getInstance()->AddNewCard(extra.get());
  map_->startSecretPointBattle(nullptr, platform::ui::TouchEventType::kEnded);
  step();
  EXPECT_EQ(toasts().back(), "Bag almost full");
  // A request still on its way would show up only after settling, so the empty list proves that
  // none was sent.
  ASSERT_TRUE(settle());
  EXPECT_EQ(takeQueries(), Texts{});
}

TEST_F(CampaignMapTest, AWonBattleAddsTheNewChapterPageAndClosesTheStagePanel) {
  Campaign campaign;
  // Ten masks and 110 as the last point: chapter 1 is complete but 201 has not been reached, so
  // there is one page.
  campaign.explore = "[111,111,111,111,111,111,111,111,111,111]";
  campaign.lastPass = "[110,0]";
  loginCampaign(campaign);
  openMap();
  ASSERT_EQ(map_->getPageList()->getPageCount(), 1);
  tapPoint(110);
  ASSERT_TRUE(map_->getSmallPointLayer()->isShowing());

  // 110 is the last point of chapter 1, so finishing it opens chapter 2 and adds its page.
  EXPECT_TRUE(explore()->FinishPoint(110, 7));
  step();
  EXPECT_EQ(map_->getPageList()->getPageCount(), 2);
  EXPECT_FALSE(map_->getSmallPointLayer()->isShowing());
}

TEST_F(CampaignMapTest, StarConditionsNameEachKnownTypeAndLightTheWonStars) {
  EXPECT_EQ(StarCondition::makeStringByTypeAndValue({1, 9}), "Win");
  EXPECT_EQ(StarCondition::makeStringByTypeAndValue({3, 4}), "Within 4 rounds");
  EXPECT_EQ(StarCondition::makeStringByTypeAndValue({4, 2}), "Lose at most 2 cards");
  // A type without a text and an empty condition both give an empty string.
  EXPECT_EQ(StarCondition::makeStringByTypeAndValue({2, 5}), "");
  EXPECT_EQ(StarCondition::makeStringByTypeAndValue({}), "");

  loginCampaign({});
  showHub();
  StarCondition* popup = StarCondition::create();
  popups()->addPopup(popup, nullptr, kPanelStarCondition);
  // The last argument is a bit mask of the stars won: 5 is binary 101, so stars 1 and 3 are lit
  // and star 2 is not. The conditions are those of the table, where the second one has no text.
  popup->setData(1, 1, 5);
  step();
  EXPECT_EQ(textOf("Condition_1"), "Win");
  EXPECT_EQ(textOf("Condition_2"), "");
  EXPECT_EQ(textOf("Condition_3"), "Within 4 rounds");
  EXPECT_EQ(dynamic_cast<platform::ui::ImageView*>(find("Star_2"))->getTextureFile(), "off.png");
  EXPECT_EQ(dynamic_cast<platform::ui::ImageView*>(find("Star_3"))->getTextureFile(), "star.png");
  // A tap anywhere closes it.
  const platform::Weak<StarCondition> closed{popup};
  // popup is a raw pointer and must not be used after this touch; the weak reference turns null
  // when the panel is gone, which is how the test can tell.
  touch("Condition_2");
  EXPECT_EQ(closed.get(), nullptr);
  EXPECT_FALSE(popups()->hasActiveQueue());
}

}  // namespace
