#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "platform/Containers.h"
#include "platform/Object.h"

class BattleActionExtraInfo;
class CardVO;

enum BattleOverRewardType : int {
  kBattleRewardGold = 0,
  kBattleRewardEXP = 1,
  kBattleRewardCard = 2,
  kBattleRewardMagic = 3,
  kBattleRewardDiamond = 4,
  kBattleRewardResultStar = 5,
  kBattleRewardCardEXP = 6,
  kBattleRewardCardSkillPoint = 7,
  kBattleRewardScore = 8,
  kBattleRewardFriendshipPoint = 9,
  kBattleRewardStone = 10,
  kBattleRewardItem = 11,
};

// One card's EXP gain of a battle or a sweep. The card is a copy of the player's card as it stood before the gain, so
// that a cell can show the bar filling from there.
class CardEXPResultLIRVO : public platform::Object {
 public:
  static CardEXPResultLIRVO* create(int gained, CardVO* card, int warning);

  virtual CardVO* getCard() const;
  virtual void setCard(CardVO* card);

  int gained = 0;
  // 1: the card is at its maximum.
  int warning = 0;

 private:
  platform::Ref<CardVO> card_;
};

// One reward of a battle's answer, kept until the result popup closes and then applied to the player model.
class BattleOverRewardVO : public platform::Object {
 public:
  static BattleOverRewardVO* create(BattleOverRewardType type, int amount, const std::string& id,
                                    const std::string& extra);
  // A new card: type 2, amount 1, id and extra from the card.
  static BattleOverRewardVO* create(CardVO* card);
  // The card EXP list (of CardEXPResultLIRVO): type 6.
  static BattleOverRewardVO* create(platform::Array* cardExp);
  // A new card of that template without its value object.
  static BattleOverRewardVO* createCard(const std::string& id, const std::string& extra);

  // Appends the rewards of an answer, in a fixed order of its keys; an amount adds a reward only above 0.
  static void transformValueToRewardList(BattleActionExtraInfo* answer, platform::Array* list);
  static void transformValueToRewardList(const rapidjson::Value& answer, platform::Array* list);
  static BattleOverRewardVO* findRewardVOInList(BattleOverRewardType type, platform::Array* list);
  // Applies every reward of the list to the player model.
  static void getAllReward(platform::Array* list);

  // The ObjectType that the item widgets show for the reward.
  int getObjectType() const;

  virtual CardVO* getCard() const;
  virtual void setCard(CardVO* card);
  virtual platform::Array* getCardExp() const;
  virtual void setCardExp(platform::Array* cardExp);

  BattleOverRewardType type = kBattleRewardGold;
  int amount = 0;
  std::string id;
  std::string extra;
  // The new card-skill-point total of a type 7 reward.
  int total = 0;

 private:
  platform::Ref<CardVO> card_;
  platform::Ref<platform::Array> cardExp_;
};
