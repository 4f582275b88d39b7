#pragma once

#include <rapidjson/fwd.h>

#include <string>

namespace platform::ui {
class Widget;
}  // namespace platform::ui
class OvTileList;

// What the social screens share.
namespace social_screens {

// The element of an answer that holds "status" and the request's own keys.
const rapidjson::Value& first(const rapidjson::Value& answer);
int status(const rapidjson::Value& answer);
// A member of the first element, or a null value.
const rapidjson::Value& member(const rapidjson::Value& answer, const char* key);

// The card image a head icon name names, at the small card size; a name that is empty or not fit for a file name
// shows the "Unknown" card.
std::string headImagePath(const std::string& head);

// The three-column grid of small cards that show their introduction when touched, in the placeholder's place.
OvTileList* createCardTileList(platform::ui::Widget* placeholder);

}  // namespace social_screens
