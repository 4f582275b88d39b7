/*
 * Builds terrain kinds from table rows and lets the terrain on a cell act on cards. A terrain
 * pairs each effect of its kind with a registered skill prototype. Cast and CastImmit both lead to
 * ActOn, which picks the effects of the matching timing, checks the card's immunities and finally
 * removes a terrain that has used up its limit.
 */
#include "engine/Terrain.h"

#include <utility>

#include "engine/Battle.h"
#include "engine/Random.h"
#include "engine/Text.h"

namespace {

using SidList = SmallVector<SkillSID, 4>;

// The skills that keep the terrain's effects off the card this time.
SidList Immunities(const Card* card, TerrainAttackType type, bool immediate) {
  if (type == TerrainAttackType::kPhysical) {
    const Skill* dodge = card->FindSkill(sid::ShanBi);
    // The roll is made only for a card that has the dodge skill. With a value of 30, a roll of 29
    // dodges and a roll of 30 does not.
    if (dodge && Random::TerrainRoll() < static_cast<float>(dodge->Level().val[0])) return {sid::ShanBi};
  }
  if (type == TerrainAttackType::kMagic) {
    const SidList wards =
        immediate ? SidList{sid::MoMian, sid::FaShiHuJia, sid::FaShuFanShe, sid::FaShuHeiDong} : SidList{sid::MoMian};
    // Returns every ward the card holds, not just the first, since ActOn reports each of them.
    return Where(wards, [&](SkillSID ward) { return card->hasSkill(ward); });
  }
  return {};
}

}  // namespace

std::unique_ptr<TerrainPrototype> TerrainPrototype::Create(IDataItem* row) {
  auto prototype = std::make_unique<TerrainPrototype>();
  const int hp = ReadInt(row, "hp");
  prototype->bid = ReadInt(row, "bid");
  prototype->attackable = hp != kUnlimited;
  // Unlimited terrain gets a placeholder of 1 hit point; attackable is what marks it as
  // indestructible by blows.
  prototype->hp = prototype->attackable ? hp : 1;
  // Only the low eight bits count, so 256 is passable and 257 is not.
  prototype->passable = (ReadInt(row, "isblock") & 0xff) == 0;
  prototype->attackType = static_cast<TerrainAttackType>(ReadInt(row, "btype"));
  prototype->enableTimes = ReadInt(row, "enableTimes");
  prototype->disappear = ReadInt(row, "disappear");
  std::vector<std::string> effects;
  SplitString(ReadText(row, "val"), effects, "|");
  for (const std::string& effect : effects) {
    // A non-empty piece yields at least one number, which the Terrain constructor relies on when
    // it reads effect[0]. "5,10|7" gives two effects, with ids 5 and 7.
    if (!effect.empty()) prototype->effects.emplace_back(SplitInts(effect));
  }
  return prototype;
}

void TerrainPrototype::Register(std::unique_ptr<TerrainPrototype> prototype) {
  const int bid = prototype->bid;
  _Prototypes.Add(bid, std::move(prototype));
}

void TerrainSkillPrototype::Register(std::unique_ptr<TerrainSkillPrototype> prototype) {
  const int tsid = prototype->TSID();
  _Prototypes.Add(tsid, std::move(prototype));
}

std::unique_ptr<Terrain> Terrain::CreateTerrain(Battle* battle, int bid, const Location& cell) {
  const TerrainPrototype* prototype = TerrainPrototype::GetTerrainPrototype(bid);
  return prototype ? std::make_unique<Terrain>(battle, prototype, cell) : nullptr;
}

Terrain::Terrain(Battle* battle, const TerrainPrototype* prototype, const Location& cell)
    : BattleElement(battle, cell), prototype_(prototype), hp_(prototype->hp) {
  for (const Parameters& effect : prototype->effects) {
    // Effects with an unregistered id are skipped. Each skill keeps pointers to this terrain and
    // to the prototype's parameters, so neither may move while the terrain lives.
    if (const auto* kind = TerrainSkillPrototype::GetPrototype(effect[0])) skills_.emplace_back(this, kind, &effect);
  }
}

void Terrain::Cast(Card* card, ActionResult* result, TerrainEventType event) {
  ++triggerCount_;
  ActOn(card, false, result, event);
}

void Terrain::CastImmit(Card* card, ActionResult* result, TerrainEventType event) { ActOn(card, true, result, event); }

void Terrain::ActOn(Card* card, bool immediate, ActionResult* result, TerrainEventType event) {
  const auto acts = [&](const TerrainSkill& skill) { return skill.Prototype()->IsImmediately() == immediate; };
  // Leaves before any event is written or any dodge is rolled when no effect has this timing.
  if (!Any(skills_, acts)) return;

  const bool entering = event == TerrainEventType::kEnter;
  if (entering) result->Append<TerrainUnit>(card->GetLocation().Index(), prototype_->bid);
  const SidList immunities = Immunities(card, prototype_->attackType, immediate);
  if (immunities.empty()) {
    for (const TerrainSkill& skill : skills_) {
      // One immunity stops all the effects, so they run only when there is none.
      if (acts(skill)) skill.Cast(card, result, event);
    }
  } else if (entering || !immediate) {
    for (const SkillSID immunity : immunities) result->Append<QishouUnit>(card->id, immunity);
  }

  const int limit = prototype_->enableTimes;
  // A visit that immunity blocked counts too: with a limit of 2, the second turn-end visit removes
  // the terrain even if both were blocked. Removal comes last, so nothing here uses the terrain
  // afterwards.
  if (limit != TerrainPrototype::kUnlimited && triggerCount_ >= limit) GetBattle()->RemoveTerrain(this, result);
}

void Terrain::AfterBeAttacked(Card* attacker, ActionResult* result) {
  // Reaches effects of both timings and asks for no immunity.
  for (const TerrainSkill& skill : skills_) skill.AfterBeAttacked(this, attacker, result);
}
