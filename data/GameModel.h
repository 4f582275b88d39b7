#pragma once

#include <string>

#include "kit/ResourceBar2.h"
#include "platform/ActionManager.h"
#include "platform/Object.h"
#include "platform/Scheduler.h"

namespace platform {
class Node;
}
class PlayerVO;

// The root of the logged-in player's state: the player, the values of the unified login and the battle clock, a
// scheduler and an action manager whose time runs at the battle speed. While it exists, the resource bars read the
// player through it.
class GameModel : public ResourceBarModel {
 public:
  static GameModel* getInstance();
  // On log-out; the next getInstance() builds a new model.
  static void destory();

  // Called by the constructor and again after every successful login: a fresh battle clock at speed 1.
  void initData();

  virtual float getBattleSpeed() { return battleSpeed_; }
  virtual void setBattleSpeed(float speed);
  platform::Scheduler* getBattleScheduler() const { return battleScheduler_.get(); }
  platform::ActionManager* getBattleActionManager() const { return battleActionManager_.get(); }
  // The node's actions run at the battle speed. A null node is ignored.
  void registerBattleElement(platform::Node* node);

  PlayerVO* getPlayer() const { return player_.get(); }

  int getGold() const override;
  int getDiamond() const override;
  int getSpirit() const override;
  int getAP() const override;
  int getMaxAP() const override;
  unsigned getAPTimeoutId() const override;

  int unifiedTime = 0;  // "time" of the unified login answers
  std::string sign;     // "sign"
  std::string puid;     // the platform user id

  ~GameModel() override;

 private:
  GameModel();
  void stopBattleClock();

  platform::Ref<PlayerVO> player_;
  platform::Ref<platform::ActionManager> battleActionManager_;
  platform::Ref<platform::Scheduler> battleScheduler_;
  float battleSpeed_ = 1;
};
