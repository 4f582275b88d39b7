/*
 * Carries events about one card to the cards that hear of them, and from there to their skills. A
 * Raise method goes through Trigger, which calls the card itself first, then its allies, then its
 * enemies. The dispatcher called on each hearer passes the event and its relation to the matching
 * hook of that card's own skills, in priority order and without the dead ones. One ActionResult
 * travels the whole way.
 */
#include "engine/Battle.h"
#include "engine/Card.h"

void Card::TurnOver(ActionResult* result) {
  // The card is face up and its unit appended before the entry hooks run, so their units follow
  // the turn-over.
  faceUp = true;
  result->Append<TurnOverUnit>(id);
  RaiseEnter(result);
}

void Card::RaiseEnter(ActionResult* result) {
  Trigger(CardEventTypes::kEnter, [&](Card* card, EventTypes relation) { card->OnCardEnter(this, result, relation); });
}

void Card::RaiseMoved(const Location& from, ActionResult* result) {
  // The mover already stands on its new cell, so the caller supplies the old one. All hearers
  // finish the move-out pass before the first move-in, so the old cell's effects can go before new
  // ones come.
  const Location to = GetLocation();
  Trigger(CardEventTypes::kMoved,
          [&](Card* card, EventTypes relation) { card->OnMoveOut(this, from, result, relation); });
  Trigger(CardEventTypes::kMoved, [&](Card* card, EventTypes relation) { card->OnMoveIn(this, to, result, relation); });
}

void Card::RaiseLeft(ActionResult* result) {
  Trigger(CardEventTypes::kAfterLeave,
          [&](Card* card, EventTypes relation) { card->AfterCardLeave(this, result, relation); });
}

void Card::OnCardEnter(Card* entering, ActionResult* result, EventTypes relation) {
  // Stamped in the card's own pass, before its skills run; OnCardEnter_Simulcast leaves it alone.
  if (relation == EventTypes::kSelf) enterTurn = GetBattle()->turn;
  ForEachSkill<AuraSkill, MainAttackSkill, MoveSkill>([&]<class Instance>(Instance* skill) {
    if constexpr (std::is_same_v<Instance, AuraSkill>) {
      skill->OnCardEnter(entering, result, relation, true);
    } else {
      skill->OnCardEnter(entering, result, relation);
    }
  });
}

void Card::OnCardEnter_Simulcast(Card* entering, ActionResult* result, EventTypes relation, bool applyHp,
                                 bool simultaneous, int index) {
  // An entering card of side 2 forces the flag on; for side 1 the caller's choice stands.
  applyHp = applyHp || entering->side == kSide2;
  if (simultaneous) {
    int position = 0;
    ForEachSkill<AuraSkill>([&](AuraSkill* aura) {
      // Only simulcast auras take a position: with a simulcast, a plain and another simulcast
      // aura, index 1 runs the third.
      if (aura->Prototype()->Simulcast() && position++ == index) aura->OnCardEnter(entering, result, relation, applyHp);
    });
    // Tied to index 0, so that a caller stepping through the indices runs it once.
    if (MainAttackSkill* attack = MainAttack(); attack && index == 0) attack->OnCardEnter(entering, result, relation);
    return;
  }
  ForEachSkill<MoveSkill>([&](MoveSkill* skill) { skill->OnCardEnter(entering, result, relation); });
  // A pretended loss lets a card that enters below a threshold take its bonus at once.
  ForEachSkill<HPSkill>([&](HPSkill* skill) {
    if (!skill->Prototype()->Simulcast()) skill->OnChangeHP(entering, -1, relation, result);
  });
  ForEachSkill<AuraSkill>([&](AuraSkill* aura) {
    if (!aura->Prototype()->Simulcast()) aura->OnCardEnter(entering, result, relation, applyHp);
  });
}

void Card::OnMoveOut(Card* mover, Location cell, ActionResult* result, EventTypes relation) {
  ForEachSkill<MoveSkill>([&](MoveSkill* skill) { skill->OnMoveOut(mover, cell, result, relation); });
}

