#pragma once

// The records of the tables of player progression, shops, items and reward-carrying activities.

#include <string>
#include <vector>

// A reward: its object type first, then by type an id and a count (cards also a star and a quality).
using RewardVector = std::vector<int>;

// The game functions that open at a player level.
enum class GameFuction {
  kRankBattle = 0,
  kTask = 1,
  kTower = 2,
  kMining = 3,
  kTrader = 4,
  kRandCard = 5,
  kCardQianghua = 6,
  kCardShengXing = 7,
  kCardPinZhi = 8,
  kCardSkillLevelup = 9,
  kCardCardLimit = 10,
  kShilian1 = 11,
  kDemon = 12,
  kShenmiyiji = 13,
  kHaoyou = 14,
  kYingxiongbang = 15,
  kZhuansheng = 16,
  kBuzhen = 17,
  kFuli = 18,
  kBoss = 19,
};
inline constexpr int kGameFuctionCount = 20;

// A privilege level.
struct StructVIP {
  int level = 0;
  int vipEXP = 0;  // total privilege EXP
  std::string packContent;
  int packPriceNow = 0;
  int packPriceOld = 0;
  int buyAPtimes = 0;
  int APLimit = 0;
  int SpointLimit = 0;
  int rankBattle = 0;
  bool openSweep = false;
  int miningTimes = 0;
  int friendLimit = 0;
  int demonBuyOpenTimes = 0;
  int refreshTraderTimes = 0;
  bool spellMallOpen = false;
  int spellMallFreeResetTimes = 0;
  int spellMallResetTimes = 0;
  int shilianResetTimes = 0;
  int endlessBattle = 0;
  int exploreEXP_buff = 0;
  int exploregold_buff = 0;
};

// An entry of the item table: an item (object type 3) with a count of 0.
struct ItemRow {
  static constexpr int kObjectType = 3;

  std::string itemID;
  std::string iname;
  int igold = 0;
  int idiamond = 0;
  int ipic = 0;
  int itype = 0;
  int isubtype = 0;
  std::string extra;
  std::string desc;
  int count = 0;
};

// A shop entry of the trade table or of the spell mall. The content is filled when the shop offers it.
struct GoodsRow {
  std::string id;
  std::string name;
  std::string contentId;  // the skill row of a spell-mall entry
  int priceType = 0;      // 1 gold, 2 diamonds
  int price = 0;
  RewardVector content;
  int goodsType = 0;
  std::string desc;
};

struct StructSpellComposite {
  std::string star;
  int gold = 0;
  int stars[5] = {};    // "star1" to "star5"
  int highestStar = 1;  // the last of stars 2 to 5 with a non-zero value, else 1
};

struct StructCardPackage {
  int itemID = 0;
  int price = 0;
};

struct StructIapItem {
  std::string itemid;  // the product id
  int realmoney = 0;
  int got = 0;
  int showOrder = 0;
  int type = 0;
};

struct AchievementRow {
  // Achievements of these condition types are done once: their target is 1 and they count no progress.
  static bool countsOnce(int type) { return type == 1 || type == 3 || type == 4 || type == 5; }

  std::string tid;
  std::string title;
  std::string desc;
  int btype = 0;
  int type = 0;
  std::string picture;
  RewardVector reward;
  int targetCount = 0;  // 1 for those done once, else "val"
};

struct DailyTaskRow {
  int tid = 0;
  std::string desc;
  int val = 0;  // the target count
  int EXPScale = 0;
  int picture = 0;
  int btype = 0;
  std::vector<RewardVector> rewards;
};

struct StructRankPrize {
  int rank = 0;  // the last rank this row covers
  std::vector<RewardVector> rewards;
};

struct StructShare {
  int sid = 0;
  int pic = 0;
  std::string title;
  std::string message;
  RewardVector reward;
};

struct StructSeven {
  int sid = 0;
  RewardVector reward;
};
