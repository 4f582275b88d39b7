/*
 * Places children from left to right and starts a new row after every colNum_ of them, working
 * down from the top edge.
 */
#include "kit/TileLayout.h"

#include "platform/Log.h"

TileLayout* TileLayout::create(unsigned columns) {
  TileLayout* layout = platform::makeInitialized<TileLayout>();
  if (layout) layout->setColNum(columns);
  return layout;
}

void TileLayout::setColNum(unsigned columns) {
  if (columns == colNum_) return;
  colNum_ = columns;
  requestDoLayout();
}

void TileLayout::doLayout() {
  if (!isLayoutNeeded()) return;
  clearLayoutNeeded();
  if (getChildren().empty() || !platform::require(colNum_ >= 1, "TileLayout needs at least one column")) return;
  float x = 0;
  float y = getSize().height;
  unsigned placed = 0;
  for (const platform::Ref<platform::Node>& child : getChildren()) {
    const platform::Size size = child->getContentSize();
    child->setAnchorPoint({0, 0});
    child->setPosition({x, y - size.height});
    x += size.width;
    // With 3 columns, the third child ends the first row and the fourth starts at x 0. The height
    // of a row's last child decides how far the next row drops.
    if (++placed % colNum_ == 0) {
      x = 0;
      y -= size.height;
    }
  }
}
