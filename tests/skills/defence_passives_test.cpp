/*
 * Lands single hits on a defender in the middle of the board and checks what its defensive skills,
 * and those of its allies, do to them. A Case bundles skills, hit, surroundings and expected
 * texts; Stage builds the board from it, Land delivers the hit and sums up the result, and Check
 * compares. Check plays each case three times on fresh boards: twice as look-ahead, where cards
 * must stay unchanged, and once for real. Tests that need another board or a follow-up step call
 * Stage or Land themselves.
 */
#include <gtest/gtest.h>

#include "support/Arena.h"

namespace {

using enum AttackTags;
using enum DamageKinds;
using Dealer = DamageDealerTypes;

constexpr int kDefender = 12;
constexpr int kAttacker = 13;
// Two cells from the defender, so its blows count as shots rather than melee.
constexpr int kFarAttacker = 14;
constexpr int kCurse = 2010001;  // a status that shows nothing but its icon
constexpr int kHolyShield = 2020001;

struct Held {
  SkillSID sid;
  std::vector<int> val = {};
};

// Some cases fill this by position, as in {7, kMagic, Dealer::kSpell}, so the order of the first
// three members matters.
struct Hit {
  int amount = 10;
  DamageKinds kind = kPhysical;
  Dealer dealer = Dealer::kMainBlow;
  std::vector<AttackTags> tags = {};
  bool avoided = false;
  bool counter = false;
  int from = kAttacker;
  // An ally that is itself a target may not step in for the defender. 0 means no second target.
  int alsoCovers = 0;  // a second card in the attack's target list
};

// What stands around the hit.
struct Scene {
  // Also decides how many draws are expected: one if a roll is given, none otherwise.
  int roll = 0;  // 0: the hit must draw nothing
  // Below the maximum of 300 that Stage sets, so that healing skills have room to show an effect.
  int hp = 200;
  int attack = 10;
  // Ready-made codes, passed on as they are; the Held lists below are turned into codes by Stage.
  std::vector<int> attackerSkills = {};
  std::vector<Held> near = {};  // skills of the ally on cell 11, next to the defender
  int nearHp = 100;
  std::vector<Held> above = {};  // cell 7, also next to it
  std::vector<Held> far = {};    // cell 6, on its diagonal
};

// The tests fill this by position, so a new member belongs at the end and needs a default, as
// scene has.
struct Case {
  const char* name;
  std::vector<Held> skills;
  Hit hit;
  // Text built by Land, such as "0 parried" or "10 no-counter". The number is what remains in the
  // hit, which may be negative and is not always what the defender lost.
  std::string outcome;  // the amount left, then what else the hit changed
  std::string units;
  Scene scene = {};
};

struct Result {
  std::string outcome;
  Units units;
};

// Skills of the defender and its allies are registered with the given aicalc value, while the
// attacker's codes are used unchanged. The allies on 11, 7 and 6 are present in every case, even
// without skills.
void Stage(Arena& arena, const Case& c, bool aicalc = false) {
  const auto codes = [&](const std::vector<Held>& skills) {
    std::vector<int> list;
    for (const Held& held : skills) list.push_back(arena.Skill(held.sid, held.val, aicalc));
    return list;
  };
  arena.Place(kDefender, {.skills = codes(c.skills), .hp = c.scene.hp, .maxHp = 300, .attack = c.scene.attack});
  // Placed before the ally on cell 7, and in the cases with two guards or two helpers this one
  // acts first.
  arena.Place(11, {.skills = codes(c.scene.near), .hp = c.scene.nearHp});
  arena.Place(7, {.skills = codes(c.scene.above)});
  arena.Place(6, {.skills = codes(c.scene.far)});
  arena.Place(c.hit.from, {.side = 2, .skills = c.scene.attackerSkills, .hp = 200});
  arena.Start();
  if (c.scene.roll != 0) arena.Roll({c.scene.roll});
}

Result Land(Arena& arena, const Hit& given) {
  Card* attacker = &arena.card(given.from);
  Card* defender = &arena.card(kDefender);
  AssaultContext assault = arena.battle().CreateAssultContext(attacker, defender, given.counter, 0);
  CardAttackContext* blow = assault.CreateAttackContext(attacker, defender, given.dealer);
  // A spell has no attacker, which is why reflecting skills have nobody to strike back at.
  DamageContext<void, Dealer::kSpell> spell(&arena.battle(), nullptr, defender);
  // Both contexts are built every time and only one is used, so the rest of the function need not
  // know which kind of hit it is.
  IDamageContext& hit = given.dealer == Dealer::kSpell ? static_cast<IDamageContext&>(spell) : *blow;
  hit.GetDamage() = {given.amount, given.kind};
  hit.SetAttackAvoid(given.avoided);
  for (const AttackTags tag : given.tags) {
    // Tagging both contexts spares a case distinction; the unused one has no influence on the
    // result.
    blow->AddTag(tag);
    spell.AddTag(tag);
  }
  TargetIds targets;
  targets.push_back(kDefender);
  if (given.alsoCovers != 0) targets.push_back(given.alsoCovers);
  hit.SetTargetIDs(targets);

  // The amount and flags have to be read after this call, because the skills write their changes
  // into the context.
  const Units units = arena.Run([&](ActionResult* result) { defender->TakeDamage(&hit, result); });
  std::string outcome = std::to_string(hit.GetDamage().amount);
  // Reported only when the hit changed the flag, so a hit that was avoided from the start still
  // reads as plain "10".
  if (hit.AttackAvoid() != given.avoided) outcome += " avoided";
  if (hit.PhysicalAttackAvoid()) outcome += " parried";
  // Warded means that the defender can no longer gain skills.
  if (!defender->canGain) outcome += " warded";
  if (!assault.counterAllowed) outcome += " no-counter";
  if (hit.GetDamage().kind != given.kind) outcome += " kind" + std::to_string(static_cast<int>(hit.GetDamage().kind));
  return {outcome, units};
}

// Hit points, lasting attack and number of skills of every card.
std::vector<int> Snapshot(Arena& arena) {
  std::vector<int> values;
  for (const Card* card : arena.battle().AIGetAllCards()) {
    values.insert(values.end(), {card->hp, card->bonus1, card->bonus2, static_cast<int>(card->HeldSkills().size())});
  }
  return values;
}

// With aicalc 0 the skills must do nothing at all: same amount, no events, no draw. With aicalc 1
// they may change the hit and draw their roll, so only the cards and the number of draws are
// checked.
void CheckLookAhead(const Case& c, bool aicalc) {
  SCOPED_TRACE(aicalc ? "look-ahead, aicalc 1" : "look-ahead, aicalc 0");
  Arena arena;
  Stage(arena, c, aicalc);
  const std::vector<int> before = Snapshot(arena);
  // Switched on only after Stage, so that the cards are placed and started by the normal rules.
  arena.battle().aiSimulation = true;
  const Result result = Land(arena, c.hit);
  EXPECT_EQ(Snapshot(arena), before);
  EXPECT_EQ(arena.draws(), aicalc && c.scene.roll != 0 ? 1 : 0);
  if (aicalc) return;
  EXPECT_EQ(result.outcome, std::to_string(c.hit.amount));
  EXPECT_EQ(result.units, "");
}

// Plays each case for real and in the opponent's look-ahead.
void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.skills.empty() ? "" : ", SID " + std::to_string(c.skills[0].sid)));
    CheckLookAhead(c, false);
    CheckLookAhead(c, true);
    // A new arena, so that used-up effects and draws of the look-ahead runs cannot leak into the
    // real one.
    Arena arena;
    Stage(arena, c);
    const Result result = Land(arena, c.hit);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.units, c.units);
    EXPECT_EQ(arena.draws(), c.scene.roll != 0 ? 1 : 0);
  }
}

