/*
 * Checks what terrain effects do to the card standing on them and to its neighbours, by comparing
 * the text of the resulting units. Two tables hold the expected outcomes, one for turn ends and
 * one for stepping on and off. The tests cross them with the attack type of the ground and the
 * kind of visitor, and build a fresh Arena for every combination so that no roll, bonus or status
 * carries over. StartAround sets the same scene each time, and ForType turns the neutral word Hit
 * into the one for the attack type.
 */
#include <gtest/gtest.h>

#include "Probes.h"

namespace {

using namespace probes;

constexpr int kGround = 12;
constexpr int kPiercingGround = 0;
constexpr int kPhysicalGround = 1;
constexpr int kMagicGround = 2;

// 7 is none of the known types.
const std::map<int, std::string> kHitOfType = {
    {kPiercingGround, "DeductHP"}, {kPhysicalGround, "PhysicalHit"}, {kMagicGround, "MagicHit"}, {7, "PhysicalHit"}};

// Who meets the terrain, beside a plain card: one that refuses statuses, and one that terrain leaves alone.
enum class Visitor { kPlain, kRefusing, kImmune };

// The terrain lies in the centre, with an ally above it, an enemy to its left and a face-down card to its right. The
// visitor has 57 of 100 hit points and 15 attack.
void StartAround(Arena& arena, const TerrainRow& terrain, int cell, Visitor visitor = Visitor::kPlain) {
  const int probe = KindProbe(arena);
  arena.Lay(kGround, terrain);
  arena.Place(11, {.side = 2, .skills = {probe}, .hp = 50, .maxHp = 100});
  arena.Place(7, {.skills = {probe}, .hp = 50, .maxHp = 100});
  arena.Place(13, {.side = 2, .hp = 50, .maxHp = 100, .faceUp = false});
  arena.Place(cell, {.skills = {probe}, .hp = 57, .maxHp = 100, .attack = 15});
  arena.Start();
  // The card exists only once Start has created the battle, so its flag and the immunity skill
  // have to be set after that call.
  arena.card(cell).canGain = visitor != Visitor::kRefusing;
  if (visitor == Visitor::kImmune) arena.Give(cell, arena.Skill(sid::QingYing));
}

// The text with the hit of the attack type in place of each "Hit".
std::string ForType(std::string text, int type) {
  const std::string& hit = kHitOfType.at(type);
  // The search resumes behind the replacement, because PhysicalHit and MagicHit contain Hit
  // themselves. Going on just three characters later would find it again inside the new word and
  // never end.
  for (size_t at = text.find("Hit"); at != std::string::npos; at = text.find("Hit", at + hit.size())) {
    text.replace(at, 3, hit);
  }
  return text;
}

// What follows the terrain's own unit when a card ends its turn there. The draw is the lowest.
const struct {
  // The first number picks the effect and the rest are its values. The last number of AddBuff is
  // twice the third value plus 2, so 0, 1 and 2 give 2, 4 and 6. With 57 hit points, "6,10" takes
  // 10 percent, 5.7, cut to 5. "9,8,3" takes 8 from the card and 3 from each exposed neighbour.
  const char* val;
  std::string units;
  // Applies when a refusing visitor stands on magic ground; for the other ground types it fares
  // like a plain card.
  std::string refusingOnMagic;
  // The default can read units because that member is declared earlier and so already set. The "2"
  // row overrides it with nothing, as that effect spares an immune card even when cast directly.
  std::string immune = units;  // were the terrain to act on it at all
} kTurnEndCases[] = {
    {"1,30,1,2010001", " AddBuff(12,2010,4)", ""},
    {"2,30,2,2010001", " AddBuff(12,2010,6)", " AddBuff(12,2010,6)", ""},
    {"3,30,0,2010001", " AddBuff(12,2010,2)", ""},
    {"4,30,1,2010001", " AddBuff(12,2010,4)", ""},
    {"1", "", ""},
    {"5,8", " Hit(12,8)", " Hit(12,8)"},
    {"6,10", " Hit(12,5)", ""},
    {"9,8,3", " Qishou(12,1017) Hit(12,8) Hit(7,3) Hit(11,3)", " Qishou(12,1017)", ""},
    {"13,8", "", ""},
    {"14,8", "", ""},
};

// The card's attack after stepping on, and after stepping off again.
const struct {
  const char* val;
  // From 15 attack, 30 percent is 4.5 and counts as 4, which gives 11 or 19. Effect 11 lends its 3
  // only while the card stands there, but 12 adds 3 on both steps, so the card leaves with 21.
  int on, off;
} kStepCases[] = {{"7,30", 11, 15}, {"8,30", 19, 15}, {"11,3", 18, 15}, {"12,3", 18, 21}, {"11", 15, 15}};

}  // namespace

