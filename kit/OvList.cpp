/*
 * Shows a data array as a scrolling list, either with one row widget per item or, in recycling
 * mode (optimize_), with just enough rows to fill the view, which are moved from one end to the
 * other and rebound as they scroll out. The list keeps the data, the filter and the selection; the
 * render keeps the rows and asks for a row's data through its update callback. In recycling mode
 * firstIndex_ is the data index of the first row and totalCount_ the number of items. Data must
 * change before the rows do, because binding reads the array by index.
 */
#include "kit/OvList.h"

#include <algorithm>
#include <cmath>

#include "app/base/StaticData.h"
#include "kit/Placeholder.h"
#include "platform/Log.h"

using platform::Array;
using platform::Object;
using platform::Point;
using platform::Size;
using platform::ui::Widget;

namespace {

// Row edges in the container's coordinates, with y growing upwards and the anchor taken into
// account: a row at y 100 with anchor 0.5 and height 40 reaches from 80 to 120.
float bottomOf(const Widget* row) { return row->getPosition().y - row->getAnchorPoint().y * row->getSize().height; }
float topOf(const Widget* row) { return bottomOf(row) + row->getSize().height; }
float leftOf(const Widget* row) { return row->getPosition().x - row->getAnchorPoint().x * row->getSize().width; }
float rightOf(const Widget* row) { return leftOf(row) + row->getSize().width; }

}  // namespace

// OvListRender

OvListRender* OvListRender::create(bool optimize) {
  return platform::initializeNew(new OvListRender(), [optimize](OvListRender& render) {
    render.optimize_ = optimize;
    return render.init();
  });
}

void OvListRender::setSlider(SliderForList* slider) {
  slider_ = slider;
  if (!slider) return;
  placeSlider();
  updateThumbSize();
}

float OvListRender::viewLength() const { return isVertical() ? getSize().height : getSize().width; }

float OvListRender::rowLength() const {
  const Widget* model = getItemModel();
  if (!model) return 0;
  return isVertical() ? model->getSize().height : model->getSize().width;
}

// One row more than fills the view, because a partly scrolled list shows a piece of a row at both
// ends: a view of 250 with rows of 100 needs ceil(2.5) + 1 = 4.
int OvListRender::getNeededRowCount() const {
  const float row = rowLength();
  // A row without length cannot fill anything; one row keeps the list usable.
  if (row <= 0) return 1;
  return static_cast<int>(std::ceil(std::max(0.0f, viewLength()) / row)) + 1;
}

OvListItemRender* OvListRender::getRow(int index) const { return dynamic_cast<OvListItemRender*>(getItem(index)); }

// Minus infinity without rows, and the three methods below likewise give an infinity, so callers
// check that there are rows before calculating with the result.
float OvListRender::highestTop() const {
  float top = -INFINITY;
  for (const auto& row : getItems()) top = std::max(top, topOf(row));
  return top;
}

float OvListRender::lowestBottom() const {
  float bottom = INFINITY;
  for (const auto& row : getItems()) bottom = std::min(bottom, bottomOf(row));
  return bottom;
}

float OvListRender::leftmostLeft() const {
  float left = INFINITY;
  for (const auto& row : getItems()) left = std::min(left, leftOf(row));
  return left;
}

float OvListRender::rightmostRight() const {
  float right = -INFINITY;
  for (const auto& row : getItems()) right = std::max(right, rightOf(row));
  return right;
}

void OvListRender::bind(int dataIndex, OvListItemRender* row) { updateCallback_(dataIndex, row); }

// Adds nothing when there is no model or its clone is not an OvListItemRender. The recycling code
// relies on this and uses getRow's result without a null check.
void OvListRender::appendRow(int dataIndex) {
  Widget* model = getItemModel();
  if (!model) return;
  auto* row = dynamic_cast<OvListItemRender*>(model->clone());
  if (!row) return;
  pushBackCustomItem(row);
  bind(dataIndex, row);
}