std::string Fires(SkillSID sid) { return "Qishou(12," + std::to_string(sid) + ")"; }

// A hit of 10 that the skill lets through untouched.
Case Ignores(const char* name, const Held& skill, const Hit& hit, const Scene& scene = {}) {
  return {name, {skill}, hit, "10", hit.avoided ? "" : "DeductHP(12,10)", scene};
}

// A hit that the skill announces itself on and turns into `left`.
Case Leaves(const char* name, const Held& skill, const Hit& hit, int left) {
  const std::string amount = std::to_string(left);
  return {name, {skill}, hit, amount, Fires(skill.sid) + (left > 0 ? " DeductHP(12," + amount + ")" : "")};
}

// Needs no initialiser despite being const, because the plain members of Hit all have defaults.
const Hit kBlow;
const Hit kMagicBlow{.kind = kMagic};
const Hit kPiercingBlow{.kind = kPiercing};
const Hit kPhysicalSpell{.dealer = Dealer::kSpell};
const Hit kMagicSpell{.kind = kMagic, .dealer = Dealer::kSpell};
// The two kAreaHit names are different things: the qualified one is the dealer, the bare one the
// attack tag. The qualifier keeps them apart.
const Hit kSplash{.dealer = Dealer::kAreaHit, .tags = {kAreaHit}};
const Hit kPursuit{.dealer = Dealer::kPursueHit};
const Hit kTurnHit{.dealer = Dealer::kSkill};
const Hit kAvoided{.avoided = true};
const Hit kAvoidedMagic{.kind = kMagic, .avoided = true};
const Hit kCounter{.counter = true};
const Hit kMagicTag3{.kind = kMagic, .tags = {kIgnoresMagicDefence}};
const Hit kMagicTag4{.kind = kMagic, .tags = {kIgnoresMagicShields}};
const Scene kHolyAttacker{.attackerSkills = {kHolyShield}};

