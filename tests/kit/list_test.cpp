/*
 * Checks the scrolling list, above all the mode that recycles rows. There a list has just enough
 * rows to fill the view plus one, and they are moved and given new data as it scrolls; without
 * recycling each shown element has its own row in a container as long as the content. The tests
 * compare the numbers on the rows with the first data index and the rows' edges. Lists go on the
 * stage before they get data, and a fling needs frames afterwards until the glide has ended.
 */
#include <algorithm>

#include "app/base/StaticData.h"
#include "kit/ListKitTest.h"
#include "kit/OvList.h"
#include "kit/OvTileList.h"
#include "support/client/Probe.h"

using platform::Array;
using platform::Integer;
using platform::Object;
using platform::Point;
using platform::Ref;
using platform::Size;

namespace {

// Four rows of 100 fill the height of 400, so a recycling list with enough data has five, a number
// that recurs in the tests below.
constexpr Size kView{200, 400};
constexpr Size kRow{200, 100};

float bottomOf(const platform::ui::Widget* row) { return row->getPosition().y; }
float topOf(const platform::ui::Widget* row) { return row->getPosition().y + row->getSize().height; }

}  // namespace

class ListTest : public ListKitTest {
 protected:
  OvList* makeList(int count, bool optimize, OvListDirection direction = OvListDirection::kVertical,
                   Size view = kView) {
    OvList* list = OvList::create(NumberRow::create(direction == OvListDirection::kVertical ? kRow : Size{100, 200}),
                                  view, direction, optimize);
    show(list);
    list->setDataProvider(numbers(count));
    return list;
  }

  // The index counts the rows that exist, not the data: after scrolling, row 0 shows the element
  // at getFirstDataIndex().
  static NumberRow* row(const OvList* list, int index) {
    return dynamic_cast<NumberRow*>(list->getListRender()->getRow(index));
  }

  // What the rows show, in their order.
  static std::vector<int> shown(const OvList* list) {
    std::vector<int> numbers;
    for (int i = 0; i < list->getListRender()->getRowCount(); ++i) numbers.push_back(row(list, i)->number());
    return numbers;
  }

  static std::vector<int> range(int first, int count) {
    std::vector<int> numbers(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) numbers[static_cast<std::size_t>(i)] = first + i;
    return numbers;
  }

  // Rows stacked without gaps, each showing the element after the one above.
  static void expectConsecutiveRows(const OvList* list) {
    const OvListRender* render = list->getListRender();
    // Element i carries the number i, so the first data index also tells which numbers must be on
    // the rows.
    EXPECT_EQ(shown(list), range(render->getFirstDataIndex(), render->getRowCount()));
    for (int i = 1; i < render->getRowCount(); ++i) {
      EXPECT_FLOAT_EQ(topOf(row(list, i)), bottomOf(row(list, i - 1))) << "row " << i;
    }
  }
};

TEST_F(ListTest, RecyclingMakesOnlyTheRowsThatFillTheViewPlusOne) {
  struct Case {
    const char* name;
    int count;
    Size view;
    int rows;
  };
  // A height of 350 needs four rows, the last one cut, and the spare makes five. A height of 1
  // needs one, and the spare makes two. The number of elements caps the count, hence three and
  // none.
  for (const Case& c : {Case{"a thousand elements", 1000, kView, 5}, Case{"three elements", 3, kView, 3},
                        Case{"a view between rows", 1000, {200, 350}, 5}, Case{"no elements", 0, kView, 0},
                        Case{"a view of one point", 1000, {200, 1}, 2}}) {
    SCOPED_TRACE(c.name);
    OvList* list = makeList(c.count, true, OvListDirection::kVertical, c.view);
    EXPECT_EQ(list->getListRender()->getRowCount(), c.rows);
    EXPECT_EQ(shown(list), range(0, c.rows));
    // The container is as large as the view, however much data there is. Scrolling therefore moves
    // the rows inside it and not the container.
    EXPECT_EQ(list->getListRender()->getInnerContainerSize(), c.view);
    list->removeFromParent();
  }
}

