#pragma once

#include <string>

#include "app/base/BindableVO.h"
#include "data/tables/CardTables.h"
#include "engine/DataReader.h"

// A battlefield barrier, copied from its row of the barrier table, with the cell the board puts it in. To the engine
// it reads as that row does.
class BarrierVO : public BindableVO, public IDataItem, public BarrierFields {
 public:
  static BarrierVO* create(const BarrierRow& row);
  // A copy of the table's barrier; null when the table has none.
  static BarrierVO* create(const std::string& bid);
  BarrierVO* clone() const;

  // Every field but the board position.
  void copyProperty(const BarrierVO* other);
  // The barrier's picture: the indestructible one at no HP, else the one of its current or its maximum HP.
  std::string getImageByCrtHP(bool useCurrent) const;

  int Count() override;
  bool Contains(const std::string& key) override;
  std::string getPropertyStr(const std::string& key) override;

  int column = 0;
  int row = 0;
};
