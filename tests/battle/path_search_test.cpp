/*
 * Checks the grid, the path search and its heap on a small 5 x 5 board. A search marks blocked
 * cells and both ends on the grid, runs findPath() and leaves the result in the AStar object,
 * where the tests read it as text. The heap tests work on loose nodes with costs set by hand, so
 * that the order of removal depends on nothing else.
 */
#include <string>
#include <vector>

#include "battle/AStar.h"
#include "support/client/ClientTest.h"

namespace {

// Keeps the order of the array, so comparing the text also checks the order of the nodes.
std::string cells(const platform::Array* nodes) {
  std::string text;
  for (const auto& object : *nodes) {
    const auto* node = static_cast<const ANode*>(object.get());
    text += (text.empty() ? "" : " ") + std::to_string(node->x) + "," + std::to_string(node->y);
  }
  return text;
}

class PathSearchTest : public ClientTest {
 protected:
  // Searches on the 5 x 5 board from one cell to another around the blocked cells.
  bool search(std::pair<int, int> from, std::pair<int, int> to, const std::vector<std::pair<int, int>>& blocked = {}) {
    // Blocked cells stay on the grid after the search; a test that searches again without them
    // calls grid.reset() first.
    for (const auto& [x, y] : blocked) grid.setWalkable(x, y, false);
    grid.setStartNode(from.first, from.second);
    grid.setEndNode(to.first, to.second);
    return astar.findPath(&grid);
  }

  NodeGrid grid{5, 5};
  AStar astar;
};

// Cells outside the board are left out: the corner 0,0 with range 1 gives three cells where the
// middle gives five.
TEST_F(PathSearchTest, NodesNearbyComeByColumnThenRowWithinTheManhattanRange) {
  struct Case {
    int x, y, range;
    const char* expected;
  };
  const Case cases[] = {
      {0, 0, 1, "0,0 0,1 1,0"},
      {2, 2, 1, "1,2 2,1 2,2 2,3 3,2"},
      {4, 4, 2, "2,4 3,3 3,4 4,2 4,3 4,4"},
      {1, 3, 0, "1,3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cells(grid.getNodesNearby(c.x, c.y, c.range)), c.expected) << c.x << "," << c.y << " r" << c.range;
  }
}

TEST_F(PathSearchTest, ThePathStepsAroundABlockedCell) {
  ASSERT_TRUE(search({0, 0}, {2, 0}, {{1, 0}}));
  // The path leaves out the start and ends with the target. Steps go along rows and columns, so
  // the detour takes four.
  EXPECT_EQ(cells(astar.getPath()), "0,1 1,1 2,1 2,0");

  grid.reset();
  ASSERT_TRUE(search({0, 0}, {2, 0}));
  EXPECT_EQ(cells(astar.getPath()), "1,0 2,0");
}

TEST_F(PathSearchTest, CostsAreTruncatedToWholeNumbers) {
  ASSERT_TRUE(search({0, 0}, {2, 1}));
  const ANode* first = grid.getNode(1, 0);
  // g 1 and h sqrt(2) make 2.41, kept as 2.
  EXPECT_EQ(first->g, 1);
  EXPECT_EQ(first->h, 1);
  EXPECT_EQ(first->f, 2);
  EXPECT_EQ(astar.getPath()->count(), 3);
}

TEST_F(PathSearchTest, ACellWithoutWayInIsReportedAndNotReached) {
  // These two cells are the corner's only neighbours, as there are no diagonal steps.
  EXPECT_FALSE(search({0, 0}, {4, 4}, {{3, 4}, {4, 3}}));
  ASSERT_EQ(takeLog().size(), 1u);

  grid.reset();
  EXPECT_TRUE(search({2, 2}, {2, 2}));
  // When start and target are the same cell, the path holds that cell instead of being empty.
  EXPECT_EQ(cells(astar.getPath()), "2,2");
}

TEST_F(PathSearchTest, OnEqualCostsTheHeapRaisesTheRightChild) {
  const platform::Ref<ANode> a{ANode::create(0, 0)}, b{ANode::create(1, 0)}, c{ANode::create(2, 0)},
      d{ANode::create(3, 0)};
  a->f = 0, b->f = 1, c->f = 1, d->f = 5;
  BinaryStruct heap;
  for (ANode* node : {a.get(), b.get(), c.get(), d.get()}) heap.push(node);
  std::vector<ANode*> order;
  while (heap.getLength() > 0) order.push_back(heap.shift());
  // Once a is out, d takes the root above b and c, which both cost 1. The right child c rises, so
  // it leaves before b although it was pushed later.
  EXPECT_EQ(order, (std::vector<ANode*>{a, c, b, d}));
  EXPECT_EQ(heap.shift(), nullptr);
}

TEST_F(PathSearchTest, ALoweredCostMovesANodeUp) {
  const platform::Ref<ANode> a{ANode::create(0, 0)}, b{ANode::create(1, 0)}, c{ANode::create(2, 0)};
  a->f = 2, b->f = 3, c->f = 4;
  BinaryStruct heap;
  for (ANode* node : {a.get(), b.get(), c.get()}) heap.push(node);
  c->f = 1;
  // Changing f alone does not move a node; the heap has to be told. Here c climbs from the last
  // place past a, whose cost is 2.
  heap.updateNode(c);
  EXPECT_EQ(heap.indexOf(c), 0);
  EXPECT_EQ(heap.shift(), c.get());
}

TEST_F(PathSearchTest, APathKeepsItsNodesWhenTheGridIsRebuilt) {
  ASSERT_TRUE(search({0, 0}, {0, 2}));
  // The reference keeps the array, and with it the nodes, while setSize() replaces those of the
  // grid.
  const platform::Ref<platform::Array> path{astar.getPath()};
  grid.setSize(3, 3);
  EXPECT_EQ(cells(path), "0,1 0,2");
  EXPECT_EQ(grid.getNode(5, 0), nullptr);
}

}  // namespace
