/*
 * Turns short drags into page turns and keeps the page dots and the next and previous markers in
 * step with the current index. OvPageView has a widget per page, OvPageList moves a window of at
 * most three widgets over its data, and PageTileList fills its pages with grids of cells. In the
 * list, a release picks a target, scrollToPage changes curPageIndex_ at once and starts the glide,
 * and pageTurningEvent then carries a widget from one end of pages_ to the other. Until that event
 * the index may be ahead of the widgets. The lookups rely on pages_ staying in left-to-right
 * order.
 */
#include "kit/OvPageView.h"

#include <algorithm>
#include <cmath>

#include "kit/PageIndicator.h"
#include "kit/Placeholder.h"
#include "kit/TileLayout.h"
#include "platform/Log.h"

using platform::Object;
using platform::Size;
using platform::ui::Layout;
using platform::ui::PageView;
using platform::ui::Widget;

namespace {

// The replacement takes the placeholder's position, z-order and place.
void takePlace(Widget* placeholder, Widget* replacement) {
  replacement->setPosition(placeholder->getPosition());
  replacement->setZOrder(placeholder->getZOrder());
  kit_placeholder::takePlaceInParent(placeholder, replacement);
}

}  // namespace

// OvPageView

OvPageView* OvPageView::create() { return platform::makeInitialized<OvPageView>(); }

OvPageView* OvPageView::create(Widget* placeholder) {
  auto* source = dynamic_cast<PageView*>(placeholder);
  if (!platform::require(source != nullptr, "OvPageView::create source must be PageView")) return nullptr;
  OvPageView* view = create();
  if (!view) return nullptr;
  view->setSize(source->getSize());
  // A vector of its own, since removePage changes the source's pages during the loop; its
  // references also keep each page alive between removePage and addPage.
  const std::vector<platform::Ref<Layout>> pages = source->getPages();
  for (const auto& page : pages) {
    source->removePage(page);
    view->addPage(page);
  }
  view->replacePlaceholder(source);
  return view;
}

void OvPageView::replacePlaceholder(Widget* placeholder) {
  setSize(placeholder->getSize());
  takePlace(placeholder, this);
}

int OvPageView::getPageCount() const { return static_cast<int>(pages_.size()); }

Layout* OvPageView::getCurrentPage() const { return getPage(curPageIndex_); }

void OvPageView::setCurrentPage(int index) {
  if (index < 0 || index >= getPageCount()) {
    platform::logError("OvPageList::setCurrentPage invalid index");
    return;
  }
  curPageIndex_ = index;
  updateChildrenPosition();
  refreshIndicators();
}

void OvPageView::bindPageIndicator(PageIndicator* indicator) {
  indicator_ = indicator;
  refreshIndicators();
}

void OvPageView::bindHavePageIndicator(Widget* next, Widget* previous) {
  nextMarker_ = next;
  previousMarker_ = previous;
  refreshIndicators();
}

void OvPageView::refreshIndicators() {
  // A dot per page as the list counts them: a page list has a page per element but at most three page widgets, and
  // with a dot per widget its current page would lie beyond the last dot.
  const int count = getPageCount();
  if (PageIndicator* indicator = indicator_.get()) {
    indicator->setPageCount(static_cast<unsigned>(count));
    // The index is raised to 0 before the cast, as -1 would become a huge unsigned page number.
    indicator->setCurrentPage(static_cast<unsigned>(std::max(0, curPageIndex_)));
  }
  // With three pages, next shows at indexes 0 and 1 and previous at 1 and 2; with no pages both
  // are hidden.
  if (Widget* next = nextMarker_.get()) next->setVisible(curPageIndex_ + 1 < count);
  if (Widget* previous = previousMarker_.get()) previous->setVisible(curPageIndex_ > 0 && count > 0);
}

void OvPageView::updateBoundaryPages() {
  PageView::updateBoundaryPages();
  refreshIndicators();
}