TEST_F(ListTest, ResizingARecyclingListKeepsItFilled) {
  OvList* list = makeList(1000, true);
  // Pulls the rows 70 points up. The new size must keep the first element but bring its row flush
  // with the top at 800, with 8 + 1 rows.
  drag({100, 50}, {100, 120}, 20);
  const int first = list->getListRender()->getFirstDataIndex();
  list->setSize({200, 800});
  EXPECT_EQ(list->getListRender()->getRowCount(), 9);
  EXPECT_EQ(list->getListRender()->getFirstDataIndex(), first);
  EXPECT_FLOAT_EQ(topOf(row(list, 0)), 800);
  expectConsecutiveRows(list);
  // A view without height still has the one spare row, and growing back from it must give the full
  // five.
  list->setSize({200, 0});
  EXPECT_EQ(list->getListRender()->getRowCount(), 1);
  drag({100, 50}, {100, 120}, 20);
  expectConsecutiveRows(list);
  list->setSize(kView);
  EXPECT_EQ(list->getListRender()->getRowCount(), 5);
  expectConsecutiveRows(list);
}

TEST_F(ListTest, WithoutRecyclingEveryElementHasARow) {
  OvList* list = makeList(12, false);
  EXPECT_EQ(list->getListRender()->getRowCount(), 12);
  EXPECT_EQ(list->getListRender()->getInnerContainerSize(), (Size{200, 1200}));
}

TEST_F(ListTest, AFlingRecyclesTheRowsInOrder) {
  OvList* list = makeList(1000, true);
  // A quick drag: the list still has speed when the finger lifts and goes on by itself, and 180
  // frames are enough for it to stop.
  drag({100, 50}, {100, 350}, 3);
  const int afterDrag = list->getListRender()->getFirstDataIndex();
  EXPECT_TRUE(list->getListRender()->isAutoScrolling());
  frames(180);
  EXPECT_FALSE(list->getListRender()->isAutoScrolling());
  EXPECT_GT(list->getListRender()->getFirstDataIndex(), afterDrag + 10) << "the fling glides on";
  EXPECT_EQ(list->getListRender()->getRowCount(), 5);
  expectConsecutiveRows(list);
  EXPECT_EQ(list->getListRender()->getInnerContainer()->getPosition(), (Point{0, 0}));

  drag({100, 350}, {100, 50}, 3);
  frames(180);
  expectConsecutiveRows(list);
}

TEST_F(ListTest, DraggingPastEitherEndStopsOnTheBoundary) {
  OvList* list = makeList(1000, true);
  // The list stands at its start, so dragging down by 200 would pull the first row off the top
  // edge. After the frames it must be at 400.
  drag({100, 300}, {100, 100});
  frames(60);
  EXPECT_FLOAT_EQ(topOf(row(list, 0)), 400);
  EXPECT_EQ(list->getListRender()->getFirstDataIndex(), 0);

  list->scrollToLast();
  // The last five of 1000 are 995 to 999. Row 4 rests on the bottom edge, and row 0 is the spare
  // one above the view.
  EXPECT_EQ(list->getListRender()->getFirstDataIndex(), 995);
  EXPECT_FLOAT_EQ(bottomOf(row(list, 4)), 0);
  drag({100, 100}, {100, 300});
  frames(60);
  EXPECT_FLOAT_EQ(bottomOf(row(list, 4)), 0);
  EXPECT_EQ(shown(list), range(995, 5));

  list->scrollToFirst();
  EXPECT_FLOAT_EQ(topOf(row(list, 0)), 400);
  expectConsecutiveRows(list);
}

TEST_F(ListTest, AHorizontalListRecyclesAndClampsToo) {
  OvList* list = makeList(50, true, OvListDirection::kHorizontal, {400, 200});
  EXPECT_EQ(list->getListRender()->getRowCount(), 5);
  drag({350, 100}, {50, 100}, 3);
  frames(180);
  const OvListRender* render = list->getListRender();
  EXPECT_GT(render->getFirstDataIndex(), 0);
  EXPECT_EQ(shown(list), range(render->getFirstDataIndex(), 5));
  list->scrollToLast();
  EXPECT_FLOAT_EQ(row(list, 4)->getPosition().x + 100, 400);
  drag({50, 100}, {350, 100});
  list->scrollToFirst();
  EXPECT_FLOAT_EQ(row(list, 0)->getPosition().x, 0);
}

