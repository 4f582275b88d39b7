#pragma once

#include <string>

#include "platform/Object.h"

// One line of a story dialog. Lines are played in the order of their sequence numbers.
class DramaVO : public platform::Object {
 public:
  static DramaVO* create() { return platform::make<DramaVO>(); }

  std::string name;  // the speaker
  std::string content;
  std::string portrait;
  int seq = 0;
  bool playerSide = false;  // the player's own character speaks
};
