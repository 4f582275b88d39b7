/*
 * Builds the catalogue from its layout: a view stack with two card lists and a button bar that
 * switches between them. init sets the panel's name and initPanel does the building, leaving out a
 * part whose placeholder the layout lacks. The bar works on the stack by position, so the order of
 * the lists and of the buttons belongs together.
 */
#include "screens/hub/IllustrationsPanel.h"

#include "kit/OvButton.h"
#include "kit/OvViewStack.h"
#include "kit/ToggleButtonBar.h"
#include "platform/ui/LayoutReader.h"
#include "screens/hub/CardIllustrationsLayer.h"
#include "screens/hub/HubPanels.h"

using platform::ui::Widget;

bool IllustrationsPanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelIllustrations;
  return true;
}

void IllustrationsPanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  setAnchorPointToMiddle(hub_panels::screenSize(), {layout});
  if (Widget* placeholder = layout->requireChild<Widget>("ViewStack")) {
    viewStack_ = OvViewStack::create(placeholder);
    // The first tab lists the cards of category 1, the second those of category 0.
    for (const int category : {1, 0}) {
      CardIllustrationsLayer* tab = CardIllustrationsLayer::create(category);
      // The list is recorded here even when the stack could not be made, so getTab(0) gives the
      // list of category 1 and getTab(1) that of category 0.
      tabs_->add(tab);
      if (viewStack_) viewStack_->addView(tab);
    }
  }
  if (Widget* placeholder = layout->requireChild<Widget>("buttonpanel")) {
    tabBar_ = ToggleButtonBar::create(placeholder);
    for (const char* name : {"cardButton", "magicButton"}) {
      if (auto* button = tabBar_ ? tabBar_->requireChild<OvButton>(name) : nullptr) tabBar_->addButton(button, false);
    }
    if (tabBar_) {
      tabBar_->bindViewStack(viewStack_);
      // Selecting comes last, when the buttons are in the bar and the stack is bound, so index 0
      // has both a button and a view.
      tabBar_->setSelectedIndex(0, true);
    }
  }
  if (Widget* back = layout->requireChild<Widget>("BackButton")) {
    back->addTouchEventListener({this, &IllustrationsPanel::onCloseBtnClicked});
  }
}

// With both lists made the valid indexes are 0 and 1; -1 or 2 gives null, as does a call before
// initPanel has filled the array.
CardIllustrationsLayer* IllustrationsPanel::getTab(int index) const {
  return index >= 0 && index < tabs_->count() ? tabs_->at<CardIllustrationsLayer>(index) : nullptr;
}
