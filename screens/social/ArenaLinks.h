#pragma once

#include <string>

class OvPanel;

// Where the arena and its records meet the battle screen and the other player's profile.
namespace arena_links {

// A ranked battle (battle type 7) against the stored army of that player.
void beginRankBattle(const std::string& uid, int option);
// Replays an arena battle through the battle screen.
void watchReplay(int battleId);
// A new profile popup, and the player it shows.
OvPanel* createProfile();
void showProfileOf(OvPanel* profile, const std::string& uid);

}  // namespace arena_links
