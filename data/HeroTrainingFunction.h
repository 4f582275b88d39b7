#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "data/BaseFunction.h"
#include "data/CardVO.h"
#include "platform/Containers.h"
#include "platform/Singleton.h"

// A card in hero training, with whether it has fallen and whether it stands in the current battle.
class HeroTrainingCardVO : public CardVO {
 public:
  // A copy of the card, alive and out of battle.
  static HeroTrainingCardVO* create(const CardVO* card);

  virtual bool getIsDead() const { return dead_; }
  virtual void setIsDead(bool dead);
  virtual bool getIsInBattle() const { return inBattle_; }
  virtual void setIsInBattle(bool inBattle);

 private:
  bool dead_ = false;
  bool inBattle_ = false;
};

// Hero training: the cards that may enter it and the monsters' remaining HP.
class HeroTrainingFunction : public BaseFunction {
 public:
  static constexpr int kMinCardLevel = 20;

  static HeroTrainingFunction* getInstance() { return platform::Singleton<HeroTrainingFunction>::get(); }

  // A JSON array of server cards.
  void InitData(const rapidjson::Value& cards) override;
  virtual platform::Array* getAllCards() const { return cards_.get(); }
  virtual void setAllCards(platform::Array* cards);
  virtual int getCurrentPID() const { return currentPID_; }
  // 0 starts over with every owned card of level 20 or more, at full HP.
  virtual void setCurrentPID(int id);

  // [id, hp] pairs.
  void setCrtMonsterInfo(const rapidjson::Value& list);
  void setMonsterHP(CardVO* card, int id) const;
  HeroTrainingCardVO* getCardByID(const std::string& ucid) const;
  bool isCardInBattle(const std::string& ucid) const;

  // Filled by the hero-training screens.
  std::vector<std::string> placedCards;

  static bool HTF_sort_card(const HeroTrainingCardVO* a, const HeroTrainingCardVO* b);

 private:
  friend class platform::Singleton<HeroTrainingFunction>;
  HeroTrainingFunction() = default;

  platform::Ref<platform::Array> cards_{platform::Array::create()};
  int currentPID_ = 0;
  platform::Ref<platform::Dictionary> monsterHP_{platform::Dictionary::create()};
};
