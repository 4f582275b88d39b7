/*
 * Checks that secrets are masked in traced text and that the trace panel pages through recent
 * lines. Lines enter through the scene manager's trace(), and the panel, when shown, takes a
 * snapshot that stays fixed until it is opened again. The tests read the rows back from the list's
 * data provider.
 */
#include "ScreenTest.h"
#include "app/TraceMask.h"
#include "app/TracePanel.h"
#include "kit/OvButton.h"
#include "kit/OvList.h"

// Masking goes by field name, so "key" as a value stays. A quoted value keeps its quotes, an
// escaped quote does not end it, and an object is replaced whole.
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

// The panel alone; its commands are carried out by the hub, whose suite drives them through this panel.
class TracePanelTest : public ScreenTest {
 protected:
  // The layout is written before the scene opens, so it is there when a test shows the panel.
  TracePanelTest() {
    writeTraceLayout();
    open(kSceneMain, kSceneRun);
  }

  static TracePanel* panel() { return scenes()->getTracePanel(); }
  static Texts rows() {
    Texts texts;
    for (const auto& row : *panel()->getList()->getDataProvider()) {
      texts.push_back(static_cast<platform::String*>(row.get())->getValue());
    }
    return texts;
  }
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
  // Opening again takes a new snapshot and starts at its newest line.
  EXPECT_EQ(rows(), Texts{"line 12"});
}

TEST_F(TracePanelTest, TracedSecretsAreMasked) {
  scenes()->trace("o=10001&psw=hunter2");
  scenes()->showTracePanel();
  EXPECT_EQ(rows(), Texts{"o=10001&psw=***"});
}
