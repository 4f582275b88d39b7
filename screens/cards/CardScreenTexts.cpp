/*
 * Routes language texts, toasts and server warnings for the card screens to shared singletons, and
 * tells whether the player may use a function, toasting the player's own warning when not.
 */
#include "screens/cards/CardScreenTexts.h"

#include "app/GameNotificationManager.h"
#include "app/base/StaticData.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "net/EnvelopeUi.h"
#include "net/GameNetWork.h"

namespace card_screens {

std::string languageText(const std::string& key) { return OvLanguage::getInstance()->stringFromKey(key); }

void toast(const std::string& text) { GameNotificationManager::getInstance()->showNotification(text); }

void errorWarning(const std::string& code, int status) {
  // The envelope's own warning comes first; without an envelope the notification manager gets the
  // same code and status.
  if (EnvelopeUi* ui = GameNetWork::getEnvelopeUi()) {
    ui->errorWarning(code, status);
  } else {
    GameNotificationManager::getInstance()->ErrorWarning(code, status);
  }
}

// Gated on the level itself: a missing warning text must not open a locked screen.
bool isFunctionOpen(GameFuction function) {
  PlayerVO* player = GameModel::getInstance()->getPlayer();
  if (player->isGameFuctionAvailable(function)) return true;
  const std::string warning = player->getGameFuctionUnavailableWarning(function);
  if (!warning.empty()) toast(warning);
  return false;
}

}  // namespace card_screens
