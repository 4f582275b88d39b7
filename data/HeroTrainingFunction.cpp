/*
 * Builds the list of cards for hero training from one of two sources: the server's JSON in
 * InitData(), or the player's own cards when setCurrentPID(0) starts over. Both end in
 * setAllCards(), which derives the fallen and in-battle flags and sorts the list. The flags
 * reflect HP and placedCards at that moment, whereas isCardInBattle() reads placedCards afresh.
 * Monster HP is kept separately, filled by setCrtMonsterInfo() and applied to a card by
 * setMonsterHP().
 */
#include "data/HeroTrainingFunction.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "app/base/GameUtils.h"
#include "data/CardFunction.h"

HeroTrainingCardVO* HeroTrainingCardVO::create(const CardVO* card) {
  auto* copy = platform::make<HeroTrainingCardVO>();
  copy->copyProperty(card);
  return copy;
}

void HeroTrainingCardVO::setIsDead(bool dead) {
  // Listeners are told about real changes only, so setting the same value again is silent.
  if (dead == dead_) return;
  dead_ = dead;
  excutePropertyChange("isDead");
}

void HeroTrainingCardVO::setIsInBattle(bool inBattle) {
  if (inBattle == inBattle_) return;
  inBattle_ = inBattle;
  excutePropertyChange("isInBattle");
}

void HeroTrainingFunction::InitData(const rapidjson::Value& cards) {
  platform::Array* all = platform::Array::create();
  if (cards.IsArray()) {
    for (const rapidjson::Value& json : cards.GetArray()) {
      CardVO* card = CardVO::create(json);
      if (!card) continue;
      // Done on the source card, because the training copy is taken from it on the next line.
      card->setMaxHp(card->getComputedMaxHp());
      all->add(HeroTrainingCardVO::create(card));
    }
  }
  setAllCards(all);
}

void HeroTrainingFunction::setCurrentPID(int id) {
  currentPID_ = id;
  // Any other id is only stored and leaves the card list alone.
  if (id != 0) return;
  platform::Array* all = platform::Array::create();
  for (const auto& entry : *CardFunction::getInstance()->getAllCards()) {
    const auto* card = static_cast<CardVO*>(entry.value.get());
    if (card->getLevel() < kMinCardLevel) continue;
    HeroTrainingCardVO* hero = HeroTrainingCardVO::create(card);
    // Healing touches the new training object, not the owned card, and it has to precede
    // setAllCards(), which marks cards with 0 HP as dead.
    hero->setHp(hero->getMaxHp());
    all->add(hero);
  }
  setAllCards(all);
}

void HeroTrainingFunction::setAllCards(platform::Array* cards) {
  std::vector<HeroTrainingCardVO*> sorted;
  for (const auto& card : *cards) {
    auto* hero = dynamic_cast<HeroTrainingCardVO*>(card.get());
    // Entries of another type are dropped, which is what lets getCardByID() use a static_cast.
    if (!hero) continue;
    hero->setIsInBattle(std::find(placedCards.begin(), placedCards.end(), hero->ucid) != placedCards.end());
    hero->setIsDead(hero->getHp() == 0);
    sorted.push_back(hero);
  }
  std::stable_sort(sorted.begin(), sorted.end(), &HTF_sort_card);
  platform::Array* ordered = platform::Array::create();
  for (HeroTrainingCardVO* hero : sorted) ordered->add(hero);
  cards_ = ordered;
}

// Higher level first, then more stars, then ctype 1 ahead of the rest, then descending cid. A
// level 30 card with 1 star precedes a level 29 card with 5.
bool HeroTrainingFunction::HTF_sort_card(const HeroTrainingCardVO* a, const HeroTrainingCardVO* b) {
  if (a->getLevel() != b->getLevel()) return a->getLevel() > b->getLevel();
  if (a->star != b->star) return a->star > b->star;
  if ((a->ctype == 1) != (b->ctype == 1)) return a->ctype == 1;
  return a->cid > b->cid;
}

void HeroTrainingFunction::setCrtMonsterInfo(const rapidjson::Value& list) {
  if (!list.IsArray()) return;
  // A new list replaces the old one entirely; an empty array therefore clears it, which
  // setMonsterHP() takes as full HP for every monster.
  monsterHP_ = platform::Dictionary::create();
  for (const rapidjson::Value& pair : list.GetArray()) {
    const std::vector<int> values = GameUtils::SafeGetVector(pair);
    if (values.size() >= 2) monsterHP_->set(values[0], platform::Integer::create(values[1]));
  }
}

void HeroTrainingFunction::setMonsterHP(CardVO* card, int id) const {
  auto* hero = dynamic_cast<HeroTrainingCardVO*>(card);
  const platform::Integer* hp = monsterHP_->get<platform::Integer>(id);
  const bool known = monsterHP_->empty() || hp;
  // With no list at all the monster is at full HP; once there is a list, a monster missing from it
  // has 0. Given [[3, 120]], id 3 gets 120 and id 4 gets 0 and is marked dead.
  card->setHp(monsterHP_->empty() ? card->getMaxHp() : hp ? hp->getValue() : 0);
  if (hero) hero->setIsDead(!known);
}

HeroTrainingCardVO* HeroTrainingFunction::getCardByID(const std::string& ucid) const {
  for (const auto& card : *cards_) {
    auto* hero = static_cast<HeroTrainingCardVO*>(card.get());
    if (hero->ucid == ucid) return hero;
  }
  return nullptr;
}

bool HeroTrainingFunction::isCardInBattle(const std::string& ucid) const {
  return std::find(placedCards.begin(), placedCards.end(), ucid) != placedCards.end();
}
