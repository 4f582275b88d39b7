/*
 * Keeps a tree of reference-counted nodes, carries stage events down it and passes actions and
 * schedules on to their managers. A parent owns its children through children_, kept sorted by
 * z-order, while parent_ is a plain back pointer that removal or the parent's destructor clears.
 * Going on stage takes two passes, enter() and then finishEnter(), and leaving takes one, exit();
 * each runs a virtual handler that hands the event on to the children. Handlers may change the
 * tree meanwhile, so these passes walk a copy of the list and check parent_ again before each
 * call.
 */
#include "platform/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>

#include "platform/Director.h"
#include "platform/Log.h"

namespace platform {
namespace {

Scheduler* mainScheduler() { return Director::getInstance()->getScheduler(); }

// The y axis points up, so 90 degrees takes (1, 0) to (0, -1), apart from rounding. An angle of 0
// returns the point exactly.
Point rotateClockwise(Point point, float degrees) {
  if (degrees == 0) return point;
  const double radians = degrees * std::numbers::pi / 180;
  const double sine = std::sin(radians);
  const double cosine = std::cos(radians);
  return {static_cast<float>(point.x * cosine + point.y * sine), static_cast<float>(point.y * cosine - point.x * sine)};
}

Point anchorOffset(const Node& node) {
  return {node.getAnchorPoint().x * node.getContentSize().width,
          node.getAnchorPoint().y * node.getContentSize().height};
}

float unscale(float value, float scale) { return scale == 0 ? 0 : value / scale; }

// Reads through getChildren(), so removed children that still wait in the list are dropped first.
// Of several matches the one furthest back wins.
template <class Predicate>
Node* findChild(const Node& parent, Predicate matches) {
  const auto& children = parent.getChildren();
  const auto found = std::find_if(children.begin(), children.end(), matches);
  return found == children.end() ? nullptr : found->get();
}

}  // namespace

Node::~Node() {
  stopAllActions();
  unscheduleAll();
  // A child that someone else retains outlives this node and must not keep a dangling parent.
  for (Node* child : children_) child->parent_ = nullptr;
}

void Node::setScale(float scaleX, float scaleY) {
  scaleX_ = scaleX;
  scaleY_ = scaleY;
}

void Node::setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, kOpaque); }

// Scales and rotates about the anchor, then climbs to the root. With position (100, 50), anchor
// (0.5, 0.5), size 20 by 10, scale 2 and no rotation, the point (20, 10) lies (10, 5) from the
// anchor and lands at (120, 60) in the parent.
Point Node::convertToWorldSpace(Point point) const {
  const Point fromAnchor = point - anchorOffset(*this);
  const Point inParent = position_ + rotateClockwise({fromAnchor.x * scaleX_, fromAnchor.y * scaleY_}, rotation_);
  return parent_ ? parent_->convertToWorldSpace(inParent) : inParent;
}

// Undoes convertToWorldSpace in reverse order: the ancestors from the root down, then position,
// rotation and scale.
Point Node::convertToNodeSpace(Point point) const {
  const Point inParent = parent_ ? parent_->convertToNodeSpace(point) : point;
  const Point scaled = rotateClockwise(inParent - position_, -rotation_);
  return anchorOffset(*this) + Point{unscale(scaled.x, scaleX_), unscale(scaled.y, scaleY_)};
}

Node* Node::getChildByTag(int tag) const {
  return findChild(*this, [&](const Node* child) { return child->tag_ == tag; });
}

Node* Node::getChildByName(std::string_view name) const {
  return findChild(*this, [&](const Node* child) { return child->name_ == name; });
}

const std::vector<Ref<Node>>& Node::getChildren() const {
  if (listsRemoved_) dropRemovedChildren();
  return children_;
}

Node* Node::getDescendantByName(std::string_view name) const {
  for (Node* child : getChildren()) {
    if (child->name_ == name) return child;
    if (Node* found = child->getDescendantByName(name)) return found;
  }
  return nullptr;
}

void Node::setZOrder(int zOrder) {
  if (zOrder == zOrder_) return;
  zOrder_ = zOrder;
  if (!parent_) return;
  // The list may hold the last reference, and eraseChild() drops it.
  const Ref<Node> self{this};
  // Erasing comes first because insertChild() needs a sorted list, and the new z-order has already
  // broken the order. The node ends up in front of its equals.
  parent_->eraseChild(this);
  parent_->insertChild(self);
}

