#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "engine/Battle.h"
#include "engine/Random.h"

// What the whole catalogue is built from. Each file holds the behaviours of one family as short functions, and a table
// with a row for each kind: its name, SID and traits, and the behaviour it has.
namespace skills {

using enum DamageKinds;
using enum EffectTypes;
using enum EventTypes;
using enum ExtraAttackTypes;

// Registers a `Prototype` for each row of a table.
template <class Prototype, class Table>
void RegisterRows(const Table& table) {
  for (const auto& row : table) {
    // A skill's registry takes the prototype over as it is handed in; those of spells and terrain take ownership.
    if constexpr (std::is_base_of_v<SkillPrototype, Prototype>) {
      Prototype::Register(new Prototype(row));
    } else {
      Prototype::Register(std::make_unique<Prototype>(row));
    }
  }
}

// --- Rolls. Which form a skill uses is part of its balance.

inline bool Roll(int chance) { return chance >= Random::CommonRoll(); }
inline bool RollUnder(int chance) { return Random::CommonRoll() < chance; }
inline bool RollRemainder(int chance) { return chance >= Random::RemainderRoll(); }

// --- Durations, in turns.

// Longer than any battle. The screen shows these numbers, so each giver keeps its own.
inline constexpr int kWholeBattle = 200;
inline constexpr int kUntilWithdrawn = 9999;
inline constexpr int kUntilHealed = 99999;

constexpr int Turns(int rounds) { return Product(rounds, kTurnsPerRound); }
// A status dealt in a counter-attack lasts a round longer.
inline int Turns(int rounds, const AssaultContext* assault) { return Turns(Sum(rounds, assault->isCounter ? 1 : 0)); }

// --- The board.

// The cards on the cells above, below, left and right of `cell`, in that order, of either side and face.
CardList Neighbours(const Battle* battle, const Location& cell);
CardList FaceUpNeighbours(const Battle* battle, const Location& cell);
CardList FaceUpNeighbours(const Battle* battle, const Location& cell, OwnerSides side);
// As far behind the defender as the attacker stands before it; may be off the board.
Location CellBeyond(const Card* attacker, const Card* defender);
// Of both sides or of one, the dying included.
CardList FaceUpCards(const Battle* battle);
CardList FaceUpCards(const Battle* battle, OwnerSides side);
// The card's living face-up allies or enemies, in board order.
CardList Allies(const Card* card);
CardList Enemies(const Card* card);
inline CardList Without(const CardList& cards, const Card* left) {
  return Where(cards, [&](const Card* card) { return card != left; });
}

// --- Cards.

inline bool HasHolyShield(const Card* card) { return card->hasSkill(sid::ShenShengHuDunZhuangTai); }

inline void GiveStatus(Card* card, int code, int turns, int source, bool byAllies, ActionResult* result) {
  card->GainSkill(SidOfCode(code), result, source, byAllies, code, turns);
}

// One run of one hook of a card's skill.
class Use {
 public:
  Use(Skill* skill, ActionResult* result)
      : skill(skill), card(skill->GetCard()), battle(card->GetBattle()), result(result) {}

  SkillSID SID() const { return skill->SID(); }
  int Val(size_t i) const { return skill->Level().val[i]; }
  // Most skills stay out of the opponent's look-ahead unless their row's "aicalc" lets them in.
  bool Gated() const { return battle->aiSimulation && !skill->Level().aicalc; }

  // How often the card has used the skill. A look-ahead uses nothing up.
  int Count() const { return card->counter.Get(SID()); }
  void SetCount(int count) const {
    if (!battle->aiSimulation) card->counter.Set(SID(), count);
  }
  // Counts one use, unless the card has reached the limit.
  bool Spend(int limit) const;

  // Shows that the skill fires, and its effect on a card.
  void Announce() const { result->Append<QishouUnit>(card->id, SID()); }
  void ShowOn(const Card* target) const { result->Append<SkillUnit>(target->id, SID(), card->id); }

  void ChangeAttack(Card* target, int delta, ExtraAttackTypes kind) const {
    target->ChangeAttack(delta, kind, result, SID());
  }
  // Announces the skill and raises its own card's attack.
  void Boost(int delta, ExtraAttackTypes kind) const {
    Announce();
    ChangeAttack(card, delta, kind);
  }
  // A loss that no defence sees.
  void Hurt(Card* target, int amount) const { target->ChangeHP(-amount, result); }
  // A hit by the card outside any assault. Answers whether it was avoided as a physical blow.
  bool Strike(Card* target, Damage damage) const;
  // Shows the skill on each target and strikes it, all together.
  void StrikeAll(const CardList& targets, Damage damage) const;
  // Announces the skill and heals the targets together; nothing without targets.
  void HealAll(const CardList& targets, int amount) const;
  // With the card as the status's source.
  void GiveStatus(Card* target, int code, int turns) const {
    skills::GiveStatus(target, code, turns, card->id, false, result);
  }

  // Notes what the skill lends a card; false when that card has it already. The caller applies it.
  bool Lend(Card* target, Grant grant) const;
  // Strikes the note out and answers it; nothing when there is none. The caller takes it back.
  std::optional<Grant> Reclaim(Card* target, const Card* reason = nullptr) const;

  // The skill's list of cards it has settled with (Skill::settled).
  bool Settled(const Card* target) const;
  void Settle(const Card* target) const;
  // Strikes the card out of the list; answers whether it was there.
  bool Unsettle(const Card* target) const;

  Skill* const skill;
  Card* const card;
  Battle* const battle;
  ActionResult* const result;
};

}  // namespace skills
