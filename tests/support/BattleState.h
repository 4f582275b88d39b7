#pragma once

#include <algorithm>
#include <sstream>
#include <string>

#include "engine/Battle.h"

// Everything a command can change in a battle, as text, so that two states compare and a difference prints. The
// engine's sync-code counter is included: a look-ahead must not use codes up either. A card's skills are listed as
// Card::Skills() orders them: any pass over them, the look-ahead's too, puts the card's own list in that order.
inline std::string BattleState(const Battle& battle) {
  std::ostringstream out;
  out << "turn " << battle.turn << " cast " << battle.spellCastThisTurn << " sync " << ActionResult::GetMaxSyncCode()
      << " simulating " << battle.aiSimulation << " casts";
  for (const int code : battle.spellCodes) out << ' ' << code;
  for (const Card* card : battle.AIGetAllCards()) {
    out << "\ncard " << card->id << " side " << card->side << " at " << card->GetLocation().Index() << " face "
        << card->faceUp << " hp " << card->hp << '/' << card->maxHp << " attack " << card->Attack() << " = "
        << card->baseAttack << ' ' << card->bonus1 << ' ' << card->bonus2 << ' ' << card->bonus3 << ' '
        << card->extraAttacks << " ranges " << card->MoveRange() << ' ' << card->AttackRange() << " gain "
        << card->canGain << " camp " << static_cast<int>(card->camp) << " turns " << card->enterTurn << ' '
        << card->reviveTurn << ' ' << card->temporary << ' ' << card->expiryTurn;
    for (const auto& [name, count] : card->counter.Counts()) out << "\n  counter " << name << ' ' << count;
    for (const Grant& grant : card->grants) {
      out << "\n  grant " << grant.giver << ' ' << grant.reason << ' ' << static_cast<int>(grant.kind) << ' '
          << grant.attack << ' ' << grant.maxHp;
    }
    SkillList skills = card->HeldSkills();
    std::ranges::stable_sort(skills, {}, &Skill::Priority);
    for (const Skill* skill : skills) {
      out << "\n  skill " << skill->code << " from " << skill->source << " for " << skill->duration << " since "
          << skill->turnGained << " slot " << skill->slot << " stack " << skill->stack << " dead " << skill->dead
          << " settled";
      for (const int id : skill->settled) out << ' ' << id;
    }
  }
  std::vector<Terrain*> terrains;
  battle.GetAllTerrains(terrains);
  for (const Terrain* terrain : terrains) {
    out << "\nterrain at " << terrain->GetLocation().Index() << " hp " << terrain->HP();
  }
  for (const auto& spell : battle.Spells()) {
    out << "\nspell " << spell->code << " side " << spell->side << " uses " << spell->uses << " cast "
        << spell->lastCastTurn;
  }
  return out.str();
}
