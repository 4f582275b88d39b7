#pragma once

#include <functional>
#include <string>

#include "platform/Object.h"

class OvLayer;
namespace platform {
class Scene;
}

// The screens built above the shell (the login screens, the hub, the new-player screen) register the root layer of
// their scene tag here; a tag without one gets a plain root layer, so the shell runs before they exist.
class ShellScreens {
 public:
  using Factory = std::function<OvLayer*()>;
  static void setFactory(int sceneTag, Factory factory);
  static void clearFactories();
  // A new scene of that tag whose first child (tag 0) is the registered root layer.
  static platform::Scene* makeScene(int sceneTag);
};

// What the shell asks of the battle screen: it exists while a player is logged in.
class BattleSceneHooks {
 public:
  virtual ~BattleSceneHooks() = default;
  // At log-in: builds the battle scene singleton when it does not exist yet.
  virtual void createBattleScene() = 0;
  // At log-out: deletes the singleton outright.
  virtual void destroyBattleScene() = 0;

  static void set(BattleSceneHooks* hooks) { hooks_ = hooks; }
  static BattleSceneHooks* get() { return hooks_; }

 private:
  static inline BattleSceneHooks* hooks_ = nullptr;
};

// One login notice of the server list.
class LoginNoteData : public platform::Object {
 public:
  static LoginNoteData* create(const std::string& title, const std::string& content) {
    auto* note = platform::make<LoginNoteData>();
    note->title = title;
    note->content = content;
    return note;
  }
  std::string title;
  std::string content;
};
