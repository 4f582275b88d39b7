/*
 * Searches a grid for a path in horizontal and vertical steps. The grid holds the nodes, a binary
 * heap hands out the most promising open node, and the search records costs and parents in the
 * nodes themselves. Two searches must therefore not run over one grid at the same time, and the
 * grid must keep its size during a search. Set the grid's size first, then its start and end,
 * since resizing forgets both.
 */
#include "battle/AStar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Log.h"

float ANode::getDistanceTo(const ANode* other) const {
  const float dx = static_cast<float>(other->x - x);
  const float dy = static_cast<float>(other->y - y);
  return std::sqrt(dx * dx + dy * dy);
}

// Builds all nodes anew, stored by column and then row, so earlier walkable marks are lost too. A
// negative column count gives an empty grid.
void NodeGrid::setSize(int columns, int rows) {
  numCols_ = columns;
  numRows_ = rows;
  clear();
  nodes_.resize(std::max(columns, 0));
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) nodes_[x].push_back(platform::Ref<ANode>(platform::make<ANode>(x, y)));
  }
}

void NodeGrid::clear() {
  nodes_.clear();
  startNode_ = endNode_ = nullptr;
}

// Only the walkable marks are restored; costs, parents, start and end stay.
void NodeGrid::reset() {
  for (auto& column : nodes_) {
    for (ANode* node : column) node->walkable = true;
  }
}

void NodeGrid::setWalkable(int x, int y, bool walkable) {
  // Coordinates outside the grid are ignored, because getNode() answers null for them.
  if (ANode* node = getNode(static_cast<float>(x), static_cast<float>(y))) node->walkable = walkable;
}

// Fractions are cut off, so x 2.9 falls in column 2. The second test compares with the lists
// actually stored.
ANode* NodeGrid::getNode(float x, float y) const {
  if (!isContain(x, y)) return nullptr;
  const auto column = static_cast<std::size_t>(x);
  const auto row = static_cast<std::size_t>(y);
  return column < nodes_.size() && row < nodes_[column].size() ? nodes_[column][row].get() : nullptr;
}

// Collects a diamond, not a square, since column and row distances are added up. Range 1 gives 5
// nodes in the open and 3 in a corner, the centre included, walkable or not.
platform::Array* NodeGrid::getNodesNearby(int x, int y, int range) const {
  platform::Array* nearby = platform::Array::create();
  for (int i = std::max(0, x - range); i <= std::min(numCols_ - 1, x + range); ++i) {
    for (int j = std::max(0, y - range); j <= std::min(numRows_ - 1, y + range); ++j) {
      if (std::abs(i - x) + std::abs(j - y) > range) continue;
      if (ANode* node = getNode(static_cast<float>(i), static_cast<float>(j))) nearby->add(node);
    }
  }
  return nearby;
}

void BinaryStruct::push(ANode* node) {
  heap_.push_back(node);
  moveUp(getLength() - 1);
}

ANode* BinaryStruct::shift() {
  if (heap_.empty()) return nullptr;
  ANode* top = heap_.front();
  heap_.pop_front();
  // With one node or none left there is no order to restore.
  if (heap_.size() < 2) return top;
  // The last leaf takes the root's place and then sinks, which keeps the heap without gaps.
  heap_.push_front(heap_.back());
  heap_.pop_back();
  const int length = getLength();
  for (int current = 0;;) {
    // The children of position i lie at 2i + 1 and 2i + 2, so a left child past the end means a
    // leaf.
    const int left = 2 * current + 1;
    const int right = left + 1;
    if (left >= length) break;
    // On equal f the right child rises.
    const int child = right < length && !compareTwoNodes(heap_[left], heap_[right]) ? right : left;
    if (!compareTwoNodes(heap_[child], heap_[current])) break;
    std::swap(heap_[child], heap_[current]);
    current = child;
  }
  return top;
}

// Moves the node towards the top only, so call it after a node's cost has dropped, never after it
// has risen. A node at the top or not in the heap is left alone.
void BinaryStruct::updateNode(ANode* node) {
  const int position = indexOf(node);
  if (position > 0) moveUp(position);
}