TEST(TerrainCatalogue, TurnEndEffectsByAttackType) {
  for (const auto& c : kTurnEndCases) {
    for (const auto& [type, hit] : kHitOfType) {
      for (const Visitor visitor : {Visitor::kPlain, Visitor::kRefusing}) {
        const bool refusing = visitor == Visitor::kRefusing;
        SCOPED_TRACE(c.val + Fill(", type @, refusing $", type, refusing));
        Arena arena;
        StartAround(arena, {.val = c.val, .btype = type}, kGround, visitor);
        arena.Draw({0});
        const std::string effect = ForType(refusing && type == kMagicGround ? c.refusingOnMagic : c.units, type);
        EXPECT_EQ(WithKinds(arena.Skip()), "Terrain(12,1)" + effect + " HandOff(0,0)");
      }
    }
  }
}

TEST(TerrainCatalogue, SomeEffectsCheckImmunityToTerrainThemselves) {
  for (const auto& c : kTurnEndCases) {
    Arena arena;
    StartAround(arena, {.val = c.val}, kGround, Visitor::kImmune);
    EXPECT_EQ(arena.Skip(), "HandOff(0,0)") << c.val;
    // Queued after the silent turn end, so that the lowest draw is there for the direct Cast
    // below.
    arena.Draw({0});
    std::vector<Terrain*> terrains;
    arena.battle().GetAllTerrains(terrains);
    Terrain* terrain = terrains[0];
    // Describe has no separate words for the kinds of hit and writes DeductHP, which is why the
    // piercing word is expected here.
    EXPECT_EQ(
        arena.Run([&](ActionResult* result) { terrain->Cast(arena.at(kGround), result, TerrainEventType::kEnter); }),
        "Terrain(12,1)" + ForType(c.immune, kPiercingGround))
        << c.val;
  }
  for (const auto& c : kStepCases) {
    Arena arena;
    StartAround(arena, {.val = c.val}, kGround, Visitor::kImmune);
    std::vector<Terrain*> terrains;
    arena.battle().GetAllTerrains(terrains);
    Terrain* terrain = terrains[0];
    arena.Run([&](ActionResult* result) { terrain->CastImmit(arena.at(kGround), result, TerrainEventType::kEnter); });
    // Losses are refused but gains are not: effect 7 would leave 11 and the attack stays 15, while
    // effect 8 still gives 19.
    EXPECT_EQ(arena.card(kGround).Attack(), c.on < 15 ? 15 : c.on) << c.val;
  }
}

TEST(TerrainCatalogue, ADodgeEscapesPhysicalGroundAndMagicImmunityMagicGround) {
  const std::map<int, SkillSID> escapes = {{kPhysicalGround, sid::ShanBi}, {kMagicGround, sid::MoMian}};
  for (const auto& [type, escape] : escapes) {
    for (const int tsid : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12}) {
      Arena arena;
      // With a chance of 100 the terrain's own roll cannot be what spares the visitor, and a draw
      // of 0 falls within the escape's 50.
      StartAround(arena, {.val = Fill("@,100,1,$", tsid, kMark), .btype = type}, 17);
      arena.Give(17, arena.Skill(escape, {50}));
      arena.Draw({0});
      EXPECT_EQ(arena.Move(17, kGround), Fill("Move(17,12) Terrain(12,1) Qishou(17,$) HandOff(0,0)", 0, escape))
          << tsid;
    }
  }
}

TEST(TerrainCatalogue, StatusGroundRollsUnderItsChanceAndSignsWithItsNegatedId) {
  for (const int tsid : {1, 2, 3, 4}) {
    for (const RollCase& roll : kRollsUnderChance) {
      SCOPED_TRACE(std::to_string(tsid) + ", " + roll.Name());
      Arena arena;
      StartAround(arena, {.val = Fill("@,$,1,2010001", tsid, roll.chance)}, kGround);
      roll.Force(arena);
      arena.Skip();
      // The count runs from the arena's construction, so 1 also shows that setting up the battle
      // drew nothing.
      EXPECT_EQ(arena.draws(), 1);
      const Skill* status = arena.card(kGround).FindSkill(kMarkSid);
      ASSERT_EQ(status != nullptr, roll.succeeds);
      if (!status) continue;
      EXPECT_EQ(status->source, -tsid);
      EXPECT_FALSE(status->CastedByAllies());
    }
  }
}

