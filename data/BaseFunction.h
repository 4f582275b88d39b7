#pragma once

#include <rapidjson/fwd.h>

#include "app/base/BindableVO.h"

// What the models below the player read of the logged-in player. The player model implements it and registers
// itself while it lives, so that these models need not know it.
class PlayerProgress {
 public:
  virtual ~PlayerProgress() = default;
  virtual int getLevel() = 0;
  virtual int getVIPLevel() = 0;

  // Null while no player exists.
  static PlayerProgress* current() { return current_; }
  static void setCurrent(PlayerProgress* player) { current_ = player; }
  // The player's level, or 1 without a player.
  static int currentLevel() { return current_ ? current_->getLevel() : 1; }
  static int currentVIPLevel() { return current_ ? current_->getVIPLevel() : 0; }

 private:
  static inline PlayerProgress* current_ = nullptr;
};

// Base of the model singletons, each filled from its part of the login answer.
class BaseFunction : public BindableVO {
 public:
  virtual void InitData(const rapidjson::Value& data);
};
