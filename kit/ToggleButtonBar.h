#pragma once

#include "kit/OvButton.h"
#include "kit/OvViewStack.h"
#include "platform/Callback.h"
#include "platform/Containers.h"
#include "platform/ui/Layout.h"

// Tabs: a group of buttons of which one is selected (held toggled). A handler may veto a selection, and a bound view
// stack shows the view of the selected tab.
class ToggleButtonBar : public platform::ui::Layout {
 public:
  // Answers whether the button at that index (-1 for none) may become the selected one.
  using SelectedHandler = platform::Callback<bool(OvButton*, int)>;
  static constexpr int kRedPointTag = 666;

  static ToggleButtonBar* create() { return platform::makeInitialized<ToggleButtonBar>(); }
  // In the placeholder's place, with its layout type (when it is a layout), position, size, z-order and children.
  // Null for a null placeholder.
  static ToggleButtonBar* create(platform::ui::Widget* placeholder);

  // A button joins once; a touch that ends on it selects it, asking the handler and the stack.
  void addButton(OvButton* button, bool addAsChild);
  void removeButton(OvButton* button, bool layoutNow);
  void removeAllButton();
  OvButton* getButtonAt(int index) const;
  bool containsButton(const OvButton* button) const { return buttons_->contains(button); }
  int getButtonCount() const { return buttons_->count(); }
  OvButton* getSelectedButton() const { return selectedButton_; }
  int getSelectedIndex() const { return selectedIndex_; }

  void setSelectedHandler(const SelectedHandler& handler) { selectedHandler_ = handler; }
  // When on, selecting the selected button again asks the handler and the stack again.
  void setStillRunFunction(bool on) { stillRunFunction_ = on; }
  // The stack must outlive the bar's use of it; it is not retained.
  void bindViewStack(OvViewStack* stack) { viewStack_ = stack; }

  // Without runHandler only the look changes: no handler, no stack.
  void setSelectedIndex(int index, bool runHandler);
  void setSelectedButton(OvButton* button, bool runHandler);

  // The red point is the button's child named "remind", else its child of tag 666, else its image's child of that tag.
  void updateRedPointAtIndex(int index, bool on);

 private:
  void onButtonTouched(platform::Object* sender, platform::ui::TouchEventType event);

  platform::Ref<platform::Array> buttons_{platform::Array::create()};
  platform::Ref<OvButton> selectedButton_;
  int selectedIndex_ = -1;
  SelectedHandler selectedHandler_;
  bool stillRunFunction_ = false;
  platform::Weak<OvViewStack> viewStack_;
};