// A dodge succeeds on a roll up to and including its chance: 30 against 30 dodges, 31 does not.
// Rolls reach 101, so even a chance of 100 can fail. Magic and empty hits are sorted out before
// the roll, while a skill without a chance still draws one.
TEST(DefencePassives, Dodges) {
  for (const SkillSID sid : {124, 181, 2021}) {
    Check({
        {"roll equals chance", {{sid, {30}}}, kBlow, "10 avoided", "Miss(12,0)", {.roll = 30}},
        {"lowest roll, any source", {{sid, {1}}}, kPhysicalSpell, "10 avoided", "Miss(12,0)", {.roll = 1}},
        Ignores("roll above chance", {sid, {30}}, kBlow, {.roll = 31}),
        Ignores("highest roll", {sid, {100}}, kBlow, {.roll = 101}),
        Ignores("no chance given", {sid}, kBlow, {.roll = 1}),
        Ignores("magic", {sid, {100}}, kMagicBlow),
        {"nothing to dodge", {{sid, {100}}}, {.amount = 0}, "0", ""},
    });
  }
}

// Each skill stops the hit in its own way. 132 sets it to zero and marks it parried, 135 leaves
// the 10 in place but marks it avoided, 2020 only sets it to zero, and 2039 does all of it without
// announcing itself.
TEST(DefencePassives, Cancellers) {
  Check({
      {"physical", {{132}}, kPhysicalSpell, "0 parried", "Qishou(12,132)"},
      Ignores("magic", {132}, kMagicBlow),
      {"magic", {{135}}, kMagicSpell, "10 avoided warded", "Qishou(12,135)"},
      {"magic that passes shields", {{135}}, kMagicTag4, "10 avoided warded", "Qishou(12,135)"},
      Ignores("magic that passes immunity", {135}, kMagicTag3),
      Ignores("physical", {135}, kBlow),
      Leaves("a single point", {2020}, {.amount = 1}, 0),
      Leaves("already avoided", {2020}, kAvoidedMagic, 0),
      Leaves("piercing", {2020}, kPiercingBlow, 0),
      {"nothing to stop", {{2020}}, {.amount = 0}, "0", ""},
      {"blow", {{2039}}, kBlow, "0 avoided parried warded", ""},
      {"spell", {{2039}}, kMagicSpell, "0 avoided parried warded", ""},
  });
}

// A piercing hit normally passes every skill tried here. Once the defender holds 2020, its flat
// shield 2043 takes part as well, but the constitutions 94 and 107 still do not.
TEST(DefencePassives, PiercingHitsMeetDefencesOnlyBehindAHolyShield) {
  Check({
      Ignores("invulnerable", {2039}, kPiercingBlow),
      Ignores("shield against any kind", {2043, {3}}, kPiercingBlow),
      Ignores("thorns", {97, {50}}, kPiercingBlow),
      {"guard", {}, kPiercingBlow, "10", "DeductHP(12,10)", {.near = {{133}}}},
      {"shielded", {{2043, {3}}, {2020}}, kPiercingBlow, "0", "Qishou(12,2043) Qishou(12,2020)"},
      {"no constitution applies", {{94, {50, 50}}, {107, {50, 50}}, {2020}}, kPiercingBlow, "0", "Qishou(12,2020)"},
  });
}

