#pragma once

#include "engine/SkillFamilies.h"

// The default melee and ranged attacks: a plain physical blow, shown as the card striking, or striking blind when the
// defender is face down. Neither is registered, so no card holds them through its data and no SID finds them.
namespace skills {

class DefaultAttackPrototype : public MainAttackSkillPrototype {
 public:
  using MainAttackSkillPrototype::MainAttackSkillPrototype;

  AOEInfo* MainAttack(Skill* skill, CardAttackContext* blow, ActionResult* result) const final;
};

class JinZhanGongji_Porototype final : public DefaultAttackPrototype {
 public:
  JinZhanGongji_Porototype() : DefaultAttackPrototype({"JinZhanGongji_Porototype", sid::JinZhanGongji}) {}
};

class YuanChengGongji_Prototype final : public DefaultAttackPrototype {
 public:
  YuanChengGongji_Prototype() : DefaultAttackPrototype({"YuanChengGongji_Prototype", sid::YuanChengGongji}) {}
};

}  // namespace skills
