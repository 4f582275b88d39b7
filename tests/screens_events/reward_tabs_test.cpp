/*
 * Tests the reward window and its three tabs: the sign-in calendar, the level rewards and the gift
 * code. SetUp writes the layouts the window and its rows are built from, and a standing answer for
 * the level rewards. openRewards opens the window at the calendar, with the state of today's day
 * as its argument; touching a menu button changes the tab. Claims and sign-ins are touches on real
 * cells or buttons, each with its answer queued first. The last test runs the tutorial through the
 * same window, on the same layouts.
 */
#include "kit/OvEditBox.h"
#include "kit/OvList.h"
#include "kit/OvTileList.h"
#include "kit/OvViewStack.h"
#include "screens/events/GiftRewardPanel.h"
#include "screens/events/LevelRewardLayer.h"
#include "screens/events/SignInRewardLayer.h"
#include "screens/events/TargetRewardPanel.h"
#include "support/screen/GuideSteps.h"
#include "tests/screens_events/ActivityScreenTest.h"

namespace {

class RewardTabsTest : public ActivityScreenTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first; the layouts and the answer below are added to it.
    ActivityScreenTest::SetUp();
    LayoutBuilder bar = box("Layout", "buttonBar", 0, 860, 640, 80);
    // The three tab buttons stand 200 apart and are 180 wide, at x 0, 200 and 400, so a touch at
    // the centre of one cannot meet its neighbour.
    for (int i = 0; i < 3; ++i)
      bar.child(box("Button", "menu" + std::to_string(i) + "Button", i * 200, 0, 180, 80).touch());
    bar.child(box("ImageView", "LvRewardRemind", 360, 60, 20, 20))
        .child(box("ImageView", "SignInRemind", 160, 60, 20, 20));
    writeLayout("_activity.json", LayoutBuilder("Layout", "Rewards")
                                      .size(640, 960)
                                      .child(bar)
                                      .child(box("Layout", "ViewStack", 0, 0, 640, 840))
                                      .child(box("Button", "BackButton", 580, 900, 60, 60).touch()));
    writeLayout("_act_signIn.json", LayoutBuilder("Layout", "SignIn")
                                        .size(640, 800)
                                        .child(label("txt", 0, 760))
                                        .child(box("Layout", "List", 0, 0, 640, 740)));
    writeLayout("_act_signInListItemRender.json",
                LayoutBuilder("Layout", "Day")
                    .size(120, 120)
                    .child(box("Layout", "Icon", 10, 10, 95, 95))
                    .child(box("ImageView", "GotIcon", 0, 0, 40, 40))
                    .child(label("NumTF", 60, 0))
                    .child(box("ImageView", "LabelBG", 0, 90, 40, 20).child(box("ImageView", "VIPLv", 0, 0, 40, 20)))
                    .child(box("Layout", "AvailableIndicator", 0, 0, 120, 120)));
    writeLayout("_act_levelReward.json",
                LayoutBuilder("Layout", "Levels").size(640, 800).child(box("Layout", "ScrollView", 0, 0, 640, 800)));
    writeLayout("_act_levelRewardListItemRender.json",
                LayoutBuilder("Layout", "LevelRow")
                    .size(640, 120)
                    .child(box("Layout", "Icon", 0, 10, 95, 95))
                    .child(label("NameTF", 100, 80))
                    .child(label("DescriptionTF", 100, 40))
                    .child(box("Button", "GetRewardButton", 500, 20, 120, 80).set("ignoreSize", false).touch()));
    writeLayout("_act_giftRewardPanel.json",
                LayoutBuilder("Layout", "Gift")
                    .size(640, 800)
                    .child(box("ImageView", "ActivationBG", 0, 0, 640, 800))
                    .child(box("Button", "getGift", 250, 200, 140, 80).touch())
                    .child(box("ImageView", "GiftCode", 100, 400, 440, 60).set("texture", "input.png")));
    writeImage("input.png", 440, 60);
    // Stands for every request of the level list that has no queued answer. The shopper's level
    // reaches 10 but not 30, so exactly one of the two rewards can be claimed.
    server.setAnswer("25003", R"([{"o":25003,"list":[{"l":10,"v":"2,500"},{"l":30,"v":"6,50"}]}])");
  }

  // Seven days with "i" from 1 to 7, each with the same prize. The tests count cells from 0, so
  // index 5 is the day with "i" 6.
  static std::string signInList() {
    std::string list;
    for (int day = 1; day <= 7; ++day)
      list += (day > 1 ? "," : "") + std::string("{\"i\":") + std::to_string(day) + ",\"val\":\"2,100\",\"vip\":0}";
    return "[" + list + "]";
  }
  // The argument becomes "s", the state of today. It decides which cell is today's: with 0 the day
  // after those signed, with a state of a signed day the last of those signed.
  TargetRewardPanel* openRewards(int today) {
    return openAndAwait(TargetRewardPanel::create(), kPanelTargetReward, "25005",
                        R"([{"o":25005,"s":)" + std::to_string(today) + R"(,"list":)" + signInList() + "}]");
  }
  // Touches the calendar cell of that day index.
  static void touchInRowCell(SignInRewardLayer* signIn, int index) {
    auto* rows = signIn->getList()->getAllItemRenders();
    auto* cell = dynamic_cast<platform::ui::Widget*>(rows->at(index));
    touchAt(centreOf(cell));
  }
  // Reads the data behind a cell, not its picture. The calendar must be the selected tab, since
  // the panel is reached through the view on show.
  static SignInLIRData* day(TargetRewardPanel* panel, int index) {
    auto* signIn = dynamic_cast<SignInRewardLayer*>(panel->getViewStack()->getSelectedView());
    return dynamic_cast<SignInLIRData*>(signIn->getList()->getDataProvider()->at(index));
  }
};

