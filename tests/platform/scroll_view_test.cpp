/*
 * Checks scrolling by touch and by call in scroll, list and page views. The fixture puts a
 * vertical view on the stage and attaches a listener that notes edge events by name. Tests then
 * feed points to the touch dispatcher, let frames pass, and read the position of the inner
 * container. Vertical positions grow upward, so dragging up moves the content toward its bottom
 * edge.
 */
#include <cmath>

#include "platform/Touch.h"
#include "platform/ui/PageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TouchGroup.h"
#include "support/client/ClientTest.h"

using platform::Point;
using platform::Ref;
using platform::Size;
using platform::TouchDispatcher;
using platform::ui::ScrollView;
using platform::ui::ScrollViewEventType;

namespace {

constexpr float kFrame = 1 / 60.0f;

class EventNotes : public platform::Object {
 public:
  explicit EventNotes(Texts& events) : events_(events) {}
  void onScroll(platform::Object* /*sender*/, ScrollViewEventType event) {
    // Indexed by the value of the event, so the names must stay in the order of
    // ScrollViewEventType.
    static const char* const kNames[] = {"to top",     "to bottom",     "to left",     "to right",    "scrolling",
                                         "bounce top", "bounce bottom", "bounce left", "bounce right"};
    // Plain scrolling is left out, so the expectations list only the edges reached.
    if (event != ScrollViewEventType::kScrolling) events_.push_back(kNames[static_cast<int>(event)]);
  }

 private:
  // Refers to the fixture's log, which has to outlive this object.
  Texts& events_;
};

}  // namespace

// A vertical view 400 high over content 1000 high, at the origin of the design area.
class ScrollViewTest : public ClientTest {
 protected:
  ScrollViewTest() {
    director()->setDesignSize({640, 960});
    group_ = Ref<platform::ui::TouchGroup>(platform::ui::TouchGroup::create());
    stage()->addChild(group_);
    view_ = Ref<ScrollView>(ScrollView::create());
    view_->setSize({300, 400});
    view_->setInnerContainerSize({300, 1000});
    // Held in a Ref because an object that nothing holds is released at the end of its frame, and
    // later events would go unnoted.
    notes_ = Ref<EventNotes>(platform::make<EventNotes>(events));
    view_->addEventListenerScrollView({notes_.get(), &EventNotes::onScroll});
    group_->getRootWidget()->addChild(view_);
  }

  // Runs from -600, where the top shows (400 - 1000), to 0, where the bottom shows.
  float offset() const { return view_->getInnerContainer()->getPosition().y; }

  // A frame passes before each move, so a drag lasts moves / 60 seconds and fewer moves mean a
  // faster finger. No frame passes between the last move and the release.
  static void drag(float fromY, float toY, int moves) {
    TouchDispatcher* touches = TouchDispatcher::getInstance();
    touches->touchBegan({150, fromY});
    for (int i = 1; i <= moves; ++i) {
      ClientTest::step(kFrame);
      touches->touchMoved({150, fromY + (toY - fromY) * static_cast<float>(i) / static_cast<float>(moves)});
    }
    touches->touchEnded({150, toY});
  }

  static void frames(int count) {
    for (int i = 0; i < count; ++i) ClientTest::step(kFrame);
  }

  Ref<platform::ui::TouchGroup> group_;
  Ref<ScrollView> view_;
  Ref<EventNotes> notes_;
};

TEST_F(ScrollViewTest, AnAutomaticScrollReachesItsDestinationInItsTime) {
  EXPECT_FLOAT_EQ(offset(), -600) << "the top is shown";
  view_->scrollToBottom(0.5f, false);
  // Half of the time covers half of the 600 points.
  step(0.25f);
  EXPECT_FLOAT_EQ(offset(), -300);
  EXPECT_TRUE(view_->isAutoScrolling());
  step(0.25f);
  EXPECT_FLOAT_EQ(offset(), 0);
  EXPECT_FALSE(view_->isAutoScrolling());
  view_->jumpToTop();
  EXPECT_FLOAT_EQ(offset(), -600);
}

TEST_F(ScrollViewTest, ASlowDragStopsWhereItIsReleased) {
  drag(100, 160, 60);  // 60 points a second.
  EXPECT_FLOAT_EQ(offset(), -540);
  frames(30);
  EXPECT_FLOAT_EQ(offset(), -540);
  EXPECT_FALSE(view_->isAutoScrolling());
}

TEST_F(ScrollViewTest, AFlingGlidesOnAndSlowsToAStop) {
  // 150 points in 3 frames is 3000 points a second, fast enough to go on after the release at -600
  // + 150.
  drag(100, 250, 3);
  const float released = offset();
  EXPECT_FLOAT_EQ(released, -450);
  ASSERT_TRUE(view_->isAutoScrolling());
  // Two spans of equal length are compared, so a shorter second one means a lower speed.
  frames(6);
  const float early = offset() - released;
  frames(6);
  const float later = offset() - released - early;
  EXPECT_GT(early, later) << "slowing down";
  frames(240);
  EXPECT_FALSE(view_->isAutoScrolling());
  EXPECT_FLOAT_EQ(offset(), 0) << "stopped by the bottom";
  EXPECT_EQ(takeEvents(), Texts{"to bottom"});

  view_->setInertiaScrollEnabled(false);
  // As fast as the fling above, but without inertia the content stays where the finger leaves it.
  drag(250, 100, 3);
  EXPECT_FALSE(view_->isAutoScrolling());
}

