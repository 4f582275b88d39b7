/*
 * The thumbnail's value object is the one place these methods keep the card, so a tab that never
 * sets a thumbnail stores nothing here.
 */
#include "screens/cards/CardPowerUpSubPanel.h"

#include "data/CardVO.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "kit/OvCard.h"
#include "screens/cards/CardScreenTexts.h"

void CardPowerUpSubPanel::setCard(CardVO* card) {
  if (thumbnail_) thumbnail_->setVO(card);
  refresh(false);
}

void CardPowerUpSubPanel::refresh(bool /*animated*/) {
  if (thumbnail_ && thumbnail_->getVO()) thumbnail_->updateView();
}

CardVO* CardPowerUpSubPanel::getCardInfo() const {
  // Null when the thumbnail is missing, empty or holds something other than a card, so callers
  // test the result.
  return thumbnail_ ? dynamic_cast<CardVO*>(thumbnail_->getVO()) : nullptr;
}

bool CardPowerUpSubPanel::isFunctionOpen(GameFuction function) {
  PlayerVO* player = GameModel::getInstance()->getPlayer();
  if (player->isGameFuctionAvailable(function)) return true;
  card_screens::toast(player->getGameFuctionUnavailableWarning(function));
  return false;
}
