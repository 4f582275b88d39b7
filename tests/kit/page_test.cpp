/*
 * Exercises paged views by dragging them with simulated touches and stepping frames, then reading
 * the current index, the page positions and the numbers bound to the pages. One fixture covers a
 * view with a widget per page and a list that shows long data through three page widgets,
 * rebinding them as the current page moves. The second fixture covers a grid that spreads its
 * cells over pages. Helpers put a widget on the stage before the test drags it, and a turn needs
 * frames after the drag to finish.
 */
#include "kit/ListKitTest.h"
#include "kit/OvPageView.h"
#include "kit/PageIndicator.h"
#include "kit/TileLayout.h"

using platform::Array;
using platform::Integer;
using platform::Point;
using platform::Size;
using platform::ui::Layout;

namespace {

// The expected x positions follow from the width of 300: neighbouring pages lie 300 apart and the
// current page is at 0.
constexpr Size kPage{300, 400};
// The view sits at the origin of the design area.
constexpr Point kMiddle{150, 200};

}  // namespace

// Shared by the tests of the page view and of the page list; the static helpers read either one
// through its list of page widgets.
class PageTest : public ListKitTest {
 protected:
  OvPageView* makePageView(int pages) {
    OvPageView* view = OvPageView::create();
    view->setSize(kPage);
    for (int i = 0; i < pages; ++i) view->addPage(Layout::create());
    show(view);
    return view;
  }

  // The elements are the numbers from 0 to count - 1, so the number a page shows is also the index
  // of its element.
  OvPageList* makePageList(int count) {
    OvPageList* list = OvPageList::create(NumberRow::create({10, 10}), kPage);
    show(list);
    list->setDataProvider(numbers(count));
    return list;
  }

  // Drags the pages sideways by dx and lets any turn finish.
  static void swipe(float dx) {
    // A negative dx pulls the content left and so leads to the next page; y stays put to keep the
    // drag purely sideways.
    drag(kMiddle, {kMiddle.x + dx, kMiddle.y});
    // Thirty frames outlast a turn. Tests that need to look at a turn under way call drag
    // themselves and run just a few frames.
    frames(30);
  }

  // Gives the number bound to each page widget, in widget order. It tells which elements are
  // loaded, not which one is current; pageXs tells that. The pages must be NumberRow objects,
  // since the result of the cast is used unchecked.
  static std::vector<int> shown(const OvPageList* list) {
    std::vector<int> numbers;
    for (const auto& page : list->getPages()) numbers.push_back(dynamic_cast<NumberRow*>(page.get())->number());
    return numbers;
  }

  // The entry that equals 0 marks the current page once the view is at rest.
  static std::vector<float> pageXs(const platform::ui::PageView* view) {
    std::vector<float> xs;
    for (const auto& page : view->getPages()) xs.push_back(page->getPosition().x);
    return xs;
  }
};

TEST_F(PageTest, TenPointsOfDragTurnAPageAndNineDoNot) {
  struct Case {
    const char* name;
    int start;
    float dx;
    int page;
  };
  // The turn starts at exactly 10 points, so 9 and 10 are tried in both directions. The last two
  // cases drag far enough but have no page to turn to, and the index stays as it was.
  for (const Case& c : {Case{"nine to the left", 0, -9, 0}, Case{"ten to the left", 0, -10, 1},
                        Case{"ten to the right", 1, 10, 0}, Case{"nine to the right", 1, 9, 1},
                        Case{"ten left on the last page", 2, -10, 2}, Case{"ten right on the first", 0, 10, 0}}) {
    SCOPED_TRACE(c.name);
    OvPageView* view = makePageView(3);
    view->setCurrentPage(c.start);
    swipe(c.dx);
    EXPECT_EQ(view->getCurPageIndex(), c.page);
    EXPECT_FALSE(view->isAutoScrolling());
    // Holds for the drags that turn nothing too: a page moved by 9 points has to return to 0.
    EXPECT_FLOAT_EQ(view->getCurrentPage()->getPosition().x, 0) << "the page is back in place";
    view->removeFromParent();
  }
}