// In single precision 100 * 0.53 is just under 53, while 100 * 53 / 100 is exact.
TEST(DefencePassives, PercentageShields) {
  // These compute what is left: 7 * 0.7 = 4.9 becomes 4. With 47 percent the factor is 0.53, so
  // 100 leaves 52 and not 53.
  for (const SkillSID sid : {100, 182}) {
    Check({
        Leaves("rounds what is left down", {sid, {30}}, {.amount = 7}, 4),
        Leaves("single precision", {sid, {30}}, kPhysicalSpell, 7),
        Leaves("factor first", {sid, {47}}, {.amount = 100}, 52),
        Leaves("no percentage given", {sid}, kBlow, 10),
        Ignores("magic", {sid, {30}}, kMagicBlow),
        Ignores("avoided", {sid, {30}}, kAvoided),
    });
  }
  // These compute what is stopped and subtract it: 30 percent of 7 is 2.1, so 2 are stopped and 5
  // left. At 53 percent of 100 only 52 are stopped, which leaves 48.
  for (const SkillSID sid : {104, 173, 108}) {
    Check({
        Leaves("rounds what is stopped down", {sid, {30}}, {7, kMagic, Dealer::kSpell}, 5),
        Leaves("factor first", {sid, {53}}, {100, kMagic}, 48),
        Ignores("avoided", {sid, {30}}, kAvoidedMagic),
        {"nothing to stop", {{sid, {30}}}, {0, kMagic}, "0", ""},
    });
  }
  // 3025 counts in integers, so 53 percent of 100 stops exactly 53. It covers attacks from a
  // distance and close ones tagged kNoMeleePenalty, but not spells, and a pursuit tagged
  // kIgnoresAirShield passes it.
  Check({
      Leaves("any kind", {108, {30}}, kBlow, 7),
      Leaves("any tag", {108, {30}}, kMagicTag3, 7),
      Leaves("shot", {3025, {30}}, {.amount = 7, .from = kFarAttacker}, 5),
      Leaves("integers", {3025, {53}}, {.amount = 100, .kind = kMagic, .from = kFarAttacker}, 47),
      Leaves("close shot", {3025, {30}}, {.tags = {kNoMeleePenalty}}, 7),
      Leaves("empty shot", {3025, {30}}, {.amount = 0, .from = kFarAttacker}, 0),
      Leaves("pursuit", {3025, {30}}, {.dealer = Dealer::kPursueHit, .from = kFarAttacker}, 7),
      Ignores("tagged pursuit", {3025, {30}},
              {.dealer = Dealer::kPursueHit, .tags = {kIgnoresAirShield}, .from = kFarAttacker}),
      Ignores("melee", {3025, {30}}, kBlow),
      Ignores("spell", {3025, {30}}, {.dealer = Dealer::kSpell, .tags = {kNoMeleePenalty}}),
      Ignores("avoided", {3025, {30}}, {.avoided = true, .from = kFarAttacker}),
  });
}

// Tag 4 passes these shields but not the immunity of 135, whereas tag 3 passes both.
TEST(DefencePassives, MagicShieldsStopOnlyUntaggedMagic) {
  for (const SkillSID sid : {104, 173, 105}) {
    Check({Ignores("physical", {sid, {30}}, kBlow), Ignores("tag 3", {sid, {30}}, kMagicTag3),
           Ignores("tag 4", {sid, {30}}, kMagicTag4)});
  }
}

// Flat shields subtract without stopping at zero, so 10 against a hit of 6 leaves -4, and later
// skills must cope with that. Their place in the skill list does not matter: a hit of 10 is first
// halved to 5 and then cut by 2 to 3, and a dodge comes before both.
TEST(DefencePassives, FlatShields) {
  Check({
      Leaves("physical", {99, {3}}, kPhysicalSpell, 7),
      {"not clamped, and nothing follows", {{99, {10}}, {101, {5}}}, {.amount = 6}, "-4", "Qishou(12,99)"},
      Ignores("magic", {99, {3}}, kMagicBlow),
      Ignores("avoided", {99, {3}}, kAvoided),
      {"nothing to stop", {{99, {3}}}, {.amount = 0}, "0", ""},
      Leaves("magic", {105, {3}}, kMagicSpell, 7),
      Leaves("any kind", {2043, {3}}, kMagicSpell, 7),
      Leaves("even an empty hit", {2043, {3}}, {.amount = 0}, -3),
      Ignores("avoided", {2043, {3}}, kAvoided),
      {"come after percentages", {{99, {2}}, {100, {50}}}, kBlow, "3", "Qishou(12,100) Qishou(12,99) DeductHP(12,3)"},
      {"come after a dodge", {{99, {2}}, {124, {50}}}, kBlow, "10 avoided", "Miss(12,0)", {.roll = 1}},
  });
}

