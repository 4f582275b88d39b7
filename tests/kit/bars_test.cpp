/*
 * Checks the kit's value bars, its touch-blocking mask, its star rows and a sprite stretched to a
 * set size. The fixtures build a small scene in their constructors, and the tests change it and
 * compare the resulting numbers, texts or texture names. Callbacks are written to a shared list of
 * events that takeEvents empties, so a test has to drain it before the action it wants to measure.
 * Animated parts move only as far as step advances the clock.
 */
#include <string>
#include <vector>

#include "KitTest.h"
#include "kit/OvProgressTimer.h"
#include "kit/SpriteWithCustomSize.h"
#include "kit/StarBar.h"
#include "kit/UILoadingBarProxy.h"
#include "kit/UIScreenMask.h"
#include "kit/UIStarBar.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"
#include "support/client/Probe.h"

namespace {

using namespace platform;
using ui::LoadingBar;

// The bar is given its image, position, depth and parent before the proxy is made, because the
// proxy copies its place from them and then adopts the bar as a child.
class LoadingBarProxyTest : public KitTest {
 protected:
  LoadingBarProxyTest() {
    writeImage("bar.png", 200, 20);
    // Starts at 60 percent so that the 0 read after wrapping shows that the proxy brings the bar
    // in line with its own value.
    bar = LoadingBar::create("bar.png", 60);
    bar->setAnchorPoint({0.5f, 0.5f});
    bar->setPosition({100, 50});
    bar->setZOrder(3);
    root()->addChild(bar);
    // The 1.5 is the length of a tween in seconds: the tween test needs three steps of 0.5 to
    // reach the end.
    proxy = UILoadingBarProxy::create(bar, 1.5f);
    proxy->setOverflowHandler(overflows->plain());
    proxy->showValueText(true);
  }

  std::string text() const { return proxy->getValueText()->getText(); }

