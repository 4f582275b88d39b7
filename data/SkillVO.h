#pragma once

#include <rapidjson/fwd.h>

#include <optional>
#include <string>

#include "app/base/BindableVO.h"
#include "data/tables/CardTables.h"
#include "engine/DataReader.h"
#include "kit/KitModel.h"

// A skill of a card or a spell the player owns, copied from its row of the skill table. To the engine it reads as that
// row does, and to the kit's thumbnails as an ISkillInfo.
class SkillVO : public BindableVO, public IDataItem, public ISkillInfo {
 public:
  // A copy of the row; null for an empty id or a missing row.
  static SkillVO* create(const std::string& subid);
  static SkillVO* create(const SkillRow& row);
  // A spell the server lists: {"subid", "amt"}; null when the row is missing.
  static SkillVO* create(const rapidjson::Value& json);
  SkillVO* clone() const;

  virtual const SkillBaseVO* getSkillBase() const { return skillBase ? &*skillBase : nullptr; }
  virtual void setSkillBase(const SkillBaseVO* base);
  virtual int getSeries() const { return series; }
  virtual void setSeries(int value) { series = value; }

  // Every field; the series then follows the new base.
  virtual void copyProperty(const SkillVO* other);

  int Count() override;
  bool Contains(const std::string& key) override;
  std::string getPropertyStr(const std::string& key) override;

  // The last two digits of the row id.
  int getLevel() const;
  // Takes the id, name and description of the same skill's row at that level, when there is one.
  void setLevel(int level);
  static int GetMaxLevel() { return 60; }
  // The same skill at a larger row id.
  bool isLevelHigherThan(const SkillVO* other) const;
  std::string GetNameWithoutLevel() const;
  int getCurrentEXP() const { return currentEXP; }

  int getSid() const override { return sid; }
  int getAmt() const override { return count; }
  // 0 without a base.
  int getBaseSid() const override;
  int getBaseStar() const override;

  static std::string getSkillSeriesName(int series);
  static std::string getSkillTargetName(int target);

  std::string subid;
  std::string sname;
  int sid = 0;
  std::string desc;
  std::string val;
  std::string next;
  bool gift = false;  // the fifth skill of a card
  std::optional<SkillBaseVO> skillBase;
  int count = 0;  // how many of this spell the player owns ("amt")
  bool selected = false;
  int currentEXP = 0;  // also the copy index of SkillFunction::getAllCntSkills()
  int series = 0;
};