// The first value is the resistance to one kind of damage, the second the weakness to the other. A
// weakness of 55 turns 10 into 15.5 and so into 15, and is announced under a number of its own,
// 167 or 168.
TEST(DefencePassives, Constitutions) {
  Check({
      Leaves("resists magic", {94, {47, 50}}, {100, kMagic, Dealer::kSpell}, 52),
      {"weak to blows", {{94, {30, 55}}}, kBlow, "15", "Qishou(12,167) DeductHP(12,15)"},
      {"factor first", {{94, {30, 5}}}, {.amount = 100}, "104", "Qishou(12,167) DeductHP(12,104)"},
      Ignores("avoided", {94, {30, 50}}, kAvoided),
      Leaves("resists blows", {107, {30, 50}}, {.amount = 7}, 4),
      {"weak to magic", {{107, {30, 50}}}, kMagicSpell, "15", "Qishou(12,168) DeductHP(12,15)"},
  });
}

// Both skills cancel the hit and heal a share of it. Status 2010 blocks the healing of 102 but not
// that of 98. If a shield has already pushed the amount below zero, 98 still fires but heals
// nothing.
TEST(DefencePassives, Conversions) {
  Check({
      {"blow", {{102, {53}}}, {.amount = 100}, "0 parried", "Qishou(12,102) AddHP(12,53)"},
      {"is a heal", {{102, {50}}, {2010}}, kBlow, "0 parried", "Qishou(12,102)"},
      Ignores("spell", {102, {50}}, kPhysicalSpell),
      Ignores("magic", {102, {50}}, kMagicBlow),
      {"magic", {{98, {53}}}, {100, kMagic, Dealer::kSpell}, "100 avoided warded", "Qishou(12,98) AddHP(12,53)"},
      {"is no heal", {{98, {50}}, {2010}}, kMagicBlow, "10 avoided warded", "Qishou(12,98) AddHP(12,5)"},
      {"overspent shield",
       {{2043, {30}}, {98, {50}}},
       kMagicBlow,
       "-20 avoided warded",
       "Qishou(12,2043) Qishou(12,98)"},
      Ignores("physical", {98, {50}}, kBlow),
  });
}

// These act before the defender loses hit points, so the attacker's loss is listed first. 185
// returns a share without weakening the hit, even if it was avoided, while 176, 96 and 3027 cancel
// magic. A holy shield on the attacker takes the return damage away, except against 3027.
TEST(DefencePassives, ReflectionsBeforeTheHit) {
  const std::string shown = "Qishou(12,185) Skill(13,185,12)";
  Check({
      {"share", {{185, {53}}}, {100, kMagic, Dealer::kSkill}, "100", shown + " DeductHP(13,53) DeductHP(12,100)"},
      {"avoided", {{185, {50}}}, kAvoided, "10", shown + " DeductHP(13,5)"},
      {"holy attacker", {{185, {50}}}, kBlow, "10", shown + " DeductHP(12,10)", kHolyAttacker},
      {"overspent shield", {{2043, {30}}, {185, {50}}}, kBlow, "-20", "Qishou(12,2043) " + shown},
      Ignores("pursuit", {185, {50}}, kPursuit),
      Ignores("spell", {185, {50}}, kMagicSpell),

      {"magic", {{176, {4}}}, kMagicBlow, "10 avoided warded", "Qishou(12,176) DeductHP(13,4)"},
      {"holy attacker", {{176, {4}}}, kMagicBlow, "10 avoided warded", "Qishou(12,176)", kHolyAttacker},
      Ignores("spell", {176, {4}}, kMagicSpell),
      Ignores("physical", {176, {4}}, kBlow),

      {"magic", {{96, {4}}}, kMagicBlow, "10 avoided warded", "Qishou(12,96) Skill(13,96,12) DeductHP(13,4)"},
      {"holy attacker", {{96, {4}}}, kMagicBlow, "10 avoided warded", "Qishou(12,96) Skill(13,96,12)", kHolyAttacker},
      {"spell", {{96, {4}}}, kMagicSpell, "10 avoided warded", "Qishou(12,96)"},
      Ignores("physical", {96, {4}}, kBlow),

      {"holy", {{3027}}, kMagicBlow, "10 avoided", "Qishou(12,3027) Skill(13,3027,12) DeductHP(13,10)", kHolyAttacker},
      Ignores("spell", {3027}, kMagicSpell),
      Ignores("physical", {3027}, kBlow),
  });
}

