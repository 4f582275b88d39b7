#pragma once

#include "kit/ResourceBarWidget.h"

// The resource strip of "_com_resourceBar4.json": diamonds, spirit and two materials that are always 0, with the
// recharge window behind the diamond button and a material button that opens nothing.
class ResourceBar4 : public ResourceBarWidget {
 public:
  static constexpr char kLayoutFile[] = "_com_resourceBar4.json";

  static ResourceBar4* create() { return platform::makeInitialized<ResourceBar4>(); }
  // In the placeholder's place: its position and z-order, in its parent.
  static ResourceBar4* create(platform::ui::Widget* placeholder) {
    return createInPlaceOf<ResourceBar4>(placeholder, "ResourceBar4");
  }
  bool init() override;
};
