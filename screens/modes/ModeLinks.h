#pragma once

#include <string>

class OvPanel;

// The screens of other folders that the mode screens lead to: the battle scene, the formation screen and another
// player's profile.
namespace mode_links {

// Battle types and start options as the battle scene numbers them.
inline constexpr int kBattleCampaign = 1;
inline constexpr int kBattleHiddenChapter = 2;
inline constexpr int kBattleSecretPoint = 3;
inline constexpr int kStartNormal = 0;
inline constexpr int kStartHiddenChapter = 2;

void beginBattle(const std::string& id, int battleType, int option);
void watchReplay(int battleId, int battleType);
// The formation screen of the point, in queue 5.
void openFormation(int pointId, int battleType);
// A new profile popup of another player, and the player it shows.
OvPanel* createProfile();
void setProfileUser(OvPanel* profile, const std::string& uid);

}  // namespace mode_links
