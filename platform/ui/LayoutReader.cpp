#include "platform/ui/LayoutReader.h"

#include "platform/FileUtils.h"
#include "platform/Log.h"

namespace platform::ui {

LayoutReader::LayoutReader() {}

void LayoutReader::registerFactory(const std::string& type, Factory factory) { factories_[type] = std::move(factory); }

Widget* LayoutReader::createWidget(const std::string& type) const {
  const auto found = factories_.find(type);
  return found == factories_.end() ? nullptr : found->second();
}

Widget* LayoutReader::widgetFromFile(const std::string& file) {
  auto cached = cachedFiles_.find(file);
  if (cached == cachedFiles_.end()) {
    const auto content = FileUtils::getInstance()->readFile(file);
    if (!content) {
      logError("layout %s is missing", file);
      return nullptr;
    }
    cached = cachedFiles_.emplace(file, *content).first;
  }
  return widgetFromText(cached->second, file);
}

Widget* LayoutReader::widgetFromText(std::string_view /*json*/, std::string_view /*name*/) { return nullptr; }

}  // namespace platform::ui
