#pragma once

// The records of the card, skill and barrier tables and of the tables of card growth.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/DataReader.h"

// A kind of skill or spell.
struct SkillBaseVO {
  // A spell, castable by the player.
  static constexpr int kSpellType = 1;

  SkillBaseVO clone() const { return *this; }

  std::string sname;
  int sid = 0;
  int stype = 0;
  std::string sanimate;
  std::string selfanimate;
  std::string start;
  std::string buffremove;
  int stargetType = 0;
  int star = 0;
  int series = 0;
  int interval = 0;
  std::string sanimatesound;
  std::string startsound;
  std::string buffremovesound;
  std::string bullet;
  int haveEXP = 0;
  bool collectable = false;  // "unCollect" is 0
  int AIcalc = 0;
};

// One level of a skill. Its id's last two digits are its level; the rows of the same skill at other levels differ from
// it only there. As a row of the engine's skill table it answers "subid", "sname", "desc", "sid", "val" and "aicalc".
class SkillRow final : public IDataItem {
 public:
  int getLevel() const;

  int Count() override;
  bool Contains(const std::string& key) override;
  std::string getPropertyStr(const std::string& key) override;

  std::string subid;
  std::string sname;
  int sid = 0;
  std::string desc;
  std::string val;
  std::string next;
  bool gift = false;                     // the fifth skill of a card
  std::optional<SkillBaseVO> skillBase;  // none when the table has no base of its "sid"
  int series = 0;
};

// A battlefield barrier. As a row of the engine's terrain table it answers "bid", "isblock", "bname", "hp",
// "enableTimes", "animate", "desc", "disappear", "val" and "btype".
// What the barrier table holds of a kind of terrain; its row and the board's barrier value object both carry it.
struct BarrierFields {
  std::string bid;
  bool isblock = false;  // blocks movement
  std::string bname;
  int maxHp = 0;
  int hp = 0;
  int enableTimes = 0;
  std::string animate;
  std::string desc;
  std::string val;
  std::string sanimate;
  std::string sanimatesound;
  int btype = 0;
};

class BarrierRow final : public IDataItem, public BarrierFields {
 public:
  int Count() override;
  bool Contains(const std::string& key) override;
  std::string getPropertyStr(const std::string& key) override;
};

// What upgrades and quality add to a card of one quality; the file's percentages are held as factors.
struct StructCardPowerUpEffect {
  float qianghuaATK = 0;
  float qianghuaHP = 0;
  float pinzhiATK = 0;
  float pinzhiHP = 0;
  float qianghuaATK_LJ = 0;
  float qianghuaHP_LJ = 0;
};

// A card's skill with the template slot ("skill1" to "skill5") it came from.
struct CardSkill {
  int slot = 0;
  SkillRow skill;
};

// A card template at level 1. As a row of the engine's card table it answers "cid", "cname", "cpic", "desc", "hp",
// "hpGrow", "atkGrow", "atk", "moveRange", "atkRange", "faction", "tag", "star" and "skill1" to "skill5". A skill key
// answers the skill read from the template's element of that name, so an empty or unknown slot answers "null" and the
// gift skill is always "skill5", as the engine reads slots.
class CardTemplate final : public IDataItem {
 public:
  static constexpr int kSkillSlots = 5;
  static constexpr int kGiftSlot = 5;

  // Recomputes attack and maximum HP from level, upgrade and quality with the power-up effect of the quality (none
  // counts as all zero). The current HP is left alone.
  void onCardPowerChange(const StructCardPowerUpEffect* effect);
  // "cpic2" from star 5 on.
  const std::string& getPicture() const { return star > 4 ? cpic2 : cpic1; }
  // The last skill when it is the gift skill.
  const SkillRow* getGiftSkill() const;

  int Count() override;
  bool Contains(const std::string& key) override;
  std::string getPropertyStr(const std::string& key) override;

  std::string cid;
  std::string cpic1;
  std::string cpic2;
  std::string cname;
  std::string desc;
  int baseHp = 0;
  float hpGrow = 0;
  float hpGrowQianghua = 0;
  int baseAttack = 0;
  float atkGrow = 0;
  float atkGrowQianghua = 0;
  int movRange = 0;
  int act = 0;
  int atkRange = 0;
  int faction = 0;  // "tag" as a number
  std::string tag;
  int ctype = 0;
  int atkProperty = 0;
  int star = 1;
  int priceGold = 0;
  bool collectable = false;  // "unCollect" is 0
  int pingfen = 0;
  int starMaterial1 = 0;
  std::vector<int> starMaterialAmt1;
  int starMaterial2 = 0;
  std::vector<int> starMaterialAmt2;
  std::vector<CardSkill> skills;  // the found ones, in slot order

  // Instance values of a template: level 1 and quality 1 unless a table sets them.
  int level = 1;
  int quality = 1;
  int upgrade = 0;
  int attack = 0;
  int maxAttack = 0;
  int maxHp = 0;
  int hp = 0;
};

struct CardUpgradeVO {
  static CardUpgradeVO create(int star, int times, int debris, int gold, int upValue, int finalUpValue,
                              int splitDebris) {
    return {star, times, debris, gold, upValue, finalUpValue, splitDebris};
  }

  int star = 0;
  int times = 0;
  int debris = 0;
  int gold = 0;
  int upValue = 0;
  int finalUpValue = 0;
  int splitDebris = 0;
};

// Feeding one card to another.
struct StructCardEat {
  static StructCardEat create(int price, int EXP, float goldScale) { return {price, EXP, goldScale}; }

  int price = 0;
  int EXP = 0;
  float goldScale = 0;
};

// Feeding a skill of one star.
struct StructSkillEat {
  int EXP = 0;
  float goldScale = 0;
};

// One cell of star promotion: the card eaten has star eatStar and quality eatPinZhi.
struct StructCardUpgrade {
  int grow = 0;
  int baoji = 0;  // critical chance
  int gold = 0;
};

struct StructCardSkillLvUp {
  int point = 0;
  int gold = 0;
};

struct StructCardReincarnation {
  int cardAmt = 0;
  float growScale = 0;  // a factor; the file holds a percentage
  int gold = 0;
  int score = 0;
};

// Where a card can be had: type -1 a campaign point (the value), 0 a hidden chapter (the value), else the other
// source of that type.
struct StructCardSource {
  std::string cid;
  int type = 0;
  int value = 0;
};
