#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Registry.h"
#include "engine/SkillConfig.h"
#include "engine/SkillIds.h"

class ActionResult;
class Card;
class Skill;

// How the card whose hook runs relates to the card the event is about.
enum class EventTypes { kSelf = 0, kAlly = 1, kEnemy = 2 };

// Cleansing removes harmful skills, and only harmful skills act on a silenced card.
enum class EffectTypes { kHarmless = 0, kHarmful = 1, kHarmfulUnlessFromAlly = 2 };

enum SkillFlags : unsigned {
  kCanOverlap = 1 << 0,          // gained again from the same source, it stacks
  kPreventTreat = 1 << 1,        // the card cannot be healed
  kPreventSkill = 1 << 2,        // the card is silenced
  kSimulcast = 1 << 3,           // acts in the passes that all cards play together
  kPreventAutoSkill = 1 << 4,    // the card's turn skills stop
  kPreventCounter = 1 << 5,      // the card does not strike back
  kPreventHarmTerrian = 1 << 6,  // terrain leaves the card alone
  kBati = 1 << 7,                // the card shrugs off statuses that hinder its movement
};

// Which hooks a skill answers.
enum class SkillFamily {
  kBasic,
  kMainAttack,
  kAfterAttackPassive,
  kMove,
  kTreat,
  kPursueAttack,
  kAttackPassive,
  kDefendPassive,
  kDeadPassive,
  kAura,
  kStatus,
  kTurn,
  kHP,
};

// The fixed facts about a kind of skill.
struct SkillTraits {
  std::string_view name;
  SkillSID sid = 0;
  EffectTypes effect = EffectTypes::kHarmless;
  int priority = 0;    // a card's skills act in ascending priority
  unsigned flags = 0;  // SkillFlags
};

// A kind of skill or spell. Prototypes hold no state but their configuration.
class BaseSkillPrototype {
 public:
  BaseSkillPrototype(std::string_view className, SkillSID sid) : className_(className), sid_(sid) {}
  virtual ~BaseSkillPrototype() = default;

  // Skills and spells together, so that a configuration row finds either.
  static BaseSkillPrototype* GetBaseSkillPrototype(SkillSID sid);

  SkillSID SID() const { return sid_; }
  std::string_view ClassName() const { return className_; }
  // The display name of one level.
  std::string GetName(int code) const;

  SkillConfig config;

 protected:
  static void Register(BaseSkillPrototype* prototype);

 private:
  friend class BattleEngine;

  static inline std::map<SkillSID, BaseSkillPrototype*> _Prototypes;

  std::string_view className_;
  SkillSID sid_;
};

class SkillPrototype : public BaseSkillPrototype {
 public:
  // The answer of MoveRangeSet and AttackRangeSet for a skill that does not fix the range.
  static constexpr int kRangeNotSet = 100;

  // Takes the prototype over; one whose SID is taken already is dropped.
  static void Register(SkillPrototype* prototype);
  static SkillPrototype* GetSkillPrototype(SkillSID sid) { return _Prototypes.Find(sid); }

  // A new instance of the family's class; the arguments are those of the Skill constructor.
  virtual Skill* CreateSkill(SkillSID sid, Card* card, int turnGained, int source, bool byAllies, int code,
                             int duration) const = 0;

  SkillFamily Family() const { return family_; }
  // The family's number in the game's data; several families share one.
  int Type() const;
  int UsingLimit() const { return 0; }
  EffectTypes EffectType() const { return effect_; }
  int Priority() const { return priority_; }

  unsigned Flags() const { return flags_; }
  bool CanOverlap() const { return flags_ & kCanOverlap; }
  bool CanTreat() const { return !(flags_ & kPreventTreat); }
  bool PreventSkill() const { return flags_ & kPreventSkill; }
  bool Simulcast() const { return flags_ & kSimulcast; }
  bool PreventAutoSkill() const { return flags_ & kPreventAutoSkill; }
  bool PreventCounter() const { return flags_ & kPreventCounter; }
  bool PreventHarmTerrian() const { return flags_ & kPreventHarmTerrian; }
  bool Bati() const { return flags_ & kBati; }
  bool BuKeBeiXuanZhong() const { return false; }

  // The card asks these whenever its set of skills changes.
  virtual int MoveRangeSet(const Skill*) const { return kRangeNotSet; }
  virtual int MoveRangeAdd(const Skill*) const { return 0; }
  virtual int AttackRangeSet(const Skill*) const { return kRangeNotSet; }
  virtual int AttackRangeAdd(const Skill*) const { return 0; }

  // Run after the instance has joined, or left, its card.
  virtual void OnGainSkill(Skill*, ActionResult*, EventTypes) const {}
  virtual void OnLoseSkill(Skill*, ActionResult*, EventTypes) const {}

 protected:
  SkillPrototype(SkillFamily family, const SkillTraits& traits)
      : BaseSkillPrototype(traits.name, traits.sid),
        family_(family),
        effect_(traits.effect),
        priority_(traits.priority),
        flags_(traits.flags) {}

 private:
  friend class BattleEngine;

  static inline Registry<SkillPrototype> _Prototypes;

  SkillFamily family_;
  EffectTypes effect_;
  int priority_;
  unsigned flags_;
};
