/*
 * Checks that an edit box built over an image takes over that image's parent, z-order, position
 * and size, and that typed text travels from the keyboard back to the box. A tap on the outer box
 * opens the keyboard of the inner one, and closing it hands the text to a hide handler, which the
 * fixture's probe writes into the event list. Failed creations are read from the problem list.
 */
#include "KitTest.h"
#include "kit/OvEditBox.h"
#include "support/client/Probe.h"

namespace {

using platform::Ref;
using platform::ui::EditBox;

class EditBoxTest : public KitTest {
 protected:
  // The picture has to exist before placeholder() is called: no size is set on the image view, so
  // the 300 x 40 expected of the box comes from this file.
  EditBoxTest() { writeImage("input.png", 300, 40); }

  platform::ui::ImageView* placeholder(const char* file = "input.png") {
    auto* image = platform::ui::ImageView::create(file);
    image->setPosition({100, 200});
    root()->addChild(image, 5);
    return image;
  }

  Ref<Probe> hidden = Probe::create(events, "hidden");
};

TEST_F(EditBoxTest, TakesThePlaceOfItsImage) {
  auto* image = placeholder();
  OvEditBox* box = OvEditBox::create(image);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getParent(), root());
  EXPECT_EQ(image->getParent(), nullptr);
  EXPECT_EQ(box->getZOrder(), 5);
  EXPECT_EQ(box->getPosition(), (platform::Point{100, 200}));
  EXPECT_EQ(box->getSize(), (platform::Size{300, 40}));
  EXPECT_TRUE(box->isClippingEnabled());
  EXPECT_TRUE(box->isTouchEnabled());
  const CustomEditBox* inner = box->getEditBox();
  EXPECT_EQ(inner->getBackground()->getFile(), "input.png");
  EXPECT_EQ(inner->getSize(), (platform::Size{300, 40}));
  EXPECT_EQ(inner->getFontName(), kFont);
  EXPECT_EQ(inner->getFontSize(), 20);
  EXPECT_EQ(inner->getFontColor(), (platform::Color{255, 255, 255}));
  EXPECT_EQ(inner->getPlaceholderFontColor(), (platform::Color{90, 90, 90}));
  EXPECT_EQ(inner->getReturnType(), EditBox::ReturnType::kSend);
  EXPECT_FALSE(inner->isTouchEnabled());
}

TEST_F(EditBoxTest, ATapOpensTheKeyboardAndItsCloseHandsOverTheText) {
  OvEditBox* box = OvEditBox::create(placeholder());
  box->getEditBox()->setEditBoxHideHandler(hidden->text());
  box->setMaxLength(5);
  tap(box);
  EXPECT_TRUE(box->getEditBox()->isKeyboardOpen());
  // With a limit of 5, "knight" loses its last letter, in the handler's text as well as in
  // getText().
  box->getEditBox()->typeAndClose("knight");
  EXPECT_EQ(box->getText(), "knigh");
  box->getEditBox()->typeAndClose("");
  EXPECT_EQ(takeEvents(), (Texts{"hidden knigh", "hidden"}));
  EXPECT_FALSE(box->getEditBox()->isKeyboardOpen());
}

TEST_F(EditBoxTest, APasswordIsMaskedUntilTheMaskIsTurnedOff) {
  OvEditBox* box = OvEditBox::create(placeholder());
  box->setText("abc");
  box->setPasswordEnabled(true);
  EXPECT_EQ(box->getEditBox()->getDisplayedText(), "***");
  box->setPasswordEnabled(false);
  EXPECT_EQ(box->getEditBox()->getDisplayedText(), "abc");
  EXPECT_EQ(box->getEditBox()->getInputFlag(), EditBox::InputFlag::kInitialCapsAllCharacters);
}

TEST_F(EditBoxTest, WithoutItsImageThereIsNoBox) {
  auto* image = placeholder("missing.png");
  // A box that cannot be made must leave the placeholder in its parent, so the screen keeps what
  // it had.
  EXPECT_EQ(OvEditBox::create(image), nullptr);
  EXPECT_EQ(image->getParent(), root());
  takeProblems();  // Whatever the platform says of the missing image.
  EXPECT_EQ(OvEditBox::create(nullptr), nullptr);
  EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("source can`t be NULL")));
}

}  // namespace
