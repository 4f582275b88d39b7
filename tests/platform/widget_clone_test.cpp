/*
 * Checks how widgets are cloned and how buttons and labels choose what they show. A clone is made
 * in steps that a subclass can override: an instance is created, the properties are copied, then
 * the special ones, then the child widgets. Row replaces three of these steps to show that they
 * work apart from each other. The button and label tests set states or sizes and read the shown
 * file or the renderer's scale.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "support/client/ClientTest.h"

namespace platform::ui {
namespace {

// A row that builds its own children, as list rows do: its clone copies its extra field and no children.
class Row : public Layout {
 public:
  static Row* create() {
    Row* row = makeInitialized<Row>();
    row->addChild(Label::create("built", "", 10));
    return row;
  }
  int extra = 0;

 protected:
  // Uses the full create, so the new row already has its label when the copying starts.
  Widget* createCloneInstance() override { return create(); }
  void copySpecialProperties(Widget* source) override {
    // The base call copies what Layout itself adds; without it a cloned row would lose its layout
    // settings.
    Layout::copySpecialProperties(source);
    extra = dynamic_cast<Row*>(source)->extra;
  }
  // Empty on purpose: copying the source's children as well would give the clone a second label
  // beside the one create built.
  void copyClonedWidgetChildren(Widget*) override {}
};

using WidgetCloneTest = ClientTest;

TEST_F(WidgetCloneTest, ACloneCopiesThePropertiesTheSpecialPropertiesAndTheChildren) {
  writeImage("a.png", 30, 20);
  Layout* panel = Layout::create();
  panel->setName("panel");
  panel->setSize({200, 100});
  panel->setPosition({5, 6});
  panel->setAnchorPoint({0.5f, 0.5f});
  panel->setTag(4);
  panel->setTouchEnabled(true);
  panel->setClippingEnabled(true);
  panel->setLayoutType(Layout::Type::kHorizontal);
  auto* parameter = LinearLayoutParameter::create();
  parameter->setMargin({1, 2, 3, 4});
  panel->setLayoutParameter(parameter);
  Button* ok = Button::create("a.png");
  ok->setName("ok");
  ok->setTitleText("OK");
  panel->addChild(ok);

  // The clone is held in a Ref for the length of the test. Its values are compared one by one,
  // while the parameter and the child button must be other objects with equal content.
  const Ref<Widget> copy{panel->clone()};
  auto* layout = dynamic_cast<Layout*>(copy.get());
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->getName(), "panel");
  EXPECT_EQ(layout->getSize(), Size({200, 100}));
  EXPECT_EQ(layout->getPosition(), Point({5, 6}));
  EXPECT_EQ(layout->getAnchorPoint(), Point({0.5f, 0.5f}));
  EXPECT_EQ(layout->getTag(), 4);
  EXPECT_TRUE(layout->isTouchEnabled());
  EXPECT_TRUE(layout->isClippingEnabled());
  EXPECT_EQ(layout->getLayoutType(), Layout::Type::kHorizontal);
  // The parameter is a copy, not shared.
  ASSERT_NE(layout->getLayoutParameter(), parameter);
  EXPECT_EQ(layout->getLayoutParameter()->getMargin(), parameter->getMargin());
  auto* okCopy = layout->getChild<Button>("ok");
  ASSERT_NE(okCopy, nullptr);
  EXPECT_NE(okCopy, ok);
  EXPECT_EQ(okCopy->getNormalFile(), "a.png");
  // No size was set on the button: 30 by 20 is the size of the picture written above, which the
  // copy takes on when it gets its file.
  EXPECT_EQ(okCopy->getSize(), Size({30, 20}));
  EXPECT_EQ(okCopy->getTitleText(), "OK");
  // Renderers are not widgets and are made by the clone itself.
  EXPECT_EQ(okCopy->getChildren().size(), ok->getChildren().size());
}

TEST_F(WidgetCloneTest, ASubclassCanOverrideEachStep) {
  Row* row = Row::create();
  row->extra = 9;
  // The source now has two children, the label and this widget, so a clone that copied children
  // would not end with one.
  row->addChild(Widget::create());
  const Ref<Widget> copy{row->clone()};
  auto* rowCopy = dynamic_cast<Row*>(copy.get());
  ASSERT_NE(rowCopy, nullptr);
  EXPECT_EQ(rowCopy->extra, 9);
  // Only the label its own creation made.
  EXPECT_EQ(rowCopy->getChildren().size(), 1u);
}

TEST_F(WidgetCloneTest, AButtonsLookFollowsItsState) {
  writeImage("n.png", 30, 20);
  writeImage("p.png", 30, 20);
  writeImage("d.png", 30, 20);
  Button* button = Button::create("n.png", "p.png", "d.png");
  EXPECT_EQ(button->getShownFile(), "n.png");
  button->setFocused(true);
  EXPECT_EQ(button->getShownFile(), "p.png");
  // Not being bright outweighs the press state, but does not clear it: once the button is bright
  // again it shows the pressed picture without a new setFocused.
  button->setBright(false);
  EXPECT_EQ(button->getShownFile(), "d.png");
  button->setBright(true);
  EXPECT_EQ(button->getShownFile(), "p.png");
  button->setFocused(false);
  EXPECT_EQ(button->getShownFile(), "n.png");
  button->setPressedActionEnabled(true);
  button->setFocused(true);
  EXPECT_FLOAT_EQ(button->getPressedRenderer()->getScaleX(), Button::kPressedZoom);
}

TEST_F(WidgetCloneTest, ALabelAdaptsToItsTextOrScalesIntoItsSize) {
  Label* label = Label::create("abcd", "", 20);
  // The test font is half as wide as it is high, so four characters at size 20 measure 4 * 10 =
  // 40. Squeezed into a width of 20 they scale by 20 / 40 = 0.5, and eight characters by 20 / 80 =
  // 0.25.
  EXPECT_EQ(label->getSize(), Size({40, 20}));
  label->ignoreContentAdaptWithSize(false);
  label->setSize({20, 20});
  EXPECT_FLOAT_EQ(label->getVirtualRenderer()->getScaleX(), 0.5f);
  label->setText("abcdefgh");
  EXPECT_EQ(label->getSize(), Size({20, 20}));
  EXPECT_FLOAT_EQ(label->getVirtualRenderer()->getScaleX(), 0.25f);
}

}  // namespace
}  // namespace platform::ui
