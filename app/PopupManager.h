#pragma once

#include <vector>

#include "app/OvPanel.h"
#include "platform/Containers.h"
#include "platform/Scene.h"
#include "platform/Singleton.h"

class ResourceBarPopups;

// Shows panels in named queues: the panels of a queue stack on one another, opening a queue of the conflict list
// closes the other open queues of that list, and closing the last panel of the last open queue posts
// "allPanelClosedNotification".
class PopupManager : public platform::Object {
 public:
  static constexpr int kPopupZOrder = 10000;
  static constexpr char kAllPanelClosedNotification[] = "allPanelClosedNotification";

  static PopupManager* getInstance() { return platform::Singleton<PopupManager>::get(); }
  // The resource bars' windows in this manager's queues; the shell installs it.
  static ResourceBarPopups* barPopups();

  const std::vector<int>& getConflictList() const { return conflicts_; }
  void setConflictList(std::vector<int> queues) { conflicts_ = std::move(queues); }

  // A null parent is the root widget of the current scene's layer; queue 0 joins the current queue.
  void addPopup(OvPanel* panel, platform::ui::Widget* parent, int queue);
  void removePopup(OvPanel* panel);
  void removeQueue(int name);
  // The hide handler the manager gives every panel it shows.
  void onPopupRemoved(OvPanel* panel) { removePopup(panel); }
  void removeCurrentQueue();
  void removeAllPopup();

  // The queue opened last, 0 when none is open.
  int getCurrentQueue() const { return openQueues_.empty() ? 0 : openQueues_.back(); }
  bool hasActiveQueue() const { return !openQueues_.empty(); }
  const std::vector<int>& getOpenQueues() const { return openQueues_; }
  OvPanel* getShowingPanel(int name) const;
  OvPanel* getLastPanelFromQueue(int name) const;
  platform::Array* getPanelBelongQueue(const OvPanel* panel) const;
  int getQueueName(const platform::Array* queue) const;
  int getConflictQueue(int name) const;

  // A panel taken off the screen without closing leaves its queue, without its hide handlers.
  void forgetPanel(OvPanel* panel);
  // Every queued panel of a scene that left the stack, on screen or waiting to appear there, leaves its queue.
  void releaseScene(platform::Scene* scene);

 private:
  friend class platform::Singleton<PopupManager>;
  PopupManager();

  bool isConflicting(int name) const;
  // Closes the queue's name once its last panel has gone; posts the notification when it was the last open queue.
  void closeIfEmpty(platform::Array* queue);

  std::vector<int> conflicts_;
  platform::Ref<platform::Dictionary> queues_;
  std::vector<int> openQueues_;
};
