#pragma once

#include <map>
#include <string>

#include "platform/Touch.h"
#include "platform/ui/TouchGroup.h"
#include "support/client/ClientTest.h"

// A client test with the kit's configuration files and a touch group on the stage.
class KitTest : public ClientTest {
 protected:
  // The stage is set up first: it takes a frame, which would free what a test made before.
  KitTest() { touchGroup(); }

  // Before the first use of the tables, which read their files once.
  void configure(const std::map<std::string, std::string>& dynamic, const std::map<std::string, std::string>& fixed) {
    writePropertyList("dynamic_config.plist", dynamic);
    writePropertyList("static_config.plist", fixed);
  }

  platform::ui::TouchGroup* touchGroup() {
    if (!group_.get()) {
      platform::Scene* scene = stage();  // May run a frame, which would free a group made before.
      auto* group = platform::ui::TouchGroup::create();
      scene->addChild(group);
      group_ = group;
    }
    return group_.get();
  }
  platform::ui::Layout* root() { return touchGroup()->getRootWidget(); }

  static void tap(platform::Point point) {
    platform::TouchDispatcher::getInstance()->tap(point);
    step();
  }

 private:
  platform::Weak<platform::ui::TouchGroup> group_;
};
