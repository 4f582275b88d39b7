#pragma once

#include <string>

#include "net/NetWorkKinds.h"

// Campaign stage hints, sweeping, practice and hired heroes; tid is a stage or chapter id.
class ExploreNetWork : public SingletonNetWork<ExploreNetWork> {
 public:
  void enterHint(int pid, const ResponseHandler& handler);
  // t sweeps.
  void sweep(int tid, int t, const ResponseHandler& handler);
  void buyEnterTimes(int tid, int t, const ResponseHandler& handler);
  // forced once the player has agreed to pay to skip the cool-down.
  void practice(int tid, const std::string& ucid, bool forced, const ResponseHandler& handler);
  void hireHero(int tid, const ResponseHandler& handler);
};

class DailyCopyNetWork : public SingletonNetWork<DailyCopyNetWork> {
 public:
  void enter(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
             const RequestErrorHandler& jsonErrorHandler);
};

// Kept by the daily task panel.
class DailyTaskNetWork : public OwnedNetWork<DailyTaskNetWork> {
 public:
  void getDailyTaskInfo(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
                        const RequestErrorHandler& jsonErrorHandler);
  void getDailyTaskReward(const std::string& id, const ResponseHandler& handler);
};

// Kept by the hero training panel.
class HeroTrainingNetWork : public OwnedNetWork<HeroTrainingNetWork> {
 public:
  void enter(const ResponseHandler& handler);
  void getArmyInfo(const ResponseHandler& handler);
  void reset(const ResponseHandler& handler);
  void getReward(const std::string& passID, const ResponseHandler& handler);
};

class TrainTowerNetWork : public SingletonNetWork<TrainTowerNetWork> {
 public:
  void enter(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
             const RequestErrorHandler& jsonErrorHandler);
  // Declines to continue an unfinished tower battle.
  void cancel(const ResponseHandler& handler);
};

// The turn-card game.
class TurnCardNetWork : public SingletonNetWork<TurnCardNetWork> {
 public:
  void enter(const ResponseHandler& handler);
  // The position of the card turned.
  void turnCard(int i, const ResponseHandler& handler);
  void buyCnt(const ResponseHandler& handler);
  void devilList(const ResponseHandler& handler);
  void reset(const ResponseHandler& handler);
  void getReward(const ResponseHandler& handler);
  void getRecord(const ResponseHandler& handler);
};

// Pending rewards.
class RewardNetWork : public SingletonNetWork<RewardNetWork> {
 public:
  void enter(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
             const RequestErrorHandler& jsonErrorHandler);
  void getReward(const std::string& p, const ResponseHandler& handler);
  void getAllReward(const ResponseHandler& handler);
};

// Kept by the achievements panel.
class AchievementNetWork : public OwnedNetWork<AchievementNetWork> {
 public:
  void getAchievementInfo(const ResponseHandler& handler);
  void getAchievementReward(const std::string& id, const ResponseHandler& handler);
};
