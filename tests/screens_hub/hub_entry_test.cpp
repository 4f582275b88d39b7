// The hub's first entry (tutorial set-up, the unfinished battle, the sign-in panel), its tutorial steps and the trace
// panel's commands it carries out.

#include <gmock/gmock.h>

#include "HubTest.h"
#include "app/Alert.h"
#include "app/ScreenHooks.h"
#include "data/CardFunction.h"
#include "data/CardVO.h"
#include "kit/OvText.h"
#include "screens/events/TargetRewardPanel.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"
#include "support/client/NotificationLayouts.h"

namespace {

using testing::HasSubstr;

// A section of the hub's own steps, played at the first entry: "subSeq[:extraData]" each.
std::string guideOf(std::initializer_list<const char*> steps) {
  std::string xml = R"(<guide><section id="1" trigger="0" priority="1">)";
  int sequence = 0;
  for (const std::string step : steps) {
    const std::size_t colon = step.find(':');
    xml += R"(<step sequence=")" + std::to_string(++sequence) + R"(" instanceName="MainLayer" subSeq=")" +
           step.substr(0, colon) + R"(" extraData=")" + (colon == std::string::npos ? "" : step.substr(colon + 1)) +
           R"("/>)";
  }
  return xml + "</section></guide>";
}

class HubEntryTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    for (const auto& [name, content] : notificationLayouts()) writeResource(name, content);
    configure({{"getChatInfoLongInterval", "60"},
               {"guideInfoXMLPath", "guide.xml"},
               {"guideSectionNum", "1"},
               {"guideTextBG", "box.png"}});
    writeImage("box.png", 40, 40);
    server.setAnswer("29000", R"([{"o":29000,"status":0}])");
    loginFromFixture();
    RemindFunction::getInstance()->setHasSignedIn(true);
  }
  void TearDown() override {
    PopupManager::getInstance()->removeAllPopup();
    HubTest::TearDown();
  }

  // A new hub after a login with that tutorial progress (the file holding the section given).
  MainLayer* enterWithGuide(const std::string& progress, const std::string& xml) {
    writeResource("guide.xml", xml);
    player()->guide = progress;
    show(OvLayer::create(), kSceneLogin);  // the hub of an earlier entry goes
    return showHub();
  }
  static GuideManager* guide() { return GuideManager::getExistingInstance(); }
  static Alert* alert() {
    for (const auto& child : root()->getChildren()) {
      if (auto* shown = dynamic_cast<Alert*>(child.get())) return shown;
    }
    return nullptr;
  }
  static bool signInPanelShown() {
    return dynamic_cast<TargetRewardPanel*>(PopupManager::getInstance()->getShowingPanel(kPanelTargetReward));
  }
};

TEST_F(HubEntryTest, TheFirstEntrySetsUpAnUnfinishedTutorialAndPlaysItsFirstSection) {
  enterWithGuide("", guideOf({"2"}));
  ASSERT_NE(guide(), nullptr);
  ASSERT_TRUE(guide()->isSetup());
  EXPECT_TRUE(guide()->hasComponentRegistered("MainLayer"));
  EXPECT_EQ(guide()->getCrtSectionID(), 1);
  EXPECT_EQ(guide()->getTargetWidget(), hubButton("DailyTaskButton"));

  // A finished tutorial is not set up again.
  enterWithGuide("01", guideOf({"2"}));
  EXPECT_TRUE(guide() == nullptr || !guide()->isSetup());
  takeProblems();
}

// Not signed in today, and no tutorial to play: the sign-in panel of the target rewards comes up.
TEST_F(HubEntryTest, TheSignInPanelComesUpOnlyWhenNotSignedInAndNoTutorialPlays) {
  struct Case {
    const char* name;
    bool signedIn;
    const char* progress;
    bool shown;
  };
  for (const Case& row : {Case{"not signed in", false, "01", true}, Case{"signed in", true, "01", false},
                          Case{"a tutorial plays", false, "", false}}) {
    SCOPED_TRACE(row.name);
    RemindFunction::getInstance()->setHasSignedIn(row.signedIn);
    enterWithGuide(row.progress, guideOf({"2"}));
    EXPECT_EQ(signInPanelShown(), row.shown);
    PopupManager::getInstance()->removeAllPopup();
  }
  takeProblems();  // the reward tabs' own layouts are not written here
}

TEST_F(HubEntryTest, AnUnfinishedBattleIsOfferedAndGoingOnAsksForItAgain) {
  rapidjson::Document data;
  data.Parse(R"({"bid":"31","btype":8})");
  BattleFunction::getInstance()->InitData(data);
  enterWithGuide("01", guideOf({"2"}));
  ASSERT_NE(alert(), nullptr);
  EXPECT_EQ(alert()->getContentText()->getText(), "Go on?");

  server.queueAnswer("15009", R"([{"status":5}])");
  takeQueries();
  hub()->GoOnBattle(1, nullptr);
  ASSERT_TRUE(awaitRequests(server.requests().size()));
  settle();
  const Texts queries = takeQueries();
  ASSERT_FALSE(queries.empty());
  EXPECT_THAT(queries[0], HasSubstr("o=15009&type=8&duid=-1"));
  takeProblems();
  takeShownByEnvelope();
}

