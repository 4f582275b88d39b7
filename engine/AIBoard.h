#pragma once

#include <array>

#include "engine/IAIInfoProvider.h"

// What stands where, asked once: the opponent's searches look at each cell many times.
class AIBoard {
 public:
  explicit AIBoard(const IAIInfoProvider* view) : view_(view) {
    for (Card* card : view->AIGetAllCards()) {
      if (card->GetLocation().Valid()) cards_[card->GetLocation().Index()] = card;
    }
  }

  // Commands name a card by its cell, so one that a faulty description put off the board, or under another card,
  // cannot be played.
  CardList Playable(const CardList& cards) const {
    return Where(cards, [&](const Card* card) { return CardOn(card->GetLocation()) == card; });
  }

  // Calls `visit(from, target)` for every card in range of every cell the card can strike from this turn. Its own cell
  // comes last.
  template <class Visit>
  void ForEachCardInReach(const Card* card, Visit visit) const {
    if (card->AttackRange() == 0) return;
    CellList cells = view_->AIGetCardMoveRange(card, card->GetLocation());
    cells.push_back(card->GetLocation());
    for (const Location& from : cells) {
      for (const Location& cell : view_->AIGetCardAttackRange(card, from)) {
        if (Card* target = CardOn(cell)) visit(from, target);
      }
    }
  }

 private:
  Card* CardOn(const Location& cell) const { return cell.Valid() ? cards_[cell.Index()] : nullptr; }

  const IAIInfoProvider* view_;
  std::array<Card*, kCellCount> cards_{};
};
