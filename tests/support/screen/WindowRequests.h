#pragma once

#include <string>

#include "app/PopupManager.h"
#include "platform/NotificationCenter.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "support/screen/ScreenFixture.h"

// Stands in for the hub's window routing: opens the windows the screens ask for, as the hub will, and notes each
// request as "window <panel> queue <queue>[ toggle]". A toggle closes a showing panel; otherwise the panel is raised
// or added to its queue. With chat windows, the requests to open over the chat window are served too and noted as
// "chat window …".
class WindowRequests : public platform::Object {
 public:
  explicit WindowRequests(Texts& events, bool chatWindows = false) : events_(events) {
    auto* centre = platform::NotificationCenter::getInstance();
    centre->addObserver({this, &WindowRequests::onMainWindow}, kShowWindowInMainLayerNotification);
    if (chatWindows) centre->addObserver({this, &WindowRequests::onChatWindow}, kShowWindowInChatPanelNotification);
  }
  ~WindowRequests() override { platform::NotificationCenter::getInstance()->removeAllObservers(this); }

 private:
  void onMainWindow(platform::Object* payload) { open(payload, "window"); }
  void onChatWindow(platform::Object* payload) { open(payload, "chat window"); }
  void open(platform::Object* payload, const std::string& kind) {
    auto* data = dynamic_cast<ShowWindowNotificationData*>(payload);
    if (!data || !data->panel) return;
    events_.push_back(kind + " " + std::to_string(data->panel->getPanelName()) + " queue " +
                      std::to_string(data->queue) + (data->toggle ? " toggle" : ""));
    if (data->toggle && data->panel->isShowing()) {
      data->panel->beforeHide();
    } else if (!data->panel->isShowing()) {
      PopupManager::getInstance()->addPopup(data->panel, nullptr, data->queue);
    }
  }
  Texts& events_;
};
