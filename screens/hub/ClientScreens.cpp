#include "screens/hub/ClientScreens.h"

#include "app/PanelName.h"
#include "app/PopupManager.h"
#include "battle/BattleScene.h"
#include "data/CardVO.h"
#include "kit/RGBALayout.h"
#include "screens/account/AccountScenes.h"
#include "screens/cards/CardIntroduceLayer.h"
#include "screens/hub/MainLayer.h"
#include "screens/shop/ShopScreens.h"
#include "screens/social/ChatInfoVO.h"

void installClientScreens() {
  AccountScenes::registerFactories();
  MainLayer::registerWithShell();
  BattleScene::registerWithShell();
  registerCardScreens();
  registerChatInfoFactory();
  ShopScreens::install();
  PopupManager::getInstance()->setConflictList({std::begin(kDefaultConflictQueues), std::end(kDefaultConflictQueues)});
}
