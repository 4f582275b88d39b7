/*
 * Builds the hub's tabs from the server's open flags and scrolls them with two arrows. Buttons are
 * taken out of the layout once and kept in availableButtons_, then put back into the bar for the
 * open activities, each paired with a newly made panel in the view stack. Red points are set
 * before the tabs are arranged, because marked ones go first. Later notifications change the marks
 * but not the order, which waits for the next answer to HTTP_SEND_Enter().
 */
#include "screens/events/ExcitingActivitiesPanel.h"

#include <rapidjson/document.h>

#include <array>
#include <cmath>

#include "app/base/GameUtils.h"
#include "data/RemindFunction.h"
#include "data/ViewUpdate.h"
#include "kit/OvButton.h"
#include "kit/OvViewStack.h"
#include "kit/ResourceBar2.h"
#include "kit/ToggleButtonBar.h"
#include "net/StoreNetWork.h"
#include "platform/Action.h"
#include "platform/Director.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ScrollView.h"
#include "screens/events/ActivityScreens.h"
#include "screens/events/ChargeRewardLayer.h"
#include "screens/events/EventsAnnouncementsPanel.h"
#include "screens/events/ExcitingActivitiesDragonPanel.h"
#include "screens/events/ExcitingActivitiesGrowingPanel.h"
#include "screens/events/ExcitingActivitiesSevenLandingPanel.h"
#include "screens/events/ExcitingActivitiesSharePanel.h"
#include "screens/events/ExcitingActivitiesShops.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

// These wrappers exist because a pointer to a function returning a derived panel does not convert
// to one returning OvPanel*, so the create() functions cannot go in the table directly.
OvPanel* createVipPackage() { return ExcitingActivitiesVipPackagePanel::create(); }
OvPanel* createDragon() { return ExcitingActivitiesDragonPanel::create(); }
OvPanel* createChargeReward() { return ChargeRewardLayer::create(); }
OvPanel* createSevenLanding() { return ExcitingActivitiesSevenLandingPanel::create(); }
OvPanel* createGrowing() { return ExcitingActivitiesGrowingPanel::create(); }
OvPanel* createShare() { return ExcitingActivitiesSharePanel::create(); }
OvPanel* createCardPackage() { return ExcitingActivitiesCardPackage::create(); }
OvPanel* createAnnouncements() { return EventsAnnouncementsPanel::create(); }

// Who makes the panel of each tab, by index.
constexpr std::array<OvPanel* (*)(), ExcitingActivitiesPanel::kTabCount> kTabCreators{
    &createVipPackage, &createDragon, &createChargeReward, &createSevenLanding,
    &createGrowing,    &createShare,  &createCardPackage,  &createAnnouncements};

// The arrows bob for as long as they live.
void bob(Widget* arrow) {
  if (!arrow) return;
  using namespace platform::action;
  // The two moves cancel out, 5 right and 5 left, so the arrow does not drift over many rounds.
  arrow->runAction(repeatForever(sequence({moveBy(0.5f, {5, 0}), moveBy(0.5f, {-5, 0})})));
}

}  // namespace

bool ExcitingActivitiesPanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelExcitingActivities;
  return true;
}

void ExcitingActivitiesPanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  setAnchorPointToMiddle(platform::Director::getInstance()->getDesignSize(), {layout});
  dragLayer_ = layout->requireChild<platform::ui::ScrollView>("ActivityButtonDragLayer");
  if (dragLayer_) dragLayer_->setTouchEnabled(true);
  if (Widget* placeholder = layout->requireChild<Widget>("ActivityButton")) bar_ = ToggleButtonBar::create(placeholder);
  if (Widget* placeholder = layout->requireChild<Widget>("ViewStack")) stack_ = OvViewStack::create(placeholder);
  if (bar_) {
    // Each tab takes a quarter of the bar's designed width: 400 gives steps of 100. Both the
    // placing of tabs and the arrows count in this unit.
    tabWidth_ = bar_->getSize().width / 4;
    if (stack_) bar_->bindViewStack(stack_);
    // Works on a copy, since removeChild() changes the bar's own list while the loop runs. The
    // Refs also keep each button alive as it moves from the bar to availableButtons_.
    std::vector<platform::Ref<platform::Node>> children(bar_->getChildren().begin(), bar_->getChildren().end());
    for (const auto& child : children) {
      if (auto* button = dynamic_cast<OvButton*>(child.get())) {
        availableButtons_->add(button);
        bar_->removeChild(button);
      }
    }
  }
  left_ = layout->requireChild<Widget>("LeftButton");
  right_ = layout->requireChild<Widget>("RightButton");
  bob(left_);
  bob(right_);
  if (left_) left_->addTouchEventListener({this, &ExcitingActivitiesPanel::onLeftBtnClicked});
  if (right_) right_->addTouchEventListener({this, &ExcitingActivitiesPanel::onRightBtnClicked});
  // Looked up with getChildByName, and the panel works without it.
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
  if (Widget* back = layout->requireChild<Widget>("BackButton")) {
    back->addTouchEventListener({this, &ExcitingActivitiesPanel::onCloseBtnClicked});
  }
}

