#include "screens/social/ArenaLinks.h"

#include "app/OvPanel.h"

namespace arena_links {

void beginRankBattle(const std::string&, int) {}

void watchReplay(int) {}

OvPanel* createProfile() { return nullptr; }

void showProfileOf(OvPanel*, const std::string&) {}

}  // namespace arena_links
