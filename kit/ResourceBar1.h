#pragma once

#include "kit/ResourceBarWidget.h"

// The resource strip of "_com_resourceBar1.json": gold, spirit and two materials that are always 0, with the mining
// window behind the gold button and a material button that opens nothing.
class ResourceBar1 : public ResourceBarWidget {
 public:
  static constexpr char kLayoutFile[] = "_com_resourceBar1.json";

  static ResourceBar1* create() { return platform::makeInitialized<ResourceBar1>(); }
  // In the placeholder's place: its position and z-order, in its parent.
  static ResourceBar1* create(platform::ui::Widget* placeholder) {
    return createInPlaceOf<ResourceBar1>(placeholder, "ResourceBar1");
  }
  bool init() override;
};
