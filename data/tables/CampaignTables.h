#pragma once

// The records of the campaign, daily copy, hero-training, boss and turn-card tables.

#include <optional>
#include <string>
#include <vector>

#include "data/tables/CardTables.h"

using TextGroups = std::vector<std::vector<std::string>>;
using IntGroups = std::vector<std::vector<int>>;

// A campaign point.
struct StructSmallPoint {
  static constexpr int kBoardCells = 25;

  int chapter() const { return passID / 100; }

  int passID = 0;  // chapter × 100 + point number
  std::string pName;
  int type = 0;
  TextGroups monster;
  std::vector<int> star1;
  std::vector<int> star2;
  std::vector<int> star3;
  std::vector<int> scope;        // one per board cell
  std::vector<std::string> map;  // one per board cell
  int gold = 0;
  int EXP = 0;
  int cardEXP = 0;
  IntGroups drop;
};

// A chapter of the campaign.
struct StructBigPoint {
  std::string hiddenName;
  std::optional<CardTemplate> hiddenPrizeCard;  // at level 1 with the prize's star and quality
  int EXP_xiulian = 0;
  int CD_xiulian = 0;
  int hireFee = 0;
};

struct StructCopyPass {
  int passID = 0;
  int copyID = 0;
  int copyLevel = 0;
  int userLevel = 0;
  int AP_fee = 0;
  TextGroups monster;
  IntGroups prizeShow;
};

struct StructHeroTraining {
  int passID = 0;
  int type = 0;
  bool isLast = false;
  TextGroups monster;
  IntGroups prizeFix;
};

struct StructBoss {
  int bossID = 0;
  int pic = 0;
  std::vector<std::string> monster;
  int map = 0;
  int prizeGold = 0;
  int prizeExp = 0;
  std::string desc;
  TextGroups recommend;
  std::vector<std::string> buffCard;
};

struct StructBossPrize {
  int type = 0;
  int valMin = 0;
  int valMax = 0;
  std::vector<std::string> prize;
};

struct StructDemonElement {
  int eid = 0;
  int scopeID = 0;
  int etype = 0;
  std::vector<int> val;
};

struct StructDemonMonsterElement {
  int mid = 0;
  int difficult = 0;
  int mlevel = 0;
};
