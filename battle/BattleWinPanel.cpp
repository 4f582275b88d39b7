#include "battle/BattleWinPanel.h"

BattleWinPanel* BattleWinPanel::create() { return platform::makeInitialized<BattleWinPanel>(); }
void BattleWinPanel::initPanel() { OvPanel::initPanel(); }
void BattleWinPanel::setData(platform::Array*) {}
void BattleWinPanel::onExpOverflow() {}
void BattleWinPanel::onItemClick(platform::Object*) {}
void BattleWinPanel::time2ShowBackground(float) {}
void BattleWinPanel::time2TurnPage(float) {}
void BattleWinPanel::showCloseButton() {}