// Rebuilds the rows from the start of the data. Recycling creates at most getNeededRowCount() of
// them, however long the data is; otherwise each item gets its own row.
void OvListRender::createItemRenders(Array* data) {
  // New data makes any glide in progress meaningless.
  stopAutoScrollChildren();
  removeAllItems();
  firstIndex_ = 0;
  totalCount_ = 0;
  const int count = data ? data->count() : 0;
  if (optimize_) {
    totalCount_ = count;
    const int rows = std::min(count, getNeededRowCount());
    for (int i = 0; i < rows; ++i) appendRow(i);
    resetLayout();
  } else {
    for (int i = 0; i < count; ++i) appendRow(i);
    refreshView();
  }
  updateThumbSize();
}

// The new item must already be at the end of the data array, as the row is bound at once.
void OvListRender::addListItem() {
  if (!optimize_) {
    appendRow(getRowCount());
    return;
  }
  ++totalCount_;
  // The view is filled already, so the item needs no widget; it appears when scrolling recycles a
  // row onto it. Only the slider changes, as the content has grown.
  if (getRowCount() >= getNeededRowCount()) {
    updateThumbSize();
    return;
  }
  appendRow(firstIndex_ + getRowCount());
  resetLayout();
}

// The index is a data index, and the item must already be gone from the array, because the
// remaining rows are rebound here.
void OvListRender::removeListItem(int index) {
  if (!optimize_) {
    removeItem(index);
    return;
  }
  const int rows = getRowCount();
  bool rowRemoved = false;
  totalCount_ = std::max(0, totalCount_ - 1);
  // The pool shrinks only when fewer items are left than rows: with 4 rows needed and 4 present,
  // going from 4 items to 3 drops one row, while going from 10 to 9 drops none.
  if (totalCount_ < getNeededRowCount() && rows > 0 && rows > totalCount_) {
    removeLastItem();
    rowRemoved = true;
  }
  // An item before the shown ones went away, so the shown data moved down by one index. Lowering
  // firstIndex_ with it keeps the same items on screen: with firstIndex_ 5 and item 2 removed, old
  // item 5 is now item 4.
  if (index < firstIndex_) {
    --firstIndex_;
    refreshRows();
    if (!rowRemoved) updateThumbSize();
  } else if (index <= firstIndex_ + rows - 1) {
    if (rowRemoved) {
      firstIndex_ = 0;
      isVertical() ? jumpToTop() : jumpToLeft();
    } else {
      // Near the end of the data the window steps back, or its last row would be bound past the
      // array. With 10 items, 4 rows and firstIndex_ 6, removing item 7 leaves 9 items;
      // firstIndex_ becomes 5 and the rows show 5 to 8.
      if (firstIndex_ + getRowCount() >= totalCount_ && firstIndex_ > 0) --firstIndex_;
      refreshRows();
      updateThumbSize();
    }
  } else if (!rowRemoved) {
    updateThumbSize();
  }
}

// A view that grows needs more rows to stay filled, one that shrinks fewer.
void OvListRender::fitRowsToView() {
  const int wanted = std::min(totalCount_, getNeededRowCount());
  if (wanted == getRowCount() || !getItemModel()) return;
  while (getRowCount() > wanted) removeLastItem();
  for (int missing = wanted - getRowCount(); missing > 0; --missing) appendRow(0);
  // A larger pool may reach past the data: with 10 items and firstIndex_ 6, growing from 4 rows to
  // 6 pulls firstIndex_ back to 4.
  firstIndex_ = std::clamp(firstIndex_, 0, std::max(0, totalCount_ - getRowCount()));
  resetLayout();
}

void OvListRender::refreshRows() {
  const int rows = getRowCount();
  for (int k = 0; k < rows; ++k) {
    const int dataIndex = optimize_ ? firstIndex_ + k : k;
    if (OvListItemRender* row = getRow(k)) bind(dataIndex, row);
  }
}

// Puts the rows back into their regular places and binds them again from firstIndex_ on. Any
// partial scroll offset is lost, so callers that want another position scroll afterwards.
void OvListRender::resetLayout() {
  requestRefreshView();
  refreshView();
  refreshRows();
}

