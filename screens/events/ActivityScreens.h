#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/Alert.h"

namespace platform::ui {
class Widget;
}  // namespace platform::ui

// What the activity and reward tabs share.
namespace activity_screens {

// Posted by the Yes button of the card-space alerts; the hub opens the card package.
inline constexpr char kPressSellCardNotification[] = "pressSellCardNotification";

// The element of an answer that holds "status" and the request's own keys.
const rapidjson::Value& first(const rapidjson::Value& answer);
int status(const rapidjson::Value& answer);
// A member of the first element, or a null value.
const rapidjson::Value& member(const rapidjson::Value& answer, const char* key);
int intOf(const rapidjson::Value& answer, const char* key);

std::string languageText(const std::string& key);
void toast(const std::string& text);
void toastKey(const std::string& key);
// The server's status shown through the request envelope's own warning.
void errorWarning(const std::string& code, int status);

// An alert of the language text; with a yes label, that language text titles the Yes button.
void alert(const std::string& text, int buttons, const AlertHandler& handler, const std::string& yesLabelKey = "");
// Yes and Cancel, Yes titled "charge": the handler opens the top-up panel on Yes (openTopUpOnYes).
void offerTopUp(const std::string& text, const AlertHandler& handler);
void openTopUpOnYes(int button);
// The card-space alert of that language key, Yes and No: the handler posts the card package request on Yes.
void offerCardPackage(const std::string& key, const AlertHandler& handler);
void sellCardsOnYes(int button);

// The cards the player owns and may own.
int cardCount();
int cardLimit();

// Shows or dims a button and lets it take touches or not.
void setButtonEnabled(platform::ui::Widget* button, bool enabled);

}  // namespace activity_screens
