#pragma once

#include "kit/ViewStackPanel.h"
#include "platform/Callback.h"
#include "platform/Containers.h"
#include "platform/ui/Layout.h"

// Panels of which exactly one is shown in the stack's area: the content of tabbed windows. Panels live between
// selections; only the selected one is on show.
class OvViewStack : public platform::ui::Layout {
 public:
  // In the placeholder's place (size, position, z-order). Null for a null placeholder.
  static OvViewStack* create(platform::ui::Widget* placeholder);

  using Layout::init;
  virtual bool init(platform::Size size);

  // Appended, not shown.
  void addView(ViewStackPanel* panel);
  // False, with nothing changed, for the panel already selected or for a panel that refuses to show now.
  bool setSelectedView(ViewStackPanel* panel);
  // None for an index outside the views.
  bool setSelectedIndex(int index);
  ViewStackPanel* getSelectedView() const { return selectedView_; }
  int getSelectedIndex() const { return selectedIndex_; }
  int getViewCount() const { return views_->count(); }
  // Selects none, which hides the panel on show, and forgets every view.
  void removeAllView();

  // Runs after every change of the selected view, with the new one (null for none).
  platform::Callback<void(ViewStackPanel*)> viewChangedHandler;

 private:
  platform::Ref<platform::Array> views_{platform::Array::create()};
  platform::Ref<ViewStackPanel> selectedView_;
  int selectedIndex_ = -1;
};
