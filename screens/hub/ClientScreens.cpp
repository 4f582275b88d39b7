/*
 * Hands the shell and its helper panels the factories of the client's screens, module by module,
 * and finishes with the popup manager's conflict list.
 */
#include "screens/hub/ClientScreens.h"

#include "app/PopupManager.h"
#include "app/base/PanelName.h"
#include "battle/BattleScene.h"
#include "data/CardVO.h"
#include "kit/RGBALayout.h"
#include "screens/account/AccountScenes.h"
#include "screens/cards/CardIntroduceLayer.h"
#include "screens/cards/CardSkillUpPanel.h"
#include "screens/hub/MainLayer.h"
#include "screens/modes/TurnCard.h"
#include "screens/shop/ShopScreens.h"
#include "screens/social/ChatInfoVO.h"

void installClientScreens() {
  AccountScenes::registerFactories();
  MainLayer::registerWithShell();
  BattleScene::registerWithShell();
  registerCardScreens();
  // The skill level-up tab sends the player to the game that earns its points.
  CardSkillUpPanel::setTurnCardFactory([]() -> OvPanel* { return TurnCard::create(); });
  registerChatInfoFactory();
  ShopScreens::install();
  // The whole kDefaultConflictQueues table is passed, from begin to end, so a queue added to that
  // table needs no change here.
  PopupManager::getInstance()->setConflictList({std::begin(kDefaultConflictQueues), std::end(kDefaultConflictQueues)});
}
