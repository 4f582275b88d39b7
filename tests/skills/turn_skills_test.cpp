/*
 * Checks skills that act when a turn ends or starts, by comparing the text of their units. Stage
 * puts the skill's card among others, and PlayRound plays one round and keeps what the end of side
 * 1's turn produced. Check runs the tables: each SID gets its own Arena, but its rounds follow
 * each other in that one, so that spent uses and changed hit points carry on. Timeline serves
 * skills that count turns and files units under the turn that caused them. Other tests read
 * bonuses or count draws on the arena itself.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "engine/Text.h"
#include "support/Arena.h"

namespace {

// A code is a SID followed by three more digits, so 2010001 appears in the units as 2010.
constexpr int kCannotHeal = 2010001;
constexpr int kHolyShield = 2020001;
constexpr int kSealed = 2005001;
constexpr int kFrozen = 2003001;

using Board = std::vector<std::pair<int, Fighter>>;

const Fighter kEnemy{.side = 2};
const Fighter kHiddenEnemy{.side = 2, .faceUp = false};
// Wounded on purpose: a healing skill that passes this card by does so because it is face down,
// not because it is full.
const Fighter kHiddenAlly{.hp = 1, .maxHp = 10, .faceUp = false};
// The exposed cards are the enemies 0 and 3 and the ally 1, so 2 and 4 are absent from the
// expected texts.
const Board kCrowd = {{0, kEnemy}, {1, {}}, {2, kHiddenEnemy}, {3, kEnemy}, {4, kHiddenAlly}};
const Board kNobodyExposed = {{2, kHiddenEnemy}, {4, kHiddenAlly}};

// The skill's card stands on cell 12 with 50 of 100 hit points.
void Stage(Arena& arena, const std::vector<int>& skills, const Board& others) {
  arena.Place(12, {.skills = skills, .hp = 50, .maxHp = 100});
  for (const auto& [cell, fighter] : others) arena.Place(cell, fighter);
  arena.Start();
}

// Plays a round and answers what happened at the end of side 1's turn, as the screen plays it: the units appended
// before the hand-off, which may share a sync code with them.
std::string PlayRound(Arena& arena) {
  const Units units = arena.Skip();
  // Passes side 2's turn, so that the next call starts with side 1 again. Its units are dropped.
  arena.Skip();
  // A multiset, because the same text can occur more than once; each match in the playback uses up
  // one copy.
  std::multiset<std::string> turnEnd;
  std::istringstream appended(units.appended);
  for (std::string unit; appended >> unit && !unit.starts_with("HandOff");) turnEnd.insert(unit);
  std::string played;
  std::istringstream groups(units.playback);
  for (std::string group; groups >> group;) {
    std::vector<std::string> members;
    SplitString(group, members, "+");
    std::string kept;
    for (const std::string& unit : members) {
      const auto found = turnEnd.find(unit);
      // Drops what came after the hand-off even if it shares a group. Appended "A B HandOff C"
      // with the playback "A+C B HandOff" gives "A B".
      if (found == turnEnd.end()) continue;
      turnEnd.erase(found);
      kept.append(kept.empty() ? "" : "+").append(unit);
    }
    if (!kept.empty()) played.append(played.empty() ? "" : " ").append(kept);
  }
  return played;
}

struct Case {
  const char* name;
  std::vector<SkillSID> sids;
  std::vector<int> val;
  Board others;
  // One text for each round, in order; an empty one means that the turn's end must bring nothing.
  std::vector<std::string> rounds;  // "#" stands for the SID
};

void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    for (const SkillSID sid : c.sids) {
      SCOPED_TRACE(c.name + (", SID " + std::to_string(sid)));
      Arena arena;
      Stage(arena, {arena.Skill(sid, c.val)}, c.others);
      // Taken by value, since the replacement would otherwise spoil the pattern for the next SID.
      for (std::string units : c.rounds) {
        while (units.find('#') != std::string::npos) units.replace(units.find('#'), 1, std::to_string(sid));
        EXPECT_EQ(PlayRound(arena), units);
      }
    }
  }
}

TEST(TurnSkills, DamageAtTheEndOfTheTurn) {
  const std::vector<SkillSID> storms = {57, 63, 177, 183};
  const Board immune = {{0, {.side = 2, .skills = {135001}}}};
  const Board shielded = {{0, {.side = 2, .skills = {kHolyShield}}}};
  // SID 135 stops the four storms but not the drain of 60, while the holy shield stops the damage
  // of 58, 60 and 62. The drain heals 5 for each enemy it reaches and not for damage done: 10 for
  // two enemies, and still 5 for one behind a shield.
  Check({
      {"every exposed enemy",
       storms,
       {5},
       kCrowd,
       {"Qishou(12,#) Skill(0,#,12)+Skill(3,#,12) DeductHP(0,5)+DeductHP(3,5)"}},
      {"magic", storms, {5}, immune, {"Qishou(12,#) Skill(0,#,12) Qishou(0,135)"}},
      {"no values", {57}, {}, {{0, kEnemy}}, {"Qishou(12,#) Skill(0,#,12)"}},
      {"both sides",
       {58, 62},
       {5},
       kCrowd,
       {"Qishou(12,#) Skill(0,#,12)+Skill(1,#,12)+Skill(3,#,12) DeductHP(0,5)+DeductHP(1,5)+DeductHP(3,5)"}},
      {"piercing",
       {58, 62},
       {5},
       {{0, {.side = 2, .skills = {2039001}}}},
       {"Qishou(12,#) Skill(0,#,12) DeductHP(0,5)"}},
      {"holy shield", {58, 62}, {5}, shielded, {"Qishou(12,#) Skill(0,#,12) Qishou(0,2020)"}},
      {"drain",
       {60},
       {5},
       kCrowd,
       {"Skill(0,#,12)+Skill(3,#,12) DeductHP(0,5)+DeductHP(3,5) Qishou(12,#) AddHP(12,10)"}},
      {"drain pierces", {60}, {5}, immune, {"Skill(0,#,12) DeductHP(0,5) Qishou(12,#) AddHP(12,5)"}},
      {"drain heals regardless", {60}, {5}, shielded, {"Skill(0,#,12) Qishou(0,2020) Qishou(12,#) AddHP(12,5)"}},
      {"nobody to act on", {57, 58, 60, 61, 62, 63, 112, 114, 116, 125, 177, 183}, {5, 5}, kNobodyExposed, {""}},
  });
}

TEST(TurnSkills, AHitIsACardAttackButNoMainBlow) {
  Arena arena;
  // SID 176 throws 7 back and its card loses nothing. SID 80 stays silent although its first value
  // is 100, and that silence is the sign that the hit does not count as a main blow.
  Stage(arena, {arena.Skill(57, {5})},
        {{0, {.side = 2, .skills = {arena.Skill(176, {7})}}},
         {4, {.side = 2, .skills = {arena.Skill(80, {100, 1, kCannotHeal})}}}});
  EXPECT_EQ(PlayRound(arena), "Qishou(12,57) Skill(0,57,12)+Skill(4,57,12) Qishou(0,176)+DeductHP(4,5) DeductHP(12,7)");
}

TEST(TurnSkills, AttackGrowsUpToItsUseLimit) {
  // Attack starts at 10. With {3, 2}, SID 115 reaches 13, then 16, and is spent. SID 114 takes 3
  // from each of two exposed enemies and gives its own card 6. For SID 113 the values are the hit
  // points paid and the attack gained, so its 3 is no use limit.
  Check({
      {"own", {115}, {3, 2}, kCrowd, {"Qishou(12,#) ATKChanged(12,13,#)", "Qishou(12,#) ATKChanged(12,16,#)", ""}},
      {"an ally's", {112}, {3, 1}, kCrowd, {"Qishou(12,#) Skill(1,#,12) ATKChanged(1,13,#)", ""}},
      {"drained",
       {114},
       {3, 1},
       kCrowd,
       {"Skill(0,#,12)+Skill(3,#,12) ATKChanged(0,7,#)+ATKChanged(3,7,#) Qishou(12,#) ATKChanged(12,16,#)", ""}},
      {"no limit given", {112, 114, 115}, {3}, kCrowd, {""}},
      {"paid for in hit points",
       {113},
       {4, 3},
       kCrowd,
       {"Qishou(12,#) DeductHP(12,4) ATKChanged(12,13,#)", "Qishou(12,#) DeductHP(12,4) ATKChanged(12,16,#)"}},
  });
}

TEST(TurnSkills, DrainedAttackIsABuffAndTheRestIsLasting) {
  Arena arena;
  // The amounts differ so that each sum points to its skills: 1 for the ally from 112, 2 + 4 from
  // 113 and 115, and 3 + 3 drained by 114.
  Stage(arena, {arena.Skill(112, {1, 1}), arena.Skill(113, {0, 2}), arena.Skill(114, {3, 1}), arena.Skill(115, {4, 1})},
        kCrowd);
  PlayRound(arena);
  EXPECT_EQ(arena.card(1).bonus1, 1);
  EXPECT_EQ(arena.card(12).bonus1, 2 + 4);
  EXPECT_EQ(arena.card(12).bonus2, 6);
  EXPECT_EQ(arena.card(0).bonus2, -3);
}

TEST(TurnSkills, ATurnWithoutTargetsSpendsNoUse) {
  Arena arena;
  Stage(arena, {arena.Skill(112, {3, 1}), arena.Skill(114, {2, 1})}, kNobodyExposed);
  PlayRound(arena);
  // Exposes an enemy and an ally. Each skill has a single use, so neither could act now if the
  // empty round had spent it.
  arena.card(2).faceUp = arena.card(4).faceUp = true;
  EXPECT_EQ(arena.Skip().Only({"Qishou"}), "Qishou(12,112) Qishou(12,114)");
}

TEST(TurnSkills, JiLiShufflesWithOneDrawPerAlly) {
  Arena arena;
  Stage(arena, {arena.Skill(112, {3, 1})}, {{0, {}}, {1, {}}, {2, {}}, {24, kEnemy}});
  // The orders follow from taking each draw modulo 3 as the place to swap with places 0, 1 and 2
  // in turn: 5 gives 2, 3 gives 0 and 2 gives 2. Card 1 ends up first and is chosen.
  arena.Draw({5, 3, 2});  // 0 1 2 -> 2 1 0 -> 1 2 0 -> 1 2 0
  const int before = arena.draws();
  // Called directly, so that the draws counted are those of this turn end alone and not of a whole
  // command.
  const Units units = arena.Run([&](ActionResult* result) { arena.card(12).OnTurnEnd(result, false, 0); });
  EXPECT_EQ(units, "Qishou(12,112) Skill(1,112,12) ATKChanged(1,13,112)");
  EXPECT_EQ(arena.draws() - before, 3);
}

TEST(TurnSkills, Healing) {
  // Card 0 lacks 1 hit point and so gains 1 of the 4. Card 3 has the fewest of those that could be
  // healed but is full, as no maximum is given. Card 4 bears the ban, 5 is face down and 6 is an
  // enemy. Cards 1 and 2 tie at 3, so 1 goes first, and once it has 7 the turn is 2's.
  const Board ward = {{0, {.hp = 9, .maxHp = 10}},
                      {1, {.hp = 3, .maxHp = 10}},
                      {2, {.hp = 3, .maxHp = 8}},
                      {3, {.hp = 2}},
                      {4, {.skills = {kCannotHeal}, .hp = 1, .maxHp = 10}},
                      {5, kHiddenAlly},
                      {6, {.side = 2, .hp = 1, .maxHp = 10}}};
  // The skill's own card has 50 of 100 hit points and still gets nothing from 61 and 116, which
  // act on other allies.
  Check({
      {"every ally it can",
       {61},
       {4},
       ward,
       {"Qishou(12,#) Skill(0,#,0)+Skill(1,#,0)+Skill(2,#,0) AddHP(0,1)+AddHP(1,4)+AddHP(2,4)"}},
      {"the first of the weakest",
       {116},
       {4},
       ward,
       {"Qishou(12,#) Skill(1,#,12) AddHP(1,4)", "Qishou(12,#) Skill(2,#,12) AddHP(2,4)"}},
      {"no ally is wounded", {61, 116}, {4}, kCrowd, {""}},
      {"itself, until full", {117, 2019}, {30}, kCrowd, {"Qishou(12,#) AddHP(12,30)", "Qishou(12,#) AddHP(12,20)", ""}},
  });
}

TEST(TurnSkills, RegenerationNeedsALivingCardThatCanBeHealed) {
  Arena arena;
  // SID 113 costs all 50 hit points, so card 12 is dead before it could regenerate. Card 0 lives
  // but bears the ban on healing.
  Stage(arena, {arena.Skill(2019, {5}), arena.Skill(113, {50})},
        {{0, {.skills = {arena.Skill(117, {5}), kCannotHeal}, .hp = 1, .maxHp = 10}}, {24, kEnemy}});
  EXPECT_EQ(arena.Skip().Only({"Qishou", "AddHP", "Dead"}), "Qishou(12,113) Dead(12,0)");
}

TEST(TurnSkills, SimultaneousSkillsPlayPassByPassBeforeTheRest) {
  Arena arena;
  const int grow = arena.Skill(115, {3, 9});
  // Each call to arena.Skill makes a new code, so this one is kept and handed to several cards.
  const int mend = arena.Skill(117, {5});
  // Leaves room for healing, so that cards 1 and 2 can be silent only because of their statuses.
  const auto wounded = [](const std::vector<int>& skills) { return Fighter{.skills = skills, .hp = 50, .maxHp = 100}; };
  Stage(arena, {arena.Skill(2019, {1}), mend, grow},
        {{0, wounded({mend})}, {1, wounded({mend, kFrozen})}, {2, wounded({mend, kSealed})}, {24, kEnemy}});
  // Card 0 ends the first pass, so the second starts beside the first's effects, and the rest where the fifth began.
  EXPECT_EQ(PlayRound(arena),
            "Qishou(12,115)+Qishou(0,117) ATKChanged(12,13,115)+AddHP(0,5) Qishou(12,117)+Qishou(12,2019) "
            "AddHP(12,5)+AddHP(12,1)");
}

TEST(TurnSkills, QuSanRollsOnceForEachAfflictedAlly) {
  Arena arena;
  Stage(arena, {arena.Skill(125, {40}), kCannotHeal},
        {{0, {.skills = {kCannotHeal}}},
         {1, {.skills = {kHolyShield}}},
         {2, {.skills = {kSealed, kHolyShield, kCannotHeal}}},
         {24, {.side = 2, .skills = {kCannotHeal}}}});
  // Against a chance of 40, the 41 fails for card 0 and the 40 succeeds for card 2, which loses
  // both afflictions and keeps its shield.
  arena.Roll({41, 40});
  const Units units = arena.Run([&](ActionResult* result) { arena.card(12).OnTurnEnd(result, false, 0); });
  EXPECT_EQ(units.playback, "Qishou(12,125) Skill(0,125,12)+Skill(2,125,12) RemoveBuff(2,2005) RemoveBuff(2,2010)");
  // No roll is spent on card 1, which has only the shield, on the skill's own card or on the
  // enemy.
  EXPECT_EQ(arena.draws(), 2);
}

// What the cards do, by the turn whose command brought it about: that turn's end and the next one's start. The
// face-down card on cell 12 is turned over in `openTurn`.
std::map<int, std::string> Timeline(Arena& arena, int openTurn, int lastTurn) {
  std::map<int, std::string> timeline;
  // The counter is stepped here and not read again from the battle, so each command has to pass
  // exactly one turn.
  for (int turn = arena.battle().turn; turn <= lastTurn; ++turn) {
    const Units units = turn == openTurn ? arena.Open(12) : arena.Skip();
    const std::string shown = units.Only({"Qishou", "Skill", "DeductHP", "ATKChanged", "RemoveBuff"});
    if (!shown.empty()) timeline[turn] = shown;
  }
  return timeline;
}

TEST(TurnSkills, SkillsThatCountFromTheirCardsEntry) {
  const std::string rise = "Qishou(12,56) ATKChanged(12,15,56)";
  const std::string fall = "ATKChanged(12,10,56)";
  const std::string doom = "Qishou(12,59) Skill(0,59,12) DeductHP(0,5) Skill(24,59,12) DeductHP(24,5)";
  const struct {
    const char* name;
    SkillSID sid;
    std::vector<int> val;
    int side;
    int openTurn;
    // A round is two turns. With {2, 5} and the card opened on turn 1, the flood comes at the
    // start of turn 3 and is filed under 2, the ebb at the end of turn 3 under 3, and both return
    // four turns later. Doom opened on turn 3 falls under 4 after one round and under 6 after two.
    std::map<int, std::string> timeline;
  } cases[] = {
      {"tide every second round", 56, {2, 5}, 1, 1, {{2, rise}, {3, fall}, {6, rise}, {7, fall}}},
      {"tide of a later card", 56, {2, 5}, 1, 3, {{4, rise}, {5, fall}, {8, rise}}},
      {"no ebb without a flood, side 1", 56, {1, 5}, 1, 5, {{6, rise}, {7, fall}, {8, rise}}},
      {"no ebb without a flood, side 2", 56, {2, 5}, 2, 2, {{5, rise}, {6, fall}}},
      {"tide without a period", 56, {}, 1, 1, {}},
      {"doom strikes once", 59, {1, 5}, 1, 3, {{4, doom}}},
      {"doom after two rounds", 59, {2, 5}, 1, 3, {{6, doom}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Arena arena;
    arena.Place(12, {.side = c.side, .skills = {arena.Skill(c.sid, c.val)}, .faceUp = false});
    arena.Place(0, {});
    arena.Place(24, {.side = 2, .skills = {2039001}});
    arena.Start();
    EXPECT_EQ(Timeline(arena, c.openTurn, 8), c.timeline);
  }
}

TEST(TurnSkills, ATideInterruptedByAStatusLeavesTheAttackAsItWas) {
  for (const int frozenAt : {2, 3}) {  // over the flood, over the ebb
    SCOPED_TRACE(frozenAt);
    Arena arena;
    Stage(arena, {arena.Skill(56, {2, 5})}, {{24, kEnemy}});
    Timeline(arena, 0, frozenAt - 1);
    arena.Give(12, kFrozen, 1);
    Timeline(arena, 0, 7);
    // A missed flood must not be followed by a loss of 5, nor may a missed ebb leave the 5 behind.
    EXPECT_EQ(arena.card(12).Attack(), 10);
  }
}

TEST(TurnSkills, TheBombGoesOffAtTheEndOfItsHoldersLastTurnEvenWhenSealed) {
  Arena arena;
  const int bomb = arena.Skill(3017, {20, 6});
  arena.Place(12, {.side = 2, .skills = {kSealed}});
  arena.Place(13, kEnemy);
  arena.Place(11, kHiddenEnemy);
  arena.Place(17, {.skills = {kHolyShield}});
  arena.Place(7, {});
  arena.Place(6, {});
  arena.Start();
  // Four turns from turn 1 make turn 4 the last, and that is a turn of the holder's side.
  arena.Give(12, bomb, 4);
  EXPECT_TRUE(Timeline(arena, 0, 3).empty());
  // The holder loses 20 and the exposed cards beside it 6, whichever side they are on. The
  // face-down 11 and the diagonal 6 are spared, and the holy shield on 17 does not help.
  EXPECT_EQ(arena.Skip().playback,
            "Skill(12,3017,12) DeductHP(12,20) RemoveBuff(12,3017) DeductHP(7,6)+DeductHP(17,6)+DeductHP(13,6) "
            "Round(0,2) RemoveBuff(12,3017)");
}

}  // namespace
