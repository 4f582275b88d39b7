#pragma once

#include "app/OvPanel.h"
#include "app/base/PanelName.h"
#include "platform/Object.h"

inline constexpr char kShowWindowInMainLayerNotification[] = "showWindowInMainLayerNotification";
inline constexpr char kShowWindowInChatPanelNotification[] = "showWindowInChatPanelNotification";

// How a screen asks the hub for a window: the panel, the queue it opens in (0: the current one) and whether a panel of
// the same name already showing closes (toggle) or only comes to the front. The panel is not retained: the hub adds
// it while the notification is being posted.
class ShowWindowNotificationData : public platform::Object {
 public:
  static ShowWindowNotificationData* create(OvPanel* panel, PanelName queue, bool toggle) {
    return platform::make<ShowWindowNotificationData>(panel, queue, toggle);
  }
  ShowWindowNotificationData(OvPanel* panel, PanelName queue, bool toggle)
      : panel(panel), queue(queue), toggle(toggle) {}

  // Posts the request for the panel to the hub.
  static void post(OvPanel* panel, PanelName queue, bool toggle,
                   const char* notification = kShowWindowInMainLayerNotification);

  OvPanel* panel;
  PanelName queue;
  bool toggle;
};