void Card::OnMoveIn(Card* mover, Location cell, ActionResult* result, EventTypes relation) {
  ForEachSkill<MoveSkill>([&](MoveSkill* skill) { skill->OnMoveIn(mover, cell, result, relation); });
}

void Card::BeforeAttack(CardAttackContext* blow, ActionResult* result, EventTypes relation) {
  // Both flags together leave only the harmful skills running; either alone holds nothing back
  // here.
  ForEachSkill<AttackPassiveSkill, MainAttackSkill>([&](auto* skill) { skill->BeforeAttack(blow, result, relation); },
                                                    PreventSkill() && PreventAutoSkill());
}

void Card::AfterAttack(CardAttackContext* blow, ActionResult* result, EventTypes relation) {
  ForEachSkill<AttackPassiveSkill, AfterAttackPassiveSkill, MainAttackSkill>(
      [&](auto* skill) { skill->AfterAttack(blow, result, relation); }, PreventSkill() && PreventAutoSkill());
}

void Card::BeforeDefend(IDamageContext* hit, ActionResult* result, EventTypes relation) {
  ForEachSkill<DefendPassiveSkill>([&](auto* skill) { skill->BeforeDefend(hit, result, relation); }, PreventSkill());
}

void Card::AfterDefend(IDamageContext* hit, ActionResult* result, EventTypes relation) {
  ForEachSkill<DefendPassiveSkill>([&](auto* skill) { skill->AfterDefend(hit, result, relation); }, PreventSkill());
}

void Card::WithdrawGrants(Card* leaving, ActionResult* result, EventTypes relation) {
  const auto withdraw = [&](auto* skill) { skill->BeforeCardLeave(leaving, result, relation); };
  // No check for silence: a silenced card must still take back what it lent, or the bonuses would
  // stay. All auras finish before the first move skill.
  ForEachSkill<AuraSkill>(withdraw);
  ForEachSkill<MoveSkill>(withdraw);
}

void Card::BeforeCardLeave(Card* leaving, ActionResult* result, EventTypes relation) {
  // Grants are withdrawn first, so death skills act on what is left without them.
  WithdrawGrants(leaving, result, relation);
  ForEachSkill<DeadPassiveSkill>([&](auto* skill) { skill->BeforeCardLeave(leaving, result, relation); },
                                 PreventSkill());
}

void Card::AfterCardLeave(Card* left, ActionResult* result, EventTypes relation) {
  const auto react = [&](auto* skill) { skill->AfterCardLeave(left, result, relation); };
  ForEachSkill<AuraSkill>(react);
  ForEachSkill<DeadPassiveSkill>(react, PreventSkill());
}

void Card::OnTurnBegin(ActionResult* result) {
  // Either flag is enough at the turn's start and end, unlike in an attack.
  ForEachSkill<StatusSkill, TurnSkill>([&](auto* skill) { skill->OnTurnBegin(result); },
                                       PreventSkill() || PreventAutoSkill());
}

void Card::OnTurnEnd(ActionResult* result, bool simultaneous, int index) {
  int position = 0;
  ForEachSkill<TurnSkill>(
      [&](TurnSkill* skill) {
        if (skill->Prototype()->Simulcast() != simultaneous) return;
        // Skills held back by the flags take no position: a harmful simulcast skill behind a
        // harmless one moves from index 1 to 0.
        if (!simultaneous || position++ == index) skill->OnTurnEnd(result);
      },
      PreventSkill() || PreventAutoSkill());
}

void Card::OnChangeHP(Card* changed, int delta, ActionResult* result, EventTypes relation) {
  // A deadly loss sets off no hit point skill.
  if (changed->hp <= 0) return;
  ForEachSkill<HPSkill>([&](HPSkill* skill) { skill->OnChangeHP(changed, delta, relation, result); });
}

void Card::OnGainSill(Battle*, ActionResult* result, EventTypes relation) {
  for (Skill* skill : Skills()) {
    if (!skill->dead) skill->OnGainSkill(result, relation);
  }
}

void Card::OnLoseSkill(Battle*, ActionResult* result, EventTypes relation) {
  for (Skill* skill : Skills()) {
    if (!skill->dead) skill->OnLoseSkill(result, relation);
  }
}
