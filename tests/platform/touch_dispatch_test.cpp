/*
 * Plays scripted touches through the TouchDispatcher and compares the widget events that come out
 * with an expected list. The fixture builds one tree of overlapping, clipped, hidden and refusing
 * buttons, whose listeners append "name event" to the events list shared with the test. A script
 * is a list of steps that play hands to the dispatcher or, for a wait, to the director's clock.
 * Each script ends the touch it began before its events are taken, so that the next one starts
 * clean.
 */
#include <variant>

#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/TouchGroup.h"
#include "support/client/ClientTest.h"

namespace platform::ui {
namespace {

const char* nameOf(TouchEventType event) {
  switch (event) {
    case TouchEventType::kBegan: return "began";
    case TouchEventType::kMoved: return "moved";
    case TouchEventType::kEnded: return "ended";
    case TouchEventType::kCanceled: return "canceled";
    case TouchEventType::kLongTouch: return "long";
  }
  return "?";
}

// A button that notes its touch events and press-state hooks, and refuses touches when told.
class NotingButton : public Button {
 public:
  // Gives the button exactly the rectangle asked for: with content adaption off the size that is
  // set holds, and with the anchor at {0, 0} the position is the corner of the area. The events
  // pointer is set before the listener is added, because onTouch uses it without a null check.
  static NotingButton* create(Texts& events, const std::string& name, Rect area) {
    auto* button = makeInitialized<NotingButton>();
    button->events_ = &events;
    button->setName(name);
    button->ignoreContentAdaptWithSize(false);
    button->setAnchorPoint({0, 0});
    button->setPosition(area.origin);
    button->setSize(area.size);
    button->addTouchEventListener({button, &NotingButton::onTouch});
    return button;
  }

  // A refusal returns false without calling Button, so the button neither changes its press state
  // nor sends a began event.
  bool onTouchBegan(const Touch& touch) override { return !refuses && Button::onTouchBegan(touch); }

  bool refuses = false;
  // Off by default, so the table of cases sees touch events only; a test that wants the order of
  // press states and events switches it on.
  bool notesPressStates = false;

 protected:
  // The base hook runs first, so the look has changed by the time the text is noted.
  void onPressStateChangedToNormal() override {
    Button::onPressStateChangedToNormal();
    if (notesPressStates && events_) events_->push_back(getName() + " normal");
  }
  void onPressStateChangedToPressed() override {
    Button::onPressStateChangedToPressed();
    if (notesPressStates && events_) events_->push_back(getName() + " pressed");
  }

 private:
  void onTouch(Object*, TouchEventType event) { events_->push_back(getName() + " " + nameOf(event)); }

  Texts* events_ = nullptr;
};

struct Began {
  Point at;
};
struct Moved {
  Point to;
};
struct Ended {
  Point at;
};
struct Cancelled {};
struct Wait {
  float seconds;
};
using Step = std::variant<Began, Moved, Ended, Cancelled, Wait>;

// Coordinates in the scripts are design coordinates of a 640 by 960 stage. The tree is built in
// the constructor, each group of widgets in its own area, so a touch meant for one pair cannot
// meet another.
class TouchDispatchTest : public ClientTest {
 protected:
  TouchDispatchTest() {
    director()->setDesignSize({640, 960});
    // The group is kept in a Ref, which lets a test take it off the stage and add it again at
    // another depth.
    group_ = TouchGroup::create();
    stage()->addChild(group_);
    Layout* root = group_->getRootWidget();
    // "front" overlaps the upper right of "back" and was added later.
    root->addChild(button("back", {{100, 100}, {200, 200}}));
    root->addChild(button("front", {{150, 150}, {100, 100}}));
    // "clipped" sticks out of its clipping parent on the right.
    Layout* clip = Layout::create();
    // The parent covers x from 400 to 500 and its child x from 450 to 550. A touch at x = 460 lies
    // in both, one at x = 520 only in the part of the child that is cut off.
    clip->setPosition({400, 100});
    clip->setSize({100, 100});
    clip->setClippingEnabled(true);
    clip->addChild(button("clipped", {{50, 0}, {100, 100}}));
    root->addChild(clip);
    // "refuser" lies over "under".
    root->addChild(button("under", {{100, 500}, {100, 100}}));
    NotingButton* refuser = button("refuser", {{100, 500}, {100, 100}});
    refuser->refuses = true;
    root->addChild(refuser);
    // "hidden" lies over "shown".
    root->addChild(button("shown", {{300, 500}, {100, 100}}));
    root->addChild(button("hidden", {{300, 500}, {100, 100}}));
    // The lookup by name goes through the root widget, so the button has to be added before it can
    // be hidden here.
    named("hidden")->setVisible(false);
    root->addChild(button("holder", {{100, 700}, {100, 100}}));
    named("holder")->setLongTouchEnabled(true);
  }