// A linear scan, which search() pays for with every neighbour it tests.
int BinaryStruct::indexOf(const ANode* node) const {
  for (int i = 0; i < getLength(); ++i) {
    if (heap_[i] == node) return i;
  }
  return -1;
}

void BinaryStruct::moveUp(int position) {
  while (position > 0 && compareTwoNodes(heap_[position], heap_[parentOf(position)])) {
    std::swap(heap_[position], heap_[parentOf(position)]);
    position = parentOf(position);
  }
}

AStar::AStar() : path_(platform::Array::create()) {}

AStar::~AStar() {
  open_.clear();
  closed_.clear();
}

// Costs left in the nodes by an earlier search do no harm: with both sets cleared, a node is
// overwritten on first contact before its old f is compared.
bool AStar::findPath(NodeGrid* grid) {
  grid_ = grid;
  open_.clear();
  closed_.clear();
  startNode_ = grid->getStartNode();
  endNode_ = grid->getEndNode();
  if (!platform::require(startNode_ && endNode_, "AStar::findPath needs a start and an end node")) return false;
  startNode_->g = 0;
  startNode_->h = static_cast<int>(heuristic(startNode_));
  startNode_->f = startNode_->g + startNode_->h;
  return search();
}

// Straight-line distance in the same unit as a step, weight_. It cannot exceed the cost of the
// steps still needed: 3 columns and 4 rows away it counts 5 steps, while the way takes at least 7.
float AStar::heuristic(const ANode* node) const {
  const float dx = static_cast<float>(node->x - endNode_->x);
  const float dy = static_cast<float>(node->y - endNode_->y);
  return std::sqrt(dx * dx + dy * dy) * weight_;
}

bool AStar::search() {
  ANode* current = startNode_;
  // Ends when the end node is taken from the heap, not when it is first seen, so a cheaper way to
  // it can still replace the first. Equal start and end skip the loop.
  while (current != endNode_) {
    const int lastColumn = std::min(grid_->getNumCols() - 1, current->x + 1);
    const int lastRow = std::min(grid_->getNumRows() - 1, current->y + 1);
    for (int i = std::max(0, current->x - 1); i <= lastColumn; ++i) {
      for (int j = std::max(0, current->y - 1); j <= lastRow; ++j) {
        ANode* test = grid_->getNode(static_cast<float>(i), static_cast<float>(j));
        // Both coordinates differing means a diagonal, which is not a step here. The end node
        // needs to be walkable as well, or it is never opened.
        if (test == current || (i != current->x && j != current->y) || !test->walkable) continue;
        const float g = static_cast<float>(current->g) + weight_;
        const float h = heuristic(test);
        const float f = g + h;
        const bool opened = open_.indexOf(test) >= 0;
        const bool closed = closed_.contains(test);
        // An unknown node is taken as it is, a known one only if it gets cheaper. The stored f has
        // lost its fraction, so 14.6 does not replace a stored 14.
        if ((!opened && !closed) || static_cast<float>(test->f) > f) {
          test->f = static_cast<int>(f);
          test->g = static_cast<int>(g);
          test->h = static_cast<int>(h);
          test->parent = current;
          if (!opened && !closed) {
            open_.push(test);
          } else if (opened) {
            // f was changed in place, so the heap order must be restored before the next shift().
            open_.updateNode(test);
          }
        }
      }
    }
    closed_.insert(current);
    // Nothing open means that every node within reach has been tried. path_ is rewritten only on
    // success, so read it only after a true result.
    if (open_.getLength() == 0) {
      platform::logInfo("there is no path founding!");
      return false;
    }
    current = open_.shift();
  }
  buildPath();
  return true;
}

// Follows the parents back from the end and inserts each in front, which puts the path in walking
// order. The start is left out: from A over B to C it holds B and C.
void AStar::buildPath() {
  path_->clear();
  path_->add(endNode_);
  // Comparing end with start matters when they are the same node: its parent may stem from an
  // earlier search and must not be followed.
  for (ANode* node = endNode_->parent; node && node != startNode_ && endNode_ != startNode_; node = node->parent) {
    path_->insert(node, 0);
  }
}
