/*
 * Gives single statuses to card 0 and checks the units they report, the stats they leave and what
 * is restored when they go. The table kStatuses holds one row per behaviour, and ForEachStatus
 * runs a test on each of its SIDs with a fresh Arena. Expected strings keep '#' where the SID
 * belongs until For fills it in. The later tests combine statuses by hand to show how they add up,
 * stack, tick and expire.
 */
#include <gtest/gtest.h>

#include "support/Arena.h"

namespace {

// Card 0 has attack 9, move range 3 and attack range 2.
void Stage(Arena& arena, const std::vector<int>& skills = {}) {
  // These numbers are repeated as the defaults of Stats and in the restoring strings such as
  // kMoveBack, so all of them must change together.
  arena.Place(0, {.skills = skills, .attack = 9, .range = 2, .move = 3});
  arena.Place(24, {.side = 2});
  arena.Start();
}

// Takes the code that Skill returned, not the SID, and gathers the units of the loss through Run.
Units Lose(Arena& arena, int code) {
  return arena.Run([&](ActionResult* result) { arena.card(0).LoseSkill(code, result); });
}

// Puts the SID in place of each "#".
std::string For(SkillSID sid, std::string units) {
  // Ends because the digits put in never contain another '#'.
  for (size_t at; (at = units.find('#')) != std::string::npos;) units.replace(at, 1, std::to_string(sid));
  return units;
}

// The defaults are the card's untouched values, so a row names only what its status changes, and
// Stats{} means fully restored.
struct Stats {
  bool operator==(const Stats&) const = default;
  // Lets GoogleTest print readable values when a comparison fails.
  friend std::ostream& operator<<(std::ostream& out, const Stats& stats) {
    return out << "attack " << stats.attack << ", move " << stats.move << ", range " << stats.range;
  }