// The steps that point at a button of the hub.
TEST_F(HubEntryTest, EachTargetStepPointsAtItsButton) {
  enterWithGuide("", guideOf({"3", "2"}));
  ASSERT_TRUE(guide() && guide()->isSetup());
  struct Case {
    int subSeq;
    const char* widget;
  };
  const Case cases[] = {{1, "exploreButton"},     {2, "DailyTaskButton"}, {6, "ArmyButton"},
                        {7, "StoreButton"},       {9, "activityButton"},  {11, "CardDebrisButton"},
                        {12, "rankBattleButton"}, {13, "plusGoldButton"}, {14, "HuodongButton"},
                        {15, "trainTowerButton"}, {16, "turnCardButton"}, {17, "RemainsButton"},
                        {19, "HeroTrialButton"}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.widget);
    GuideData* step = GuideData::create();
    step->subSeq = row.subSeq;
    hub()->guideProcess(step);
    EXPECT_EQ(guide()->getTargetWidget(), hubButton(row.widget));
    EXPECT_NE(guide()->getScreenMask(), nullptr);
  }
  // The close-all step points at the main button only while a window is open.
  hub()->openButton(*findHubButton("ArmyButton"));
  GuideData* step = GuideData::create();
  step->subSeq = 4;
  hub()->guideProcess(step);
  EXPECT_EQ(guide()->getTargetWidget(), hubButton("MainButton"));
  takeProblems();
}

// Steps that need nothing go on at once; the owned-card step ends its section, as done, without the card; the end of
// a section sends the whole progress, which the player keeps once the server has it.
TEST_F(HubEntryTest, PassingStepsGoOnAndAMissingCardEndsTheSectionWhoseProgressIsSaved) {
  struct Case {
    const char* name;
    std::string xml;
    bool playing;
    int index;
  };
  CardVO* owned = CardVO::create("5");
  ASSERT_NE(owned, nullptr);
  CardFunction::getInstance()->getAllCards()->set("901", owned);
  const std::string ownedStep = "20:5";
  const Case cases[] = {
      {"advance, then a target", guideOf({"3", "2"}), true, 1},
      {"an owned card goes on", guideOf({ownedStep.c_str(), "2"}), true, 1},
      {"a card not owned ends the section", guideOf({"20:555", "2"}), false, 0},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    takeQueries();
    enterWithGuide("", row.xml);
    settle();
    ASSERT_TRUE(guide() && guide()->isSetup());
    EXPECT_EQ(guide()->isPlayingGuide(), row.playing);
    if (row.playing) {
      EXPECT_EQ(guide()->getCrtStepIndex(), row.index);
    }
  }
  Texts saved;
  for (const std::string& query : takeQueries()) {
    if (query.rfind("o=29000", 0) == 0) saved.push_back(query);
  }
  EXPECT_EQ(saved, Texts{"o=29000&t=01"});
  EXPECT_EQ(player()->guide, "01");
  takeProblems();
}

TEST_F(HubEntryTest, TheTracePanelsCommandsSaveTheProgressAndWatchAReplay) {
  enterWithGuide("01", guideOf({"2"}));
  TraceCommands* commands = TraceCommands::get();
  ASSERT_EQ(commands, hub());
  takeQueries();
  commands->saveGuideStep("11", {});
  ASSERT_TRUE(awaitRequests(server.requests().size()));
  settle();
  EXPECT_EQ(player()->guide, "11");

  server.queueAnswer("29000", R"([{"o":29000,"status":2}])");
  commands->saveGuideStep("1111", {});
  settle();
  EXPECT_EQ(player()->guide, "11") << "a refused save keeps the player's progress";

  server.queueAnswer("15003", R"([{"status":7}])");
  commands->watchBattleReplay(5, 7);
  settle();
  Texts queries;
  for (const std::string& query : takeQueries()) {
    if (query.rfind("o=10010", 0) != 0 && query.rfind("o=19000", 0) != 0) queries.push_back(query);
  }
  EXPECT_EQ(queries, (Texts{"o=29000&t=11", "o=29000&t=1111", "o=15003&bid=5&btype=7"}));
  show(OvLayer::create(), kSceneLogin);
  step();
  EXPECT_EQ(TraceCommands::get(), nullptr) << "the hub that went no longer answers them";
  takeProblems();
  takeShownByEnvelope();
}

}  // namespace
