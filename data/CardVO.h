#pragma once

#include <rapidjson/fwd.h>

#include <array>
#include <string>
#include <vector>

#include "app/base/BindableVO.h"
#include "data/tables/CardTables.h"
#include "engine/DataReader.h"
#include "kit/KitModel.h"
#include "platform/Containers.h"
#include "platform/Geometry.h"

class SkillVO;

// A status on a card in battle.
class CardBuffData : public platform::Object {
 public:
  static CardBuffData* create(int skillId, int duration);

  int skillId = 0;
  int duration = 0;
  int stack = 1;
};

// A card: a template of the card table with the instance values the server sends for an owned or a battle card.
// Attack and maximum HP follow level, upgrade, quality and reincarnation. The widgets follow "hp", "attack", "act" and
// "buff". To the engine it reads as a row of the card table, with its current maximum HP and its skills in order. The
// kit's thumbnails read it as an ICardInfo.
class CardVO : public BindableVO, public IDataItem, public ICardInfo {
 public:
  static constexpr int kBoardWidth = 5;
  static constexpr int kBattleCardTexts = 10;

  CardVO();

  // A level-1 copy of the template; null when the table has none.
  static CardVO* create(const std::string& cid);
  static CardVO* create(const CardTemplate& row);
  // A server card; null when its template is missing. "hp", "hpLimit" and "atk" override the computed values.
  static CardVO* create(const rapidjson::Value& json);
  // A battle card: template, cell, star, level, attack, HP and four skills. Null for fewer than ten texts.
  static CardVO* create(const std::vector<std::string>& texts);
  CardVO* clone() const;

  virtual void copyProperty(const CardVO* other);
  virtual platform::Array* getSkills() const { return skills_.get(); }
  virtual int getHp() const { return hp_; }
  virtual void setHp(int hp);
  virtual int getAttack() const { return attack_; }
  virtual void setAttack(int attack);
  virtual int getAct() const { return act_; }
  virtual void setAct(int act);
  int getLevel() const override { return level_; }
  // Always recomputes.
  virtual void setLevel(int level);
  int getQuality() const override { return quality_; }
  virtual void setQuality(int quality);
  virtual int getUpGrade() const { return upgrade_; }
  virtual void setUpGrade(int upgrade);
  virtual int getReincarnation() const { return reincarnation_; }
  virtual void setReincarnation(int reincarnation);
  int Count() override;
  bool Contains(const std::string& key) override;
  std::string getPropertyStr(const std::string& key) override;

  int getMaxHp() const { return maxHp_; }
  void setMaxHp(int hp) { maxHp_ = hp; }
  // The maximum HP of level, upgrade, quality and reincarnation, whatever the server said.
  int getComputedMaxHp() const { return computedMaxHp_; }
  int getMaxAttack() const { return maxAttack_; }

  void onCardPowerChange();
  float GetAttackGrow() const { return (1 + reincarnationGrowth_) * atkGrow; }
  float GetHpGrow() const { return (1 + reincarnationGrowth_) * hpGrow; }
  float GetBaseAttackGrow() const { return atkGrow; }
  float GetBaseHpGrow() const { return hpGrow; }
  int getScore() const;
  static int GetMaxLevel() { return 30; }
  static int GetCost() { return 0; }

  // Levels up while the EXP reaches the current level's limit, as far as the level table goes: GetMaxLevel() is
  // where the screens stop offering level-ups, not a bound of its own. It stops at a level the table has no row for.
  void addExp(int exp);
  int getRelativeExp() const;
  int getRelativeExpMaximum() const;

  bool hasSkill(int sid) const;
  SkillVO* getGiftSkill() const;
  // Replaces the skill at that position, or removes it when the id has no row; the gift skill stays.
  void setSkill(int position, const std::string& subid);
  bool isSkillAvailable(SkillVO* skill) const;
  SkillVO* getNextAvailableSkill() const;
  bool canSkillUpdated(const SkillVO* skill) const;
  bool hasSkillBeLvUped() const;

  void addBuff(int skillId, int duration);
  // True when the buff's last stack went.
  bool removeBuff(int skillId);
  void updateBuffDuration(int turns);
  void removeAllBuff();
  bool hasBuff(int skillId) const { return getBuff(skillId) != nullptr; }
  CardBuffData* getBuff(int skillId) const;
  platform::Array* getBuffs() const { return buffs_.get(); }

  const std::string& getPicture() const override { return star > 4 ? cpic2 : cpic1; }
  std::string getFullName() const override;
  int rangeType() const { return rangeSource >= 2 ? 2 : 1; }
  // The icon of its attack property and range type.
  std::string getAttackIconFile(bool small) const override {
    return getCardAtkIconFile(atkProperty, rangeType(), small);
  }
  // A quality outside the table takes the nearest grade's colour.
  platform::Color getQualityColor() const override;
  int getCategory() const override { return ctype; }
  int getStar() const override { return star; }
  // The maximum attack and HP: computed, or what the server's "atk" and "hpLimit" said.
  int getAtk() const override { return maxAttack_; }
  int getHpLimit() const override { return maxHp_; }
  int getUid() const override { return owner; }
  static std::string getCardAtkIconFile(int atkType, int rangeType, bool small);
  static std::string getCardAtkType(int atkType);
  static std::string getCardQualityName(int quality);
  static std::string getCardCategoryName(int category);
  static std::string getRangeTypeName(int range);
  static std::string getCardRaceName(int race);
  static const std::array<platform::Color, 6> cardQualityColor;

  std::string ucid;
  std::string cid;
  std::string cpic1;
  std::string cpic2;
  std::string cname;
  int rangeSource = 0;
  int faction = 0;
  int ctype = 0;
  int atkProperty = 0;
  std::string tag;
  int star = 1;
  float hpGrow = 0;
  float hpGrowQianghua = 0;
  int pingfen = 0;
  int baseAttack = 0;
  int baseHp = 0;
  int priceGold = 0;
  bool collectable = false;
  std::string desc;
  float atkGrow = 0;
  float atkGrowQianghua = 0;
  int movRange = 0;
  int atkRange = 0;
  int upgradeProgress = 0;  // "qianghua_jindu"
  int cEXP = 0;             // total
  int starMaterial1 = 0;
  int starMaterial2 = 0;
  std::vector<int> starMaterialAmt1;
  std::vector<int> starMaterialAmt2;
  int column = 0;
  int row = 0;
  bool faceDown = false;
  int owner = 1;

 private:
  platform::Ref<platform::Array> skills_;
  platform::Ref<platform::Array> buffs_;
  int hp_ = 0;
  int attack_ = 0;
  int act_ = 0;
  int level_ = 0;
  int maxAttack_ = 0;
  int maxHp_ = 0;
  int computedMaxHp_ = 0;
  int quality_ = 1;
  int upgrade_ = 0;
  int reincarnation_ = 0;
  float reincarnationGrowth_ = 0;
};
