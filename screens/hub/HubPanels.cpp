/*
 * Gives the header's panels the design size and one call that closes or opens a window through the
 * popup manager.
 */
#include "screens/hub/HubPanels.h"

#include "app/PopupManager.h"
#include "platform/Director.h"

namespace hub_panels {

platform::Size screenSize() { return platform::Director::getInstance()->getDesignSize(); }

// The name finds a showing panel, while the queue matters just for a new one. The factory runs
// after the lookup, so closing builds no panel.
void togglePopup(int name, OvPanel* (*make)(), int queue) {
  PopupManager* popups = PopupManager::getInstance();
  if (OvPanel* showing = popups->getShowingPanel(name)) {
    showing->beforeHide();
    return;
  }
  popups->addPopup(make(), nullptr, queue);
}

}  // namespace hub_panels
