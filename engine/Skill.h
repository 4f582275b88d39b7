#pragma once

#include <string>
#include <vector>

#include "engine/SkillPrototype.h"
#include "engine/SmallVector.h"

// One skill on one card. What it does is its prototype's; the instance holds what differs from card to card.
class Skill {
 public:
  // Null when no prototype has the SID. `turnGained` is 0 for the skills a card starts with; `source` is a card id, a
  // side, or a terrain skill's negated id; `duration` is in turns, 0 for ever.
  // The caller owns the instance.
  static Skill* CreateSkill(SkillSID sid, Card* card, int turnGained, int source, bool byAllies, int code,
                            int duration) {
    const SkillPrototype* prototype = SkillPrototype::GetSkillPrototype(sid);
    return prototype ? prototype->CreateSkill(sid, card, turnGained, source, byAllies, code, duration) : nullptr;
  }

  // The instance takes the prototype registered first for the SID. Without one (the default attacks) it has neither
  // prototype nor parameters, and nothing may be asked of it.
  Skill(SkillSID sid, Card* card, int turnGained, int source, bool byAllies, int code, int duration)
      : source(source),
        code(code),
        duration(duration),
        turnGained(turnGained),
        prototype_(SkillPrototype::GetSkillPrototype(sid)),
        level_(LevelOf(prototype_, code)),
        card_(card),
        byAllies_(byAllies) {}
  Skill(const Skill&) = delete;
  Skill& operator=(const Skill&) = delete;
  virtual ~Skill() = default;

  // This skill as an instance of a family's class, or null when it belongs to another family.
  template <class Instance>
  Instance* As() {
    return prototype_->Family() == Instance::kFamily ? static_cast<Instance*>(this) : nullptr;
  }

  virtual const SkillPrototype* Prototype() const { return prototype_; }
  // Another prototype for this instance, with the parameters its own row of that prototype gives.
  virtual void SetPrototype(const SkillPrototype* prototype) {
    prototype_ = prototype;
    level_ = LevelOf(prototype, code);
  }
  Card* GetCard() const { return card_; }
  bool CastedByAllies() const { return byAllies_; }
  const SkillLevel& Level() const { return *level_; }
  std::string Name() const { return prototype_->GetName(code); }

  SkillSID SID() const { return prototype_->SID(); }
  std::string SID_Str() const { return std::to_string(SID()); }
  int Type() const { return prototype_->Type(); }
  EffectTypes EffectType() const { return prototype_->EffectType(); }
  int Priority() const { return prototype_->Priority(); }
  int UsingLimit() const { return prototype_->UsingLimit(); }
  bool PreventSkill() const { return prototype_->PreventSkill(); }
  bool PreventAutoSkill() const { return prototype_->PreventAutoSkill(); }
  bool PreventCounter() const { return prototype_->PreventCounter(); }
  bool PreventHarmTerrian() const { return prototype_->PreventHarmTerrian(); }
  bool Bati() const { return prototype_->Bati(); }
  bool Harmful() const {
    return EffectType() == EffectTypes::kHarmful || (EffectType() == EffectTypes::kHarmfulUnlessFromAlly && !byAllies_);
  }
  bool ExpiredAt(int turn) const { return turnGained != 0 && duration != 0 && turn - turnGained >= duration; }

  virtual int MoveRangeSet() const { return prototype_->MoveRangeSet(this); }
  virtual int MoveRangeAdd() const { return prototype_->MoveRangeAdd(this); }
  virtual int AttackRangeSet() const { return prototype_->AttackRangeSet(this); }
  virtual int AttackRangeAdd() const { return prototype_->AttackRangeAdd(this); }
  virtual void OnGainSkill(ActionResult* result, EventTypes scope) { prototype_->OnGainSkill(this, result, scope); }
  virtual void OnLoseSkill(ActionResult* result, EventTypes scope) { prototype_->OnLoseSkill(this, result, scope); }

  const int source;
  const int code;
  const int duration;
  int turnGained;
  int slot = 0;  // 1 to 5 for the skills a card starts with
  int stack = 1;
  // The cards, by id, that a weakening aura or an adjacency attack changer has settled with at its card's leaving (the
  // aura: the face-up enemies; the attack changer: every card of the side it affects), kept for a card that comes
  // back to life: they hold nothing of the skill, so it takes nothing back from them until it gives to them anew.
  std::vector<int> settled;
  // The card has lost the skill. It stays allocated until the engine call returns, because a dispatcher, or one of its
  // own hooks, may still hold it.
  bool dead = false;

 protected:
  // The prototype without a virtual call, for the hooks.
  const SkillPrototype* CurrentPrototype() const { return prototype_; }

 private:
  static const SkillLevel* LevelOf(const SkillPrototype* prototype, int code) {
    return prototype ? &prototype->config.Level(code) : &SkillConfig::Unconfigured();
  }

  const SkillPrototype* prototype_;
  const SkillLevel* level_;
  Card* card_;
  bool byAllies_;
};

using SkillList = SmallVector<Skill*, 16>;
