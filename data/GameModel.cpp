/*
 * Keeps one model, built on first use, and runs battles on a clock nested in the main one: the
 * main scheduler updates the battle scheduler, which scales the time and updates the action
 * manager that steps the registered nodes. initData() builds that chain and stopBattleClock()
 * takes it apart. The resource getters read straight through to the player.
 */
#include "data/GameModel.h"

#include "data/PlayerVO.h"
#include "platform/Director.h"
#include "platform/Node.h"

namespace {

GameModel* instance = nullptr;

platform::Scheduler* mainScheduler() { return platform::Director::getInstance()->getScheduler(); }

void destroyInstance() { GameModel::destory(); }

}  // namespace

GameModel* GameModel::getInstance() {
  if (!instance) {
    instance = new GameModel();
    // The platform's shutdown ends the model with the other singletons.
    platform::addSingletonDestroyer(&destroyInstance);
  }
  return instance;
}

// The pointer is cleared before the destructor runs, and a repeated call deletes null, which does
// nothing.
void GameModel::destory() { delete std::exchange(instance, nullptr); }

GameModel::GameModel() : player_(platform::make<PlayerVO>()) {
  initData();
  ResourceBarModel::set(this);
}

GameModel::~GameModel() {
  // Another model set in the meantime stays in place.
  if (ResourceBarModel::get() == this) ResourceBarModel::set(nullptr);
  stopBattleClock();
}

int GameModel::getGold() const { return player_->getGold(); }
int GameModel::getDiamond() const { return player_->getDiamond(); }
int GameModel::getSpirit() const { return player_->getSpirit(); }
int GameModel::getAP() const { return player_->getAP(); }
int GameModel::getMaxAP() const { return player_->getMaxAP(); }
unsigned GameModel::getAPTimeoutId() const { return player_->getAPTimer(); }

void GameModel::initData() {
  // A second login replaces the clock; the old one must not keep ticking on the main scheduler.
  stopBattleClock();
  battleSpeed_ = 1;
  battleScheduler_ = platform::Scheduler::create();
  mainScheduler()->scheduleUpdate({battleScheduler_.get(), &platform::Scheduler::update}, 0);
  battleActionManager_ = platform::ActionManager::create();
  battleScheduler_->scheduleUpdate({battleActionManager_.get(), &platform::ActionManager::update}, 0);
  battleScheduler_->setTimeScale(battleSpeed_);
}

void GameModel::setBattleSpeed(float speed) {
  // Kept beside the scheduler for getBattleSpeed(); a speed of 2 runs battle actions twice as
  // fast.
  battleSpeed_ = speed;
  battleScheduler_->setTimeScale(speed);
}

void GameModel::registerBattleElement(platform::Node* node) {
  if (node) node->setActionManager(battleActionManager_.get());
}

void GameModel::stopBattleClock() {
  // Null on the constructor's first pass, when there is no clock to stop.
  if (!battleScheduler_) return;
  battleScheduler_->unscheduleAll();
  // Must come before the release below, while the pointer still names the scheduled target.
  mainScheduler()->unscheduleTarget(battleScheduler_.get());
  battleActionManager_ = nullptr;
  battleScheduler_ = nullptr;
}
