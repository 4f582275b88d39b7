#include <algorithm>
#include <tuple>

#include "engine/AIBoard.h"
#include "engine/DefalutAIProvider.h"

namespace {

using Decision = DefalutAIProvider::Decision;

// A cell that brings a card closer to its target.
struct MoveTargetPair {
  Location cell;
  int danger;
  bool terrainOnCell;
  int remainingPath;
};

// 0 when there is no way.
int PathLength(const IAIInfoProvider* view, const Location& from, const Location& to) {
  return static_cast<int>(view->AIFindPath(from, to).size());
}

// The hardest blow that an enemy able to reach the cell could deal to the mover.
int Danger(Card* mover, const Location& cell, const CardList& enemies, IAIInfoProvider* view) {
  // The blow is judged from the cell right of the mover's present one, also in the last column, where that cell is off
  // the board. The attacker is only set there for the look-ahead: the blow measures its distances from that place, and
  // every look-up of a board cell it makes (neighbours, the card on a cell, reach) passes over a cell off the board.
  const Location beside{mover->GetLocation().x + 1, mover->GetLocation().y};
  int danger = 0;
  for (Card* enemy : enemies) {
    if (PathLength(view, enemy->GetLocation(), cell) > Sum(enemy->MoveRange(), enemy->AttackRange())) continue;
    danger = std::max(danger, view->AICalcDamage(enemy, mover, beside).damage);
  }
  return danger;
}

int DistanceToNearest(const Card* card, const CardList& others) {
  return Distance(card, FirstBy(others, [&](const Card* other) { return Distance(card, other); }));
}

Decision Open(const Card* card) { return std::make_unique<OpenAIAction>(card->GetLocation().Index()); }

}  // namespace

MoveList DefalutAIProvider::TraverseCalcMove(const CardList& movers, const CardList& targets, IAIInfoProvider* view) {
  MoveList moves;
  for (Card* mover : movers) {
    const int steps = mover->MoveRange();
    if (steps == 0) continue;
    for (Card* target : targets) {
      const int length = PathLength(view, mover->GetLocation(), target->GetLocation());
      if (length == 0) continue;
      moves.push_back({.mover = mover,
                       .target = target,
                       .turns = Saturate((int64_t{length} - mover->AttackRange() - steps) / steps),
                       .damageDealt = view->AICalcDamage(mover, target).damage,
                       .damageTaken = view->AICalcDamage(target, mover).damage});
    }
  }
  return moves;
}

Decision DefalutAIProvider::GetMoveToTargetAction(const MovePair& pair, const CardList& enemies,
                                                  IAIInfoProvider* view) {
  const Location start = pair.mover->GetLocation();
  const Location goal = pair.target->GetLocation();
  const int length = PathLength(view, start, goal);

  SmallVector<MoveTargetPair, kCellCount> closer;
  for (const Location& cell : view->AIGetCardMoveRange(pair.mover, start)) {
    const int remaining = PathLength(view, cell, goal);
    if (remaining == 0 || remaining >= length) continue;
    closer.push_back({cell, Danger(pair.mover, cell, enemies, view), view->AIHasTerrainAtLocation(cell), remaining});
  }
  if (closer.empty()) return GetSkipAction();
  const MoveTargetPair best = Choose(
      closer, [](const MoveTargetPair& to) { return std::tuple(to.danger, to.terrainOnCell, to.remainingPath); });
  return std::make_unique<MoveAIAction>(start.Index(), best.cell.Index());
}

CardList DefalutAIProvider::TraverseCalcAttackableHCards(const CardList& cards, IAIInfoProvider* view) {
  const AIBoard board(view);
  CardList attackable;
  for (const Card* card : cards) {
    board.ForEachCardInReach(card, [&](const Location&, Card* target) {
      if (!target->faceUp) attackable.push_back(target);
    });
  }
  return attackable;
}

Decision DefalutAIProvider::GetTurnOverAction(IAIInfoProvider* view, OwnerSides side) {
  CardList hidden = AIBoard(view).Playable(view->AIGetCardsByState(false));
  if (hidden.empty()) return GetSkipAction();
  const CardList own = view->AIGetCardsBySideAndState(side, true);
  const CardList enemies = view->AIGetCardsBySideAndState(OtherSide(side), true);

  const CardList threatened = TraverseCalcAttackableHCards(enemies, view);
  const CardList safe = Where(hidden, [&](Card* card) { return !Contains(threatened, card); });
  if (safe.empty()) {
    const Card* weakest = FirstBy(enemies, [](const Card* enemy) { return enemy->hp; });
    return Open(Choose(hidden, [&](const Card* card) { return Distance(card, weakest); }));
  }
  if (own.empty()) return Open(safe[Random::Below(safe.size())]);
  return Open(FirstBy(safe, [&](const Card* card) { return -DistanceToNearest(card, own); }));
}
