#pragma once

#include <string>
#include <vector>

#include "engine/BattleElement.h"

struct CardInfo {
  int id;
  int hp;
  int maxHp;
};

// The record of a finished battle, which the battle screen uploads.
struct BattleStatisticsInfo {
  // Ties the battle to the spells cast in it, so that the server can check the list.
  static std::string Digest(int battleId, const std::vector<int>& spellCodes);
  // The secret this build shares with the server (the OV_BATTLE_SIGN_SALT build setting).
  static std::string Salt();

  std::string Serialize() const;

  int rounds = 0;
  std::vector<CardInfo> cards;  // those left on the board
  OwnerSides winner = kSide2;
  std::string digest;
  std::vector<int> spellCodes;  // in casting order
};
