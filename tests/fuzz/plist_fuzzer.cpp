// An input is the content of a property list. Its values are read back through the configuration table too.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "RunFolder.h"
#include "app/base/StaticData.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/PropertyList.h"

namespace {

void Walk(const platform::Object* value, int depth) {
  if (const auto* dictionary = dynamic_cast<const platform::Dictionary*>(value)) {
    for (const auto& entry : *dictionary) Walk(entry.value, depth + 1);
  } else if (const auto* array = dynamic_cast<const platform::Array*>(value)) {
    for (const auto& element : *array) Walk(element, depth + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  // Each fuzzing process reads its own file, in the temporary folder the environment names; the folder is removed
  // when the run ends.
  static const RunFolder run("plist-fuzzer");
  static const std::string file = [] {
    platform::FileUtils::getInstance()->setSearchPaths({run.path});
    return run.path + "/input.plist";
  }();
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes), size);

  Walk(platform::readPropertyList("input.plist"), 0);
  DynamicConfig::getInstance()->init("input.plist");
  DynamicConfig::getInstance()->stringFromKey("a|b|chargeProductIconFilter");
  platform::drainAutoreleasePool();
  return 0;
}
