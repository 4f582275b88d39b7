#pragma once

#include <map>
#include <string>

#include "platform/Action.h"
#include "platform/Node.h"
#include "platform/Object.h"
#include "platform/Singleton.h"
#include "platform/Sprite.h"

// The parameters of a ready-made action, carried to its calls: a target node and values by name.
class GameActionDataHolder : public platform::Object {
 public:
  static GameActionDataHolder* create(platform::Node* target) { return platform::make<GameActionDataHolder>(target); }
  explicit GameActionDataHolder(platform::Node* target) : target_(target) {}

  // Null once the node has died: the holder rides on the node's own action, so it must not keep the node alive.
  platform::Node* getTarget() const { return target_.get(); }
  void setFloat(const std::string& name, float value) { floats_[name] = value; }
  // 0 for a missing name.
  float getFloat(const std::string& name) const;
  void setBool(const std::string& name, bool value) { bools_[name] = value; }
  // False for a missing name.
  bool getBool(const std::string& name) const;

 private:
  platform::Weak<platform::Node> target_;
  std::map<std::string, float> floats_;
  std::map<std::string, bool> bools_;
};

// Ready-made action sequences; each answers an action for the caller to run.
class GameActionFactory : public platform::Object {
 public:
  static GameActionFactory* getInstance() { return platform::Singleton<GameActionFactory>::get(); }

  // Shows the sprite, plays the animation once with every default, then hides it.
  platform::Action* playAnimateForOnce(platform::Sprite* sprite, const std::string& name);
  // Fades in, then turns a full circle every secondsPerTurn, forever.
  platform::Action* fadeInAndRotate360Forever(platform::Node* node, float fadeSeconds, float secondsPerTurn);
  // Fades out, then hides the node and, with disableTouch, turns its touch off when it is a widget.
  platform::Action* fadeOutAndInvisible(platform::Node* node, float seconds, bool disableTouch);

 private:
  friend class platform::Singleton<GameActionFactory>;
  GameActionFactory() = default;

  void hideAfterFade(platform::Object* data);
};