void OvListRender::jumpToTop() {
  if (!optimize_) ListView::jumpToTop();
  jumpToEdge(/*end=*/false, /*vertical=*/true);
}

void OvListRender::jumpToLeft() {
  if (!optimize_) ListView::jumpToLeft();
  jumpToEdge(/*end=*/false, /*vertical=*/false);
}

void OvListRender::jumpToBottom() {
  if (!optimize_) ListView::jumpToBottom();
  jumpToEdge(/*end=*/true, /*vertical=*/true);
}

void OvListRender::jumpToRight() {
  if (!optimize_) ListView::jumpToRight();
  jumpToEdge(/*end=*/true, /*vertical=*/false);
}

// The plain list has moved already; recycled rows are rebound to the first data rows, or to the last ones with the
// last row against the list's end. The slider follows either way.
void OvListRender::jumpToEdge(bool end, bool vertical) {
  if (optimize_) {
    firstIndex_ = end ? std::max(0, totalCount_ - getRowCount()) : 0;
    resetLayout();
    // After the reset the first row is at the start of the view, so the last one has to be brought
    // to the end. Four rows of 100 in a view of 250 leave the last bottom at -150, and the rows
    // move up by 150. When the rows do not fill the view, scrollChildren cuts the move to zero and
    // they stay at the start.
    if (end && getRowCount() > 0) {
      const Widget* last = getRow(getRowCount() - 1);
      if (vertical) {
        scrollChildren(0, 0 - bottomOf(last));
      } else {
        scrollChildren(getSize().width - rightOf(last), 0);
      }
    }
  }
  if (SliderForList* slider = slider_.get()) slider->setPercentage(end ? 1 : 0);
}

// Returns false when an end of the data stopped the move. In recycling mode an end counts only
// while the first or last item is bound to a row; elsewhere the full distance is passed on and
// recycling supplies the rows.
bool OvListRender::scrollChildren(float dx, float dy) {
  if (!optimize_) {
    const bool go = ListView::scrollChildren(dx, dy);
    updateSliderPosition();
    return go;
  }
  scrollingEvent();
  bool go = true;
  const int rows = getRowCount();
  if (rows > 0) {
    const float top = getSize().height;
    const float right = getSize().width;
    if (getDirection() == Direction::kVertical) {
      // Downward movement heads for the first item and is cut so that the row lands on the edge:
      // with the view's top at 250, the highest row top at 280 and dy -50, only -30 is applied.
      if (dy < 0 && highestTop() + dy <= top && firstIndex_ == 0) {
        dy = std::min(0.0f, top - highestTop());
        go = false;
      } else if (dy > 0 && lowestBottom() + dy >= 0 && firstIndex_ + rows >= totalCount_) {
        dy = std::max(0.0f, 0 - lowestBottom());
        go = false;
      }
      moveRows(0, dy);
    } else if (getDirection() == Direction::kHorizontal) {
      // Horizontally the first item is on the left, so a negative dx heads for the end of the
      // data, whereas a negative dy heads for its start.
      if (dx < 0 && rightmostRight() + dx <= right && firstIndex_ + rows >= totalCount_) {
        dx = std::min(0.0f, right - rightmostRight());
        go = false;
      } else if (dx > 0 && leftmostLeft() + dx >= 0 && firstIndex_ == 0) {
        dx = std::max(0.0f, 0 - leftmostLeft());
        go = false;
      }
      moveRows(dx, 0);
    }
  }
  updateSliderPosition();
  return go;
}

// Unlike scrollChildren, recycled rows are moved here without being stopped at either end of the
// data.
void OvListRender::moveChildren(float dx, float dy) {
  if (!optimize_) {
    ListView::moveChildren(dx, dy);
    return;
  }
  moveRows(dx, dy);
}

