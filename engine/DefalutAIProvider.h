#pragma once

#include <memory>
#include <utility>

#include "engine/AIActions.h"
#include "engine/IAIInfoProvider.h"
#include "engine/Random.h"

class IAIProvider {
 public:
  virtual ~IAIProvider() = default;
  // Never null, and never something the battle refuses on that side's turn.
  virtual std::unique_ptr<IAIAction> GetCardAction(IAIInfoProvider* view, OwnerSides side) const = 0;
};

// One attack a card could make this turn.
struct AttackPair {
  Card* attacker;
  Card* target;
  Location from;  // the cell it strikes from
  int distance;
  int damage;
  int counterDamage;
  bool noCounter;
  bool terrainOnCell;

  bool Exposed() const { return target->faceUp; }
  bool Kills() const { return damage >= target->hp; }
  bool Dies() const { return !noCounter && counterDamage >= attacker->hp; }
};

// One enemy a card could set out for.
struct MovePair {
  Card* mover;
  Card* target;
  int turns;  // needed after this one to come within range; 0 or less when this move is enough
  int damageDealt;
  int damageTaken;
};

using AttackList = SmallVector<AttackPair, 64>;
using MoveList = SmallVector<MovePair, 64>;

// The computer opponent. It looks one exchange of blows ahead, casts no spells and keeps no state. Every choice
// shuffles its candidates and takes the best by a list of keys, so full ties fall at random.
class DefalutAIProvider final : public IAIProvider {
 public:
  using Decision = std::unique_ptr<IAIAction>;

  Decision GetCardAction(IAIInfoProvider* view, OwnerSides side) const override;
  static Decision GetSkipAction() { return std::make_unique<SkipAIAction>(); }

  // --- Attacks (AIAttack.cpp). The choosers need a list that is not empty.

  static AttackList TraverseCalcAttack(const CardList& cards, IAIInfoProvider* view);
  static Decision GetFinishingAction(AttackList killing);
  static Decision GetMainAttackAction(AttackList list);
  static Decision GetAttackExposedCardAction(AttackList list);
  // Attacks a face-down card when the list has one.
  static Decision GetAttackHiddenCardAction(const AttackList& list);
  // For a list in which some attacks would cost the attacker its life: avoids those if it can.
  static Decision GetDebeatToDeadAction(const AttackList& list);

  // --- Approaching and turning over (AIApproach.cpp). Both choosers skip when they find nothing.

  static MoveList TraverseCalcMove(const CardList& movers, const CardList& targets, IAIInfoProvider* view);
  // The face-down cards that `cards` could attack this turn, once for each way to do so.
  static CardList TraverseCalcAttackableHCards(const CardList& cards, IAIInfoProvider* view);
  static Decision GetMoveToTargetAction(const MovePair& pair, const CardList& enemies, IAIInfoProvider* view);
  static Decision GetTurnOverAction(IAIInfoProvider* view, OwnerSides side);

  template <class List>
  static void Shuffle(List& list) {
    Random::Shuffle(list);
  }

  // The entry with the lowest key; a key that should be high is negated.
  template <class List, class Key>
  static auto Choose(List& list, Key key) {
    Shuffle(list);
    return FirstBy(list, key);
  }

 private:
  struct Position;

  static Decision AnswerHiddenCards(const Position& position);
  static Decision step12(const Position& position);
};
