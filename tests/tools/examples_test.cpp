/*
 * Checks that the example battles together use exactly the skills and terrain skills that have
 * prototypes, and that each battle passes CheckBattle. Usage gathers ids from the cards, the
 * terrains and the spells cast in random play, and the catalogue test then compares them with the
 * prototypes, id by id.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/BattleGlobal.h"
#include "engine/Text.h"
#include "tools/BattleCheck.h"
#include "tools/Play.h"
#include "tools/RandomPlayer.h"

namespace {

// Larger ids are not compared, so this must stay above the highest one in use.
constexpr int kIdsEnd = 10000;

IDataItem* SkillRow(int code) { return BattleGlobal::DataReader()->Read(DataTypes::kSkill, code); }

// What the example battles bring into play.
struct Usage {
  void AddBattle(const Battle& battle) {
    for (const Card* card : battle.AIGetAllCards()) {
      for (const Skill* skill : card->HeldSkills()) AddCode(skill->code);
    }
    std::vector<Terrain*> terrains;
    battle.GetAllTerrains(terrains);
    for (const Terrain* terrain : terrains) {
      for (const Parameters& effect : terrain->Prototype()->effects) {
        terrainSkills.insert(effect[0]);
        AddIfNamed(effect[3]);
      }
    }
  }

  void AddCode(int code) {
    EXPECT_NE(SkillRow(code), nullptr) << code << " has no row";
    // Stopping at a known sid also ends the recursion through AddIfNamed when codes name each
    // other. Only the first code seen of a sid has its values followed.
    if (!sids.insert(SidOfCode(code)).second) return;
    for (const int value : SplitInts(ReadText(SkillRow(code), "val"))) AddIfNamed(value);
  }

  // No amount in the examples is as large as a status's code.
  void AddIfNamed(int value) {
    if (value >= kCodesPerSid) AddCode(value);
  }

  std::set<int> sids;
  std::set<int> terrainSkills;
};

TEST(Examples, UseTheWholeCatalogue) {
  const sim::StartedEngine engine;
  Usage used;
  for (const sim::BattleFile& file : sim::ExampleBattles()) {
    ActionResult opening;
    used.AddBattle(*BattleEngine::CreateBattle(file.json, &opening));
    // A spell counts once the random player has cast it to some effect.
    for (int seed = 0; seed < 20; ++seed) {
      sim::Play(file, seed, sim::RandomPlayer(seed), [&](const Battle&, const ActionResult& result) {
        for (const auto& unit : result.Units()) {
          const BaseActionResultUnit* fields = FieldsOf(*unit);
          if (fields && fields->Action() == ConjureUnit::kAction) used.AddCode(fields->Value());
        }
      });
    }
  }
  for (int id = 0; id < kIdsEnd; ++id) {
    // Fails both for a prototype no example uses and for a used id without a prototype.
    EXPECT_EQ(used.sids.contains(id), BaseSkillPrototype::GetBaseSkillPrototype(id) != nullptr) << "skill " << id;
    EXPECT_EQ(used.terrainSkills.contains(id), TerrainSkillPrototype::GetPrototype(id) != nullptr) << "terrain " << id;
  }
}

TEST(Examples, PassTheBattleCheck) {
  sim::StartedEngine engine;
  for (const sim::BattleFile& file : sim::ExampleBattles()) EXPECT_NO_THROW(sim::CheckBattle(file, engine.Data()));
}

}  // namespace
