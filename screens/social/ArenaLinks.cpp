/*
 * Passes the arena's requests on to the BattleScene singleton as ranked battles, and hands out the
 * other player's profile as a plain OvPanel, so callers need not know its class.
 */
#include "screens/social/ArenaLinks.h"

#include "battle/BattleScene.h"
#include "screens/social/OtherPlayerLayer.h"

namespace arena_links {

void beginRankBattle(const std::string& uid, int option) {
  BattleScene::getInstance()->request4BeginBattle(uid, BATTLE_TYPE_RANKED_PVP,
                                                  static_cast<BEGIN_BATTLE_OPTIONS>(option), "");
}

void watchReplay(int battleId) {
  BattleScene::getInstance()->request4WatchBattleReplay(battleId, BATTLE_TYPE_RANKED_PVP);
}

OvPanel* createProfile() { return OtherPlayerLayer::create(); }

void showProfileOf(OvPanel* profile, const std::string& uid) {
  // A null panel or one of another class fails the cast and is left alone.
  if (auto* other = dynamic_cast<OtherPlayerLayer*>(profile)) other->setUserId(uid);
}

}  // namespace arena_links
