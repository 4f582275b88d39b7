#pragma once

#include <string>
#include <vector>

#include "net/NetWorkKinds.h"

// The requests that change the player's cards, items, armies and spells. Card ids are the instance ids ("ucid") of
// the player's cards; lists of ids are joined with ",".
class PowerUpNetWork : public SingletonNetWork<PowerUpNetWork> {
 public:
  void cardLevelUp(const std::string& cardId, const ResponseHandler& handler);
  void sellCard(const std::vector<std::string>& cards, const ResponseHandler& handler);
  void cardEvolution(const std::string& cardId, bool flag, const ResponseHandler& handler);
  void refreshNewSkill(const std::string& cardId, const ResponseHandler& handler);
  void cardDecomposition(const std::string& cardId, const ResponseHandler& handler);
  void evolutionMaterialExchange(int amt, const ResponseHandler& handler);
  void applyNewSkill(const std::string& cardId, const ResponseHandler& handler);
  // The "guiding" pair only while the upgrade's tutorial section runs.
  void cardUpgrade(const std::string& cardId1, const std::string& cardId2, const ResponseHandler& handler,
                   bool guiding);
  void cardQualityPromote(const std::string& cardId1, const std::string& cardId2, const ResponseHandler& handler);
  void cardEvolution2(const std::string& cardId, const ResponseHandler& handler);
  void cardSkillLvUp(const std::string& cardId, const std::string& skillId, const ResponseHandler& handler);
  void addCardLimit(const ResponseHandler& handler);
  // The server does not take the flag.
  void cardReincarnation(const std::string& cardId, const std::string& cardId2, bool flag,
                         const ResponseHandler& handler);
  void eatSkill(const std::string& cardId, const std::vector<std::string>& others, const ResponseHandler& handler);
  void sellCardDebris(const std::string& templateId, const ResponseHandler& handler);
  void itemUse(const std::string& pid, const ResponseHandler& handler);
};

// Card fragments; nothing sends these.
class CardDebrisNetwork : public SingletonNetWork<CardDebrisNetwork> {
 public:
  void itemList(const ResponseHandler& handler);
  void upGrade(const std::string& cardId, const ResponseHandler& handler);
  void randomDebrisExchange(int star, int f, const ResponseHandler& handler);
  void debrisExchange(int star, int amt, const ResponseHandler& handler);
  void specificDebrisExchange(const std::string& templateId, const ResponseHandler& handler);
};

class ItemNetwork : public SingletonNetWork<ItemNetwork> {
 public:
  void useItem(const std::string& pid, const ResponseHandler& handler);
  // One or ten at a time.
  void makeEvolutionMeterial(const std::string& itemID, int amt, const ResponseHandler& handler);
};

class ArmyNetWork : public SingletonNetWork<ArmyNetWork> {
 public:
  void changeGroup(const std::string& groupId, const ResponseHandler& handler);
  void saveConfig(const std::string& groupId, const std::vector<std::string>& ucids, const std::string& usids,
                  const ResponseHandler& handler);
};

// The spell academy and its spell store.
class AcademyNetWork : public SingletonNetWork<AcademyNetWork> {
 public:
  void enter(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
             const RequestErrorHandler& jsonErrorHandler);
  void visit(const ResponseHandler& handler);
  void exchange(const std::string& sid, const ResponseHandler& handler);
  void collect(const ResponseHandler& handler);
  void enterExchange(const ResponseHandler& handler);
  void onKeyVisit(const ResponseHandler& handler);
  // The four spells to be consumed.
  void magicComposite(const std::vector<std::string>& m, const ResponseHandler& handler);
  void enterMagicStore(const ResponseHandler& handler);
  void refreshMagicStore(const ResponseHandler& handler);
  void buyMagic(const std::string& gid, const ResponseHandler& handler);
};