TEST(DefencePassives, ReflectionsAfterTheHit) {
  // The share is taken from what was really lost. A defender with 4 hit points left returns 2 from
  // a hit of 10, although the event still reports the full 10. A share of 5.5 is rounded down to
  // 5.
  for (const SkillSID sid : {97, 174}) {
    const std::string fired = "DeductHP(12,10) " + Fires(sid) + (sid == 97 ? " Skill(13,97,12)" : "");
    Check({
        {"share", {{sid, {55}}}, kMagicBlow, "10", fired + " DeductHP(13,5)"},
        {"of what was lost", {{sid, {50}}}, kSplash, "4", fired + " DeductHP(13,2)", {.hp = 4}},
        {"holy attacker", {{sid, {50}}}, kBlow, "10", fired, kHolyAttacker},
        Ignores("pursuit", {sid, {50}}, kPursuit),
        Ignores("spell", {sid, {50}}, kPhysicalSpell),
    });
  }
  const std::string struckBack = "DeductHP(12,100) Qishou(12,2018) DeductHP(13,53)";
  // 2018 rules out the counter-attack for blows of either kind, but strikes back only at the
  // physical one. That strike gets through a holy shield and changes the kind of the hit.
  Check({
      {"holy attacker", {{2018, {53}}}, {.amount = 100}, "100 no-counter kind2", struckBack, kHolyAttacker},
      {"magic", {{2018, {50}}}, kMagicBlow, "10 no-counter", "DeductHP(12,10)"},
      Ignores("spell", {2018, {50}}, kPhysicalSpell),
  });
}