TEST_F(PageTest, AtAnEndTheDragIsTakenBackAtOnce) {
  OvPageView* view = makePageView(3);
  view->setCurrentPage(2);
  // No frames run between the drag and the checks, so a return that was animated would fail here.
  drag(kMiddle, {kMiddle.x - 40, kMiddle.y});
  EXPECT_FALSE(view->isAutoScrolling());
  // With page 2 at 0, page 1 lies at -300 and page 0 at -600; nothing of the 40 points dragged
  // remains.
  EXPECT_EQ(pageXs(view), (std::vector<float>{-600, -300, 0}));
}

TEST_F(PageTest, TheMarkersShowWhetherThereArePagesBeforeAndAfter) {
  OvPageView* view = makePageView(3);
  platform::ui::Widget* next = platform::ui::Widget::create();
  platform::ui::Widget* previous = platform::ui::Widget::create();
  show(next);
  show(previous);
  // Binding alone must set the markers: on page 0 of 3 there is a next page but no previous one.
  view->bindHavePageIndicator(next, previous);
  EXPECT_TRUE(next->isVisible());
  EXPECT_FALSE(previous->isVisible());
  // Leads to page 1, the one page with a neighbour on both sides.
  swipe(-20);
  EXPECT_TRUE(next->isVisible());
  EXPECT_TRUE(previous->isVisible());
  view->setCurrentPage(2);
  EXPECT_FALSE(next->isVisible());
  EXPECT_TRUE(previous->isVisible());
  EXPECT_EQ(pageXs(view), (std::vector<float>{-600, -300, 0}));

  // Valid indices are 0 to 2. An index out of range is reported and leaves the current page
  // unchanged.
  view->setCurrentPage(3);
  EXPECT_EQ(takeProblems(), Texts{"OvPageList::setCurrentPage invalid index"});
  EXPECT_EQ(view->getCurPageIndex(), 2);
}

TEST_F(PageTest, ThePageIndicatorFollowsTheCurrentPage) {
  auto* dot = OvButton::create();
  root()->addChild(dot);
  PageIndicator* indicator = PageIndicator::create(dot, 4);
  ASSERT_NE(indicator, nullptr);
  OvPageView* view = makePageView(4);
  view->bindPageIndicator(indicator);
  EXPECT_EQ(indicator->getPageCount(), 4u);
  // The indicator has to follow a turn made by touch; the page list's test below moves it by
  // setCurrentPage instead.
  swipe(-15);
  EXPECT_EQ(indicator->getCurrentPage(), 1u);
  EXPECT_TRUE(indicator->getDot(1)->getToggle());
}

TEST_F(PageTest, APageListsIndicatorHasADotPerElement) {
  auto* dot = OvButton::create();
  root()->addChild(dot);
  // Starts with 4 dots on purpose, so that the 10 expected below can come only from the binding.
  PageIndicator* indicator = PageIndicator::create(dot, 4);
  ASSERT_NE(indicator, nullptr);
  OvPageList* list = makePageList(10);
  list->bindPageIndicator(indicator);
  // The list has 10 elements but three page widgets, and the dots must count the elements.
  EXPECT_EQ(indicator->getPageCount(), 10u) << "not one per page widget";
  list->setCurrentPage(7);
  EXPECT_EQ(indicator->getCurrentPage(), 7u);
  EXPECT_TRUE(indicator->getDot(7)->getToggle());
}

