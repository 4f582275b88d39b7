/*
 * Builds daily tasks from table rows; a new progress field must also be added to clone by hand.
 */
#include "data/DailyTaskVO.h"

DailyTaskVO* DailyTaskVO::create(const DailyTaskRow& row) {
  auto* task = platform::make<DailyTaskVO>();
  static_cast<DailyTaskRow&>(*task) = row;
  return task;
}

DailyTaskVO* DailyTaskVO::clone() const {
  DailyTaskVO* task = create(*this);
  task->progress = progress;
  task->level = level;
  task->claimable = claimable;
  task->claimed = claimed;
  return task;
}
