#pragma once

#include <string>

#include "app/BindableVO.h"
#include "data/CardTables.h"
#include "engine/DataReader.h"

// A battlefield barrier, copied from its row of the barrier table, with the cell the board puts it in. To the engine
// it reads as that row does.
class BarrierVO : public BindableVO, public IDataItem {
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

  std::string bid;
  bool isblock = false;  // blocks movement
  std::string bname;
  int maxHp = 0;
  int hp = 0;
  int enableTimes = 0;
  std::string animate;
  std::string desc;
  std::string val;
  std::string sanimate;
  std::string sanimatesound;
  int btype = 0;
  int column = 0;
  int row = 0;

 private:
  template <class Barrier>
  void assign(const Barrier& other);
};