  NotingButton* button(const std::string& name, Rect area) {
    // The Ref in buttons_ keeps the button alive for the whole test, even after it has been
    // removed from its parent.
    buttons_.emplace_back(NotingButton::create(events, name, area));
    return buttons_.back();
  }
  // Finds only what is still in the tree: a button that was removed can no longer be reached by
  // its name.
  NotingButton* named(const std::string& name) {
    return dynamic_cast<NotingButton*>(group_->getRootWidget()->getChildByName(name));
  }

  void play(const std::vector<Step>& steps) {
    TouchDispatcher* touches = TouchDispatcher::getInstance();
    for (const Step& step : steps) {
      // A step holds exactly one alternative of the variant, so exactly one of these five
      // conditions is true for it. A new kind of step needs its own line here, or it would be
      // passed over in silence.
      if (const auto* began = std::get_if<Began>(&step)) touches->touchBegan(began->at);
      if (const auto* moved = std::get_if<Moved>(&step)) touches->touchMoved(moved->to);
      if (const auto* ended = std::get_if<Ended>(&step)) touches->touchEnded(ended->at);
      if (std::holds_alternative<Cancelled>(step)) touches->touchCancelled();
      if (const auto* wait = std::get_if<Wait>(&step)) director()->runFor(wait->seconds);
    }
  }

