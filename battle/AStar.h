#pragma once

#include <deque>
#include <set>
#include <vector>

#include "platform/Containers.h"
#include "platform/Object.h"

// A cell of the path search: its place and the costs of the last search that reached it.
class ANode : public platform::Object {
 public:
  static ANode* create(int x, int y) { return platform::make<ANode>(x, y); }
  ANode(int x, int y) : x(x), y(y) {}
  ~ANode() override { parent = nullptr; }

  float getDistanceTo(const ANode* other) const;

  const int x;
  const int y;
  int f = 0;
  int g = 0;
  int h = 0;
  bool walkable = true;
  ANode* parent = nullptr;  // not owned: both nodes belong to the same grid
};

// The cells of the board, owned here. Paths and lists of cells retain the nodes they hand out, so a node outlives a
// grid that is resized while a path still points at it.
class NodeGrid {
 public:
  NodeGrid(int columns, int rows) { setSize(columns, rows); }
  NodeGrid(const NodeGrid&) = delete;
  NodeGrid& operator=(const NodeGrid&) = delete;
  ~NodeGrid() { clear(); }

  void setSize(int columns, int rows);
  void clear();
  // Every cell walkable again.
  void reset();

  void setStartNode(int x, int y) { startNode_ = getNode(x, y); }
  void setEndNode(int x, int y) { endNode_ = getNode(x, y); }
  ANode* getStartNode() const { return startNode_; }
  ANode* getEndNode() const { return endNode_; }
  void setWalkable(int x, int y, bool walkable);

  int getNumCols() const { return numCols_; }
  int getNumRows() const { return numRows_; }
  int getIndex(int x, int y) const { return x + y * numCols_; }
  bool isContain(float x, float y) const { return x >= 0 && x < numCols_ && y >= 0 && y < numRows_; }
  // Null outside the grid.
  ANode* getNode(float x, float y) const;
  // A new autoreleased array of the nodes within `range` steps of (x, y), that one included, by column, then by row.
  platform::Array* getNodesNearby(int x, int y, int range) const;

 private:
  std::vector<std::vector<platform::Ref<ANode>>> nodes_;  // [column][row]
  ANode* startNode_ = nullptr;
  ANode* endNode_ = nullptr;
  int numCols_ = 0;
  int numRows_ = 0;
};

// The open list: a binary min-heap by f at position 0.
class BinaryStruct {
 public:
  static bool compareTwoNodes(const ANode* a, const ANode* b) { return a->f < b->f; }

  void push(ANode* node);
  // The node of smallest f, removed; null when empty.
  ANode* shift();
  // Moves a node whose f has dropped towards the top.
  void updateNode(ANode* node);
  // -1 when absent.
  int indexOf(const ANode* node) const;
  int getLength() const { return static_cast<int>(heap_.size()); }
  void clear() { heap_.clear(); }

 private:
  static int parentOf(int position) { return (position + 1) / 2 - 1; }
  void moveUp(int position);

  std::deque<ANode*> heap_;
};

// A* over a NodeGrid with four neighbours per cell and integer costs.
class AStar {
 public:
  AStar();
  AStar(const AStar&) = delete;
  AStar& operator=(const AStar&) = delete;
  ~AStar();

  // From the grid's start node to its end node; true when there is a path.
  bool findPath(NodeGrid* grid);
  // The last path found: the nodes after the start up to the end node; its count is the number of steps.
  platform::Array* getPath() const { return path_; }
  float heuristic(const ANode* node) const;

 private:
  bool search();
  void buildPath();

  BinaryStruct open_;
  std::set<ANode*> closed_;
  NodeGrid* grid_ = nullptr;
  ANode* endNode_ = nullptr;
  ANode* startNode_ = nullptr;
  platform::Ref<platform::Array> path_;
  float weight_ = 1.0f;
};