void OvPageView::handleMoveLogic(const platform::Touch& touch) {
  // A turn under way finishes before the pages follow the finger again.
  if (isAutoScrolling()) return;
  PageView::handleMoveLogic(touch);
}

// The current page rests at x = 0, so its x is the length of the drag. At -12 the next page is
// chosen, at 12 the previous one, and at 6 the target stays the current index, so that
// scrollToPage glides the page back.
void OvPageView::handleReleaseLogic(const platform::Touch& /*touch*/) {
  if (pages_.empty() || isAutoScrolling()) return;
  const Layout* current = getCurrentPage();
  if (!current) return;
  const float x = current->getPosition().x;
  const int count = getPageCount();
  const int index = curPageIndex_;
  int target = index;
  if (x <= -kTurnDistance) {
    if (index >= count - 1) {
      // There is no page beyond the last one, so the drag is undone in one step. The qualified
      // call goes past the limits of OvPageList::scrollPages.
      PageView::scrollPages(-x);
      return;
    }
    target = index + 1;
  } else if (x >= kTurnDistance) {
    if (index < 1) {
      PageView::scrollPages(-x);
      return;
    }
    target = index - 1;
  }
  scrollToPage(target);
}

void OvPageView::pageTurningEvent() {
  PageView::pageTurningEvent();
  refreshIndicators();
}

// OvPageList

OvPageList* OvPageList::create(OvListItemRender* prototype, Size size) {
  return platform::initializeNew(new OvPageList(),
                                 [&](OvPageList& list) { return list.initPageList(prototype, size); });
}

OvPageList* OvPageList::create(OvListItemRender* prototype, Widget* placeholder) {
  if (!platform::require(placeholder != nullptr, "OvPageList::create source can`t be NULL")) return nullptr;
  OvPageList* list = create(prototype, placeholder->getSize());
  if (list) takePlace(placeholder, list);
  return list;
}

bool OvPageList::initPageList(OvListItemRender* prototype, Size size) {
  if (!platform::require(prototype != nullptr, "illegal param") || !PageView::init()) return false;
  setItemRenderPrototype(prototype);
  setSize(size);
  return true;
}

int OvPageList::getPageCount() const { return getDataProvider() ? getDataProvider()->count() : 0; }

// Finds the element a page widget shows by looking its data up in the provider. The result is -1
// for a page that is no item render or when there is no provider; the recycling methods take a
// negative index as nothing to do.
int OvPageList::dataIndexOf(const Layout* page) const {
  const auto* row = dynamic_cast<const OvListItemRender*>(page);
  if (!row || !getDataProvider()) return -1;
  return getDataProvider()->indexOf(row->getData());
}

void OvPageList::bindPage(Layout* page, int dataIndex) {
  auto* row = dynamic_cast<OvListItemRender*>(page);
  if (row && getDataProvider()) row->setData(getDataProvider()->at(dataIndex));
}

// Up to three elements have a widget each, in data order, so the index finds the widget directly.
// Beyond that the window is centred on the current page except at the ends: with ten elements,
// index 0 is the front widget, index 9 the back one and index 5 the middle one of 4, 5, 6.
Layout* OvPageList::getCurrentPage() const {
  const int widgets = static_cast<int>(pages_.size());
  if (widgets == 0) return nullptr;
  const int count = getPageCount();
  if (count <= kMaxPageWidgets) return getPage(curPageIndex_);
  if (curPageIndex_ == 0) return pages_.front();
  if (curPageIndex_ >= count - 1) return pages_.back();
  return getPage(1);
}

Object* OvPageList::getCurrentPageData() const {
  const auto* row = dynamic_cast<const OvListItemRender*>(getCurrentPage());
  return row ? row->getData() : nullptr;
}

void OvPageList::setCurrentPage(int index) {
  if (index < 0 || index >= getPageCount()) {
    platform::logError("OvPageList::setCurrentPage invalid index");
    return;
  }
  // A glide still running would go on moving the pages after they have been placed for the new
  // index.
  stopAutoScroll();
  curPageIndex_ = index;
  updateChildrenPosition();
  refresh();
  refreshIndicators();
}

