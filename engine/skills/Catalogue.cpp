#include "engine/skills/Catalogue.h"

namespace skills {

void RegisterCatalogue() {
  // First: retired kinds of several families answer SID 0, and ATKRangeAdd must be the one that keeps it.
  RegisterBasicSkills();
  RegisterMainAttacks();
  RegisterAttackPassives();
  RegisterAfterAttackPassives();
  RegisterMoveSkills();
  RegisterTreatSkills();
  RegisterDefencePassives();
  RegisterDeathPassives();
  RegisterAuras();
  RegisterTurnSkills();
  RegisterHPSkills();
  RegisterSpells();
  RegisterTerrainSkills();
}

}  // namespace skills
