#include "battle/BattleSceneHud.h"

#include "app/PanelName.h"
#include "app/PopupManager.h"
#include "battle/BattleLosePanel.h"
#include "battle/BattleOverRewardVO.h"
#include "battle/BattleWinPanel.h"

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

void BattleScene::Hud::transformRewards(BattleActionExtraInfo* answer, platform::Array* rewards) {
  BattleOverRewardVO::transformValueToRewardList(answer, rewards);
}

int BattleScene::Hud::resultStars(platform::Array* rewards) {
  const BattleOverRewardVO* stars = BattleOverRewardVO::findRewardVOInList(kBattleRewardResultStar, rewards);
  return stars ? stars->amount : 0;
}

void BattleScene::Hud::applyRewards(platform::Array* rewards) { BattleOverRewardVO::getAllReward(rewards); }

OvPanel* BattleScene::Hud::showWinPanel(platform::Array* rewards, const PanelHideHandler& onHide) {
  BattleWinPanel* panel = BattleWinPanel::create();
  panel->setName("battleWinPanel");
  panel->addHideHandler(onHide);
  PopupManager::getInstance()->addPopup(panel, nullptr, kPanelBattleResults);
  panel->setData(rewards);
  return panel;
}

OvPanel* BattleScene::Hud::showLosePanel(bool showRewards, int type, platform::Array* rewards,
                                         const PanelHideHandler& onHide) {
  BattleLosePanel* panel = BattleLosePanel::create(showRewards, rewards);
  panel->setName("battleLosePanel");
  panel->setBattleType(type);
  panel->addHideHandler(onHide);
  PopupManager::getInstance()->addPopup(panel, nullptr, kPanelBattleResults);
  return panel;
}

int BattleScene::Hud::losePanelChoice(OvPanel* panel) {
  const auto* lose = dynamic_cast<BattleLosePanel*>(panel);
  return lose ? lose->getChosenTag() : 0;
}
