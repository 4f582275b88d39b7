/*
 * Sends the requests of the campaign, daily, training, card, reward and achievement screens. The
 * methods only turn arguments into text; the inherited request finds the row by the quoted name,
 * and an envelope shared by the request classes sends it. The class name inside the quotes tells
 * the several enter, reset and getReward requests apart, so a changed string needs its row changed
 * too. While a request code is pending, another call with it is dropped together with its handler.
 */
#include "net/ExploreNetWork.h"

void ExploreNetWork::enterHint(int pid, const ResponseHandler& handler) {
  request("ExploreNetWork::enterHint", {std::to_string(pid)}, handler);
}

void ExploreNetWork::sweep(int tid, int t, const ResponseHandler& handler) {
  // Both values are numbers, so only their order decides which key each one gets; a swap would
  // pass the count check.
  request("ExploreNetWork::sweep", {std::to_string(tid), std::to_string(t)}, handler);
}

void ExploreNetWork::buyEnterTimes(int tid, int t, const ResponseHandler& handler) {
  request("ExploreNetWork::buyEnterTimes", {std::to_string(tid), std::to_string(t)}, handler);
}

void ExploreNetWork::practice(int tid, const std::string& ucid, bool forced, const ResponseHandler& handler) {
  // The flag goes out as "0" too, so the row's key always has a value.
  request("ExploreNetWork::practice", {std::to_string(tid), ucid, forced ? "1" : "0"}, handler);
}

void ExploreNetWork::hireHero(int tid, const ResponseHandler& handler) {
  request("ExploreNetWork::hireHero", {std::to_string(tid)}, handler);
}

void DailyCopyNetWork::enter(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
                             const RequestErrorHandler& jsonErrorHandler) {
  // errorHandler runs after a transport failure only if the row is marked silent; otherwise the
  // envelope offers a retry and keeps the request. jsonErrorHandler runs for an answer that cannot
  // be used.
  request("DailyCopyNetWork::enter", {}, handler, errorHandler, jsonErrorHandler);
}

void DailyTaskNetWork::getDailyTaskInfo(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
                                        const RequestErrorHandler& jsonErrorHandler) {
  // The envelope holds the pending request and receives the answer, so the request goes on even if
  // the panel drops this object first.
  request("DailyTaskNetWork::getDailyTaskInfo", {}, handler, errorHandler, jsonErrorHandler);
}

void DailyTaskNetWork::getDailyTaskReward(const std::string& id, const ResponseHandler& handler) {
  request("DailyTaskNetWork::getDailyTaskReward", {id}, handler);
}

void HeroTrainingNetWork::enter(const ResponseHandler& handler) { request("HeroTrainingNetWork::enter", {}, handler); }

void HeroTrainingNetWork::getArmyInfo(const ResponseHandler& handler) {
  // An empty value list fits only a row without keys.
  request("HeroTrainingNetWork::getArmyInfo", {}, handler);
}

void HeroTrainingNetWork::reset(const ResponseHandler& handler) { request("HeroTrainingNetWork::reset", {}, handler); }

void HeroTrainingNetWork::getReward(const std::string& passID, const ResponseHandler& handler) {
  request("HeroTrainingNetWork::getReward", {passID}, handler);
}

void TrainTowerNetWork::enter(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
                              const RequestErrorHandler& jsonErrorHandler) {
  request("TrainTowerNetWork::enter", {}, handler, errorHandler, jsonErrorHandler);
}

void TrainTowerNetWork::cancel(const ResponseHandler& handler) { request("TrainTowerNetWork::cancel", {}, handler); }

void TurnCardNetWork::enter(const ResponseHandler& handler) { request("TurnCardNetWork::enter", {}, handler); }

void TurnCardNetWork::turnCard(int i, const ResponseHandler& handler) {
  request("TurnCardNetWork::turnCard", {std::to_string(i)}, handler);
}

void TurnCardNetWork::buyCnt(const ResponseHandler& handler) { request("TurnCardNetWork::buyCnt", {}, handler); }

void TurnCardNetWork::devilList(const ResponseHandler& handler) { request("TurnCardNetWork::devilList", {}, handler); }

void TurnCardNetWork::reset(const ResponseHandler& handler) { request("TurnCardNetWork::reset", {}, handler); }

void TurnCardNetWork::getReward(const ResponseHandler& handler) { request("TurnCardNetWork::getReward", {}, handler); }

void TurnCardNetWork::getRecord(const ResponseHandler& handler) { request("TurnCardNetWork::getRecord", {}, handler); }

void RewardNetWork::enter(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
                          const RequestErrorHandler& jsonErrorHandler) {
  // The handler runs while its request is still pending, so calling enter again from inside it
  // sends nothing.
  request("RewardNetWork::enter", {}, handler, errorHandler, jsonErrorHandler);
}

void RewardNetWork::getReward(const std::string& p, const ResponseHandler& handler) {
  request("RewardNetWork::getReward", {p}, handler);
}

void RewardNetWork::getAllReward(const ResponseHandler& handler) {
  request("RewardNetWork::getAllReward", {}, handler);
}

void AchievementNetWork::getAchievementInfo(const ResponseHandler& handler) {
  request("AchievementNetWork::getAchievementInfo", {}, handler);
}

void AchievementNetWork::getAchievementReward(const std::string& id, const ResponseHandler& handler) {
  // The handler also gets the query as sent and can read the id back from it.
  request("AchievementNetWork::getAchievementReward", {id}, handler);
}
