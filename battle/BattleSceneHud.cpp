/*
 * Stands between the battle scene and its info panel, result panels and rewards. The setters that
 * carry state store the value first and then forward it if a panel exists, so the stored copy
 * stays current even without a HUD; pure events such as a dead card are forwarded and not kept.
 * The widget getters answer null when there is no panel. Stored values are not replayed when the
 * panel is created, so attach has to run before the setters for the panel to receive them.
 */
#include "battle/BattleSceneHud.h"

#include "app/PopupManager.h"
#include "app/base/GameUtils.h"
#include "app/base/PanelName.h"
#include "battle/BattleLosePanel.h"
#include "battle/BattleMagicLIR.h"
#include "battle/BattleOverRewardVO.h"
#include "battle/BattleWinPanel.h"
#include "kit/OvButton.h"
#include "kit/OvCard.h"

BattleScene::Hud::Hud(BattleScene* owner) : scene(owner) {}

void BattleScene::Hud::attach() {
  // A second call keeps the existing panel. If creation yields null, panel stays null and the
  // later calls skip it.
  if (panel) return;
  panel = BattleInfoPanel::create(platform::Callback<void()>{scene, &BattleScene::onFallback});
  if (panel) scene->addWidget(panel);
}

void BattleScene::Hud::setBattleType(int type) {
  battleType = type;
  if (panel) panel->setBattleType(type);
}

void BattleScene::Hud::setArmyInfo(platform::Array* armyCards, platform::Array* armySpells, bool autoShown,
                                   bool resultShown, int kind, int count, bool resetButtons,
                                   const std::string& progressText, bool pause) {
  cards = armyCards;
  spells = armySpells;
  autoButton = autoShown;
  resultButton = resultShown;
  trophyKind = kind;
  trophyCount = count;
  // The flag can only switch the buttons back on: false leaves an earlier
  // setAllButtonsEnabled(false) in force.
  if (resetButtons) buttonsEnabled = true;
  progress = progressText;
  pauseAllowed = pause;
  if (panel) {
    panel->setArmyInfo(armyCards, armySpells, autoShown, resultShown, static_cast<ObjectType>(kind), count,
                       resetButtons, progressText, pause);
  }
}

void BattleScene::Hud::setOperationTime(int seconds) {
  operationTime = seconds;
  if (panel) panel->setLeftTime(seconds);
}

void BattleScene::Hud::setRound(int number) {
  round = number;
  if (panel) panel->setRound(number);
}

void BattleScene::Hud::cardDead(const std::string& id) {
  if (panel) panel->cardDead(id);
}

void BattleScene::Hud::gainItems(const std::string& drop, platform::Point from) {
  const RewardVector reward = GameUtils::splitStringAndTransform2IntVector(drop, ",");
  // A drop text that yields no numbers is ignored, so no item is created for it.
  if (!panel || reward.empty()) return;
  if (ItemVO* item = ItemVO::create(reward)) panel->gainItem(item, from);
}

void BattleScene::Hud::onMagicCasted(const std::string& code) {
  if (panel) panel->onMagicCasted(code);
}

void BattleScene::Hud::setOperability(bool on) {
  operable = on;
  if (panel) panel->setOperability(on);
}

void BattleScene::Hud::setAllButtonsEnabled(bool enabled) {
  buttonsEnabled = enabled;
  if (!panel) return;
  if (enabled) {
    panel->activeAllButtons();
  } else {
    panel->disableAllButtons();
  }
}

void BattleScene::Hud::reset(bool nextWave) {
  // Counted even without a panel. The panel's own flag has the opposite sense: a next wave reaches
  // it as reset(false), any other reset as reset(true).
  ++resets;
  if (panel) panel->reset(!nextWave);
}

platform::ui::Widget* BattleScene::Hud::magicButton() const { return panel ? panel->getMagicButton() : nullptr; }
// The icon, not its cell: the icon is the widget that takes the touch, so a tap on it is what ends the step.
platform::ui::Widget* BattleScene::Hud::firstMagic() const {
  BattleMagicLIR* cell = panel ? panel->getFirstMagicIR() : nullptr;
  return cell ? cell->getIcon() : nullptr;
}
platform::ui::Widget* BattleScene::Hud::resultWidget() const { return panel ? panel->getResultButton() : nullptr; }

platform::ui::Widget* BattleScene::Hud::shownAutoButton() const {
  platform::ui::Widget* button = panel ? panel->getAutoFightButton() : nullptr;
  // A button that exists but is hidden counts as absent, which lets the tutorial pass over its
  // step.
  return button && GameUtils::isNodeVisible(button) ? button : nullptr;
}

void BattleScene::Hud::transformRewards(BattleActionExtraInfo* answer, platform::Array* rewards) {
  BattleOverRewardVO::transformValueToRewardList(answer, rewards);
}

int BattleScene::Hud::resultStars(platform::Array* rewards) {
  const BattleOverRewardVO* stars = BattleOverRewardVO::findRewardVOInList(kBattleRewardResultStar, rewards);
  return stars ? stars->amount : 0;
}

void BattleScene::Hud::applyRewards(platform::Array* rewards) { BattleOverRewardVO::getAllReward(rewards); }

OvPanel* BattleScene::Hud::showWinPanel(platform::Array* rewards, const PanelHideHandler& onHide) {
  // This local hides the member of the same name, so the battle HUD is untouched here.
  BattleWinPanel* panel = BattleWinPanel::create();
  panel->setName("battleWinPanel");
  panel->addHideHandler(onHide);
  PopupManager::getInstance()->addPopup(panel, nullptr, kPanelBattleResults);
  // Rewards are handed over once the popup is in place, whereas the lose panel takes them at
  // creation.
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
  // A null panel also ends up here as 0, because the cast of null gives null.
  return lose ? lose->getChosenTag() : 0;
}
