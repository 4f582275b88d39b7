#pragma once

// Stand-ins for classes of the kit and the shell that are written elsewhere at the same time. Each is the least the
// bars, layouts and tabs here need; when the real class lands, its name replaces the stand-in's alias below and
// nothing else changes.

#include <string>

#include "platform/Geometry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

// The kit's button: a button that can be held toggled, showing its pressed image while it is bright.
class KitToggleButton : public platform::ui::Button {
 public:
  static KitToggleButton* create() { return platform::makeInitialized<KitToggleButton>(); }

  bool getToggle() const { return toggle_; }
  void setToggle(bool toggle);

 protected:
  platform::ui::Widget* createCloneInstance() override { return create(); }
  void copySpecialProperties(platform::ui::Widget* source) override;
  void onPressStateChangedToNormal() override;

 private:
  void showToggle();

  bool toggle_ = false;
};

// The kit's text: a white label in the configured system font with a thin black stroke.
using KitText = platform::ui::Label;
KitText* createKitText();

// What a view stack needs of a panel: the panel base implements it (show refuses a panel that may not show now,
// beforeHide runs the close handlers, hide takes the panel off its parent).
class KitPanel : public platform::ui::Widget {
 public:
  virtual bool show(platform::ui::Widget* parent) = 0;
  virtual void beforeHide() = 0;
  virtual void hide(bool flag = false) = 0;
};