// Moves the rows, then reuses those that have left the view completely. One long step can push
// several rows out, so recycling repeats until the outermost row is in view again or no data is
// left on that side. For a real move the result tells whether that row is still outside.
bool OvListRender::moveRows(float dx, float dy) {
  if (dx == 0 && dy == 0) return true;
  const int rows = getRowCount();
  if (rows == 0) return false;
  for (const auto& row : getItems()) row->setPosition(row->getPosition() + Point{dx, dy});
  const float top = getSize().height;
  const float right = getSize().width;
  bool recycled = true;
  if (getDirection() == Direction::kVertical) {
    // Rows moving up leave at the top, so row 0 goes to the end. It is fetched again on each pass
    // because the reordering puts another row in its place.
    if (dy > 0) {
      while (recycled && bottomOf(getRow(0)) > top) recycled = moveItemToLast(getRow(0));
      return bottomOf(getRow(0)) > top;
    }
    if (dy < 0) {
      while (recycled && topOf(getRow(rows - 1)) < 0) recycled = moveItemToFirst(getRow(rows - 1));
      return topOf(getRow(rows - 1)) < 0;
    }
  } else if (getDirection() == Direction::kHorizontal) {
    if (dx < 0) {
      while (recycled && rightOf(getRow(0)) < 0) recycled = moveItemToLast(getRow(0));
      return rightOf(getRow(0)) < 0;
    }
    if (dx > 0) {
      while (recycled && leftOf(getRow(rows - 1)) > right) recycled = moveItemToFirst(getRow(rows - 1));
      return leftOf(getRow(rows - 1)) > right;
    }
  }
  return false;
}

// Places the row flush after the last one; false when the last item is shown already. With the
// lowest bottom at -20, a height of 100 and anchor 0.5, y becomes -70, so the row reaches from
// -120 to -20.
bool OvListRender::moveItemToLast(OvListItemRender* row) {
  const int rows = getRowCount();
  if (firstIndex_ + rows >= totalCount_) return false;
  const Point anchor = row->getAnchorPoint();
  const Size size = row->getSize();
  if (isVertical()) {
    row->setPositionY(lowestBottom() - size.height + anchor.y * size.height);
  } else {
    row->setPositionX(rightmostRight() + anchor.x * size.width);
  }
  // The order of the items must follow the order on screen, because row k stands for data index
  // firstIndex_ + k.
  reorderItem(row, rows - 1);
  ++firstIndex_;
  // firstIndex_ has already been raised: going from 3 to 4 with 4 rows, the moved row is bound to
  // item 7.
  bind(firstIndex_ + rows - 1, row);
  return true;
}

// The counterpart of moveItemToLast: the row goes before the first one and takes the item before
// it. False when item 0 is shown already.
bool OvListRender::moveItemToFirst(OvListItemRender* row) {
  if (firstIndex_ == 0) return false;
  const Point anchor = row->getAnchorPoint();
  const Size size = row->getSize();
  if (isVertical()) {
    row->setPositionY(highestTop() + anchor.y * size.height);
  } else {
    row->setPositionX(leftmostLeft() - size.width + anchor.x * size.width);
  }
  reorderItem(row, 0);
  --firstIndex_;
  bind(firstIndex_, row);
  return true;
}

// In recycling mode the rows move instead of the container, which stays at the origin in the size
// of the view. The slider therefore has to work from firstIndex_ and the row edges, not from the
// container's position.
void OvListRender::updateInnerContainerSize() {
  if (optimize_) {
    innerContainer_->setSize(getSize());
    innerContainer_->setPosition({0, 0});
  } else {
    ListView::updateInnerContainerSize();
  }
  if (slider_.get()) updateThumbSize();
}

void OvListRender::onSizeChanged() {
  ListView::onSizeChanged();
  if (optimize_ && innerContainer_) {
    innerContainer_->setSize(getSize());
    innerContainer_->setPosition({0, 0});
    fitRowsToView();
  }
  if (slider_.get()) {
    placeSlider();
    updateThumbSize();
  }
}

// A vertical list has its slider just outside the right edge, a horizontal one just below the
// bottom edge; it is stretched along the list and keeps its thickness.
void OvListRender::placeSlider() {
  SliderForList* slider = slider_.get();
  if (!slider) return;
  Size size = slider->getSize();
  if (isVertical()) {
    size.height = getSize().height;
    slider->setSize(size);
    slider->setPosition({getSize().width, 0});
  } else {
    size.width = getSize().width;
    slider->setSize(size);
    slider->setPosition({0, -size.height});
  }
}

