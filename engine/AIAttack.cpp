/*
 * Lists the assaults open to the computer opponent and picks one of them by an order that suits
 * the situation. TraverseCalcAttack makes an entry for each permitted combination of attacker,
 * standing cell and target; the other methods narrow such a list and pass it to AttackBy. The
 * orders are tuples in which the smallest wins and earlier members outweigh later ones, so a minus
 * prefers the larger number and a "!" prefers true.
 */
#include <tuple>

#include "engine/AIBoard.h"
#include "engine/Battle.h"
#include "engine/DefalutAIProvider.h"

namespace {

using Decision = DefalutAIProvider::Decision;

// Damage has no part in this key, so a blow that does not kill would not rank lower; the list has
// to be narrowed beforehand.
auto FinishingOrder(const AttackPair& a) {
  return std::tuple(a.terrainOnCell, -a.attacker->hp, a.attacker->Attack(), -a.target->Attack(), -a.target->hp,
                    -a.distance);
}

auto MainAttackOrder(const AttackPair& a) {
  return std::tuple(-a.damage, -a.attacker->hp, !a.target->Ranged(), -a.target->Attack(), a.target->hp, a.terrainOnCell,
                    -a.distance);
}

// A ranged target outweighs any damage: 2 damage to a ranged card gives (false, -2, ...), which
// comes before (true, -9, ...) for 9 damage to another. MainAttackOrder would take the 9.
auto ExposedOrder(const AttackPair& a) {
  return std::tuple(!a.target->Ranged(), -a.damage, -a.attacker->hp, -a.counterDamage, a.target->hp, a.terrainOnCell,
                    -a.distance);
}

// The one order that prefers to stand on terrain.
auto HiddenOrder(const AttackPair& a) {
  return std::tuple(-a.damage, !a.attacker->Ranged(), !a.terrainOnCell, -a.attacker->hp, -a.distance);
}

auto LastResortOrder(const AttackPair& a) { return std::tuple(-a.damage, -a.counterDamage, -a.distance); }

template <class Order>
Decision AttackBy(AttackList& list, Order order) {
  const AttackPair best = DefalutAIProvider::Choose(list, order);
  // When the attacker strikes without moving, best.from is its own cell, which AttackAIAction
  // turns into a plain attack.
  return std::make_unique<AttackAIAction>(best.attacker->GetLocation().Index(), best.target->GetLocation().Index(),
                                          best.from.Index());
}

}  // namespace

// A target within range from three cells yields three entries for the same attacker, so the orders
// choose the standing cell along with the target.
AttackList DefalutAIProvider::TraverseCalcAttack(const CardList& cards, IAIInfoProvider* view) {
  const AIBoard board(view);
  AttackList attacks;
  for (Card* card : cards) {
    if (!view->AICardCanAttack(card)) continue;
    board.ForEachCardInReach(card, [&](const Location& from, Card* target) {
      // A refused command would not end the turn, and the opponent would give it again for ever.
      if (Battle::AssaultRefusal(card, from, target) || !view->AICardCanBeAttacked(target)) return;
      const DamageEstimate estimate = view->AICalcDamage(card, target, from);
      attacks.push_back({.attacker = card,
                         .target = target,
                         .from = from,
                         .distance = Distance(from, target->GetLocation()),
                         .damage = estimate.damage,
                         .counterDamage = estimate.counter ? view->AICalcDebeatDamage(card, target, from) : 0,
                         .noCounter = !estimate.counter,
                         .terrainOnCell = view->AIHasTerrainAtLocation(from)});
    });
  }
  return attacks;
}

Decision DefalutAIProvider::GetFinishingAction(AttackList killing) { return AttackBy(killing, FinishingOrder); }

Decision DefalutAIProvider::GetMainAttackAction(AttackList list) { return AttackBy(list, MainAttackOrder); }

Decision DefalutAIProvider::GetAttackExposedCardAction(AttackList list) { return AttackBy(list, ExposedOrder); }

Decision DefalutAIProvider::GetAttackHiddenCardAction(const AttackList& list) {
  // If nothing is left here, every entry is exposed, so the whole list can go to the exposed order
  // unfiltered.
  AttackList hidden = Where(list, std::not_fn(&AttackPair::Exposed));
  return hidden.empty() ? GetAttackExposedCardAction(list) : AttackBy(hidden, HiddenOrder);
}

// Works in tiers, a later one being used only if the earlier is empty. Say A would die striking X
// but survive a counter blow from Y, and B faces only counter blows it survives: A on Y is
// preferred, and B is not considered even if it deals more damage.
Decision DefalutAIProvider::GetDebeatToDeadAction(const AttackList& list) {
  const AttackList exposed = Where(list, &AttackPair::Exposed);
  AttackList fatal = Where(exposed, &AttackPair::Dies);

  // First choice: no counter blow at all, or another attack by a card that has a fatal one.
  AttackList preferred = Where(exposed, &AttackPair::noCounter);
  // Handles each attacker once; with two fatal entries its other attacks would otherwise be added
  // twice.
  CardList endangered;
  for (const AttackPair& risk : fatal) {
    if (Contains(endangered, risk.attacker)) continue;
    endangered.push_back(risk.attacker);
    for (const AttackPair& other : exposed) {
      if (other.attacker == risk.attacker && !other.noCounter && !other.Dies()) preferred.push_back(other);
    }
  }
  if (!preferred.empty()) return GetMainAttackAction(preferred);

  const AttackList survivable = Where(exposed, [](const AttackPair& a) { return !a.Dies() && a.counterDamage > 0; });
  return survivable.empty() ? AttackBy(fatal, LastResortOrder) : GetMainAttackAction(survivable);
}