// Rebinds the whole window without moving it, so updateChildrenPosition has to place the widgets
// for the same index. With ten elements and three widgets, index 0 binds 0, 1, 2, index 5 binds 4,
// 5, 6 and index 9 binds 7, 8, 9.
void OvPageList::refresh() {
  const int widgets = static_cast<int>(pages_.size());
  const int count = getPageCount();
  if (widgets == 0 || count == 0) return;
  int first = curPageIndex_ - 1;
  if (curPageIndex_ <= 0) {
    first = 0;
  } else if (curPageIndex_ >= count - 1) {
    first = count - widgets;
  }
  // Keeps the window inside the data. If the data has shrunk to two elements under three widgets,
  // first becomes 0 and the widgets get 0, 1, 1, the spare one repeating the last element instead
  // of reading past the end.
  first = std::clamp(first, 0, std::max(0, count - widgets));
  for (int k = 0; k < widgets; ++k) bindPage(pages_[k], std::min(first + k, count - 1));
}

void OvPageList::regenerateList() {
  stopAutoScroll();
  removeAllPages();
  // With no pages yet, this only brings curPageIndex_ into the range of the new data; the call
  // after the loop places the new widgets.
  updateChildrenPosition();
  const int widgets = std::min(getPageCount(), kMaxPageWidgets);
  OvListItemRender* prototype = getItemRenderPrototype();
  for (int k = 0; prototype && k < widgets; ++k) {
    if (auto* page = dynamic_cast<Layout*>(prototype->clone())) addPage(page);
  }
  updateChildrenPosition();
  refreshIndicators();
  refresh();
}

bool OvPageList::addItem(Object* data) {
  const int before = getPageCount();
  const bool wasLast = curPageIndex_ >= before - 1;
  if (!OvListProtocol::addItem(data)) return false;
  if (!wasLast) return true;
  const int count = before + 1;
  if (count <= kMaxPageWidgets) {
    OvListItemRender* prototype = getItemRenderPrototype();
    if (auto* page = prototype ? dynamic_cast<Layout*>(prototype->clone()) : nullptr) {
      addPage(page);
      bindPage(page, count - 1);
      updateChildrenPosition();
    }
  } else {
    // The current page was the last, so the new element is now its neighbour. With 7, 8, 9 shown
    // and element 10 added, the widget of 7 moves behind 9 and the window becomes 8, 9, 10, with
    // the current page in the middle, where getCurrentPage looks for it.
    recycleTowardsLater();
  }
  refreshIndicators();
  return true;
}

// Limits the index to the data, then lays the widgets side by side with the current one at x = 0.
// For three widgets 100 wide they start at 0 on the first page, at -200 on the last and at -100 in
// between. This must agree with the window chosen in refresh.
void OvPageList::updateChildrenPosition() {
  const int count = getPageCount();
  if (count <= 0) {
    curPageIndex_ = 0;
    return;
  }
  if (curPageIndex_ >= count) curPageIndex_ = count - 1;
  if (curPageIndex_ < 0) curPageIndex_ = 0;
  const int widgets = static_cast<int>(pages_.size());
  if (widgets == 0) return;
  const float width = getSize().width;
  float x = -width;
  if (curPageIndex_ == 0) {
    x = 0;
  } else if (curPageIndex_ == count - 1) {
    x = static_cast<float>(1 - widgets) * width;
  }
  for (const auto& page : pages_) {
    page->setPosition({x, 0});
    x += width;
  }
}

