#pragma once

inline constexpr char kUpdateViewNotification[] = "updateViewNotification";

// What changed, as carried by "updateViewNotification". Screens refresh only what depends on the codes they follow.
// 14 and 46 are never posted.
enum viewUpdateType : int {
  kViewUpdateAP = 0,
  kViewUpdateEXP = 1,
  kViewUpdateSpirit = 2,
  kViewUpdateGold = 3,
  kViewUpdateDiamond = 4,
  kViewUpdateGoodsBuff = 5,
  kViewUpdateCardSkillPoint = 6,
  kViewUpdateFriendshipPoint = 7,
  kViewUpdateStone = 8,
  kViewUpdateMail = 9,
  kViewUpdateReward = 10,
  kViewUpdateDailyTask = 11,
  kViewUpdateLevel = 12,
  kViewUpdateVIPLevel = 13,
  kViewUpdateTeamEmptyPosition = 15,
  kViewUpdateCardPowerUp1 = 16,
  kViewUpdateCardPowerUp2 = 17,
  kViewUpdateCardPowerUp3 = 18,
  kViewUpdateCardPowerUp4 = 19,
  kViewUpdateFriendRequest = 20,
  kViewUpdateFriendGift = 21,
  kViewUpdateFreeBattle = 22,
  kViewUpdateRankBattle = 23,
  kViewUpdateLevelReward = 24,
  kViewUpdateChargeReward = 25,
  kViewUpdateHeadIcon = 26,
  kViewUpdateAPMeal = 27,
  kViewUpdateAPTimer = 28,
  kViewUpdateRebel = 29,
  kViewUpdateFreeCard = 30,
  kViewUpdateAchievement = 31,
  kViewUpdateTaskAllDone = 32,
  kViewUpdateMonster = 33,
  kViewUpdateDemon = 34,
  kViewUpdateMagicStore = 35,
  kViewUpdateAll = 36,
  kViewUpdateVIPPoint = 37,
  kViewUpdateRewardPoint = 38,
  kViewUpdateLoginPoint = 39,
  kViewUpdateGrowPoint = 40,
  kViewUpdateSharePoint = 41,
  kViewUpdateRechargePoint = 42,
  kViewUpdateMysteryPoint = 43,
  kViewUpdateWorldBossPoint = 44,
  kViewUpdateWorshipPoint = 45,
  kViewUpdateSignedIn = 47,
};

inline constexpr int kViewUpdateTypeCount = 48;

// Posts the code, as a new engine integer, to every observer of "updateViewNotification".
void postViewUpdate(int code);

// Stores the value and posts the code, only when the value changes. Answers whether it changed.
template <class T>
bool updateAndPost(T& field, const T& value, int code) {
  if (field == value) return false;
  field = value;
  postViewUpdate(code);
  return true;
}