TEST_F(ListTest, AddAndRemoveKeepTheDataAndTheRowsTogether) {
  OvList* list = makeList(3, true);
  Array* data = list->getDataProvider();
  EXPECT_FALSE(list->addItem(data->at(1)));
  EXPECT_EQ(takeProblems(), Texts{"OvListProtocol::addItem fail,cause the data already be added"});
  EXPECT_FALSE(list->addItem(nullptr));
  EXPECT_EQ(takeProblems(), Texts{"OvListProtocol::addItem fail,cause the data can`t be null"});

  EXPECT_TRUE(list->addItem(Integer::create(3)));
  EXPECT_EQ(shown(list), range(0, 4));
  EXPECT_FALSE(list->removeItemAt(9));
  EXPECT_EQ(takeProblems(), Texts{"OvList::removeItemAt invalid index"});
  EXPECT_TRUE(list->removeItem(data->at(0)));
  EXPECT_EQ(shown(list), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(list->getDataProvider()->count(), 3);
}

TEST_F(ListTest, TheFilterDecidesWhatIsShownNotWhatIsHeld) {
  const Ref<Probe> filter = Probe::create(events, "filter");
  OvList* list = makeList(6, false);
  bool evenOnly = true;
  struct Even : Object {
    // Points at the test's own flag, so the rule can change without setting the filter again. The
    // rows follow at the next regenerateList().
    bool* on = nullptr;
    bool accept(Object* data) { return !*on || dynamic_cast<Integer*>(data)->getValue() % 2 == 0; }
  };
  const Ref<Even> even(platform::make<Even>());
  even->on = &evenOnly;
  list->setListFilterFuction({even.get(), &Even::accept});
  list->regenerateList();
  EXPECT_EQ(shown(list), (std::vector<int>{0, 2, 4}));

  Integer* seven = Integer::create(7);
  // False is no failure here: the result tells whether the element came to be shown, and unlike a
  // refused element it raises no problem.
  EXPECT_FALSE(list->addItem(seven)) << "held but filtered out";
  EXPECT_TRUE(list->getDataProvider()->contains(seven));
  EXPECT_EQ(shown(list), (std::vector<int>{0, 2, 4}));

  Object* three = list->getDataProvider()->at(3);
  EXPECT_FALSE(list->removeItem(three)) << "not shown, so only dropped from the data";
  EXPECT_FALSE(list->getDataProvider()->contains(three));

  evenOnly = false;
  list->regenerateList();
  EXPECT_EQ(shown(list), (std::vector<int>{0, 1, 2, 4, 5, 7}));
  EXPECT_EQ(takeProblems(), Texts());
}

TEST_F(ListTest, RemovingTheLastShownElementAtTheEndKeepsTheViewFilled) {
  OvList* list = makeList(20, true);
  list->scrollToLast();
  ASSERT_EQ(shown(list), range(15, 5));
  // With 19 elements left the last five start at index 14. Staying at 15 would leave the fifth row
  // without an element.
  EXPECT_TRUE(list->removeItemAt(19));
  EXPECT_EQ(list->getListRender()->getFirstDataIndex(), 14);
  EXPECT_EQ(shown(list), range(14, 5));

  EXPECT_TRUE(list->removeItemAt(0)) << "before the rows: they show the same elements one index lower";
  EXPECT_EQ(list->getListRender()->getFirstDataIndex(), 13);
  EXPECT_EQ(row(list, 0)->number(), 14);
}

TEST_F(ListTest, RemovingAShownElementWhenTheRowsReachTheEndStepsBack) {
  OvList* list = makeList(20, true);
  list->scrollToLast();
  // The finger stays down, so the list does not glide on before the removal.
  drag({100, 250}, {100, 100}, 4, /*release=*/false);  // One element below the rows, none beyond.
  ASSERT_EQ(list->getListRender()->getFirstDataIndex(), 14);
  EXPECT_TRUE(list->removeItemAt(16));
  EXPECT_EQ(list->getListRender()->getFirstDataIndex(), 13) << "the rows now reach the last element";
  // The rows now stand on indexes 13 to 17. Since 16 has gone, index 16 holds 17 and index 17
  // holds 18, while 19 has moved to index 18.
  EXPECT_EQ(shown(list), (std::vector<int>{13, 14, 15, 17, 18}));
  // The dispatcher is a shared instance, so the touch begun above is ended here and does not reach
  // into another test.
  platform::TouchDispatcher::getInstance()->touchEnded({100, 100});
}

TEST_F(ListTest, RemovingDownToFewerRowsThanTheViewHoldsDropsRows) {
  OvList* list = makeList(5, true);
  EXPECT_TRUE(list->removeItemAt(2));
  EXPECT_EQ(shown(list), (std::vector<int>{0, 1, 3, 4}));
  while (list->getAvailableData()->count() > 0) EXPECT_TRUE(list->removeItemAt(0));
  EXPECT_EQ(list->getListRender()->getRowCount(), 0);
  // With no rows left, neither call may rely on a first or a last one.
  list->scrollToLast();
  list->scrollToFirst();
}

TEST_F(ListTest, SelectionRunsTheHandlersInOrder) {
  const Ref<Probe> selected = Probe::create(events, "select");
  const Ref<Probe> deselected = Probe::create(events, "deselect");
  struct Case {
    const char* name;
    std::vector<int> indices;
    Texts events;
    int index;
  };
  // A change of selection reports the old element before the new one, and choosing the same index
  // twice goes through both handlers again. An index outside the data clears the selection: it
  // reports the old element if there was one and leaves -1.
  for (const Case& c : {
           Case{"one", {1}, {"select"}, 1},
           Case{"another", {1, 3}, {"select", "deselect", "select"}, 3},
           Case{"the same again", {2, 2}, {"select", "deselect", "select"}, 2},
           Case{"outside the data", {1, 7}, {"select", "deselect"}, -1},
           Case{"below the data", {-1}, {}, -1},
       }) {
    SCOPED_TRACE(c.name);
    OvList* list = makeList(5, true);
    list->setSelectHandler(selected->object());
    list->setDisselectHandler(deselected->object());
    for (const int index : c.indices) list->setSelectedIndex(index);
    EXPECT_EQ(takeEvents(), c.events);
    EXPECT_EQ(list->getSelectedIndex(), c.index);
    EXPECT_EQ(list->getSelectedItem(), c.index >= 0 ? list->getAvailableData()->at(c.index) : nullptr);
    list->removeFromParent();
  }
}

TEST_F(ListTest, RemovingTheSelectedElementDeselectsIt) {
  const Ref<Probe> deselected = Probe::create(events, "deselect");
  OvList* list = makeList(5, true);
  list->setDisselectHandler(deselected->object());
  list->setSelectedIndex(2);
  list->disselectItem(list->getAvailableData()->at(1));
  EXPECT_EQ(takeEvents(), Texts());
  list->removeItemAt(2);
  EXPECT_EQ(takeEvents(), Texts{"deselect"});
  EXPECT_EQ(list->getSelectedItem(), nullptr);
}

TEST_F(ListTest, TheSliderShowsTheVisibleShareOfTheContent) {
  writeImage("track.png", 10, 50);
  writeImage("thumb.png", 6, 20);
  // The slider's pictures are named in this configuration, so it is loaded before a slider is
  // shown.
  writePropertyList("dynamic_config.plist", {{"listSliderTrack", "track.png"}, {"listSliderThumb", "thumb.png"}});
  DynamicConfig::getInstance()->init("dynamic_config.plist");
  struct Case {
    const char* name;
    int count;
    bool optimize;
    bool shown;
    float thumb;
  };
  // The thumb takes the share of the track that the view takes of the content: 400 * 400 / 800 =
  // 200 for eight rows. The recycled case must come to the same, though it has fewer rows than
  // elements. Four rows make exactly 400, which leaves nothing to scroll, so the slider is hidden.
  for (const Case& c :
       {Case{"twice the view, recycled", 8, true, true, 200}, Case{"twice the view", 8, false, true, 200},
        Case{"shorter than the view", 3, true, false, 0}, Case{"as long as the view", 4, false, false, 0}}) {
    SCOPED_TRACE(c.name);
    OvList* list = makeList(c.count, c.optimize);
    list->showSlider(true);
    list->doLayoutImmediately();
    SliderForList* slider = list->getSlider();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->isVisible(), c.shown);
    EXPECT_EQ(slider->getPosition(), (Point{200, 0}));
    EXPECT_FLOAT_EQ(slider->getSize().height, 400);
    if (c.shown) {
      EXPECT_FLOAT_EQ(slider->getThumbSize(), c.thumb);
      EXPECT_FLOAT_EQ(slider->getPercentage(), 0);
      list->scrollToLast();
      EXPECT_FLOAT_EQ(slider->getPercentage(), 1);
      EXPECT_FLOAT_EQ(slider->getThumb()->getPosition().y, 0);
    }
    list->showSlider(false);
    EXPECT_FALSE(list->getIsSliderShow());
    list->removeFromParent();
  }
}

