/*
 * Draws a filled rectangle through an inverted clipping node, so that the rectangle
 * setVisibleArea() draws into the stencil becomes a hole, and hitTest() claims only the points
 * outside that same rectangle.
 */
#include "kit/UIScreenMask.h"

#include "app/base/GameUtils.h"

using platform::ColorF;

ClippingNodeWithBG::ClippingNodeWithBG()
    : stencilDraw_(platform::DrawNode::create()), background_(platform::DrawNode::create()) {
  setInverted(true);
  setStencil(stencilDraw_);
  addChild(background_);
}

bool UIScreenMask::init() {
  if (!Widget::init()) return false;
  setAnchorPoint({0, 0});
  setTouchEnabled(true);
  renderer_ = ClippingNodeWithBG::create();
  renderer_->setAnchorPoint({0, 0});
  addChild(renderer_);
  return true;
}

void UIScreenMask::setBGColor(ColorF color) { renderer_->setBGColor(color); }

void UIScreenMask::setBGSize(platform::Size size) {
  GameUtils::drawRectForDrawNode(renderer_->getBackground(), size, renderer_->getBGColor(), 1, ColorF{0, 0, 0, 1});
  setSize(size);
}

void UIScreenMask::setVisibleArea(platform::Rect area) {
  visibleArea_ = area;
  platform::DrawNode* stencil = renderer_->getStencilDrawNode();
  // A draw node keeps adding shapes, so without this the former hole would stay open beside the
  // new one.
  stencil->clear();
  if (area == platform::Rect()) return;
  GameUtils::drawRectForDrawNode(stencil, area.size, ColorF{1, 1, 1, 1}, 0, ColorF{});
  stencil->setPosition(area.origin);
}

// The point is converted first because visibleArea_ is kept in the mask's own space.
bool UIScreenMask::hitTest(platform::Point worldPoint) const {
  return !visibleArea_.contains(convertToNodeSpace(worldPoint));
}