TEST_F(PageTest, APageViewTakesOverThePagesOfItsPlaceholder) {
  platform::ui::PageView* placeholder = platform::ui::PageView::create();
  placeholder->setSize(kPage);
  placeholder->setPosition({20, 30});
  Layout* first = Layout::create();
  placeholder->addPage(first);
  placeholder->addPage(Layout::create());
  show(placeholder);
  OvPageView* view = OvPageView::create(placeholder);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->getPageCount(), 2);
  // The same pointer comes back, so the page itself was moved over and not replaced by a copy.
  EXPECT_EQ(view->getPage(0), first);
  EXPECT_EQ(view->getPosition(), (Point{20, 30}));
  EXPECT_EQ(placeholder->getParent(), nullptr);
  EXPECT_EQ(view->getParent(), root());

  // A source of another widget type gives null and one reported problem.
  EXPECT_EQ(OvPageView::create(Layout::create()), nullptr);
  EXPECT_EQ(takeProblems(), Texts{"Assert failed: OvPageView::create source must be PageView"});
}

// Follows the window of three page widgets over ten elements. Away from the ends the current
// element sits in the middle widget, so the window has to shift once a turn passes it, and the
// positions are set anew with it.
TEST_F(PageTest, APageListRebindsItsThreePagesOnlyWhenATurnEnds) {
  OvPageList* list = makePageList(10);
  ASSERT_EQ(list->getPages().size(), 3u);
  EXPECT_EQ(shown(list), (std::vector<int>{0, 1, 2}));
  // Page 1 is already the middle of the window 0, 1, 2, so this turn moves positions and rebinds
  // nothing.
  swipe(-10);
  EXPECT_EQ(list->getCurPageIndex(), 1);
  EXPECT_EQ(shown(list), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(pageXs(list), (std::vector<float>{-300, 0, 300}));

  // A bare drag, unlike swipe, leaves the turn to page 2 unfinished, so the old binding can be
  // seen during the glide.
  drag(kMiddle, {kMiddle.x - 10, kMiddle.y});
  frames(3);
  ASSERT_TRUE(list->isAutoScrolling());
  EXPECT_EQ(shown(list), (std::vector<int>{0, 1, 2})) << "not while the pages glide";
  frames(30);
  // Element 2 is current now, and the window moved on to 1, 2, 3 puts it back in the middle at x
  // 0.
  EXPECT_EQ(shown(list), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(pageXs(list), (std::vector<float>{-300, 0, 300}));
  EXPECT_EQ(dynamic_cast<Integer*>(list->getCurrentPageData())->getValue(), 2);

  swipe(10);
  EXPECT_EQ(list->getCurPageIndex(), 1);
  EXPECT_EQ(shown(list), (std::vector<int>{0, 1, 2}));

  // At the end the window cannot centre on the current element: it stops at 7, 8, 9 and the third
  // widget is the one at 0.
  list->setCurrentPage(9);
  EXPECT_EQ(shown(list), (std::vector<int>{7, 8, 9}));
  EXPECT_EQ(pageXs(list), (std::vector<float>{-600, -300, 0}));
  swipe(-30);
  EXPECT_EQ(list->getCurPageIndex(), 9) << "no page after the last";
  EXPECT_EQ(pageXs(list), (std::vector<float>{-600, -300, 0}));

  list->setCurrentPage(12);
  EXPECT_EQ(takeProblems(), Texts{"OvPageList::setCurrentPage invalid index"});
  EXPECT_EQ(list->getCurPageIndex(), 9);
}

TEST_F(PageTest, APageListOfFewElementsHasAPageEach) {
  OvPageList* list = makePageList(2);
  EXPECT_EQ(shown(list), (std::vector<int>{0, 1}));
  // Element 1 is the last of two, which is the condition for the next addItem to prepare a page at
  // once.
  swipe(-12);
  EXPECT_EQ(list->getCurPageIndex(), 1);
  EXPECT_EQ(list->getCurrentPage(), list->getPage(1));
  EXPECT_TRUE(list->addItem(Integer::create(2)));
  EXPECT_EQ(shown(list), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(list->getPageCount(), 3);
  // The current page is still 1 while the last is now 2, so the window stays at three pages.
  EXPECT_TRUE(list->addItem(Integer::create(3))) << "not on the last page: only the data grows";
  EXPECT_EQ(shown(list), (std::vector<int>{0, 1, 2}));
}

TEST_F(PageTest, TheFirstElementAddedToAnEmptyPageListGetsItsPage) {
  OvPageList* list = makePageList(0);
  // With no elements there is no current data, and the getter answers null.
  EXPECT_EQ(list->getCurrentPageData(), nullptr);
  EXPECT_TRUE(list->addItem(Integer::create(0)));
  EXPECT_EQ(shown(list), (std::vector<int>{0}));
  EXPECT_EQ(list->getPage(0)->getPosition().x, 0);
}

TEST_F(PageTest, AddingOnTheLastPagePreparesAPageForTheNewElement) {
  OvPageList* list = makePageList(5);
  list->setCurrentPage(4);
  ASSERT_EQ(shown(list), (std::vector<int>{2, 3, 4}));
  EXPECT_TRUE(list->addItem(Integer::create(5)));
  // Before the addition, element 4 was the third widget of 2, 3, 4. The window shifts by one so
  // that 4 stays current in the middle and 5 is ready to be swiped to.
  EXPECT_EQ(shown(list), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(pageXs(list), (std::vector<float>{-300, 0, 300}));
  swipe(-10);
  EXPECT_EQ(list->getCurPageIndex(), 5);
  EXPECT_EQ(dynamic_cast<Integer*>(list->getCurrentPageData())->getValue(), 5);
}

TEST_F(PageTest, NewDataDuringATurnStartsFromAConsistentPage) {
  OvPageList* list = makePageList(10);
  list->setCurrentPage(5);
  drag(kMiddle, {kMiddle.x - 10, kMiddle.y});
  // Two frames leave the turn from page 5 under way when the data is replaced.
  frames(2);
  list->setDataProvider(numbers(4));
  frames(30);
  EXPECT_FALSE(list->isAutoScrolling());
  // The new data starts at its first page. Had the old turn carried on, the index or the positions
  // would be off after the 30 frames.
  EXPECT_EQ(list->getCurPageIndex(), 0);
  EXPECT_EQ(shown(list), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(pageXs(list), (std::vector<float>{0, 300, 600}));
  list->setDataProvider(numbers(0));
  EXPECT_TRUE(list->getPages().empty());
  EXPECT_EQ(list->getCurrentPageData(), nullptr);
}

// Works on a grid of three columns; cells of the default width of 100 fill the page width of 300
// exactly.
class PageTileTest : public ListKitTest {
 protected:
  PageTileList* makeGrid(int count, Size cell = {100, 100}) {
    PageTileList* grid = PageTileList::create(NumberRow::create(cell), 3, kPage);
    show(grid);
    grid->setDataProvider(numbers(count));
    step();  // Lays the grids out.
    return grid;
  }

  // Counts the children of each page, which shows how the cells are spread and whether a page is
  // left over.
  static std::vector<int> cellsPerPage(const PageTileList* grid) {
    std::vector<int> counts;
    for (const auto& page : grid->getPages()) counts.push_back(static_cast<int>(page->getChildren().size()));
    return counts;
  }
};

TEST_F(PageTileTest, PagesHoldAsManyCellsAsFit) {
  PageTileList* grid = makeGrid(25);
  // Four rows of height 100 fit into 400, and three columns make 12 cells a page; 25 elements thus
  // give 12, 12 and 1.
  EXPECT_EQ(grid->getCellsPerPage(), 12);
  EXPECT_EQ(cellsPerPage(grid), (std::vector<int>{12, 12, 1}));
  const Layout* first = grid->getPage(0);
  std::vector<Point> places;
  for (const auto& cell : first->getChildren()) places.push_back(cell->getPosition());
  // Cells run left to right from the top row. As y grows upwards, the first row is at 300 and the
  // last at 0.
  EXPECT_EQ(places, (std::vector<Point>{{0, 300},
                                        {100, 300},
                                        {200, 300},
                                        {0, 200},
                                        {100, 200},
                                        {200, 200},
                                        {0, 100},
                                        {100, 100},
                                        {200, 100},
                                        {0, 0},
                                        {100, 0},
                                        {200, 0}}));
  const std::vector<OvListItemRender*> cells = grid->getCells();
  // The cells are numbered across pages, so index 24 is the lone cell of the third page.
  EXPECT_EQ(dynamic_cast<NumberRow*>(cells[24])->number(), 24);
  // A cell on the second page still names the whole grid as its owner, not the page that holds it.
  EXPECT_EQ(cells[13]->getOwnerList(), grid);
}

TEST_F(PageTileTest, RemovingAnElementMovesTheRestUp) {
  PageTileList* grid = makeGrid(25);
  EXPECT_TRUE(grid->removeItem(grid->getDataProvider()->at(5)));
  // The 24 elements left fill two pages, and the third one goes away instead of staying empty.
  EXPECT_EQ(cellsPerPage(grid), (std::vector<int>{12, 12}));
  const std::vector<OvListItemRender*> cells = grid->getCells();
  ASSERT_EQ(cells.size(), 24u);
  // Cells before the gap keep their number and later ones show the next: cell 4 shows 4, cell 5
  // shows 6 and cell 23 shows 24.
  for (int k = 0; k < 24; ++k) EXPECT_EQ(dynamic_cast<NumberRow*>(cells[k])->number(), k < 5 ? k : k + 1) << k;

  EXPECT_FALSE(grid->removeItem(Integer::create(99)));
  EXPECT_EQ(takeProblems(),
            Texts{"OvListProtocol::removeItem can`t remove the item,cause it is not contained in the dataProvider"});
}

TEST_F(PageTileTest, CellsTallerThanThePageStillFillOneRowAPage) {
  struct Case {
    const char* name;
    Size cell;
    int perPage;
    std::vector<int> pages;
  };
  // A height of 500 fits zero times into 400, and a height of 0 gives no usable quotient. Both
  // must end at one row of 3, so 7 elements make pages of 3, 3 and 1.
  for (const Case& c :
       {Case{"taller than the page", {100, 500}, 3, {3, 3, 1}}, Case{"without height", {100, 0}, 3, {3, 3, 1}}}) {
    SCOPED_TRACE(c.name);
    PageTileList* grid = makeGrid(7, c.cell);
    EXPECT_EQ(grid->getCellsPerPage(), c.perPage);
    EXPECT_EQ(cellsPerPage(grid), c.pages);
    grid->removeFromParent();
  }
  PageTileList* empty = makeGrid(0);
  EXPECT_TRUE(empty->getPages().empty());
  // No check follows: the test is that a drag on a grid without pages runs through.
  drag(kMiddle, {kMiddle.x - 20, kMiddle.y});
  frames(30);
}

TEST_F(PageTileTest, PagedListsTakeThePlaceOfTheirPlaceholders) {
  platform::ui::Widget* placeholder = platform::ui::Widget::create();
  placeholder->setSize(kPage);
  placeholder->setPosition({10, 20});
  root()->addChild(placeholder, 3);
  PageTileList* grid = PageTileList::create(NumberRow::create({100, 100}), 3, placeholder);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->getParent(), root());
  EXPECT_EQ(grid->getZOrder(), 3);
  EXPECT_EQ(grid->getPosition(), (Point{10, 20}));
  // No page size is passed here; it has to come from the placeholder.
  EXPECT_EQ(grid->getSize(), kPage);

  EXPECT_EQ(OvPageList::create(NumberRow::create({10, 10}), nullptr), nullptr);
  EXPECT_EQ(PageTileList::create(NumberRow::create({10, 10}), 3, nullptr), nullptr);
  EXPECT_EQ(takeProblems(), (Texts{"Assert failed: OvPageList::create source can`t be NULL",
                                   "Assert failed: PageTileList::create source can`t be NULL"}));
}
