/*
 * Checks that a reminder value posts its view update code when it really changes and stays quiet
 * when the same value is set again. The updates recorder hands over the codes posted since the
 * last take and empties itself, so the order of setter calls and takes matters.
 */
#include "data/RemindFunction.h"

#include "ModelTest.h"

namespace {

using RemindFunctionTest = ModelTest;

TEST_F(RemindFunctionTest, EverySetterPostsItsCodeOnceAndOnlyOnChange) {
  using Setter = void (RemindFunction::*)(bool);
  const std::vector<std::pair<Setter, int>> setters = {
      {&RemindFunction::setMailRemind, 9},           {&RemindFunction::setHasReward, 10},
      {&RemindFunction::setFriendRequestRemind, 20}, {&RemindFunction::setHaveGiftRemind, 21},
      {&RemindFunction::setRankRemind, 23},          {&RemindFunction::setLvRewardRemind, 24},
      {&RemindFunction::setChargeRewardRemind, 25},  {&RemindFunction::setGetAPRemind, 27},
      {&RemindFunction::setAchievementUnlocked, 31}, {&RemindFunction::setHasSignedIn, 47},
  };
  RemindFunction* remind = RemindFunction::getInstance();
  for (const auto& [setter, code] : setters) {
    (remind->*setter)(false);
    // A new flag is already false, so setting false is no change.
    EXPECT_EQ(updates->take(), std::vector<int>()) << code;
    (remind->*setter)(true);
    (remind->*setter)(true);
    // Two calls with true leave a single code, as the second changes nothing.
    EXPECT_EQ(updates->take(), std::vector<int>{code});
    EXPECT_TRUE(remind->getFlag(code));
    (remind->*setter)(false);
    EXPECT_EQ(updates->take(), std::vector<int>{code});
  }
}

TEST_F(RemindFunctionTest, MagicStoreTimeStartsAtZeroAndPostsOnChange) {
  RemindFunction* remind = RemindFunction::getInstance();
  remind->setMagicStoreTime(0);
  EXPECT_EQ(updates->take(), std::vector<int>());
  remind->setMagicStoreTime(kNoon);
  remind->setMagicStoreTime(kNoon);
  EXPECT_EQ(updates->take(), std::vector<int>{35});
}

TEST_F(RemindFunctionTest, DirectFlagsFollowTheSameRuleAndDestroyStartsOver) {
  RemindFunction* remind = RemindFunction::getInstance();
  remind->setFlag(kViewUpdateTaskAllDone, true);
  remind->setFlag(kViewUpdateCardPowerUp4, true);
  // The codes stand in the order of the calls, not sorted.
  EXPECT_EQ(updates->take(), (std::vector<int>{32, 19}));
  // A code without a flag trips the assert, stores nothing and posts nothing.
  remind->setFlag(kViewUpdateAll, true);
  EXPECT_EQ(takeProblems(), Texts{"Assert failed: RemindFunction::setFlag the code names no flag"});
  EXPECT_FALSE(remind->getFlag(kViewUpdateAll));
  RemindFunction::destory();
  // Fetched anew, since remind belongs to the destroyed instance.
  EXPECT_FALSE(RemindFunction::getInstance()->getFlag(kViewUpdateTaskAllDone));
  EXPECT_EQ(updates->take(), std::vector<int>());
}

}  // namespace
