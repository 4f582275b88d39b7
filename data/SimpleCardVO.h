#pragma once

#include <string>

#include "platform/Object.h"

// Two texts naming a card, for the screens that pass cards around by name only.
class SimpleCardVO : public platform::Object {
 public:
  static SimpleCardVO* create(const std::string& first, const std::string& second) {
    auto* card = platform::make<SimpleCardVO>();
    card->first = first;
    card->second = second;
    return card;
  }

  std::string first;
  std::string second;
};
