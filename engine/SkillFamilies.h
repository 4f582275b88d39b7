#pragma once

#include <optional>

#include "engine/DamageContext.h"
#include "engine/Location.h"
#include "engine/Skill.h"

// Each family is a prototype class that declares the family's hooks and an instance class that forwards to them. A
// hook gets the instance first; the ones a skill does not override do nothing.

template <class Instance, SkillFamily Which>
class FamilyPrototype : public SkillPrototype {
 public:
  static constexpr SkillFamily kFamily = Which;

  explicit FamilyPrototype(const SkillTraits& traits) : SkillPrototype(Which, traits) {}

  Skill* CreateSkill(SkillSID sid, Card* card, int turnGained, int source, bool byAllies, int code,
                     int duration) const final {
    return new Instance(sid, card, turnGained, source, byAllies, code, duration);
  }
};

template <class Hooks>
class FamilySkill : public Skill {
 public:
  static constexpr SkillFamily kFamily = Hooks::kFamily;

  using Skill::Skill;

 protected:
  const Hooks* hooks() const { return static_cast<const Hooks*>(CurrentPrototype()); }
};

// Acts through its flags, ranges, gain and loss alone.
struct BasicSkillPrototype : FamilyPrototype<struct BasicSkill, SkillFamily::kBasic> {
  using FamilyPrototype::FamilyPrototype;
};

struct BasicSkill final : FamilySkill<BasicSkillPrototype> {
  using FamilySkill::FamilySkill;
};

// The card's blow.
struct MainAttackSkillPrototype : FamilyPrototype<struct MainAttackSkill, SkillFamily::kMainAttack> {
  using FamilyPrototype::FamilyPrototype;
  // A new answer, which the caller destroys; null makes it a plain physical blow.
  virtual AOEInfo* MainAttack(Skill*, CardAttackContext*, ActionResult*) const = 0;
  virtual void OnCardEnter(Skill*, Card*, ActionResult*, EventTypes) const {}
  virtual void BeforeAttack(Skill*, CardAttackContext*, ActionResult*, EventTypes) const {}
  virtual void AfterAttack(Skill*, CardAttackContext*, ActionResult*, EventTypes) const {}
};

struct MainAttackSkill : FamilySkill<MainAttackSkillPrototype> {
  using FamilySkill::FamilySkill;
  AOEInfo* OnMainAttack(CardAttackContext* blow, ActionResult* result) {
    return hooks()->MainAttack(this, blow, result);
  }
  void OnCardEnter(Card* entering, ActionResult* result, EventTypes scope) {
    hooks()->OnCardEnter(this, entering, result, scope);
  }
  void BeforeAttack(CardAttackContext* blow, ActionResult* result, EventTypes scope) {
    hooks()->BeforeAttack(this, blow, result, scope);
  }
  void AfterAttack(CardAttackContext* blow, ActionResult* result, EventTypes scope) {
    hooks()->AfterAttack(this, blow, result, scope);
  }
};

// The default melee and ranged attacks. No prototype is registered under their SIDs, so their instances have none and
// answer nothing: the attack pipeline builds a default melee attack for an attacker that has no main attack of its own
// and asks nothing of it. No card holds one.
struct JinZhanGongji final : MainAttackSkill {
  explicit JinZhanGongji(Card* holder) : MainAttackSkill(sid::JinZhanGongji, holder, 0, 0, true, 0, 0) {}
  ~JinZhanGongji() override = default;
};

struct YuanChengGongji final : MainAttackSkill {
  explicit YuanChengGongji(Card* holder) : MainAttackSkill(sid::YuanChengGongji, holder, 0, 0, true, 0, 0) {}
  ~YuanChengGongji() override = default;
};

// Acts once the card's blow has landed.
struct AfterAttackPassiveSkillPrototype
    : FamilyPrototype<struct AfterAttackPassiveSkill, SkillFamily::kAfterAttackPassive> {
  using FamilyPrototype::FamilyPrototype;
  virtual void AfterAttack(Skill*, CardAttackContext*, ActionResult*, EventTypes) const = 0;
};

struct AfterAttackPassiveSkill final : FamilySkill<AfterAttackPassiveSkillPrototype> {
  using FamilySkill::FamilySkill;
  void AfterAttack(CardAttackContext* blow, ActionResult* result, EventTypes scope) {
    hooks()->AfterAttack(this, blow, result, scope);
  }
};

