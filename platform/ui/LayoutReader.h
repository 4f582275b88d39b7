#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/JsonDepth.h"
#include "platform/Singleton.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

// Builds widget trees from layout files (JSON, described in platform/ui/LAYOUTS.md).
//
// Each widget is made by the factory registered for its "type", then given its common properties, then its own
// (fonts before texts, each through the widget's virtual setter, so a subclass's translation or fixed font takes
// effect), then its children. The platform's own widgets are registered from the start; registering a type name again
// replaces its factory, which is how an application puts its own widgets into every layout.
//
// Nothing here throws or crashes on a bad file: a file that is missing or not a layout gives null with a logged error;
// a child of an unknown type, or whose factory fails, is left out with a logged error; a field of the wrong kind is
// ignored with a logged error.
class LayoutReader {
 public:
  using Factory = std::function<Widget*()>;
  // Deeper trees are cut there, with a logged error.
  static constexpr int kMaxDepth = kMaxJsonDepth;

  static LayoutReader* getInstance() { return Singleton<LayoutReader>::get(); }

  void registerFactory(const std::string& type, Factory factory);
  bool hasFactory(const std::string& type) const { return factories_.contains(type); }
  // Null for an unknown type.
  Widget* createWidget(const std::string& type) const;

  // An autoreleased tree, or null. The file is read once and kept until removeCachedFiles().
  Widget* widgetFromFile(const std::string& file);
  // Builds the file's tree as a child of owner, which takes its size: how a panel or a row wears its layout. The
  // tree, or null when the file gave none.
  Widget* addWidgetFromFile(Widget* owner, const std::string& file);
  // The same for a layout given as text; the name is for the log.
  Widget* widgetFromText(std::string_view json, std::string_view name = "layout");
  void removeCachedFiles() { cachedFiles_.clear(); }

 private:
  friend class Singleton<LayoutReader>;
  LayoutReader();

  std::map<std::string, Factory> factories_;
  std::unordered_map<std::string, std::string> cachedFiles_;
};

}  // namespace platform::ui