void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0); }

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : kNoTag); }

void Node::addChild(Node* child, int zOrder, int tag) {
  if (!require(child, "cannot add a null child") || !require(!child->parent_, "the child already has a parent") ||
      !require(!isWithin(child), "a node cannot be added below itself")) {
    return;
  }
  // A handler run by enter() may remove the child again, which could otherwise delete it before
  // finishEnter().
  const Ref<Node> keptChild{child};
  child->zOrder_ = zOrder;
  child->tag_ = tag;
  child->parent_ = this;
  insertChild(Ref(child));
  // Off the stage, the child waits for this node's own onEnter(). If this node is still entering,
  // the child goes through both steps here, and the stage checks in enter() and finishEnter() make
  // the later passes skip it.
  if (!isRunning()) return;
  child->enter();
  child->finishEnter();
}

void Node::removeChild(Node* child, bool withCleanup) {
  if (!child || child->parent_ != this) return;
  const Ref<Node> self{this};
  const Ref<Node> keptChild{child};
  // The child leaves the stage while parent_ is still set, so its exit handlers can still reach
  // the parent.
  child->exit();
  // The exit handlers may have put the child back on the stage, or removed it themselves.
  if (child->isRunning()) return;
  if (withCleanup) child->cleanup();
  // cleanup() is virtual, and an override may already have removed the child.
  if (child->parent_ != this) return;
  child->parent_ = nullptr;
  if (removingMany_ == 0) {
    eraseChild(child);
  } else {
    listsRemoved_ = true;
  }
}

void Node::reorderChildBefore(Node* child, const Node* sibling) {
  if (!child || !sibling || child == sibling || child->parent_ != this || sibling->parent_ != this ||
      child->zOrder_ != sibling->zOrder_) {
    return;
  }
  // Keeps the child alive between the two list changes. The sibling is looked up after the
  // erasure, which may shift it: moving C before A turns A, B, C into C, A, B.
  Ref<Node> kept{child};
  eraseChild(child);
  children_.insert(std::find(children_.begin(), children_.end(), sibling), std::move(kept));
}

void Node::removeAllChildren(bool withCleanup) {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const Ref<Node>& child : children_) children.push_back(child.get());
  removeChildren(children, withCleanup);
}

void Node::removeChildren(const std::vector<Node*>& children, bool withCleanup) {
  const Ref<Node> self{this};
  // The caller's pointers own nothing, and a handler for one child may drop the last reference to
  // another.
  const std::vector<Ref<Node>> kept(children.begin(), children.end());
  // A counter rather than a flag, because an exit handler may call removeChildren() on this node
  // again.
  ++removingMany_;
  for (Node* child : children) removeChild(child, withCleanup);
  --removingMany_;
  if (listsRemoved_) dropRemovedChildren();
}

void Node::dropRemovedChildren() const {
  listsRemoved_ = false;
  // The removed children are those whose parent is no longer this node. One that an exit handler added back stands
  // twice; its later place is the one an addition gives.
  std::vector<Ref<Node>> staying;
  std::unordered_set<const Node*> seen;
  // Walking backwards meets the later place first, and the set rejects the earlier one. If A
  // leaves A, B, C and is put back, the list reads A, B, C, A and becomes B, C, A.
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    if ((*child)->parent_ == this && seen.insert(child->get()).second) staying.push_back(*child);
  }
  std::reverse(staying.begin(), staying.end());
  children_ = std::move(staying);
}

void Node::removeFromParent(bool withCleanup) {
  if (parent_) parent_->removeChild(this, withCleanup);
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAll();
  forEachChild(&Node::cleanup);
}

Action* Node::runAction(Action* action) {
  if (!require(action, "cannot run a null action")) return nullptr;
  // The director's manager is looked up on first use, and again if the one in use has died, since
  // the pointer is weak. Until then the query and stop methods find no manager and do nothing.
  if (!actionManager_.get()) actionManager_ = Director::getInstance()->getActionManager();
  actionManager_.get()->start(*this, action);
  return action;
}

Action* Node::getActionByTag(int tag) const {
  const ActionManager* manager = actionManager_.get();
  return manager ? manager->find(*this, tag) : nullptr;
}

