#pragma once

#include <string>

#include "platform/Callback.h"

namespace platform::ui {
class Widget;
}

// What the mode screens share beyond their own widgets.
namespace mode_screens {

// Plays the story drama the drama dictionary names under the key over the parent (the current scene's root widget
// when null). False when a drama started, true when there was none to play.
bool playDrama(const std::string& key, platform::ui::Widget* parent, const platform::Callback<void()>& finished);
// Plays a drama by its id over the current scene's root widget.
void playDramaById(const std::string& dramaId, const platform::Callback<void()>& finished);

// Fewer free card slots than asked for; counts the cards owned against the card limit.
int freeCardSlots();

}  // namespace mode_screens
