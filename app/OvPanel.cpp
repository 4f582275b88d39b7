/*
 * Runs the life of a popup panel. show adds it to its parent at once or, when beforeShow returns
 * false, leaves it waiting until time2Show is called; beforeHide runs the hide handlers in order
 * of priority, and hide takes the panel off. A waiting panel holds a reference to itself, which
 * time2Show, hide and onExit each give up. PopupManager is told when the panel is hidden or
 * cleaned up.
 */
#include "app/OvPanel.h"

#include <algorithm>

#include "app/PopupManager.h"
#include "platform/Log.h"

using platform::Ref;
using platform::ui::Widget;

bool OvPanel::init() {
  if (!ViewStackPanel::init()) return false;
  hideHandlers_ = Ref<platform::Array>(platform::Array::create());
  return true;
}

OvPanel::~OvPanel() = default;

bool OvPanel::show(Widget* parent) {
  if (!canShow()) return false;
  if (isShowing()) {
    platform::logError("OvPanel is already showing!");
    return false;
  }
  if (!initialized_) initPanel();
  // Set before beforeShow is asked; while it is set, isShowing is true and a second show is
  // refused.
  pendingParent_ = parent;
  if (beforeShow()) {
    time2Show();
  } else {
    setHaveRetainMyself(true);  // Nothing else holds a panel that waits for its data.
  }
  return true;
}

void OvPanel::time2Show() {
  Widget* parent = pendingParent_.get();
  if (!parent) {
    // The parent went away while the panel waited: it will never appear.
    pendingParent_ = nullptr;
    // This may drop the last reference and destroy the panel, so nothing of it is used afterwards.
    setHaveRetainMyself(false);
    return;
  }
  // Keeps the panel alive to the end of the method, even if onShow closes it again.
  const Ref<OvPanel> keepAlive{this};
  parent->addChild(this);
  pendingParent_ = nullptr;
  setHaveRetainMyself(false);
  onShow(nullptr);
}

void OvPanel::hide(bool /*flag*/) {
  // Removal may drop the last other reference, and forgetPanel below still needs the panel.
  const Ref<OvPanel> keepAlive{this};
  if (getParent()) {
    removeFromParent();
  } else if (pendingParent_.get() || haveRetainMyself_) {
    pendingParent_ = nullptr;
    setHaveRetainMyself(false);
  }
  PopupManager::getInstance()->forgetPanel(this);
}

bool OvPanel::isShowing() const { return getParent() || pendingParent_.get(); }

void OvPanel::onShow(OvPanel* /*closedPanel*/) {
  if (!firstShowPending_) return;
  // Cleared first, so that a call back into onShow from onFirstShow does not run it twice.
  firstShowPending_ = false;
  onFirstShow();
}

void OvPanel::beforeHide() {
  if (!isShowing()) return;
  const Ref<OvPanel> keepAlive{this};
  // The loop walks a copy, since handlers may add or remove entries while it runs.
  const Ref<platform::Array> handlers{platform::Array::create()};
  for (const Ref<platform::Object>& holder : *hideHandlers_) handlers->add(holder);
  for (const Ref<platform::Object>& holder : *handlers) {
    // A handler taken off by an earlier one (the popup manager's, when leaving a scene forgets the panel) is skipped.
    if (!hideHandlers_->contains(holder.get())) continue;
    static_cast<OvPanelHideHandlerHolder*>(holder.get())->excute(this);
  }
  // Handlers serve one closing; for the next one they have to be added again.
  hideHandlers_->clear();
}

void OvPanel::onCloseBtnClicked(platform::Object* /*sender*/, platform::ui::TouchEventType event) {
  if (event == platform::ui::TouchEventType::kEnded) beforeHide();
}

void OvPanel::onHttpRequestFail(const std::string& /*text*/) { beforeHide(); }

void OvPanel::setHaveRetainMyself(bool retain) {
  // Ignoring an unchanged value keeps retain and release in pairs, however often the ways out call
  // this.
  if (retain == haveRetainMyself_) return;
  // Stored before the release below, which may destroy the panel.
  haveRetainMyself_ = retain;
  if (retain) {
    this->retain();
  } else {
    release();
  }
}

void OvPanel::addHideHandler(const PanelHideHandler& handler, int priority) {
  // A handler already in the list is not added again and keeps its first priority.
  if (getHideHandlerHolder(handler)) return;
  // These references keep the holders alive while the array is cleared and refilled.
  std::vector<Ref<OvPanelHideHandlerHolder>> holders;
  for (const Ref<platform::Object>& holder : *hideHandlers_) {
    holders.emplace_back(static_cast<OvPanelHideHandlerHolder*>(holder.get()));
  }
  holders.emplace_back(OvPanelHideHandlerHolder::create(handler, priority));
  // Higher priorities run first, and equal ones keep the order in which they were added: 0, 5, 0
  // becomes 5, then the two zeros as they came.
  std::ranges::stable_sort(holders, [](const auto& a, const auto& b) { return a->getPriority() > b->getPriority(); });
  hideHandlers_->clear();
  for (const auto& holder : holders) hideHandlers_->add(holder);
}

void OvPanel::removeHideHandler(const PanelHideHandler& handler) {
  if (OvPanelHideHandlerHolder* holder = getHideHandlerHolder(handler)) hideHandlers_->remove(holder);
}

OvPanelHideHandlerHolder* OvPanel::getHideHandlerHolder(const PanelHideHandler& handler) const {
  for (const Ref<platform::Object>& object : *hideHandlers_) {
    auto* holder = static_cast<OvPanelHideHandlerHolder*>(object.get());
    if (holder->getHandler() == handler) return holder;
  }
  return nullptr;
}

void OvPanel::setAnchorPointToMiddle(platform::Size size, std::initializer_list<Widget*> widgets) {
  setAnchorPoint({0.5f, 0.5f});
  // A size of 640 x 960 puts the panel's middle at 320, 480; the widgets are then centred on the
  // panel's own origin.
  setPosition({size.width / 2, size.height / 2});
  for (Widget* widget : widgets) {
    if (!widget) continue;
    widget->setPosition({0, 0});
    widget->setAnchorPoint({0.5f, 0.5f});
  }
}

void OvPanel::onExit() {
  ViewStackPanel::onExit();
  pendingParent_ = nullptr;
  setHaveRetainMyself(false);
}

void OvPanel::cleanup() {
  ViewStackPanel::cleanup();
  // Taken off the screen without closing (by its screen, or with its scene): it leaves its queue too, so that no queue
  // keeps a panel that can no longer close.
  PopupManager::getInstance()->forgetPanel(this);
}