// The distance is signed, and positive moves the pages right. With pages 300 wide and the current
// one dragged to -20, turning to the next page leaves -300 + 20 = -280 to go, while staying on the
// page gives 20.
void OvPageList::scrollToPage(int index) {
  if (index < 0 || index >= getPageCount()) return;
  // Read before curPageIndex_ changes, because getCurrentPage chooses the widget by that index.
  const Layout* current = getCurrentPage();
  const float x = current ? current->getPosition().x : 0;
  // What is left of the way once the drag is taken off; a short drag glides back into place.
  const float distance = static_cast<float>(curPageIndex_ - index) * getSize().width - x;
  curPageIndex_ = index;
  if (distance == 0) return;
  lastScrollToRight_ = distance > 0;
  // The speed is the distance over kTurnSeconds, so a short glide back takes as long as a full
  // turn.
  startAutoScroll(distance, std::abs(distance) / kTurnSeconds);
}

// Stops a drag at the ends of the data, not at the ends of the widget window. If the first
// element's page is at -100, a move of 150 is cut to 100; if it is at 0, nothing is left and the
// result is false.
bool OvPageList::scrollPages(float dx) {
  if (pages_.empty()) return false;
  const int count = getPageCount();
  if (dx > 0 && dataIndexOf(pages_.front()) == 0) {
    dx = std::min(dx, std::max(0.0f, -pages_.front()->getPosition().x));
  } else if (dx < 0 && dataIndexOf(pages_.back()) == count - 1) {
    dx = std::max(dx, std::min(0.0f, -pages_.back()->getPosition().x));
  }
  if (dx == 0) return false;
  return PageView::scrollPages(dx);
}

// Example with ten elements: the window shows 4, 5, 6 and the index has gone from 5 to 6. The last
// widget shows 6 and not the needed 7, so the widget of 4 is placed after it and bound to 7,
// giving 5, 6, 7.
void OvPageList::recycleTowardsLater() {
  if (pages_.size() < 2) return;
  const int count = getPageCount();
  const int lastShown = dataIndexOf(pages_.back());
  // Nothing moves if the next neighbour is already there, as after a turn from 0 to 1 with 0, 1, 2
  // shown or after a drag that glided back, or if the last element is already shown.
  if (lastShown < 0 || lastShown >= count - 1 || lastShown == curPageIndex_ + 1) return;
  const platform::Ref<Layout> page(pages_.front());
  // Placed before the rotation, since afterwards pages_.back() is this very page.
  page->setPosition({pages_.back()->getPosition().x + getSize().width, 0});
  std::rotate(pages_.begin(), pages_.begin() + 1, pages_.end());
  bindPage(page, lastShown + 1);
}

// The mirror image of recycleTowardsLater: with 4, 5, 6 shown and the index now 4, the widget of 6
// goes to the front and is bound to 3.
void OvPageList::recycleTowardsEarlier() {
  if (pages_.size() < 2) return;
  const int firstShown = dataIndexOf(pages_.front());
  if (firstShown <= 0 || firstShown == curPageIndex_ - 1) return;
  const platform::Ref<Layout> page(pages_.back());
  page->setPosition({pages_.front()->getPosition().x - getSize().width, 0});
  std::rotate(pages_.rbegin(), pages_.rbegin() + 1, pages_.rend());
  bindPage(page, firstShown - 1);
}

void OvPageList::pageTurningEvent() {
  // Recycling comes first, so that the base class's turn handling finds the new page through
  // getCurrentPage; until then the middle widget may still be the page that was left. Up to three
  // elements need no recycling, as each can keep its own widget.
  if (getPageCount() > kMaxPageWidgets) lastScrollToRight_ ? recycleTowardsEarlier() : recycleTowardsLater();
  OvPageView::pageTurningEvent();
}

// PageTileList

PageTileList* PageTileList::create(OvListItemRender* prototype, int columns, Size size) {
  return platform::initializeNew(new PageTileList(),
                                 [&](PageTileList& list) { return list.initTiles(prototype, columns, size); });
}

PageTileList* PageTileList::create(OvListItemRender* prototype, int columns, Widget* placeholder) {
  if (!platform::require(placeholder != nullptr, "PageTileList::create source can`t be NULL")) return nullptr;
  PageTileList* list = create(prototype, columns, placeholder->getSize());
  if (list) takePlace(placeholder, list);
  return list;
}

