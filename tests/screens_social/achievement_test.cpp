#include <string>
#include <vector>

#include "data/RemindFunction.h"
#include "kit/OvButton.h"
#include "kit/ToggleButtonBar.h"
#include "platform/Animation.h"
#include "screens/social/AchievementPanel.h"
#include "tests/screens_social/RankScreenTest.h"

namespace {

// Two claimable achievements in category 2 and one to count in category 1.
const std::string kAchievements = R"([{"o":34000,"data":[
  {"id":"a3","s":0,"p":4},{"id":"a2","s":1,"p":0},{"id":"a1","s":1,"p":0},{"id":"zz","s":1}]}])";

class AchievementTest : public RankScreenTest {
 protected:
  void SetUp() override {
    RankScreenTest::SetUp();
    const auto row = [](const char* tid, int btype, int type, const char* prize) {
      return std::string("<tid>") + tid + "</tid><title>T" + tid + "</title><desc>D</desc><btype>" +
             std::to_string(btype) + "</btype><type>" + std::to_string(type) + "</type><picture>3</picture>" +
             "<prizeFix>" + prize + "</prizeFix><val>10</val>";
    };
    DataManager::getInstance()->loadTableFromText(
        "achievementXMLPath",
        rows("a", {row("a1", 2, 2, "6,5"), row("a2", 2, 1, "2,100"), row("a3", 1, 2, "2,50"), row("a4", 2, 6, "6,9"),
                   row("b01", 3, 1, "2,1"), row("b02", 3, 2, "2,1"), row("b03", 3, 3, "2,1"), row("b04", 3, 4, "2,1"),
                   row("b05", 3, 5, "2,1"), row("b06", 3, 6, "2,1"), row("b07", 3, 7, "2,1"), row("b08", 3, 8, "2,1"),
                   row("b09", 3, 9, "2,1"), row("b10", 3, 10, "2,1")}));
  }

  AchievementPanel* openAchievements() {
    server.queueAnswer("34000", kAchievements);
    AchievementPanel* panel = AchievementPanel::create();
    mark();
    open(panel, kPanelAchievement);
    EXPECT_TRUE(awaitOne());
    EXPECT_EQ(takeQueries(), Texts{"o=34000"});
    takeProblems();  // the icons are not among the test's files
    return panel;
  }
  static Texts ids(platform::Array* achievements) {
    Texts shown;
    for (platform::Object* object : *achievements) shown.push_back(static_cast<AchievementVO*>(object)->tid);
    return shown;
  }
  void selectTab(AchievementPanel* panel, int index) { touchAt(centreOf(panel->getTabBar()->getButtonAt(index))); }
  static std::vector<bool> reminds(AchievementPanel* panel) {
    std::vector<bool> shown;
    for (int i = 0; i < AchievementPanel::kCategoryCount; ++i) shown.push_back(panel->getTabRemind(i)->isVisible());
    return shown;
  }
};

TEST_F(AchievementTest, TabsFilterTheSortedListAndCarryTheRedPointsOfTheirClaimableAchievements) {
  AchievementPanel* panel = openAchievements();
  // The unknown "zz" is left out; claimable first, then by condition type.
  EXPECT_EQ(ids(panel->getData()), (Texts{"a2", "a1", "a3"}));
  EXPECT_EQ(reminds(panel), (std::vector<bool>{false, true, false, false}));
  EXPECT_TRUE(RemindFunction::getInstance()->getFlag(kViewUpdateAchievement));

  EXPECT_EQ(ids(panel->getList()->getAvailableData()), Texts{"a3"});
  OvListItemRender* counting = listRows(panel->getList())[0];
  EXPECT_FALSE(static_cast<AchievementListItemRender*>(counting)->getRewardButton()->isTouchEnabled());
  EXPECT_TRUE(shownIn(counting, "progressBarBG"));
  EXPECT_EQ(textIn(counting, "RewardNumTF"), "x50");

  selectTab(panel, 1);
  EXPECT_EQ(panel->getSelectedCategory(), 2);
  EXPECT_EQ(ids(panel->getList()->getAvailableData()), (Texts{"a2", "a1"}));
  EXPECT_FALSE(shownIn(listRows(panel->getList())[0], "progressBarBG"));
}

TEST_F(AchievementTest, AnAnswerWithoutDataEmptiesTheListAndItsRedPoints) {
  AchievementPanel* panel = openAchievements();
  server.queueAnswer("34000", R"([{"o":34000}])");
  mark();
  panel->refresh();
  ASSERT_TRUE(awaitOne());
  EXPECT_EQ(panel->getData()->count(), 0);
  EXPECT_EQ(reminds(panel), (std::vector<bool>{false, false, false, false}));
  EXPECT_FALSE(RemindFunction::getInstance()->getFlag(kViewUpdateAchievement));
}

