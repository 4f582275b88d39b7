#include "kit/RGBALayout.h"

#include "kit/Placeholder.h"
#include "platform/Log.h"

RGBALayout* RGBALayout::create(platform::ui::Widget* placeholder) {
  if (!platform::require(placeholder, "RGBALayout::create source can`t be NULL")) return nullptr;
  RGBALayout* layout = create();
  layout->setPosition(placeholder->getPosition());
  layout->setSize(placeholder->getSize());
  layout->setZOrder(placeholder->getZOrder());
  // Every child, first to last: taken last first, the children of the row would be drawn and touched in reverse,
  // and a child that is not a widget would be lost with the placeholder.
  kit_placeholder::moveChildrenInOrder(placeholder, layout);
  kit_placeholder::takePlaceInParent(placeholder, layout);
  return layout;
}

void RGBALayout::setOpacity(int opacity) {
  Layout::setOpacity(opacity);
  for (const platform::Ref<platform::Node>& child : getChildren()) child->setOpacity(opacity);
  setBackGroundColorOpacity(getOpacity());
}
