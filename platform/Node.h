#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Action.h"
#include "platform/ActionManager.h"
#include "platform/Geometry.h"
#include "platform/Object.h"
#include "platform/Scheduler.h"

namespace platform {

// An element of a scene's tree. A node's own space has its origin at the lower-left corner of its content; its anchor
// point sits at its position in the parent's space, and it is scaled and rotated about that point.
class Node : public Object {
 public:
  static constexpr int kOpaque = 255;

  static Node* create() { return make<Node>(); }
  ~Node() override;

  Point getPosition() const { return position_; }
  virtual void setPosition(Point position) { position_ = position; }
  // As a fraction of the content size.
  Point getAnchorPoint() const { return anchorPoint_; }
  virtual void setAnchorPoint(Point anchorPoint) { anchorPoint_ = anchorPoint; }
  Size getContentSize() const { return contentSize_; }
  virtual void setContentSize(Size size) { contentSize_ = size; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  void setScale(float scale) { setScale(scale, scale); }
  void setScale(float scaleX, float scaleY);
  // In degrees, clockwise.
  float getRotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }

  bool isVisible() const { return visible_; }
  virtual void setVisible(bool visible) { visible_ = visible; }
  Color getColor() const { return color_; }
  virtual void setColor(Color color) { color_ = color; }
  int getOpacity() const { return opacity_; }
  // Limited to the range from 0 to kOpaque.
  virtual void setOpacity(int opacity);

  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  Object* getUserObject() const { return userObject_; }
  void setUserObject(Object* object) { userObject_ = object; }

  Point convertToWorldSpace(Point point) const;
  // Where a scale of 0 has collapsed an axis, every point maps to the anchor point on that axis.
  Point convertToNodeSpace(Point point) const;

  Node* getParent() const { return parent_; }
  // Back to front: by z-order, equal ones in the order they were added or reordered.
  const std::vector<Ref<Node>>& getChildren() const;
  Node* getChildByTag(int tag) const;
  Node* getChildByName(std::string_view name) const;
  // The first node of that name anywhere below this one: depth first, each node's children back to front.
  Node* getDescendantByName(std::string_view name) const;
  int getZOrder() const { return zOrder_; }
  void setZOrder(int zOrder);

  // A null child, one that has a parent or one that would close a cycle fails an assertion and is not added. Every
  // addition ends in the three-argument form and every removal in removeChild, so a container that keeps its own
  // record of its children overrides just those two.
  void addChild(Node* child);
  void addChild(Node* child, int zOrder);
  virtual void addChild(Node* child, int zOrder, int tag);
  virtual void removeChild(Node* child, bool withCleanup = true);
  // Moves a child to just behind a sibling of the same z-order, where it would be had it been added before it. Nothing
  // happens unless both are children of this node with the same z-order. No enter or exit: only the order changes.
  void reorderChildBefore(Node* child, const Node* sibling);
  void removeAllChildren(bool withCleanup = true);
  // Removes those of the nodes that are children of this one, each through removeChild, in one pass over the
  // children: the cost grows with their number, not with its square.
  void removeChildren(const std::vector<Node*>& children, bool withCleanup = true);
  void removeFromParent(bool withCleanup = true);

  // Whether the node is on the stage: true from the start of onEnter() to the start of onExit().
  bool isRunning() const { return stage_ != Stage::kOff; }
  // Ends the actions and schedules of the node and of everything below it.
  virtual void cleanup();

  // Actions and the node's own schedules advance only while it is on the stage.
  Action* runAction(Action* action);
  Action* getActionByTag(int tag) const;
  bool hasActions() const;
  void stopActionByTag(int tag);
  void stopAllActions();
  // Stops the node's actions and runs later ones on the given manager. The manager is not retained; without one the
  // node uses the director's.
  void setActionManager(ActionManager* manager);

  void schedule(const TickCallback& callback, float interval, int repeat = kRepeatForever, float delay = 0);
  void scheduleOnce(const TickCallback& callback, float delay) { schedule(callback, 0, 0, delay); }
  void unschedule(const TickCallback& callback);
  void unscheduleAll();
  // Starts and stops the calls to update().
  void scheduleUpdate(int priority = 0);
  void unscheduleUpdate();
  virtual void update(float /*seconds*/) {}

  // The drawing pass, which the director runs over the running scene at the end of every frame: nothing is drawn, but
  // whatever a node lays out before it is drawn happens here. An override calls its base, which visits the children.
  virtual void visit();

 protected:
  // Each passes the event on to the children, so an override calls its base. They alternate strictly: a node is never
  // told twice that it has entered or left.
  virtual void onEnter();
  virtual void onEnterFinished();
  virtual void onExit();

 private:
  friend class Director;

  enum class Stage { kOff, kEntering, kOn };

  void enter();
  void finishEnter();
  void exit();
  void forEachChild(void (Node::*event)());

  bool isWithin(const Node* ancestor) const;
  void insertChild(Ref<Node> child);
  void eraseChild(const Node* child);
  // Drops from the list the children removed meanwhile by removeChildren, and the earlier place of one put back.
  void dropRemovedChildren() const;

  void adoptSchedule(const TickCallback& callback);
  void syncSchedules();

  Point position_;
  Point anchorPoint_;
  Size contentSize_;
  float scaleX_ = 1;
  float scaleY_ = 1;
  float rotation_ = 0;
  bool visible_ = true;
  Color color_;
  int opacity_ = kOpaque;
  int zOrder_ = 0;
  int tag_ = kNoTag;
  std::string name_;
  Ref<Object> userObject_;

  Stage stage_ = Stage::kOff;
  Node* parent_ = nullptr;
  // Mutable only to drop the removed children when it is read during removeChildren.
  mutable std::vector<Ref<Node>> children_;
  // While above zero, removeChild leaves the removed children in children_, and removeChildren erases them all at
  // its end, or as soon as someone reads the children before then: no handler sees a listed child without a parent.
  int removingMany_ = 0;
  mutable bool listsRemoved_ = false;
  Weak<ActionManager> actionManager_;
  std::vector<TickCallback> schedules_;
};

}  // namespace platform
