#include <algorithm>

#include "engine/Battle.h"

namespace {

// The battle types in which side 1 wins when both sides are wiped out.
constexpr int kTypesWonOnMutualLoss[] = {4, 6, 9};

// How far the finish unit's sync code is put ahead, so that it plays last.
constexpr int kFinishDelay = 100;

// Cards that always come back can kill one another without end. After this many deaths in one settlement the dying go
// without their death skills.
constexpr int kMaxDeathsInARow = 200;

bool Disabled(const Card* card) { return card->PreventSkill() || card->PreventAutoSkill(); }

}  // namespace

void Battle::TurnEnd(ActionResult* result) {
  RunTerrain(result);
  CheckDead(result);
  ExpireTerrain(result);
  RunTurnEndSkills(result);
  CheckDead(result);
  if (CheckEnd(result) || CheckTurn(result)) return;

  AdvanceTurn(result);
  CheckDead(result);
  if (CheckEnd(result)) return;

  ExpireStatuses(result);
  ExpireMirrors(result);
  CheckDead(result);
  CheckEnd(result);
}

void Battle::RunTerrain(ActionResult* result) {
  std::vector<Terrain*> terrains;
  GetAllTerrains(terrains);
  Together(terrains, [&](Terrain* terrain) {
    Card* card = FindCardByLocation(terrain->GetLocation());
    if (card && card->side == SideToMove() && !card->PreventTerrian()) {
      terrain->Cast(card, result, TerrainEventType::kEnter);
    }
  });
}

void Battle::ExpireTerrain(ActionResult* result) {
  std::vector<Terrain*> terrains;
  GetAllTerrains(terrains);
  Together(terrains, [&](Terrain* terrain) {
    if (Product(terrain->Prototype()->disappear, kTurnsPerRound) <= turn) RemoveTerrain(terrain, result);
  });
}

void Battle::RunTurnEndSkills(ActionResult* result) {
  std::vector<Card*> cards;
  FindCards(cards, SideParam(SideToMove()), DiscoverParam::kFaceUp);
  // Unlike cards entering together, a pass starts where the last card of the pass before left the counter, so it may
  // play alongside the longer effects of that pass; only the longest effect of the fifth pass holds back what follows.
  int longest = ActionResult::GetMaxSyncCode();
  for (int pass = 0; pass < kSimultaneousPasses; ++pass) {
    const int base = ActionResult::GetMaxSyncCode();
    longest = base;
    for (Card* card : cards) {
      if (Disabled(card)) continue;
      ActionResult::SetMaxSyncCode(base);
      card->OnTurnEnd(result, true, pass);
      longest = std::max(longest, ActionResult::GetMaxSyncCode());
    }
  }
  ActionResult::SetMaxSyncCode(longest);
  for (Card* card : cards) {
    if (!Disabled(card) || card->hp != 0) card->OnTurnEnd(result, false, 0);
  }
}

void Battle::AdvanceTurn(ActionResult* result) {
  ++turn;
  spellCastThisTurn = false;
  if (SideToMove() == kSide1) {
    result->Append<RoundUnit>(0, Round() - 1);
  } else {
    result->Append<HandOffUnit>();
  }
  std::vector<Card*> cards;
  FindCards(cards, SideParam(SideToMove()), DiscoverParam::kFaceUp);
  for (Card* card : cards) {
    if (!card->PreventSkill()) card->OnTurnBegin(result);
  }
}

void Battle::ExpireStatuses(ActionResult* result) {
  SyncGroup losses;
  std::vector<Card*> cards;
  FindCards(cards, OwnerSidesParam::kAny, DiscoverParam::kFaceUp);
  for (Card* card : cards) {
    for (Skill* skill : card->Skills()) {
      if (!skill->ExpiredAt(turn)) continue;
      losses.Next();
      card->LoseSkill(skill, result);
    }
  }
}

void Battle::ExpireMirrors(ActionResult* result) {
  for (Card* mirror : CardsWhere([&](const Card* card) { return card->temporary && card->expiryTurn <= turn; })) {
    // A copy fades without its death skills, but what it lent to other cards goes with it.
    mirror->WithdrawGrants(mirror, result, EventTypes::kSelf);
    result->Append<DeadUnit>(mirror->id, "");
    mirror->RaiseLeft(result);
    RemoveCard(mirror);
  }
}

void Battle::CheckDead(ActionResult* result) {
  if (aiSimulation) return;

  // Death skills may revive their card or kill others.
  CardList dead;
  int deaths = 0;
  const auto isDying = [&](Card* card) { return card->hp == 0 && card->faceUp && !Contains(dead, card); };
  for (CardList dying = CardsWhere(isDying); !dying.empty(); dying = CardsWhere(isDying)) {
    for (Card* card : dying) {
      const bool cutShort = ++deaths > kMaxDeathsInARow;
      if (!cutShort) card->BeforeCardLeave(card, result, EventTypes::kSelf);
      if (card->hp > 0) continue;
      // A card revived by one death skill and killed again by the next has just renewed its auras.
      if (cutShort || card->reviveTurn == turn) card->WithdrawGrants(card, result, EventTypes::kSelf);
      dead.push_back(card);
    }
  }
  Together(dead, [&](Card* card) {
    result->Append<DeadUnit>(card->id, card->drop);
    RemoveCard(card);
  });
  for (Card* card : dead) card->RaiseLeft(result);
}

bool Battle::CheckEnd(ActionResult* result) {
  const auto stands = [&](OwnerSides side) {
    return Any(cards_, [&](const Card* card) { return card->side == side; });
  };
  const bool side1 = stands(kSide1);
  const bool side2 = stands(kSide2);
  if (side1 && side2) return false;
  const bool won = side1 || (!side2 && Contains(kTypesWonOnMutualLoss, btype));

  const int base = ActionResult::GetMaxSyncCode();
  ActionResult::SetMaxSyncCode(base + kFinishDelay);
  result->Append<FinishUnit>(0, won ? 1 : 0);
  ActionResult::SetMaxSyncCode(base + 1);
  RecordStatistics(won ? kSide1 : kSide2);
  return true;
}

bool Battle::CheckTurn(ActionResult* result) {
  if (turn != kLastTurn) return false;
  result->Append<FinishUnit>(0, 0);
  RecordStatistics(kSide2);
  return true;
}

void Battle::RecordStatistics(OwnerSides winner) {
  statistics_ = {.rounds = Round(),
                 .cards = {},
                 .winner = winner,
                 .digest = BattleStatisticsInfo::Digest(bid, spellCodes),
                 .spellCodes = spellCodes};
  for (const Card* card : cards_) statistics_->cards.push_back({card->id, card->hp, card->maxHp});
}
