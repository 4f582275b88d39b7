/*
 * Shows the AP figures from the player, the store and the running AP time-out. initPanel binds the
 * layout's widgets; refresh, run on each entry, writes the texts and restarts both countdowns from
 * a single ApTimeout reading, so the two agree. After that the timers count by themselves, and the
 * next-point timer reaching zero redraws the server time.
 */
#include "screens/hub/ApTipsPanel.h"

#include "app/base/GameUtils.h"
#include "app/base/OvTimeManager.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/StoreFunction.h"
#include "kit/OvText.h"
#include "kit/OvTimer.h"
#include "platform/ui/LayoutReader.h"
#include "screens/hub/HubPanels.h"

using platform::ui::Widget;

namespace {

// The player's AP time-out: its interval and the whole seconds left to the next point.
struct ApTimeout {
  int interval = PlayerVO::kAPInterval;
  int remaining = 0;
};

// Timer id 0 means that no time-out is held. Then, or when the id is no longer known, the defaults
// stand: the standard interval and 0 seconds left.
ApTimeout apTimeout(PlayerVO* player) {
  ApTimeout result;
  const unsigned id = player->getAPTimer();
  if (const TimeoutHolder* timeout = id ? OvTimeManager::getInstance()->getTimeout(id) : nullptr) {
    result.interval = static_cast<int>(timeout->getInterval());
    result.remaining = GameUtils::clampToInt(timeout->getRemaining());
  }
  return result;
}

}  // namespace

bool ApTipsPanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelApTips;
  return true;
}

void ApTipsPanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  // Without a layout the widget pointers stay null, which is why refresh tests each one before
  // use.
  if (!layout) return;
  setAnchorPointToMiddle(hub_panels::screenSize(), {layout});
  time_ = layout->requireChild<OvText>("TimeTF");
  buyTime_ = layout->requireChild<OvText>("BuyTimeTF");
  apTime_ = layout->requireChild<OvText>("ApTimeTF");
  if (Widget* label = layout->requireChild<Widget>("NextApGetTF")) {
    nextAp_ = OvTimer::create(label);
    if (nextAp_) nextAp_->setTimeDisplayType(kDisplayMS);
  }
  if (Widget* label = layout->requireChild<Widget>("AllApTF")) {
    allAp_ = OvTimer::create(label);
    if (allAp_) allAp_->setTimeDisplayType(kDisplayHMS);
  }
}

void ApTipsPanel::onEnter() {
  OvPanel::onEnter();
  refresh();
}

void ApTipsPanel::refresh() {
  PlayerVO* player = GameModel::getInstance()->getPlayer();
  const StoreFunction* store = StoreFunction::getInstance();
  const ApTimeout timeout = apTimeout(player);
  if (time_) time_->setText(GameUtils::getHMSTimeString(OvTimeManager::getInstance()->getTodayPassedTime()));
  if (buyTime_)
    buyTime_->setText(std::to_string(store->getBuyAPTimes()) + "/" + std::to_string(store->GetBuyAPMaxTimes()));
  if (apTime_) apTime_->setText(GameUtils::getMSTimeString(timeout.interval));
  if (nextAp_) {
    // refresh can run while an earlier count is going, so the timer is stopped before its new time
    // is set.
    nextAp_->startTimer(false);
    nextAp_->setTime(timeout.remaining);
    nextAp_->startTimer(true, kTimerCountDown, {this, &ApTipsPanel::onNextApZero}, timeout.interval);
  }
  if (allAp_) {
    // The energy comes from the server: the wait is counted wide and limited, never overflowed.
    const long long missing = static_cast<long long>(player->getMaxAP()) - player->getAP();
    allAp_->startTimer(false);
    // The point under way needs only the remaining seconds, each further one a whole interval.
    // With 47 of 50 AP, an interval of 300 and 120 seconds left: 2 * 300 + 120 = 720 seconds. AP
    // at or above the maximum gives 0, and the timer then stays stopped.
    allAp_->setTime(missing > 0 ? GameUtils::clampToInt((missing - 1) * timeout.interval + timeout.remaining) : 0);
    if (missing > 0) allAp_->startTimer(true, kTimerCountDown);
  }
}

// The count goes on from the interval by itself; the texts of today's values are redrawn with it.
void ApTipsPanel::onNextApZero(OvTimer*) {
  if (time_) time_->setText(GameUtils::getHMSTimeString(OvTimeManager::getInstance()->getTodayPassedTime()));
}
