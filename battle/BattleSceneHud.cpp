#include "battle/BattleSceneHud.h"

#include "app/PanelName.h"
#include "app/PopupManager.h"

BattleScene::Hud::Hud(BattleScene* owner) : scene(owner) {}

void BattleScene::Hud::setBattleType(int type) { battleType = type; }

void BattleScene::Hud::setArmyInfo(platform::Array* armyCards, platform::Array* armySpells, bool autoShown,
                                   bool resultShown, int kind, int count, bool resetButtons,
                                   const std::string& progressText, bool pause) {
  cards = armyCards;
  spells = armySpells;
  autoButton = autoShown;
  resultButton = resultShown;
  trophyKind = kind;
  trophyCount = count;
  if (resetButtons) buttonsEnabled = true;
  progress = progressText;
  pauseAllowed = pause;
}

void BattleScene::Hud::setOperationTime(int seconds) { operationTime = seconds; }
void BattleScene::Hud::setRound(int number) { round = number; }
void BattleScene::Hud::cardDead(const std::string&) {}
void BattleScene::Hud::gainItems(const std::string&, platform::Point) {}
void BattleScene::Hud::onMagicCasted(const std::string&) {}
void BattleScene::Hud::setOperability(bool on) { operable = on; }
void BattleScene::Hud::setAllButtonsEnabled(bool enabled) { buttonsEnabled = enabled; }
void BattleScene::Hud::reset(bool) { ++resets; }

void BattleScene::Hud::transformRewards(BattleActionExtraInfo*, platform::Array*) {}
int BattleScene::Hud::resultStars(platform::Array*) { return 0; }
void BattleScene::Hud::applyRewards(platform::Array*) {}

OvPanel* BattleScene::Hud::showWinPanel(platform::Array*, const PanelHideHandler& onHide) {
  OvPanel* panel = OvPanel::create();
  panel->setName("battleWinPanel");
  panel->addHideHandler(onHide);
  PopupManager::getInstance()->addPopup(panel, nullptr, kPanelBattleResults);
  return panel;
}

OvPanel* BattleScene::Hud::showLosePanel(bool, int, platform::Array*, const PanelHideHandler& onHide) {
  OvPanel* panel = OvPanel::create();
  panel->setName("battleLosePanel");
  panel->addHideHandler(onHide);
  PopupManager::getInstance()->addPopup(panel, nullptr, kPanelBattleResults);
  return panel;
}

int BattleScene::Hud::losePanelChoice(OvPanel*) { return 0; }
