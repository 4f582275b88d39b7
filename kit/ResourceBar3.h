#pragma once

#include "kit/ResourceBarWidget.h"

// The resource strip of "_com_resourceBar3.json": gold alone, with the mining window behind its button.
class ResourceBar3 : public ResourceBarWidget {
 public:
  static constexpr char kLayoutFile[] = "_com_resourceBar3.json";

  static ResourceBar3* create() { return platform::makeInitialized<ResourceBar3>(); }
  // In the placeholder's place: its position and z-order, in its parent.
  static ResourceBar3* create(platform::ui::Widget* placeholder) {
    return createInPlaceOf<ResourceBar3>(placeholder, "ResourceBar3");
  }
  bool init() override;
};
