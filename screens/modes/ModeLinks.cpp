/*
 * Opens the formation popup for a point: openFormation creates the panel, hands it to the popup
 * manager and then gives it the point and battle type.
 */
#include "screens/modes/ModeLinks.h"

#include "app/OvPanel.h"
#include "app/PopupManager.h"
#include "battle/BattleFieldLayoutPanel.h"

namespace mode_links {

void beginBattle(const std::string&, int, int) {}

void watchReplay(int, int) {}

void openFormation(int pointId, int battleType) {
  BattleFieldLayoutPanel* panel = BattleFieldLayoutPanel::create();
  // A failed creation opens nothing.
  if (!panel) return;
  PopupManager::getInstance()->addPopup(panel, nullptr, kPanelBattleFieldLayout);
  panel->setData(pointId, battleType);
}

OvPanel* createProfile() { return OvPanel::create(); }

void setProfileUser(OvPanel*, const std::string&) {}

}  // namespace mode_links
