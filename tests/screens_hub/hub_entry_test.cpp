// The hub's first entry (tutorial set-up, the unfinished battle, the sign-in panel), its tutorial steps and the trace
// panel's commands it carries out.

#include <gmock/gmock.h>

#include "HubTest.h"
#include "app/Alert.h"
#include "app/ScreenHooks.h"
#include "data/CardFunction.h"
#include "data/CardVO.h"
#include "kit/OvButton.h"
#include "kit/OvText.h"
#include "kit/RGBALayout.h"
#include "kit/UIScreenMask.h"
#include "screens/events/TargetRewardPanel.h"
#include "screens/guide/DialogView.h"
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

// A section of steps given by their attributes, played at the first entry.
std::string sectionOf(std::initializer_list<const char*> steps) {
  std::string xml = R"(<guide><section id="1" trigger="0" priority="1">)";
  int sequence = 0;
  for (const char* attributes : steps) {
    xml += R"(<step sequence=")" + std::to_string(++sequence) + R"(" instanceName="MainLayer" )" + attributes + "/>";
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
               {"guideTextBG", "box.png"},
               {"dramaResourceFolder", "drama"}});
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
  // A tap on the button the army step points at opens the army panel; the close-all step then points at the main
  // button, as it does only while a window is open.
  GuideData* army = GuideData::create();
  army->subSeq = 6;
  hub()->guideProcess(army);
  touchButton("ArmyButton");
  ASSERT_NE(PopupManager::getInstance()->getShowingPanel(kPanelArmy), nullptr);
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
  server.queueAnswer("29000", R"([{"status":2}])");
  commands->saveGuideStep("111", {});
  settle();
  EXPECT_EQ(player()->guide, "11") << "so does a refusal that names no request";

  server.queueAnswer("15003", R"([{"status":7}])");
  commands->watchBattleReplay(5, 7);
  settle();
  Texts queries;
  for (const std::string& query : takeQueries()) {
    if (query.rfind("o=10010", 0) != 0 && query.rfind("o=19000", 0) != 0) queries.push_back(query);
  }
  EXPECT_EQ(queries, (Texts{"o=29000&t=11", "o=29000&t=1111", "o=29000&t=111", "o=15003&bid=5&btype=7"}));
  show(OvLayer::create(), kSceneLogin);
  step();
  EXPECT_EQ(TraceCommands::get(), nullptr) << "the hub that went no longer answers them";
  takeProblems();
  takeShownByEnvelope();
}

// The hub's steps that point at no button: its own alert, a story dialog, a wait for another screen's effect, and the
// indicator over the army button.
class HubGuideStepTest : public HubEntryTest {
 protected:
  void SetUp() override {
    HubEntryTest::SetUp();
    useTexts({{"goOnBattle", "Go on?"}, {"guideReadRules", "Read the rules first"}});
    writeDialogLayout();
  }

  // The step the tutorial shows: its index in the section, -1 for none.
  static int stepIndex() { return guide() && guide()->isPlayingGuide() ? guide()->getCrtStepIndex() : -1; }
  static bool maskShown() {
    const UIScreenMask* mask = guide()->getScreenMask();
    return mask && mask->getParent();
  }
  static DialogView* dialog() { return dynamic_cast<DialogView*>(root()->getChildByName("DialogView")); }
};

TEST_F(HubGuideStepTest, TheAlertStepHoldsTheTutorialUntilItsOnlyButtonIsPressed) {
  enterWithGuide("", sectionOf({R"(subSeq="5" text="guideReadRules")", R"(subSeq="2")"}));
  Alert* shown = alert();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->getParent(), hub()->getRootWidget());
  EXPECT_EQ(shown->getContentText()->getText(), "Read the rules first");
  EXPECT_EQ(shown->getShownButtons(), std::vector<OvButton*>{shown->getYesButton()});
  EXPECT_EQ(guide()->getPauseTag(), kGuideWaitForHubAlert);
  EXPECT_EQ(guide()->getTargetWidget(), nullptr);
  EXPECT_FALSE(maskShown());
  step(5);
  EXPECT_EQ(alert(), shown) << "the alert waits for its reader";

  touchWidget(shown->getYesButton());
  EXPECT_EQ(alert(), nullptr);
  EXPECT_FALSE(guide()->isPaused());
  EXPECT_EQ(stepIndex(), 1);
  EXPECT_EQ(guide()->getTargetWidget(), hubButton("DailyTaskButton"));
  takeProblems();
}

TEST_F(HubGuideStepTest, TheAlertOfACancelledSectionMovesNothingWhenRead) {
  enterWithGuide("", sectionOf({R"(subSeq="5" text="Rules")", R"(subSeq="2")"}));
  ASSERT_NE(alert(), nullptr);
  EXPECT_EQ(alert()->getContentText()->getText(), "Rules") << "a text that is no key stands for itself";
  guide()->cancelCrtSection();
  settle();
  touchWidget(alert()->getYesButton());
  EXPECT_EQ(alert(), nullptr);
  EXPECT_FALSE(guide()->isPlayingGuide());
  EXPECT_EQ(guide()->getTargetWidget(), nullptr);
  EXPECT_THAT(takeProblems(), testing::Not(testing::Contains(HasSubstr("no section playing"))));
}