void OvListRender::updateThumbSize() {
  SliderForList* slider = slider_.get();
  if (!slider) return;
  const float view = viewLength();
  const Size inner = getInnerContainerSize();
  const float content =
      optimize_ ? static_cast<float>(totalCount_) * rowLength() : (isVertical() ? inner.height : inner.width);
  // The thumb takes the same share of the track as the view does of the content: a view of 250
  // over a content of 1000 gives 62.5. The slider is shown before its position is set, because
  // updateSliderPosition ignores a hidden one.
  if (view < content) {
    slider->setThumbSize(view * view / content);
    slider->setVisible(true);
    updateSliderPosition();
  } else {
    slider->setVisible(false);
  }
}

void OvListRender::updateSliderPosition() {
  SliderForList* slider = slider_.get();
  if (!slider || !slider->isVisible()) return;
  const float view = viewLength();
  float content = 0;
  float scrolled = 0;
  if (optimize_) {
    content = static_cast<float>(totalCount_) * rowLength();
    if (getRowCount() > 0) {
      // The rows before firstIndex_ plus the part of the first row that has left the view: with
      // firstIndex_ 3, rows of 50 and the highest top 20 above the view, 170 is scrolled.
      scrolled = static_cast<float>(firstIndex_) * rowLength() +
                 (isVertical() ? highestTop() - getSize().height : 0 - leftmostLeft());
    }
  } else {
    const Size inner = getInnerContainerSize();
    const Point at = innerContainer_->getPosition();
    content = isVertical() ? inner.height : inner.width;
    // At the top the container's y is the view height minus the inner height, which gives 0; at
    // the bottom y is 0, which gives the whole scrollable length.
    scrolled = isVertical() ? at.y + inner.height - getSize().height : 0 - at.x;
  }
  if (content > view) slider->setPercentage(scrolled / (content - view));
}

// OvListBase

OvListBase::OvListBase() : selectedItems_(Array::create()), availableData_(Array::create()) {}

bool OvListBase::init() {
  if (!Layout::init()) return false;
  createList();
  return true;
}

// An item that the filter hides also answers false, so OvList::addItem makes no row for it.
bool OvListBase::addItem(Object* data) {
  if (!OvListProtocol::addItem(data)) return false;
  if (filter_ && !filter_(data)) return false;
  availableData_->add(data);
  return true;
}

bool OvListBase::removeItem(Object* data) {
  const int index = availableData_->indexOf(data);
  // The item may be in the provider but hidden by the filter. It is removed there, yet the answer
  // is false because no listed item went away.
  if (index < 0) {
    if (getDataProvider()) getDataProvider()->remove(data);
    return false;
  }
  return removeItemAt(index);
}

bool OvListBase::removeItemAt(int index) {
  if (index < 0 || index >= availableData_->count()) {
    platform::logError("OvList::removeItemAt invalid index");
    return false;
  }
  // Held until the end, because both arrays let the item go. The deselection comes first, so its
  // handler still finds the item in the list.
  const platform::Ref<Object> data(availableData_->at(index));
  disselectItem(data);
  if (getDataProvider()) getDataProvider()->remove(data);
  availableData_->removeAt(index);
  return true;
}

void OvListBase::regenerateList() {
  filterDataProvider();
  createItemRenders();
}

void OvListBase::filterDataProvider() {
  availableData_->clear();
  const Array* provider = getDataProvider();
  if (!provider) return;
  for (const auto& data : *provider) {
    if (!filter_ || filter_(data)) availableData_->add(data);
  }
}

// Refilters the data only; regenerateList both filters and builds the rows anew.
void OvListBase::setListFilterFuction(const ListFilter& filter) {
  filter_ = filter;
  filterDataProvider();
}

// Pairs row i with item i, which holds only when each item has its own row. OvList::refresh uses
// refreshRows for recycled rows instead.
void OvListBase::refresh() {
  const int rows = listRender_->getRowCount();
  for (int i = 0; i < rows; ++i) {
    if (OvListItemRender* row = listRender_->getRow(i)) row->setData(availableData_->at(i));
  }
}