TEST_F(ListTest, ScrollingByAnOffsetGlidesOrJumps) {
  OvList* list = makeList(12, false);
  list->scrollToFirst();
  platform::ui::Layout* content = list->getListRender()->getInnerContainer();
  const float top = content->getPosition().y;
  list->scroolBy({0, 100}, true, 0.2f);
  // Half of the 0.2 seconds: the content must be under way but not yet there. The second half
  // brings it to exactly 100, without running past.
  step(0.1f);
  EXPECT_GT(content->getPosition().y, top);
  EXPECT_LT(content->getPosition().y, top + 100);
  step(0.1f);
  EXPECT_FLOAT_EQ(content->getPosition().y, top + 100);
  list->scroolBy({0, 100}, false, 0);
  EXPECT_FLOAT_EQ(content->getPosition().y, top + 200);

  // In a recycling list the container stays put, so there is no content position to shift, and the
  // call is refused with a problem.
  OvList* recycled = makeList(12, true);
  recycled->scroolBy({0, 100}, true, 0.2f);
  EXPECT_EQ(takeProblems(), Texts{"OvListRender::scroolBy can`t be excuted, cause optimizeMode == true"});
}

TEST_F(ListTest, RowsRaiseNamedEventsOnTheirList) {
  const Ref<Probe> handler = Probe::create(events, "reward");
  struct Catcher : Object {
    Texts* events = nullptr;
    void onRow(OvListItemRender* row) { events->push_back(std::to_string(dynamic_cast<NumberRow*>(row)->number())); }
  };
  const Ref<Catcher> catcher(platform::make<Catcher>());
  catcher->events = &events;
  OvList* list = makeList(3, true);
  list->setListElemEventHandler({catcher.get(), &Catcher::onRow}, "getReward");
  // Row 2 raises the event and the handler gets that row, so its number is noted. The name used
  // next has no handler and leaves no trace.
  row(list, 2)->excuteListElemEvent("getReward");
  row(list, 1)->excuteListElemEvent("nobodyListens");
  EXPECT_EQ(takeEvents(), Texts{"2"});
}

