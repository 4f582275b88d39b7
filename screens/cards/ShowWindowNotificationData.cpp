#include "screens/cards/ShowWindowNotificationData.h"

#include "platform/NotificationCenter.h"

void ShowWindowNotificationData::post(OvPanel* panel, PanelName queue, bool toggle, const char* notification) {
  // The payload keeps no hold on the panel; an autoreleased one must live until the hub has added it.
  const platform::Ref<OvPanel> keep(panel);
  platform::NotificationCenter::getInstance()->postNotification(notification, create(panel, queue, toggle));
}
