/*
 * Lists the player's item buffs and keeps the list current while the panel is shown. refresh hands
 * the buffs to the list, whose rows show one buff each and count its time down. A row whose count
 * ends raises "onBuffTimesUp", and the panel removes just that row; a goods-buff view update
 * rebuilds the whole list instead. The observer for those updates lives from onEnter to onExit.
 */
#include "screens/hub/BuffPanel.h"

#include "app/base/GameUtils.h"
#include "app/base/OvTimeManager.h"
#include "app/base/StaticData.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/ViewUpdate.h"
#include "kit/ItemView.h"
#include "kit/OvText.h"
#include "kit/OvTimer.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/LayoutReader.h"
#include "screens/hub/HubPanels.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

// For these two ids the description is completed with a percentage from the player's VIP row, see
// buffText.
constexpr char kVipExpBuff[] = "-3";
constexpr char kVipGoldBuff[] = "-4";

// A live time-out gives the current value; without one the seconds stored in the buff are used,
// and those do not run down here.
int remainingSeconds(const ItemBuffVO* buff) {
  const TimeoutHolder* timeout = buff->timeout ? OvTimeManager::getInstance()->getTimeout(buff->timeout) : nullptr;
  return timeout ? GameUtils::clampToInt(timeout->getRemaining()) : buff->remaining;
}

std::string buffText(const ItemBuffVO* buff) {
  const ItemVO* item = buff->getItem();
  std::string text = item ? item->desc : "";
  const bool exp = buff->getID() == kVipExpBuff;
  if (exp || buff->getID() == kVipGoldBuff) {
    const StructVIP* row = GameModel::getInstance()->getPlayer()->getVIPPower();
    // A description "EXP +" with exploreEXP_buff at 20 reads "EXP +20%". Without a VIP row the
    // bonus is 0 and the text ends in "0%".
    const int bonus = row ? (exp ? row->exploreEXP_buff : row->exploregold_buff) : 0;
    text += std::to_string(bonus) + "%";
  }
  return text;
}

}  // namespace

// BuffListItemRender

bool BuffListItemRender::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  // The row still counts as created without its layout; its pointers stay null and setData skips
  // them.
  if (!layout) return true;
  setSize(layout->getSize());
  if (Widget* placeholder = layout->requireChild<Widget>("bufficon")) icon_ = ItemView::create(placeholder);
  name_ = layout->requireChild<OvText>("buffnameTF");
  if (Widget* label = layout->requireChild<Widget>("bufftime")) timer_ = OvTimer::create(label);
  text_ = layout->requireChild<OvText>("bufftxt");
  return true;
}

void BuffListItemRender::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  const auto* buff = dynamic_cast<ItemBuffVO*>(data);
  if (!buff) return;
  ItemVO* item = buff->getItem();
  if (icon_) icon_->setVO(item);
  if (name_) name_->setText(item ? item->name : "");
  if (text_) text_->setText(buffText(buff));
  if (!timer_) return;
  // The row may have shown another buff before: its count must end first, or it would run on over
  // the text of a permanent buff.
  timer_->startTimer(false);
  if (buff->isPermanent()) {
    timer_->setText(OvLanguage::getInstance()->stringFromKey("ForeverTimeFormat"));
    return;
  }
  // A time already past would be negative, so the count starts from 0 at the lowest.
  timer_->setTime(std::max(0, remainingSeconds(buff)));
  timer_->startTimer(true, kTimerCountDown, {this, &BuffListItemRender::onTimesUp});
}

// The name must match the one the panel registers its handler under in initPanel.
void BuffListItemRender::onTimesUp(OvTimer*) { excuteListElemEvent("onBuffTimesUp"); }

// BuffPanel

bool BuffPanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelBuff;
  return true;
}

void BuffPanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  setAnchorPointToMiddle(hub_panels::screenSize(), {layout});
  layout->setTouchEnabled(true);
  layout->addTouchEventListener({this, &BuffPanel::onTouched});
  if (Widget* placeholder = layout->requireChild<Widget>("List")) {
    list_ = OvList::create(BuffListItemRender::create(), placeholder, OvListDirection::kVertical, false);
    if (list_) list_->setListElemEventHandler({this, &BuffPanel::onBuffTimesUp}, "onBuffTimesUp");
  }
}

void BuffPanel::onEnter() {
  OvPanel::onEnter();
  platform::NotificationCenter::getInstance()->addObserver({this, &BuffPanel::onViewUpdate}, kUpdateViewNotification);
  refresh();
}

void BuffPanel::onExit() {
  platform::NotificationCenter::getInstance()->removeObserver(this, kUpdateViewNotification);
  OvPanel::onExit();
}

void BuffPanel::refresh() {
  // The list gets its own array, so that removing an expired row leaves the player's buffs as they
  // are.
  if (list_) list_->setDataProvider(GameUtils::cloneArray(GameModel::getInstance()->getPlayer()->getGoodsBuffs()));
}

void BuffPanel::onViewUpdate(platform::Object* code) {
  const auto* value = dynamic_cast<platform::Integer*>(code);
  // The notification serves other views too; its code tells whether the goods buffs are meant.
  if (value && value->getValue() == kViewUpdateGoodsBuff) refresh();
}

void BuffPanel::onBuffTimesUp(OvListItemRender* row) {
  if (list_ && row && row->getData()) list_->removeItem(row->getData());
}

void BuffPanel::onTouched(platform::Object* sender, TouchEventType event) { onCloseBtnClicked(sender, event); }
