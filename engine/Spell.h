#pragma once

#include <memory>

#include "engine/BattleElement.h"
#include "engine/DamageContext.h"
#include "engine/SkillPrototype.h"

class Spell;

using SpellAttackContext = DamageContext<Spell, DamageDealerTypes::kSpell>;

// A kind of spell.
class SpellPrototype : public BaseSkillPrototype {
 public:
  SpellPrototype(std::string_view className, SkillSID sid, int star)
      : BaseSkillPrototype(className, sid), star_(star) {}

  static void Register(std::unique_ptr<SpellPrototype> prototype);
  static SpellPrototype* GetSpellPrototype(SkillSID sid) { return _Prototypes.Find(sid); }

  // In rounds.
  virtual int CooldDown() const { return kDefaultCoolDown; }
  int Star() const { return star_; }
  virtual void Cast(Spell* spell, Battle* battle, const Location& target, ActionResult* result) const = 0;

  static constexpr int kDefaultCoolDown = 2;

 private:
  friend class BattleEngine;

  static inline Registry<SpellPrototype> _Prototypes;

  int star_;
};

// A spell that one side brought into a battle. Whether it may be cast is the battle screen's decision: the engine
// counts uses and turns but refuses nothing.
class Spell {
 public:
  static std::unique_ptr<Spell> Create(Battle* battle, SkillSID sid, int level, OwnerSides side) {
    return std::make_unique<Spell>(battle, sid, level, side);
  }

  Spell(Battle* battle, SkillSID sid, int level, OwnerSides side);

  // Null for an SID the catalogue does not know; casting such a spell only uses it up.
  const SpellPrototype* Prototype() const { return prototype_; }
  // Consumes one use.
  bool CanCast(ActionResult* result);
  bool Cast(const Location& target, ActionResult* result);
  // The cool-down has passed.
  bool Ready() const;

  const SkillSID sid;
  const int level;
  const int code;
  const OwnerSides side;
  int uses = 0;
  int lastCastTurn = 0;

 private:
  Battle* battle_;
  const SpellPrototype* prototype_;
};
