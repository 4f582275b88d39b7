/*
 * Builds a window in which a button bar switches between four panels held in a view stack. One
 * index ties together a panel in views_, its button, its red point and its place in the Tab enum,
 * so the four must keep the same order. Entering selects the meal tab, while showing the window or
 * an update notification recomputes the red points from the reminder flags and the features open
 * to the player. The guide can point at a tab button chosen by the step's data.
 */
#include "screens/events/HuodongLayer.h"

#include <cstdlib>
#include <string>

#include "data/GameModel.h"
#include "data/GoodsVO.h"
#include "data/PlayerVO.h"
#include "data/RemindFunction.h"
#include "data/ViewUpdate.h"
#include "kit/OvButton.h"
#include "kit/OvViewStack.h"
#include "kit/ResourceBar2.h"
#include "kit/ToggleButtonBar.h"
#include "platform/Director.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/LayoutReader.h"
#include "screens/events/HuodongBossPanel.h"
#include "screens/events/HuodongGetApPanel.h"
#include "screens/events/HuodongWorshipPanel.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"
#include "screens/shop/StoreLayer.h"

using platform::ui::Widget;

HuodongLayer::~HuodongLayer() { platform::NotificationCenter::getInstance()->removeAllObservers(this); }

bool HuodongLayer::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelHuodong;
  setComponentName(kComponentName);
  // Observed from init until destruction, not just while on stage, so a red point can change while
  // the window is hidden.
  platform::NotificationCenter::getInstance()->addObserver({this, &HuodongLayer::redPointUpdate},
                                                           kUpdateViewNotification);
  return true;
}

void HuodongLayer::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  setAnchorPointToMiddle(platform::Director::getInstance()->getDesignSize(), {layout});
  if (auto* close = layout->requireChild<Widget>("closeBtn")) {
    close->addTouchEventListener({this, &HuodongLayer::onCloseBtnClicked});
  }
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
  for (const char* hidden : {"leftIndicator", "rightIndicator"}) {
    if (Widget* indicator = layout->getChildByName(hidden)) indicator->setVisible(false);
  }
  stack_ = OvViewStack::create(layout->requireChild<Widget>("ViewStack"));
  tabs_ = ToggleButtonBar::create(layout->requireChild<Widget>("buttonpanel"));
  if (!stack_ || !tabs_) return;
  tabs_->bindViewStack(stack_);
  // The order of these four lines must follow the Tab enum: getTab, the stack and the red points
  // look panels up by that position.
  views_->add(HuodongGetApPanel::create());
  views_->add(StoreLayer::create());
  views_->add(HuodongBossPanel::create());
  views_->add(HuodongWorshipPanel::create());
  for (int i = 0; i < kTabCount; ++i) {
    // The view goes in before the button is looked up, so a missing button does not shift the
    // stack positions of later tabs.
    stack_->addView(getTab(i));
    auto* button = tabs_->getChild<OvButton>("Button" + std::to_string(i));
    if (!button) {
      platform::require(false, "the event window's tab button is missing");
      // redPoints_[i] stays null here, and redPointUpdate skips it.
      continue;
    }
    tabs_->addButton(button, false);
    redPoints_[i] = button->getChildByName("remind");
  }
}

OvPanel* HuodongLayer::getTab(int index) const {
  return index >= 0 && index < views_->count() ? views_->at<OvPanel>(index) : nullptr;
}

void HuodongLayer::onEnter() {
  OvPanel::onEnter();
  // This runs on entering the stage, so a caller that wants another tab has to select it after
  // that.
  setShowingPanelIndex(kTabGetAp);
}

void HuodongLayer::onShow(OvPanel* closedPanel) {
  OvPanel::onShow(closedPanel);
  redPointUpdate();
}

void HuodongLayer::onFirstShow() {
  OvPanel::onFirstShow();
  registerGuideComponent();
}

void HuodongLayer::setShowingPanelIndex(int index) {
  if (tabs_) tabs_->setSelectedIndex(index, true);
}

void HuodongLayer::refresh() {
  // The cast gives null when there is no stack, no selected view or another tab in front, and then
  // nothing is renewed.
  if (auto* store = dynamic_cast<StoreLayer*>(stack_ ? stack_->getSelectedView() : nullptr)) store->refresh();
}

void HuodongLayer::redPointUpdate(platform::Object*) {
  if (!tabs_) return;
  RemindFunction* remind = RemindFunction::getInstance();
  PlayerVO* player = GameModel::getInstance()->getPlayer();
  // Listed in Tab order. The last three need both the reminder flag and the unlocked feature; the
  // meal needs its flag alone.
  const bool on[kTabCount] = {
      remind->getGetAPRemind(),
      remind->getFlag(kViewUpdateMysteryPoint) && player->isGameFuctionAvailable(GameFuction::kTrader),
      remind->getFlag(kViewUpdateWorldBossPoint) && player->isGameFuctionAvailable(GameFuction::kBoss),
      remind->getFlag(kViewUpdateWorshipPoint) && player->isGameFuctionAvailable(GameFuction::kYingxiongbang)};
  for (int i = 0; i < kTabCount; ++i) {
    if (redPoints_[i]) redPoints_[i]->setVisible(on[i]);
  }
}

void HuodongLayer::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  GuideManager* guide = GuideManager::getInstance();
  // With subSeq 1 the extra data is the tab's index: "2" gives the world boss button. atoi turns
  // text without a number into 0, the meal tab.
  Widget* target = step->subSeq == 1 && tabs_ ? tabs_->getButtonAt(std::atoi(step->extraData.c_str())) : nullptr;
  guide->setTargetWidget(target);
  if (!target) return;
  guide->showScreenMask(target, nullptr);
  const platform::Rect hole = guide->getMaskedArea();
  // The indicator goes to the centre of the hole: an origin x of 100 and a width of 80 give 140.
  guide->showClickIndicator({hole.origin.x + hole.size.width / 2, hole.origin.y + hole.size.height / 2}, step->text,
                            step->textPos);
}
