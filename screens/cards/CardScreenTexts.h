#pragma once

#include <string>

#include "data/tables/ProgressionTables.h"

// What the card screens show outside their own widgets.
namespace card_screens {

// The text of a language key.
std::string languageText(const std::string& key);
// A toast of the text as it is.
void toast(const std::string& text);
// The toast of a server status other than success, through the request envelope's own warning.
void errorWarning(const std::string& code, int status);
// True when the player may use the function; otherwise toasts the player's warning. Without a warning text (no
// "openWhenLevelGet" in the language table) the function counts as open.
bool isFunctionOpen(GameFuction function);

}  // namespace card_screens
