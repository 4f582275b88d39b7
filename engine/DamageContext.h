#pragma once

#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Query.h"
#include "engine/SmallVector.h"

class Battle;
class Card;
class CardAttackContext;

// A piercing hit skips the defence hooks of a card without a holy shield.
enum class DamageKinds { kPhysical = 0, kMagic = 1, kPiercing = 2 };

struct Damage {
  int amount = 0;
  DamageKinds kind = DamageKinds::kPhysical;
};

enum class DamageDealerTypes { kMainBlow = 0, kAreaHit = 1, kPursueHit = 2, kSpell = 3, kTerrain = 4, kSkill = 5 };

enum class AttackTags {
  kIgnoresMagicDefence = 3,
  kIgnoresMagicShields = 4,  // magic immunity still stops it
  kIgnoresAirShield = 5,
  kAreaHit = 6,
  kNoMeleePenalty = 7,
};

using TargetIds = std::vector<int>;

// One hit on its way to a card. Defence hooks change it in place; afterwards the amount is what the card lost.
class IDamageContext {
 public:
  virtual ~IDamageContext() = default;

  virtual Battle* GetBattle() const = 0;
  // Avoided altogether: the card loses nothing and an area blow goes no further.
  virtual bool AttackAvoid() const = 0;
  virtual void SetAttackAvoid(bool avoided) = 0;
  // Counts as not landed for the attacker, but does not by itself stop the loss.
  virtual bool PhysicalAttackAvoid() const = 0;
  virtual void SetPhysicalAttackAvoid(bool avoided) = 0;
  virtual Damage& GetDamage() = 0;
  virtual Card* Defender() const = 0;
  virtual void SetDefender(Card* defender) = 0;
  virtual DamageDealerTypes Type() const = 0;
  virtual bool HasTag(AttackTags tag) const = 0;
  // The ids of all the cards the attack covers.
  virtual std::vector<int> GetTargetIDs() const = 0;
  virtual void SetTargetIDs(std::vector<int> ids) = 0;
  virtual bool HasTarget(int id) const = 0;

  // Null for a hit by a spell or a terrain.
  virtual CardAttackContext* AsCardAttack() { return nullptr; }
};

// What a card's hit and the other hits keep alike.
class HitState : public IDamageContext {
 public:
  bool AttackAvoid() const final { return attackAvoid_; }
  void SetAttackAvoid(bool avoided) final { attackAvoid_ = avoided; }
  bool PhysicalAttackAvoid() const final { return physicalAttackAvoid_; }
  void SetPhysicalAttackAvoid(bool avoided) final { physicalAttackAvoid_ = avoided; }
  Damage& GetDamage() final { return damage_; }
  Card* Defender() const final { return defender_; }
  void SetDefender(Card* defender) final { defender_ = defender; }
  bool HasTag(AttackTags tag) const final { return tags_ & Bit(tag); }
  std::vector<int> GetTargetIDs() const final { return targetIds_; }
  void SetTargetIDs(std::vector<int> ids) final { targetIds_ = std::move(ids); }
  bool HasTarget(int id) const final { return Contains(targetIds_, id); }

  // Adds the tag unless the hit has it.
  virtual void AddTag(AttackTags tag) { tags_ |= Bit(tag); }

 protected:
  explicit HitState(Card* defender) : defender_(defender) {}

 private:
  static unsigned Bit(AttackTags tag) { return 1u << static_cast<int>(tag); }

  Card* defender_;
  Damage damage_;
  TargetIds targetIds_;
  unsigned tags_ = 0;
  bool attackAvoid_ = false;
  bool physicalAttackAvoid_ = false;
};

// A hit that no card deals.
template <class Source, DamageDealerTypes DealerType>
class DamageContext final : public HitState {
 public:
  DamageContext(Battle* battle, const Source* source, Card* defender)
      : HitState(defender), battle_(battle), source_(source) {}

  Battle* GetBattle() const override { return battle_; }
  DamageDealerTypes Type() const override { return DealerType; }
  const Source* GetSource() const { return source_; }

 private:
  Battle* battle_;
  const Source* source_;
};

class AssaultContext;

// One hit of an assault.
class CardAttackContext : public HitState {
 public:
  CardAttackContext(AssaultContext* assault, Card* attacker, Card* defender, DamageDealerTypes type)
      : HitState(defender), assault_(assault), attacker_(attacker), type_(type) {}

  // The assault's.
  Battle* GetBattle() const final;
  DamageDealerTypes Type() const final { return type_; }
  CardAttackContext* AsCardAttack() final { return this; }

