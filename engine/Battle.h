#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/BattleStatisticsInfo.h"
#include "engine/Card.h"
#include "engine/IAIInfoProvider.h"
#include "engine/Spell.h"
#include "engine/Terrain.h"

inline constexpr int kTurnsPerRound = 2;

// One battle in progress. Every command but a cast ends the turn; a refused command appends one ErrorUnit and changes
// nothing. Cards and terrain taken off the board stay allocated as long as the battle.
class Battle final : public IAIInfoProvider, public IActionHost {
 public:
  // Side 1 loses if both sides still stand at the end of this turn.
  static constexpr int kLastTurn = 60;

  Battle() = default;
  Battle(const Battle&) = delete;
  Battle& operator=(const Battle&) = delete;

  // --- The board (BattleBoard.cpp). Board order is the order in which things were added.

  // With `enter`, the face-up cards run their own entry effects; no other card reacts.
  void AddCards(std::vector<std::unique_ptr<Card>> cards, ActionResult* result, bool enter);
  // One card, without entry effects.
  Card* AddCard(std::unique_ptr<Card> card);
  void AddTerrains(std::vector<std::unique_ptr<Terrain>> terrains);
  // `uses` holds each spell's number of uses in decimal.
  void AddSpells(std::vector<std::unique_ptr<Spell>> spells, const std::vector<std::string>& uses);
  void RemoveCard(Card* card);
  void RemoveTerrain(Terrain* terrain, ActionResult* result);
  // Takes over a skill its card has lost and destroys it when the current command is done.
  void Retire(std::unique_ptr<Skill> skill);

  // Of several on one cell, the latest added.
  Card* FindCardByLocation(const Location& cell) const;
  Terrain* FindTerrainByLocation(const Location& cell) const;
  // Whether everything on the cell lets a card pass; the coordinates are not checked against the board.
  bool LocationCanPass(const Location* cell) const;
  // Replaces `out` with the cards that pass both filters, in board order; false when there are none.
  bool FindCards(std::vector<Card*>& out, OwnerSidesParam side, DiscoverParam face) const;
  template <class Predicate>
  CardList CardsWhere(Predicate keep) const;
  // Appends every terrain to `out` without clearing it first; false when `out` is still empty.
  bool GetAllTerrains(std::vector<Terrain*>& out) const;
  const std::vector<std::unique_ptr<Spell>>& Spells() const { return spells_; }

  // Replaces `out` with every other cell within `range`, whatever stands there, column by column; false when none.
  static bool GetAttackRange(std::vector<Location>& out, const Location& from, int range);
  // Replaces `out` with the cells reachable in `steps` steps, nearest first. Always true.
  bool GetMoveRange(std::vector<Location>& out, const Location& from, int steps) const;
  // Replaces `out` with a shortest way: the steps after `from`, up to and including `to`, which need not be free.
  // False, with `out` empty, when there is none.
  bool FindPath(std::vector<Location>& out, const Location& from, const Location& to) const;

  // --- Commands (Battle.cpp).

  void Act(const IAction* action, ActionResult& result) override;
  void Move(Card* card, const Location& to, ActionResult* result);
  void Assault(Card* card, const Location& target, ActionResult* result);
  // Either cell may be kNoCell.
  void MoveAndAssault(Card* card, const Location& to, const Location& target, ActionResult* result);
  void Discover(const Location& cell, ActionResult* result);
  void CastSpell(int code, const Location& target, ActionResult* result);
  void Skip(ActionResult* result) { TurnEnd(result); }

  // --- The attack pipeline (BattleAssault.cpp).

  AssaultContext CreateAssultContext(Card* attacker, Card* defender, bool isCounter, int cellsMoved);
  void ExcuteAssult(AssaultContext* assault, ActionResult* result);
  // Why the attacker, standing on `from`, may not strike the defender; range aside.
  static std::optional<ErrorKinds> AssaultRefusal(const Card* attacker, const Location& from, const Card* defender);

  // --- The turn loop (BattleTurn.cpp).

  OwnerSides SideToMove() const { return turn % 2 == 1 ? kSide1 : kSide2; }
  int Round() const { return (turn + 1) / kTurnsPerRound; }
  void TurnEnd(ActionResult* result);
  // Lets the face-up cards at 0 hit points act on their death, then removes those that stay dead.
  void CheckDead(ActionResult* result);
  // These two end the battle, and answer true, when a side is wiped out or the last turn is over.
  bool CheckEnd(ActionResult* result);
  bool CheckTurn(ActionResult* result);
  // Null until the battle has ended.
  const BattleStatisticsInfo* Statistics() const { return statistics_ ? &*statistics_ : nullptr; }

  // --- The opponent's view (BattleAIInfo.cpp).