  LoadingBar* bar = nullptr;
  UILoadingBarProxy* proxy = nullptr;
  // Initialised before the constructor body runs, so the handler can already be taken from it
  // there.
  Ref<Probe> overflows = Probe::create(events, "overflow");
};

TEST_F(LoadingBarProxyTest, TakesTheBarsPlaceWithoutMovingIt) {
  EXPECT_EQ(bar->getPercent(), 0);
  EXPECT_EQ(proxy->getParent(), root());
  EXPECT_EQ(proxy->getZOrder(), 3);
  // A bar of 200 x 20 centred on (100, 50) has its lower-left corner at (100 - 100, 50 - 10) = (0,
  // 40). The proxy sits on that corner, and the bar at (100, 10) inside it stays where it was on
  // screen.
  EXPECT_EQ(proxy->getPosition(), (Point{0, 40}));
  EXPECT_EQ(proxy->getSize(), (Size{200, 20}));
  EXPECT_EQ(bar->getParent(), proxy);
  EXPECT_EQ(bar->getZOrder(), 0);
  EXPECT_EQ(bar->getPosition(), (Point{100, 10}));
  // A widget of another kind is refused with null.
  EXPECT_EQ(UILoadingBarProxy::create(ui::ImageView::create(), 1), nullptr);

  auto* text = proxy->getValueText();
  EXPECT_EQ(text->getParent(), bar);
  EXPECT_EQ(text->getFontSize(), 20);
  EXPECT_EQ(text->getTextAreaSize(), (Size{200, 24}));
  EXPECT_EQ(text->getText(), "0/100");
}

TEST_F(LoadingBarProxyTest, WrapsPastTheMaximumAndStaysEmptyBelowTheMinimum) {
  struct Case {
    const char* name;
    float minimum, maximum, start, delta;
    bool noWrap;
    // The percentage is the distance from the minimum over the range, held between 0 and 100,
    // while the value itself may lie outside the bounds. For 50 in 20 to 120 it is (50 - 20) / 100
    // = 30 percent.
    float value, percent;
    int overflows;
    const char* text;
  };
  // Wrapping takes off the whole range until the value is below the maximum, with one overflow
  // call per round: 80 + 150 = 230 loses 100 twice and leaves 30. Landing exactly on the maximum
  // counts as a round. In an empty range a round would take off 0 and never end, so 130 is kept.
  const Case cases[] = {
      {"wraps once", 0, 100, 80, 50, false, 30, 30, 1, "30/100"},
      {"wraps twice", 0, 100, 80, 150, false, 30, 30, 2, "30/100"},
      {"reaching the maximum wraps to the bottom", 0, 100, 80, 20, false, 0, 0, 1, "0/100"},
      {"without wrap the bar stays full", 0, 100, 80, 50, true, 130, 100, 0, "130/100"},
      {"wraps by the range above a minimum", 20, 120, 100, 50, false, 50, 30, 1, "50/120"},
      {"percent over the range, not the maximum", 50, 150, 60, 40, false, 100, 50, 0, "100/150"},
      {"underflow shows an empty bar", 0, 100, 30, -50, false, -20, 0, 0, "-20/100"},
      {"an empty range never loops", 100, 100, 50, 80, false, 130, 100, 0, "130/100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One proxy serves all the cases, so bounds and start are set anew. With false the bounds
    // leave the value alone until setValue places it.
    proxy->setMinimum(c.minimum, false);
    proxy->setMaximum(c.maximum, false);
    proxy->setValue(c.start, true);
    // Drops whatever the setup recorded, so that the count below belongs to addValue alone.
    takeEvents();
    proxy->addValue(c.delta, false, c.noWrap);
    EXPECT_EQ(proxy->getValue(), c.value);
    EXPECT_FLOAT_EQ(bar->getPercent(), c.percent);
    // The parentheses select the form that takes a count and a value: 2 gives two entries and 0 an
    // empty list.
    EXPECT_EQ(takeEvents(), Texts(c.overflows, "overflow"));
    EXPECT_EQ(text(), c.text);
  }
}

TEST_F(LoadingBarProxyTest, TweensOverItsTimeAndCanBeCutShort) {
  proxy->setValue(80, true);
  proxy->addValue(50, true, false);
  EXPECT_TRUE(proxy->getIsPlayingTween());
  step(0.5f);
  // A third of the time has passed, so a third of the 50 has been added, giving about 96.67.
  EXPECT_NEAR(proxy->getValue(), 80 + 50 / 3.f, 0.01);
  step(0.5f);
  // After one second the tween has passed 80 + 33.3 = 113.3, so the overflow is reported on the
  // way, when the maximum is crossed, and not at the end.
  EXPECT_EQ(takeEvents(), Texts{"overflow"});
  step(0.5f);
  EXPECT_FALSE(proxy->getIsPlayingTween());
  EXPECT_EQ(proxy->getValue(), 30);
  EXPECT_EQ(text(), "30/100");

  proxy->addValue(40, true, true);
  step(0.3f);
  // Jumps to the target, 30 + 40 = 70, rather than stopping at the value reached after 0.3
  // seconds.
  proxy->finishImmediately();
  EXPECT_FALSE(proxy->getIsPlayingTween());
  EXPECT_EQ(proxy->getValue(), 70);

  proxy->addValue(10, true, true);
  step(0.3f);
  proxy->addValue(5, true, true);  // The first addition lands before the second begins.
  step(1.5f);
  // If the second addition had started from the 72 shown after 0.3 seconds, the result would be
  // 77.
  EXPECT_EQ(proxy->getValue(), 85);

  proxy->addValue(-20, true, true);
  step(0.3f);
  root()->removeFromParent();  // Leaving the stage lands the tween.
  // The full 85 - 20 is applied although a fifth of the time has run.
  EXPECT_EQ(proxy->getValue(), 65);
  EXPECT_FALSE(proxy->getIsPlayingTween());
}

TEST_F(LoadingBarProxyTest, NewBoundsMoveTheValueOnlyWhenApplied) {
  proxy->setValue(80, true);
  proxy->setMaximum(50, false);
  EXPECT_EQ(proxy->getValue(), 80);
  // With true the value is cut to the new bound at once, and the bar and text follow.
  proxy->setMaximum(60, true);
  EXPECT_EQ(proxy->getValue(), 60);
  EXPECT_EQ(proxy->getMaxmum(), 60);
  EXPECT_FLOAT_EQ(bar->getPercent(), 100);
  EXPECT_EQ(text(), "60/60");
  proxy->setMinimum(70, true);
  EXPECT_EQ(proxy->getValue(), 70);
}

TEST_F(LoadingBarProxyTest, AFollowerRidesOnTheEndOfTheFilledPart) {
  auto* first = ui::Widget::create();
  auto* second = ui::Widget::create();
  proxy->addFollower(first);
  proxy->setValue(25, true);
  EXPECT_EQ(first->getAnchorPoint(), (Point{1, 0.5f}));
  // The filled part ends at 25 percent of 200, which is 50, and half the height is 10. The anchor
  // at (1, 0.5) puts the follower's right edge on that point.
  EXPECT_EQ(first->getPosition(), (Point{50, 10}));
  // There is room for one follower: a new one pushes out the old and is placed at once, without
  // waiting for the next value.
  proxy->addFollower(second);
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_EQ(second->getParent(), proxy);
  EXPECT_EQ(second->getPosition(), (Point{50, 10}));

  proxy->setVisible(false);
  EXPECT_FALSE(bar->isVisible());
  proxy->showValueText(false);
  EXPECT_FALSE(proxy->getValueText()->isVisible());
}

TEST_F(KitTest, TheProgressTimerMovesBetweenWholeValues) {
  writeImage("bar.png", 100, 10);
  OvProgressTimer* timer = OvProgressTimer::create(Sprite::create("bar.png"));
  stage()->addChild(timer);
  timer->showValueText(true);
  EXPECT_EQ(timer->getContentSize(), (Size{100, 10}));
  EXPECT_EQ(timer->getValueLabel()->getDimensions(), (Size{100, 14}));

  timer->setValue(40, false);
  EXPECT_FLOAT_EQ(timer->getProgressTimer()->getPercentage(), 40);
  timer->setValue(80, true);
  step(0.25f);
  // Halfway through the change from 40 to 80. The second quarter of a second completes it.
  EXPECT_EQ(timer->getValue(), 60);
  EXPECT_EQ(timer->getValueLabel()->getText(), "60/100");
  step(0.25f);
  EXPECT_EQ(timer->getValue(), 80);

  timer->setMinimum(50);
  timer->setMaxmum(150);  // Cuts nothing, and the bar keeps its look until the next value.
  EXPECT_FLOAT_EQ(timer->getProgressTimer()->getPercentage(), 80);
  timer->setValue(100, false);
  // (100 - 50) / (150 - 50) is 50 percent, whereas 100 / 150 would give about 67.
  EXPECT_FLOAT_EQ(timer->getProgressTimer()->getPercentage(), 50) << "filled over the range, not the maximum";
  timer->setMaxmum(70);
  // This maximum does cut the value, from 100 to 70, and so the bar is redrawn as well: 20 of a
  // range of 20 is full.
  EXPECT_EQ(timer->getValue(), 70);
  EXPECT_FLOAT_EQ(timer->getProgressTimer()->getPercentage(), 100);
  timer->setOpacity(100);
  EXPECT_EQ(timer->getProgressTimer()->getOpacity(), 100);
}

// The mask is added after the widget below it and covers the same 640 x 960, so a touch reaches
// the lower widget only where the mask lets it through.
class ScreenMaskTest : public KitTest {
 protected:
  ScreenMaskTest() {
    below->setTouchEnabled(true);
    below->setSize({640, 960});
    below->addTouchEventListener({probe.get(), &TouchProbe::onTouch});
    root()->addChild(below);
    mask->setBGColor({0, 0, 0, 0.5f});
    mask->setBGSize({640, 960});
    mask->setVisibleArea({{100, 200}, {50, 50}});
    root()->addChild(mask);
  }

  struct TouchProbe : Object {
    explicit TouchProbe(Texts& events) : events(events) {}
    void onTouch(Object*, ui::TouchEventType type) {
      // Recording the end alone makes one tap one entry.
      if (type == ui::TouchEventType::kEnded) events.push_back("below");
    }
    // Refers to the list of the base fixture, which is destroyed after this fixture's own members.
    Texts& events;
  };

  UIScreenMask* mask = UIScreenMask::create();
  ui::Widget* below = ui::Widget::create();
  Ref<TouchProbe> probe{make<TouchProbe>(events)};
};

TEST_F(ScreenMaskTest, TakesTouchesOutsideItsHoleOnly) {
  struct Case {
    Point maskPosition, touch;
    bool taken;
  };
  // The hole spans 100 to 150 across and 200 to 250 up, and its corner (100, 200) belongs to it.
  // It moves with the mask: shifted by 10 it begins at 110, so 115 falls inside and 105 outside.
  const Case cases[] = {
      {{0, 0}, {90, 210}, true},  {{0, 0}, {120, 220}, false},  {{0, 0}, {100, 200}, false},
      {{0, 0}, {151, 220}, true}, {{10, 0}, {115, 210}, false}, {{10, 0}, {105, 210}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.touch.x << "," << c.touch.y);
    mask->setPosition(c.maskPosition);
    EXPECT_EQ(mask->hitTest(c.touch), c.taken);
    tap(c.touch);
    EXPECT_EQ(takeEvents(), c.taken ? Texts() : Texts{"below"});
  }
}

TEST_F(ScreenMaskTest, DrawsItsBackgroundAndHole) {
  const ClippingNodeWithBG* renderer = mask->getVirtualRenderer();
  // Inverted clipping draws the background where the stencil is not, which turns the stencil's
  // polygon into the hole.
  EXPECT_TRUE(renderer->isInverted());
  EXPECT_EQ(renderer->getStencil(), renderer->getStencilDrawNode());
  EXPECT_EQ(mask->getSize(), (Size{640, 960}));
  const DrawNode::Polygon background{{{0, 0}, {0, 960}, {640, 960}, {640, 0}}, {0, 0, 0, 0.5f}, 1, {0, 0, 0, 1}};
  EXPECT_EQ(renderer->getBackground()->getPolygons(), std::vector{background});
  ASSERT_EQ(renderer->getStencilDrawNode()->getPolygons().size(), 1u);
  // The hole is drawn from its own origin, and the node is then moved to (100, 200), so the far
  // corner reads as the size.
  EXPECT_EQ(renderer->getStencilDrawNode()->getPolygons()[0].corners[2], (Point{50, 50}));
  EXPECT_EQ(renderer->getStencilDrawNode()->getPosition(), (Point{100, 200}));
  mask->setVisibleArea({});
  EXPECT_TRUE(renderer->getStencilDrawNode()->getPolygons().empty());
}

class StarBarTest : public KitTest {
 protected:
  StarBarTest() {
    configure({{"starIconFile", "s.png"},
               {"starIcon2File", "s2.png"},
               {"darkStarIconFile", "ds.png"},
               {"darkStarIcon2File", "ds2.png"},
               {"disabledStarIconFile", "xs.png"},
               {"disabledStarIcon2File", "xs2.png"}},
              {});
    // These two sizes feed the size test: five large stars make 5 x 30 = 150 by 28.
    writeImage("s2.png", 30, 28);
    writeImage("s.png", 20, 18);
  }

  // Folds the five icons into one string, with a dash for a hidden icon, so that a failure shows
  // the whole row at once.
  static std::string look(const UIStarBar* bar) {
    std::string shown;
    for (int i = 0; i < UIStarBar::kStarCount; ++i) {
      const ui::ImageView* icon = bar->getStarIcon(i);
      shown += (i ? " " : "") + (icon->isVisible() ? icon->getTextureFile() : "-");
    }
    return shown;
  }
};

TEST_F(StarBarTest, ShowsLitAndDisabledStars) {
  struct Case {
    int stars;
    bool disabled, large, dark;
    const char* look;
  };
  // The large switch picks the second file of a pair for lit and disabled stars alike, while the
  // dark switch changes the lit ones only. Places past the count are hidden unless disabled stars
  // are asked for.
  const Case cases[] = {
      {3, true, true, false, "s2.png s2.png s2.png xs2.png xs2.png"},
      {3, false, true, false, "s2.png s2.png s2.png - -"},
      {2, true, false, true, "ds.png ds.png xs.png xs.png xs.png"},
      {1, false, true, true, "ds2.png - - - -"},
      {0, false, false, false, "- - - - -"},
      {5, true, false, false, "s.png s.png s.png s.png s.png"},
  };
  UIStarBar* bar = UIStarBar::create();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.look);
    bar->setShowDisabledStars(c.disabled);
    bar->setUseLargeIcon(c.large);
    bar->setUseDarkIcon(c.dark);
    bar->setStar(c.stars);
    EXPECT_EQ(look(bar), c.look);
  }
}

