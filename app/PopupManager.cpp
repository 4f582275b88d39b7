/*
 * Shows panels and tracks them in queues_, which maps a queue's name to an array in stacking
 * order, bottom panel at index 0. openQueues_ holds the names of the open queues in opening order,
 * so its last entry is the current one. An emptied array stays in queues_, so openQueues_ alone
 * tells whether a queue is open. addPopup() fills both, and closing runs through a panel's hide
 * handler or removePopup() down to closeIfEmpty(), which drops the name. Panel handlers can call
 * back into the manager, so positions are looked up again after they run.
 */
#include "app/PopupManager.h"

#include <algorithm>

#include "app/OvLayer.h"
#include "app/OvSceneManager.h"
#include "kit/ResourceBarWidget.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"

using platform::Array;
using platform::Ref;

namespace {

platform::Node* rootOf(platform::Node* node) {
  while (node && node->getParent()) node = node->getParent();
  return node;
}

// The resource bars' windows, in the manager's queues.
class BarPopups final : public ResourceBarPopups {
 public:
  bool hideShowingPanel(int queue) override {
    OvPanel* showing = PopupManager::getInstance()->getShowingPanel(queue);
    if (showing) showing->beforeHide();
    return showing;
  }
  bool hasActiveQueue() const override { return PopupManager::getInstance()->hasActiveQueue(); }
  void addPopup(OvPanel* panel, int queue) override { PopupManager::getInstance()->addPopup(panel, nullptr, queue); }
};

BarPopups barPopups;

}  // namespace

// The :: is needed: inside this member the plain name means the function itself, not the object
// above.
ResourceBarPopups* PopupManager::barPopups() { return &::barPopups; }

PopupManager::PopupManager() : queues_(platform::Dictionary::create()) {}

void PopupManager::addPopup(OvPanel* panel, platform::ui::Widget* parent, int queue) {
  if (!platform::require(panel, "PopupManager::addPopup panel can`t be NULL")) return;
  if (panel->isShowing()) {
    platform::logError("PopupManager::addPopup panel is already poped!");
    return;
  }
  if (!parent) {
    OvLayer* layer = OvSceneManager::sharedManager()->getCurrentLayer();
    if (!layer) {
      platform::logError("PopupManager::addPopup no current layer!");
      return;
    }
    parent = layer->getRootWidget();
  }
  const Ref<OvPanel> keepAlive{panel};
  panel->setZOrder(kPopupZOrder);
  if (!panel->show(parent)) return;
  panel->addHideHandler({this, &PopupManager::onPopupRemoved}, -1);

  Array* panels = nullptr;
  if (queue != kPanelCurrentQueue) {
    panels = queues_->get<Array>(queue);
    if (!panels) {
      panels = Array::create();
      queues_->set(queue, panels);
    }
    // The new name goes in before conflicting queues close, which keeps openQueues_ from running
    // empty and closeIfEmpty() from posting the notification for them. With conflicts 1 and 2 and
    // queue 1 open, opening 2 gives {1, 2}, getConflictQueue(2) returns 1, and closing that leaves
    // {2}.
    if (std::ranges::find(openQueues_, queue) == openQueues_.end()) {
      openQueues_.push_back(queue);
      while (const int conflict = getConflictQueue(queue)) {
        const std::size_t before = openQueues_.size();
        removeQueue(conflict);
        if (openQueues_.size() >= before) break;  // Not closed: do not ask again.
      }
    }
  } else if (hasActiveQueue()) {
    panels = queues_->get<Array>(getCurrentQueue());
  } else {
    platform::logError("PopupManager::addPopup no active queue!");
    return;
  }
  // A conflicting queue's handlers may have taken the new panel down meanwhile.
  if (panels && panel->isShowing()) panels->add(panel);
  // If the panel went down before it was added, this closes the queue name that was just opened
  // for it.
  if (panels) closeIfEmpty(panels);
}

void PopupManager::removePopup(OvPanel* panel) {
  const Ref<Array> queue{getPanelBelongQueue(panel)};
  if (!queue.get()) {
    platform::logError("PopupManager::removePopup panel is not poped");
    return;
  }
  const Ref<OvPanel> keepAlive{panel};
  // Each turn takes the top panel off the queue, whatever its handlers do, so the loop ends.
  for (int index = queue->indexOf(panel); index >= 0 && index < queue->count() - 1; index = queue->indexOf(panel)) {
    const Ref<OvPanel> top{queue->at<OvPanel>(queue->count() - 1)};
    // Without its handler the panel's closing cannot come back into removePopup() while this loop
    // runs. For a queue A, B, C, closing A takes off C, then B, and then finds A on top.
    top->removeHideHandler({this, &PopupManager::onPopupRemoved});
    top->beforeHide();
    queue->remove(top);
    top->hide();
  }
  // Looked up again, since handlers in the loop may have taken the panel out; -1 then skips both
  // steps. In a queue A, B, closing B calls A's onShow() while B is still queued.
  const int index = queue->indexOf(panel);
  if (index > 0) queue->at<OvPanel>(index - 1)->onShow(panel);
  if (index >= 0) queue->removeAt(queue->indexOf(panel));
  panel->removeHideHandler({this, &PopupManager::onPopupRemoved});
  panel->hide();
  closeIfEmpty(queue);
}