TEST_F(RewardTabsTest, TodaysDayIsTheOneAfterThoseSignedAndSigningInCountsIt) {
  // Five days signed and today still open: indexes 0 to 4 are done, index 5 is today's, and index
  // 6 has to wait.
  loginShopper(40, 50, 40, R"(,"signTimes":5)");
  TargetRewardPanel* panel = openRewards(0);
  takeQueries();
  EXPECT_EQ(textOf("txt"), "5 days this month");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(day(panel, i)->state, SignInLIRData::kDone) << i;
  EXPECT_TRUE(day(panel, 5)->available);
  EXPECT_FALSE(day(panel, 6)->available);
  auto* signIn = dynamic_cast<SignInRewardLayer*>(panel->getViewStack()->getSelectedView());

  // A refusal: only the warning.
  server.queueAnswer("25006", R"([{"o":25006,"status":3}])");
  touchInRowCell(signIn, 5);
  ASSERT_TRUE(awaitRequests(server.requests().size()));
  settle();
  EXPECT_EQ(takeShownByEnvelope().back(), "error 25006 3");
  // The refusal leaves both the count and the day as they were, so the same cell can be touched
  // again for the accepted try.
  EXPECT_EQ(player()->signTimes, 5);
  EXPECT_TRUE(day(panel, 5)->available);

  // The "s" of this answer is the new state of the day; the next test leaves it out.
  server.queueAnswer("25006", R"([{"o":25006,"status":0,"s":2,"addGold":100}])");
  const std::size_t before = server.requests().size();
  touchInRowCell(signIn, 5);
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries().back(), "o=25006");
  // The count goes up by one here without the month's list being asked for again: the last query
  // is the sign-in itself.
  EXPECT_EQ(player()->signTimes, 6);
  EXPECT_EQ(textOf("txt"), "6 days this month");
  EXPECT_FALSE(day(panel, 5)->available);
  EXPECT_TRUE(RemindFunction::getInstance()->getHasSignedIn());
  EXPECT_EQ(takeShownByEnvelope().back(), "error 25006 0");
  dismissNotifications();
  // The available day's indicator plays its animation, a resource this test does not write.
  for (const std::string& problem : takeProblems())
    EXPECT_NE(problem.find("signRewardAction"), std::string::npos) << problem;
}

