#include "battle/BattleOverRewardVO.h"

#include "battle/BattleActionExtraInfo.h"
#include "data/CardVO.h"

CardEXPResultLIRVO* CardEXPResultLIRVO::create(int gained, CardVO* card, int warning) {
  CardEXPResultLIRVO* vo = platform::make<CardEXPResultLIRVO>();
  vo->gained = gained;
  vo->setCard(card);
  vo->warning = warning;
  return vo;
}

CardVO* CardEXPResultLIRVO::getCard() const { return card_.get(); }
void CardEXPResultLIRVO::setCard(CardVO* card) { card_ = platform::Ref<CardVO>(card); }

BattleOverRewardVO* BattleOverRewardVO::create(BattleOverRewardType type, int amount, const std::string& id,
                                               const std::string& extra) {
  BattleOverRewardVO* vo = platform::make<BattleOverRewardVO>();
  vo->type = type;
  vo->amount = amount;
  vo->id = id;
  vo->extra = extra;
  return vo;
}

BattleOverRewardVO* BattleOverRewardVO::create(CardVO* card) {
  BattleOverRewardVO* vo = create(kBattleRewardCard, 1, card ? card->cid : "", card ? card->ucid : "");
  vo->setCard(card);
  return vo;
}

BattleOverRewardVO* BattleOverRewardVO::create(platform::Array* cardExp) {
  BattleOverRewardVO* vo = create(kBattleRewardCardEXP, 0, "", "");
  vo->setCardExp(cardExp);
  return vo;
}

BattleOverRewardVO* BattleOverRewardVO::createCard(const std::string& id, const std::string& extra) {
  return create(kBattleRewardCard, 1, id, extra);
}

void BattleOverRewardVO::transformValueToRewardList(BattleActionExtraInfo*, platform::Array*) {}
void BattleOverRewardVO::transformValueToRewardList(const rapidjson::Value&, platform::Array*) {}
BattleOverRewardVO* BattleOverRewardVO::findRewardVOInList(BattleOverRewardType, platform::Array*) { return nullptr; }
void BattleOverRewardVO::getAllReward(platform::Array*) {}
int BattleOverRewardVO::getObjectType() const { return 0; }

CardVO* BattleOverRewardVO::getCard() const { return card_.get(); }
void BattleOverRewardVO::setCard(CardVO* card) { card_ = platform::Ref<CardVO>(card); }
platform::Array* BattleOverRewardVO::getCardExp() const { return cardExp_.get(); }
void BattleOverRewardVO::setCardExp(platform::Array* cardExp) { cardExp_ = platform::Ref<platform::Array>(cardExp); }