// Follows which cards stand next to its own.
struct MoveSkillPrototype : FamilyPrototype<struct MoveSkill, SkillFamily::kMove> {
  using FamilyPrototype::FamilyPrototype;
  virtual void OnCardEnter(Skill*, Card*, ActionResult*, EventTypes) const {}
  virtual void BeforeCardLeave(Skill*, Card*, ActionResult*, EventTypes) const {}
  virtual void OnMoveIn(Skill*, Card*, Location, ActionResult*, EventTypes) const {}
  virtual void OnMoveOut(Skill*, Card*, Location, ActionResult*, EventTypes) const {}
};

struct MoveSkill final : FamilySkill<MoveSkillPrototype> {
  using FamilySkill::FamilySkill;
  void OnCardEnter(Card* entering, ActionResult* result, EventTypes scope) {
    hooks()->OnCardEnter(this, entering, result, scope);
  }
  void BeforeCardLeave(Card* leaving, ActionResult* result, EventTypes scope) {
    hooks()->BeforeCardLeave(this, leaving, result, scope);
  }
  void OnMoveIn(Card* mover, Location cell, ActionResult* result, EventTypes scope) {
    hooks()->OnMoveIn(this, mover, cell, result, scope);
  }
  void OnMoveOut(Card* mover, Location cell, ActionResult* result, EventTypes scope) {
    hooks()->OnMoveOut(this, mover, cell, result, scope);
  }
};

// Changes the heals its card receives.
struct TreatSkillPrototype : FamilyPrototype<struct TreatSkill, SkillFamily::kTreat> {
  using FamilyPrototype::FamilyPrototype;
  virtual void OnTreat(Skill*, int& amount, ActionResult*) const = 0;
};

struct TreatSkill final : FamilySkill<TreatSkillPrototype> {
  using FamilySkill::FamilySkill;
  void OnTreat(int& amount, ActionResult* result) { hooks()->OnTreat(this, amount, result); }
};

// Strikes again after a blow that both cards survived.
struct PursueAttackSkillPrototype : FamilyPrototype<struct PursueAttackSkill, SkillFamily::kPursueAttack> {
  using FamilyPrototype::FamilyPrototype;
  virtual std::optional<Damage> PursueAttack(Skill*, CardAttackContext*, ActionResult*) const = 0;
  virtual void AfterPursueAttack(Skill*, CardAttackContext*, ActionResult*) const {}
};

struct PursueAttackSkill final : FamilySkill<PursueAttackSkillPrototype> {
  using FamilySkill::FamilySkill;
  std::optional<Damage> OnPursueAttack(CardAttackContext* hit, ActionResult* result) {
    return hooks()->PursueAttack(this, hit, result);
  }
  void AfterPursueAttack(CardAttackContext* hit, ActionResult* result) {
    hooks()->AfterPursueAttack(this, hit, result);
  }
};

// Acts around its card's blow.
struct AttackPassiveSkillPrototype : FamilyPrototype<struct AttackPassiveSkill, SkillFamily::kAttackPassive> {
  using FamilyPrototype::FamilyPrototype;
  virtual void BeforeAttack(Skill*, CardAttackContext*, ActionResult*, EventTypes) const {}
  virtual void AfterAttack(Skill*, CardAttackContext*, ActionResult*, EventTypes) const {}
};

struct AttackPassiveSkill final : FamilySkill<AttackPassiveSkillPrototype> {
  using FamilySkill::FamilySkill;
  void BeforeAttack(CardAttackContext* blow, ActionResult* result, EventTypes scope) {
    hooks()->BeforeAttack(this, blow, result, scope);
  }
  void AfterAttack(CardAttackContext* blow, ActionResult* result, EventTypes scope) {
    hooks()->AfterAttack(this, blow, result, scope);
  }
};

// Acts around a hit on its card, or before one on an ally.
struct DefendPassiveSkillPrototype : FamilyPrototype<struct DefendPassiveSkill, SkillFamily::kDefendPassive> {
  using FamilyPrototype::FamilyPrototype;
  virtual void BeforeDefend(Skill*, IDamageContext*, ActionResult*, EventTypes) const {}
  virtual void AfterDefend(Skill*, IDamageContext*, ActionResult*, EventTypes) const {}
};

