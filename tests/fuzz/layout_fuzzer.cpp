// Patterns and layouts arrive in files a patch can replace. The first line of an input is a pattern for the checked
// formatter, given one argument of each kind; the rest is a layout file for the layout reader.

#include <cstdint>
#include <string_view>

#include "platform/Director.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Text.h"
#include "platform/ui/LayoutReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    platform::setLogSink([](const platform::LogEntry&) {});
    platform::Director::getInstance()->setDesignSize({640, 960});
    return true;
  }();
  (void)quiet;

  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  const std::string_view pattern = input.substr(0, newline);
  const std::string_view layout = newline == std::string_view::npos ? "" : input.substr(newline + 1);

  (void)platform::format(pattern, 42, -7LL, 2.5, "text", std::string_view("view"));
  if (platform::ui::Widget* root = platform::ui::LayoutReader::getInstance()->widgetFromText(layout, "fuzz")) {
    // The drawing pass runs the layouts.
    root->visit();
    (void)root->clone();
  }
  platform::drainAutoreleasePool();
  return 0;
}