void PopupManager::removeQueue(int name) {
  if (std::ranges::find(openQueues_, name) == openQueues_.end()) return;
  Array* queue = queues_->get<Array>(name);
  if (!queue || queue->empty()) {
    std::erase(openQueues_, name);
    return;
  }
  // Closing the bottom panel is enough, because removePopup() first takes off whatever lies above
  // it.
  const Ref<OvPanel> bottom{queue->at<OvPanel>(0)};
  bottom->beforeHide();
  // Its handlers should have closed it through the manager's own; if one took that away, close it here.
  if (getPanelBelongQueue(bottom)) removePopup(bottom);
}

void PopupManager::removeCurrentQueue() {
  if (hasActiveQueue()) removeQueue(getCurrentQueue());
}

void PopupManager::removeAllPopup() {
  while (hasActiveQueue()) {
    const int current = getCurrentQueue();
    const std::size_t before = openQueues_.size();
    removeQueue(current);
    // When the pass neither shortened the list nor changed the current queue, the name is dropped
    // by force so that the loop moves on.
    if (openQueues_.size() >= before && getCurrentQueue() == current) std::erase(openQueues_, current);
  }
}

OvPanel* PopupManager::getShowingPanel(int name) const {
  for (const auto& entry : *queues_) {
    for (const Ref<platform::Object>& object : *static_cast<Array*>(entry.value.get())) {
      auto* panel = static_cast<OvPanel*>(object.get());
      if (panel->getPanelName() == name) return panel;
    }
  }
  return nullptr;
}

OvPanel* PopupManager::getLastPanelFromQueue(int name) const {
  const Array* queue = queues_->get<Array>(name);
  return queue && !queue->empty() ? queue->at<OvPanel>(queue->count() - 1) : nullptr;
}

Array* PopupManager::getPanelBelongQueue(const OvPanel* panel) const {
  for (const auto& entry : *queues_) {
    auto* queue = static_cast<Array*>(entry.value.get());
    if (queue->contains(panel)) return queue;
  }
  return nullptr;
}

int PopupManager::getQueueName(const Array* queue) const {
  for (const auto& entry : *queues_) {
    if (entry.value.get() == queue) return std::get<int>(entry.key);
  }
  return 0;
}

bool PopupManager::isConflicting(int name) const { return std::ranges::find(conflicts_, name) != conflicts_.end(); }

// Goes through the open queues oldest first; 0 means no conflict and ends the loop in addPopup().
int PopupManager::getConflictQueue(int name) const {
  if (!isConflicting(name)) return 0;
  for (const int open : openQueues_) {
    if (open != name && isConflicting(open)) return open;
  }
  return 0;
}

void PopupManager::forgetPanel(OvPanel* panel) {
  const Ref<Array> queue{getPanelBelongQueue(panel)};
  if (!queue.get()) return;
  panel->removeHideHandler({this, &PopupManager::onPopupRemoved});
  queue->remove(panel);
  closeIfEmpty(queue);
}

void PopupManager::releaseScene(platform::Scene* scene) {
  // Collected first, because forgetPanel() changes the arrays being walked; the references also
  // keep the panels alive until hide().
  std::vector<Ref<OvPanel>> leaving;
  for (const auto& entry : *queues_) {
    for (const Ref<platform::Object>& object : *static_cast<Array*>(entry.value.get())) {
      auto* panel = static_cast<OvPanel*>(object.get());
      platform::Node* shownIn = panel->getParent() ? panel : panel->getPendingParent();
      if (!shownIn || rootOf(shownIn) == scene) leaving.emplace_back(panel);
    }
  }
  for (const Ref<OvPanel>& panel : leaving) {
    forgetPanel(panel);
    panel->hide();
  }
}

void PopupManager::closeIfEmpty(Array* queue) {
  if (!queue->empty()) return;
  const int name = getQueueName(queue);
  if (std::ranges::find(openQueues_, name) == openQueues_.end()) return;
  // Erased before posting, so observers already see no active queue. The check above keeps a
  // repeated call for the same empty queue from posting twice.
  std::erase(openQueues_, name);
  if (openQueues_.empty()) platform::NotificationCenter::getInstance()->postNotification(kAllPanelClosedNotification);
}
