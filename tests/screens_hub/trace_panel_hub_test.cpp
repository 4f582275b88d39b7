// The debug trace panel over the real hub, which carries out its commands, and the real tutorial engine, which its
// skip command ends: what the panel asks goes to the test server as the hub sends it.

#include "HubTest.h"
#include "app/NotificationViews.h"
#include "app/OvSceneManager.h"
#include "app/ScreenHooks.h"
#include "app/TracePanel.h"
#include "kit/OvButton.h"
#include "kit/OvEditBox.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "screens/guide/GuideManager.h"
#include "support/client/NotificationLayouts.h"
#include "support/client/TraceLayout.h"

namespace {

class TracePanelHubTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    for (const auto& [name, content] : notificationLayouts()) writeResource(name, content);
    writeImage(kTraceInputImage, 300, 40);
    writeResource(TracePanel::kLayoutFile, traceLayout());
    writeImage("box.png", 40, 40);
    configure({{"getChatInfoLongInterval", "60"},
               {"guideInfoXMLPath", "guide.xml"},
               {"guideSectionNum", "4"},
               {"guideTextBG", "box.png"},
               {"notificationStayTime", "2"}});
    // A tutorial of the hub's own, not done yet: the hub sets it up at its first entry.
    writeResource("guide.xml", R"(<guide><section id="1" trigger="7" priority="1">)"
                               R"(<step sequence="1" instanceName="MainLayer" subSeq="2"/></section></guide>)");
    loginFromFixture();
    player()->guide = "01";
    RemindFunction::getInstance()->setHasSignedIn(true);
    showHub();
    settle();
    takeQueries();
  }

  static OvSceneManager* scenes() { return OvSceneManager::sharedManager(); }
  static TracePanel* panel() { return scenes()->getTracePanel(); }
  static void submit(const std::string& text) {
    panel()->getInput()->setText(text);
    touchWidget(panel()->getChild<OvButton>("SubmitBtn"));
  }
  // The queries the hub sent, without its own player update and chat download.
  Texts sent() {
    Texts queries;
    for (const std::string& query : takeQueries()) {
      if (query.rfind("o=10010", 0) != 0 && query.rfind("o=19000", 0) != 0) queries.push_back(query);
    }
    return queries;
  }
};

// The skip command saves every section as done; a refused save leaves the tutorial as it is, an accepted one ends it
// and says so.
TEST_F(TracePanelHubTest, SkippingTheTutorialSavesEverySectionAndEndsTheTutorialOnceTheServerAgrees) {
  ASSERT_TRUE(GuideManager::getInstance()->isSetup());
  scenes()->showTracePanel();
  server.queueAnswer("29000", R"([{"o":29000,"status":3}])");
  submit("-skipGuide");
  settle();
  EXPECT_FALSE(panel()->getChoosePanel()->isVisible());
  EXPECT_EQ(sent(), Texts{"o=29000&t=1111"});
  EXPECT_TRUE(GuideManager::getInstance()->isSetup()) << "the server refused";
  EXPECT_EQ(player()->guide, "01");

  server.queueAnswer("29000", R"([{"o":29000,"status":0}])");
  submit("-skipGuide");
  settle();
  EXPECT_EQ(sent(), Texts{"o=29000&t=1111"});
  EXPECT_EQ(GuideManager::getExistingInstance(), nullptr) << "the tutorial was uninstalled";
  EXPECT_EQ(player()->guide, "1111");
  bool told = false;
  for (const auto& child : root()->getChildren()) {
    if (auto* view = dynamic_cast<NotificationView*>(child.get()))
      told = told || view->getContentText()->getText() == "Skip Guide Success!";
  }
  EXPECT_TRUE(told);
  takeShownByEnvelope();
  takeProblems();
}

// A battle id and then a battle type ask the hub for that replay; an id that is no number asks for battle 0.
TEST_F(TracePanelHubTest, ABattleIdThenABattleTypeAsksTheHubForTheReplay) {
  scenes()->showTracePanel();
  submit("");
  EXPECT_FALSE(panel()->getChoosePanel()->isVisible());
  server.setAnswer("15003", R"([{"o":15003,"status":7}])");
  submit("4711");
  ASSERT_TRUE(panel()->getChoosePanel()->isVisible());
  touchWidget(panel()->getChild<OvButton>("Btype3"));
  settle();
  EXPECT_FALSE(panel()->getChoosePanel()->isVisible());
  submit("not a number");
  touchWidget(panel()->getChild<OvButton>("Btype1"));
  settle();
  EXPECT_EQ(sent(), (Texts{"o=15003&bid=4711&btype=103", "o=15003&bid=0&btype=101"}));
  takeShownByEnvelope();
  takeProblems();
}

// A "gameTrace" notification becomes a line of the panel, its secrets masked.
TEST_F(TracePanelHubTest, AGameTraceNotificationIsALineOfThePanel) {
  platform::NotificationCenter::getInstance()->postNotification("gameTrace",
                                                                platform::String::create("o=10001&psw=hunter2"));
  scenes()->showTracePanel();
  Texts rows;
  for (const auto& row : *panel()->getList()->getDataProvider()) {
    rows.push_back(static_cast<platform::String*>(row.get())->getValue());
  }
  EXPECT_EQ(rows, Texts{"o=10001&psw=***"});
  takeProblems();
}

}  // namespace
