/*
 * Tells the time from the system or, once a time has been set, from that time plus the advanced
 * seconds.
 */
#include "platform/Clock.h"

#include <cmath>
#include <ctime>

namespace platform {

std::int64_t Clock::now() const {
  if (!manualTime_) return std::time(nullptr);
  const double nextSecond = std::ceil(advanced_);
  // Fractions are dropped, except that a sum just short of a whole second counts as that second:
  // 2.5 gives 2, but 2.9999999 gives 3.
  return *manualTime_ + static_cast<std::int64_t>(hasReached(advanced_, nextSecond) ? nextSecond : advanced_);
}

void Clock::setTime(std::int64_t seconds) {
  manualTime_ = seconds;
  advanced_ = 0;
}

CalendarTime Clock::toLocalTime(std::int64_t seconds) {
  const auto time = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&time, &local);
  // The C library counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace platform
