#pragma once

#include "platform/ui/Layout.h"

// A grid: its children row by row from the top left, a fixed number to a row (the pages of a paged grid list).
class TileLayout : public platform::ui::Layout {
 public:
  static TileLayout* create(unsigned columns);

  virtual unsigned getColNum() const { return colNum_; }
  virtual void setColNum(unsigned columns);
  // Arranges only when the layout is marked as needed; adding, removing and resizing mark it.
  void doLayout() override;

 private:
  unsigned colNum_ = 0;
};
