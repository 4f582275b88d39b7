#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BattleElement.h"
#include "engine/DamageContext.h"
#include "engine/Registry.h"
#include "engine/SkillConfig.h"

class ActionResult;
class Terrain;
class TerrainSkill;

// A physical effect can be dodged; a magic one is stopped by magic immunity.
enum class TerrainAttackType : int { kPiercing = 0, kPhysical = 1, kMagic = 2 };

// A card steps on the cell (or ends its turn there), or steps off it.
enum class TerrainEventType { kEnter = 0, kLeave = 1 };

using TerrainAttackContext = DamageContext<TerrainSkill, DamageDealerTypes::kTerrain>;

// A kind of terrain: one row of the terrain table.
struct TerrainPrototype {
  // An "hp" or "enableTimes" of -1.
  static constexpr int kUnlimited = -1;

  static std::unique_ptr<TerrainPrototype> Create(IDataItem* row);
  static void Register(std::unique_ptr<TerrainPrototype> prototype);
  static const TerrainPrototype* GetTerrainPrototype(int bid) { return _Prototypes.Find(bid); }

  int bid = 0;
  bool passable = true;
  bool attackable = false;
  int disappear = 0;  // the round at whose end it goes
  int hp = 1;
  int enableTimes = kUnlimited;     // how often it acts before it goes
  std::vector<Parameters> effects;  // each begins with its terrain-skill id
  TerrainAttackType attackType = TerrainAttackType::kPiercing;

 private:
  friend class BattleEngine;

  static inline Registry<TerrainPrototype> _Prototypes;
};

// A kind of terrain effect.
class TerrainSkillPrototype {
 public:
  TerrainSkillPrototype(std::string_view className, int tsid) : className_(className), tsid_(tsid) {}
  virtual ~TerrainSkillPrototype() = default;

  static void Register(std::unique_ptr<TerrainSkillPrototype> prototype);
  static const TerrainSkillPrototype* GetPrototype(int tsid) { return _Prototypes.Find(tsid); }

  int TSID() const { return tsid_; }
  std::string_view ClassName() const { return className_; }

  // An immediate effect acts when a card steps on or off the cell, the others when a card ends its turn there.
  virtual bool IsImmediately() const { return false; }
  virtual void Cast(const TerrainSkill*, Card*, const Parameters&, ActionResult*, TerrainEventType) const {}
  virtual void AfterBeAttacked(const TerrainSkill*, Terrain*, Card*, const Parameters&, ActionResult*) const {}

 private:
  friend class BattleEngine;

  static inline Registry<TerrainSkillPrototype> _Prototypes;

  std::string_view className_;
  int tsid_;
};

// One effect of one terrain.
class TerrainSkill {
 public:
  TerrainSkill(Terrain* terrain, const TerrainSkillPrototype* prototype, const Parameters* params)
      : terrain_(terrain), prototype_(prototype), params_(params) {}

  Terrain* GetTerrain() const { return terrain_; }
  const TerrainSkillPrototype* Prototype() const { return prototype_; }

  void Cast(Card* card, ActionResult* result, TerrainEventType event) const {
    prototype_->Cast(this, card, *params_, result, event);
  }
  void AfterBeAttacked(Terrain* terrain, Card* attacker, ActionResult* result) const {
    prototype_->AfterBeAttacked(this, terrain, attacker, *params_, result);
  }

 private:
  Terrain* terrain_;
  const TerrainSkillPrototype* prototype_;
  const Parameters* params_;
};

// A wall, a trap, a spring: something on a cell that is not a card.
class Terrain final : public BattleElement {
 public:
  // Null when the terrain table has no such id.
  static std::unique_ptr<Terrain> CreateTerrain(Battle* battle, int bid, const Location& cell);

  Terrain(Battle* battle, const TerrainPrototype* prototype, const Location& cell);

  bool Passable() const override { return prototype_->passable; }
  bool Attackable() const override { return prototype_->attackable; }
  int Type() const override { return kTerrain; }

  const TerrainPrototype* Prototype() const { return prototype_; }
  int HP() const { return hp_; }
  void SetHP(int hp) { hp_ = hp; }

  // A card ends its turn here. Only this counts towards the terrain's limit.
  void Cast(Card* card, ActionResult* result, TerrainEventType event);
  // A card steps on or off.
  void CastImmit(Card* card, ActionResult* result, TerrainEventType event);
  void AfterBeAttacked(Card* attacker, ActionResult* result);

 private:
  void ActOn(Card* card, bool immediate, ActionResult* result, TerrainEventType event);

  const TerrainPrototype* prototype_;
  std::vector<TerrainSkill> skills_;
  int hp_;
  int triggerCount_ = 0;
};