void OvListBase::showSlider(bool on) {
  if (on == (slider_ != nullptr)) return;
  if (on) {
    DynamicConfig* config = DynamicConfig::getInstance();
    slider_ = SliderForList::create(direction_, config->stringFromKey("listSliderTrack"),
                                    config->stringFromKey("listSliderThumb"));
    if (slider_) addChild(slider_);
  } else {
    slider_->removeFromParent();
    slider_ = nullptr;
  }
}

Array* OvListBase::getAllItemRenders() const {
  Array* rows = Array::create();
  for (const auto& row : listRender_->getItems()) rows->add(row);
  return rows;
}

// Finds only data that a row currently holds; in recycling mode an item outside the shown window
// gives null.
OvListItemRender* OvListBase::searchItemRenderByData(Object* data) const {
  for (const auto& item : listRender_->getItems()) {
    auto* row = dynamic_cast<OvListItemRender*>(item.get());
    if (row && row->getData() == data) return row;
  }
  return nullptr;
}

Object* OvListBase::getSelectedItem() const {
  if (multipleSelection_) {
    platform::logError("Please use getSelectedItems function to get multi items!");
    return nullptr;
  }
  return selectedItem_.get();
}

int OvListBase::getSelectedIndex() const {
  if (multipleSelection_) {
    platform::logError("Please use getSelectedItems function to get multi items!");
    return -1;
  }
  return selectedIndex_;
}

// In single selection the previous item is deselected first, so selecting the same item again runs
// both handlers, and null just clears the selection. In multiple selection an item is stored once,
// though the select handler runs on a repeat as well, and null changes nothing.
void OvListBase::setSelectedItem(Object* data) {
  if (multipleSelection_) {
    if (data && !selectedItems_->contains(data)) selectedItems_->add(data);
  } else {
    if (Object* previous = selectedItem_.get()) disselectItem(previous);
    selectedItem_ = data;
  }
  if (data) selectHandler_(data);
}

// Does nothing for an item that is not selected. The selection is updated before the handler runs,
// so a handler that asks for it sees the new state.
void OvListBase::disselectItem(Object* data) {
  if (!data) return;
  if (multipleSelection_) {
    if (!selectedItems_->contains(data)) return;
    selectedItems_->remove(data);
  } else {
    if (selectedItem_.get() != data) return;
    selectedItem_ = nullptr;
  }
  const platform::Ref<Object> keep(data);
  disselectHandler_(data);
}

void OvListBase::disselectAllItems() {
  // disselectItem takes the item out of the array, so the first one is read again until none is
  // left.
  if (multipleSelection_) {
    while (!selectedItems_->empty()) disselectItem(selectedItems_->at(0));
  } else if (Object* selected = selectedItem_.get()) {
    disselectItem(selected);
  }
}

void OvListBase::setSelectedIndex(int index) {
  // Stored before the item is selected, so a select handler can already read the new index. An
  // index outside the listed data, such as 5 with 3 items, becomes -1 and clears a single
  // selection.
  selectedIndex_ = index;
  if (index >= 0 && index < availableData_->count()) {
    setSelectedItem(availableData_->at(index));
  } else {
    selectedIndex_ = -1;
    setSelectedItem(nullptr);
  }
}

// In single selection each item replaces the one before, so the last stays selected.
void OvListBase::setSelectedItems(Array* items) {
  if (!items) return;
  const platform::Ref<Array> keep(items);
  for (const auto& item : *items) setSelectedItem(item);
}

void OvListBase::setTouchEnabled(bool enabled) {
  Layout::setTouchEnabled(enabled);
  // The row list exists only after createList, so until then the setting reaches just the outer
  // layout.
  if (listRender_) listRender_->setTouchEnabled(enabled);
}

void OvListBase::setListClippingEnabled(bool enabled) {
  if (listRender_) listRender_->setClippingEnabled(enabled);
}

