#pragma once

#include "kit/OvList.h"

// One row (or, in a horizontal list, one column) of a tile list: a fixed number of cells cloned from the cell
// prototype, bound to one group of data.
class TileListItemRender : public OvListItemRender {
 public:
  // Vertical makes a column of cells, horizontal a row.
  static TileListItemRender* create(int cellCount, OvListItemRender* cellPrototype,
                                    platform::ui::Layout::Type layoutType, OvListProtocol* ownerList);

  // A group (an Array) binds its elements to the first cells and hides the rest; anything else changes nothing, and
  // the row keeps no data of its own.
  void setData(platform::Object* data) override;
  void refresh() override;
  OvListItemRender* getSubItemRender(int index) const;
  int getCellCount() const { return cellCount_; }

 protected:
  platform::ui::Widget* createCloneInstance() override;

 private:
  bool initRow(int cellCount, OvListItemRender* cellPrototype, platform::ui::Layout::Type layoutType,
               OvListProtocol* ownerList);

  int cellCount_ = 0;
  platform::Ref<OvListItemRender> cellPrototype_;
  OvListProtocol* tileOwner_ = nullptr;
};

// A scrolling grid: an OvList whose rows each hold `columns` cells (per column in a horizontal list).
class OvTileList : public OvList {
 public:
  static OvTileList* create(OvListItemRender* cellPrototype, platform::Size size, int columns,
                            OvListDirection direction, bool optimize);
  // In the placeholder's place; a null placeholder fails the assertion "illegal param".
  static OvTileList* create(OvListItemRender* cellPrototype, platform::ui::Widget* placeholder, int columns,
                            OvListDirection direction, bool optimize);

  int getColumns() const { return columns_; }
  // A new flat array of the shown data.
  platform::Array* getAvailableData() const override;
  // Every cell of every row, row by row.
  platform::Array* getAllItemRenders() const override;
  void filterDataProvider() override;
  void doLayoutImmediately() override;

  // Free for the screen that owns the list, so that its cells can reach it.
  platform::Object* owner = nullptr;

 private:
  OvTileList() = default;

  int columns_ = 1;
};