TEST_F(AchievementTest, AClaimSendsOnceAndMakesWayForTheFollowUp) {
  AchievementPanel* panel = openAchievements();
  selectTab(panel, 1);
  OvListItemRender* first = listRows(panel->getList())[0];
  server.queueAnswer("34001", R"([{"o":34001,"status":0,"addDiamond":0,"next":{"id":"a4","s":0,"p":2}}])");
  mark();
  touchIn(first, "GetRewardBtn");
  touchIn(first, "GetRewardBtn");
  ASSERT_TRUE(awaitOne());
  for (int i = 0; i < 5; ++i) step(0.1f);
  EXPECT_EQ(takeQueries(), Texts{"o=34001&id=a2"}) << "one claim at a time";
  EXPECT_EQ(ids(panel->getData()), (Texts{"a1", "a3", "a4"}));
  EXPECT_FALSE(panel->isClaiming());
  EXPECT_TRUE(layer()->isTouchEnabled()) << "the claim animation gave the touches back";
  // a1 is still claimable in tab 2.
  EXPECT_EQ(reminds(panel), (std::vector<bool>{false, true, false, false}));
  takeShownByEnvelope();
  takeProblems();  // the claim animation's sheet is not among the test's files
}

TEST_F(AchievementTest, AFailedClaimChangesNothingAndTakesNoClaimUntilThePanelIsEnteredAgain) {
  AchievementPanel* panel = openAchievements();
  const platform::Ref<AchievementPanel> kept{panel};
  // The second refusal does not name its request: it is read from the answer's first element all the same. It is
  // sent after the panel was entered again.
  for (const char* refusal : {R"([{"o":34001,"status":3}])", R"([{"status":3,"next":{"id":"a4","s":0}}])"}) {
    selectTab(panel, 1);
    takeShownByEnvelope();
    server.queueAnswer("34001", refusal);
    mark();
    touchIn(listRows(panel->getList())[0], "GetRewardBtn");
    ASSERT_TRUE(awaitOne());
    EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 34001 3"})) << refusal;
    EXPECT_EQ(ids(panel->getData()), (Texts{"a2", "a1", "a3"})) << refusal;
    EXPECT_TRUE(panel->isClaiming()) << refusal;
    touchIn(listRows(panel->getList())[0], "GetRewardBtn");
    step(1);
    EXPECT_EQ(takeQueries(), (Texts{"o=34001&id=a2"})) << "no second claim before the panel is entered again";

    touch("closeBtn");
    settle();
    ASSERT_FALSE(panel->isShowing());
    server.queueAnswer("34000", kAchievements);
    mark();
    HubScreenFixture::open(panel, kPanelAchievement);  // over the hub still showing
    ASSERT_TRUE(awaitOne());
    EXPECT_EQ(takeQueries(), Texts{"o=34000"});
    takeProblems();
    EXPECT_FALSE(panel->isClaiming());
  }
}

TEST_F(AchievementTest, ClaimingTheOnlyClaimableOneOfATabHidesItsRedPoint) {
  server.queueAnswer("34000", R"([{"o":34000,"data":[{"id":"a1","s":1},{"id":"a3","s":0,"p":1}]}])");
  AchievementPanel* panel = AchievementPanel::create();
  mark();
  open(panel, kPanelAchievement);
  ASSERT_TRUE(awaitOne());
  selectTab(panel, 1);
  EXPECT_EQ(reminds(panel), (std::vector<bool>{false, true, false, false}));
  server.queueAnswer("34001", R"([{"o":34001,"status":0}])");
  mark();
  touchIn(listRows(panel->getList())[0], "GetRewardBtn");
  ASSERT_TRUE(awaitOne());
  for (int i = 0; i < 5; ++i) step(0.1f);
  EXPECT_EQ(reminds(panel), (std::vector<bool>{false, false, false, false}));
  EXPECT_FALSE(RemindFunction::getInstance()->getFlag(kViewUpdateAchievement));
  takeShownByEnvelope();
  takeProblems();
}

