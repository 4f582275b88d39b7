#include "ScreenTest.h"
#include "app/ScreenHooks.h"
#include "app/TraceMask.h"
#if OV_DEBUG_TOOLS
#include "app/GameNotificationManager.h"
#include "app/NotificationViews.h"
#include "app/TracePanel.h"
#include "kit/OvEditBox.h"
#include "kit/OvList.h"
#endif

TEST(TraceMask, SecretValuesAreMaskedInQueriesAndAnswers) {
  const struct {
    const char* text;
    const char* masked;
  } cases[] = {
      {"o=10001&account=ann&psw=hunter2&pid=3", "o=10001&account=ann&psw=***&pid=3"},
      {"o=15010&key=abc123&opc=4&sign=ff00", "o=15010&key=***&opc=4&sign=***"},
      {R"({"o":10001,"token":"t-1","receipt":{"id":1},"status":0})",
       R"({"o":10001,"token":"***","receipt":***,"status":0})"},
      {R"({"password": "x\"y", "name":"key"})", R"({"password": "***", "name":"key"})"},
      {"nothing secret here", "nothing secret here"},
  };
  for (const auto& c : cases) EXPECT_EQ(maskTraceSecrets(c.text), c.masked) << c.text;
}

#if OV_DEBUG_TOOLS

namespace {

class RecordingCommands : public TraceCommands {
 public:
  void saveGuideStep(const std::string& progress, const platform::Callback<void(int)>& reply) override {
    calls.push_back("save " + progress);
    this->reply = reply;
  }
  void watchBattleReplay(int battleId, int battleType) override {
    calls.push_back("replay " + std::to_string(battleId) + " " + std::to_string(battleType));
  }
  Texts calls;
  platform::Callback<void(int)> reply;
};

}  // namespace

class TracePanelTest : public ScreenTest {
 protected:
  TracePanelTest() {
    writeTraceLayout();
    configure({{"guideSectionNum", "4"}, {"notificationStayTime", "2"}});
    writeResource("_noti_normal.json", LayoutBuilder("Layout", "toast")
                                           .size(400, 80)
                                           .child(LayoutBuilder("ImageView", "back"))
                                           .child(label("ContentTF"))
                                           .json());
    open(kSceneMain, kSceneRun);
    TraceCommands::set(&commands_);
  }
  ~TracePanelTest() override { TraceCommands::set(nullptr); }

  static TracePanel* panel() { return scenes()->getTracePanel(); }
  static Texts rows() {
    Texts texts;
    for (const auto& row : *panel()->getList()->getDataProvider()) {
      texts.push_back(static_cast<platform::String*>(row.get())->getValue());
    }
    return texts;
  }
  static void submit(const std::string& text) {
    panel()->getInput()->setText(text);
    tap(panel()->getChild<OvButton>("SubmitBtn"));
  }

  RecordingCommands commands_;
};

TEST_F(TracePanelTest, WithNothingTracedItShowsPageZeroWithBothButtonsDimmed) {
  scenes()->showTracePanel();
  EXPECT_EQ(panel()->getPageLabel()->getText(), "0/0");
  EXPECT_EQ(rows(), Texts{TracePanel::kNoLogText});
  EXPECT_FALSE(panel()->getPrevButton()->isBright());
  EXPECT_FALSE(panel()->getNextButton()->isTouchEnabled());
}

TEST_F(TracePanelTest, ALongLineFillsRowsOfAThousandCharacters) {
  scenes()->trace(std::string(1000, 'a') + std::string(1000, 'b') + std::string(500, 'c'));
  scenes()->showTracePanel();
  EXPECT_EQ(rows(), (Texts{std::string(1000, 'a'), std::string(1000, 'b'), std::string(500, 'c')}));
  EXPECT_EQ(panel()->getList()->getAllItemRenders()->count(), 3);
}

TEST_F(TracePanelTest, ItKeepsTheLastTenLinesAndPagesWithinTheSnapshot) {
  for (int i = 1; i <= 11; ++i) scenes()->trace("line " + std::to_string(i));
  scenes()->showTracePanel();
  EXPECT_EQ(panel()->getPageCount(), 10);
  EXPECT_EQ(rows(), Texts{"line 11"});
  EXPECT_FALSE(panel()->getNextButton()->isTouchEnabled());
  tap(panel()->getPrevButton());
  EXPECT_EQ(rows(), Texts{"line 10"});

  scenes()->trace("line 12");  // Counted, but shown only when the panel opens again.
  EXPECT_EQ(panel()->getPageLabel()->getText(), "9/10");
  panel()->turnToPage(1);
  EXPECT_EQ(rows(), Texts{"line 2"});

  tap(panel()->getChild<OvButton>("CloseBtn"));
  EXPECT_EQ(panel()->getParent(), nullptr);
  scenes()->showTracePanel();
  EXPECT_EQ(rows(), Texts{"line 12"});
}

TEST_F(TracePanelTest, TracedSecretsAreMasked) {
  scenes()->trace("o=10001&psw=hunter2");
  scenes()->showTracePanel();
  EXPECT_EQ(rows(), Texts{"o=10001&psw=***"});
}

TEST_F(TracePanelTest, ABattleIdThenABattleTypeAsksForTheReplay) {
  scenes()->showTracePanel();
  submit("");
  EXPECT_FALSE(panel()->getChoosePanel()->isVisible());
  submit("4711");
  ASSERT_TRUE(panel()->getChoosePanel()->isVisible());
  tap(panel()->getChild<OvButton>("Btype3"));
  EXPECT_FALSE(panel()->getChoosePanel()->isVisible());
  submit("not a number");
  tap(panel()->getChild<OvButton>("Btype1"));
  EXPECT_EQ(commands_.calls, (Texts{"replay 4711 103", "replay 0 101"}));
}

namespace {

class TraceTutorial : public TutorialHooks {
 public:
  bool isSetup() const override { return setUp; }
  bool currentStepFinishesImmediately() const override { return false; }
  bool isPaused() const override { return false; }
  platform::ui::Widget* getTargetWidget() const override { return nullptr; }
  void nextStep(int) override {}
  void uninstall() override { setUp = false; }
  bool setUp = true;
};

}  // namespace

TEST_F(TracePanelTest, SkipGuideMarksEveryTutorialSectionDone) {
  TraceTutorial tutorial;
  TutorialHooks::set(&tutorial);
  scenes()->showTracePanel();
  submit("-skipGuide");
  EXPECT_FALSE(panel()->getChoosePanel()->isVisible());
  ASSERT_EQ(commands_.calls, Texts{"save 1111"});
  commands_.reply(3);
  EXPECT_TRUE(tutorial.setUp);
  commands_.reply(0);
  TutorialHooks::set(nullptr);
  EXPECT_FALSE(tutorial.setUp);
  bool toast = false;
  for (const auto& child : root()->getChildren()) {
    if (auto* view = dynamic_cast<NotificationView*>(child.get()))
      toast = view->getContentText()->getText() == "Skip Guide Success!";
  }
  EXPECT_TRUE(toast);
}

#endif
