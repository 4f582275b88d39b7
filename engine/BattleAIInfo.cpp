#include "engine/Battle.h"

namespace {

// Puts a battle into AI-simulation mode and, at the end of the scope, takes back all that an assault can still change
// in that mode, the cells and magic flags that acting hooks may touch included: a look-ahead leaves no trace.
class Simulation {
 public:
  Simulation(Battle* battle, const std::vector<Card*>& cards) : battle_(battle) {
    for (Card* card : cards) {
      saved_.push_back({card, card->GetLocation(), card->extraAttacks, card->canGain});
      card->extraAttacks = 0;
    }
    battle_->aiSimulation = true;
  }
  Simulation(const Simulation&) = delete;
  Simulation& operator=(const Simulation&) = delete;

  ~Simulation() {
    battle_->aiSimulation = false;
    ActionResult::SetMaxSyncCode(syncCode_);
    for (const SavedCard& saved : saved_) {
      saved.card->SetLocation(saved.cell);
      saved.card->extraAttacks = saved.extraAttacks;
      saved.card->canGain = saved.canGain;
    }
  }

 private:
  struct SavedCard {
    Card* card;
    Location cell;
    int extraAttacks;
    bool canGain;
  };

  Battle* battle_;
  SmallVector<SavedCard, 32> saved_;
  const int syncCode_ = ActionResult::GetMaxSyncCode();
};

// Runs `query` as if the card stood on the cell.
template <class Query>
auto WithCardOn(Card* card, const Location& cell, Query query) {
  const Location home = card->GetLocation();
  card->SetLocation(cell);
  const auto answer = query();
  card->SetLocation(home);
  return answer;
}

DiscoverParam Face(bool faceUp) { return faceUp ? DiscoverParam::kFaceUp : DiscoverParam::kFaceDown; }

// The board's answers in the short lists the opponent works with. The look-ahead asks thousands of these a battle:
// one buffer per kind of answer, reused, spares it as many allocations; no query calls back into another.
template <class Query>
CardList Cards(Query query) {
  thread_local std::vector<Card*> found;
  query(found);
  return CardList(found.data(), found.data() + found.size());
}

template <class Query>
CellList Cells(Query query) {
  thread_local std::vector<Location> found;
  query(found);
  return CellList(found.data(), found.data() + found.size());
}

}  // namespace

CardList Battle::AIGetAllCards() const {
  return Cards([&](auto& out) { FindCards(out, OwnerSidesParam::kAny, DiscoverParam::kAny); });
}

CardList Battle::AIGetCardsBySide(OwnerSides side) const {
  return Cards([&](auto& out) { FindCards(out, SideParam(side), DiscoverParam::kAny); });
}

CardList Battle::AIGetCardsByCamp(Camps camp) const {
  return CardsWhere([&](const Card* card) { return card->camp == camp; });
}

CardList Battle::AIGetCardsByState(bool faceUp) const {
  return Cards([&](auto& out) { FindCards(out, OwnerSidesParam::kAny, Face(faceUp)); });
}

CardList Battle::AIGetCardsBySideAndState(OwnerSides side, bool faceUp) const {
  return Cards([&](auto& out) { FindCards(out, SideParam(side), Face(faceUp)); });
}

Card* Battle::AIFindCardByLocation(const Location& cell) const { return FindCardByLocation(cell); }

bool Battle::AIHasTerrainAtLocation(const Location& cell) const { return FindTerrainByLocation(cell) != nullptr; }

bool Battle::AICardCanMove(const Card* card) const {
  return card->faceUp && card->MoveRange() > 0 &&
         !Cells([&](auto& out) { GetMoveRange(out, card->GetLocation(), 1); }).empty();
}

bool Battle::AICardCanAttack(const Card* card) const { return card->faceUp && card->hp > 0 && card->AttackRange() > 0; }

bool Battle::AICardCanBeAttacked(const Card* card) const { return card->hp > 0; }

DamageEstimate Battle::AICalcDamage(Card* attacker, Card* defender) {
  if (attacker->AttackRange() == 0) return {};
  const Simulation simulation(this, cards_);
  AssaultContext assault = CreateAssultContext(attacker, defender, false, 0);
  ActionResult scratch = ActionResult::Scratch();
  ExcuteAssult(&assault, &scratch);
  int damage = assault.damageRecord.amount;
  for (const auto& pursuit : assault.PursueAttacks()) damage = Sum(damage, pursuit->GetDamage().amount);
  return {damage, StrikesBack(assault)};
}

DamageEstimate Battle::AICalcDamage(Card* attacker, Card* defender, const Location& from) {
  return WithCardOn(attacker, from, [&] { return AICalcDamage(attacker, defender); });
}

int Battle::AICalcDebeatDamage(Card* card, Card* enemy, const Location& at) {
  return WithCardOn(card, at, [&] { return AICalcDamage(enemy, card).damage; });
}

bool Battle::AICardIsSpellImmunity(const Card* card) const { return card->hasSkill(sid::MoMian); }

bool Battle::AICardHasSkill(const Card* card, SkillSID sid) const { return card->hasSkill(sid); }

bool Battle::AICardHasSkill(const Card* card, std::span<const SkillSID> anyOf) const {
  return Any(anyOf, [&](SkillSID sid) { return card->hasSkill(sid); });
}

int Battle::AIGetSpellInvocine(const Card* card) const {
  const Skill* resistance = card->FindSkill(sid::MoKang);
  return resistance ? resistance->Level().val[0] : 0;
}

// Empty when there is no way.
CellList Battle::AIFindPath(const Location& from, const Location& to) const {
  return Cells([&](auto& out) { FindPath(out, from, to); });
}

CellList Battle::AIGetCardAttackRange(const Card* card, const Location& from) const {
  return Cells([&](auto& out) { GetAttackRange(out, from, card->AttackRange()); });
}

CellList Battle::AIGetCardMoveRange(const Card* card, const Location& from) const {
  return Cells([&](auto& out) { GetMoveRange(out, from, card->MoveRange()); });
}

// A question about the spells: it uses none of them up.
bool Battle::AICanConjureSpell(OwnerSides side) const { return !AIGetAllSpells(side).empty(); }

std::vector<Spell*> Battle::AIGetAllSpells(OwnerSides side) const { return AIGetAllSpells(side, false); }

std::vector<Spell*> Battle::AIGetAllSpells(OwnerSides side, bool onlyReady) const {
  std::vector<Spell*> found;
  for (const auto& spell : spells_) {
    if (spell->side == side && (!onlyReady || spell->Ready())) found.push_back(spell.get());
  }
  return found;
}
