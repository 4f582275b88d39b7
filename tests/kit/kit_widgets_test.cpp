/*
 * Drives the kit's widgets through the layout reader, from layout text to a working screen. Labels
 * and buttons of a layout must come out as kit classes with their text keys translated, and the
 * static create calls then replace named placeholders in the loaded tree. Taps, a click sound and
 * a cloned tree show that the results behave as kit widgets and do not just carry the type.
 */
#include "KitTest.h"
#include "kit/OvButton.h"
#include "kit/OvEditBox.h"
#include "kit/OvText.h"
#include "kit/OvTimer.h"
#include "platform/ui/LayoutReader.h"
#include "support/client/LayoutBuilder.h"

namespace {

using platform::Ref;
using platform::ui::LayoutReader;
using platform::ui::Widget;

class KitWidgets : public KitTest {
 protected:
  static LayoutReader* reader() { return LayoutReader::getInstance(); }
};

TEST_F(KitWidgets, LayoutsBuildTheKitsWidgetsWithTheirTextsTranslated) {
  useTexts({{"UI_KEY_TITLE", "Armoury"}, {"UI_KEY_OK", "Fine"}, {"UI_KEY_SCORE", "Score"}});
  registerKitWidgets();  // Again: nothing changes.
  installLayout("_kit_window.json");
  // This window joins no parent, so the Ref is what keeps it alive while its children are read
  // through bare pointers.
  const Ref<Widget> window{reader()->widgetFromFile("_kit_window.json")};
  ASSERT_NE(window, nullptr);

  auto* title = window->requireChild<OvText>("TitleTF");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getText(), "Armoury");
  EXPECT_EQ(title->getFontName(), kFont) << "layouts cannot change the kit's font";
  EXPECT_EQ(title->getFontSize(), 30);
  EXPECT_FLOAT_EQ(title->getVirtualRenderer()->getStrokeWidth(), 0.1f);
  // Neither this text nor "Cancel" below comes from the table given to useTexts().
  EXPECT_EQ(window->requireChild<OvText>("PlainTF")->getText(), "Level 3");

  auto* score = window->requireChild<OvBitmapFont>("ScoreBF");
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->getText(), "Score");
  EXPECT_EQ(score->getFntFile(), "fonts/score.fnt");

  auto* ok = window->requireChild<OvButton>("OkButton");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->getTitleText(), "Fine");
  EXPECT_EQ(ok->getTitleFontName(), kFont);
  EXPECT_EQ(ok->getTitleFontSize(), 28);
  EXPECT_EQ(ok->getNormalFile(), "ok.png");
  EXPECT_EQ(window->requireChild<OvButton>("CancelButton")->getTitleText(), "Cancel");
}

TEST_F(KitWidgets, AScreenSwapsInKitWidgetsByNameAndTheyWork) {
  installLayout("_kit_window.json");
  writeImage("input.png", 300, 40);
  writeImage("ok.png", 120, 60);
  Widget* window = reader()->widgetFromFile("_kit_window.json");
  root()->addChild(window);

  // The box takes the image's place but not its name, which is why looking up the old name below
  // gives null.
  OvEditBox* input = OvEditBox::create(window->requireChild<platform::ui::ImageView>("NameInput"));
  OvTimer* countdown = OvTimer::create(window->requireChild<Widget>("CountdownTF"));
  ASSERT_NE(input, nullptr);
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(window->getChildByName("NameInput"), nullptr);
  EXPECT_EQ(countdown->getParent(), window);

  const Ref<TouchRecorder> recorder = TouchRecorder::create(events, "ok");
  auto* ok = window->requireChild<OvButton>("OkButton");
  ok->addTouchEventListener(recorder->listener());
  tap(ok);
  EXPECT_EQ(takeEvents(), (Texts{"ok began", "ok ended"}));
  EXPECT_EQ(effectsHeard(), Texts{"click.ogg"});

  countdown->setTimeDisplayType(kDisplayMS);
  // 75 seconds split into 1 minute and 15 seconds, each padded to two digits.
  countdown->setTime(75);
  EXPECT_EQ(static_cast<OvText*>(countdown->getLabel())->getText(), "01:15");
}

TEST_F(KitWidgets, TheKitsWidgetsCloneAsThemselves) {
  const Ref<Widget> tree{reader()->widgetFromText(LayoutBuilder("Layout")
                                                      .child(LayoutBuilder("Button", "B").set("normal", "b.png"))
                                                      .child(LayoutBuilder("Label", "T").set("text", "7"))
                                                      .json())};
  ASSERT_NE(tree, nullptr);
  // Set at run time and absent from the layout text, so the copy can only get it from the live
  // button.
  tree->requireChild<OvButton>("B")->setToggle(true);
  const Ref<Widget> copy{tree->clone()};
  auto* button = copy->requireChild<OvButton>("B");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->getToggle());
  EXPECT_EQ(button->getNormalFile(), "b.png");
  ASSERT_NE(copy->requireChild<OvText>("T"), nullptr);
  EXPECT_EQ(copy->requireChild<OvText>("T")->getText(), "7");
}

}  // namespace
