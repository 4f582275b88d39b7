#pragma once

namespace skills {

// Registers every skill, spell and terrain effect of the game.
void RegisterCatalogue();

// One for each file of the catalogue.
void RegisterBasicSkills();
void RegisterMainAttacks();
void RegisterAttackPassives();
void RegisterAfterAttackPassives();
void RegisterMoveSkills();
void RegisterTreatSkills();
void RegisterDefencePassives();
void RegisterDeathPassives();
void RegisterAuras();
void RegisterTurnSkills();
void RegisterHPSkills();
void RegisterSpells();
void RegisterTerrainSkills();

}  // namespace skills
