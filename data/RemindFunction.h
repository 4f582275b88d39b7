#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/BaseFunction.h"
#include "data/ViewUpdate.h"
#include "platform/Singleton.h"

// The red-point flags of the features. Each flag is announced under its own view-update code, and only when it
// changes.
class RemindFunction : public BaseFunction {
 public:
  static RemindFunction* getInstance() { return platform::Singleton<RemindFunction>::get(); }
  // On log-out; the next use starts with every flag down.
  static void destory() { platform::Singleton<RemindFunction>::destroy(); }

  // The flag announced under the code (9-11, 15-25, 27, 29-34, 37-45, 47); false for any other code.
  bool getFlag(int code) const;
  // For the owners that write their flags directly (status push, login, card and army models). A code that names no
  // flag fails an assertion.
  void setFlag(int code, bool value);

  void setMailRemind(bool value) { setFlag(kViewUpdateMail, value); }
  void setHasReward(bool value) { setFlag(kViewUpdateReward, value); }
  void setFriendRequestRemind(bool value) { setFlag(kViewUpdateFriendRequest, value); }
  void setHaveGiftRemind(bool value) { setFlag(kViewUpdateFriendGift, value); }
  void setRankRemind(bool value) { setFlag(kViewUpdateRankBattle, value); }
  void setLvRewardRemind(bool value) { setFlag(kViewUpdateLevelReward, value); }
  void setChargeRewardRemind(bool value) { setFlag(kViewUpdateChargeReward, value); }
  void setGetAPRemind(bool value) { setFlag(kViewUpdateAPMeal, value); }
  void setAchievementUnlocked(bool value) { setFlag(kViewUpdateAchievement, value); }
  void setHasSignedIn(bool value) { setFlag(kViewUpdateSignedIn, value); }
  // Server time.
  void setMagicStoreTime(int deadline) { updateAndPost(magicStoreTime_, deadline, kViewUpdateMagicStore); }

  bool getMailRemind() const { return getFlag(kViewUpdateMail); }
  bool getHasReward() const { return getFlag(kViewUpdateReward); }
  bool getGetAPRemind() const { return getFlag(kViewUpdateAPMeal); }
  bool getHasSignedIn() const { return getFlag(kViewUpdateSignedIn); }
  int getMagicStoreTime() const { return magicStoreTime_; }

  // Reserved for the screens.
  std::vector<std::string> list1, list2, list3;

 private:
  friend class platform::Singleton<RemindFunction>;
  RemindFunction() = default;

  static bool isFlagCode(int code);

  std::array<bool, kViewUpdateTypeCount> flags_{};
  int magicStoreTime_ = 0;
};
