#include "app/Alert.h"
#include "data/HeroTrainingFunction.h"
#include "kit/OvButton.h"
#include "screens/modes/HeroTrainingPanel.h"
#include "tests/screens_modes/DailyModeTest.h"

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
    writeLayout("_Hero.json", LayoutBuilder("Layout", "Hero")
                                  .size(640, 960)
                                  .child(content)
                                  .child(difficulties)
                                  .child(button("CloseBtn", 560, 900))
                                  .child(button("DifficultyChooseBtn", 20, 900))
                                  .child(button("resetButton", 300, 900).child(label("ResetTF", 0, 0))));
  }

  static std::string enterAnswer(int pid, int resets, int price = 5) {
    return R"([{"o":38000,"status":0,"passID":)" + std::to_string(pid) + R"(,"difficulty":2,"todayResetTimes":)" +
           std::to_string(resets) + R"(,"ucids":"11","price":)" + std::to_string(price) + "}]";
  }
  HeroTrainingPanel* openMap(const std::string& answer) {
    show(OvLayer::create());
    map_ = HeroTrainingPanel::create();
    server.queueAnswer("38000", answer);
    server.queueAnswer("38001", R"([{"o":38001,"status":0,"cards":[],"monster":[]}])");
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

}  // namespace
