#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Text.h"

namespace platform {

enum class LogLevel { kInfo, kError, kAssertion };

struct SourceLocation {
  // As a default argument this is the place of the call.
  static SourceLocation current(const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
                                int line = __builtin_LINE()) {
    return {file, function, line};
  }

  const char* file = "";
  const char* function = "";
  int line = 0;
};

struct LogEntry {
  LogLevel level = LogLevel::kInfo;
  std::string message;
  SourceLocation where = {};  // Assertions only.
};

using LogSink = std::function<void(const LogEntry&)>;

// Sends every entry to the sink instead of the standard error stream; an empty sink restores that.
void setLogSink(LogSink sink);

// May be called from any thread.
void writeLog(const LogEntry& entry);

template <class... Args>
void logInfo(std::string_view pattern, const Args&... args) {
  writeLog({LogLevel::kInfo, platform::format(pattern, args...)});
}

template <class... Args>
void logError(std::string_view pattern, const Args&... args) {
  writeLog({LogLevel::kError, platform::format(pattern, args...)});
}

// Checks a precondition. A failure is logged and execution continues; the answer lets the caller back out.
bool require(bool condition, std::string_view message, SourceLocation where = SourceLocation::current());

}  // namespace platform