void ExcitingActivitiesPanel::onEnter() {
  OvPanel::onEnter();
  // Paired with the removal in onExit(), so the panel is notified only while it is on stage.
  platform::NotificationCenter::getInstance()->addObserver({this, &ExcitingActivitiesPanel::onUpdateView},
                                                           kUpdateViewNotification);
  // Every entry requests the flags again, and a good answer rebuilds the tabs with new panels.
  HTTP_SEND_Enter();
}

void ExcitingActivitiesPanel::onExit() {
  platform::NotificationCenter::getInstance()->removeObserver(this, kUpdateViewNotification);
  OvPanel::onExit();
}

void ExcitingActivitiesPanel::onFirstShow() {
  OvPanel::onFirstShow();
  selectFirstTabWhenNone();
}

void ExcitingActivitiesPanel::HTTP_SEND_Enter() {
  ExcitingActivitiesNetWork::getInstance()->enterExcAct({this, &ExcitingActivitiesPanel::HTTP_RECEIVE_Enter});
}

void ExcitingActivitiesPanel::HTTP_RECEIVE_Enter(const rapidjson::Value& answer, const std::string&) {
  // Without the open flags the tabs stay as they are, rather than every tab going.
  const auto flags = GameUtils::SafeFindString(activity_screens::first(answer), "open");
  if (activity_screens::status(answer) == 0 && flags && bar_ && stack_) {
    // Bar and stack are emptied together and refilled in the same order, so the position of a tab
    // is also the position of its view.
    bar_->removeAllButton();
    stack_->removeAllView();
    open_.clear();
    // The flags are listed by tab index: "1,0,1" opens tabs 0 and 2.
    for (const std::string& flag : GameUtils::split(*flags, ",")) open_.push_back(GameUtils::string2int(flag));
    // Has to run after open_ is filled, as closed tabs are skipped, and before the sorting below,
    // which reads the marks from the buttons.
    redPointUpdate(nullptr);
    std::vector<std::pair<OvButton*, OvPanel*>> marked;
    // Each group keeps the index order. With tabs 0, 1 and 2 open and only 2 marked, the row reads
    // 2, 0, 1.
    std::vector<std::pair<OvButton*, OvPanel*>> plain;
    // Bounded on both sides: a short list leaves the later tabs closed, and flags beyond the known
    // tabs are ignored.
    for (int index = 0; index < kTabCount && index < static_cast<int>(open_.size()); ++index) {
      if (open_[index] == 0) continue;
      OvButton* button = getBtnFromAvailableBtns("Button" + std::to_string(index));
      // A panel that cannot be made (its layout missing) leaves its tab out.
      OvPanel* panel = kTabCreators[static_cast<std::size_t>(index)]();
      if (!button || !panel) continue;
      (isRemindVisible(button) ? marked : plain).emplace_back(button, panel);
    }
    float x = 0;
    for (const auto* group : {&marked, &plain}) {
      for (const auto& [button, panel] : *group) {
        // x counts the tabs actually added, so closed or skipped ones leave no gap.
        button->setPosition({x, button->getPosition().y});
        x += tabWidth_;
        bar_->addButton(button, true);
        stack_->addView(panel);
      }
    }
    if (dragLayer_) {
      // Never narrower than the visible area, even when there are few tabs.
      dragLayer_->setInnerContainerSize({std::max(x, dragLayer_->getSize().width), bar_->getSize().height});
    }
  }
  showRandL();
  selectFirstTabWhenNone();
}

void ExcitingActivitiesPanel::selectFirstTabWhenNone() {
  // A selection of 0 or more is left alone. This runs both on first show and after each answer, as
  // either may come first.
  if (bar_ && bar_->getSelectedIndex() < 0) bar_->setSelectedIndex(0, true);
}

