#pragma once

#include "platform/ClippingNode.h"
#include "platform/DrawNode.h"
#include "platform/Geometry.h"
#include "platform/ui/Widget.h"

// An inverted clipping node over a filled background: it shows the background everywhere except in its stencil's
// rectangle.
class ClippingNodeWithBG : public platform::ClippingNode {
 public:
  static ClippingNodeWithBG* create() { return platform::make<ClippingNodeWithBG>(); }
  ClippingNodeWithBG();

  platform::DrawNode* getStencilDrawNode() const { return stencilDraw_; }
  platform::DrawNode* getBackground() const { return background_; }
  platform::ColorF getBGColor() const { return bgColor_; }
  void setBGColor(platform::ColorF color) { bgColor_ = color; }

 private:
  platform::Ref<platform::DrawNode> stencilDraw_;
  platform::Ref<platform::DrawNode> background_;
  platform::ColorF bgColor_;
};

// A full-screen dark mask with one see-through hole. Touches outside the hole stop at the mask; touches inside it reach
// the widgets below (the tutorial's focus mask).
class UIScreenMask : public platform::ui::Widget {
 public:
  static UIScreenMask* create() { return platform::makeInitialized<UIScreenMask>(); }
  bool init() override;

  // Used by the next setBGSize().
  void setBGColor(platform::ColorF color);
  void setBGSize(platform::Size size);
  // In the mask's space; a zero rectangle leaves no hole.
  void setVisibleArea(platform::Rect area);
  platform::Rect getVisibleArea() const { return visibleArea_; }

  bool hitTest(platform::Point worldPoint) const override;
  ClippingNodeWithBG* getVirtualRenderer() override { return renderer_; }

 private:
  platform::Ref<ClippingNodeWithBG> renderer_;
  platform::Rect visibleArea_;
};
