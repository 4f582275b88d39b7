/*
 * Draws a row of page dots by cloning a template button, which the indicator keeps after taking
 * its place in the parent. A new page count rebuilds every dot and places the row afresh, while a
 * new current page only sets the toggles.
 */
#include "kit/PageIndicator.h"

#include "kit/Placeholder.h"
#include "platform/Log.h"

using platform::Size;

PageIndicator* PageIndicator::create(platform::ui::Widget* templateWidget, int gap) {
  if (!platform::require(templateWidget, "PageIndicator::init source can`t be NULL!")) return nullptr;
  auto* button = dynamic_cast<OvButton*>(templateWidget);
  if (!button) {
    platform::logError("PageIndicator: the template %s is not a kit button", templateWidget->getName());
    return nullptr;
  }
  PageIndicator* indicator = platform::makeInitialized<PageIndicator>();
  if (indicator) indicator->adopt(button, gap);
  return indicator;
}

bool PageIndicator::adopt(OvButton* templateButton, int gap) {
  // Kept because the template leaves its parent below, yet later page counts still need its
  // clones, size and position.
  template_ = templateButton;
  gap_ = gap;
  templateButton->setToggle(false);
  setLayoutType(Type::kHorizontal);
  setAnchorPoint({0, 0});
  setPosition(templateButton->getPosition());
  setZOrder(templateButton->getZOrder());
  kit_placeholder::takePlaceInParent(templateButton, this);
  return true;
}

void PageIndicator::setPageCount(unsigned count) {
  if (count == pageCount_) return;
  pageCount_ = count;
  removeAllChildren();
  platform::ui::LinearLayoutParameter* parameter = platform::ui::LinearLayoutParameter::create();
  parameter->setMargin({0, 0, static_cast<float>(gap_), 0});
  parameter->setGravity(platform::ui::LinearLayoutParameter::Gravity::kBottom);
  for (unsigned i = 0; i < count; ++i) {
    auto* dot = dynamic_cast<OvButton*>(template_->clone());
    if (!dot) continue;
    dot->setPressedActionEnabled(false);
    dot->setLayoutParameter(parameter);
    addChild(dot);
  }
  // Sets the toggles of the new dots, and needs pageCount_ to be updated already. A current page
  // beyond the last dot leaves them all off.
  setCurrentPage(currentPage_);

  const Size dot = template_->getSize();
  const float n = static_cast<float>(count);
  // Gaps count only between dots: five dots of 20 with a gap of 10 are 5 * 20 + 10 * 4 = 140 wide.
  const Size size = count == 0 ? Size{0, 0} : Size{n * dot.width + static_cast<float>(gap_) * (n - 1), dot.height};
  setSize(size);
  const platform::Point centre = template_->getPosition();
  // The indicator's anchor is its lower-left corner, hence half the size is taken off: 140 x 20
  // around (320, 40) starts at (250, 30).
  setPosition({centre.x - size.width / 2, centre.y - size.height / 2});
  requestDoLayout();
}

void PageIndicator::setCurrentPage(unsigned page) {
  currentPage_ = page;
  for (unsigned i = 0; i < pageCount_; ++i) {
    if (OvButton* dot = getDot(i)) dot->setToggle(i == page);
  }
}

OvButton* PageIndicator::getDot(unsigned index) const {
  const auto& children = getChildren();
  return index < children.size() ? dynamic_cast<OvButton*>(children[index].get()) : nullptr;
}
