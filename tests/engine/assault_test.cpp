/*
 * Plays blows on a small board and compares what they show, and which hooks they run, with fixed
 * texts. Probe skills give the rows their twist: a reaction changes the attack before the blow, or
 * the hit before it lands, and the arena reports the outcome. Tests that call Assault see one
 * side's blow and its pursuits, while Attack or a whole command adds the strike back. Cards are
 * put down before Start, and each table row builds an arena of its own, so no state passes between
 * rows.
 */
#include <gtest/gtest.h>

#include "ProbeArena.h"

namespace probes {
namespace {

// The reaction runs before the strike, early enough to waive the penalty, force a miss or forbid
// the strike back through call.blow().
Probe BeforeBlow(Reaction react) { return {.family = kAttackPassive, .on = "BeforeAttack", .react = std::move(react)}; }

// Such a probe also hears of hits on other cards of its side, so a reaction meant for its own card
// has to look at call.scope.
Probe BeforeHit(Reaction react) { return {.family = kDefendPassive, .on = "BeforeDefend", .react = std::move(react)}; }

void Miss(Call& call) { call.blow()->miss = true; }
void Avoid(Call& call) { call.hit->SetAttackAvoid(true); }
// The flag alone leaves the damage standing; clearing the amount as well is what makes the main
// hit show nothing. Area hits with a fixed damage still land after a parry, but not after Avoid.
void Parry(Call& call) {
  call.hit->SetPhysicalAttackAvoid(true);
  call.hit->GetDamage().amount = 0;
}

TEST(Assault, ABlowShowsItsPenaltyBonusAndLoss) {
  constexpr const char* kFullBlow = "Qishou(12,900) Skill(13,900,12) DeductHP(13,9) ATKChanged(12,9,0)";
  const struct {
    const char* name;
    int range;
    std::vector<Probe> skills;
    int target;
    bool faceUp;
    // The penalty takes half the base attack, rounded down: 9 loses 4 and shows 5, and with 20
    // added on top 29 shows 25. The bonus against a hidden card adds a fifth, also rounded down
    // and applied after the penalty: 9 shows 10, 5 shows 6. Both are gone in the closing unit.
    const char* units;
  } kCases[] = {
      {"melee", 1, {kBlow}, 13, true, kFullBlow},
      {"a main attack that shows itself",
       1,
       {{.family = kMainAttack, .on = "Strike", .react = Chain(1)}},
       13,
       true,
       "Qishou(12,901) Qishou(12,1) DeductHP(13,9) ATKChanged(12,9,0)"},
      {"a shot", 2, {kBlow}, 14, true, "Qishou(12,900) Skill(14,900,12) DeductHP(14,9) ATKChanged(12,9,0)"},
      {"too close", 2, {kBlow}, 13, true, "ATKChanged(12,5,0) Attack(12,13) DeductHP(13,5) ATKChanged(12,9,0)"},
      {"too close for multi-shot",
       2,
       {{.family = kMainAttack, .sid = 3}},
       13,
       true,
       "ATKChanged(12,5,0) Qishou(12,3) Skill(13,3,12) DeductHP(13,5) ATKChanged(12,9,0)"},
      {"too close for the fireball",
       2,
       {{.family = kMainAttack, .sid = 157}},
       13,
       true,
       "ATKChanged(12,5,0) Qishou(12,157) Skill(13,157,12) DeductHP(13,5) ATKChanged(12,9,0)"},
      {"the penalty is half the base attack",
       2,
       {kBlow,
        BeforeBlow([](Call& call) { call.card()->ChangeAttack(20, ExtraAttackTypes::kLasting, call.result, 7); })},
       13,
       true,
       "ATKChanged(12,29,7) ATKChanged(12,25,0) Attack(12,13) DeductHP(13,25) ATKChanged(12,29,0)"},
      {"penalty waived",
       2,
       {kBlow, BeforeBlow([](Call& call) { call.blow()->meleePenalty = false; })},
       13,
       true,
       kFullBlow},
      {"penalty tagged away",
       2,
       {kBlow, BeforeBlow([](Call& call) { call.blow()->AddTag(AttackTags::kNoMeleePenalty); })},
       13,
       true,
       kFullBlow},
      {"lent range brings no penalty", 1, {kBlow, {.attackAdd = 1}}, 13, true, kFullBlow},
      {"a miss",
       1,
       {kBlow, BeforeBlow(Miss)},
       13,
       true,
       "Qishou(12,900) Skill(13,900,12) Miss(13,0) ATKChanged(12,9,0)"},
      {"no main attack", 1, {}, 13, true, ""},
      {"no main attack, too close", 2, {}, 13, true, "ATKChanged(12,5,0) ATKChanged(12,9,0)"},
      {"hidden",
       1,
       {kBlow},
       13,
       false,
       "ATKChanged(12,10,0) AttackUndiscoverd(12,13,0) TurnOver(13,0) DeductHP(13,10) ATKChanged(12,9,0)"},
      {"hidden, shot",
       2,
       {kBlow},
       14,
       false,
       "ATKChanged(12,10,0) AttackUndiscoverd(12,14,900) TurnOver(14,0) DeductHP(14,10) ATKChanged(12,9,0)"},
      {"hidden, too close",
       2,
       {kBlow},
       13,
       false,
       "ATKChanged(12,5,0) ATKChanged(12,6,0) AttackUndiscoverd(12,13,0) TurnOver(13,0) DeductHP(13,6) "
       "ATKChanged(12,9,0)"},
      {"hidden, with a surprise skill of its own",
       1,
       {{.sid = 120}},
       13,
       false,
       "AttackUndiscoverd(12,13,0) TurnOver(13,0) DeductHP(13,9) ATKChanged(12,9,0)"},
  };
  for (const auto& c : kCases) {
    ProbeArena arena;
    arena.Put(12, {.attack = 9, .range = c.range}, c.skills);
    arena.Put(c.target, {.side = 2, .faceUp = c.faceUp});
    arena.Start();
    EXPECT_EQ(arena.Assault(12, c.target).playback, c.units) << c.name;
  }
}

// Probes without a name do not log, so those that cause a miss or a parry leave no trace in the
// expected text. A miss takes effect after Strike but before the defender is asked; an avoided or
// parried hit ends after BeforeDefend, without HP, AfterDefend or AfterAttack.
TEST(Assault, HooksRunInOrderAndStopWhereTheBlowDoes) {
  const std::string opening = "main.BeforeAttack(12) passive.BeforeAttack(12) ";
  const std::string defended = opening + "main.Strike(12) guard.BeforeDefend(13)";
  const struct {
    const char* name;
    Probe attack, defence;
    bool faceUp;
    // Striking a hidden card skips Strike and the guard's hooks: the card turns over, its skills
    // enter, and the damage of 12 is the attack of 10 with the bonus.
    std::string hooks;
  } kCases[] = {
      {"landed",
       {},
       {},
       true,
       defended +
           " hp.HP(13,-10) guard.AfterDefend(13) main.AfterAttack(12) after.AfterAttack(12) passive.AfterAttack(12)"},
      {"missed", BeforeBlow(Miss), {}, true, opening + "main.Strike(12)"},
      {"avoided", {}, BeforeHit(Avoid), true, defended},
      {"parried", {}, BeforeHit(Parry), true, defended},
      {"hidden", {}, {}, false, opening + "aura.Enter(13) main.Enter(12,enemy) hp.HP(13,0) hp.HP(13,-12)"},
  };
  for (const auto& c : kCases) {
    ProbeArena arena;
    arena.Put(12, {}, {{kMainAttack, "main"}, {kAfterAttackPassive, "after"}, {kAttackPassive, "passive"}, c.attack});
    arena.Put(13, {.side = 2, .faceUp = c.faceUp},
              {{kDefendPassive, "guard"}, {kHP, "hp"}, {kAura, "aura"}, c.defence});
    arena.Begin();
    arena.Assault(12, 13);
    EXPECT_EQ(arena.TakeLog(), c.hooks) << c.name;
  }
}

// Also hits the cards 8 and 18.
Probe AreaAttack(ProbeArena& arena, AOEInfo area) {
  // The targets are looked up when the blow strikes, not here, because cards 8 and 18 are put on
  // the board after this probe is registered. The arena is held by reference and has to outlive
  // the last run of the hook.
  return {.family = kMainAttack, .sid = 900, .on = "Strike", .react = [&arena, area](Call& call) {
            call.area = area;
            call.area->targets = {&arena.card(8), &arena.card(18)};
          }};
}

TEST(Assault, AreaHitsStartWithTheMainHitAndShareItsFinalDamage) {
  const struct {
    const char* name;
    AOEInfo area;
    // The damage to share is capped by the hit points left: with 7 of them the main hit still
    // shows 10, but half of 7 gives the neighbours 3. A fixed damage replaces the share, here 3
    // instead of 5.
    int defenderHp;
    Probe defence;
    // A plus joins units that start together. The area hits start with the first unit of the main
    // hit, so when the defender's own chain comes first they run beside it and ahead of the main
    // DeductHP.
    const char* playback;
  } kCases[] = {
      {"fixed",
       {.ratio = 0.5f, .fixedDamage = 3},
       100,
       {},
       "DeductHP(13,10)+DeductHP(8,3)+DeductHP(18,3) ATKChanged(12,10,0)"},
      {"half of the last hit points",
       {.ratio = 0.5f},
       7,
       {},
       "DeductHP(13,10)+DeductHP(8,3)+DeductHP(18,3) ATKChanged(12,10,0) Dead(13,0)"},
      {"a longer main chain",
       {},
       100,
       BeforeHit([](Call& call) {
         // Without this test the probe would also answer the hits on 8 and 18, and more Qishou
         // units would appear.
         if (call.scope == EventTypes::kSelf) Chain(1)(call);
       }),
       "Qishou(13,1)+DeductHP(8,10)+DeductHP(18,10) DeductHP(13,10) ATKChanged(12,10,0)"},
      {"avoided altogether",
       {.splashKind = DamageKinds::kPiercing, .fixedDamage = 3},
       100,
       BeforeHit(Avoid),
       "ATKChanged(12,10,0)"},
      {"parried, fixed",
       {.splashKind = DamageKinds::kPiercing, .fixedDamage = 3},
       100,
       BeforeHit(Parry),
       "DeductHP(8,3)+DeductHP(18,3) ATKChanged(12,10,0)"},
      {"not landed leaves nothing to share",
       {},
       100,
       BeforeHit([](Call& call) { call.hit->SetPhysicalAttackAvoid(true); }),
       "DeductHP(13,10) ATKChanged(12,10,0)"},
  };
  for (const auto& c : kCases) {
    ProbeArena arena;
    arena.Put(12, {}, {AreaAttack(arena, c.area)});
    arena.Put(13, {.side = 2, .hp = c.defenderHp}, {c.defence});
    for (const int cell : {8, 18}) arena.Put(cell, {.side = 2});
    arena.Start();
    EXPECT_EQ(arena.Assault(12, 13).playback, std::string("Qishou(12,900) Skill(13,900,12) ") + c.playback) << c.name;
  }
}

TEST(Assault, DefencesSeeEachHitsTypeKindTagAndTargets) {
  using Seen = std::tuple<int, DamageDealerTypes, DamageKinds, bool>;
  // Filled by the card on cell 0, which is no target itself but stands on the defenders' side and
  // so hears of the hits. The main blow comes first; the area hits carry the tag and stay physical
  // though the main hit is magic.
  std::vector<Seen> seen;
  ProbeArena arena;
  arena.Put(12, {}, {AreaAttack(arena, {.mainKind = DamageKinds::kMagic})});
  for (const int cell : {8, 13, 18}) arena.Put(cell, {.side = 2});
  arena.Put(0, {.side = 2}, {BeforeHit([&](Call& call) {
              IDamageContext& hit = *call.hit;
              seen.emplace_back(hit.Defender()->id, hit.Type(), hit.GetDamage().kind, hit.HasTag(AttackTags::kAreaHit));
              // Each hit names the whole set of targets, with the area targets before the main
              // one.
              EXPECT_EQ(hit.GetTargetIDs(), (TargetIds{8, 18, 13}));
            })});
  arena.Start();
  arena.Assault(12, 13);
  EXPECT_EQ(seen, (std::vector<Seen>{{13, DamageDealerTypes::kMainBlow, DamageKinds::kMagic, false},
                                     {8, DamageDealerTypes::kAreaHit, DamageKinds::kPhysical, true},
                                     {18, DamageDealerTypes::kAreaHit, DamageKinds::kPhysical, true}}));
}

TEST(Assault, TheDefenderStrikesBackOnceWhenItCan) {
  // Brings the card back while it is dying, so that it is alive again when the strike back is
  // decided; having died must be enough to rule that out.
  const Probe revive{.family = kDeadPassive, .on = "BeforeLeave", .react = [](Call& call) { call.card()->hp = 1; }};
  const Probe thorns{
      .family = kDefendPassive, .on = "AfterDefend", .react = [](Call& call) { call.blow()->Attacker()->hp = 0; }};
  const struct {
    const char* name;
    const char* units;
    Fighter attacker = {};
    Probe attack = {};
    Fighter defender = {.side = 2};
    Probe defence = {};
    // On cell 14 the defender is two cells away and its range of 1 cannot answer. A lent range
    // can, but not against an attacker that is still hidden.
    int cell = 13;
  } kCases[] = {
      {.name = "plain", .units = "DeductHP(13,10) BeatBack(13,0) DeductHP(12,10)"},
      {.name = "after a miss", .units = "BeatBack(13,0) DeductHP(12,10)", .attack = BeforeBlow(Miss)},
      {.name = "with the melee penalty",
       .units = "DeductHP(13,10) BeatBack(13,0) DeductHP(12,5)",
       .defender = {.side = 2, .range = 2}},
      {.name = "out of reach", .units = "DeductHP(14,10)", .attacker = {.range = 2}, .cell = 14},
      {.name = "with lent range",
       .units = "DeductHP(14,10) BeatBack(14,0) DeductHP(12,10)",
       .attacker = {.range = 2},
       .defence = {.attackAdd = 1},
       .cell = 14},
      {.name = "lent range against a hidden attacker",
       .units = "DeductHP(14,10)",
       .attacker = {.range = 2, .faceUp = false},
       .defence = {.attackAdd = 1},
       .cell = 14},
      {.name = "killed", .units = "DeductHP(13,10)", .defender = {.side = 2, .hp = 10}},
      {.name = "killed and revived", .units = "DeductHP(13,10)", .defender = {.side = 2, .hp = 10}, .defence = revive},
      {.name = "the attacker died and revived", .units = "DeductHP(13,10)", .attack = revive, .defence = thorns},
      {.name = "revived earlier this turn", .units = "DeductHP(13,10)", .defence = BeforeHit([](Call& call) {
                                                                          // A battle opens on turn 1, so this makes the
                                                                          // revival one of the current turn.
                                                                          call.card()->reviveTurn = 1;
                                                                        })},
      {.name = "hidden", .units = "DeductHP(13,12)", .defender = {.side = 2, .faceUp = false}},
      {.name = "a hidden card of the own side", .units = "DeductHP(13,12)", .defender = {.faceUp = false}},
      {.name = "prevented", .units = "DeductHP(13,10)", .defence = {.flags = kPreventCounter}},
      {.name = "forbidden by the attack", .units = "DeductHP(13,10)", .attack = BeforeBlow([](Call& call) {
                                                                        call.blow()->Assult()->counterAllowed = false;
                                                                      })},
  };
  for (const auto& c : kCases) {
    ProbeArena arena;
    arena.Put(12, c.attacker, {kBlow, c.attack});
    arena.Put(c.cell, c.defender, {kBlow, c.defence});
    arena.Start();
    EXPECT_EQ(arena.Attack(12, c.cell).Only({"DeductHP", "BeatBack", "Error"}), c.units) << c.name;
  }
}

TEST(Assault, AnAttackerWithoutAMainAttackStrikesNoBlowAndTheDefenderStillStrikesBack) {
  const struct {
    const char* name;
    int range;
    const char* units;
  } kCases[] = {
      {"melee", 1, "BeatBack(13,0) Qishou(13,900) Skill(12,900,13) DeductHP(12,10) ATKChanged(13,10,0) HandOff(0,0)"},
      // The penalty of a ranged card too close is taken back with the assault, though no blow was struck.
      {"too close", 2,
       "ATKChanged(12,5,0) ATKChanged(12,10,0) BeatBack(13,0) Qishou(13,900) Skill(12,900,13) DeductHP(12,10) "
       "ATKChanged(13,10,0) HandOff(0,0)"},
  };
  for (const auto& c : kCases) {
    ProbeArena arena;
    arena.Put(12, {.range = c.range});
    arena.Put(13, {.side = 2}, {kBlow});
    arena.Start();
    EXPECT_EQ(arena.Attack(12, 13), c.units) << c.name;
    // The halved attack must not outlive the command, or later blows would start from 5.
    EXPECT_EQ(arena.card(12).Attack(), 10) << c.name;
  }
}

TEST(Assault, SkillsLearnTheCellsMovedAndWhetherItIsACounterAttack) {
  std::vector<std::pair<int, bool>> assaults;
  // Both cards carry the same probe, so the attacker's entry comes first and the counter's second,
  // with 0 cells although the attacker walked 4.
  const Probe watch = BeforeBlow(
      [&](Call& call) { assaults.emplace_back(call.blow()->Assult()->cellsMoved, call.blow()->Assult()->isCounter); });
  ProbeArena arena;
  arena.Put(10, {.move = 4}, {kBlow, watch});
  arena.Put(13, {.side = 2}, {kBlow, watch});
  // Blocking 11 closes the straight way of two steps; the detour over 5, 6 and 7 takes four,
  // exactly the card's move range.
  arena.Lay(11, {.blocks = true});
  arena.Start();
  EXPECT_EQ(arena.Act(MoveAndAttackAction(10, 12, 13)).Only({"Move"}), "Move(10,5,6,7,12)");
  EXPECT_EQ(assaults, (std::vector<std::pair<int, bool>>{{4, false}, {0, true}}));
}

TEST(Assault, PursuitsFollowABlowWhileTheDefenderLives) {
  const Probe pursuit{.family = kPursueAttack, .name = "a", .on = "Pursue", .react = [](Call& call) {
                        EXPECT_EQ(call.hit->Type(), DamageDealerTypes::kPursueHit);
                        // A pursuit comes about when the hook answers with a damage. The idle
                        // probe leaves it empty, which deals nothing but still runs AfterPursue.
                        call.pursuit = Damage{4};
                      }};
  const Probe idle{kPursueAttack, "b"};
  const struct {
    const char* name;
    int defenderHp;
    Probe attack, defence;
    const char* units;
    // AfterPursue is skipped when the pursuit kills or is avoided. After a kill the next skill is
    // not asked either: 14 hit points lose 10 and then 4, so b stays silent.
    const char* hooks;
  } kCases[] = {
      {"both",
       100,
       {},
       {},
       "DeductHP(13,10) ATKChanged(12,10,0) DeductHP(13,4) ATKChanged(12,10,0) ATKChanged(12,10,0)",
       "a.Pursue(12) a.AfterPursue(12) b.Pursue(12) b.AfterPursue(12)"},
      {"the first kills",
       14,
       {},
       {},
       "DeductHP(13,10) ATKChanged(12,10,0) DeductHP(13,4) Dead(13,0) ATKChanged(12,10,0)",
       "a.Pursue(12)"},
      {"avoided",
       100,
       {},
       BeforeHit(Avoid),
       "ATKChanged(12,10,0) ATKChanged(12,10,0) ATKChanged(12,10,0)",
       "a.Pursue(12) b.Pursue(12) b.AfterPursue(12)"},
      {"the blow kills", 10, {}, {}, "DeductHP(13,10) ATKChanged(12,10,0) Dead(13,0)", ""},
      {"silenced", 100, {.flags = kPreventSkill}, {}, "DeductHP(13,10) ATKChanged(12,10,0)", ""},
  };
  for (const auto& c : kCases) {
    ProbeArena arena;
    arena.Put(12, {}, {kBlow, pursuit, idle, c.attack});
    arena.Put(13, {.side = 2, .hp = c.defenderHp}, {c.defence});
    arena.Start();
    EXPECT_EQ(arena.Assault(12, 13).Only({"DeductHP", "ATKChanged", "Dead"}), c.units) << c.name;
    EXPECT_EQ(arena.TakeLog(), c.hooks) << c.name;
  }
  // The opponent's estimate of the blow counts the damage of every pursuit.
  ProbeArena arena;
  // The same probe is put twice and counts as two skills, so the estimate is 10 + 4 + 4 = 18.
  arena.Put(12, {}, {kBlow, pursuit, pursuit});
  arena.Put(13, {.side = 2});
  arena.Start();
  EXPECT_EQ(arena.battle().AICalcDamage(&arena.card(12), &arena.card(13)).damage, 10 + 4 + 4);
}

}  // namespace
}  // namespace probes
