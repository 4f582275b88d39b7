/*
 * Checks which buttons an alert shows, what its handler receives and when the alert leaves its
 * parent. The fixture opens a main scene and passes a probe as the handler's target; the probe
 * writes down each call, so a test can tell one call from none or two. Tests hold the alert in a
 * Ref, because they look at it after it has been removed.
 */
#include "app/Alert.h"
#include "ScreenTest.h"

using platform::Ref;

namespace {

class AlertProbe : public platform::Object {
 public:
  Texts calls;
  void onClose(int button, platform::Object* data) {
    const auto* text = dynamic_cast<platform::String*>(data);
    // Button 1 with the fixture's payload gives "1 payload"; data that is null or no String is
    // written as "no data".
    calls.push_back(std::to_string(button) + " " + (text ? text->getValue() : "no data"));
  }
};

}  // namespace

class AlertTest : public ScreenTest {
 protected:
  AlertTest() {
    // The layout file and a running scene have to exist before show is called: with no parent
    // given, the alert goes onto the current root.
    writeAlertLayout();
    open(kSceneMain, kSceneRun);
    probe_ = Ref<AlertProbe>(new AlertProbe);
    probe_->release();
  }

  Alert* show(int buttons, bool showClose = false) {
    return AlertManager::getInstance()->show("Sure?", buttons, {probe_.get(), &AlertProbe::onClose},
                                             platform::String::create("payload"), nullptr, "", "Title", showClose);
  }

  static Texts shownNames(const Alert* alert) {
    Texts names;
    for (const OvButton* button : alert->getShownButtons()) names.push_back(button->getName());
    return names;
  }

  Ref<AlertProbe> probe_;
};

// bits is the sum of the wanted buttons: 1 for yes, 2 for no, 4 for cancel. The handler gets the
// same numbers, and numbers[i] belongs to shown[i]: bits 5 shows cancel, then yes, with numbers 4
// and 1.
struct ButtonCase {
  const char* name;
  int bits;
  Texts shown;  // in the order they were added to the row
  std::vector<int> numbers;
};

class AlertButtonTest : public AlertTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(AlertButtonTest, EachShownButtonClosesTheAlertWithItsNumberOnce) {
  for (std::size_t i = 0; i < GetParam().shown.size(); ++i) {
    // Each button needs an alert of its own, as the first tap removes it.
    const Ref<Alert> alert{show(GetParam().bits)};
    ASSERT_NE(alert.get(), nullptr);
    EXPECT_EQ(shownNames(alert), GetParam().shown);
    EXPECT_FALSE(alert->getCloseButton()->isVisible());
    auto* button = alert->getChild<OvButton>(GetParam().shown[i]);
    // Keeps the button alive whatever the alert does on closing, since the second tap still reads
    // its box.
    const Ref<platform::Object> keep{button};
    tap(button);
    EXPECT_EQ(alert->getParent(), nullptr);
    tap(button);  // Where the button was: nothing is there now.
    EXPECT_EQ(probe_->calls, Texts{std::to_string(GetParam().numbers[i]) + " payload"});
    // Without this the next round would find the calls of both rounds.
    probe_->calls.clear();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bits, AlertButtonTest,
    testing::Values(ButtonCase{"Yes", 1, {"AlertYesButton"}, {1}},
                    ButtonCase{"YesAndNo", 3, {"AlertNoButton", "AlertYesButton"}, {2, 1}},
                    ButtonCase{"CancelAlone", 4, {"AlertCancelButton"}, {4}},
                    ButtonCase{"YesAndCancel", 5, {"AlertCancelButton", "AlertYesButton"}, {4, 1}},
                    ButtonCase{"All", 7, {"AlertNoButton", "AlertCancelButton", "AlertYesButton"}, {2, 4, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AlertTest, TheCloseButtonRemovesTheAlertWithoutItsHandler) {
  // Bits 3 also gives the alert yes and no buttons; the close button comes on top of them and has
  // no number to report.
  const Ref<Alert> alert{show(3, true)};
  EXPECT_EQ(alert->getZOrder(), AlertManager::kAlertZOrder);
  EXPECT_EQ(alert->getParent(), root());
  EXPECT_EQ(alert->getTitleText()->getText(), "Title");
  ASSERT_TRUE(alert->getCloseButton()->isVisible());
  tap(alert->getCloseButton());
  EXPECT_EQ(alert->getParent(), nullptr);
  EXPECT_EQ(probe_->calls, Texts());
}

TEST_F(AlertTest, AYesLabelRetitlesTheYesButtonAndAParentTakesTheAlert) {
  auto* parent = platform::ui::Widget::create();
  root()->addChild(parent);
  const Ref<Alert> alert{AlertManager::getInstance()->show("Buy?", Alert::kYes, {}, nullptr, parent, "Buy now")};
  EXPECT_EQ(alert->getParent(), parent);
  EXPECT_EQ(alert->getYesButton()->getTitleText(), "Buy now");
  tap(alert->getYesButton());  // No handler: it only closes.
  EXPECT_EQ(alert->getParent(), nullptr);
}

TEST_F(AlertTest, AHandlerWhoseTargetDiedIsNotCalled) {
  const Ref<Alert> alert{show(1)};
  // Drops the reference the fixture holds, so the target is gone while the alert's handler still
  // names it. The alert has to close all the same.
  probe_ = nullptr;
  tap(alert->getYesButton());
  EXPECT_EQ(alert->getParent(), nullptr);
}
