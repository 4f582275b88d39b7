#pragma once

#include <string>

#include "platform/Object.h"

// A number and a text naming a player, for the screens that pass players around by name only.
class SimplePlayerVO : public platform::Object {
 public:
  static SimplePlayerVO* create(int number, const std::string& text) {
    auto* player = platform::make<SimplePlayerVO>();
    player->number = number;
    player->text = text;
    return player;
  }

  int number = 0;
  std::string text;
};
