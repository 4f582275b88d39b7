#pragma once

#include "app/OvPanel.h"
#include "platform/Geometry.h"

// What the panels of the hub's header share.
namespace hub_panels {

platform::Size screenSize();
// Closes the panel showing under that name; otherwise makes a new one and opens it in the queue (0: on top of the
// current one).
void togglePopup(int name, OvPanel* (*make)(), int queue = kPanelCurrentQueue);

}  // namespace hub_panels
