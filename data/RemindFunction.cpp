/*
 * Stores reminder flags indexed by view update code, posting that code on a change.
 */
#include "data/RemindFunction.h"

#include "platform/Log.h"

bool RemindFunction::isFlagCode(int code) {
  switch (code) {
    case 9:
    case 10:
    case 11:
    case 27:
    case 47: return true;
    default: return (code >= 15 && code <= 25) || (code >= 29 && code <= 34) || (code >= 37 && code <= 45);
  }
}

// The code is checked first, so one that names no flag reads as false without indexing flags_.
bool RemindFunction::getFlag(int code) const { return isFlagCode(code) && flags_[code]; }

void RemindFunction::setFlag(int code, bool value) {
  if (!platform::require(isFlagCode(code), "RemindFunction::setFlag the code names no flag")) return;
  updateAndPost(flags_[code], value, code);
}
