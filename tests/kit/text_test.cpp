/*
 * Drives the kit's text widgets through their setters and compares what they then show: a label
 * that translates keys, counts, fits its text and passes it on to others, a bitmap font, and a
 * number made of digit images. The counting labels stand under root() and advance with step();
 * most others are held by a Ref and just read back. The bitmap number tests depend on a font
 * description, written beforehand where creation is to succeed.
 */
#include <vector>

#include "KitTest.h"
#include "kit/OvText.h"
#include "kit/OvUIBitmapNumber.h"

namespace {

using platform::Color;
using platform::Point;
using platform::Ref;
using platform::Size;

class TextTest : public KitTest {
 protected:
  OvText* placedText(const std::string& text) {
    OvText* label = OvText::create();
    label->setText(text);
    root()->addChild(label);
    return label;
  }

  // Must run before OvUIBitmapNumber::create() is given digits.plist. It writes the description
  // without an image; firstChar 48 is the character code of '0'.
  void writeDigitFont() {
    writePropertyList(
        "digits.plist",
        {{"textureFilename", "digits.png"}, {"itemWidth", "10"}, {"itemHeight", "16"}, {"firstChar", "48"}});
  }
};

TEST_F(TextTest, StartsInTheKitsStyleAndTranslatesKeys) {
  useTexts({{"UI_KEY_HELLO", "Hello"}});
  const Ref<OvText> text{OvText::create()};
  // This name does not last: the label is expected to report kFont all the same.
  text->setFontName("Serif");
  text->setText("UI_KEY_HELLO");
  EXPECT_EQ(text->getText(), "Hello");
  EXPECT_EQ(text->getFontName(), kFont);
  EXPECT_EQ(text->getFontSize(), 20);
  EXPECT_EQ(text->getColor(), (Color{255, 255, 255}));
  EXPECT_FLOAT_EQ(text->getVirtualRenderer()->getStrokeWidth(), 0.1f);
  text->setText(-42);
  EXPECT_EQ(text->getText(), "-42");
  text->setText(static_cast<const char*>(nullptr));
  EXPECT_EQ(text->getText(), "");
}

// The number moves evenly from the one shown to the target: 40 to 100 in 2 seconds is 30 a second,
// so 70, then 100, where it stays. From 0 to -10 in 4 seconds the first frame reaches -2.5 and
// shows -2, where rounding down would give -3. A text that is no number starts from 0, and a frame
// longer than the time left ends on the target.
TEST_F(TextTest, CountsToANumberFrameByFrame) {
  const struct {
    const char* name;
    const char* shown;
    int target;
    float seconds;
    std::vector<float> frames;
    Texts expected;  // After each frame.
  } cases[] = {
      {"up", "40", 100, 2, {1, 1, 1}, {"70", "100", "100"}},
      {"down, truncated toward zero", "10", 0, 3, {1, 1, 1}, {"6", "3", "0"}},
      {"into the negative", "0", -10, 4, {1, 5}, {"-2", "-10"}},
      {"from a text that is not a number", "none", 10, 1, {0.5f, 0.5f}, {"5", "10"}},
      {"one long frame", "1", 9, 2, {7}, {"9"}},
      {"to the number shown", "100", 100, 2, {1}, {"100"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OvText* text = placedText(c.shown);
    text->changeNumTo(c.target, c.seconds);
    Texts shown;
    for (const float frame : c.frames) {
      step(frame);
      shown.push_back(text->getText());
    }
    EXPECT_EQ(shown, c.expected);
    // A count still running would write its number over this text in the next frame.
    text->setText("untouched");
    step(1);
    EXPECT_EQ(text->getText(), "untouched") << "the count has stopped";
    text->removeFromParent();
  }
}

TEST_F(TextTest, TheDisabledColourRestoresTheColourFromBefore) {
  const Ref<OvText> text{OvText::create()};
  text->setColor({1, 2, 3});
  text->showDisabledColor(false);
  EXPECT_EQ(text->getColor(), (Color{1, 2, 3}));
  text->showDisabledColor(true);
  // The repeated call matters: if it saved the current colour again, red would become the colour
  // to go back to.
  text->showDisabledColor(true);
  EXPECT_EQ(text->getColor(), (Color{255, 0, 0}));
  text->showDisabledColor(false);
  EXPECT_EQ(text->getColor(), (Color{1, 2, 3}));
}

TEST_F(TextTest, BoundTextsShowTheTextAndNeverBindInACircle) {
  useTexts({{"UI_KEY_GOLD", "Gold"}});
  const Ref<OvText> a{OvText::create()};
  const Ref<OvText> b{OvText::create()};
  const Ref<OvText> c{OvText::create()};
  a->bindText(b);
  a->bindText(b);
  // Refused, since a already passes its text to b. Binding c to a would close the longer ring over
  // b, and is refused too, as is a to itself.
  b->bindText(a);
  b->bindText(c);
  c->bindText(a);
  a->bindText(a);
  EXPECT_TRUE(a->hasBindText(b));
  EXPECT_FALSE(b->hasBindText(a));
  EXPECT_FALSE(c->hasBindText(a));
  EXPECT_FALSE(a->hasBindText(a));
  a->setText("UI_KEY_GOLD");
  EXPECT_EQ((Texts{a->getText(), b->getText(), c->getText()}), (Texts{"Gold", "Gold", "Gold"}));
  c->setText("9");
  EXPECT_EQ((Texts{a->getText(), b->getText(), c->getText()}), (Texts{"Gold", "Gold", "9"}));
}

TEST_F(TextTest, FitsItsTextByTheChosenRule) {
  const Ref<OvText> text{OvText::create()};
  text->setText("abcdefghij");  // 100 wide at size 20.
  EXPECT_EQ(text->getSize(), (Size{100, 20})) << "follows its text by default";

  text->setShowAllInSingleLine(true);
  // The width needs 50/100 = 0.5 while the height would allow 30/20 = 1.5; the smaller factor
  // applies to both axes, and the text is centred in the box.
  text->setSize({50, 30});
  EXPECT_FLOAT_EQ(text->getVirtualRenderer()->getScaleX(), 0.5f);
  EXPECT_FLOAT_EQ(text->getVirtualRenderer()->getScaleY(), 0.5f);
  EXPECT_EQ(text->getVirtualRenderer()->getPosition(), (Point{25, 15}));
  // Now 30 wide, the text fits into 50: the scale returns to 1 and is not raised to fill the box.
  text->setText("abc");
  EXPECT_FLOAT_EQ(text->getVirtualRenderer()->getScaleX(), 1);
  EXPECT_EQ(text->getSize(), (Size{50, 30}));

  text->setShowAllInSingleLine(false);
  text->setEnableSelfAdaption(true);
  text->setText("abcdef");
  EXPECT_EQ(text->getSize(), (Size{60, 20}));
  EXPECT_TRUE(text->getEnableSelfAdaption());
  EXPECT_FALSE(text->getShowAllInSingleLine());
}

TEST_F(TextTest, TheBitmapFontTranslatesButItsCloneDoesNot) {
  useTexts({{"UI_KEY_WIN", "Victory"}});
  const Ref<OvBitmapFont> font{OvBitmapFont::create()};
  font->setText("UI_KEY_WIN");
  EXPECT_EQ(font->getText(), "Victory");
  const Ref<platform::ui::Widget> copy{font->clone()};
  auto* plain = dynamic_cast<platform::ui::LabelBMFont*>(copy.get());
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(dynamic_cast<OvBitmapFont*>(plain), nullptr);
  plain->setText("UI_KEY_WIN");
  EXPECT_EQ(plain->getText(), "UI_KEY_WIN");
}

TEST_F(TextTest, ABitmapNumberTakesThePlaceAndTheNumberOfALabel) {
  writeDigitFont();
  auto* parent = platform::ui::Widget::create();
  root()->addChild(parent);
  OvText* label = OvText::create();
  label->setText("12");
  // Must come before setSize(): a label follows its text by default and would not keep 80 by 40.
  label->ignoreContentAdaptWithSize(false);
  label->setSize({80, 40});
  label->setPosition({30, 60});
  label->setAnchorPoint({0.5f, 0.5f});
  label->setTextHorizontalAlignment(platform::TextHAlignment::kCenter);
  label->setTextVerticalAlignment(platform::TextVAlignment::kTop);
  parent->addChild(label, 7);

  OvUIBitmapNumber* number = OvUIBitmapNumber::create(label, "digits.plist");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->getText(), "12");
  EXPECT_EQ(number->getTextHorizontalAlignment(), OvUIBitmapNumber::kCenter);
  EXPECT_EQ(number->getTextVerticalAlignment(), OvUIBitmapNumber::kTop);
  EXPECT_EQ(number->getParent(), parent);
  EXPECT_EQ(label->getParent(), nullptr);
  EXPECT_EQ(number->getZOrder(), 7);
  EXPECT_EQ(number->getPosition(), (Point{30, 60}));
  EXPECT_EQ(number->getSize(), (Size{80, 40}));
  EXPECT_EQ(number->getLabel()->getTextureFile(), "digits.png");
  number->setNumber(305);
  EXPECT_EQ(number->getText(), "305");
}

// The digits' anchor and position use the same fraction of the box: centre and middle in 100 by 40
// give anchor 0.5, 0.5 at 50, 20. The anchor of the number itself has no part in this.
TEST_F(TextTest, ABitmapNumberPlacesItsDigitsByItsAlignment) {
  writeDigitFont();
  const struct {
    int horizontal;
    int vertical;
    Point anchor;
    Point position;
  } cases[] = {
      {OvUIBitmapNumber::kLeft, OvUIBitmapNumber::kBottom, {0, 0}, {0, 0}},
      {OvUIBitmapNumber::kCenter, OvUIBitmapNumber::kMiddle, {0.5f, 0.5f}, {50, 20}},
      {OvUIBitmapNumber::kRight, OvUIBitmapNumber::kTop, {1, 1}, {100, 40}},
  };
  for (const auto& c : cases) {
    const Ref<OvUIBitmapNumber> number{OvUIBitmapNumber::create("digits.plist")};
    ASSERT_NE(number, nullptr);
    number->setAnchorPoint({0.5f, 0.5f});
    number->setSize({100, 40});
    number->setTextHorizontalAlignment(c.horizontal);
    number->setTextVerticalAlignment(c.vertical);
    EXPECT_EQ(number->getLabel()->getAnchorPoint(), c.anchor);
    EXPECT_EQ(number->getLabel()->getPosition(), c.position);
  }
}

TEST_F(TextTest, ABitmapNumberWithoutItsFontLeavesThePlaceholder) {
  OvText* label = placedText("3");
  EXPECT_EQ(OvUIBitmapNumber::create(label, "missing.plist"), nullptr);
  EXPECT_EQ(label->getParent(), root());
  // Empties the list, so that the last check sees one problem only: a null source is reported
  // without a second complaint about the font.
  takeProblems();  // Whatever the platform says of the missing font.
  EXPECT_EQ(OvUIBitmapNumber::create(nullptr, "missing.plist"), nullptr);
  EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("source can`t be NULL")));
}

}  // namespace