// The claimed row leaves the screen while its animation plays (the list is rebuilt for another tab, as the tutorial
// may do while touches are held): the claim is over, touches come back and the next claim goes out.
TEST_F(AchievementTest, AClaimWhoseRowLeavesDuringItsAnimationLetsTheNextClaimGo) {
  // An animation of a second, so that the row can leave while it plays.
  std::vector<platform::Ref<platform::SpriteFrame>> frames;
  for (int i = 0; i < 10; ++i) frames.emplace_back(platform::SpriteFrame::create(nullptr, {{0, 0}, {10, 10}}));
  platform::AnimationCache::getInstance()->addAnimation(
      platform::Animation::create(frames, 0.1f),
      StaticConfig::getInstance()->stringFromKey("defaultAnimateFolder") + "/claim.plist");
  AchievementPanel* panel = openAchievements();
  selectTab(panel, 1);
  server.queueAnswer("34001", R"([{"o":34001,"status":0}])");
  mark();
  touchIn(listRows(panel->getList())[0], "GetRewardBtn");
  ASSERT_TRUE(awaitOne());
  ASSERT_TRUE(panel->isClaiming()) << "the animation plays";
  ASSERT_FALSE(layer()->isTouchEnabled());

  panel->getTabBar()->setSelectedIndex(0, true);
  step();
  EXPECT_FALSE(panel->isClaiming());
  EXPECT_TRUE(layer()->isTouchEnabled());
  EXPECT_EQ(reminds(panel), (std::vector<bool>{false, true, false, false})) << "a1 is still to claim";

  selectTab(panel, 1);
  ASSERT_EQ(ids(panel->getList()->getAvailableData()), Texts{"a1"});
  server.queueAnswer("34001", R"([{"o":34001,"status":0}])");
  mark();
  touchIn(listRows(panel->getList())[0], "GetRewardBtn");
  ASSERT_TRUE(awaitOne());
  EXPECT_EQ(takeQueries(), (Texts{"o=34001&id=a2", "o=34001&id=a1"}));
  for (int i = 0; i < 12; ++i) step(0.1f);
  EXPECT_FALSE(panel->isClaiming());
  EXPECT_EQ(reminds(panel), (std::vector<bool>{false, false, false, false}));
  takeShownByEnvelope();
  takeProblems();
}

// The list recycles its rows: while the claim is out the player scrolls, and the tapped row comes to show another
// achievement. The claim animation is for the claimed achievement's row, found again when the answer comes; with
// that achievement scrolled off the screen nothing plays and the claim ends at once.
TEST_F(AchievementTest, TheClaimAnimationPlaysOnTheClaimedAchievementsRowOnly) {
  std::vector<platform::Ref<platform::SpriteFrame>> frames;
  for (int i = 0; i < 10; ++i) frames.emplace_back(platform::SpriteFrame::create(nullptr, {{0, 0}, {10, 10}}));
  platform::AnimationCache::getInstance()->addAnimation(
      platform::Animation::create(frames, 0.1f),
      StaticConfig::getInstance()->stringFromKey("defaultAnimateFolder") + "/claim.plist");
  std::string answer = R"([{"o":34000,"status":0,"data":[)";
  for (int i = 1; i <= 10; ++i) {
    answer += std::string(i > 1 ? "," : "") + R"({"id":"b)" + (i < 10 ? "0" : "") + std::to_string(i) + R"(","s":1})";
  }
  server.queueAnswer("34000", answer + "]}]");
  AchievementPanel* panel = AchievementPanel::create();
  mark();
  open(panel, kPanelAchievement);
  ASSERT_TRUE(awaitOne());
  selectTab(panel, 2);
  // Held: the rows are made again once the claim is over.
  const platform::Ref<OvListItemRender> tapped{listRows(panel->getList())[0]};
  ASSERT_EQ(static_cast<AchievementVO*>(tapped->getData())->tid, "b01");
  server.injectFault("34001", testserver::Fault::kHold);
  server.queueAnswer("34001", R"([{"o":34001,"status":0}])");
  const std::size_t before = server.requests().size();
  touchIn(tapped.get(), "GetRewardBtn");
  ASSERT_TRUE(pumpUntil([&] { return server.requests().size() > before; }));

  panel->getList()->scrollToLast();
  step();
  ASSERT_NE(tapped->getParent(), nullptr) << "the row is reused";
  ASSERT_NE(static_cast<AchievementVO*>(tapped->getData())->tid, "b01");
  server.release();
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries().back(), "o=34001&id=b01");
  EXPECT_EQ(tapped->getChildByTag(AchievementListItemRender::kGetActionTag), nullptr) << "another's row plays nothing";
  EXPECT_FALSE(panel->isClaiming());
  EXPECT_TRUE(layer()->isTouchEnabled());
  EXPECT_EQ(panel->getData()->count(), 9);
  takeShownByEnvelope();
  takeProblems();
}

}  // namespace