TEST_F(HubGuideStepTest, TheDialogStepPlaysItsDramaAndGoesOnWhenItCloses) {
  writeResource("drama/hubIntro.xml",
                R"(<d><l seq="1" name="Elder" content="Welcome"/><l seq="2" name="player" content="Thanks"/></d>)");
  enterWithGuide("", guideOf({"8:hubIntro", "2"}));
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->getParent(), hub()->getRootWidget());
  auto text = [] { return dialog()->getLeftContainer()->getChild<platform::ui::Label>("ContentTF")->getText(); };
  EXPECT_EQ(text(), "Welcome");
  EXPECT_EQ(stepIndex(), 0);
  EXPECT_EQ(guide()->getTargetWidget(), nullptr);

  // Each line comes in for a few tenths of a second, during which a touch is not taken.
  auto readLine = [] {
    for (int i = 0; i < 10; ++i) step(0.1f);
    touchWidget(dialog());
  };
  readLine();
  for (int i = 0; i < 10; ++i) step(0.1f);
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(stepIndex(), 0) << "the tutorial waits for the last line";
  readLine();
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_EQ(stepIndex(), 1);
  EXPECT_EQ(guide()->getTargetWidget(), hubButton("DailyTaskButton"));
  takeProblems();
}

TEST_F(HubGuideStepTest, ADialogStepWithoutItsDramaGoesOnAtOnce) {
  enterWithGuide("", guideOf({"8:absent", "2"}));
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_EQ(stepIndex(), 1);
  EXPECT_EQ(guide()->getTargetWidget(), hubButton("DailyTaskButton"));
  EXPECT_THAT(takeProblems(), testing::Contains("DramaLoader: drama/absent.xml cannot be read"));
}

// A missing drama ends its step from inside the step itself. When the tutorial then has to wait, the hub asks on once
// more to clear the step it is in; the step that marks the section done must still be left, and saved, once.
TEST_F(HubGuideStepTest, ADialogStepWithoutItsDramaIsLeftOnceWhateverFollows) {
  struct Case {
    const char* name;
    std::string xml;
    int index;
    int pauseTag;
  };
  const Case cases[] = {
      {"the next step waits for an effect",
       sectionOf({R"(subSeq="8" extraData="absent")", R"(subSeq="10" extraData="effectOver" lastStep="true")",
                  R"(subSeq="2")"}),
       1, kGuideWaitForEffect},
      {"the next step's screen is not there",
       R"(<guide><section id="1" trigger="0" priority="1">)"
       R"(<step sequence="1" instanceName="MainLayer" subSeq="8" extraData="absent" lastStep="true"/>)"
       R"(<step sequence="2" instanceName="CardUpgradePanel" subSeq="2"/></section></guide>)",
       0, kGuideWaitForComponent},
      {"the dialog is the section's last step", sectionOf({R"(subSeq="8" extraData="absent" lastStep="true")"}), -1,
       kGuideNotPaused},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    takeQueries();
    enterWithGuide("", row.xml);
    settle();
    ASSERT_TRUE(guide() && guide()->isSetup());
    EXPECT_EQ(stepIndex(), row.index);
    EXPECT_EQ(guide()->getPauseTag(), row.pauseTag);
    // A save asked for while one is on its way goes out after its answer.
    step();
    settle();
    Texts saved;
    for (const std::string& query : takeQueries()) {
      if (query.rfind("o=29000", 0) == 0) saved.push_back(query);
    }
    EXPECT_EQ(saved, Texts{"o=29000&t=01"});
    EXPECT_EQ(guide()->getProgress(), "01");
    EXPECT_THAT(takeProblems(), testing::Not(testing::Contains(HasSubstr("no section playing"))));
  }
}

TEST_F(HubGuideStepTest, TheEffectStepWaitsUntilTheNamedEffectIsOver) {
  enterWithGuide("", guideOf({"10:waitingForUnlockEffectOver", "2"}));
  ASSERT_TRUE(guide()->isPlayingGuide());
  EXPECT_EQ(guide()->getPauseTag(), kGuideWaitForEffect);
  EXPECT_EQ(guide()->getPauseData(), "waitingForUnlockEffectOver");
  EXPECT_EQ(guide()->getTargetWidget(), nullptr);
  EXPECT_FALSE(maskShown());
  touchButton("DailyTaskButton");
  step(5);
  EXPECT_EQ(guide()->getTargetWidget(), nullptr) << "nothing but the effect moves the tutorial on";
  EXPECT_TRUE(guide()->isPaused());
  PopupManager::getInstance()->removeAllPopup();
  settle();

  // As the screen that plays the effect does at its end.
  guide()->resume(-1);
  EXPECT_EQ(stepIndex(), 1);
  EXPECT_EQ(guide()->getTargetWidget(), hubButton("DailyTaskButton"));
  takeProblems();
  takeShownByEnvelope();
}

TEST_F(HubGuideStepTest, TheArmyStepShowsOnlyTheIndicatorOverTheArmyButton) {
  enterWithGuide("", sectionOf({R"(subSeq="18" text="Your army" finishImmediately="true")", R"(subSeq="2")"}));
  platform::ui::Widget* indicator = guide()->getClickIndicator();
  ASSERT_NE(indicator, nullptr);
  EXPECT_EQ(indicator->getParent(), hub()->getRootWidget());
  const platform::Point centre = hub()->getRootWidget()->convertToNodeSpace(centreOf(hubButton("ArmyButton")));
  EXPECT_FLOAT_EQ(indicator->getPosition().x, centre.x);
  EXPECT_FLOAT_EQ(indicator->getPosition().y, centre.y);
  EXPECT_GT(indicator->getChildren().size(), 1u) << "the indicator carries the step's text";
  EXPECT_EQ(guide()->getTargetWidget(), nullptr);
  EXPECT_FALSE(maskShown());

  touchAt({600, 600});
  EXPECT_EQ(stepIndex(), 1);
  EXPECT_EQ(guide()->getTargetWidget(), hubButton("DailyTaskButton"));
  takeProblems();
}

}  // namespace
