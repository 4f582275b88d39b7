/*
 * Checks which action the default computer player picks on small hand-built boards and how many
 * random numbers it draws on the way. Many cases are rows of Position: ExpectDecisions sets each
 * one up in a fresh Arena, asks for a decision and carries it out, and its callback asks either
 * the whole cascade, through Decide, or a single stage. Further down, candidate lists are compared
 * as text, and rankings are tested by contests between two rivals that differ in chosen traits.
 * Draws are queued before the decision that consumes them, in the order of use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/DefalutAIProvider.h"
#include "support/Arena.h"

// Seeded battles replay only while every decision takes the same draws, so the cases count them too. A shuffle takes
// one for each candidate, which makes the count a check of the list that was chosen from.

namespace {

using AI = DefalutAIProvider;

constexpr SkillSID kPackFighter = 71;
constexpr SkillSID kCriticalHit = 119;
constexpr SkillSID kImmuneToBlows = 132;

// Gives an action as a word and its numbers, so that a table can state it as a string.
// MoveAndAttack 10 12 13 walks from 10 to 12 and strikes 13. Types without a case come out as
// JSON, so a failing row still shows what was chosen.
std::string Command(const AI::Decision& decision) {
  const auto action = decision->ConvertToAction();
  const std::string a = " " + std::to_string(action->a);
  const std::string b = " " + std::to_string(action->b);
  switch (action->Type()) {
    case ActionTypes::kSkip: return "Skip";
    case ActionTypes::kOpen: return "Open" + a;
    case ActionTypes::kMove: return "Move" + a + b;
    case ActionTypes::kAttack: return "Attack" + a + b;
    case ActionTypes::kMoveAndAttack: return "MoveAndAttack" + a + b + " " + std::to_string(action->c);
    default: return action->ToJsonString();
  }
}

AI::Decision Decide(Arena& arena, OwnerSides side = kSide1) {
  return BattleEngine::GetAIAction(&arena.battle(), side, AIType::kDefault);
}

// Side 1 is the side that decides. Skills are named by SID, and every card has a plain attack besides.
using Cards = std::vector<std::pair<int, Fighter>>;

// The loop copies each pair, so exchanging skills and sides leaves the caller's table as it was.
// ExpectDecisions depends on this: it places the same row twice, once with each side deciding.
void PlaceAll(Arena& arena, const Cards& cards, OwnerSides deciding = kSide1) {
  for (auto [cell, fighter] : cards) {
    for (int& skill : fighter.skills) skill = arena.Skill(skill, {100}, true);
    // Added after the loop because it is already an arena's number, not a SID to be exchanged.
    fighter.skills.push_back(arena.PlainAttack());
    fighter.side = fighter.side == 1 ? deciding : OtherSide(deciding);
    arena.Place(cell, fighter);
  }
}

const Fighter kRooted = {.move = 0};
const Fighter kWalker = {.move = 1};
const Fighter kHidden = {.faceUp = false};
const Fighter kEnemy = {.side = 2, .move = 0};
const Fighter kUnarmedEnemy = {.side = 2, .range = 0, .move = 0};
const Fighter kHiddenEnemy = {.side = 2, .faceUp = false};

// Rows are filled in by position, so one with walls but no queued draws needs an empty list in
// between. The order of the cards matters: the engine lists them as they were placed, and some
// ties go to the first.
struct Position {
  std::string name;
  Cards cards;
  std::string command;
  int draws;
  std::vector<long> queued = {};
  std::vector<int> walls = {};
  std::vector<int> grass = {};  // terrain that does nothing
};

void ExpectDecisions(const std::vector<Position>& positions,
                     const std::function<AI::Decision(Arena&, OwnerSides)>& decide = Decide) {
  for (const Position& position : positions) {
    for (const OwnerSides side : {kSide1, kSide2}) {
      SCOPED_TRACE(position.name + ", side " + std::to_string(side));
      Arena arena;
      PlaceAll(arena, position.cards, side);
      for (const int cell : position.walls) arena.Lay(cell, {.blocks = true});
      for (const int cell : position.grass) arena.Lay(cell, {});
      arena.Start();
      arena.battle().turn = side;
      for (const long draw : position.queued) arena.Draw({draw});

      const AI::Decision decision = decide(arena, side);
      EXPECT_EQ(Command(decision), position.command);
      // Read before the action is carried out, so that rolls made by the action itself are not
      // counted. Draws beyond the queued ones count too.
      EXPECT_EQ(arena.draws(), position.draws);
      EXPECT_EQ(arena.Act(*decision->ConvertToAction()).Only({"Error"}), "");
    }
  }
}

TEST(OpponentCascade, ASideThatCanNeitherMoveNorStrikeTurnsOverOrSkips) {
  // The board is five cells wide, so walls on 1 and 5 close the corner 0. With three hidden cards
  // and none exposed, a draw of 4 picks 4 % 3 = 1, the second in order, on cell 4. In the last row
  // an exposed card on 0 makes the draw needless: 20 is four steps from it, 2 just two.
  ExpectDecisions({
      {"no range at all", {{12, {.range = 0, .move = 0}}, {13, kEnemy}, {0, kHiddenEnemy}}, "Skip", 0},
      {"nothing in range", {{0, kRooted}, {24, kEnemy}, {20, kHiddenEnemy}}, "Skip", 0},
      {"walled in", {{0, kWalker}, {24, kEnemy}, {20, kHiddenEnemy}}, "Skip", 0, {}, {1, 5}},
      {"its only card lies under another", {{12, kWalker}, {12, kEnemy}, {13, {.side = 2, .hp = 1}}}, "Skip", 0},
      {"all its cards are face down", {{0, kHidden}, {4, kHiddenEnemy}, {20, kHiddenEnemy}}, "Open 4", 1, {4}},
      {"one of them is", {{0, kRooted}, {2, kHidden}, {24, kEnemy}, {20, kHiddenEnemy}}, "Open 20", 0},
  });
}

TEST(OpponentCascade, AKillingBlowComesFirst) {
  // An attack is 10 unless a row says otherwise, so a target with 10 hit points counts as killed
  // and one with 11 does not. The single draw in the first row shows that the latter was no
  // candidate.
  ExpectDecisions({
      {"before turning over, whatever the counter blow",
       {{12, {.hp = 5, .move = 0}},
        {11, {.side = 2, .hp = 11, .range = 0}},
        {13, {.side = 2, .hp = 10, .attack = 50}},
        {0, kHidden}},
       "Attack 12 13",
       1},
      {"after a walk", {{10, {.move = 2}}, {13, {.side = 2, .hp = 10}}}, "MoveAndAttack 10 12 13", 1},
      {"by the weaker of two cards that can deal it",
       {{11, {.attack = 30, .move = 0}}, {13, {.attack = 20, .move = 0}}, {12, {.side = 2, .hp = 20}}},
       "Attack 13 12",
       2},
      {"but not on a card without hit points",
       {{12, kRooted}, {11, {.side = 2, .hp = 0, .maxHp = 10}}, {13, kEnemy}},
       "Attack 12 13",
       1},
      {"nor on a face-down card",
       {{12, kRooted}, {11, kEnemy}, {13, {.side = 2, .hp = 1, .faceUp = false}}, {0, kHidden}},
       "Attack 12 11",
       1},
  });
}

TEST(OpponentCascade, WhenOnlyTheEnemyHidesCards) {
  // The approach costs two draws: one for the only pair of mover and target, one for cell 1, the
  // only cell closer to 4. A third would mean that a roll was made. The unarmed row shows that the
  // side skips even though a hidden card could be turned over.
  ExpectDecisions({
      {"a side without a weapon stays put", {{12, {.range = 0}}, {24, kEnemy}, {0, kHiddenEnemy}}, "Skip", 0},
      {"a hidden card is struck first", {{12, kRooted}, {11, kUnarmedEnemy}, {13, kHiddenEnemy}}, "Attack 12 13", 1},
      {"else an exposed one, ranged first and heedless of death",
       {{12, {.hp = 1, .move = 0}}, {11, kUnarmedEnemy}, {13, {.side = 2, .range = 2}}, {0, kHiddenEnemy}},
       "Attack 12 13",
       2},
      {"else it approaches, without a roll", {{0, kWalker}, {4, kEnemy}, {24, kHiddenEnemy}}, "Move 0 1", 2},
      {"else it turns the enemy's card over", {{0, kWalker}, {24, kHiddenEnemy}}, "Open 24", 0},
  });
}

TEST(OpponentCascade, TheNumbersOfHiddenCardsDecideBetweenTurningOverAndStriking) {
  // Names give the deciding side's hidden cards against the enemy's. Against none, one is enough
  // to turn a card over; against 1, a surplus of one still strikes and a surplus of two turns
  // over. When the enemy hides more, a hidden card is struck before the exposed one on 13, even
  // the side's own.
  ExpectDecisions({
      {"1 against 0", {{12, kRooted}, {13, kEnemy}, {0, kHidden}}, "Open 0", 0},
      {"1 against 1", {{12, kRooted}, {13, kEnemy}, {0, kHidden}, {11, kHiddenEnemy}}, "Attack 12 13", 1},
      {"2 against 1", {{12, kRooted}, {13, kEnemy}, {0, kHidden}, {6, kHidden}, {11, kHiddenEnemy}}, "Attack 12 13", 1},
      {"3 against 1",
       {{12, kRooted}, {13, kEnemy}, {0, kHidden}, {6, kHidden}, {7, kHidden}, {11, kHiddenEnemy}},
       "Open 0",
       0},
      {"1 against 2",
       {{12, kRooted}, {13, kEnemy}, {0, kHidden}, {11, kHiddenEnemy}, {24, kHiddenEnemy}},
       "Attack 12 11",
       1},
      {"1 against 2, and its own hidden card is the one in reach",
       {{12, kRooted}, {13, kEnemy}, {11, kHidden}, {0, kHiddenEnemy}, {24, kHiddenEnemy}},
       "Attack 12 11",
       1},
      {"1 against 2 with nothing in reach",
       {{0, kWalker}, {4, kEnemy}, {20, kHidden}, {23, kHiddenEnemy}, {24, kHiddenEnemy}},
       "Open 24",
       0},
  });
}

TEST(OpponentCascade, AnExposedCardIsHurtAtTheLeastRisk) {
  const Fighter immune = {.side = 2, .skills = {kImmuneToBlows}};
  const Fighter immuneArcher = {.side = 2, .skills = {kImmuneToBlows}, .range = 2};
  const Fighter immuneUnarmed = {.side = 2, .skills = {kImmuneToBlows}, .hp = 50, .range = 0};
  // The limit is exact: with 20 hit points a counter blow of 20 is fatal and one of 19 is not. The
  // archer steps from 0 to 5 because its target on 1 is then two steps away and cannot answer.
  // Draws show the group chosen from: with three immune enemies around 12, the archer on 13 would
  // answer, which leaves 2.
  ExpectDecisions({
      {"a counter blow that just kills is avoided",
       {{12, {.hp = 20, .move = 0}}, {11, {.side = 2, .attack = 20}}, {13, {.side = 2, .attack = 19}}},
       "Attack 12 13",
       1},
      {"unless all of them kill",
       {{12, {.hp = 5, .move = 0}}, {11, {.side = 2, .attack = 20}}, {13, {.side = 2, .attack = 30}}},
       "Attack 12 13",
       2},
      {"no counter blow beats a better target",
       {{12, kRooted}, {11, kUnarmedEnemy}, {13, {.side = 2, .attack = 30}}},
       "Attack 12 11",
       1},
      {"an archer steps back to shoot", {{0, {.range = 2, .move = 1}}, {1, kEnemy}}, "MoveAndAttack 0 5 1", 1},
      {"damage beats no counter blow", {{12, kRooted}, {11, immuneUnarmed}, {13, kEnemy}}, "Attack 12 13", 1},
      {"of answered blows the hardest",
       {{0, {.attack = 20, .move = 0}}, {1, kEnemy}, {24, kRooted}, {23, {.side = 2, .range = 2}}},
       "Attack 0 1",
       2},
      {"of harmless blows an unanswered one, on the stronger target",
       {{12, kRooted},
        {11, immuneUnarmed},
        {13, immuneArcher},
        {7, {.side = 2, .skills = {kImmuneToBlows}, .attack = 30, .range = 0}}},
       "Attack 12 7",
       2},
      {"of harmless answered blows the one on an archer",
       {{0, kRooted}, {1, immune}, {24, {.hp = 50, .move = 0}}, {23, immuneArcher}},
       "Attack 24 23",
       2},
  });
}

TEST(OpponentCascade, WithNoExposedCardInReachItRollsBetweenTurningOverAndApproaching) {
  const Cards open = {{0, kWalker}, {4, kEnemy}, {20, kHidden}, {24, kHiddenEnemy}};
  const Cards enclosed = {{0, kWalker}, {24, kEnemy}, {19, kHidden}, {23, kHiddenEnemy}};
  // The first queued number is the roll, and 9 picks the approach. In "no way to the enemy" cards
  // on 19 and 23 block both cells beside 24, so the side falls back to turning over, and the draws
  // 0 and 1 leave those two cards in order when they are shuffled.
  ExpectDecisions({
      {"a remainder of 2 turns over", open, "Open 24", 1, {12}},
      {"a remainder of 3 approaches", open, "Move 0 1", 3, {13}},
      {"the roll is drawn with nothing to turn over", {{0, kWalker}, {4, kEnemy}}, "Move 0 1", 3, {0}},
      {"no card can move",
       {{0, kRooted}, {1, kHiddenEnemy}, {20, kHidden}, {4, {.range = 0}}, {3, kEnemy}},
       "Open 20",
       1,
       {9},
       {9}},
      {"no way to the enemy", enclosed, "Open 19", 3, {9, 0, 1}},
      {"no way and no hidden card", {{0, kWalker}, {24, kEnemy}}, "Skip", 1, {9}, {19, 23}},
      {"no exposed enemy", {{0, kWalker}, {1, kHiddenEnemy}, {20, kHidden}}, "Open 20", 1, {9}},
      {"no enemy at all", {{0, kWalker}}, "Skip", 1, {9}},
  });
}

TEST(OpponentCascade, RangeLentByASkillDoesNotTemptItToStrikeAHiddenCard) {
  Arena arena;
  constexpr SkillSID kAttackRangeAdd = 0;
  // The card's own range is 1 and the skill adds 1, so both enemies, at distance 2, are within the
  // lent range. A hidden card within the card's own range would have come first here.
  arena.Place(0, {.skills = {arena.PlainAttack(), arena.Skill(kAttackRangeAdd, {1})}, .move = 0});
  arena.Place(2, kHiddenEnemy);
  arena.Place(10, kEnemy);
  arena.Start();
  EXPECT_EQ(Command(Decide(arena)), "Attack 0 10");
}

TEST(OpponentTurnOver, PrefersACardOutOfTheEnemysReachAndFarFromItsOwn) {
  const Fighter prowler = {.side = 2, .move = 1};
  const Fighter sniper = {.side = 2, .hp = 50, .range = 8, .move = 0};
  // In the first row 22 is six steps from both own cards, while 20 and 24 each have one four steps
  // away. The prowler reaches two steps, one of moving and one of range, which covers 24 from 14.
  // The sniper's range of 8 spans the board from corner to corner, so no card is out of its reach.
  // For the equally near cards, draws of 1 and 1 swap them once and put 5 in front.
  ExpectDecisions(
      {
          {"measured to the nearest own card",
           {{0, kRooted}, {4, kRooted}, {20, kHidden}, {22, kHiddenEnemy}, {24, kHidden}},
           "Open 22",
           0},
          {"a tie goes by board order", {{12, kRooted}, {24, kHidden}, {0, kHidden}}, "Open 24", 0},
          {"the enemy's reach includes its move",
           {{0, kRooted}, {14, prowler}, {24, kHidden}, {2, kHidden}},
           "Open 2",
           0},
          {"an unarmed enemy threatens nothing",
           {{0, kRooted}, {19, kUnarmedEnemy}, {24, kHidden}, {2, kHidden}},
           "Open 24",
           0},
          {"without an exposed card, any safe one",
           {{14, prowler}, {24, kHidden}, {0, kHidden}, {2, kHidden}},
           "Open 2",
           1,
           {3}},
          {"none is safe: the nearest to the weakest enemy",
           {{0, sniper}, {24, {.side = 2, .hp = 49}}, {1, kHidden}, {18, kHiddenEnemy}, {12, kHidden}},
           "Open 18",
           3},
          {"of equally weak enemies the first",
           {{0, sniper}, {24, {.side = 2, .hp = 50}}, {18, kHidden}, {1, kHidden}},
           "Open 1",
           2},
          {"equally near cards are shuffled", {{0, sniper}, {1, kHidden}, {5, kHidden}}, "Open 5", 2, {1, 1}},
          {"nothing is face down", {{0, kRooted}, {24, kEnemy}}, "Skip", 0},
      },
      [](Arena& arena, OwnerSides side) { return AI::GetTurnOverAction(&arena.battle(), side); });
}

// The first card of each position sets out for the second.
TEST(OpponentApproach, StopsOnTheSafestThenBareThenNearestCell) {
  const Fighter runner = {.move = 2};
  const Fighter guard = {.side = 2, .attack = 20, .move = 1};
  const Fighter archer = {.side = 2, .attack = 30, .range = 2, .move = 0};
  // The guard on 4 reaches two steps, so it threatens cell 2 but not 1. For the hardest blow, 7
  // has two enemies of 10 beside it and 13 has one of 15: a sum would favour 13, the maximum picks
  // 7. The archer's 30 counts as 15 on cell 1, less than the guard's 20 on 5. The walled-in enemy
  // puts 50 on both cells, which makes them equal in danger, so nearness decides.
  ExpectDecisions(
      {
          {"the nearest", {{0, runner}, {4, kEnemy}}, "Move 0 2", 2},
          {"bare ground before nearness", {{0, runner}, {4, kEnemy}}, "Move 0 1", 2, {}, {}, {2}},
          {"safety before bare ground", {{0, runner}, {4, guard}}, "Move 0 1", 2, {}, {}, {1}},
          {"equal cells are shuffled", {{0, kWalker}, {24, kEnemy}}, "Move 0 5", 2, {1, 1}},
          {"danger is the hardest blow, not the sum",
           {{12, kWalker}, {4, kEnemy}, {2, kEnemy}, {18, {.side = 2, .attack = 15, .move = 0}}, {6, kEnemy}},
           "Move 12 7",
           2,
           {0, 1}},
          {"an archer's blow is judged at arm's length",
           {{0, kWalker}, {24, kEnemy}, {3, archer}, {15, guard}},
           "Move 0 1",
           2},
          // In the last column the blow is judged from off the board, where the pack fighter has no company (on 8,
          // the cell to the left, it would have 7 beside it).
          {"in the last column from the cell off the board to the right",
           {{9, kWalker},
            {20, kEnemy},
            {7, {.side = 2, .attack = 20, .move = 0}},
            {19, {.side = 2, .skills = {kPackFighter}, .move = 0}}},
           "Move 9 14",
           2},
          {"in the corner, from past the last cell",
           {{24, kWalker},
            {0, kEnemy},
            {14, {.side = 2, .skills = {kPackFighter}, .move = 0}},
            {22, {.side = 2, .attack = 20, .move = 0}}},
           "Move 24 19",
           2},
          {"a walled-in enemy threatens every cell",
           {{0, runner}, {4, guard}, {20, {.side = 2, .attack = 50}}},
           "Move 0 2",
           2,
           {},
           {15, 21}},
          {"a dead end is not closer", {{1, kWalker}, {4, kEnemy}}, "Move 1 2", 1, {}, {5}},
          {"no cell is closer", {{0, runner}, {1, kEnemy}}, "Skip", 0},
      },
      [](Arena& arena, OwnerSides side) {
        Battle* battle = &arena.battle();
        const CardList cards = battle->AIGetAllCards();
        // The pair comes from the real search, so a row must leave a way from its first card to
        // its second; otherwise the list would hold no pair to take.
        const MoveList pair = AI::TraverseCalcMove({cards[0]}, {cards[1]}, battle);
        return AI::GetMoveToTargetAction(pair[0], battle->AIGetCardsBySideAndState(OtherSide(side), true), battle);
      });
}

// --- Candidates

using Lines = std::vector<std::string>;

Lines Attacks(Arena& arena) {
  Lines lines;
  for (const AttackPair& a : AI::TraverseCalcAttack(arena.battle().AIGetCardsBySide(kSide1), &arena.battle())) {
    lines.push_back(std::to_string(a.from.Index()) + ">" + std::to_string(a.target->id) + " distance " +
                    std::to_string(a.distance) + " deals " + std::to_string(a.damage) +
                    (a.noCounter ? "" : " takes " + std::to_string(a.counterDamage)) +
                    (a.terrainOnCell ? " on terrain" : ""));
  }
  return lines;
}

Lines Approaches(Arena& arena) {
  Battle* battle = &arena.battle();
  Lines lines;
  for (const MovePair& m :
       AI::TraverseCalcMove(battle->AIGetCardsBySide(kSide1), battle->AIGetCardsBySide(kSide2), battle)) {
    lines.push_back(std::to_string(m.mover->id) + ">" + std::to_string(m.target->id) + " turns " +
                    std::to_string(m.turns) + " deals " + std::to_string(m.damageDealt) + " takes " +
                    std::to_string(m.damageTaken));
  }
  return lines;
}

TEST(OpponentCandidates, AttacksAreListedCellByCellWithTheCardsOwnLast) {
  Arena arena;
  // The archer shoots from 0 or 1, since an own card holds 5. Its 10 is halved at distance 1, and
  // the surprise bonus of 2 against the face-down card is added afterwards: 5 + 2 = 7 from cell 1,
  // 10 + 2 = 12 from cell 0. The card on 6 is the side's own and still a candidate.
  PlaceAll(arena, {{0, {.range = 2, .move = 1}}, {5, {.range = 0}}, {6, kHidden}, {2, {.side = 2, .attack = 15}}});
  arena.Lay(1, {});
  arena.Start();
  EXPECT_EQ(Attacks(arena), (Lines{"1>6 distance 1 deals 7 on terrain", "1>2 distance 1 deals 5 takes 15 on terrain",
                                   "0>6 distance 2 deals 12", "0>2 distance 2 deals 10"}));
}

TEST(OpponentCandidates, ApproachesCountTheTurnsAfterThisOneTowardsZero) {
  Arena arena;
  PlaceAll(arena, {{0, kWalker},
                   {12, kRooted},
                   {11, {.attack = 20, .move = 2}},
                   {1, {.side = 2, .attack = 7}},
                   {4, kUnarmedEnemy},
                   {24, kEnemy}});
  for (const int wall : {19, 23}) arena.Lay(wall, {.blocks = true});
  arena.Start();
  // The turns fit (steps to a cell beside the target - move) / move with the fraction cut off.
  // Card 0 already stands beside 1: (0 - 1) / 1 = -1. To reach 4 it goes round card 1 in five
  // steps, which gives 4. Card 11 needs one step of its two: (1 - 2) / 2 becomes 0, where rounding
  // down would give -1. Walls close off 24, so no pair names it.
  EXPECT_EQ(Approaches(arena), (Lines{"0>1 turns -1 deals 10 takes 7", "0>4 turns 4 deals 10 takes 0",
                                      "11>1 turns 0 deals 20 takes 7", "11>4 turns 1 deals 20 takes 0"}));
}

TEST(OpponentCandidates, EveryLookAheadRollsAfreshTheBlowBeforeItsAnswer) {
  constexpr long kHit = 0;
  constexpr long kMiss = 100;
  Arena arena;
  const std::vector<int> skills = {arena.PlainAttack(), arena.Skill(kCriticalHit, {50, 100}, true)};
  arena.Place(0, {.skills = skills, .move = 1});
  arena.Place(6, {.side = 2, .skills = skills, .attack = 7, .move = 1});
  arena.Start();

  // Each cell takes two draws, the blow and then its answer: a hit and a miss from 1, a miss and a
  // hit from 5.
  arena.Draw({kHit, kMiss, kMiss, kHit});
  EXPECT_EQ(Attacks(arena), (Lines{"1>6 distance 1 deals 20 takes 7", "5>6 distance 1 deals 10 takes 14"}));
  arena.Draw({kHit, kMiss});
  EXPECT_EQ(Approaches(arena), Lines{"0>6 turns 0 deals 20 takes 7"});
  EXPECT_EQ(arena.draws(), 6);

  // The enemy's blow is rolled for each of the two cells, and only then are they shuffled.
  const MovePair pair = {&arena.card(0), &arena.card(6), 0, 0, 0};
  // The hit makes the enemy's blow 14 on cell 1, the miss leaves it at 7 on cell 5, and 0 and 1
  // keep the shuffled order. So 5 wins by its lower danger, not by its place.
  arena.Draw({kHit, kMiss, 0, 1});
  EXPECT_EQ(Command(AI::GetMoveToTargetAction(pair, {pair.target}, &arena.battle())), "Move 0 5");
  EXPECT_EQ(arena.draws(), 10);
}

// --- Choosing

TEST(OpponentShuffle, SwapsEveryPositionWithAnyOther) {
  Arena arena;
  std::vector<int> list;
  AI::Shuffle(list);
  EXPECT_EQ(arena.draws(), 0);

  list = {0, 1, 2, 3};
  // Each draw is reduced by the length, 4. The list goes from 0 1 2 3 to 2 1 0 3, then 1 2 0 3,
  // then 1 2 3 0, and ends as 1 0 3 2.
  arena.Draw({6, 0, 7, 1});  // positions 2, 0, 3, 1
  AI::Shuffle(list);
  EXPECT_EQ(list, (std::vector{1, 0, 3, 2}));
  EXPECT_EQ(arena.draws(), 4);
}

// What candidates differ in. Each is high or low.
enum Trait {
  kOwnHp,
  kOwnAttack,
  kOwnRange,
  kTargetHp,
  kTargetAttack,
  kTargetRange,
  kDealt,
  kTaken,
  kTerrain,
  kFar,
  kTraits
};
using Traits = std::bitset<kTraits>;
using Rivals = std::array<Traits, 2>;

constexpr bool kHigh = true;
constexpr bool kLow = false;

// Answers which of two candidates is chosen when the shuffle leaves them in place.
using Contest = std::function<int(const Rivals&)>;

struct Ordering {
  std::string name;
  Contest contest;
  std::vector<std::pair<Trait, bool>> keys;
};

// Each key must outweigh all later ones together, and nothing else may count.
void ExpectOrderings(const std::vector<Ordering>& orderings) {
  for (const auto& [name, contest, keys] : orderings) {
    SCOPED_TRACE(name);
    Traits others = ~Traits();
    for (size_t decisive = 0; decisive < keys.size(); ++decisive) {
      Traits winner;
      Traits loser;
      for (size_t i = decisive; i < keys.size(); ++i) {
        // The winner gets the better value of the deciding key and the worse value of the later
        // ones. For a kLow key the better value is a clear bit, so there the loser's bit is set.
        // Keys before the deciding one stay clear in both and tie.
        const auto [trait, preferred] = keys[i];
        (preferred == (i == decisive) ? winner : loser).set(trait);
      }
      EXPECT_EQ(contest({winner, loser}), 0) << "key " << decisive;
      // Both seatings are tried because a tie goes to the first candidate: a key that had no
      // effect would still pass in one of them.
      EXPECT_EQ(contest({loser, winner}), 1) << "key " << decisive;
      others.reset(keys[decisive].first);
    }
    // By now others holds just the traits that are not keys, and the first candidate must win
    // whether it has them or its rival does.
    EXPECT_EQ(contest({others, Traits()}), 0) << "a tie";
    EXPECT_EQ(contest({Traits(), others}), 0) << "a tie";
  }
}

enum class Answer { kNone, kSurvivable, kFatal };

// Builds the two attacks by hand, so that damage, counter blow and distance can vary apart from
// the cards' own values and the board. A high trait is one point above a low one, the smallest
// difference a key must notice. Attackers stand on 0 and 1, so the acting cell is also the rival's
// number.
Contest AttackContest(std::function<AI::Decision(const AttackList&)> choose, Answer answer, bool faceUp = true) {
  return [=](const Rivals& rivals) {
    Arena arena;
    for (const int i : {0, 1}) {
      const Traits& is = rivals[i];
      arena.Place(i, {.hp = 50 + is[kOwnHp], .attack = 10 + is[kOwnAttack], .range = 1 + is[kOwnRange]});
      arena.Place(20 + i, {.side = 2,
                           .hp = 50 + is[kTargetHp],
                           .attack = 10 + is[kTargetAttack],
                           .range = 1 + is[kTargetRange],
                           .faceUp = faceUp});
    }
    arena.Start();
    AttackList list;
    for (const int i : {0, 1}) {
      const Traits& is = rivals[i];
      list.push_back({.attacker = &arena.card(i),
                      .target = &arena.card(20 + i),
                      .from = Location::FromIndex(i),
                      .distance = 1 + is[kFar],
                      .damage = 10 + is[kDealt],
                      .counterDamage = (answer == Answer::kFatal ? 100 : 10) + is[kTaken],
                      .noCounter = answer == Answer::kNone,
                      .terrainOnCell = is[kTerrain]});
    }
    arena.Draw({0, 1});
    return choose(list)->ConvertToAction()->a;
  };
}

TEST(OpponentOrderings, OfAttacks) {
  const std::vector<std::pair<Trait, bool>> main = {{kDealt, kHigh},        {kOwnHp, kHigh},   {kTargetRange, kHigh},
                                                    {kTargetAttack, kHigh}, {kTargetHp, kLow}, {kTerrain, kLow},
                                                    {kFar, kHigh}};
  ExpectOrderings({
      {"finishing",
       AttackContest(AI::GetFinishingAction, Answer::kSurvivable),
       {{kTerrain, kLow},
        {kOwnHp, kHigh},
        {kOwnAttack, kLow},
        {kTargetAttack, kHigh},
        {kTargetHp, kHigh},
        {kFar, kHigh}}},
      {"main", AttackContest(AI::GetMainAttackAction, Answer::kSurvivable), main},
      {"exposed",
       AttackContest(AI::GetAttackExposedCardAction, Answer::kSurvivable),
       {{kTargetRange, kHigh},
        {kDealt, kHigh},
        {kOwnHp, kHigh},
        {kTaken, kHigh},
        {kTargetHp, kLow},
        {kTerrain, kLow},
        {kFar, kHigh}}},
      {"hidden",
       AttackContest(AI::GetAttackHiddenCardAction, Answer::kNone, false),
       {{kDealt, kHigh}, {kOwnRange, kHigh}, {kTerrain, kHigh}, {kOwnHp, kHigh}, {kFar, kHigh}}},
      {"trade check, unanswered", AttackContest(AI::GetDebeatToDeadAction, Answer::kNone), main},
      {"trade check, survivable", AttackContest(AI::GetDebeatToDeadAction, Answer::kSurvivable), main},
      {"trade check, last resort",
       AttackContest(AI::GetDebeatToDeadAction, Answer::kFatal),
       {{kDealt, kHigh}, {kTaken, kHigh}, {kFar, kHigh}}},
  });
}

// A wall across the board leaves each card one enemy to approach, along the top or the bottom row.
Contest ApproachContest(bool enemyHidesACard) {
  // The cards start on 0 and 20, each with its enemy three or four cells along the same row.
  // Damage dealt and taken follow from the cards' attack, because here the cascade finds the pairs
  // itself.
  return [=](const Rivals& rivals) {
    constexpr int kBottomRow = 20;
    Arena arena;
    for (const int i : {0, 1}) {
      const Traits& is = rivals[i];
      const int start = i * kBottomRow;
      PlaceAll(arena, {{start, {.hp = 50 + is[kOwnHp], .attack = 10 + is[kDealt], .move = 1}},
                       {start + 3 + is[kFar], {.side = 2, .hp = 50 + is[kTargetHp], .attack = 10 + is[kTaken]}}});
    }
    for (const int wall : {10, 11, 12, 13, 14}) arena.Lay(wall, {.blocks = true});
    if (enemyHidesACard) arena.Place(9, kHiddenEnemy);
    arena.Start();
    // The roll comes before the shuffle, so its 9 is queued first. With a hidden enemy card no
    // roll is made, and the shuffle would take the 9.
    if (!enemyHidesACard) arena.Draw({9});
    arena.Draw({0, 1});
    const AI::Decision decision = Decide(arena);
    EXPECT_EQ(decision->ActionType(), AIActionTypes::kMove);
    return decision->ConvertToAction()->a / kBottomRow;
  };
}

TEST(OpponentOrderings, OfApproaches) {
  ExpectOrderings({
      {"while only the enemy hides cards",
       ApproachContest(true),
       {{kFar, kLow}, {kDealt, kHigh}, {kTargetHp, kLow}, {kTaken, kHigh}}},
      {"otherwise",
       ApproachContest(false),
       {{kFar, kLow}, {kOwnHp, kHigh}, {kDealt, kHigh}, {kTargetHp, kLow}, {kTaken, kHigh}}},
  });
}

// An attack by card 0, 1 or 2, and the counter blow it draws.
struct Trade {
  int attacker;
  int counterDamage;
};

// The negative values are marks, not damage: both mean that no counter blow comes, and Shortlist
// passes them on as 0. The attackers have 100 hit points, so 99 leaves one and 100 kills.
constexpr int kOnHiddenCard = -2;
constexpr int kUnanswered = -1;
constexpr int kHurts = 99;
constexpr int kKills = 100;

// The trades that the check chooses among, in the order in which it shuffles them.
std::vector<int> Shortlist(const std::vector<Trade>& trades) {
  constexpr int kFirstCell = 5;
  Arena arena;
  PlaceAll(arena, {{0, kRooted}, {1, kRooted}, {2, kRooted}, {23, kEnemy}, {24, kHiddenEnemy}});
  arena.Start();
  AttackList list;
  for (const Trade& trade : trades) {
    // The cell of the blow, 5 plus the place in the list, identifies the trade. It is none of the
    // attackers' cells, 0 to 2, so the decision is a walk and an attack whose second number is
    // that cell.
    list.push_back({.attacker = &arena.card(trade.attacker),
                    .target = &arena.card(trade.counterDamage == kOnHiddenCard ? 24 : 23),
                    .from = Location::FromIndex(kFirstCell + static_cast<int>(list.size())),
                    .distance = 1,
                    .damage = 10,
                    .counterDamage = std::max(trade.counterDamage, 0),
                    .noCounter = trade.counterDamage < 0,
                    .terrainOnCell = false});
  }
  // Run once just to count, as the shuffle draws once for each trade it is given.
  AI::GetDebeatToDeadAction(list);
  const int count = arena.draws();

  // They all tie, so whichever is swapped to the front wins.
  std::vector<int> shortlist;
  for (int front = 0; front < count; ++front) {
    // Brings the trade at front to the first place and swaps the later places with themselves:
    // front 2 of 4 queues 2, 1, 2, 3.
    for (int i = 0; i < count; ++i) arena.Draw({i == 0 ? front : i});
    shortlist.push_back(AI::GetDebeatToDeadAction(list)->ConvertToAction()->b - kFirstCell);
  }
  return shortlist;
}

TEST(OpponentTradeCheck, DiesOnlyWhenThereIsNoOtherTrade) {
  // In the second row the fatal trades endanger cards 1 and 0. The unanswered trades 4 and 7 come
  // first, then the other attacks of those cards in the order of their fatal ones: 3 for card 1, 2
  // for card 0. Trade 3 appears once although card 1 has two fatal trades, and 6 is left out
  // because card 2 is not endangered. In the last row a harmless answer and a blow on a hidden
  // card are passed over for the fatal trades.
  const struct {
    std::string name;
    std::vector<Trade> trades;
    std::vector<int> shortlist;
  } cases[] = {
      {"unanswered before survivable", {{0, kKills}, {1, kHurts}, {2, kUnanswered}}, {2}},
      {"then, once each, the other attacks of endangered cards",
       {{1, kKills},
        {0, kKills},
        {0, kHurts},
        {1, kHurts},
        {0, kUnanswered},
        {1, kKills},
        {2, kHurts},
        {2, kUnanswered}},
       {4, 7, 3, 2}},
      {"even one answered for nothing", {{0, kKills}, {0, 0}, {1, kHurts}}, {1}},
      {"else those that hurt but do not kill", {{0, kKills}, {1, 0}, {1, kHurts}, {2, kHurts}}, {2, 3}},
      {"else the fatal ones", {{0, kKills}, {1, 0}, {0, kOnHiddenCard}, {2, kKills}}, {0, 3}},
  };
  for (const auto& c : cases) EXPECT_EQ(Shortlist(c.trades), c.shortlist) << c.name;
}

}  // namespace
