/*
 * Binds its texts and buttons through initBar, then adds a count-down whose time comes from the AP
 * time-out that the player model names. The timer is started on entering the stage and stopped on
 * leaving it; in between, a notification can set its time again.
 */
#include "kit/ResourceBar2.h"

#include "app/base/GameUtils.h"
#include "app/base/OvTimeManager.h"
#include "kit/OvTimer.h"

namespace {

constexpr int kAPInterval = 360;

}  // namespace

bool ResourceBar2::init() {
  if (!initBar(
          kLayoutFile, {{"GoldTF", Value::kGold}, {"DiamondTF", Value::kDiamond}, {"APTF", Value::kAPOfMax}},
          {{"GetGoldButton", Window::kMining}, {"GetDiamondButton", Window::kCharge}, {"GetAPButton", Window::kBuyAP}},
          {kViewUpdateAP, kViewUpdateGold, kViewUpdateDiamond})) {
    return false;
  }
  // A layout without this child still gives a working bar: timer_ stays null and the later uses
  // test it first.
  if (Widget* placeholder = getLayout()->requireChild<Widget>("APTimer")) timer_ = OvTimer::create(placeholder);
  if (timer_) {
    timer_->setName(kTimerName);
    timer_->setTimeDisplayType(kDisplayMS);
  }
  return true;
}

void ResourceBar2::onEnter() {
  ResourceBarWidget::onEnter();
  if (!timer_) return;
  setTimerToAPTimeout();
  timer_->startTimer(true, kTimerCountDown, {this, &ResourceBar2::resetAPTimer}, kAPInterval);
}

void ResourceBar2::onExit() {
  ResourceBarWidget::onExit();
  if (timer_) timer_->startTimer(false);
}

void ResourceBar2::onResourcesChanged(platform::Object* payload) {
  ResourceBarWidget::onResourcesChanged(payload);
  if (codeOf(payload) == kViewUpdateAPTimer && timer_) setTimerToAPTimeout();
}

void ResourceBar2::setTimerToAPTimeout() {
  const ResourceBarModel* model = ResourceBarModel::get();
  // An id of 0 means no time-out, so the service is not asked and the timer is set to 0, as it is
  // without a model.
  const TimeoutHolder* timeout =
      model && model->getAPTimeoutId() ? OvTimeManager::getInstance()->getTimeout(model->getAPTimeoutId()) : nullptr;
  timer_->setTime(timeout ? GameUtils::clampToInt(timeout->getRemaining()) : 0);
}

void ResourceBar2::resetAPTimer(OvTimer* timer) { timer->setTime(kAPInterval); }