TEST_F(ScrollViewTest, WithBounceADragPastTheEdgeComesBack) {
  view_->setBounceEnabled(true);
  view_->setInertiaScrollEnabled(false);
  // The view already shows its top, so the whole downward drag pulls past the edge. At half the
  // rate 100 points become about 50, between the two bounds.
  drag(200, 100, 10);
  EXPECT_LT(offset(), -600) << "pulled past the top";
  EXPECT_GT(offset(), -700) << "at half the rate past the edge";
  EXPECT_EQ(takeEvents(), Texts{"bounce top"});
  // Half a second is enough for the content to return.
  frames(30);
  EXPECT_FLOAT_EQ(offset(), -600);
  EXPECT_FALSE(view_->isAutoScrolling());

  view_->setBounceEnabled(false);
  drag(200, 100, 10);
  EXPECT_FLOAT_EQ(offset(), -600);
  // Without bounce each of the 10 moves is held at the edge and reports it again.
  EXPECT_EQ(takeEvents(), Texts(10, "to top"));
}

TEST_F(ScrollViewTest, APageGlideEndsExactlyAPageAway) {
  auto* view = platform::ui::PageView::create();
  const Ref<platform::ui::PageView> keep(view);
  view->setSize({300, 400});
  for (int i = 0; i < 3; ++i) view->addPage(platform::ui::Layout::create());
  view->scrollToPage(2);
  // Uneven frames leave rounding in every step.
  for (int i = 0; i < 50 && view->isAutoScrolling(); ++i) view->update(0.0137f);
  EXPECT_FALSE(view->isAutoScrolling());
  // Compared exactly: the last step has to put the page on its destination, not just add a final
  // distance. Page 0 ends two widths of 300 to the left.
  EXPECT_EQ(view->getPage(2)->getPosition().x, 0);
  EXPECT_EQ(view->getPage(0)->getPosition().x, -600);
}

TEST_F(ScrollViewTest, AListViewStacksItsItemsAndSizesItsContainer) {
  auto* list = platform::ui::ListView::create();
  const Ref<platform::ui::ListView> keep(list);
  list->setSize({100, 300});
  list->setItemsMargin(10);
  auto* model = platform::ui::Widget::create();
  model->setSize({100, 100});
  list->setItemModel(model);
  for (int i = 0; i < 3; ++i) list->pushBackDefaultItem();
  auto* tall = platform::ui::Widget::create();
  tall->setSize({100, 150});
  // The heights from the top are now 100, 150, 100 and 100. Counted from the bottom with margins
  // of 10 the items sit at 0, 110, 220 and 380, and the container is 450 + 30 = 480 high.
  list->insertCustomItem(tall, 1);
  list->refreshView();
  std::vector<float> bottoms;
  for (const auto& item : list->getItems()) bottoms.push_back(item->getPosition().y);
  EXPECT_EQ(bottoms, (std::vector<float>{380, 220, 110, 0}));
  EXPECT_EQ(list->getInnerContainerSize(), (Size{100, 480}));
  EXPECT_EQ(list->getIndex(tall), 1);

  list->removeItem(1);
  // Two items of 100 remain and need only 210. The container keeps the view's 300 and the items
  // stay at its top, so the first sits at 300 - 100 = 200.
  list->removeLastItem();
  list->refreshView();
  EXPECT_EQ(list->getItems().size(), 2u);
  EXPECT_EQ(list->getIndex(tall), -1);
  EXPECT_EQ(list->getInnerContainerSize(), (Size{100, 300})) << "never smaller than the view";
  EXPECT_FLOAT_EQ(list->getItem(0)->getPosition().y, 200);
}

TEST_F(ScrollViewTest, APageViewTurnsPastHalfAPageAtItsOwnSpeed) {
  auto* pages = platform::ui::PageView::create();
  pages->setSize({300, 400});
  // Above the fixture's own view, which ends at 400, so the touches at height 700 reach only the
  // pages.
  pages->setPosition({0, 500});
  for (int i = 0; i < 3; ++i) pages->addPage(platform::ui::Layout::create());
  group_->getRootWidget()->addChild(pages);
  struct Case {
    const char* name;
    float dx;
    int page;
  };
  // Half a page is 150. The cases run on one view, each starting from the page the previous one
  // settled on.
  for (const Case& c : {Case{"less than half", -140, 0}, Case{"more than half", -160, 1}, Case{"back", 160, 0},
                        Case{"before the first", 200, 0}}) {
    SCOPED_TRACE(c.name);
    TouchDispatcher* touches = TouchDispatcher::getInstance();
    touches->touchBegan({200, 700});
    touches->touchMoved({200 + c.dx, 700});
    touches->touchEnded({200 + c.dx, 700});
    EXPECT_EQ(pages->getCurPageIndex(), c.page);
    // What is left to glide at the release. A drag of -160 leaves page 1 at 300 - 160 = 140.
    const float away = std::abs(pages->getPage(c.page)->getPosition().x);
    step(0.05f);
    EXPECT_TRUE(pages->isAutoScrolling());
    // 300 points in 0.2 s is 1500 a second, or 75 in 0.05 s, however far the page still has to go.
    EXPECT_FLOAT_EQ(std::abs(pages->getPage(c.page)->getPosition().x), away - 75) << "a whole page in 0.2 s";
    step(0.2f);
    EXPECT_FALSE(pages->isAutoScrolling());
    EXPECT_EQ(pages->getPage(c.page)->getPosition().x, 0);
  }
  // The current page goes, and the one after it takes over both its index and its place.
  pages->removePageAtIndex(0);
  EXPECT_EQ(pages->getCurPageIndex(), 0);
  EXPECT_EQ(pages->getPage(0)->getPosition().x, 0);
}
