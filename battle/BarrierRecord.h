#pragma once

#include <string>

#include "data/CardTables.h"
#include "platform/Object.h"

// A barrier on the board: a copy of its table row with the cell it stands on and the HP it has left. The board reads
// no more of a barrier than this, so the client's barrier value object can take its place by deriving from it.
class BarrierRecord : public platform::Object {
 public:
  // A copy of the row of that id; null when the table lacks it (logged).
  static BarrierRecord* create(const std::string& bid);
  static BarrierRecord* create(const BarrierRow& row);

  // The picture for the HP: the current HP, or the maximum when useCurrent is false.
  std::string getImageByCrtHP(bool useCurrent) const;
  // HP below 0 means the barrier cannot be destroyed.
  bool canBeDestroyed() const { return hp >= 0; }

  std::string bid;
  bool isblock = false;
  std::string bname;
  int maxHp = 0;
  int hp = 0;
  int enableTimes = 0;
  std::string animate;
  std::string desc;
  std::string val;
  std::string sanimate;       // the event animation
  std::string sanimatesound;  // the event sound
  int btype = 0;
  int column = 0;
  int row = 0;
};