TEST_F(ListTest, TheSameProviderGivenAgainStaysAlive) {
  OvList* list = makeList(0, true);
  Array* data = Array::create({Integer::create(4)});
  const platform::Weak<Array> watch = data;
  list->setDataProvider(data);
  step();  // The array's own autorelease is over: only the list holds it.
  // Old and new array are the same here. Letting go of the old one before holding the new one
  // would destroy it, and the weak pointer would be null.
  list->setDataProvider(list->getDataProvider());
  ASSERT_NE(watch.get(), nullptr);
  EXPECT_EQ(shown(list), (std::vector<int>{4}));

  // Null raises an assert, but the former data go all the same: the rows disappear, and the list
  // counts as having no provider.
  list->setDataProvider(nullptr);
  EXPECT_EQ(takeProblems(), Texts{"Assert failed: OvList dataProvider can`t be NULL"});
  EXPECT_EQ(list->getListRender()->getRowCount(), 0);
  EXPECT_FALSE(list->addItem(Integer::create(1)));
  EXPECT_EQ(takeProblems(), Texts{"OvListProtocol::addItem fail,cause the dataProvider have`t be set"});
}

TEST_F(ListTest, NewDataDuringAFlingStartsAFreshList) {
  OvList* list = makeList(1000, true);
  drag({100, 50}, {100, 350}, 3);
  frames(5);
  ASSERT_TRUE(list->getListRender()->isAutoScrolling());
  // The running glide must end with the old data. Otherwise the frames that follow could push the
  // two new rows away from the top.
  list->setDataProvider(numbers(2));
  EXPECT_FALSE(list->getListRender()->isAutoScrolling());
  frames(60);
  EXPECT_EQ(shown(list), (std::vector<int>{0, 1}));
  EXPECT_EQ(list->getListRender()->getFirstDataIndex(), 0);
  EXPECT_FLOAT_EQ(topOf(row(list, 0)), 400);
}