// A sign-in answered without the day's state keeps it: read as 0 a signed day would count as a new one again.
TEST_F(RewardTabsTest, ASignInAnswerWithoutTheStateKeepsTheDays) {
  loginShopper(40, 50, 40, R"(,"signTimes":5)");
  // Today already has a state of its own, so it is the last of the five signed days, index 4, and
  // not index 5 as in the test before.
  TargetRewardPanel* panel = openRewards(SignInLIRData::kDoubleOpen);
  auto* signIn = dynamic_cast<SignInRewardLayer*>(panel->getViewStack()->getSelectedView());
  ASSERT_EQ(day(panel, 4)->state, SignInLIRData::kDoubleOpen);
  // Accepted, but without "s". The day must keep its state and the count must stay at 5, since
  // this touch signs no new day.
  server.queueAnswer("25006", R"([{"o":25006,"status":0}])");
  const std::size_t before = server.requests().size();
  touchInRowCell(signIn, 4);
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(day(panel, 4)->state, SignInLIRData::kDoubleOpen);
  EXPECT_EQ(player()->signTimes, 5);
  dismissNotifications();
  takeProblems();  // the available day's animation
}

TEST_F(RewardTabsTest, ClaimingTheLastClaimableLevelRewardClearsItsRedPoint) {
  loginShopper();
  TargetRewardPanel* panel = openRewards(2);
  RemindFunction::getInstance()->setLvRewardRemind(true);
  // Counted from before the tab is touched: the level list is request 1, the refused claim 2 and
  // the accepted one 3.
  const std::size_t before = server.requests().size();
  touch("menu1Button");
  ASSERT_TRUE(awaitRequests(before + 1));
  takeQueries();
  auto* levels = dynamic_cast<LevelRewardLayer*>(panel->getViewStack()->getSelectedView());
  ASSERT_NE(levels, nullptr);
  // The two levels of the standing answer, 10 and 30, the claimable one first.
  ASSERT_EQ(levels->getList()->getDataProvider()->count(), 2);

  server.queueAnswer("25004", R"([{"o":25004,"status":4}])");
  // Row 0 is level 10, and the claim names the reward by that level, not by its row.
  touchInRow(levels->getList(), 0, "GetRewardButton");
  awaitRequests(before + 2);
  EXPECT_EQ(takeQueries(), Texts{"o=25004&l=10"});
  EXPECT_EQ(levels->getList()->getDataProvider()->count(), 2) << "refused: the row stays";
  EXPECT_EQ(takeShownByEnvelope().back(), "error 25004 4");

  server.queueAnswer("25004", R"([{"o":25004,"status":0,"get":{"addGold":500}}])");
  // The refused row is still there and can be touched again, so the same claim is simply repeated.
  touchInRow(levels->getList(), 0, "GetRewardButton");
  awaitRequests(before + 3);
  // The claimed row leaves the list, and only level 30 remains.
  EXPECT_EQ(levels->getList()->getDataProvider()->count(), 1);
  EXPECT_FALSE(RemindFunction::getInstance()->getFlag(kViewUpdateLevelReward)) << "level 30 is out of reach";
  dismissNotifications();
}

TEST_F(RewardTabsTest, AGiftCodeIsTrimmedRefusedWhenEmptyAndSentEncoded) {
  loginShopper();
  TargetRewardPanel* panel = openRewards(2);
  touch("menu2Button");
  auto* gift = dynamic_cast<GiftRewardPanel*>(panel->getViewStack()->getSelectedView());
  ASSERT_NE(gift, nullptr);
  const std::size_t before = server.requests().size();
  // Blanks alone are trimmed to nothing, so the panel asks for a code and sends no request.
  gift->getEditBox()->setText("   ");
  touch("getGift");
  settle();
  EXPECT_EQ(server.requests().size(), before);
  EXPECT_EQ(toasts().back(), "Type a code first");

  server.queueAnswer("13002", R"([{"o":13002,"status":0}])");
  // Holds the two characters that would break a query. Unencoded, "&o=99999" would be read as a
  // second parameter; encoded, it stays part of the code as %26o%3D99999, with the outer blanks
  // gone.
  gift->getEditBox()->setText("  AB&o=99999 ");
  touch("getGift");
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_NE(server.lastRequest("13002").query.find("c=AB%26o%3D99999"), std::string::npos)
      << server.lastRequest("13002").query;
  EXPECT_EQ(takeShownByEnvelope().back(), "error 13002 0");
}