TEST(TerrainCatalogue, AttackGroundActsOnSteppingOnAndOff) {
  for (const auto& c : kStepCases) {
    for (const int type : {kPiercingGround, kPhysicalGround, kMagicGround}) {
      for (const Visitor visitor : {Visitor::kPlain, Visitor::kRefusing}) {
        const bool refusing = visitor == Visitor::kRefusing;
        SCOPED_TRACE(c.val + Fill(", type @, refusing $", type, refusing));
        Arena arena;
        StartAround(arena, {.val = c.val, .btype = type}, 17, visitor);
        const bool acts = !refusing || type != kMagicGround;
        const auto change = [&](int attack) { return acts ? Fill(" ATKChanged(17,@,0)", attack, 0) : ""; };
        EXPECT_EQ(arena.Move(17, kGround), "Move(17,12) Terrain(12,1)" + change(c.on) + " HandOff(0,0)");
        EXPECT_EQ(arena.card(17).bonus1, acts ? c.on - 15 : 0);
        // Side 2 has the turn after the move; skipping it lets the visitor move again.
        arena.Skip();
        // Move is told cells, while units and card() go by the id, which stays 17 wherever the
        // card stands.
        EXPECT_EQ(arena.Move(kGround, 17), "Move(17,17)" + change(c.off) + " HandOff(0,0)");
      }
    }
  }
}

TEST(TerrainCatalogue, StruckTerrainByAttackType) {
  const struct {
    const char* val;
    std::string units;
    // The default suits the spring, which heals whether or not the attacker refuses statuses. The
    // blast needs its own text.
    std::string refusingOnMagic = units;
  } cases[] = {
      {"13,8", " Terrain(12,25) Hit(7,8) Hit(17,8) Hit(11,8)", ""},
      {"14,8", " Terrain(12,20) AddHP(7,8) AddHP(17,8) AddHP(11,8)"},
      {"14", " Terrain(12,20)"},
      {"1,100,1,2010001|5,8|9,8,3|11,3", ""},
  };
  for (const auto& c : cases) {
    for (const auto& [type, hit] : kHitOfType) {
      for (const Visitor visitor : {Visitor::kPlain, Visitor::kRefusing, Visitor::kImmune}) {
        SCOPED_TRACE(c.val + Fill(", type @, visitor $", type, static_cast<int>(visitor)));
        Arena arena;
        // A single hit point makes the blow destroy the terrain, hence the 0 in AttackTerrain and
        // the RemoveTerrain at the end.
        StartAround(arena, {.val = c.val, .btype = type, .hp = 1}, 17, visitor);
        arena.Give(7, kMark);  // a ban on healing does not stop the spring
        const bool warded = visitor == Visitor::kRefusing && type == kMagicGround;
        EXPECT_EQ(WithKinds(arena.Attack(17, kGround)), "AttackTerrain(17,12,0)" +
                                                            ForType(warded ? c.refusingOnMagic : c.units, type) +
                                                            " RemoveTerrain(0,12) HandOff(0,0)");
      }
    }
  }
}

TEST(TerrainCatalogue, TheNeighboursFeelABlastOrASpringTogether) {
  const std::map<std::string, std::string> struck = {
      {"13,8", "Terrain(12,25) DeductHP(7,8)+DeductHP(17,8)+DeductHP(11,8)"},
      {"14,8", "Terrain(12,20) AddHP(7,8)+AddHP(17,8)+AddHP(11,8)"}};
  for (const auto& [val, playback] : struck) {
    Arena arena;
    // The blow costs the terrain 1 of its 2 hit points although the attack is 15, so it acts and
    // still stays in place.
    StartAround(arena, {.val = val, .hp = 2}, 17);
    EXPECT_EQ(arena.Attack(17, kGround).playback, "AttackTerrain(17,12,1) " + playback + " HandOff(0,0)");
  }
  Arena arena;
  // At a turn's end the card's own loss of 8 plays first, and the two losses of 3 then share one
  // group.
  StartAround(arena, {.val = "9,8,3"}, kGround);
  EXPECT_EQ(arena.Skip().playback,
            "Terrain(12,1) Qishou(12,1017) DeductHP(12,8) DeductHP(7,3)+DeductHP(11,3) HandOff(0,0)");
}