  int attack = 9;
  int move = 3;
  int range = 2;
};

Stats StatsOf(const Card& card) { return {card.Attack(), card.MoveRange(), card.AttackRange()}; }

struct StatusCase {
  const char* name;
  std::vector<SkillSID> sids;
  std::vector<int> val;
  Stats held;
  // Changes are reported as the resulting value, not the difference: a slow of 1 shows a move
  // range of 2.
  std::string gain;
  std::string loss;
  // Not the same as a shorter move: 2037 raises it from 3 to 5 and still counts, while 2006
  // without values changes nothing and does not.
  bool hindersMovement = false;
};

// These strings must stay above kStatuses, which copies them while the file's globals are
// initialised in order of definition.
const std::string kAdd = "AddBuff(0,#,4)";
const std::string kRemove = "RemoveBuff(0,#)";
const std::string kMoveBack = kRemove + " MoveStepChanged(0,3,#)";
const std::string kRangeBack = kRemove + " ATKStepChanged(0,2,#)";
const std::string kAttackBack = kRemove + " ATKChanged(0,9,#)";
const std::string kPinned = kAdd + " ATKStepChanged(0,0,#) MoveStepChanged(0,0,#)";

// A share is rounded down before it is taken off: 30 percent of 9 is 2.7, so 2 goes and 7 stays.
// Attack stops at 1 and move at 0, however large the value. The planted row reports nothing on its
// loss, though the stats do come back.
const StatusCase kStatuses[] = {
    {"unseen", {131, 134, 166, 2021}, {1}, {}, "", ""},
    {"flag", {2005, 2010}, {1}, {}, kAdd, kRemove},
    {"shield", {2020, 2039, 2043, 3025, 3027}, {1}, {}, kAdd, kRemove},
    {"each turn", {403, 404, 406, 2038, 2001, 2012, 2013, 2014, 2017, 2019, 3017}, {1}, {}, kAdd, kRemove},

    {"rooted", {2002, 2044}, {2}, {.move = 0}, kAdd + " MoveStepChanged(0,0,#)", kMoveBack, true},
    {"move fixed", {2037, 3004}, {5}, {.move = 5}, kAdd + " MoveStepChanged(0,5,#)", kMoveBack, true},
    {"move fixed, no values", {2037}, {}, {.move = 0}, kAdd + " MoveStepChanged(0,0,#)", kMoveBack, true},
    {"slowed", {4004, 2006, 3013, 2040, 2041}, {1}, {.move = 2}, kAdd + " MoveStepChanged(0,2,#)", kMoveBack, true},
    {"slowed past 0", {2006}, {7}, {.move = 0}, kAdd + " MoveStepChanged(0,0,#)", kMoveBack, true},
    {"slowed, no values", {2006}, {}, {}, kAdd + " MoveStepChanged(0,3,#)", kMoveBack},
    {"hastened", {2023, 2042}, {2}, {.move = 5}, kAdd + " MoveStepChanged(0,5,#)", kMoveBack},
    {"range fixed", {3011}, {1}, {.range = 1}, kAdd + " ATKStepChanged(0,1,#)", kRangeBack},
    {"range raised", {0}, {1}, {.range = 3}, kAdd + " ATKStepChanged(0,3,#)", kRangeBack},

    {"stronger", {2015, 3003, 3005, 3024, 3030}, {4}, {.attack = 13}, kAdd + " ATKChanged(0,13,#)", kAttackBack},
    {"weaker", {2011, 2016}, {4}, {.attack = 5}, kAdd + " ATKChanged(0,5,#)", kAttackBack},
    {"weaker past 1", {2011}, {40}, {.attack = 1}, kAdd + " ATKChanged(0,1,#)", kAttackBack},
    {"weaker by a share", {2008, 402}, {30}, {.attack = 7}, kAdd + " ATKChanged(0,7,#)", kAttackBack},
    {"slowed and weaker",
     {3015},
     {1, 50},
     {.attack = 5, .move = 2},
     kAdd + " ATKChanged(0,5,#) MoveStepChanged(0,2,#)",
     kAttackBack + " MoveStepChanged(0,3,#)",
     true},

    {"disabled", {2003, 2004, 2007, 401, 410}, {1}, {9, 0, 0}, kPinned, kRangeBack + " MoveStepChanged(0,3,#)", true},
    {"planted", {2018}, {1}, {9, 0, 0}, kPinned, "", true},
    {"shocked", {2024}, {1}, {}, kAdd + " ATKStepChanged(0,2,#)", kRangeBack},
};

// Calls `test` with an arena that has not been started, so that each test can stage its own skills
// first.
template <class Test>
void ForEachStatus(Test test) {
  for (const StatusCase& c : kStatuses) {
    for (const SkillSID sid : c.sids) {
      SCOPED_TRACE(For(sid, c.name + std::string(", SID #")));
      Arena arena;
      test(arena, c, sid);
    }
  }
}

TEST(Statuses, ReportWhatTheyChangeAndRestoreIt) {
  ForEachStatus([](Arena& arena, const StatusCase& c, SkillSID sid) {
    const int code = arena.Skill(sid, c.val);
    Stage(arena);
    EXPECT_EQ(arena.Give(0, code, 4), For(sid, c.gain));
    EXPECT_EQ(StatsOf(arena.card(0)), c.held);
    EXPECT_EQ(arena.card(0).bonus1, 0) << "a revive would clear it before the status takes it back";
    EXPECT_EQ(Lose(arena, code), For(sid, c.loss));
    // Checked for silent statuses too, where the empty loss string would say nothing about the
    // stats.
    EXPECT_EQ(StatsOf(arena.card(0)), Stats{});
  });
}

TEST(Statuses, SuperArmourRefusesExactlyThoseThatHinderMovement) {
  for (const SkillSID armour : {131, 134}) {
    ForEachStatus([&](Arena& arena, const StatusCase& c, SkillSID sid) {
      const int code = arena.Skill(sid, c.val);
      Stage(arena, {arena.Skill(armour)});
      // A refused status is added, stopped and removed again. For 2002 against armour 131 this
      // reads AddBuff(0,2002,4) Qishou(0,131) RemoveBuff(0,2002); the armour's SID is filled in
      // first, the status's SID by the outer For.
      const std::string refusal = kAdd + For(armour, " Qishou(0,#) ") + kRemove;
      EXPECT_EQ(arena.Give(0, code, 4), For(sid, c.hindersMovement ? refusal : c.gain));
      EXPECT_EQ(StatsOf(arena.card(0)), c.hindersMovement ? Stats{} : c.held);
    });
  }
}

TEST(Statuses, ARangeIsReportedWithTheOtherStatusesCounted) {
  Arena arena;
  const int slowed = arena.Skill(2006, {1});
  const int rooted = arena.Skill(2002);
  Stage(arena, {arena.Skill(2023, {3})});
  arena.Give(0, rooted);
  // The slow alone would leave 3 + 3 - 1 = 5, but the root still holds the card at 0. The 5
  // appears once the root is lost.
  EXPECT_EQ(arena.Give(0, slowed, 2), "AddBuff(0,2006,2) MoveStepChanged(0,0,2006)");
  EXPECT_EQ(Lose(arena, rooted), "RemoveBuff(0,2002) MoveStepChanged(0,5,2002)");
}

TEST(Statuses, AShareIsTakenOfTheBaseAttack) {
  Arena arena;
  const int weakened = arena.Skill(2008, {50});
  const int blessed = arena.Skill(3030, {11});
  Stage(arena);
  arena.Give(0, blessed);
  // Half of the base 9 is 4, so 9 + 11 - 4 = 16. Half of the raised 20 would have given 10.
  EXPECT_EQ(arena.Give(0, weakened).Only({"ATKChanged"}), "ATKChanged(0,16,2008)");
  Lose(arena, blessed);
  EXPECT_EQ(Lose(arena, weakened).Only({"ATKChanged"}), "ATKChanged(0,9,2008)");
}

TEST(Statuses, StacksFromOneSourceAreUndoneAtOnce) {
  const struct {
    SkillSID sid;
    const char* third;
    const char* left;  // with the other source's instance still held
  } cases[] = {
      {2015, "AddBuff(0,2015,4) ATKChanged(0,15,2015)", "RemoveBuff(0,2015) ATKChanged(0,11,2015)"},
      {2016, "AddBuff(0,2016,4) ATKChanged(0,3,2016)", "RemoveBuff(0,2016) ATKChanged(0,7,2016)"},
      {2011, "", "RemoveBuff(0,2011) ATKChanged(0,7,2011)"},  // only refreshed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sid);
    Arena arena;
    const int code = arena.Skill(c.sid, {2});
    Stage(arena);
    arena.Give(0, code, 4, 1);
    arena.Give(0, code, 4, 1);
    // Three instances of 2 from source 1 make 9 + 6 = 15 for 2015 and 9 - 6 = 3 for 2016, but 2011
    // counts once per source.
    EXPECT_EQ(arena.Give(0, code, 4, 1), c.third);
    arena.Give(0, code, 4, 2);
    // One loss takes away everything from source 1 and leaves the single 2 from source 2, hence 11
    // or 7.
    EXPECT_EQ(Lose(arena, code), c.left);
  }
}

TEST(Statuses, DamageOverTimeTicksAtItsCardsTurnsUntilItExpires) {
  for (const SkillSID sid : {403, 404, 406, 2038, 2001, 2012, 2013, 2014, 2017}) {
    SCOPED_TRACE(sid);
    Arena arena;
    const int code = arena.Skill(sid, {4});
    Stage(arena);
    arena.Give(0, code, 4);
    // Turns alternate between the sides, so only every second skip ticks. A duration of 4 gives
    // two ticks, and the status goes with the second.
    for (const char* units : {"", "DeductHP(0,4)", "", "DeductHP(0,4) RemoveBuff(0,#)", "", ""}) {
      EXPECT_EQ(arena.Skip().Only({"DeductHP", "RemoveBuff"}), For(sid, units));
    }
  }
}

TEST(Statuses, DamageOverTimeWithOtherStatuses) {
  const struct {
    const char* name;
    std::vector<SkillSID> gained;  // in this order, from one source, each with the value 4
    const char* tick;
  } cases[] = {
      {"burns stack", {2014, 2014, 2014}, "DeductHP(0,12)"},
      {"poisons stack", {2017, 2017}, "DeductHP(0,8)"},
      {"plain ones do not", {2013, 2013, 403, 403}, "DeductHP(0,4) DeductHP(0,4)"},
      {"no shield helps", {2020, 2038, 2001}, "DeductHP(0,4) DeductHP(0,4)"},
      {"frozen", {2003, 2038, 2001}, "DeductHP(0,4) DeductHP(0,4)"},
      {"sealed", {2005, 2038, 2001}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Arena arena;
    Stage(arena);
    for (const SkillSID sid : c.gained) {
      const bool held = arena.card(0).hasSkill(sid);
      // Something is appended only when the SID is new to the card, even for burns and poisons,
      // whose repeats still add to the damage.
      EXPECT_EQ(arena.Give(0, arena.Skill(sid, {4})).appended.empty(), held);
    }
    // The first skip brings no tick, so it is passed before the one that is checked.
    arena.Skip();
    EXPECT_EQ(arena.Skip().Only({"DeductHP"}), c.tick);
  }
}

}  // namespace
