/*
 * Shows the player's cards and items as two tabs, with red points on the tab buttons and support
 * for guide steps. The bar is bound to the view stack, so selecting a tab also changes the page.
 * Coming back to the panel refreshes the visible list if its data was flagged as changed. The red
 * points are worked out anew on each show and on each view update notification.
 */
#include "screens/cards/PlayerPackagePanel.h"

#include "data/ItemVO.h"
#include "data/PlayersItemFunction.h"
#include "data/ViewUpdate.h"
#include "kit/OvButton.h"
#include "kit/OvList.h"
#include "kit/OvViewStack.h"
#include "kit/ResourceBar2.h"
#include "kit/ToggleButtonBar.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardListPanel.h"
#include "screens/cards/CardListPanelLIR.h"
#include "screens/cards/CardPowerUpRules.h"
#include "screens/cards/ItemListPanel.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"

using platform::ui::Widget;

// The notification centre must not keep calling redPointUpdate() on a destroyed panel.
PlayerPackagePanel::~PlayerPackagePanel() { platform::NotificationCenter::getInstance()->removeAllObservers(this); }

bool PlayerPackagePanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelPlayerPackage;
  setComponentName("PlayerPackagePanel");
  return true;
}

void PlayerPackagePanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  closeButton_ = layout->requireChild<OvButton>("CloseButton");
  if (closeButton_) closeButton_->addTouchEventListener({this, &PlayerPackagePanel::onCloseBtnClicked});
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
  cardList_ = CardListPanel::create();
  itemList_ = ItemListPanel::create();
  if (Widget* placeholder = layout->requireChild<Widget>("ViewStack")) {
    stack_ = OvViewStack::create(placeholder);
    if (stack_) {
      // Views and buttons are added in the same order, cards then items, so that one index means
      // the same tab in both.
      stack_->addView(cardList_.get());
      stack_->addView(itemList_.get());
    }
  }
  if (Widget* placeholder = layout->requireChild<Widget>("buttonpanel")) {
    tabs_ = ToggleButtonBar::create(placeholder);
    for (const char* name : {"CardButton", "ItemsButton"}) {
      if (auto* button = tabs_ ? tabs_->requireChild<OvButton>(name) : nullptr) tabs_->addButton(button, false);
    }
    if (tabs_ && stack_) tabs_->bindViewStack(stack_);
  }
  platform::NotificationCenter::getInstance()->addObserver({this, &PlayerPackagePanel::redPointUpdate},
                                                           kUpdateViewNotification);
}

void PlayerPackagePanel::onEnter() {
  OvPanel::onEnter();
  setShowingPanelIndex(kCardTab);
}

void PlayerPackagePanel::onExit() {
  unregisterGuideComponent();
  OvPanel::onExit();
}

void PlayerPackagePanel::setShowingPanelIndex(int index) {
  if (tabs_) tabs_->setSelectedIndex(index, true);
}

void PlayerPackagePanel::onShow(OvPanel* closedPanel) {
  OvPanel::onShow(closedPanel);
  PanelWatcher* watcher = PanelWatcher::getInstance();
  // Without a stack the index is -1, so neither list is refreshed.
  const int shown = stack_ ? stack_->getSelectedIndex() : -1;
  if (shown == kCardTab && watcher->hasDataChanged("CardUp")) {
    // Clearing the flag keeps the next show from rebuilding the card list again without a new
    // change.
    watcher->markDataUpdated("CardUp");
    cardList_->refresh();
  } else if (shown == kItemTab && watcher->hasDataChanged("ItemCountChanged")) {
    itemList_->refresh();
  }
  // The guide component is registered when the panel is shown without another panel having closed,
  // and onExit() unregisters it.
  if (!closedPanel) registerGuideComponent();
  redPointUpdate();
}

bool PlayerPackagePanel::cardRedPoint() {
  // One card with a red point is enough, so the search stops there; with no owned cards the tab
  // stays unmarked.
  for (const CardVO* card : card_powerup::ownedCards()) {
    if (card_powerup::anyRedPoint(card)) return true;
  }
  return false;
}

bool PlayerPackagePanel::itemRedPoint() {
  for (const auto& entry : *PlayersItemFunction::getInstance()->getItems()) {
    const auto* item = dynamic_cast<ItemVO*>(entry.value.get());
    // An owned item of type 2 or 3 lights the tab. Entries that are no ItemVO are passed over.
    if (item && (item->itype == 2 || item->itype == 3)) return true;
  }
  return false;
}

void PlayerPackagePanel::redPointUpdate(platform::Object* /*code*/) {
  if (!tabs_) return;
  tabs_->updateRedPointAtIndex(kCardTab, cardRedPoint());
  tabs_->updateRedPointAtIndex(kItemTab, itemRedPoint());
}

// Picks the widget the guide points at. Step 1 depends on its order: the card tab is opened, the
// step's card is moved to the front, and then row 0 is that card's row, whose power-up button
// becomes the target. Step 2 points at the item tab and step 4 at the close button. For other
// steps, or when the row or tab bar is missing, the target passed on is null.
void PlayerPackagePanel::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  Widget* target = nullptr;
  if (step->subSeq == 1) {
    setShowingPanelIndex(kCardTab);
    cardList_->insertItemToFirst(step->extraData);
    if (auto* row = dynamic_cast<CardListPanelLIR*>(cardList_->getItemRenderByIndex(0)))
      target = row->getPowerUpButton();
  }
  if (step->subSeq == 2 && tabs_) target = tabs_->getButtonAt(kItemTab);
  if (step->subSeq == 4) target = closeButton_;
  card_powerup::maskAndIndicate(target, step);
}
