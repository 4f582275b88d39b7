#pragma once

#include "data/tables/ProgressionTables.h"
#include "platform/Object.h"

// A daily task of the table with the player's progress on it, which the daily task screen sets.
class DailyTaskVO : public platform::Object, public DailyTaskRow {
 public:
  static DailyTaskVO* create(const DailyTaskRow& row);
  DailyTaskVO* clone() const;

  int progress = 0;
  int level = 0;
  bool claimable = false;  // done, its reward not yet taken
  bool claimed = false;
};