bool Node::hasActions() const {
  const ActionManager* manager = actionManager_.get();
  return manager && manager->find(*this, std::nullopt);
}

void Node::stopActionByTag(int tag) {
  if (ActionManager* manager = actionManager_.get()) manager->stop(*this, tag);
}

void Node::stopAllActions() {
  if (ActionManager* manager = actionManager_.get()) manager->stop(*this, std::nullopt);
}

void Node::setActionManager(ActionManager* manager) {
  if (manager == actionManager_.get()) return;
  // Must precede the switch, since stopAllActions() reaches only the current manager.
  stopAllActions();
  actionManager_ = manager;
}

void Node::schedule(const TickCallback& callback, float interval, int repeat, float delay) {
  mainScheduler()->schedule(callback, interval, repeat, delay);
  adoptSchedule(callback);
}

void Node::unschedule(const TickCallback& callback) {
  mainScheduler()->unschedule(callback);
  std::erase(schedules_, callback);
}

void Node::unscheduleAll() {
  // The member is emptied before the first call, so the loop runs over a list of its own.
  for (const TickCallback& callback : std::exchange(schedules_, {})) mainScheduler()->unschedule(callback);
}

void Node::scheduleUpdate(int priority) {
  // unscheduleUpdate() builds an equal callback, which is how the entry is found again.
  const TickCallback callback{this, &Node::update};
  mainScheduler()->scheduleUpdate(callback, priority);
  adoptSchedule(callback);
}

void Node::unscheduleUpdate() { unschedule({this, &Node::update}); }

void Node::visit() {
  for (Node* child : std::vector(children_)) {
    if (child->parent_ == this) child->visit();
  }
}

void Node::onEnter() { forEachChild(&Node::enter); }

void Node::onEnterFinished() { forEachChild(&Node::finishEnter); }

void Node::onExit() { forEachChild(&Node::exit); }

void Node::enter() {
  // An earlier sibling's handler may have taken the parent off the stage again.
  if (isRunning() || (parent_ && !parent_->isRunning())) return;
  // Set before the handler runs, because each child's enter() checks that its parent is running.
  stage_ = Stage::kEntering;
  syncSchedules();
  onEnter();
}

void Node::finishEnter() {
  // A handler may have taken the node off the stage since enter(), or addChild() may already have
  // finished its entry.
  if (stage_ != Stage::kEntering) return;
  stage_ = Stage::kOn;
  onEnterFinished();
}

void Node::exit() {
  if (!isRunning()) return;
  // Schedules are paused and isRunning() is false before any exit handler runs.
  stage_ = Stage::kOff;
  syncSchedules();
  onExit();
}

void Node::forEachChild(void (Node::*event)()) {
  // The copy also retains the children, so one removed by a sibling's handler is still valid to
  // check. A child added meanwhile is not in the copy; addChild() has already brought it on stage
  // if needed.
  for (Node* child : std::vector(children_)) {
    if (child->parent_ == this) (child->*event)();
  }
}

// A node counts as within itself, so addChild() also refuses to add a node to itself.
bool Node::isWithin(const Node* ancestor) const { return this == ancestor || (parent_ && parent_->isWithin(ancestor)); }

// upper_bound places the child after its equals: a new 0 among z-orders 0, 0, 1 goes third.
void Node::insertChild(Ref<Node> child) {
  const auto place = std::upper_bound(children_.begin(), children_.end(), child->zOrder_,
                                      [](int zOrder, const Node* other) { return zOrder < other->zOrder_; });
  children_.insert(place, std::move(child));
}

// The child must be in the list, as erasing end() is undefined.
void Node::eraseChild(const Node* child) { children_.erase(std::find(children_.begin(), children_.end(), child)); }

// Scheduling the same callback again keeps a single entry. Off the stage it starts paused, until
// enter() resumes it.
void Node::adoptSchedule(const TickCallback& callback) {
  if (std::find(schedules_.begin(), schedules_.end(), callback) == schedules_.end()) schedules_.push_back(callback);
  mainScheduler()->setPaused(callback, !isRunning());
}

void Node::syncSchedules() {
  for (const TickCallback& callback : schedules_) mainScheduler()->setPaused(callback, !isRunning());
}

}  // namespace platform
