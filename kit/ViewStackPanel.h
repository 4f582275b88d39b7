#pragma once

#include "platform/ui/Widget.h"

// What a view stack needs of a panel: the panel base implements it (show refuses a panel that may not show now,
// beforeHide runs the close handlers, hide takes the panel off its parent).
class ViewStackPanel : public platform::ui::Widget {
 public:
  virtual bool show(platform::ui::Widget* parent) = 0;
  virtual void beforeHide() = 0;
  virtual void hide(bool flag = false) = 0;
};
