/*
 * Builds a window of three tabs and keeps the reminder marks on two of them current. A tab bar
 * bound to a view stack switches between the panels. While the window is on stage it listens for
 * view-update notifications and rereads RemindFunction for the mark concerned. The guide can also
 * drive it, by opening the level rewards tab and moving on to its next step.
 */
#include "screens/events/TargetRewardPanel.h"

#include "data/RemindFunction.h"
#include "data/ViewUpdate.h"
#include "kit/OvButton.h"
#include "kit/OvViewStack.h"
#include "kit/ResourceBar2.h"
#include "kit/ToggleButtonBar.h"
#include "platform/Director.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/LayoutReader.h"
#include "screens/events/GiftRewardPanel.h"
#include "screens/events/LevelRewardLayer.h"
#include "screens/events/SignInRewardLayer.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"

using platform::ui::Widget;

bool TargetRewardPanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelTargetReward;
  setComponentName("TargetRewardPanel");
  return true;
}

void TargetRewardPanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  setAnchorPointToMiddle(platform::Director::getInstance()->getDesignSize(), {layout});
  if (Widget* placeholder = layout->requireChild<Widget>("ViewStack")) stack_ = OvViewStack::create(placeholder);
  if (stack_) {
    // The order is the tab order: the views line up with menu0Button to menu2Button, and the level
    // rewards must stay second for kLevelRewardTab to hold.
    stack_->addView(SignInRewardLayer::create());
    stack_->addView(LevelRewardLayer::create());
    stack_->addView(GiftRewardPanel::create());
  }
  if (Widget* placeholder = layout->requireChild<Widget>("buttonBar")) bar_ = ToggleButtonBar::create(placeholder);
  if (bar_) {
    for (int i = 0; i < kTabs; ++i) {
      if (auto* button = bar_->requireChild<OvButton>("menu" + std::to_string(i) + "Button")) {
        bar_->addButton(button, false);
      }
    }
    if (stack_) bar_->bindViewStack(stack_);
    lvRewardRemind_ = bar_->requireChild<Widget>("LvRewardRemind");
    signInRemind_ = bar_->requireChild<Widget>("SignInRemind");
  }
  if (Widget* back = layout->requireChild<Widget>("BackButton")) {
    back->addTouchEventListener({this, &TargetRewardPanel::onCloseBtnClicked});
  }
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
}

void TargetRewardPanel::onFirstShow() {
  OvPanel::onFirstShow();
  if (GuideManager::getInstance()->isSetup()) registerGuideComponent();
  // Opens the first tab only if none is selected yet, so a selection made earlier is kept.
  if (bar_ && bar_->getSelectedIndex() < 0) bar_->setSelectedIndex(0, true);
}

void TargetRewardPanel::onEnter() {
  OvPanel::onEnter();
  // Added on entering and removed on leaving, so a window off stage gets no updates. The two calls
  // that follow catch up on changes made in the meantime.
  platform::NotificationCenter::getInstance()->addObserver({this, &TargetRewardPanel::onUpdateView},
                                                           kUpdateViewNotification);
  showLevelRewardRemind();
  showSignInRemind();
}

void TargetRewardPanel::onExit() {
  platform::NotificationCenter::getInstance()->removeObserver(this, kUpdateViewNotification);
  OvPanel::onExit();
}

void TargetRewardPanel::showLevelRewardRemind() {
  if (lvRewardRemind_) lvRewardRemind_->setVisible(RemindFunction::getInstance()->getFlag(kViewUpdateLevelReward));
}

void TargetRewardPanel::showSignInRemind() {
  // The flag has the opposite sense of the level reward one: the mark shows until the player has
  // signed in.
  if (signInRemind_) signInRemind_->setVisible(!RemindFunction::getInstance()->getHasSignedIn());
}

// Only the level reward code refreshes that tab's mark. Any other code, and an object that is null
// or not an Integer, refreshes the sign-in mark, which is harmless since it just rereads the flag.
void TargetRewardPanel::onUpdateView(platform::Object* object) {
  const auto* code = dynamic_cast<platform::Integer*>(object);
  if (code && code->getValue() == kViewUpdateLevelReward) {
    showLevelRewardRemind();
  } else {
    showSignInRemind();
  }
}

void TargetRewardPanel::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  // Only sub-step 1 belongs to this window. The tab is switched before the guide advances, so the
  // next step begins with the level rewards selected.
  if (step->subSeq != 1) return;
  if (bar_) bar_->setSelectedIndex(kLevelRewardTab, true);
  GuideManager::getInstance()->nextStep(-1);
}
