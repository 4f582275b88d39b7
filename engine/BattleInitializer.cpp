#include "engine/BattleInitializer.h"

#include <stdexcept>
#include <utility>

#include "engine/Battle.h"
#include "engine/BattleGlobal.h"
#include "engine/JsonForBattle.h"
#include "engine/Text.h"

namespace {

// Battles of this type are floors fought in runs of five, the defender's id being the floor.
constexpr int kFloorBattle = 8;
constexpr int kFloorsPerRun = 5;

constexpr int kSpellLevels = 100;

void AddSpells(Battle* battle, const JsonForBattle& json) {
  std::vector<std::unique_ptr<Spell>> spells;
  for (const std::string& text : json.spellCodes) {
    const int code = LeadingInt(text);
    spells.push_back(Spell::Create(battle, SidOfCode(code), code % kSpellLevels, kSide1));
  }
  battle->AddSpells(std::move(spells), json.spellUses);
}

void AddTerrains(Battle* battle, const std::string& map) {
  const Parameters ids(SplitInts(map));
  std::vector<std::unique_ptr<Terrain>> terrains;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (ids[cell] == 0) continue;
    if (auto terrain = Terrain::CreateTerrain(battle, ids[cell], Location::FromIndex(cell))) {
      terrains.push_back(std::move(terrain));
    }
  }
  battle->AddTerrains(std::move(terrains));
}

// The main attack and the gift skill always count; the slots between them open with the card's stars.
bool SlotOpen(int slot, int star) { return slot == 1 || slot == Card::kSkillSlots || slot < star; }

std::unique_ptr<Card> MakeCard(Battle* battle, const JsonForCard& json) {
  IDataItem* row = BattleGlobal::CardTemplate(json.cid);
  std::unique_ptr<Card> card(Card::Create(battle, json.ucid, json.cid, ReadText(row, "cname"), json.uid, json.hp,
                                          json.hpLimit, json.atk, json.index, json.star, ReadInt(row, "atkRange"),
                                          ReadInt(row, "moveRange"), json.open == 1, json.drop, json.level, json.pinzhi,
                                          json.qianghua));
  const Parameters codes(SplitInts(json.skill));
  for (int slot = 1; slot <= Card::kSkillSlots; ++slot) {
    if (const int code = codes[slot - 1]; code != 0 && SlotOpen(slot, json.star)) card->AddStartingSkill(code, slot);
  }
  card->AddTags(row);
  return card;
}

}  // namespace

const BattleInitializer* BattleGlobal::Initializer() { return BattleInitializer::Instance(); }

const BattleInitializer* BattleInitializer::Instance() {
  static const BattleInitializer instance;
  return &instance;
}

std::unique_ptr<Battle> BattleInitializer::Initialize() const { return std::make_unique<Battle>(); }

std::unique_ptr<Battle> BattleInitializer::InitializeFromJson(const std::string& text, ActionResult* result) const {
  if (text.empty()) throw std::logic_error("The JSON source can't be Empty");
  // Text that is no JSON object throws as well, saying why: read as an empty battle, it would pass for a battle that
  // ends at its first command and is signed as battle 0.
  JsonForBattle json;
  json.Deserilize(text);

  std::unique_ptr<Battle> battle = Initialize();
  battle->bid = json.bid;
  battle->btype = json.btype;
  battle->entryHp = json.btype != kFloorBattle || json.defenderId % kFloorsPerRun == 1;
  AddSpells(battle.get(), json);
  AddTerrains(battle.get(), json.map);
  std::vector<std::unique_ptr<Card>> cards;
  for (const JsonForCard& card : json.cards) cards.push_back(MakeCard(battle.get(), card));
  battle->AddCards(std::move(cards), result, true);
  return battle;
}

std::unique_ptr<Battle> BattleInitializer::InitializeFromData(const char* text, ActionResult* result) const {
  if (!text) throw std::logic_error("objsource = NULL");
  return InitializeFromJson(text, result);
}