TEST_F(ListTest, BadArgumentsMakeNoList) {
  EXPECT_EQ(OvList::create(nullptr, kView, OvListDirection::kVertical, true), nullptr);
  EXPECT_EQ(OvList::create(NumberRow::create(kRow), Size{}, OvListDirection::kVertical, true), nullptr);
  // The cast picks the overload that takes a placeholder instead of a size.
  EXPECT_EQ(OvList::create(NumberRow::create(kRow), static_cast<platform::ui::Widget*>(nullptr),
                           OvListDirection::kVertical, true),
            nullptr);
  EXPECT_EQ(takeProblems(), Texts(3, "Assert failed: illegal param"));
}

TEST_F(ListTest, AListTakesThePlaceOfItsPlaceholder) {
  platform::ui::Widget* placeholder = platform::ui::Widget::create();
  placeholder->setSize(kView);
  placeholder->setPosition({30, 40});
  placeholder->setAnchorPoint({0.5f, 0.5f});
  show(placeholder);
  placeholder->setZOrder(7);
  OvList* list = OvList::create(NumberRow::create(kRow), placeholder, OvListDirection::kVertical, false);
  EXPECT_EQ(placeholder->getParent(), nullptr);
  EXPECT_EQ(list->getParent(), root());
  EXPECT_EQ(list->getZOrder(), 7);
  EXPECT_EQ(list->getPosition(), (Point{30, 40}));
  EXPECT_EQ(list->getSize(), kView);
}

TEST_F(ListTest, ATileListCutsItsDataIntoRows) {
  // Four tiles of 50 make a row of 200, so ten elements need three rows, and the last one holds 8
  // and 9 with two tiles left over. Those are hidden, not removed, which is why twelve tiles
  // exist.
  OvTileList* tiles = OvTileList::create(NumberRow::create({50, 100}), kView, 4, OvListDirection::kVertical, true);
  show(tiles);
  tiles->setDataProvider(numbers(10));
  OvListRender* render = tiles->getListRender();
  ASSERT_EQ(render->getRowCount(), 3);
  auto* last = dynamic_cast<TileListItemRender*>(render->getRow(2));
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->getSize(), (Size{200, 100}));
  std::vector<bool> visible;
  for (int i = 0; i < 4; ++i) visible.push_back(last->getSubItemRender(i)->isVisible());
  EXPECT_EQ(visible, (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(dynamic_cast<NumberRow*>(last->getSubItemRender(1))->number(), 9);
  EXPECT_EQ(tiles->getAvailableData()->count(), 10);
  EXPECT_EQ(tiles->getAllItemRenders()->count(), 12);
  // Places the tiles now, without waiting for a frame. Tile 1 then stands one tile's width, 50,
  // from the left.
  tiles->doLayoutImmediately();
  EXPECT_EQ(last->getSubItemRender(1)->getPosition().x, 50);
  // A tile's owner is the outer list, not the row that holds it.
  EXPECT_EQ(dynamic_cast<NumberRow*>(last->getSubItemRender(0))->getOwnerList(), tiles);
}