  Ref<TouchGroup> group_;
  std::vector<Ref<NotingButton>> buttons_;
};

// The rows run one after the other on the same tree. Point {175, 175} lies in both "back" (100 to
// 300) and "front" (150 to 250), and "front" wins; {110, 110} lies in "back" only. The holder rows
// fix the long touch between 0.4 and 0.5 seconds. Once it has fired, the release counts as
// cancelled even inside the button, and the wait after an early release shows that the timer
// stopped with the touch.
TEST_F(TouchDispatchTest, TouchesReachTheRightWidgetWithTheRightEvents) {
  const struct {
    const char* name;
    std::vector<Step> steps;
    Texts events;
  } cases[] = {
      {"the topmost widget takes the touch", {Began{{175, 175}}, Ended{{175, 175}}}, {"front began", "front ended"}},
      {"the lower one where the upper is not", {Began{{110, 110}}, Ended{{110, 110}}}, {"back began", "back ended"}},
      {"a clipped child inside its parent", {Began{{460, 150}}, Ended{{460, 150}}}, {"clipped began", "clipped ended"}},
      {"a clipped child outside its parent", {Began{{520, 150}}, Ended{{520, 150}}}, {}},
      {"a refusal in began ends the dispatch", {Began{{150, 550}}, Ended{{150, 550}}}, {}},
      {"an invisible widget is passed over", {Began{{350, 550}}, Ended{{350, 550}}}, {"shown began", "shown ended"}},
      {"nothing is hit", {Began{{600, 900}}, Ended{{600, 900}}}, {}},
      {"moved out and back ends on the widget",
       {Began{{175, 175}}, Moved{{400, 400}}, Moved{{180, 180}}, Ended{{180, 180}}},
       {"front began", "front moved", "front moved", "front ended"}},
      {"released outside is cancelled",
       {Began{{175, 175}}, Moved{{400, 400}}, Ended{{400, 400}}},
       {"front began", "front moved", "front canceled"}},
      {"the moves stay with the widget the touch began on",
       {Began{{110, 110}}, Moved{{175, 175}}, Ended{{175, 175}}},
       {"back began", "back moved", "back ended"}},
      {"a cancelled touch", {Began{{175, 175}}, Cancelled{}}, {"front began", "front canceled"}},
      {"a long touch after its time",
       {Began{{150, 750}}, Wait{0.5f}, Ended{{150, 750}}},
       {"holder began", "holder long", "holder canceled"}},
      {"released before its time",
       {Began{{150, 750}}, Wait{0.4f}, Ended{{150, 750}}, Wait{0.5f}},
       {"holder began", "holder ended"}},
      {"no long touch once moved out",
       {Began{{150, 750}}, Moved{{400, 400}}, Wait{0.6f}, Ended{{400, 400}}},
       {"holder began", "holder moved", "holder canceled"}},
  };
  for (const auto& c : cases) {
    play(c.steps);
    EXPECT_EQ(takeEvents(), c.events) << c.name;
  }
}

TEST_F(TouchDispatchTest, ThePressStateReturnsToNormalAfterTheEnd) {
  NotingButton* front = named("front");
  front->notesPressStates = true;
  play({Began{{175, 175}}});
  EXPECT_TRUE(front->isFocused());
  play({Moved{{400, 400}}});
  EXPECT_FALSE(front->isFocused());
  play({Moved{{175, 175}}, Ended{{175, 175}}});
  // For a press and a move the state hook comes before the touch event, at the end it comes after
  // it. Code that reads the press state in an ended listener therefore still sees the button
  // pressed.
  EXPECT_EQ(takeEvents(), Texts({"front pressed", "front began", "front normal", "front moved", "front pressed",
                                 "front moved", "front ended", "front normal"}));
  EXPECT_FALSE(front->isFocused());
  EXPECT_TRUE(group_->getTouchedWidgets().empty());
}

TEST_F(TouchDispatchTest, AWidgetRemovedDuringItsTouchStillGetsTheEnd) {
  play({Began{{175, 175}}});
  // The dispatcher still has this touch open. The release lies inside the old area, yet it arrives
  // as cancelled, because the button is no longer in the tree.
  named("front")->removeFromParent();
  play({Ended{{175, 175}}});
  EXPECT_EQ(takeEvents(), Texts({"front began", "front canceled"}));
}

TEST_F(TouchDispatchTest, AnUnclaimedTouchGoesToTheLayerBelow) {
  // A plain layer that claims each touch offered to it. Its two events show whether the touch
  // group let a touch through.
  class Board : public Layer {
   public:
    explicit Board(Texts& events) : events_(events) { setTouchEnabled(true); }
    bool onTouchBegan(const Touch&) override {
      events_.push_back("board began");
      return true;
    }
    void onTouchEnded(const Touch&) override { events_.push_back("board ended"); }

   private:
    Texts& events_;
  };
  // Below the touch group: added to the scene first.
  group_->removeFromParent();
  // The order of these two calls sets the depth: the group added last is asked first. At {600,
  // 900} it hits no widget and the board gets the touch; at {175, 175} "front" claims it and the
  // board hears nothing.
  stage()->addChild(make<Board>(events));
  stage()->addChild(group_);
  play({Began{{600, 900}}, Ended{{600, 900}}, Began{{175, 175}}, Ended{{175, 175}}});
  EXPECT_EQ(takeEvents(), Texts({"board began", "board ended", "front began", "front ended"}));
}

}  // namespace
}  // namespace platform::ui
