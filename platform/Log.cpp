/*
 * Passes log entries to the installed sink, or to standard error when there is none, one at a time
 * under a shared lock.
 */
#include "platform/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace platform {
namespace {

struct Output {
  // Recursive, so that a sink may itself write to the log on the same thread without a deadlock.
  std::recursive_mutex mutex;
  LogSink sink;
};

Output& output() {
  // Built on first use, so logging already works during the construction of other static objects.
  static Output instance;
  return instance;
}

void writeToStandardError(const LogEntry& entry) {
  if (entry.level == LogLevel::kAssertion) {
    std::fprintf(stderr, "%s (%s function:%s line:%d)\n", entry.message.c_str(), entry.where.file, entry.where.function,
                 entry.where.line);
  } else {
    std::fprintf(stderr, "%s\n", entry.message.c_str());
  }
}

}  // namespace

void setLogSink(LogSink sink) {
  const std::lock_guard lock(output().mutex);
  output().sink = std::move(sink);
}

void writeLog(const LogEntry& entry) {
  const std::lock_guard lock(output().mutex);
  if (output().sink) {
    output().sink(entry);
  } else {
    writeToStandardError(entry);
  }
}

// A failed condition is logged and returned, and execution goes on; the caller uses the answer to
// skip the operation.
bool require(bool condition, std::string_view message, SourceLocation where) {
  if (!condition) writeLog({LogLevel::kAssertion, format("Assert failed: %s", message), where});
  return condition;
}

}  // namespace platform
