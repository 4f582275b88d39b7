/*
 * Pins down how the board numbers its cells and how the battle answers questions about them:
 * attack range, move range, shortest ways, cards and terrain. Where a battle is needed, a test
 * fills an arena, starts it and then queries it. Results are compared as cell numbers joined by
 * commas, so their order is checked along with their content. A card's id is the number of the
 * cell it was first placed on and does not change when it moves. Several lists hold a bogus entry
 * before the query, to show whether the query replaces or extends them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/PathPoint.h"
#include "engine/Text.h"
#include "support/Arena.h"

namespace {

// Keeps the order of the list, so the right cells in the wrong order still fail a comparison.
std::string Cells(const std::vector<Location>& cells) {
  std::vector<int> indices;
  for (const Location& cell : cells) indices.push_back(cell.Index());
  return JoinInts(indices);
}

// LocationCanPass wants a pointer; taking the cell by value gives a braced temporary an address
// for the length of the call.
bool CanPass(const Battle& battle, Location cell) { return battle.LocationCanPass(&cell); }

struct Obstacles {
  std::vector<int> cards = {};
  std::vector<int> walls = {};
  std::vector<int> grass = {};
};

// Sides and faces are mixed by cell number, so blocking is tried with both: a card on 11 is side 2
// and face down, one on 6 is side 1 and face up. The battle starts last, once everything is laid.
void StartWith(Arena& arena, const Obstacles& obstacles) {
  for (const int cell : obstacles.cards) arena.Place(cell, {.side = 1 + cell % 2, .faceUp = cell < 10});
  for (const int cell : obstacles.walls) arena.Lay(cell, {.blocks = true});
  for (const int cell : obstacles.grass) arena.Lay(cell, {});
  arena.Start();
}

TEST(Board, CellsAreNumberedRowByRow) {
  EXPECT_EQ(Location::FromIndex(7), (Location{2, 1}));
  EXPECT_EQ((Location{4, 3}).Index(), 19);
  // Columns and rows are added, 3 + 2; there is no diagonal shortcut.
  EXPECT_EQ(Distance(Location{0, 4}, Location{3, 2}), 5);
  for (const Location cell : {Location{0, 0}, {4, 4}}) EXPECT_TRUE(cell.Valid());
  for (const Location cell : {*Location::NULL_Location, {5, 0}, {0, 5}, {-1, 0}, {0, -1}}) EXPECT_FALSE(cell.Valid());
  // CreateFromIndex returns a heap object that the caller has to delete, hence the unique_ptr.
  const std::unique_ptr<Location> made(Location::CreateFromIndex(24));
  EXPECT_EQ(*made, (Location{4, 4}));
}

// Results run by column, then by row, and leave out the attacker's own cell. Around 12 with reach
// 1 that is 11 from column 1, 7 and 17 from column 2, and 13 from column 3.
TEST(Board, AttackRangeListsCellsColumnByColumn) {
  const auto range = [](Location from, int reach) {
    // The leftover (9, 9) must be gone afterwards, also when the reach is zero or negative and
    // nothing is found.
    std::vector<Location> out = {{9, 9}};
    const bool any = Battle::GetAttackRange(out, from, reach);
    EXPECT_EQ(any, !out.empty());
    return Cells(out);
  };
  EXPECT_EQ(range({2, 2}, 1), "11,7,17,13");
  EXPECT_EQ(range({0, 0}, 2), "5,10,1,6,2");
  EXPECT_EQ(range({2, 2}, 0), "");
  EXPECT_EQ(range({0, 0}, -3), "");
  std::vector<Location> all;
  // Reach 8 is the 4 + 4 from corner to corner, so all 25 cells but the starting one are listed.
  EXPECT_TRUE(Battle::GetAttackRange(all, {0, 0}, 8));
  EXPECT_EQ(all.size(), 24u);
}

// The flood goes breadth first. From 12 the first layer is 11, 13, 7, 17; then come the new
// neighbours of 11 (10, 6, 16), those of 13 (14, 8, 18), and so on. With a card on 11, cell 10
// drops out because its only two-step way leads through 11, while 6 and 16 are still reached from
// 7 and 17. A card on the starting cell does not hinder the flood.
TEST(Board, MoveRangeFloodsLeftRightUpDown) {
  const struct {
    const char* name;
    Obstacles obstacles;
    int from, steps;
    const char* cells;
  } kCases[] = {
      {"no steps", {}, 12, 0, ""},
      {"one step", {.cards = {12}}, 12, 1, "11,13,7,17"},
      {"layer by layer", {}, 12, 2, "11,13,7,17,10,6,16,14,8,18,2,22"},
      {"a card hides what lies behind it", {.cards = {11}}, 12, 2, "13,7,17,14,8,18,6,2,16,22"},
      {"only blocking terrain blocks", {.walls = {11}, .grass = {13}}, 12, 1, "13,7,17"},
      {"no wrapping at the right edge", {}, 4, 1, "3,9"},
      {"no wrapping at the left edge", {}, 20, 1, "21,15"},
      {"a pocket with endless steps", {.cards = {2, 5, 6}}, 0, kMaxAmount, "1"},
  };
  for (const auto& c : kCases) {
    Arena arena;
    StartWith(arena, c.obstacles);
    std::vector<Location> out = {{9, 9}};
    // True even for zero steps and an empty list, unlike GetAttackRange, whose result tells
    // whether it found anything.
    EXPECT_TRUE(arena.battle().GetMoveRange(out, Location::FromIndex(c.from), c.steps)) << c.name;
    EXPECT_EQ(Cells(out), c.cells) << c.name;
  }
}

// Among ways of equal length the direction order left, right, up, down decides. From 11 to 13
// around a card on 12, both 6,7,8,13 and 16,17,18,13 take four steps, and the upper one wins. A
// way leaves out its start and includes its destination, which may be occupied.
TEST(Board, FindPathTakesTheFirstShortestWay) {
  const struct {
    const char* name;
    Obstacles obstacles;
    int from, to;
    const char* path;
  } kCases[] = {
      {"to itself", {}, 12, 12, ""},
      {"right before down", {}, 0, 24, "1,2,3,4,9,14,19,24"},
      {"left before up", {}, 6, 0, "5,0"},
      {"up before down", {.cards = {12}}, 11, 13, "6,7,8,13"},
      {"left before right", {.walls = {12}}, 7, 17, "6,11,16,17"},
      {"over open terrain", {.grass = {12}}, 11, 13, "12,13"},
      {"the destination may be taken", {.cards = {12, 13}}, 12, 13, "13"},
      {"a winding way", {.walls = {5, 6, 7, 8, 16, 17, 18, 19}}, 0, 24, "1,2,3,4,9,14,13,12,11,10,15,20,21,22,23,24"},
      {"surrounded", {.cards = {7, 11, 13, 17}}, 0, 12, "none"},
      {"off the board", {}, 20, 25, "none"},
  };
  for (const auto& c : kCases) {
    Arena arena;
    StartWith(arena, c.obstacles);
    std::vector<Location> path = {{9, 9}};
    const bool found = arena.battle().FindPath(path, Location::FromIndex(c.from), Location::FromIndex(c.to));
    // "none" keeps a failed search apart from the way of a cell to itself, which is found but has
    // no steps.
    EXPECT_EQ(found ? Cells(path) : "none", c.path) << c.name;
    EXPECT_TRUE(found || path.empty()) << c.name;
  }
}

// Board order is the order in which the cards were placed, not the order of their cells: 9 comes
// first and 1 after 7.
TEST(Board, FindCardsFiltersBySideAndFaceInBoardOrder) {
  Arena arena;
  arena.Place(9, {.side = 2});
  arena.Place(3, {.side = 1, .faceUp = false});
  arena.Place(7, {.side = 2, .faceUp = false});
  arena.Place(1, {.side = 2});
  arena.Place(5, {.side = 1});
  arena.Start();
  const auto ids = [&](OwnerSidesParam side, DiscoverParam face) {
    std::vector<Card*> cards = {&arena.card(9)};
    const bool any = arena.battle().FindCards(cards, side, face);
    EXPECT_EQ(any, !cards.empty());
    std::vector<int> found;
    for (const Card* card : cards) found.push_back(card->id);
    return JoinInts(found);
  };
  EXPECT_EQ(ids(OwnerSidesParam::kAny, DiscoverParam::kAny), "9,3,7,1,5");
  EXPECT_EQ(ids(OwnerSidesParam::kAny, DiscoverParam::kFaceDown), "3,7");
  EXPECT_EQ(ids(OwnerSidesParam::kSide1, DiscoverParam::kAny), "3,5");
  EXPECT_EQ(ids(OwnerSidesParam::kSide2, DiscoverParam::kFaceUp), "9,1");
}

// Two cards may share a cell. Removing the one on top uncovers the other, and the cell stays
// blocked until both are gone; the grass on it never blocks.
TEST(Board, ACellShowsItsLatestCardAndIsFreeOnceAllHaveLeft) {
  Arena arena;
  StartWith(arena, {.cards = {12, 13}, .grass = {12}});
  const Location cell = Location::FromIndex(12);
  arena.card(13).SetLocation(cell);
  EXPECT_EQ(arena.at(12), &arena.card(13));

  arena.battle().RemoveCard(&arena.card(13));
  EXPECT_EQ(arena.at(12), &arena.card(12));
  EXPECT_FALSE(arena.battle().LocationCanPass(&cell));
  arena.battle().RemoveCard(&arena.card(12));
  EXPECT_TRUE(arena.battle().LocationCanPass(&cell));
}

// The board answers from an index of its cards by cell; each step here changes what stands where.
TEST(Board, ACellShowsWhatStandsThereAfterEveryChange) {
  Arena arena;
  StartWith(arena, {.cards = {6, 7}});
  Battle& battle = arena.battle();
  Card& mover = arena.card(6);
  // Writes 0 for an empty cell, which cannot be mistaken for a card here because no card has that
  // id.
  const auto cards = [&] {
    std::vector<int> ids;
    for (int cell = 0; cell < kCellCount; ++cell) ids.push_back(arena.at(cell) ? arena.at(cell)->id : 0);
    return JoinInts(ids);
  };
  const std::string start = cards();

  mover.SetLocation({3, 0});
  EXPECT_EQ(arena.at(6), nullptr);
  EXPECT_EQ(arena.at(3), &mover);
  EXPECT_FALSE(CanPass(battle, {3, 0}));
  EXPECT_TRUE(CanPass(battle, {1, 1}));

  // Not on the board: neither before it is added nor once it has been removed.
  Card* summoned = battle.AddCard(Card::Create(&battle, {.id = 99}, {2, 1}));
  // The summoned card covers card 7, which shares its cell and shows again after the removal.
  EXPECT_EQ(arena.at(7), summoned);
  battle.RemoveCard(summoned);
  summoned->SetLocation({4, 4});
  EXPECT_EQ(arena.at(7), &arena.card(7));
  EXPECT_EQ(arena.at(24), nullptr);

  // The look-ahead tries the mover on another cell and puts it back.
  battle.AICalcDamage(&mover, &arena.card(7), {2, 0});
  EXPECT_EQ(arena.at(2), nullptr);
  EXPECT_EQ(arena.at(3), &mover);

  // Cell 6 is where the mover began, so the whole board must read as in the first snapshot.
  mover.SetLocation({1, 1});
  EXPECT_EQ(cards(), start);
}

// The cell (0, 5) lies just below the board. A lookup that worked by a bare number could let this
// card show up on some real cell, so all of them are tried.
TEST(Board, ACardOffTheBoardIsFoundOnlyOnItsOwnCell) {
  Arena arena;
  arena.Place(12, {});
  arena.Start();
  Card& card = arena.card(12);
  card.SetLocation({0, kBoardSize});
  EXPECT_EQ(arena.battle().FindCardByLocation({0, kBoardSize}), &card);
  EXPECT_FALSE(CanPass(arena.battle(), {0, kBoardSize}));
  // Passable means that nothing blocks the cell, not that it is on the board; a caller has to
  // check Valid as well.
  EXPECT_TRUE(CanPass(arena.battle(), {1, kBoardSize}));
  for (int cell = 0; cell < kCellCount; ++cell) EXPECT_EQ(arena.at(cell), nullptr) << cell;
  EXPECT_TRUE(CanPass(arena.battle(), {0, 0}));
}

}  // namespace

// Unlike the range and path queries, this one does not clear the list, so a second call repeats
// 3,8. A battle without terrain answers false.
TEST(Board, TerrainsAreAppendedToWhatTheListHolds) {
  Arena arena;
  StartWith(arena, {.walls = {3}, .grass = {8}});
  std::vector<Terrain*> terrains;
  EXPECT_TRUE(arena.battle().GetAllTerrains(terrains));
  EXPECT_TRUE(arena.battle().GetAllTerrains(terrains));
  std::vector<int> cells;
  for (const Terrain* terrain : terrains) cells.push_back(terrain->GetLocation().Index());
  EXPECT_EQ(JoinInts(cells), "3,8,3,8");

  Arena bare;
  bare.Start();
  std::vector<Terrain*> none;
  EXPECT_FALSE(bare.battle().GetAllTerrains(none));
}

// CheckDes compares the last point with the destination and, on a match, follows the links back to
// the start. The cells are appended in reverse with the start included, 6,1,0, while FindPath
// gives ways forwards and without it. On a mismatch the list stays as it was.
TEST(Board, AWayIsReadBackFromItsLastPoint) {
  const auto start = std::make_shared<PathPoint>(PathPoint{{0, 0}, nullptr});
  const auto step = std::make_shared<PathPoint>(PathPoint{{1, 0}, start});
  const auto last = std::make_shared<PathPoint>(PathPoint{{1, 1}, step});
  std::vector<Location> out = {{4, 4}};
  EXPECT_FALSE(CheckDes(last, {2, 2}, out));
  EXPECT_EQ(Cells(out), "24");
  EXPECT_TRUE(CheckDes(last, {1, 1}, out));
  EXPECT_EQ(Cells(out), "24,6,1,0");
}

// A faulty description may put a card off the board. Its ways and moves still keep to the board: a way along the cells
// off it would reach the screen as numbers that name other cells, or none.
TEST(Board, ACardOffTheBoardStepsOnlyOntoTheBoard) {
  // Cell 20 is the one board cell next to the card, and 15 and 21 close it in. Any further cell in
  // the result would mean that the flood had run along the row below the board.
  Arena arena;
  StartWith(arena, {.cards = {15, 21}});
  const Location outside{0, kBoardSize};
  std::vector<Location> cells;
  EXPECT_TRUE(arena.battle().GetMoveRange(cells, outside, 5));
  EXPECT_EQ(Cells(cells), "20");
  EXPECT_FALSE(arena.battle().FindPath(cells, outside, {4, 4}));
  EXPECT_TRUE(cells.empty());
  EXPECT_TRUE(arena.battle().FindPath(cells, outside, {0, 4}));
  EXPECT_EQ(Cells(cells), "20");
}
