#pragma once

#include <span>

#include "app/base/PanelName.h"

class OvPanel;

// How a hub button opens its window.
enum class HubOpen {
  kPost,          // asks the hub for the window with toggle: a second press closes it
  kPostNoToggle,  // asks without toggle: a second press brings it to the front
  kDirect,        // through the popup manager itself: closes the queue's showing panel, else adds a new one
  kFooter,        // a footer toggle: the button shows its toggle state while the window is open
  kWhilePressed,  // shown while the button is held down
  kChat,          // over the chat area
  kCloseAll,      // closes every window
};

// Whose panel it is.
enum class HubPanelLife {
  kNew,   // a new panel at each opening
  kKept,  // made with the hub, kept for its whole life
  kHeld,  // made when none is held, let go when it hides
};

using HubPanelFactory = OvPanel* (*)();

// One button of the hub and the window it opens; the main button's row closes every window and has no factory.
struct HubButton {
  const char* widget;
  const char* panel;
  PanelName queue;
  HubOpen open;
  HubPanelLife life;
  HubPanelFactory create;
};

// Every button of the hub, one row each.
std::span<const HubButton> hubButtons();
// The row of a widget name, or null.
const HubButton* findHubButton(const char* widget);
