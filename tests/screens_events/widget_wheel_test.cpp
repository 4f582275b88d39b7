/*
 * Tests the two turning wheels by themselves, without an event screen: where their items stand,
 * how a drag ends, and what the delegate hears. makeWheel puts a wheel with blank items on a touch
 * layer, drag sends touches through the dispatcher, and settle runs frames until the wheel stands
 * still. The fixture is the wheel's delegate and writes every call into the event list, so the
 * order of the calls is checked along with their arguments.
 */
#include "platform/Touch.h"
#include "platform/ui/TouchGroup.h"
#include "screens/events/WidgetWheel.h"
#include "support/client/ClientTest.h"

namespace {

using platform::ui::Widget;

class WheelTest : public ClientTest, public WidgetWheelDelegate {
 protected:
  template <class Wheel>
  Wheel* makeWheel(int items) {
    platform::Scene* scene = stage();  // may take a frame, which would free a new layer
    platform::ui::TouchGroup* layer = platform::ui::TouchGroup::create();
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    Wheel* wheel = Wheel::create();
    wheel->setPosition({0, 300});
    layer->addWidget(wheel);
    for (int i = 0; i < items; ++i) {
      Widget* item = Widget::create();
      item->setTouchEnabled(true);
      wheel->addWhellWidget(item);
    }
    // Places the items on the circle, once all of them have been added.
    wheel->resetPos();
    return wheel;
  }
  // Counts from 0, while the wheel reports its items from 1: item 0 is the one named in "stop 1".
  static Widget* item(WidgetWheel* wheel, int i) { return wheel->getItems()->at<Widget>(i); }

  static void drag(float fromX, float toX) {
    auto* touches = platform::TouchDispatcher::getInstance();
    touches->touchBegan({fromX, 400});
    // Four equal moves, from 320 to 380 by way of 335, 350 and 365, so that the wheel sees a drag
    // and not one jump.
    for (int i = 1; i <= 4; ++i) touches->touchMoved({fromX + (toX - fromX) * i / 4, 400});
    touches->touchEnded({toX, 400});
  }
  // Frames until the wheel has stopped turning.
  static void settle(WidgetWheel* wheel) {
    // Limited to 200 frames, so a wheel that never stops fails its test instead of hanging it.
    for (int i = 0; i < 200 && wheel->isTurning(); ++i) step(1 / 30.f);
  }

  void touchInWheel(int index) override { events.push_back("tap " + std::to_string(index)); }
  void stopWheelInIdx(int index) override { events.push_back("stop " + std::to_string(index)); }
  void startTouchWheel() override { events.push_back("drag"); }
};

TEST_F(WheelTest, FourItemsStandAroundTheFront) {
  WidgetWheel* wheel = makeWheel<WidgetWheel>(4);
  struct Expected {
    float x;
    float scale;
    int z;
    bool shown;
  };
  // Items stand 90 degrees apart on a radius of 160: x follows the sine of the angle and the z
  // order the cosine. The scale shrinks with the sine's size, to 0.8 at the sides, and the item at
  // the back is hidden.
  const Expected expected[] = {{0, 1, 160, true}, {160, 0.8f, 0, true}, {0, 1, -160, false}, {-160, 0.8f, 0, true}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_NEAR(item(wheel, i)->getPosition().x, expected[i].x, 1e-3);
    EXPECT_NEAR(item(wheel, i)->getScaleX(), expected[i].scale, 1e-4);
    EXPECT_EQ(item(wheel, i)->getZOrder(), expected[i].z);
    EXPECT_EQ(item(wheel, i)->isVisible(), expected[i].shown);
    EXPECT_EQ(item(wheel, i)->getOpacity(), expected[i].shown ? 255 : 0);
    // makeWheel had made the items touchable; the wheel turns that off.
    EXPECT_FALSE(item(wheel, i)->isTouchEnabled());
  }
}

TEST_F(WheelTest, ReleasesTurnToTheNextWholeStepAndReportTheFront) {
  struct Case {
    const char* name;
    int start;  // whole steps of offset before the drag
    float toX;  // the drag goes from x 320
    // One whole step is 160. A drag of 60 goes on to the next step in its direction, so 0 ends at
    // 160, and 160 + 60 = 220 ends at 320. A move of 7 counts as a tap and turns nothing.
    float offset;
    Texts events;
  };
  const Case cases[] = {
      {"right from the front", 0, 380, 160, {"drag", "stop 4"}},
      {"left from the front", 0, 260, -160, {"drag", "stop 2"}},
      {"right from a whole step turns a full step", 1, 380, 320, {"drag", "stop 3"}},
      {"left from a negative offset", -1, 260, -320, {"drag", "stop 3"}},
      {"a short move is a tap", 0, 327, 0, {"tap 1"}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    WidgetWheel* wheel = makeWheel<WidgetWheel>(4);
    wheel->setDelegate(this);
    if (row.start != 0) wheel->updateWithIdx(row.start);
    drag(320, row.toX);
    settle(wheel);
    EXPECT_FLOAT_EQ(wheel->getOffset(), row.offset);
    EXPECT_EQ(takeEvents(), row.events);
    EXPECT_FALSE(wheel->isDragging());
    // Takes away the whole touch layer, so the next case's touches can reach only its own wheel.
    wheel->getParent()->getParent()->removeFromParent();
  }
}

TEST_F(WheelTest, AnIndexBaseNamesTheItemInFront) {
  WidgetWheel* wheel = makeWheel<WidgetWheel>(4);
  wheel->updateWithIdx(0);
  // Index 5 on a wheel of four is one full turn past 1, so the first item is the one in front.
  EXPECT_EQ(wheel->getCurrentIndex(), 5);
  EXPECT_EQ(item(wheel, 0)->getZOrder(), 160);

  WidgetWheel1* week = makeWheel<WidgetWheel1>(14);
  week->updateWithIdx(2);
  EXPECT_EQ(week->getCurrentIndex(), 6);
}

TEST_F(WheelTest, TheSevenDayWheelIsWiderAndReportsNoDragStart) {
  WidgetWheel1* wheel = makeWheel<WidgetWheel1>(14);
  wheel->setDelegate(static_cast<WidgetWheelDelegate1*>(this));
  // 25 degrees apart: the fifth item stands at 100, the sixth at 125, beyond 120.
  EXPECT_TRUE(item(wheel, 4)->isVisible());
  EXPECT_FALSE(item(wheel, 5)->isVisible());
  EXPECT_NEAR(item(wheel, 1)->getScaleX(), 1 - std::sin(25 * 3.14159265 / 180) * 0.4, 1e-4);
  drag(320, 380);
  settle(wheel);
  // The drag's start is missing from the events. Turning right brings up the last item, 14 here,
  // just as it brings up 4 on the wheel of four.
  EXPECT_EQ(takeEvents(), Texts{"stop 14"});
}

}  // namespace
