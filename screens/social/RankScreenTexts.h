#pragma once

#include <string>

// What the arena, rank, achievement and task screens share beyond the card screens' texts.
namespace rank_screens {

// A name the server sends becomes part of a file name only when it is made of letters, digits and "_".
bool isSafeFileName(const std::string& name);
// The card image that shows a player's head icon; the empty slot's image when the name is not a safe file name.
std::string headIconImage(const std::string& name);
// The text of a DynamicConfig key.
std::string configText(const std::string& key);

}  // namespace rank_screens