  AssaultContext* Assult() const { return assault_; }
  void SetAssult(AssaultContext* assault) { assault_ = assault; }
  Card* Attacker() const { return attacker_; }
  void SetAttacker(Card* attacker) { attacker_ = attacker; }

  bool Landed() const { return !miss && !AttackAvoid() && !PhysicalAttackAvoid(); }
  // A ranged card strikes its neighbour and is no master of close combat.
  bool TooClose() const;

  bool miss = false;
  bool meleePenalty = true;  // cleared to waive it

 private:
  AssaultContext* assault_;
  Card* attacker_;
  DamageDealerTypes type_;
};

// The main blow, or one of an area attack's hits.
class MainAttackContext final : public CardAttackContext {
 public:
  static std::unique_ptr<MainAttackContext> Create(AssaultContext* assault, Card* attacker, Card* defender,
                                                   bool multi) {
    return std::make_unique<MainAttackContext>(assault, attacker, defender, multi);
  }

  MainAttackContext(AssaultContext* assault, Card* attacker, Card* defender, bool multi)
      : CardAttackContext(assault, attacker, defender,
                          multi ? DamageDealerTypes::kAreaHit : DamageDealerTypes::kMainBlow) {}
};

// A pursue skill's hit after the main blow.
class PursueAttackContext final : public CardAttackContext {
 public:
  static std::unique_ptr<PursueAttackContext> Create(AssaultContext* assault, Card* attacker, Card* defender) {
    return std::make_unique<PursueAttackContext>(assault, attacker, defender);
  }

  PursueAttackContext(AssaultContext* assault, Card* attacker, Card* defender)
      : CardAttackContext(assault, attacker, defender, DamageDealerTypes::kPursueHit) {}
};

// The hits of an assault, owned by it.
using AttackContexts = std::vector<std::unique_ptr<CardAttackContext>>;

// One card's attack on another: the main blow with its area and pursue hits. A counter-attack is an assault of its own.
// It owns its hits, which point back to it, so it stays where it was made.
class AssaultContext {
 public:
  static AssaultContext Create(Battle* battle, Card* attacker, Card* defender, bool isCounter, int cellsMoved);
  AssaultContext(const AssaultContext&) = delete;
  AssaultContext& operator=(const AssaultContext&) = delete;

  Battle* GetBattle() const { return battle_; }
  Card* Attacker() const { return attacker_; }
  Card* Defender() const { return defender_; }
  // The two cards are more than one cell apart.
  bool Ranged() const;
  // A ranged card began the assault next to its defender.
  bool PlaceIsMeleePurnish() const { return meleePenalty_; }

  // An area hit joins the multi list and a pursue hit the pursue list; any other hit is the main one.
  CardAttackContext* CreateAttackContext(Card* attacker, Card* defender, DamageDealerTypes type);
  MainAttackContext* CreateMainAttackContext(Card* attacker, Card* defender, bool multi);
  PursueAttackContext* CreatePursueAttackContext(Card* attacker, Card* defender);
  const AttackContexts& PursueAttacks() const { return pursueContexts_; }
  const AttackContexts& MultiAttacks() const { return multiContexts_; }

  bool counterAllowed = true;
  int cellsMoved = 0;   // just before the blow
  Damage damageRecord;  // what the main blow finally dealt
  bool isCounter = false;

 private:
  AssaultContext(Battle* battle, Card* attacker, Card* defender, bool isCounter, int cellsMoved);

  Battle* battle_;
  Card* attacker_;
  Card* defender_;
  // Every assault has a main hit, kept in place: the opponent's look-ahead runs thousands of assaults.
  std::variant<std::monostate, CardAttackContext, MainAttackContext> mainContext_;
  AttackContexts pursueContexts_;
  AttackContexts multiContexts_;
  bool meleePenalty_;
};

inline Battle* CardAttackContext::GetBattle() const { return assault_->GetBattle(); }

inline bool CardAttackContext::TooClose() const { return assault_->PlaceIsMeleePurnish() && meleePenalty; }

// How a main attack strikes.
struct AOEInfo {
  SmallVector<Card*, 4> targets = {};  // hit besides the defender
  DamageKinds mainKind = DamageKinds::kPhysical;
  DamageKinds splashKind = DamageKinds::kPhysical;
  float ratio = 1.0f;   // of the main blow's final damage
  int fixedDamage = 0;  // replaces the ratio when not 0
};