bool PageTileList::initTiles(OvListItemRender* prototype, int columns, Size size) {
  if (!platform::require(prototype != nullptr, "illegal param") || !PageView::init()) return false;
  setItemRenderPrototype(prototype);
  setSize(size);
  // At least one column, and below at least one row, keep cellsPerPage_ above zero; regenerateList
  // divides by it.
  columns_ = std::max(1, columns);
  // At least one row to a page, also for cells taller than the page or without height.
  const float cellHeight = prototype->getSize().height;
  // Only whole rows count: a page 500 high with cells 120 high has 4 rows, so 3 columns give 12
  // cells per page.
  const int rows = cellHeight > 0 ? std::max(1, static_cast<int>(std::floor(size.height / cellHeight))) : 1;
  cellsPerPage_ = columns_ * rows;
  return true;
}

void PageTileList::regenerateList() {
  stopAutoScroll();
  removeAllPages();
  updateChildrenPosition();
  const int count = getDataProvider() ? getDataProvider()->count() : 0;
  // Rounds up: 25 elements at 12 per page make (25 + 11) / 12 = 3 pages, the last with 25 - 24 = 1
  // cell. No elements make no pages.
  const int pages = (count + cellsPerPage_ - 1) / cellsPerPage_;
  OvListItemRender* prototype = getItemRenderPrototype();
  for (int p = 0; prototype && p < pages; ++p) {
    TileLayout* page = TileLayout::create(static_cast<unsigned>(columns_));
    const int cells = p < pages - 1 ? cellsPerPage_ : count - p * cellsPerPage_;
    for (int c = 0; c < cells; ++c) {
      if (Widget* cell = prototype->clone()) page->addChild(cell);
    }
    addPage(page);
  }
  refreshIndicators();
  refresh();
}

// The order, page by page and child by child, is the data order; refresh and removeItem match
// cells to elements by it alone.
std::vector<OvListItemRender*> PageTileList::getCells() const {
  std::vector<OvListItemRender*> cells;
  for (const auto& page : pages_) {
    for (const auto& child : page->getChildren()) {
      if (auto* cell = dynamic_cast<OvListItemRender*>(child.get())) cells.push_back(cell);
    }
  }
  return cells;
}

void PageTileList::refresh() {
  const platform::Array* data = getDataProvider();
  const std::vector<OvListItemRender*> cells = getCells();
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const int index = static_cast<int>(k);
    cells[k]->setData(data && index < data->count() ? data->at(index) : nullptr);
  }
}

// Avoids rebuilding the pages: the last cell goes, whichever element was removed, and the data
// moves up by one from the removed index. With 25 elements at 12 per page, removing index 3 drops
// the third page with its only cell and rebinds cells 3 to 23.
bool PageTileList::removeItem(Object* data) {
  platform::Array* provider = getDataProvider();
  const int index = provider ? provider->indexOf(data) : -1;
  if (index < 0) {
    platform::logError(
        "OvListProtocol::removeItem can`t remove the item,cause it is not contained in the dataProvider");
    return false;
  }
  provider->removeAt(index);
  if (!pages_.empty()) {
    // Holds the page, which removePage may otherwise destroy while it is still in use here.
    const platform::Ref<Layout> last(pages_.back());
    std::vector<OvListItemRender*> lastCells;
    for (const auto& child : last->getChildren()) {
      if (auto* cell = dynamic_cast<OvListItemRender*>(child.get())) lastCells.push_back(cell);
    }
    if (!lastCells.empty()) last->removeChild(lastCells.back());
    // The cell just removed was the only one, so the page is now empty and would count as a blank
    // page in the indicators.
    if (lastCells.size() <= 1) removePage(last);
  }
  const std::vector<OvListItemRender*> cells = getCells();
  for (std::size_t k = static_cast<std::size_t>(index); k < cells.size(); ++k) {
    cells[k]->setData(provider->at(static_cast<int>(k)));
  }
  refreshIndicators();
  return true;
}