bool ExcitingActivitiesPanel::hasRedPoint(int index) {
  const RemindFunction* remind = RemindFunction::getInstance();
  switch (index) {
    case 0: return remind->getFlag(kViewUpdateVIPPoint);
    case 1: return remind->getFlag(kViewUpdateRewardPoint);
    // This tab has two sources, and either one is enough to mark it.
    case 2: return remind->getFlag(kViewUpdateRechargePoint) || remind->getFlag(kViewUpdateChargeReward);
    case 3: return remind->getFlag(kViewUpdateLoginPoint);
    case 4: return remind->getFlag(kViewUpdateGrowPoint);
    case 5: return remind->getFlag(kViewUpdateSharePoint);
    default: return false;
  }
}

void ExcitingActivitiesPanel::redPointUpdate(platform::Object*) {
  // Stops at 5 because hasRedPoint() knows no flags for tabs 6 and 7; their marks stay as they
  // were.
  for (int index = 0; index <= 5 && index < static_cast<int>(open_.size()); ++index) {
    if (open_[index] == 0) continue;
    if (OvButton* button = getBtnFromAvailableBtns("Button" + std::to_string(index))) {
      setRemindVisible(button, hasRedPoint(index));
    }
  }
}

void ExcitingActivitiesPanel::onUpdateView(platform::Object* object) {
  const auto* code = dynamic_cast<platform::Integer*>(object);
  if (!code) return;
  const int value = code->getValue();
  // The range test relies on the numeric order of the codes, so a code inserted between its two
  // ends is also taken as a red point update.
  if (value == kViewUpdateChargeReward || (value >= kViewUpdateVIPPoint && value <= kViewUpdateRechargePoint)) {
    redPointUpdate(object);
  }
}

OvButton* ExcitingActivitiesPanel::getBtnFromAvailableBtns(const std::string& name) const {
  for (const auto& object : *availableButtons_) {
    // The plain cast holds because initPanel() adds nothing but OvButtons to this array.
    auto* button = static_cast<OvButton*>(object.get());
    if (button->getName() == name) return button;
  }
  return nullptr;
}

void ExcitingActivitiesPanel::setRemindVisible(OvButton* button, bool visible) {
  if (Widget* remind = button ? button->getChildByName("remind") : nullptr) remind->setVisible(visible);
}

bool ExcitingActivitiesPanel::isRemindVisible(OvButton* button) {
  const Widget* remind = button ? button->getChildByName("remind") : nullptr;
  // A button without a "remind" child counts as unmarked, so it is placed in the plain group.
  return remind && remind->isVisible();
}

float ExcitingActivitiesPanel::contentX() const {
  return dragLayer_ ? dragLayer_->getInnerContainer()->getPosition().x : 0;
}

float ExcitingActivitiesPanel::contentRight() const {
  return dragLayer_ ? dragLayer_->getInnerContainerSize().width : 0;
}

void ExcitingActivitiesPanel::moveContentTo(float x) {
  if (!dragLayer_) return;
  Widget* content = dragLayer_->getInnerContainer();
  content->setPosition({x, content->getPosition().y});
}

void ExcitingActivitiesPanel::showRandL() {
  const float x = contentX();
  // The content's x is 0 at the start and goes negative as it scrolls. With 8 tabs of 100, the
  // right arrow shows at 0 because 500 < 800, and goes at -300 because 500 < 500 is false.
  if (left_) left_->setVisible(x < 0);
  if (right_) right_->setVisible(kShownTabs * tabWidth_ < contentRight() + x);
}

void ExcitingActivitiesPanel::onLeftBtnClicked(platform::Object*, TouchEventType event) {
  // The width test protects the division below, as tabWidth_ is 0 when the bar was not created.
  if (event != TouchEventType::kEnded || tabWidth_ <= 0) return;
  showRandL();
  const int n = static_cast<int>(contentX() / tabWidth_);
  // The cast drops the fraction towards zero, so the content lands on a whole tab: from -250, n is
  // -2 and the content moves to -100.
  if (n < 0) moveContentTo(n * tabWidth_ + tabWidth_);
  showRandL();
}

void ExcitingActivitiesPanel::onRightBtnClicked(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded || tabWidth_ <= 0) return;
  showRandL();
  // Snaps to a tab edge before stepping: from -250, c is -200, and with 8 tabs of 100 the content
  // moves to -300. The test below stops the step once the last tab is in view.
  const float c = static_cast<int>(contentX() / tabWidth_) * tabWidth_;
  if (kShownTabs * tabWidth_ < contentRight() + c) moveContentTo(c - tabWidth_);
  showRandL();
}
