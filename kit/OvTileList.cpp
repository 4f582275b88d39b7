/*
 * Builds a grid on top of OvList by making each list item a row of cells. The elements the base
 * class has filtered are split into groups, so the base list handles groups where it would
 * otherwise handle elements, and a row's setData deals its group out to its cells. The getters
 * undo the grouping and give callers flat arrays of elements or cells. Rows are cloned by building
 * a new one from the same cell prototype.
 */
#include "kit/OvTileList.h"

#include <algorithm>

#include "app/base/GameUtils.h"
#include "platform/Log.h"

using platform::Array;
using platform::Object;
using platform::Size;
using platform::ui::Layout;
using platform::ui::LinearLayoutParameter;
using platform::ui::Widget;

TileListItemRender* TileListItemRender::create(int cellCount, OvListItemRender* cellPrototype, Layout::Type layoutType,
                                               OvListProtocol* ownerList) {
  return platform::initializeNew(new TileListItemRender(), [&](TileListItemRender& row) {
    return row.initRow(cellCount, cellPrototype, layoutType, ownerList);
  });
}

bool TileListItemRender::initRow(int cellCount, OvListItemRender* cellPrototype, Layout::Type layoutType,
                                 OvListProtocol* ownerList) {
  if (!Layout::init() || !cellPrototype) return false;
  // A negative count becomes 0: the loop then makes no cells and the row has no length, but init
  // still succeeds.
  cellCount_ = std::max(0, cellCount);
  cellPrototype_ = cellPrototype;
  tileOwner_ = ownerList;
  setOwnerList(ownerList);
  setLayoutType(layoutType);
  const bool isRow = layoutType == Layout::Type::kHorizontal;
  auto* parameter = LinearLayoutParameter::create();
  parameter->setGravity(isRow ? LinearLayoutParameter::Gravity::kBottom : LinearLayoutParameter::Gravity::kLeft);
  for (int i = 0; i < cellCount_; ++i) {
    auto* cell = dynamic_cast<OvListItemRender*>(cellPrototype->clone());
    // One clone of the wrong kind fails the whole row, since cellCount_ must match the cells that
    // exist.
    if (!cell) return false;
    cell->setOwnerList(ownerList);
    cell->setLayoutParameter(parameter);
    addChild(cell);
  }
  // The size is the prototype's, multiplied along the layout direction only. Three cells of 100 x
  // 40 give 300 x 40 as a row and 100 x 120 as a column.
  const Size cell = cellPrototype->getSize();
  const auto count = static_cast<float>(cellCount_);
  setSize(isRow ? Size{count * cell.width, cell.height} : Size{cell.width, count * cell.height});
  return true;
}

OvListItemRender* TileListItemRender::getSubItemRender(int index) const {
  if (index < 0 || index >= cellCount_) return nullptr;
  // Only item renders are counted, so a child of another kind does not shift the index: seen goes
  // up only when the cast succeeds.
  int seen = 0;
  for (const auto& child : getChildren()) {
    auto* cell = dynamic_cast<OvListItemRender*>(child.get());
    if (cell && seen++ == index) return cell;
  }
  return nullptr;
}

void TileListItemRender::setData(Object* data) {
  const auto* group = dynamic_cast<Array*>(data);
  if (!group) return;
  for (int i = 0; i < cellCount_; ++i) {
    OvListItemRender* cell = getSubItemRender(i);
    if (!cell) continue;
    if (i < group->count()) {
      cell->setData(group->at(i));
      // Shown again explicitly, because a shorter group may have hidden this cell earlier. With
      // three cells, a group of two binds cells 0 and 1 and hides cell 2, whose setData is not
      // called.
      cell->setVisible(true);
    } else {
      cell->setVisible(false);
    }
  }
}

void TileListItemRender::refresh() {
  // Hidden cells are refreshed as well.
  for (int i = 0; i < cellCount_; ++i) {
    if (OvListItemRender* cell = getSubItemRender(i)) cell->refresh();
  }
}

Widget* TileListItemRender::createCloneInstance() {
  return create(cellCount_, cellPrototype_, getLayoutType(), tileOwner_);
}

OvTileList* OvTileList::create(OvListItemRender* cellPrototype, Size size, int columns, OvListDirection direction,
                               bool optimize) {
  if (!platform::require(cellPrototype && size.width > 0 && size.height > 0, "illegal param")) return nullptr;
  return platform::initializeNew(new OvTileList(), [&](OvTileList& list) {
    // At least one column, so the grouping in filterDataProvider never gets a size of 0 or less.
    list.columns_ = std::max(1, columns);
    const Layout::Type type =
        direction == OvListDirection::kVertical ? Layout::Type::kHorizontal : Layout::Type::kVertical;
    // The row only serves as the item prototype for initList. Its cells get the list as their
    // owner while the list is still being set up.
    const platform::Ref<TileListItemRender> row{TileListItemRender::create(list.columns_, cellPrototype, type, &list)};
    return row && list.initList(row, size, direction, optimize);
  });
}

OvTileList* OvTileList::create(OvListItemRender* cellPrototype, Widget* placeholder, int columns,
                               OvListDirection direction, bool optimize) {
  if (!platform::require(placeholder != nullptr, "illegal param")) return nullptr;
  OvTileList* list = create(cellPrototype, placeholder->getSize(), columns, direction, optimize);
  // Swapped last: when the list cannot be made, the placeholder keeps its place.
  if (list) list->replacePlaceholder(placeholder);
  return list;
}

void OvTileList::filterDataProvider() {
  OvList::filterDataProvider();
  Array* rows = availableRows();
  // The split has to come before the clear, because rows is both the source and the destination.
  // The Ref holds the groups while rows is emptied and filled again; without groups it stays
  // empty.
  const platform::Ref<Array> groups(GameUtils::splitArray(rows, columns_));
  rows->clear();
  if (groups) {
    for (const auto& group : *groups) rows->add(group);
  }
}

Array* OvTileList::getAvailableData() const {
  Array* flat = Array::create();
  for (const auto& group : *availableRows()) {
    // Entries that are not arrays are skipped.
    if (const auto* elements = dynamic_cast<const Array*>(group.get())) {
      for (const auto& element : *elements) flat->add(element);
    }
  }
  return flat;
}

Array* OvTileList::getAllItemRenders() const {
  Array* cells = Array::create();
  for (const auto& item : getListRender()->getItems()) {
    const auto* row = dynamic_cast<const TileListItemRender*>(item.get());
    if (!row) continue;
    for (int i = 0; i < row->getCellCount(); ++i) {
      // Cells hidden for lack of data are included, so this can give more cells than
      // getAvailableData gives elements.
      if (OvListItemRender* cell = row->getSubItemRender(i)) cells->add(cell);
    }
  }
  return cells;
}

void OvTileList::doLayoutImmediately() {
  for (const auto& item : getListRender()->getItems()) {
    if (auto* row = dynamic_cast<Layout*>(item.get())) {
      // Rows arrange their cells first, then the base class lays out the list that holds them.
      row->requestDoLayout();
      row->doLayout();
    }
  }
  OvList::doLayoutImmediately();
}
