/*
 * Holds the player's cards in a dictionary keyed by instance id and works out costs and limits for
 * their growth. Login data fills the dictionary, and later additions and deletions go through the
 * methods here. A deletion also reaches the registered holder and the listeners, so that no team
 * keeps the card. The rule methods only compute answers and leave the card as it is.
 */
#include "data/CardFunction.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"
#include "data/ModelHooks.h"
#include "data/RemindFunction.h"
#include "data/SkillVO.h"
#include "data/tables/DataManager.h"
#include "platform/NotificationCenter.h"

CardFunction::CardFunction() : cards_(platform::Dictionary::create()) {}

CardFunction::~CardFunction() { platform::NotificationCenter::getInstance()->removeAllObservers(this); }

void CardFunction::InitData(const rapidjson::Value& data) {
  cards_->clear();
  const rapidjson::Value& cards = GameUtils::SafeGetValue(data, "cards");
  if (cards.IsArray()) {
    for (const rapidjson::Value& json : cards.GetArray()) {
      // Rows that yield no card are skipped.
      if (CardVO* card = CardVO::create(json)) cards_->set(card->ucid, card);
    }
  }
  cardLimit_ = GameUtils::SafeGetInt(GameUtils::SafeGetValue(data, "cardLimit"));
  refreshRemindStatus(15);
  platform::NotificationCenter::getInstance()->addObserver({this, &CardFunction::onGoldChanged},
                                                           kUpdateViewNotification);
}

platform::Array* CardFunction::GetAvailableCard() const {
  platform::Array* cards = platform::Array::create();
  for (const auto& entry : *cards_) cards->add(entry.value.get());
  return cards;
}

platform::Dictionary* CardFunction::getAllCardsID() const {
  platform::Dictionary* ids = platform::Dictionary::create();
  for (const auto& entry : *cards_) ids->set(entry.key, platform::Boolean::create(true));
  return ids;
}

CardVO* CardFunction::GetCardByTemplateID(const std::string& cid) const {
  // With several copies owned, the first in the dictionary's order is returned.
  for (const auto& entry : *cards_) {
    auto* card = static_cast<CardVO*>(entry.value.get());
    if (card->cid == cid) return card;
  }
  return nullptr;
}

bool CardFunction::haveTwoOrMoreCard(const std::string& cid) const {
  int count = 0;
  for (const auto& entry : *cards_) count += static_cast<CardVO*>(entry.value.get())->cid == cid;
  return count > 1;
}

bool CardFunction::haveAnySkillBeLvUped() const {
  for (const auto& entry : *cards_) {
    if (static_cast<CardVO*>(entry.value.get())->hasSkillBeLvUped()) return true;
  }
  return false;
}

// The card is stored before the guide is triggered, so the guide can already find it. InsertCard
// stores it without a guide.
void CardFunction::AddNewCard(CardVO* card) {
  InsertCard(card);
  if (ModelHooks::guide) ModelHooks::guide->triggerGuide(kGuideTriggerNewCard, GameUtils::string2int(card->cid));
}

void CardFunction::InsertCard(CardVO* card) { cards_->set(card->ucid, card); }

void CardFunction::setCardHolder(CardHolder* holder) {
  holder_ = holder;
  // The weak reference tells whether the holder still exists. A holder that is no platform::Object
  // leaves it null and is therefore never called.
  holderAlive_ = dynamic_cast<platform::Object*>(holder);
}

void CardFunction::DeleteCard(const std::string& ucid) {
  // The holder lets go while the card can still be looked up; listeners hear of it only once it is
  // gone.
  if (holder_ && holderAlive_.get()) holder_->releaseCard(ucid);
  cards_->remove(ucid);
  // 14 is 2 + 4 + 8, so the first flag is left as it is.
  refreshRemindStatus(14);
  platform::NotificationCenter::getInstance()->postNotification(kCardDeletedNotification,
                                                                platform::String::create(ucid));
}

int CardFunction::GetUnlockLevelAtIndex(int slot) {
  switch (slot) {
    case 1: return 1;
    case 2: return 10;
    case 3: return 20;
    default: return 0;
  }
}

SkillVO* CardFunction::getNewSkillUnlocked(const CardVO* card, int level) const {
  platform::Array* skills = card->getSkills();
  // Slot 1 is open from level 1 and never newly unlocked. Slots count from 1 but the array from 0,
  // so level 10 returns the element at 1. The level must match exactly: 11 returns null.
  for (int slot = 2; slot <= 3 && slot <= skills->count(); ++slot) {
    if (GetUnlockLevelAtIndex(slot) == level) return skills->at<SkillVO>(slot - 1);
  }
  return nullptr;
}

void CardFunction::GetCardUpCost(const CardVO* card, int& gold, int& exp) const {
  DataManager* data = DataManager::getInstance();
  // At the maximum level there is nothing left to gain, so exp is 0 and gold follows.
  exp = card->getLevel() < CardVO::GetMaxLevel() ? data->getCardUpToNextLevelExpNeeded(card->getLevel()) : 0;
  const StructCardEat* eat = data->getCardEatInfo(card->star, 0);
  // Without a matching row gold is 0 while exp keeps its value. With 200 exp and a scale of 1.5
  // the price is 300.
  gold = exp == 0 || !eat ? 0 : GameUtils::clampToInt(static_cast<float>(exp) * eat->goldScale);
}

int CardFunction::GetRefreshNewSkillCost(const CardVO* card) {
  return card->star == 4 ? 500000 : card->star == 5 ? 800000 : 0;
}

bool CardFunction::canCardBeUpgraded(const CardVO* card) {
  // Cards of ctype 2 end at quality 4, whatever their upgrade count.
  if (card->ctype == 2 && card->getQuality() >= 4) return false;
  return card->getUpGrade() < kMaxUpgrade;
}

bool CardFunction::canCardQualityBePromoted(const CardVO* card) {
  // Promotion waits until the upgrades are used up: an ordinary card of quality 3 is refused at
  // upgrade 9 and allowed at upgrade 10.
  if (canCardBeUpgraded(card)) return false;
  return card->getQuality() < (card->ctype == 2 ? 4 : kMaxQuality);
}

int CardFunction::GetExchangeDebrisNumber(const std::string& id) {
  return id == "10003" ? 15 : id == "10004" ? 25 : id == "10005" ? 40 : 0;
}

void CardFunction::GetCardDebrisExchangeRate(int a, int b, int& from, int& to) {
  // Only the steps 3 to 4 and 4 to 5 cost ten for one; every other pair, even 3 to 5, gives one
  // for one.
  const bool exchanged = (a == 3 && b == 4) || (a == 4 && b == 5);
  from = exchanged ? 10 : 1;
  to = 1;
}

void CardFunction::refreshRemindStatus(int bits) {
  RemindFunction* remind = RemindFunction::getInstance();
  for (int i = 0; i < 4; ++i) {
    // Bit i stands for the i-th flag, so 15 clears all four and 12 the last two. Flags are only
    // cleared here, never raised.
    if (bits & (1 << i)) remind->setFlag(kViewUpdateCardPowerUp1 + i, false);
  }
}

void CardFunction::onGoldChanged(platform::Object* code) {
  const auto* value = dynamic_cast<platform::Integer*>(code);
  if (value && value->getValue() == kViewUpdateGold) refreshRemindStatus(12);
}
