#pragma once

#include <string>

#include "data/BaseFunction.h"
#include "data/SkillVO.h"
#include "platform/Containers.h"
#include "platform/Singleton.h"

// The spells the player owns, each with its count.
class SkillFunction : public BaseFunction {
 public:
  static SkillFunction* getInstance() { return platform::Singleton<SkillFunction>::get(); }

  void InitData(const rapidjson::Value& data) override;

  // Row id -> spell.
  platform::Dictionary* getAllSkills() const { return skills_.get(); }
  SkillVO* getMagic(const std::string& subid) const { return skills_->get<SkillVO>(subid); }
  int getMagicCount(const std::string& subid) const;
  SkillVO* GetSkillByTemplateID(const std::string& subid) const { return getMagic(subid); }

  // A spell whose row is missing is not added.
  void addMagic(const std::string& subid, int count);
  void costMagic(const std::string& subid);
  // One copy per spell owned, each of count 1 and numbered from 0 in its current EXP. Owned by the caller.
  platform::Array* getAllCntSkills() const;
  static int GetUpCostGold(const SkillVO* skill, int n);

 private:
  friend class platform::Singleton<SkillFunction>;
  SkillFunction() : skills_(platform::Dictionary::create()) {}

  platform::Ref<platform::Dictionary> skills_;
};