  CardList AIGetAllCards() const override;
  CardList AIGetCardsBySide(OwnerSides side) const override;
  CardList AIGetCardsByCamp(Camps camp) const override;
  CardList AIGetCardsByState(bool faceUp) const override;
  CardList AIGetCardsBySideAndState(OwnerSides side, bool faceUp) const override;
  Card* AIFindCardByLocation(const Location& cell) const override;
  bool AIHasTerrainAtLocation(const Location& cell) const override;
  bool AICardCanMove(const Card* card) const override;
  bool AICardCanAttack(const Card* card) const override;
  bool AICardCanBeAttacked(const Card* card) const override;
  DamageEstimate AICalcDamage(Card* attacker, Card* defender) override;
  DamageEstimate AICalcDamage(Card* attacker, Card* defender, const Location& from) override;
  int AICalcDebeatDamage(Card* card, Card* enemy, const Location& at) override;
  bool AICardIsSpellImmunity(const Card* card) const override;
  bool AICardHasSkill(const Card* card, SkillSID sid) const override;
  bool AICardHasSkill(const Card* card, std::span<const SkillSID> anyOf) const override;
  int AIGetSpellInvocine(const Card* card) const override;
  CellList AIFindPath(const Location& from, const Location& to) const override;
  CellList AIGetCardAttackRange(const Card* card, const Location& from) const override;
  CellList AIGetCardMoveRange(const Card* card, const Location& from) const override;
  bool AICanConjureSpell(OwnerSides side) const override;
  std::vector<Spell*> AIGetAllSpells(OwnerSides side) const override;
  std::vector<Spell*> AIGetAllSpells(OwnerSides side, bool onlyReady) const override;

  // Whether side 1's auras raise hit points at set-up. Clear when the cards come from an earlier battle and their
  // maximum already holds the raises.
  bool entryHp = true;
  int bid = 0;
  int btype = 0;
  int turn = 1;
  bool spellCastThisTurn = false;
  std::vector<int> spellCodes;  // of every cast so far
  bool aiSimulation = false;    // true during a look-ahead

 private:
  // Cards that enter or end their turn together act in this many simultaneous passes, one skill in each.
  static constexpr int kSimultaneousPasses = 5;

  friend class BattleElement;  // marks the index stale when a card changes cell

  uint32_t BlockedCells() const;
  // Called whenever a card arrives on the board, leaves it or changes cell.
  void CardsMoved() { cellIndexStale_ = true; }
  void RefreshCellIndex() const {
    if (cellIndexStale_) RebuildCellIndex();
  }
  void RebuildCellIndex() const;
  // The latest card of cards_ on the cell, found the slow way.
  Card* SearchCards(const Location& cell) const;
  void EnterTogether(const CardList& cards, ActionResult* result);

  void Dispatch(const IAction* action, ActionResult* result);
  void DestroyRetiredSkills();
  Terrain* FindAttackableTerrain(const Location& cell) const;
  std::optional<ErrorKinds> TargetRefusal(const Card* card, const Location& from, const Location& target) const;
  void Walk(Card* card, const std::vector<Location>& path, ActionResult* result);
  void StrikeTerrain(Card* card, Terrain* terrain, ActionResult* result);

  void ExchangeBlows(Card* attacker, Card* defender, int cellsMoved, ActionResult* result);
  // The attacker's assault; answers whether the defender strikes back.
  bool Assail(Card* attacker, Card* defender, int cellsMoved, ActionResult* result);
  static bool StrikesBack(const AssaultContext& assault);

  void RunTerrain(ActionResult* result);
  void ExpireTerrain(ActionResult* result);
  void RunTurnEndSkills(ActionResult* result);
  void AdvanceTurn(ActionResult* result);
  void ExpireStatuses(ActionResult* result);
  void ExpireMirrors(ActionResult* result);
  void RecordStatistics(OwnerSides winner);

  std::vector<std::unique_ptr<BattleElement>> elements_;  // all there have been
  std::vector<Card*> cards_;                              // on the board
  // For each cell the latest card of cards_ on it, and a bit for each cell that holds a card; rebuilt on the first
  // query after a change. Queries far outnumber changes: the opponent and the skills ask about every cell in range,
  // and the opponent's look-ahead puts a card on a cell and back for each assault it tries.
  mutable std::array<Card*, kCellCount> cardOnCell_{};
  mutable uint32_t occupiedCells_ = 0;
  mutable bool cellIndexStale_ = false;
  std::vector<Terrain*> terrains_;
  std::vector<std::unique_ptr<Spell>> spells_;
  std::vector<std::unique_ptr<Skill>> retiredSkills_;
  std::optional<BattleStatisticsInfo> statistics_;
};

inline Card* Battle::FindCardByLocation(const Location& cell) const {
  // A faulty description may have put a card off the board, where only a search finds it.
  if (!cell.Valid()) return SearchCards(cell);
  RefreshCellIndex();
  assert(cardOnCell_[cell.Index()] == SearchCards(cell));
  return cardOnCell_[cell.Index()];
}

template <class Predicate>
CardList Battle::CardsWhere(Predicate keep) const {
  CardList found;
  for (Card* card : cards_) {
    if (keep(card)) found.push_back(card);
  }
  return found;
}