struct DefendPassiveSkill final : FamilySkill<DefendPassiveSkillPrototype> {
  using FamilySkill::FamilySkill;
  void BeforeDefend(IDamageContext* hit, ActionResult* result, EventTypes scope) {
    hooks()->BeforeDefend(this, hit, result, scope);
  }
  void AfterDefend(IDamageContext* hit, ActionResult* result, EventTypes scope) {
    hooks()->AfterDefend(this, hit, result, scope);
  }
};

// Acts when its card is about to die, or when another has left the board.
struct DeadPassiveSkillPrototype : FamilyPrototype<struct DeadPassiveSkill, SkillFamily::kDeadPassive> {
  using FamilyPrototype::FamilyPrototype;
  virtual void BeforeCardLeave(Skill*, Card*, ActionResult*, EventTypes) const {}
  virtual void AfterCardLeave(Skill*, Card*, ActionResult*, EventTypes) const {}
};

struct DeadPassiveSkill final : FamilySkill<DeadPassiveSkillPrototype> {
  using FamilySkill::FamilySkill;
  void BeforeCardLeave(Card* leaving, ActionResult* result, EventTypes scope) {
    hooks()->BeforeCardLeave(this, leaving, result, scope);
  }
  void AfterCardLeave(Card* left, ActionResult* result, EventTypes scope) {
    hooks()->AfterCardLeave(this, left, result, scope);
  }
};

// Lasts as long as its card stands on the board.
struct AuraSkillPrototype : FamilyPrototype<struct AuraSkill, SkillFamily::kAura> {
  using FamilyPrototype::FamilyPrototype;
  // Without `applyHp` the cards already carry the aura's hit points (see Battle::entryHp).
  virtual void OnCardEnter(Skill*, Card*, ActionResult*, EventTypes, bool /*applyHp*/) const {}
  virtual void AfterCardLeave(Skill*, Card*, ActionResult*, EventTypes) const {}
  virtual void BeforeCardLeave(Skill*, Card*, ActionResult*, EventTypes) const {}
};

struct AuraSkill final : FamilySkill<AuraSkillPrototype> {
  using FamilySkill::FamilySkill;
  void OnCardEnter(Card* entering, ActionResult* result, EventTypes scope, bool applyHp) {
    hooks()->OnCardEnter(this, entering, result, scope, applyHp);
  }
  void AfterCardLeave(Card* left, ActionResult* result, EventTypes scope) {
    hooks()->AfterCardLeave(this, left, result, scope);
  }
  void BeforeCardLeave(Card* leaving, ActionResult* result, EventTypes scope) {
    hooks()->BeforeCardLeave(this, leaving, result, scope);
  }
};

// Hurts its card at the start of each of its turns.
struct StatusSkillPrototype : FamilyPrototype<struct StatusSkill, SkillFamily::kStatus> {
  using FamilyPrototype::FamilyPrototype;
  virtual void OnTurnBegin(Skill*, ActionResult*) const = 0;
};

struct StatusSkill final : FamilySkill<StatusSkillPrototype> {
  using FamilySkill::FamilySkill;
  void OnTurnBegin(ActionResult* result) { hooks()->OnTurnBegin(this, result); }
};

// Acts by itself at the start or the end of its side's turn.
struct TurnSkillPrototype : FamilyPrototype<struct TurnSkill, SkillFamily::kTurn> {
  using FamilyPrototype::FamilyPrototype;
  virtual void OnTurnBegin(Skill*, ActionResult*) const {}
  virtual void OnTurnEnd(Skill*, ActionResult*) const {}
};

struct TurnSkill final : FamilySkill<TurnSkillPrototype> {
  using FamilySkill::FamilySkill;
  void OnTurnBegin(ActionResult* result) { hooks()->OnTurnBegin(this, result); }
  void OnTurnEnd(ActionResult* result) { hooks()->OnTurnEnd(this, result); }
};

// Watches its card's hit points.
struct HPSkillPrototype : FamilyPrototype<struct HPSkill, SkillFamily::kHP> {
  using FamilyPrototype::FamilyPrototype;
  virtual void OnChangeHP(Skill*, Card*, int delta, ActionResult*, EventTypes) const = 0;
};

struct HPSkill final : FamilySkill<HPSkillPrototype> {
  using FamilySkill::FamilySkill;
  void OnChangeHP(Card* changed, int delta, EventTypes scope, ActionResult* result) {
    hooks()->OnChangeHP(this, changed, delta, result, scope);
  }
};