TEST_F(StarBarTest, SizesItsStarsToTheBar) {
  UIStarBar* bar = UIStarBar::create();
  EXPECT_EQ(bar->getSize(), (Size{150, 28}));
  EXPECT_EQ(bar->getStarIcon(4)->getSize(), (Size{30, 28}));
  EXPECT_EQ(bar->getStarIcon(5), nullptr);

  auto* placeholder = ui::Widget::create();
  placeholder->setSize({100, 40});
  placeholder->setPosition({7, 8});
  root()->addChild(placeholder, 4);
  UIStarBar* placed = UIStarBar::create(placeholder);
  EXPECT_EQ(placed->getParent(), root());
  EXPECT_EQ(placeholder->getParent(), nullptr);
  EXPECT_EQ(placed->getZOrder(), 4);
  EXPECT_EQ(placed->getPosition(), (Point{7, 8}));
  // The placeholder's width is shared out, 100 / 5 = 20, and its height is taken whole, whatever
  // the image measures.
  EXPECT_EQ(placed->getStarIcon(0)->getSize(), (Size{20, 40}));

  EXPECT_EQ(UIStarBar::create(nullptr), nullptr);
  EXPECT_EQ(takeProblems(), Texts{"Assert failed: UIStarBar::create source can`t be NULL"});

  StarBar* row = StarBar::create(3);
  ASSERT_EQ(row->getChildren().size(), 3u);
  // Stars of this row stand 15 apart: the third is at 2 x 15 = 30, and three take 3 x 15 = 45.
  EXPECT_EQ(row->getChildren()[2]->getPosition(), (Point{30, 0}));
  EXPECT_EQ(row->getContentSize(), (Size{45, 18}));
}

TEST_F(KitTest, ASpriteWithCustomSizeIsScaledToIt) {
  writeImage("small.png", 50, 25);
  writeImage("wide.png", 100, 50);
  SpriteWithCustomSize* sprite = SpriteWithCustomSize::create("small.png", {100, 100});
  EXPECT_EQ(sprite->getScaleX(), 2);
  EXPECT_EQ(sprite->getScaleY(), 4);
  // The requested 100 x 100 outlives the texture, so the scale is worked out again: 100 / 100
  // across and 100 / 50 up.
  sprite->setTexture(TextureCache::getInstance()->load("wide.png"));
  EXPECT_EQ(sprite->getScaleX(), 1);
  EXPECT_EQ(sprite->getScaleY(), 2);
  SpriteWithCustomSize* empty = SpriteWithCustomSize::create(Size{80, 80});
  EXPECT_EQ(empty->getScaleX(), 1) << "nothing to stretch yet";
  EXPECT_EQ(SpriteWithCustomSize::create("missing.png"), nullptr);
}

}  // namespace
