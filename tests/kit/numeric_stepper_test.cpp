/*
 * Drives a stepper widget and checks what it displays, which of its two buttons are bright, and
 * what its change handler reports. The fixture installs the layout file before a stepper is
 * created, and placedStepper returns one on the stage with a probe as its handler. The table test
 * sets a known state, empties the event record, acts once, then compares looks and events. The
 * other tests cover creation, first in place of a placeholder and then from a layout that lacks a
 * button.
 */
#include <functional>

#include "KitTest.h"
#include "kit/OvButton.h"
#include "kit/OvNumericStepper.h"
#include "kit/OvText.h"
#include "platform/ui/LayoutReader.h"
#include "support/client/Probe.h"

namespace {

using platform::Ref;

class NumericStepperTest : public KitTest {
 protected:
  NumericStepperTest() { installLayout(OvNumericStepper::kLayoutFile); }

  OvNumericStepper* placedStepper() {
    OvNumericStepper* stepper = OvNumericStepper::create();
    root()->addChild(stepper);
    stepper->setStepperChangeHandler(handler->number());
    return stepper;
  }

  // The value shown, then "-" or "+" for each button that is active.
  static std::string looks(const OvNumericStepper* stepper) {
    // With bounds 1 to 5, value 4 reads "4 - +"; at 5 the plus drops out and the text is "5 -".
    return stepper->getValueText()->getText() + (stepper->getPreviousButton()->isBright() ? " -" : "") +
           (stepper->getNextButton()->isBright() ? " +" : "");
  }

  Ref<Probe> handler = Probe::create(events, "value");
};

TEST_F(NumericStepperTest, KeepsItsValueWithinItsBounds) {
  // An empty heard list asserts silence, not indifference. In "bounds set equal", minimum 3 leaves
  // the value 5 alone and maximum 3 then pulls it down, so one event is heard. In "bounds
  // crossed", minimum 7 wins over maximum 5 and neither button stays active.
  const struct {
    const char* name;
    std::function<void(OvNumericStepper*)> act;
    const char* looks;
    Texts heard;
  } cases[] = {
      {"at the maximum", [](OvNumericStepper*) {}, "5 -", {}},
      {"minus", [](OvNumericStepper* s) { tap(s->getPreviousButton()); }, "4 - +", {"value 4"}},
      {"above the maximum", [](OvNumericStepper* s) { s->setValue(9); }, "5 -", {"value 5"}},
      {"below the minimum", [](OvNumericStepper* s) { s->setValue(-3); }, "1 +", {"value 1"}},
      {"maximum lowered", [](OvNumericStepper* s) { s->setMaximum(3); }, "3 -", {"value 3"}},
      {"maximum raised", [](OvNumericStepper* s) { s->setMaximum(8); }, "5 - +", {}},
      {"minimum raised to the value", [](OvNumericStepper* s) { s->setMinimum(5); }, "5", {}},
      {"bounds set equal", [](OvNumericStepper* s) { s->setMinimum(3), s->setMaximum(3); }, "3", {"value 3"}},
      {"bounds crossed", [](OvNumericStepper* s) { s->setMinimum(7); }, "7", {"value 7"}},
      {"step of 2", [](OvNumericStepper* s) { s->setStep(2), tap(s->getPreviousButton()); }, "3 - +", {"value 3"}},
      {"plus at the maximum", [](OvNumericStepper* s) { tap(s->getNextButton()); }, "5 -", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OvNumericStepper* stepper = placedStepper();
    // The maximum has to rise first: a new stepper has both bounds at 1, so a value of 5 would be
    // held down to 1.
    stepper->setMaximum(5);
    stepper->setValue(5);
    // Discards what the setup reported, so that heard covers the act alone.
    takeEvents();
    c.act(stepper);
    EXPECT_EQ(looks(stepper), c.looks);
    EXPECT_EQ(takeEvents(), c.heard);
    stepper->removeFromParent();
    step();
  }
  effectsHeard();
}

TEST_F(NumericStepperTest, StartsAtOneAndTakesThePlaceholdersPlace) {
  auto* placeholder = platform::ui::Widget::create();
  placeholder->setPosition({100, 200});
  placeholder->setAnchorPoint({0.5f, 0.5f});
  root()->addChild(placeholder, 4);
  OvNumericStepper* stepper = OvNumericStepper::create(placeholder);
  ASSERT_NE(stepper, nullptr);
  // With minimum and maximum both 1 there is nowhere to step, hence no button mark after the
  // number.
  EXPECT_EQ(looks(stepper), "1");
  EXPECT_EQ((std::vector{stepper->getMinimum(), stepper->getMaximum(), stepper->getStep()}), (std::vector{1, 1, 1}));
  EXPECT_EQ(stepper->getParent(), root());
  EXPECT_EQ(placeholder->getParent(), nullptr);
  EXPECT_EQ(stepper->getZOrder(), 4);
  EXPECT_EQ(stepper->getPosition(), (platform::Point{100, 200}));
  EXPECT_EQ(stepper->getAnchorPoint(), (platform::Point{0.5f, 0.5f}));
  EXPECT_EQ(stepper->getSize(), (platform::Size{200, 50}));
}

TEST_F(NumericStepperTest, IsNotMadeWithoutItsLayout) {
  writeResource(OvNumericStepper::kLayoutFile,
                R"({"type": "Layout", "children": [{"type": "Label", "name": "ValueTF"}]})");
  // Makes the reader forget a layout it may have parsed earlier, so that create meets the file
  // just written.
  platform::ui::LayoutReader::getInstance()->removeCachedFiles();
  EXPECT_EQ(OvNumericStepper::create(), nullptr);
  EXPECT_THAT(takeProblems(), testing::Contains(testing::HasSubstr("PreviousButton")));
}

}  // namespace
