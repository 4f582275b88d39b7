#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "platform/Singleton.h"

namespace platform {

struct CalendarTime {
  int year = 0;   // Four digits.
  int month = 0;  // 1 to 12.
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The device's clock, and the only reader of wall time.
class Clock {
 public:
  static Clock* getInstance() { return Singleton<Clock>::get(); }

  // Whole seconds since 1970.
  std::int64_t now() const;

  // Leaves the system's time for good: from here on the clock moves only by advance().
  void setTime(std::int64_t seconds);
  // Called by the director for every frame; without effect while the clock follows the system's time.
  void advance(double seconds) { advanced_ += seconds; }
  // The seconds the frames have moved the clock since setTime(), with their fractions; 0 on the system's time.
  double elapsed() const { return manualTime_ ? advanced_ : 0; }

  // Splits a time in the device's time zone.
  static CalendarTime toLocalTime(std::int64_t seconds);

 private:
  friend class Singleton<Clock>;
  Clock() = default;

  std::optional<std::int64_t> manualTime_;
  double advanced_ = 0;
};

// Whether a sum of frame times has reached a deadline. Both were given as floats, so their rounding is forgiven: frames
// of 0.06f and 0.24f reach 0.3f.
inline bool hasReached(double elapsed, double deadline) {
  return elapsed >= deadline * (1.0 - std::numeric_limits<float>::epsilon());
}

}  // namespace platform
