// A fuzz run's own folder, made in the temporary folder the environment names and removed when the run ends. A
// target keeps one in a static, made on its first input, with the log silenced (the inputs log by the thousand).
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/Log.h"

struct RunFolder {
  explicit RunFolder(const char* name) {
    platform::setLogSink([](const platform::LogEntry&) {});
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) std::abort();
    path = pattern;
  }
  ~RunFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  std::string path;
};
