#pragma once

#include "platform/ui/Layout.h"

// A layout whose opacity reaches every child, for rows of icons and texts that fade together.
class RGBALayout : public platform::ui::Layout {
 public:
  static RGBALayout* create() { return platform::makeInitialized<RGBALayout>(); }
  // In the placeholder's place, with its position, z-order, size and children. Null for a null placeholder.
  static RGBALayout* create(platform::ui::Widget* placeholder);

  void setOpacity(int opacity) override;
};
