#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ScrollView.h"
#include "support/client/ClientTest.h"
#include "support/client/LayoutBuilder.h"

namespace platform::ui {
namespace {

// Notes the order in which the reader reaches its virtual setters, and translates texts as an application would.
class TranslatingLabel : public Label {
 public:
  static Texts* calls;

  void setFontName(const std::string& name) override {
    calls->push_back("font " + name);
    Label::setFontName("fixed");
  }
  void setFontSize(float size) override {
    calls->push_back(format("size %g", size));
    Label::setFontSize(size);
  }
  void setText(const std::string& text) override {
    calls->push_back("text " + text);
    Label::setText(text.starts_with("KEY_") ? "translated" : text);
  }
};
Texts* TranslatingLabel::calls = nullptr;

class LayoutReaderTest : public ClientTest {
 protected:
  LayoutReaderTest() { TranslatingLabel::calls = &events; }

  static LayoutReader* reader() { return LayoutReader::getInstance(); }
  static Widget* read(const LayoutBuilder& layout) { return reader()->widgetFromText(layout.json(), "test"); }
};

TEST_F(LayoutReaderTest, BuildsTheTreeWithTheCommonFields) {
  writeImage("ok.png", 80, 40);
  const Ref<Widget> root{read(LayoutBuilder("Layout", "root")
                                  .size(640, 960)
                                  .child(LayoutBuilder("Layout", "panel")
                                             .position(10, 20)
                                             .set("tag", 7)
                                             .set("zOrder", 3)
                                             .set("visible", false)
                                             .child(LayoutBuilder("Button", "Ok")
                                                        .anchor(0, 1)
                                                        .touch(false)
                                                        .set("normal", "ok.png")
                                                        .set("titleText", "OK")))
                                  .child(LayoutBuilder("ImageView", "Picture").set("texture", "ok.png")))};
  ASSERT_NE(root.get(), nullptr);
  EXPECT_EQ(root->getSize(), Size({640, 960}));
  Widget* panel = root->getChildByName("panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getPosition(), Point({10, 20}));
  EXPECT_EQ(panel->getTag(), 7);
  EXPECT_EQ(panel->getZOrder(), 3);
  EXPECT_FALSE(panel->isVisible());

  // Found below the panel, not only among the root's own children.
  auto* ok = root->getChild<Button>("Ok");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->getParent(), panel);
  EXPECT_EQ(ok->getAnchorPoint(), Point({0, 1}));
  EXPECT_FALSE(ok->isTouchEnabled());
  EXPECT_EQ(ok->getNormalFile(), "ok.png");
  EXPECT_EQ(ok->getSize(), Size({80, 40}));
  EXPECT_EQ(ok->getTitleText(), "OK");
  EXPECT_EQ(root->getChild<ImageView>("Picture")->getSize(), Size({80, 40}));
}

TEST_F(LayoutReaderTest, FontsAndTextsGoThroughTheVirtualSettersOfTheRegisteredFactory) {
  reader()->registerFactory("Label", [] { return makeInitialized<TranslatingLabel>(); });
  const Ref<Widget> root{read(LayoutBuilder("Layout").child(
      LayoutBuilder("Label", "Title").set("text", "KEY_TITLE").set("fontName", "Serif").set("fontSize", 30)))};
  auto* title = root->getChild<TranslatingLabel>("Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(takeEvents(), Texts({"font Serif", "size 30", "text KEY_TITLE"}));
  EXPECT_EQ(title->getText(), "translated");
  EXPECT_EQ(title->getFontName(), "fixed");
}

TEST_F(LayoutReaderTest, ABadPartIsLeftOutAndLogged) {
  const struct {
    const char* name;
    LayoutBuilder child;
    Texts problems;
  } cases[] = {
      {"an unknown type", LayoutBuilder("Gauge", "g"), {"layout test: no widget of type Gauge could be made"}},
      {"no type", LayoutBuilder(""), {"layout test: a widget has no type"}},
      {"a type that is no text",
       LayoutBuilder("").raw("type", "3"),
       {"layout test: type is not a text", "layout test: a widget has no type"}},
  };
  for (const auto& c : cases) {
    const Ref<Widget> root{read(LayoutBuilder("Layout").child(c.child).child(LayoutBuilder("Layout", "after")))};
    ASSERT_NE(root.get(), nullptr) << c.name;
    EXPECT_EQ(root->getChildren().size(), 1u) << c.name;
    EXPECT_NE(root->getChildByName("after"), nullptr) << c.name;
    EXPECT_EQ(takeProblems(), c.problems) << c.name;
  }
}

TEST_F(LayoutReaderTest, AFieldOfTheWrongKindIsIgnoredAndLogged) {
  const Ref<Widget> root{read(LayoutBuilder("Layout", "root")
                                  .raw("size", "[10]")
                                  .raw("tag", "\"seven\"")
                                  .raw("color", "[300, 0, 0]")
                                  .set("layoutType", "diagonal")
                                  .position(5, 6))};
  ASSERT_NE(root.get(), nullptr);
  EXPECT_EQ(root->getSize(), Size());
  EXPECT_EQ(root->getTag(), kNoTag);
  EXPECT_EQ(root->getPosition(), Point({5, 6}));
  EXPECT_EQ(takeProblems(),
            Texts({"layout test: layoutType \"diagonal\" is unknown", "layout test: tag is not an integer",
                   "layout test: size is not an array of 2 numbers",
                   "layout test: color is not an array of three integers from 0 to 255"}));
}

TEST_F(LayoutReaderTest, AFileThatIsNotALayoutGivesNull) {
  writeResource("broken.json", "{\"type\": \"Layout\",");
  writeResource("list.json", "[]");
  EXPECT_EQ(reader()->widgetFromFile("missing.json"), nullptr);
  EXPECT_EQ(reader()->widgetFromFile("broken.json"), nullptr);
  EXPECT_EQ(reader()->widgetFromFile("list.json"), nullptr);
  EXPECT_EQ(takeProblems(), Texts({"layout missing.json is missing",
                                   "layout broken.json is not JSON: Missing a name for object member. at 18",
                                   "layout list.json: a widget is not an object"}));
}

TEST_F(LayoutReaderTest, DeepNestingIsCut) {
  std::string json = "{\"type\":\"Layout\"}";
  for (int i = 0; i < LayoutReader::kMaxDepth + 5; ++i) json = "{\"type\":\"Layout\",\"children\":[" + json + "]}";
  const Ref<Widget> root{reader()->widgetFromText(json, "deep")};
  int depth = 0;
  for (const Node* node = root; !node->getChildren().empty(); node = node->getChildren().front()) ++depth;
  EXPECT_EQ(depth, LayoutReader::kMaxDepth);
  EXPECT_EQ(takeProblems(), Texts({"layout deep: widgets nested deeper than 64 are left out"}));
}

TEST_F(LayoutReaderTest, AFileIsReadOnceUntilTheCacheIsCleared) {
  writeResource("panel.json", LayoutBuilder("Layout", "first").json());
  const Ref<Widget> first{reader()->widgetFromFile("panel.json")};
  writeResource("panel.json", LayoutBuilder("Layout", "second").json());
  const Ref<Widget> cached{reader()->widgetFromFile("panel.json")};
  reader()->removeCachedFiles();
  const Ref<Widget> fresh{reader()->widgetFromFile("panel.json")};
  EXPECT_EQ(first->getName(), "first");
  EXPECT_EQ(cached->getName(), "first");
  EXPECT_NE(cached.get(), first.get());
  EXPECT_EQ(fresh->getName(), "second");
}

TEST_F(LayoutReaderTest, ListItemsAndVerticalLayoutsAreArranged) {
  const Ref<Widget> root{read(LayoutBuilder("Layout")
                                  .set("layoutType", "vertical")
                                  .size(100, 300)
                                  .child(LayoutBuilder("Widget", "a").size(40, 50))
                                  .child(LayoutBuilder("Widget", "b")
                                             .size(40, 50)
                                             .raw("layoutParameter", R"({"gravity":"right","margin":[0,10,0,0]})"))
                                  .child(LayoutBuilder("ListView", "list")
                                             .size(100, 100)
                                             .set("itemsMargin", 5)
                                             .child(LayoutBuilder("Widget", "row1").size(100, 60))
                                             .child(LayoutBuilder("Widget", "row2").size(100, 60))))};
  stage()->addChild(root);
  step();
  EXPECT_EQ(root->getChildByName("a")->getPosition(), Point({0, 250}));
  EXPECT_EQ(root->getChildByName("b")->getPosition(), Point({60, 190}));
  auto* list = root->getChild<ListView>("list");
  ASSERT_EQ(list->getItems().size(), 2u);
  EXPECT_EQ(list->getInnerContainerSize(), Size({100, 125}));
  EXPECT_EQ(root->getChildByName("row1")->getPosition(), Point({0, 65}));
  EXPECT_EQ(root->getChildByName("row2")->getPosition(), Point({0, 0}));
}

TEST_F(LayoutReaderTest, RequireChildLogsAMissingOrMistypedChild) {
  const Ref<Widget> root{read(LayoutBuilder("Layout", "panel").child(LayoutBuilder("Widget", "Ok")))};
  EXPECT_EQ(root->requireChild<Button>("Ok"), nullptr);
  EXPECT_EQ(root->requireChild<Widget>("Cancel"), nullptr);
  EXPECT_NE(root->getChild<Widget>("Ok"), nullptr);
  EXPECT_EQ(takeProblems(), Texts({"panel has no Button named Ok", "panel has no widget named Cancel"}));
}

}  // namespace
}  // namespace platform::ui

namespace platform::ui {
namespace {

// The fixed layout files of the shell, checked in beside the tests, read without a problem.
TEST_F(LayoutReaderTest, TheCheckedInLayoutsHaveTheirNamedChildren) {
  const struct {
    const char* file;
    Texts names;
  } cases[] = {
      {"_com_numericStepper.json", {"PreviousButton", "NextButton", "ValueBack", "ValueTF"}},
      {"_alertWindow.json",
       {"AlertYesButton", "AlertNoButton", "AlertCancelButton", "BtnContainer", "ContentTF", "TitleTF", "CloseBtn"}},
      {"_com_loadingBar.json", {"LoadingIcon"}},
      {"_com_resourceBar2.json",
       {"GoldTF", "DiamondTF", "APTF", "GetGoldButton", "GetDiamondButton", "GetAPButton", "APTimer"}},
  };
  files()->prependSearchPath(OV_LAYOUT_FIXTURES);
  for (const auto& c : cases) {
    const Ref<Widget> root{reader()->widgetFromFile(c.file)};
    ASSERT_NE(root.get(), nullptr) << c.file;
    for (const std::string& name : c.names) EXPECT_NE(root->getChildByName(name), nullptr) << c.file << " " << name;
    EXPECT_EQ(takeProblems(), Texts()) << c.file;
  }
}

}  // namespace
}  // namespace platform::ui
