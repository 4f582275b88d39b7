/*
 * Brings the rules engine up and down and passes the client's calls on to the classes that do the
 * work. Start fills the prototype registries and the shared data reader, on which card creation
 * relies, so it comes before any battle is created. Stop empties the same registries and drops the
 * reader. The remaining calls hold no logic beyond the AI's status check.
 */
#include "engine/BattleEngine.h"

#include <ctime>

#include "engine/BattleGlobal.h"
#include "engine/BattleInitializer.h"
#include "engine/DefalutAIProvider.h"
#include "engine/Random.h"
#include "engine/skills/Catalogue.h"

void BattleEngine::Start(IDataReader* reader) {
  Random::Seed(std::time(nullptr));
  BattleGlobal::SetDataReader(reader);
  skills::RegisterCatalogue();
  for (IDataItem* row : reader->Read(DataTypes::kSkill)) {
    // The rows only configure prototypes that RegisterCatalogue has just made, so it must run
    // before this loop. A row whose sid has no prototype is skipped.
    if (auto* prototype = BaseSkillPrototype::GetBaseSkillPrototype(ReadInt(row, "sid"))) {
      prototype->config.AddConfig(row);
    }
  }
  for (IDataItem* row : reader->Read(DataTypes::kTerrain)) TerrainPrototype::Register(TerrainPrototype::Create(row));
  _Status = Status::kStarted;
}

void BattleEngine::Stop() {
  _Status = Status::kStopped;
  BaseSkillPrototype::_Prototypes.clear();
  SkillPrototype::_Prototypes.Clear();
  SpellPrototype::_Prototypes.Clear();
  TerrainSkillPrototype::_Prototypes.Clear();
  TerrainPrototype::_Prototypes.Clear();
  BattleGlobal::SetDataReader(nullptr);
}

std::unique_ptr<Battle> BattleEngine::CreateBattle(const std::string& json, ActionResult* result) {
  return Initializer()->InitializeFromJson(json, result);
}

std::unique_ptr<Battle> BattleEngine::CreateBattle() { return Initializer()->Initialize(); }

void BattleEngine::Act(IActionHost* host, const IAction* action, ActionResult& result) { host->Act(action, result); }

std::unique_ptr<IAIAction> BattleEngine::GetAIAction(Battle* battle, OwnerSides side, AIType type) {
  // Both refusals come before the battle is touched.
  if (_Status != Status::kStarted || type != AIType::kDefault) return nullptr;
  return AIProvider()->GetCardAction(battle, side);
}

const BattleStatisticsInfo* BattleEngine::GetBattleStatisticsInfo(const Battle* battle) { return battle->Statistics(); }

const BattleInitializer* BattleEngine::Initializer() { return BattleGlobal::Initializer(); }

const IAIProvider* BattleEngine::AIProvider() {
  // Built on the first call and kept until the program ends, so callers never own the pointer.
  static const DefalutAIProvider provider;
  return &provider;
}
