#include "engine/Battle.h"

#include <algorithm>
#include <utility>

#include "engine/Text.h"

namespace {

// A cell named by a command. Whatever lies off the board is one bad cell, which must not pass for kNoCell.
Location CommandCell(int index) {
  constexpr Location kOffBoard{-kBoardSize, -kBoardSize};
  return index >= 0 && index < kCellCount ? Location::FromIndex(index) : kOffBoard;
}

void Refuse(ErrorKinds why, ActionResult* result) { result->Append<ErrorUnit>(0, why); }

}  // namespace

void Battle::Act(const IAction* action, ActionResult& result) {
  Dispatch(action, &result);
  DestroyRetiredSkills();
}

void Battle::Dispatch(const IAction* action, ActionResult* result) {
  const Location a = CommandCell(action->a);
  const Location b = CommandCell(action->b);
  switch (action->Type()) {
    case ActionTypes::kAuto: return;
    case ActionTypes::kSkip: return Skip(result);
    case ActionTypes::kMove: return Move(FindCardByLocation(a), b, result);
    case ActionTypes::kAttack: return Assault(FindCardByLocation(a), b, result);
    case ActionTypes::kConjure: return CastSpell(action->b, a, result);
    case ActionTypes::kOpen: return Discover(a, result);
    case ActionTypes::kMoveAndAttack: return MoveAndAssault(FindCardByLocation(a), b, CommandCell(action->c), result);
  }
}

void Battle::Move(Card* card, const Location& to, ActionResult* result) { MoveAndAssault(card, to, kNoCell, result); }

void Battle::Assault(Card* card, const Location& target, ActionResult* result) {
  MoveAndAssault(card, kNoCell, target, result);
}

void Battle::MoveAndAssault(Card* card, const Location& to, const Location& target, ActionResult* result) {
  if (!card || card->side != SideToMove()) return Refuse(kNotAllowed, result);

  std::vector<Location> path;
  if (to != kNoCell) {
    // The path search accepts any destination it reaches; a card or a blocking terrain there would end up sharing its
    // cell with the mover, so such a move is refused like an unreachable one.
    if (LocationCanPass(&to)) FindPath(path, card->GetLocation(), to);
    if (path.empty() || std::cmp_greater(path.size(), card->MoveRange())) return Refuse(kBadPath, result);
  }
  Terrain* terrain = nullptr;
  Card* defender = nullptr;
  if (target != kNoCell) {
    // The assault's own refusals (an exposed card of the mover's side, a hidden card out of a melee card's reach) are
    // judged here, before the move: a refused command then changes nothing and keeps the turn, where judging them in
    // the assault would move the card, change its attack and end the turn on a command the screen drops.
    if (const auto refusal = TargetRefusal(card, path.empty() ? card->GetLocation() : to, target)) {
      return Refuse(*refusal, result);
    }
    terrain = FindAttackableTerrain(target);
    defender = FindCardByLocation(target);
  }

  if (!path.empty()) Walk(card, path, result);
  if (terrain) {
    StrikeTerrain(card, terrain, result);
  } else if (defender) {
    ExchangeBlows(card, defender, static_cast<int>(path.size()), result);
  }
  TurnEnd(result);
}

Terrain* Battle::FindAttackableTerrain(const Location& cell) const {
  Terrain* terrain = FindTerrainByLocation(cell);
  return terrain && terrain->Attackable() ? terrain : nullptr;
}

std::optional<ErrorKinds> Battle::TargetRefusal(const Card* card, const Location& from, const Location& target) const {
  if (Distance(from, target) > card->AttackRange()) return kBadTarget;
  // A terrain takes the blow for the card that stands on it.
  if (FindAttackableTerrain(target)) return std::nullopt;
  const Card* defender = FindCardByLocation(target);
  return defender ? AssaultRefusal(card, from, defender) : kBadTarget;
}

void Battle::Walk(Card* card, const std::vector<Location>& path, ActionResult* result) {
  std::vector<int> indices;
  indices.reserve(path.size());
  for (const Location& cell : path) indices.push_back(cell.Index());
  result->Append<MoveUnit>(card->id, JoinInts(indices));

  const Location from = card->GetLocation();
  card->SetLocation(path.back());
  if (!card->PreventTerrian()) {
    if (Terrain* left = FindTerrainByLocation(from)) left->CastImmit(card, result, TerrainEventType::kLeave);
    if (Terrain* found = FindTerrainByLocation(path.back())) found->CastImmit(card, result, TerrainEventType::kEnter);
  }
  card->RaiseMoved(from, result);
}

void Battle::StrikeTerrain(Card* card, Terrain* terrain, ActionResult* result) {
  // Stepping on or off a terrain may have used it up; what has left the board is not struck.
  if (!Contains(terrains_, terrain)) return;
  // A row may give an attackable terrain 0 or fewer hit points: it falls at the first blow rather than stand for ever
  // below 0.
  terrain->SetHP(std::max(terrain->HP() - 1, 0));
  result->Append<AttackTerrainUnit>(card->id, terrain->GetLocation().Index(), terrain->HP());
  terrain->AfterBeAttacked(card, result);
  if (terrain->HP() == 0) RemoveTerrain(terrain, result);
}

void Battle::Discover(const Location& cell, ActionResult* result) {
  Card* card = FindCardByLocation(cell);
  if (!card || card->faceUp) return Refuse(kNotAllowed, result);
  card->TurnOver(result);
  TurnEnd(result);
}

void Battle::CastSpell(int code, const Location& target, ActionResult* result) {
  const auto spell =
      std::ranges::find_if(spells_, [&](const auto& held) { return held->code == code && held->side == SideToMove(); });
  if (spell == spells_.end()) return Refuse(kNoSuchSpell, result);
  (*spell)->Cast(target, result);
  CheckDead(result);
  spellCastThisTurn = true;
  spellCodes.push_back(code);
  CheckEnd(result);
}