// The skill needs no attacker: the hit is a spell, and still every exposed enemy next to the
// holder is hurt.
TEST(DefencePassives, ZheSheHurtsTheExposedEnemiesNextToItTogether) {
  const Fighter enemy{.side = 2};
  const struct {
    const char* name;
    std::vector<std::pair<int, Fighter>> around;
    const char* playback;
  } cases[] = {
      {"above, below, left, right",
       {{11, enemy}, {17, enemy}, {7, enemy}, {6, enemy}},
       "DeductHP(12,10) Qishou(12,74) Skill(7,74,12)+Skill(17,74,12)+Skill(11,74,12)+Skill(13,74,12) "
       "DeductHP(7,3)+DeductHP(17,3)+DeductHP(11,3)+DeductHP(13,3)"},
      {"allies, face-down and shielded cards are spared",
       {{7, {}}, {11, {.side = 2, .faceUp = false}}, {17, {.side = 2, .skills = {kHolyShield}}}},
       "DeductHP(12,10) Qishou(12,74) Skill(13,74,12) DeductHP(13,3)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Arena arena;
    arena.Place(kDefender, {.skills = {arena.Skill(74, {99, 3})}});
    // Cell 13 is always occupied, because Land looks up the attacker there even for a spell.
    arena.Place(kAttacker, enemy);
    for (const auto& [cell, fighter] : c.around) arena.Place(cell, fighter);
    arena.Start();
    EXPECT_EQ(Land(arena, kMagicSpell).units.playback, c.playback);
  }
}

// The four skills share a chance and a curse but differ in what bars them. The 2 turns appear as 4
// in the event, and as 6 when the hit is a counter-attack, except with skill 80. A holy shield on
// the attacker holds off 81 and 158 entirely, but not the statuses of 80 and 82.
TEST(DefencePassives, CursesOnTheAttacker) {
  const Scene lucky{.roll = 30};
  const Scene unlucky{.roll = 31};
  const Scene holy{.roll = 30, .attackerSkills = {kHolyShield}};
  // The code of magic immunity. Only sparks is stopped by it, and that happens before the roll.
  const Scene immune{.roll = 30, .attackerSkills = {135001}};
  const Held skin{80, {30, 2, kCurse}};
  const Held spikes{81, {30, 4, 99, 2, kCurse}};
  const Held sapping{82, {30, 2, kCurse}};
  const Held sparks{158, {4, 30, 2, kCurse}};
  const auto curses = [](const char* name, const Held& skill, const Hit& hit, const Scene& scene, const char* units) {
    return Case{name, {skill}, hit, "10", "DeductHP(12,10) " + Fires(skill.sid) + units, scene};
  };
  // A skill without values still draws its roll and fails on it, even with a 1.
  for (const Held& skill : {skin, spikes, sapping, sparks}) {
    Check({Ignores("failed roll", skill, kBlow, unlucky), Ignores("spell", skill, kPhysicalSpell),
           Ignores("no values", {skill.sid}, kBlow, {.roll = 1})});
  }
  for (const Held& skill : {skin, spikes, sapping}) {
    Check({Ignores("area hit", skill, kSplash), Ignores("turn skill", skill, kTurnHit)});
  }
  Check({
      curses("holy attacker", skin, kBlow, holy, " AddBuff(13,2010,4)"),
      curses("no longer in a counter-attack", skin, kCounter, immune, " AddBuff(13,2010,4)"),

      curses("blow", spikes, kBlow, immune, " DeductHP(13,4) AddBuff(13,2010,4)"),
      curses("counter-attack", spikes, kCounter, lucky, " DeductHP(13,4) AddBuff(13,2010,6)"),
      curses("holy attacker", spikes, kBlow, holy, ""),

      curses("holy attacker", sapping, kBlow, holy, " AddBuff(13,2010,4)"),
      curses("counter-attack", sapping, kCounter, {.roll = 30, .hp = 12, .attack = 2}, " AddBuff(13,2010,6)"),
      Ignores("attack of 1", sapping, kBlow, {.attack = 1}),

      curses("any card attack", sparks, kTurnHit, lucky, " DeductHP(13,4) AddBuff(13,2010,4)"),
      curses("counter-attack", sparks, kCounter, lucky, " DeductHP(13,4) AddBuff(13,2010,6)"),
      curses("holy attacker", sparks, kBlow, holy, ""),
      Ignores("attacker refuses statuses", sparks, kBlow, {.attackerSkills = {135001}}),
  });
}

// 11 - 10 leaves exactly 1 hit point, one too few. The counter-attack case above starts from 12,
// keeps 2 and does fire.
TEST(DefencePassives, XuRuoHuJiaNeedsMoreThanOneHitPointLeft) {
  Arena arena;
  Stage(arena, Ignores("", {82, {100, 2, kCurse}}, kBlow, {.hp = 11}));
  EXPECT_EQ(Land(arena, kBlow).units, "DeductHP(12,10)");
}

// A hit of 10 on 10 hit points kills the holder, so the rage does not come. An area hit counts as
// a card attack, a spell does not.
TEST(DefencePassives, KuangBaoRagesWhileItLives) {
  Check({
      {"card attack", {{101, {3}}}, kSplash, "10", "DeductHP(12,10) Qishou(12,101) ATKChanged(12,13,101)"},
      Ignores("killed", {101, {3}}, kBlow, {.hp = 10}),
      Ignores("spell", {101, {3}}, kPhysicalSpell),
  });
}

// A hit of 10 on a defender without skills that its allies leave alone.
Case Unguarded(const char* name, const Hit& hit, const Scene& scene) {
  return {name, {}, hit, "10", hit.avoided ? "" : "DeductHP(12,10)", scene};
}

// The guard takes over what the defender's own shields have left, so 10 minus 3 costs it 7. The
// blow is then a hit on the guard, with its own dodge, thorns and helpers, while the defender's
// thorns stay quiet because it lost nothing. Guards do not relieve each other, and area hits and
// spells are not taken over.
TEST(DefencePassives, ChaoFengTakesTheHitForItsNeighbour) {
  const Scene guarded{.near = {{133}}};
  const std::string taken = "Qishou(11,133) DeductHP(11,10)";
  Check({
      {"the ally's thorns stay quiet", {{97, {50}}}, kBlow, "0", taken, guarded},
      {"only the first of two guards", {}, kTurnHit, "0", taken, {.near = {{133}}, .above = {{133}}}},
      {"after the ally's shield", {{99, {3}}}, kBlow, "0", "Qishou(12,99) Qishou(11,133) DeductHP(11,7)", guarded},
      {"guard dodges", {}, kBlow, "0 avoided", "Qishou(11,133) Miss(11,0)", {.roll = 1, .near = {{133}, {124, {50}}}}},
      {"guard's thorns", {}, kBlow, "0", taken + " Qishou(11,174) DeductHP(13,5)", {.near = {{133}, {174, {50}}}}},
      {"the guard's own neighbour helps it",
       {},
       kBlow,
       "0",
       "Qishou(11,133) Qishou(6,73) DeductHP(6,4) DeductHP(11,6)",
       {.near = {{133}}, .far = {{73, {4}}}}},
      {"nothing left to take", {{132}}, kBlow, "0 parried", "Qishou(12,132)", guarded},
      Ignores("the ally is a guard itself", {133}, kBlow, guarded),
      Unguarded("diagonal", kBlow, {.far = {{133}}}),
      Unguarded("a target itself", {.alsoCovers = 11}, guarded),
      Unguarded("area hit", kSplash, guarded),
      Unguarded("spell", kPhysicalSpell, guarded),
      Unguarded("avoided", kAvoided, guarded),
      Unguarded("sealed", kBlow, {.near = {{133}, {2005}}}),
  });
}

// A helper absorbs the least of its value, the remaining hit and its own hit points, and only if
// the defender survives thanks to it. With 4 hit points against 6, taking 3 leaves 3 and saves the
// card. Against 7 it would leave 4, so the helper keeps out.
TEST(DefencePassives, YuanHuAbsorbsWhatSavesItsNeighbour) {
  const Held helper{73, {5}};
  const Scene helped{.near = {helper}};
  const Scene frail{.hp = 4, .near = {helper}, .nearHp = 3};
  const std::string absorbed = "Qishou(11,73) DeductHP(11,5)";
  Check({
      {"any source", {}, kMagicSpell, "5", absorbed + " DeductHP(12,5)", helped},
      {"no more than the hit", {}, {.amount = 2}, "0", "Qishou(11,73) DeductHP(11,2)", helped},
      {"two helpers",
       {},
       {.amount = 8},
       "0",
       absorbed + " Qishou(7,73) DeductHP(7,3)",
       {.near = {helper}, .above = {helper}}},
      {"no more than it has", {}, {.amount = 6}, "3", "Qishou(11,73) DeductHP(11,3) DeductHP(12,3)", frail},
      {"the ally would die anyway", {}, {.amount = 7}, "4", "DeductHP(12,7)", frail},
      {"overspent shield", {{99, {30}}}, kBlow, "-20", "Qishou(12,99)", helped},
      Ignores("not for itself", helper, kBlow),
      Unguarded("diagonal", kBlow, {.far = {helper}}),
      Unguarded("a target itself", {.alsoCovers = 11}, helped),
      Unguarded("avoided", kAvoided, helped),
  });
}

TEST(DefencePassives, DisablingStatusesStopTheCounterAttack) {
  const struct {
    SkillSID sid;
    // True if area hits lose their counter-attack as well, not just main blows.
    bool anyCardAttack;
    // True if the status also works when an ally holds it, here one on the diagonal.
    bool wholeSide;
  } statuses[] = {{2003, false, false}, {2024, false, false}, {2004, true, false},
                  {2007, true, false},  {401, false, true},   {410, false, true}};
  const auto outcome = [](bool stopped) { return stopped ? "10 no-counter" : "10"; };
  for (const auto& [sid, anyCardAttack, wholeSide] : statuses) {
    SCOPED_TRACE(sid);
    Check({
        {"main blow", {{sid}}, kBlow, outcome(true), "DeductHP(12,10)"},
        {"area hit", {{sid}}, kSplash, outcome(anyCardAttack), "DeductHP(12,10)"},
        {"held by an ally", {}, kBlow, outcome(wholeSide), "DeductHP(12,10)", {.far = {{sid}}}},
        Ignores("spell", {sid, {50}}, kPhysicalSpell),
    });
  }
  // Statuses differ in what else they do: 2007 also acts as a percentage shield, and 401 puts the
  // holder's other defences to rest, so neither the parry nor the thorns respond. 2003 leaves them
  // working.
  Check({
      {"stone is a shield too", {{2007, {47}}}, {100, kMagic}, "52 no-counter", "DeductHP(12,52)"},
      {"a sleeper's own defences rest", {{401}, {132}, {97, {50}}}, kBlow, "10 no-counter", "DeductHP(12,10)"},
      {"a frozen card's do not", {{2003}, {132}}, kBlow, "0 parried no-counter", "Qishou(12,132)"},
  });
}

// Both skills ward the defender while it takes the hit. After the skill is lost, the ward left by
// 135 stays and that of 2039 is lifted.
TEST(DefencePassives, AWardOutlastsItsSkillUnlessItIsTheSecondHolyShield) {
  for (const SkillSID sid : {135, 2039}) {
    SCOPED_TRACE(sid);
    Arena arena;
    // Stage does not read the expected texts, so they can stay empty.
    Stage(arena, {"", {{sid}}, kMagicBlow, "", ""});
    Land(arena, kMagicBlow);
    Card& defender = arena.card(kDefender);
    arena.Run([&](ActionResult* result) { defender.LoseSkill(defender.FindSkill(sid), result); });
    EXPECT_EQ(defender.canGainSkill(), sid == 2039);
  }
}

}  // namespace
