/*
 * Picks one action for a side. GetCardAction takes a Position, a snapshot with the possible
 * attacks already worked out, and goes down a cascade in which the first rule that applies
 * decides: no move or attack left, a kill, the balance of face-down cards, an attack that would
 * cost the attacker, and last step12.
 */
#include "engine/DefalutAIProvider.h"

#include <tuple>

#include "engine/AIBoard.h"

namespace {

using Decision = DefalutAIProvider::Decision;

// With nothing to hit, the opponent turns a card over 3 times in 10 rather than approach.
bool FeelsLikeTurningOver() { return Random::Below(10) <= 2; }

// Tuples compare from left to right, and a minus sign reverses a field: at equal turns, 5 damage
// gives -5 and sorts before 3 damage with -3.
auto CardActionApproachOrder(const MovePair& m) {
  return std::tuple(m.turns, -m.damageDealt, m.target->hp, -m.damageTaken);
}

auto StepApproachOrder(const MovePair& m) {
  return std::tuple(m.turns, -m.mover->hp, -m.damageDealt, m.target->hp, -m.damageTaken);
}

}  // namespace

// The battle as one side sees it when it decides.
struct DefalutAIProvider::Position {
  Position(IAIInfoProvider* view, OwnerSides side)
      : view(view),
        side(side),
        own(AIBoard(view).Playable(view->AIGetCardsBySideAndState(side, true))),
        enemies(view->AIGetCardsBySideAndState(OtherSide(side), true)),
        ownHidden(view->AIGetCardsBySideAndState(side, false).size()),
        enemyHidden(view->AIGetCardsBySideAndState(OtherSide(side), false).size()),
        canMove(Any(own, [&](const Card* card) { return view->AICardCanMove(card); })),
        canAttack(Any(own, [&](const Card* card) { return view->AICardCanAttack(card); })),
        attacks(TraverseCalcAttack(own, view)) {}

  Decision TurnOver() const { return GetTurnOverAction(view, side); }

  Decision AttackHidden() const { return attacks.empty() ? TurnOver() : GetAttackHiddenCardAction(attacks); }

  template <class Order>
  Decision Approach(Order order) const {
    // Moves are worked out only when a rule decides to approach, while attacks are needed by every
    // decision.
    MoveList moves = TraverseCalcMove(own, enemies, view);
    return moves.empty() ? TurnOver() : GetMoveToTargetAction(Choose(moves, order), enemies, view);
  }

  // Members are initialised in this order; canMove, canAttack and attacks read own, so it must
  // stay ahead of them.
  IAIInfoProvider* const view;
  const OwnerSides side;
  const CardList own;  // these two are face up
  const CardList enemies;
  const size_t ownHidden;
  const size_t enemyHidden;
  const bool canMove;
  const bool canAttack;
  const AttackList attacks;
};

Decision DefalutAIProvider::GetCardAction(IAIInfoProvider* view, OwnerSides side) const {
  const Position position(view, side);
  const AttackList& attacks = position.attacks;
  if (!position.canMove && attacks.empty()) return position.ownHidden > 0 ? position.TurnOver() : GetSkipAction();

  const AttackList killing = Where(attacks, [](const AttackPair& a) { return a.Exposed() && a.Kills(); });
  if (!killing.empty()) return GetFinishingAction(killing);
  if (Decision decision = AnswerHiddenCards(position)) return decision;
  // One such attack is enough to take this branch, which hands on the whole list, not just the
  // matches.
  if (Any(attacks, [](const AttackPair& a) { return a.Exposed() && a.Dies(); })) return GetDebeatToDeadAction(attacks);
  return step12(position);
}

// Null when no card is face down, or the two sides hide about as many.
Decision DefalutAIProvider::AnswerHiddenCards(const Position& position) {
  const size_t own = position.ownHidden;
  const size_t enemy = position.enemyHidden;
  if (own == 0 && enemy == 0) return nullptr;
  if (own == 0) {
    // Skips even if a card could still move.
    if (!position.canAttack) return GetSkipAction();
    return position.attacks.empty() ? position.Approach(CardActionApproachOrder) : position.AttackHidden();
  }
  // With 3 hidden against 1, this side turns one over; 2 against 1 or 2 against 2 answers null,
  // and 1 against 2 attacks a hidden card. The sum avoids a difference of unsigned counts, which
  // would wrap below zero.
  if (enemy == 0 || own >= enemy + 2) return position.TurnOver();
  return enemy > own ? position.AttackHidden() : nullptr;
}

// The second half of the cascade: hurt an exposed card, without a counter blow if possible, or get closer to one.
Decision DefalutAIProvider::step12(const Position& position) {
  const AttackList exposed = Where(position.attacks, &AttackPair::Exposed);
  if (!exposed.empty()) {
    const AttackList hurting = Where(exposed, [](const AttackPair& a) { return a.damage > 0; });
    // Damage outranks avoiding the counter blow: a harmless attack is considered only when no
    // exposed card can be hurt.
    const AttackList unanswered = Where(hurting.empty() ? exposed : hurting, &AttackPair::noCounter);
    if (!unanswered.empty()) return GetMainAttackAction(unanswered);
    return hurting.empty() ? GetAttackExposedCardAction(exposed) : GetMainAttackAction(hurting);
  }

  // The roll comes first, so a random number is drawn even with no hidden card; swapping the two
  // tests would change later draws.
  if (FeelsLikeTurningOver() && position.ownHidden > 0) return position.TurnOver();
  if (!position.enemies.empty()) return position.canMove ? position.Approach(StepApproachOrder) : position.TurnOver();
  return position.ownHidden > 0 ? position.TurnOver() : position.AttackHidden();
}
