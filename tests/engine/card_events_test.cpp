/*
 * Checks which cards and skills hear of an event, in what order, and how their reactions change
 * damage, healing and playback. Probe skills log the hooks they receive as name.Hook(card), with
 * the relation added when the event is another card's, and may carry a reaction that alters the
 * call. What the battle would show comes back from Run as a string of units. A test can thus
 * compare two records, what was shown and what ran, and an empty one is a result too: nothing
 * happened.
 */
#include <gtest/gtest.h>

#include "ProbeArena.h"

namespace probes {
namespace {

// The context works on its own copy of the damage, so the caller's value goes in before the hit
// and the final one is copied out after it. There is no attacker; the second argument is null.
Units Hit(ProbeArena& arena, int id, Damage& damage) {
  return arena.Run([&](ActionResult* result) {
    SpellAttackContext hit(&arena.battle(), nullptr, &arena.card(id));
    hit.GetDamage() = damage;
    arena.card(id).TakeDamage(&hit, result);
    damage = hit.GetDamage();
  });
}

// Card 12 comes first although others were placed before it, then its allies in order of
// placement, 9 before 6, then the enemy 0, which was placed first of all. Cards 1 and 8 have no
// hit points, and 2 and 7 are face down, so they are never reached. The digit after the colon is
// the relation: 0 self, 1 ally, 2 enemy.
TEST(CardEvents, ReachTheCardThenItsLivingFaceUpAlliesThenSuchEnemies) {
  ProbeArena arena;
  arena.Put(0, {.side = 2});
  arena.Put(1, {.side = 2, .hp = 0});
  arena.Put(2, {.side = 2, .faceUp = false});
  arena.Put(9, {});
  arena.Put(8, {.hp = 0});
  arena.Put(7, {.faceUp = false});
  arena.Put(12, {});
  arena.Put(6, {});
  arena.Start();

  using enum CardEventTypes;
  const std::pair<CardEventTypes, const char*> kCases[] = {
      {kEnter, "12:0 9:1 6:1 0:2 "}, {kBeforeAttack, "12:0 "},
      {kAfterAttack, "12:0 "},       {kBeforeDefend, "12:0 9:1 6:1 "},
      {kAfterDefend, "12:0 "},       {kAfterLeave, "12:0 9:1 6:1 0:2 "},
      {kHPChanged, "12:0 "},         {kMoved, "12:0 9:1 6:1 0:2 "},
  };
  for (const auto& [event, expected] : kCases) {
    std::string reached;
    arena.card(12).Trigger(event, [&](Card* card, EventTypes relation) {
      reached += std::to_string(card->id) + ":" + std::to_string(static_cast<int>(relation)) + " ";
    });
    EXPECT_EQ(reached, expected) << static_cast<int>(event);
  }
}

// In the playback a plus joins units that play at the same time and a space separates those that
// follow each other. When 12 leaves, its own reaction plays alone, then the other three start
// together, whichever side they are on. Entering runs the same cards strictly one by one.
TEST(CardEvents, ReactionsToALeavingCardPlayTogetherAndOthersInTurn) {
  ProbeArena arena;
  for (const auto& [cell, side, length] : {std::tuple{12, 1, 1}, {1, 1, 2}, {2, 1, 1}, {3, 2, 1}}) {
    arena.Put(cell, {.side = side},
              {{.family = kDeadPassive, .on = "AfterLeave", .react = Chain(length)},
               {.family = kAura, .on = "Enter", .react = Chain(1)}});
  }
  arena.Start();

  const Units left = arena.Run([&](ActionResult* result) {
    arena.card(12).RaiseLeft(result);
    // Marks where the next effect would begin: after the second unit of card 1, so the longest
    // chain is waited for.
    result->Append<HandOffUnit>();
  });
  EXPECT_EQ(left.playback, "Qishou(12,1) Qishou(1,1)+Qishou(2,1)+Qishou(3,1) Qishou(1,2) HandOff(0,0)");
  EXPECT_EQ(arena.Run([&](ActionResult* result) { arena.card(12).RaiseEnter(result); }).playback,
            "Qishou(12,1) Qishou(1,1) Qishou(2,1) Qishou(3,1)");
}

// The opened card's skills run before those of card 0, which sees the entry as an enemy's. The hp
// skill hears nothing of an entry, and the turn is noted on the opened card alone.
TEST(CardEvents, ACardTurnedOverEntersBeforeEveryoneAndNotesTheTurn) {
  ProbeArena arena;
  arena.Put(12, {.side = 2, .faceUp = false}, {{kMove, "move"}, {kMainAttack, "main"}, {kAura, "aura"}, {kHP, "hp"}});
  arena.Put(0, {}, {{kAura, "aura"}});
  arena.Begin();
  arena.battle().turn = 3;
  arena.battle().entryHp = false;

  EXPECT_EQ(arena.Open(12), "TurnOver(12,0) HandOff(0,0)");
  EXPECT_EQ(arena.TakeLog(), "move.Enter(12) main.Enter(12) aura.Enter(12) aura.Enter(0,enemy)");
  EXPECT_EQ(arena.card(12).enterTurn, 3);
  EXPECT_EQ(arena.card(0).enterTurn, 0);
}

// The skills are listed in the reverse of the expected order, so it is the family that decides and
// not the place in the list. The enemy hears only of the time after the death, and its move skill
// not even that.
TEST(CardEvents, ADeathRunsAurasThenMoveSkillsThenDeathPassives) {
  ProbeArena arena;
  arena.Put(12, {}, {{kDeadPassive, "death"}, {kMove, "move"}, {kAura, "aura"}});
  arena.Put(0, {.side = 2}, {{kDeadPassive, "death"}, {kMove, "move"}});
  arena.Begin();
  arena.Kill(12);
  EXPECT_EQ(arena.TakeLog(),
            "aura.BeforeLeave(12) move.BeforeLeave(12) death.BeforeLeave(12) "
            "aura.AfterLeave(12) death.AfterLeave(12) death.AfterLeave(0,enemy)");
}

// Runs every dispatcher that a silence could stop.
void DispatchAll(Card* card, ActionResult* result) {
  constexpr EventTypes kSelf = EventTypes::kSelf;
  card->OnCardEnter(card, result, kSelf);
  card->OnMoveIn(card, {}, result, kSelf);
  // These four hooks get no attack context. That works because the skills under test have no
  // reaction that would read it.
  card->BeforeAttack(nullptr, result, kSelf);
  card->AfterAttack(nullptr, result, kSelf);
  card->BeforeDefend(nullptr, result, kSelf);
  card->AfterDefend(nullptr, result, kSelf);
  card->BeforeCardLeave(card, result, kSelf);
  card->AfterCardLeave(card, result, kSelf);
  card->OnTurnBegin(result);
  card->OnTurnEnd(result, false, 0);
  card->OnChangeHP(card, -1, result, kSelf);
  card->Treat(1, result);
}

// The card holds the skill under test and a second one that carries the flags. In the table, true
// means that the skill still acts. Attack passives withstand either flag but not both, defence,
// death and treat skills fall to silence alone, turn and status skills fall to either, and auras,
// move and hp skills ignore both.
TEST(CardEvents, SilenceAndDisablingStopOnlyHarmlessSkillsOfSomeFamilies) {
  const auto hooksRun = [](SkillFamily family, EffectTypes effect, unsigned flags) {
    ProbeArena arena;
    arena.Put(12, {}, {{.family = family, .name = "skill", .effect = effect}, {.flags = flags}});
    arena.Begin();
    arena.Run([&](ActionResult* result) { DispatchAll(&arena.card(12), result); });
    return arena.TakeLog();
  };
  const struct {
    SkillFamily family;
    bool whenSilenced, whenDisabled, whenBoth;
  } kActs[] = {
      {kAttackPassive, true, true, false},
      {kAfterAttackPassive, true, true, false},
      {kDefendPassive, false, true, false},
      {kDeadPassive, false, true, false},
      {kTreat, false, true, false},
      {kTurn, false, false, false},
      {kStatus, false, false, false},
      {kAura, true, true, true},
      {kMove, true, true, true},
      {kHP, true, true, true},
  };
  for (const auto& c : kActs) {
    SCOPED_TRACE(static_cast<int>(c.family));
    constexpr unsigned kBoth = kPreventSkill | kPreventAutoSkill;
    const std::string all = hooksRun(c.family, EffectTypes::kHarmless, 0);
    // Without this check a family that never logs anything would pass each case that expects
    // silence.
    EXPECT_NE(all, "");
    EXPECT_EQ(hooksRun(c.family, EffectTypes::kHarmless, kPreventSkill), c.whenSilenced ? all : "");
    EXPECT_EQ(hooksRun(c.family, EffectTypes::kHarmless, kPreventAutoSkill), c.whenDisabled ? all : "");
    EXPECT_EQ(hooksRun(c.family, EffectTypes::kHarmless, kBoth), c.whenBoth ? all : "");
    // A harmful skill keeps running under both flags; otherwise silencing a card would also free
    // it from what hurts it.
    EXPECT_EQ(hooksRun(c.family, EffectTypes::kHarmful, kBoth), all);
  }
}

// The unit shows the hit as dealt, while the amount left in the damage is what was lost: at 3 hit
// points a hit of 10 shows 10 and ends as 3. An avoided hit is the exception and keeps its 10.
// AfterDefend runs only if something was really dealt. Piercing damage and hits on a face-down
// card skip the hooks.
TEST(CardEvents, AHitPassesTheDefenceHooksAndEndsAsWhatWasLost) {
  using enum DamageKinds;
  const std::string before = "own.BeforeDefend(12) ally.BeforeDefend(0,ally)";
  const std::string all = before + " own.AfterDefend(12)";
  const struct {
    const char* name;
    Fighter card;
    DamageKinds kind;
    const char* units;
    int amount;
    std::string hooks;
    // The defaults suit most rows: a defence that does nothing and a second skill that plays no
    // part. SID 2020 makes piercing damage pass the hooks after all, and when that shield is lost
    // in BeforeDefend, AfterDefend is skipped again.
    Reaction defence = [](Call&) {};
    SkillSID alsoHolds = 950;
  } kCases[] = {
      {"reduced", {}, kMagic, "DeductHP(12,6)", 6, all, [](Call& call) { call.hit->GetDamage().amount -= 4; }},
      {"overkill", {.hp = 3}, kPhysical, "DeductHP(12,10)", 3, all},
      {"absorbed", {}, kPhysical, "", 0, before, [](Call& call) { call.hit->GetDamage().amount = 0; }},
      {"less than nothing",
       {.hp = 5, .maxHp = 9},
       kMagic,
       "",
       -3,
       before,
       [](Call& call) { call.hit->GetDamage().amount = -3; }},
      {"avoided", {}, kPhysical, "", 10, before, [](Call& call) { call.hit->SetAttackAvoid(true); }},
      {"avoided as a blow only",
       {},
       kPhysical,
       "DeductHP(12,10)",
       10,
       all,
       [](Call& call) { call.hit->SetPhysicalAttackAvoid(true); }},
      {"face down", {.faceUp = false}, kPhysical, "DeductHP(12,10)", 10, ""},
      {"piercing", {}, kPiercing, "DeductHP(12,10)", 10, ""},
      {"piercing a holy shield", {}, kPiercing, "DeductHP(12,10)", 10, all, [](Call&) {}, 2020},
      {"the shield breaks",
       {},
       kPiercing,
       "RemoveBuff(12,2020) DeductHP(12,10)",
       10,
       before,
       [](Call& call) { call.card()->LoseSkill(2020001, call.result); },
       2020},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ProbeArena arena;
    arena.Put(
        12, c.card,
        {{.family = kDefendPassive, .name = "own", .on = "BeforeDefend", .react = c.defence}, {.sid = c.alsoHolds}});
    arena.Put(0, {}, {{kDefendPassive, "ally"}});
    arena.Start();
    Damage damage{10, c.kind};
    EXPECT_EQ(Hit(arena, 12, damage), c.units);
    EXPECT_EQ(damage.amount, c.amount);
    EXPECT_EQ(arena.TakeLog(), c.hooks);
  }
}

// At 50 of 100 hit points the maximum cannot cut a heal of 10, so any difference comes from the
// skill. A heal turned to -5 is dropped and takes nothing away. Under kPreventTreat the skill's
// own reaction does not play either.
TEST(CardEvents, TreatSkillsChangeAHealButNeverTurnItIntoALoss) {
  const struct {
    const char* name;
    Probe skill;
    const char* units;
  } kCases[] = {
      {"halved", {.family = kTreat, .on = "Treat", .react = [](Call& call) { call.heal /= 2; }}, "AddHP(12,5)"},
      {"negative", {.family = kTreat, .on = "Treat", .react = [](Call& call) { call.heal = -5; }}, ""},
      {"forbidden", {.family = kTreat, .flags = kPreventTreat, .on = "Treat", .react = Chain(1)}, ""},
  };
  for (const auto& c : kCases) {
    ProbeArena arena;
    arena.Put(12, {.hp = 50, .maxHp = 100}, {c.skill});
    arena.Start();
    EXPECT_EQ(arena.Run([&](ActionResult* result) { arena.card(12).Treat(10, result); }), c.units) << c.name;
  }
}

}  // namespace
}  // namespace probes
