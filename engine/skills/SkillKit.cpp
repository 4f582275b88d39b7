/*
 * Backs the short skill functions with board queries and with the longer steps of Use. The queries
 * gather cards into a CardList by value, which the group effects then walk together. Lend and
 * Reclaim keep notes on the target card, while Settle and Unsettle keep ids on the skill. Both
 * only do the bookkeeping: changing the card's attack or status remains the caller's task.
 */
#include "engine/skills/SkillKit.h"

#include <algorithm>

namespace skills {
namespace {

CardList FaceUp(const Battle* battle, OwnerSidesParam side) {
  std::vector<Card*> found;
  battle->FindCards(found, side, DiscoverParam::kFaceUp);
  return CardList(found.data(), found.data() + found.size());
}

// A grant is known by giver and reason together, so one skill can lend a card several grants for
// different reasons. A null reason matches only a grant noted without one.
auto FindGrant(Card* target, const Skill* giver, const Card* reason) {
  return std::ranges::find_if(target->grants,
                              [&](const Grant& grant) { return grant.giver == giver && grant.reason == reason; });
}

}  // namespace

CardList Neighbours(const Battle* battle, const Location& cell) {
  const auto [x, y] = cell;
  CardList cards;
  for (const Location next : {Location{x, y - 1}, Location{x, y + 1}, Location{x - 1, y}, Location{x + 1, y}}) {
    // Cells off the board are not looked up and empty ones are skipped, so the list holds from
    // none to four cards.
    if (Card* card = next.Valid() ? battle->FindCardByLocation(next) : nullptr) cards.push_back(card);
  }
  return cards;
}

CardList FaceUpNeighbours(const Battle* battle, const Location& cell) {
  return Where(Neighbours(battle, cell), [](const Card* card) { return card->faceUp; });
}

CardList FaceUpNeighbours(const Battle* battle, const Location& cell, OwnerSides side) {
  return Where(Neighbours(battle, cell), [&](const Card* card) { return card->faceUp && card->side == side; });
}

CardList FaceUpCards(const Battle* battle) { return FaceUp(battle, OwnerSidesParam::kAny); }

CardList FaceUpCards(const Battle* battle, OwnerSides side) { return FaceUp(battle, SideParam(side)); }

CardList Allies(const Card* card) {
  std::vector<Card*> found;
  card->Allies(found);
  return CardList(found.data(), found.data() + found.size());
}

CardList Enemies(const Card* card) {
  std::vector<Card*> found;
  card->Enemies(found);
  return CardList(found.data(), found.data() + found.size());
}

Location CellBeyond(const Card* attacker, const Card* defender) {
  const Location from = attacker->GetLocation();
  const Location to = defender->GetLocation();
  // From (1,1) against (1,2) this gives (1,3). Callers must check that the cell is valid.
  return {2 * to.x - from.x, 2 * to.y - from.y};
}

// With a limit of 2, the first two calls succeed and the third fails. In a look-ahead SetCount
// records nothing, so a call below the limit succeeds without using it up.
bool Use::Spend(int limit) const {
  if (Count() >= limit) return false;
  SetCount(Count() + 1);
  return true;
}

bool Use::Strike(Card* target, Damage damage) const {
  AssaultContext assault = AssaultContext::Create(battle, card, target, false, 0);
  CardAttackContext* hit = assault.CreateAttackContext(card, target, DamageDealerTypes::kSkill);
  // The damage must be in place before TakeDamage, and the avoidance is read only after it.
  hit->GetDamage() = damage;
  target->TakeDamage(hit, result);
  return hit->PhysicalAttackAvoid();
}

void Use::StrikeAll(const CardList& targets, Damage damage) const {
  Together(targets, [&](Card* target) {
    ShowOn(target);
    Strike(target, damage);
  });
}

void Use::HealAll(const CardList& targets, int amount) const {
  // Checked first, so that a skill with nobody to heal is not announced either.
  if (targets.empty()) return;
  Announce();
  Together(targets, [&](Card* target) {
    result->Append<SkillUnit>(target->id, SID(), 0);
    target->Treat(amount, result);
  });
}

// A second grant for the same reason is refused and the first one keeps its values. The giver is
// always set here, whatever the caller filled in.
bool Use::Lend(Card* target, Grant grant) const {
  if (FindGrant(target, skill, grant.reason) != target->grants.end()) return false;
  grant.giver = skill;
  target->grants.push_back(grant);
  return true;
}

std::optional<Grant> Use::Reclaim(Card* target, const Card* reason) const {
  const auto found = FindGrant(target, skill, reason);
  if (found == target->grants.end()) return std::nullopt;
  // Copied before the erase, which invalidates the iterator.
  const Grant grant = *found;
  target->grants.erase(found);
  return grant;
}

bool Use::Settled(const Card* target) const { return Contains(skill->settled, target->id); }

void Use::Settle(const Card* target) const {
  // Keeps each id at most once, so settling twice is harmless and one Unsettle is enough to undo
  // it.
  if (!Settled(target)) skill->settled.push_back(target->id);
}

bool Use::Unsettle(const Card* target) const { return std::erase(skill->settled, target->id) > 0; }

}  // namespace skills