// The tutorial leads to the level rewards: the window's step opens their tab and moves on by itself; the tab's step
// points at the first row's button while it can be claimed, and otherwise moves on.
class RewardTabsGuideTest : public GuideStepTest<RewardTabsTest> {};

TEST_F(RewardTabsGuideTest, TheWindowOpensTheLevelRewardsWhoseStepPointsAtTheFirstClaimableRow) {
  struct Case {
    const char* name;
    const char* levels;
    int claims;  // the level rewards' steps, each claiming one; none claims when nothing is within reach
  };
  const Case cases[] = {
      {"a reward within reach", R"([{"l":10,"v":"2,500"},{"l":30,"v":"6,50"}])", 1},
      {"two within reach, a step each", R"([{"l":10,"v":"2,500"},{"l":15,"v":"2,500"},{"l":30,"v":"6,50"}])", 2},
      {"none within reach", R"([{"l":30,"v":"6,50"}])", 0},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    loginShopper();
    // A queued answer is used ahead of the standing one, which lets each case bring its own
    // levels.
    server.queueAnswer("25003", std::string(R"([{"o":25003,"list":)") + row.levels + "}]");
    for (int i = 0; i < row.claims; ++i)
      server.queueAnswer("25004", R"([{"o":25004,"status":0,"get":{"addGold":500}}])");
    // Held by a Ref because the steps are built and the section started before the window is
    // opened; without an owner a new panel could be freed in a frame between.
    const platform::Ref<TargetRewardPanel> panel{TargetRewardPanel::create()};
    // Looked up anew whenever the step asks, since a claimed row leaves the list and the next one
    // becomes the first. Gives null while another tab shows or the list has no rows. It refers to
    // the panel above, so it may only be used within this turn of the loop.
    const auto firstRow = [&panel]() -> platform::ui::Widget* {
      auto* levels = dynamic_cast<LevelRewardLayer*>(panel->getViewStack()->getSelectedView());
      auto* rows = levels ? levels->getList()->getAllItemRenders() : nullptr;
      auto* first = rows && rows->count() > 0 ? dynamic_cast<platform::ui::Widget*>(rows->at(0)) : nullptr;
      return first ? first->getChildByName("GetRewardButton") : nullptr;
    };
    // The window's step has no target, because it opens the tab and moves on without a tap.
    std::vector<GuideStep> steps = {{"TargetRewardPanel", 1}};
    // At least one step for the level tab, even with nothing to claim, to see it move on by
    // itself: claims of 0, 1 and 2 give 1, 1 and 2 steps.
    for (int i = 0; i < std::max(row.claims, 1); ++i) steps.push_back({"LevelRewardLayer", 1, "", "", firstRow});
    startSection(steps);
    openAndAwait(panel.get(), kPanelTargetReward, "25005", R"([{"o":25005,"s":2,"list":)" + signInList() + "}]");
    settle();
    step();
    EXPECT_NE(dynamic_cast<LevelRewardLayer*>(panel->getViewStack()->getSelectedView()), nullptr);
    if (row.claims > 0) {
      // Starts at step 1, since the window's step 0 has already passed on its own.
      playSection(steps, 1);
    } else {
      // With only level 30 in the list the tab's step passes as well, so the section ends without
      // a single tap and is saved.
      expectPointsAtNothing();
      expectSavedOnce();
    }
    // Each claim adds the 500 of its answer: two claims make 2000, none leaves the login's 1000.
    EXPECT_EQ(player()->getGold(), 1000 + 500 * row.claims);
    // The steps refer to this turn's panel, so the guide lets go of them before the panel does.
    guide()->uninstall();
    PopupManager::getInstance()->removeAllPopup();
    dismissNotifications();
    takeProblems();  // the sign-in tab's animation is not among the test's files
  }
}

}  // namespace
