#include "kit/ResourceBar2.h"

#include "app/base/GameUtils.h"
#include "app/base/OvTimeManager.h"
#include "app/base/PanelName.h"
#include "kit/OvButton.h"
#include "kit/OvText.h"
#include "kit/OvTimer.h"
#include "kit/Placeholder.h"
#include "platform/Containers.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/LayoutReader.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

constexpr char kUpdateViewNotification[] = "updateViewNotification";
// The codes of "updateViewNotification" the bar follows.
constexpr int kViewUpdateAP = 0;
constexpr int kViewUpdateGold = 3;
constexpr int kViewUpdateDiamond = 4;
constexpr int kViewUpdateAPTimer = 28;
constexpr int kAPInterval = 360;

ResourceBarModel* barModel = nullptr;
ResourceBarPanels* barPanels = nullptr;
ResourceBarPopups* barPopups = nullptr;

// Closes the window of that queue when one is showing, else opens a new one.
void toggle(int queue, OvPanel* (ResourceBarPanels::*create)(), int addQueue) {
  ResourceBarPopups* popups = ResourceBarPopups::get();
  if (!popups || popups->hideShowingPanel(queue)) return;
  ResourceBarPanels* panels = ResourceBarPanels::get();
  // Joining the current queue needs one; without any the window opens its own, or a second tap could not find it.
  if (addQueue == kPanelCurrentQueue && !popups->hasActiveQueue()) addQueue = queue;
  if (OvPanel* panel = panels ? (panels->*create)() : nullptr) popups->addPopup(panel, addQueue);
}

}  // namespace

void ResourceBarModel::set(ResourceBarModel* model) { barModel = model; }
ResourceBarModel* ResourceBarModel::get() { return barModel; }
void ResourceBarPanels::set(ResourceBarPanels* panels) { barPanels = panels; }
ResourceBarPanels* ResourceBarPanels::get() { return barPanels; }
void ResourceBarPopups::set(ResourceBarPopups* popups) { barPopups = popups; }
ResourceBarPopups* ResourceBarPopups::get() { return barPopups; }

void ResourceBarPanels::toggleMiningPanel() { toggle(kPanelMining, &ResourceBarPanels::createMiningPanel, 0); }
void ResourceBarPanels::toggleChargeLayer() { toggle(kPanelCharge, &ResourceBarPanels::createChargeLayer, 0); }
void ResourceBarPanels::toggleBuyAPPanel() { toggle(kPanelBuyAP, &ResourceBarPanels::createBuyAPPanel, kPanelBuyAP); }

ResourceBar2* ResourceBar2::create(Widget* placeholder) {
  if (!platform::require(placeholder, "ResourceBar2::create source can`t be NULL")) return nullptr;
  ResourceBar2* bar = create();
  if (!bar) return nullptr;
  bar->setPosition(placeholder->getPosition());
  bar->setZOrder(placeholder->getZOrder());
  kit_placeholder::takePlaceInParent(placeholder, bar);
  return bar;
}

bool ResourceBar2::init() {
  if (!Widget::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->widgetFromFile(kLayoutFile);
  if (!layout) return false;
  addChild(layout);
  setSize(layout->getSize());
  gold_ = layout->requireChild<OvText>("GoldTF");
  diamond_ = layout->requireChild<OvText>("DiamondTF");
  ap_ = layout->requireChild<OvText>("APTF");
  goldButton_ = layout->requireChild<OvButton>("GetGoldButton");
  diamondButton_ = layout->requireChild<OvButton>("GetDiamondButton");
  apButton_ = layout->requireChild<OvButton>("GetAPButton");
  const struct {
    OvButton* button;
    void (ResourceBar2::*handler)(platform::Object*, TouchEventType);
  } buttons[] = {{goldButton_, &ResourceBar2::clickToPopUpPanelMiningPanel},
                 {diamondButton_, &ResourceBar2::clickToPopUpPanelChargeLayer},
                 {apButton_, &ResourceBar2::clickToPopUpPanelBuyAPPanel}};
  for (const auto& [button, handler] : buttons) {
    if (!button) continue;
    button->setPressedActionEnabled(false);
    button->addTouchEventListener({this, handler});
  }
  if (Widget* placeholder = layout->requireChild<Widget>("APTimer")) timer_ = OvTimer::create(placeholder);
  if (timer_) {
    timer_->setName(kTimerName);
    timer_->setTimeDisplayType(kDisplayMS);
  }
  return true;
}

void ResourceBar2::onEnter() {
  Widget::onEnter();
  refresh();
  platform::NotificationCenter::getInstance()->addObserver({this, &ResourceBar2::onResourcesChanged},
                                                           kUpdateViewNotification);
  if (!timer_) return;
  setTimerToAPTimeout();
  timer_->startTimer(true, kTimerCountDown, {this, &ResourceBar2::resetAPTimer}, kAPInterval);
}

void ResourceBar2::onExit() {
  Widget::onExit();
  platform::NotificationCenter::getInstance()->removeObserver(this, kUpdateViewNotification);
  if (timer_) timer_->startTimer(false);
}

void ResourceBar2::refresh() {
  const ResourceBarModel* model = ResourceBarModel::get();
  if (!model) return;
  if (gold_) gold_->setText(model->getGold());
  if (diamond_) diamond_->setText(model->getDiamond());
  if (ap_) ap_->setText(std::to_string(model->getAP()) + "/" + std::to_string(model->getMaxAP()));
}

void ResourceBar2::onResourcesChanged(platform::Object* payload) {
  const auto* code = dynamic_cast<const platform::Integer*>(payload);
  if (!code) return;
  switch (code->getValue()) {
    case kViewUpdateAP:
    case kViewUpdateGold:
    case kViewUpdateDiamond: refresh(); break;
    case kViewUpdateAPTimer: setTimerToAPTimeout(); break;
    default: break;
  }
}

void ResourceBar2::setTimerToAPTimeout() {
  const ResourceBarModel* model = ResourceBarModel::get();
  const TimeoutHolder* timeout =
      model && model->getAPTimeoutId() ? OvTimeManager::getInstance()->getTimeout(model->getAPTimeoutId()) : nullptr;
  timer_->setTime(timeout ? GameUtils::clampToInt(timeout->getRemaining()) : 0);
}

void ResourceBar2::resetAPTimer(OvTimer* timer) { timer->setTime(kAPInterval); }

void ResourceBar2::clickToPopUpPanelMiningPanel(platform::Object* /*sender*/, TouchEventType event) {
  if (event == TouchEventType::kEnded) ResourceBarPanels::toggleMiningPanel();
}

void ResourceBar2::clickToPopUpPanelChargeLayer(platform::Object* /*sender*/, TouchEventType event) {
  if (event == TouchEventType::kEnded) ResourceBarPanels::toggleChargeLayer();
}

void ResourceBar2::clickToPopUpPanelBuyAPPanel(platform::Object* /*sender*/, TouchEventType event) {
  if (event == TouchEventType::kEnded) ResourceBarPanels::toggleBuyAPPanel();
}