void OvListBase::onSizeChanged() {
  Layout::onSizeChanged();
  if (listRender_) listRender_->setSize(getSize());
}

// OvList

OvList* OvList::create(OvListItemRender* prototype, Size size, OvListDirection direction, bool optimize) {
  if (!platform::require(prototype && size.width > 0 && size.height > 0, "illegal param")) return nullptr;
  return platform::initializeNew(new OvList(),
                                 [&](OvList& list) { return list.initList(prototype, size, direction, optimize); });
}

OvList* OvList::create(OvListItemRender* prototype, Widget* placeholder, OvListDirection direction, bool optimize) {
  if (!platform::require(placeholder != nullptr, "illegal param")) return nullptr;
  OvList* list = create(prototype, placeholder->getSize(), direction, optimize);
  if (list) list->replacePlaceholder(placeholder);
  return list;
}

// Direction, mode and prototype must be set before init, because init calls createList, which
// reads them. The size comes after it, so that onSizeChanged can pass it on to the row list.
bool OvList::initList(OvListItemRender* prototype, Size size, OvListDirection direction, bool optimize) {
  direction_ = direction;
  optimize_ = optimize;
  setItemRenderPrototype(prototype);
  if (!init()) return false;
  setSize(size);
  return true;
}

void OvList::replacePlaceholder(Widget* placeholder) {
  setAnchorPoint(placeholder->getAnchorPoint());
  setPosition(placeholder->getPosition());
  kit_placeholder::takePlaceInParent(placeholder, this);
}

void OvList::createList() {
  listRender_ = OvListRender::create(optimize_);
  listRender_->setAnchorPoint({0, 0});
  listRender_->setDirection(direction_ == OvListDirection::kVertical
                                ? platform::ui::ScrollView::Direction::kVertical
                                : platform::ui::ScrollView::Direction::kHorizontal);
  listRender_->setItemModel(getItemRenderPrototype());
  listRender_->setUpdateCallback({this, &OvList::updateListRender});
  addChild(listRender_);
}

void OvList::createItemRenders() { listRender_->createItemRenders(availableRows()); }

void OvList::updateListRender(int index, OvListItemRender* row) { row->setData(availableRows()->at(index)); }

// The data array grows before the row is added, because the row's binding looks the item up by
// index.
bool OvList::addItem(Object* data) {
  if (!OvListBase::addItem(data)) return false;
  listRender_->addListItem();
  return true;
}

bool OvList::removeItemAt(int index) {
  if (!OvListBase::removeItemAt(index)) return false;
  // Runs after the item has left the array, so the rows that are bound again read the shifted
  // indices.
  listRender_->removeListItem(index);
  return true;
}

void OvList::scrollToFirst() {
  direction_ == OvListDirection::kVertical ? listRender_->jumpToTop() : listRender_->jumpToLeft();
}

void OvList::scrollToLast() {
  direction_ == OvListDirection::kVertical ? listRender_->jumpToBottom() : listRender_->jumpToRight();
}

void OvList::refresh() {
  if (optimize_) {
    listRender_->refreshRows();
  } else {
    OvListBase::refresh();
  }
}

void OvList::showSlider(bool on) {
  OvListBase::showSlider(on);
  // Hands over the new slider, or null once it is switched off, so the row list stops updating one
  // that was removed.
  listRender_->setSlider(getSlider());
}

void OvList::doLayoutImmediately() {
  listRender_->requestRefreshView();
  listRender_->refreshView();
}

// Shifts the inner container, which recycling mode keeps at the origin, so the call is refused
// there. A container at y -750 with an offset of 100 ends at -650, which moves the rows up.
void OvList::scroolBy(Point offset, bool animated, float seconds) {
  if (optimize_) {
    platform::logError("OvListRender::scroolBy can`t be excuted, cause optimizeMode == true");
    return;
  }
  const Point destination = listRender_->getInnerContainer()->getPosition() + offset;
  if (animated) {
    listRender_->startAutoScrollChildrenWithDestination(destination, seconds, false);
  } else {
    listRender_->getInnerContainer()->setPosition(destination);
  }
}
