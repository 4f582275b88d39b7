/*
 * Answers the tutorial's questions about the player from the game's singletons: GameModel for the
 * level and the progress text, the explore, army and card functions for the rest. Each call reads
 * the state of that moment and nothing is cached here, so two calls can differ once the data has
 * changed.
 */
#include "screens/guide/GuideModel.h"

#include <variant>

#include "data/ArmyFunction.h"
#include "data/CardFunction.h"
#include "data/CardVO.h"
#include "data/ExploreFunction.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"

int GameGuideModel::getPlayerLevel() { return GameModel::getInstance()->getPlayer()->getLevel(); }

std::string GameGuideModel::getGuideString() { return GameModel::getInstance()->getPlayer()->guide; }

std::set<int> GameGuideModel::getFinishedPoints() {
  std::set<int> points;
  for (const auto& entry : *ExploreFunction::getInstance()->getFinishedPoints()) {
    // The key is a variant: get_if yields null for a key that holds no int, so such an entry is
    // skipped where std::get would throw.
    if (const int* id = std::get_if<int>(&entry.key)) points.insert(*id);
  }
  return points;
}

bool GameGuideModel::hasSecretPoint() { return ExploreFunction::getInstance()->getSecretPointID() != 0; }

bool GameGuideModel::isCurrentTeamContainCard(const std::string& cid) {
  return ArmyFunction::getInstance()->isCurrentTeamContainCard(cid);
}

bool GameGuideModel::hasWonPoint(int pointId) {
  const SmallPoint* point = ExploreFunction::getInstance()->getSmallPointInfo(pointId);
  // A point without info counts as not won.
  return point && point->getHasWin();
}

bool GameGuideModel::isCardPoweredUp(const std::string& cid) {
  const CardVO* card = CardFunction::getInstance()->GetCardByTemplateID(cid);
  return card && (card->upgradeProgress != 0 || card->getUpGrade() != 0);
}

bool GameGuideModel::haveAnySkillBeLvUped() { return CardFunction::getInstance()->haveAnySkillBeLvUped(); }

bool GameGuideModel::haveTwoOrMoreCard(const std::string& cid) {
  return CardFunction::getInstance()->haveTwoOrMoreCard(cid);
}
