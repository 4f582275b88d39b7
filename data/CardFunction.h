#pragma once

#include <string>

#include "data/BaseFunction.h"
#include "data/CardVO.h"
#include "platform/Containers.h"
#include "platform/Singleton.h"

inline constexpr char kCardDeletedNotification[] = "cardDeletedNotification";

// Whoever places cards somewhere (the teams) and must let go of one that is deleted.
class CardHolder {
 public:
  virtual ~CardHolder() = default;
  virtual void releaseCard(const std::string& ucid) = 0;
};

// The cards the player owns and the rules of card growth.
class CardFunction : public BaseFunction {
 public:
  static constexpr int kMaxQuality = 5;
  static constexpr int kMaxUpgrade = 10;
  static constexpr int kMaxStar = 5;
  static constexpr int kMaxReincarnation = 50;

  static CardFunction* getInstance() { return platform::Singleton<CardFunction>::get(); }
  // On log-out.
  static void destory() { platform::Singleton<CardFunction>::destroy(); }
  ~CardFunction() override;

  void InitData(const rapidjson::Value& data) override;

  // Not owned; told of every deleted card for as long as it lives.
  void setCardHolder(CardHolder* holder);

  // Instance id -> card.
  platform::Dictionary* getAllCards() const { return cards_.get(); }
  platform::Array* GetAvailableCard() const;
  platform::Dictionary* getAllCardsID() const;
  CardVO* GetCardByInstanceID(const std::string& ucid) const { return cards_->get<CardVO>(ucid); }
  CardVO* GetCardByTemplateID(const std::string& cid) const;
  CardVO* GetTemplateCardByTemplateID(const std::string& cid) const { return CardVO::create(cid); }
  bool haveTwoOrMoreCard(const std::string& cid) const;
  bool haveAnySkillBeLvUped() const;
  int getCardLimit() const { return cardLimit_; }
  // After space was bought.
  void setCardLimit(int limit) { cardLimit_ = limit; }

  void AddNewCard(CardVO* card);
  void InsertCard(CardVO* card);
  void DeleteCard(const std::string& ucid);

  // The card level at which skill slot i (from 1) opens.
  static int GetUnlockLevelAtIndex(int slot);
  SkillVO* getNewSkillUnlocked(const CardVO* card, int level) const;
  void GetCardUpCost(const CardVO* card, int& gold, int& exp) const;
  static int GetRefreshNewSkillCost(const CardVO* card);
  static bool canCardBeUpgraded(const CardVO* card);
  static bool canCardQualityBePromoted(const CardVO* card);
  static bool canReincarnation(const CardVO* card) { return card->getReincarnation() < kMaxReincarnation; }
  static int GetExchangeDebrisNumber(const std::string& id);
  static void GetCardDebrisExchangeRate(int a, int b, int& from, int& to);

  // Clears the card power-up red points of the bits given (1, 2, 4, 8).
  void refreshRemindStatus(int bits);

 private:
  friend class platform::Singleton<CardFunction>;
  CardFunction();

  void onGoldChanged(platform::Object* code);

  int cardLimit_ = 0;
  platform::Ref<platform::Dictionary> cards_;
  CardHolder* holder_ = nullptr;
  platform::Weak<platform::Object> holderAlive_;
};
