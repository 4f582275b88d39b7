#pragma once

#include <span>
#include <vector>

#include "engine/Card.h"

class Spell;

struct DamageEstimate {
  int damage = 0;        // the main blow and its pursue hits
  bool counter = false;  // the defender would strike back
};

// All that the computer opponent knows of a battle. No query leaves a trace in it, though a look-ahead may draw random
// numbers. Cards are listed in board order.
class IAIInfoProvider {
 public:
  virtual ~IAIInfoProvider() = default;

  virtual CardList AIGetAllCards() const = 0;
  virtual CardList AIGetCardsBySide(OwnerSides side) const = 0;
  virtual CardList AIGetCardsByCamp(Camps camp) const = 0;
  virtual CardList AIGetCardsByState(bool faceUp) const = 0;
  virtual CardList AIGetCardsBySideAndState(OwnerSides side, bool faceUp) const = 0;
  virtual Card* AIFindCardByLocation(const Location& cell) const = 0;
  virtual bool AIHasTerrainAtLocation(const Location& cell) const = 0;

  virtual bool AICardCanMove(const Card* card) const = 0;
  virtual bool AICardCanAttack(const Card* card) const = 0;
  virtual bool AICardCanBeAttacked(const Card* card) const = 0;

  // The look-ahead: runs the real assault and puts everything back.
  virtual DamageEstimate AICalcDamage(Card* attacker, Card* defender) = 0;
  // The same with the attacker standing on `from`.
  virtual DamageEstimate AICalcDamage(Card* attacker, Card* defender, const Location& from) = 0;
  // What `enemy` would deal to `card` standing on `at`.
  virtual int AICalcDebeatDamage(Card* card, Card* enemy, const Location& at) = 0;

  virtual bool AICardIsSpellImmunity(const Card* card) const = 0;
  virtual bool AICardHasSkill(const Card* card, SkillSID sid) const = 0;
  virtual bool AICardHasSkill(const Card* card, std::span<const SkillSID> anyOf) const = 0;
  // The card's flat resistance to magic.
  virtual int AIGetSpellInvocine(const Card* card) const = 0;

  // The steps after `from`, up to and including `to`; empty when there is no way.
  virtual CellList AIFindPath(const Location& from, const Location& to) const = 0;
  virtual CellList AIGetCardAttackRange(const Card* card, const Location& from) const = 0;
  virtual CellList AIGetCardMoveRange(const Card* card, const Location& from) const = 0;

  virtual bool AICanConjureSpell(OwnerSides side) const = 0;
  virtual std::vector<Spell*> AIGetAllSpells(OwnerSides side) const = 0;
  virtual std::vector<Spell*> AIGetAllSpells(OwnerSides side, bool onlyReady) const = 0;
};
