#pragma once

#include <vector>

#include "platform/Scene.h"
#include "platform/ui/Layout.h"

namespace platform::ui {

// The layer that hands touches to widgets: its root widget (a layout as large as the design area) holds them.
//
// A touch goes to the topmost widget it hits: the last one drawn among the visible, touch-enabled widgets whose
// hitTest() takes the point and whose clipping parents show it (children before their parent, later siblings before
// earlier ones). That widget's onTouchBegan() decides; a refusal ends the touch's dispatch, so no widget below gets
// it. The widgets the touch began on then get its moves and its end. A touch that hits no widget is not claimed, and
// goes to the layers below.
class TouchGroup : public Layer {
 public:
  static TouchGroup* create() { return makeInitialized<TouchGroup>(); }
  TouchGroup();
  virtual bool init();

  Layout* getRootWidget() const { return rootWidget_; }
  void addWidget(Widget* widget) { rootWidget_->addChild(widget); }
  void removeWidget(Widget* widget) { rootWidget_->removeChild(widget); }

  // The widgets the current touch began on, kept alive until it ends.
  const std::vector<Ref<Widget>>& getTouchedWidgets() const { return touchedWidgets_; }

  // The topmost widget at a point in world space that would be offered a touch there, or null.
  Widget* findTouchTarget(Point worldPoint) const;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 private:
  Ref<Layout> rootWidget_;
  std::vector<Ref<Widget>> touchedWidgets_;
};

}  // namespace platform::ui
