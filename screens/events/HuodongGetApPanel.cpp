/*
 * Offers a single food button that claims an AP meal from the server. Whether the button shows is
 * decided by the meal flag in RemindFunction, which refresh() reads on entering and again when an
 * update notification carries the meal's code. A tap sends the request, and the answer adds the
 * AP, clears the flag and hides the button.
 */
#include "screens/events/HuodongGetApPanel.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/RemindFunction.h"
#include "data/ViewUpdate.h"
#include "net/StoreNetWork.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardScreenTexts.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

HuodongGetApPanel::~HuodongGetApPanel() { platform::NotificationCenter::getInstance()->removeAllObservers(this); }

void HuodongGetApPanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if ((foodButton_ = layout->requireChild<Widget>("FoodButton"))) {
    foodButton_->addTouchEventListener({this, &HuodongGetApPanel::onFoodBtnClick});
  }
}

void HuodongGetApPanel::onEnter() {
  OvPanel::onEnter();
  // Observed only between onEnter and onExit; the refresh below picks up a flag that changed while
  // the panel was away.
  platform::NotificationCenter::getInstance()->addObserver({this, &HuodongGetApPanel::onGetAPRemindChanged},
                                                           kUpdateViewNotification);
  refresh();
}

void HuodongGetApPanel::onExit() {
  platform::NotificationCenter::getInstance()->removeObserver(this, kUpdateViewNotification);
  OvPanel::onExit();
}

void HuodongGetApPanel::refresh() {
  if (foodButton_) foodButton_->setVisible(RemindFunction::getInstance()->getGetAPRemind());
}

void HuodongGetApPanel::onFoodBtnClick(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) {
    HuodongNetWork::getInstance()->getHuodongAp({this, &HuodongGetApPanel::onHuodongApCallback});
  }
}

void HuodongGetApPanel::onHuodongApCallback(const rapidjson::Value& answer, const std::string&) {
  const int status = GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, "status"));
  // Success has its own text under the same code.
  card_screens::errorWarning("13001", status);
  if (status == 0) {
    if (foodButton_) foodButton_->setVisible(false);
    // "addAP" is an amount to add to the player's AP, not the new total.
    GameModel::getInstance()->getPlayer()->AddAP(GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, "addAP")), true);
    // Without clearing the flag, the next refresh() would bring the button back.
    RemindFunction::getInstance()->setGetAPRemind(false);
  } else if (status == 1) {
    // Already eaten: the server says so, and the button goes.
    if (foodButton_) foodButton_->setVisible(false);
  }
}

void HuodongGetApPanel::onGetAPRemindChanged(platform::Object* code) {
  // The notification is shared by many kinds of update, so a payload that is null, not an Integer
  // or another code is ignored.
  const auto* value = dynamic_cast<platform::Integer*>(code);
  if (value && value->getValue() == kViewUpdateAPMeal) refresh();
}
