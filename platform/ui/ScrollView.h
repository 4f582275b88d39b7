#pragma once

#include <string>
#include <vector>

#include "platform/Callback.h"
#include "platform/ui/Layout.h"

namespace platform::ui {

enum class ScrollViewEventType {
  kScrollToTop,
  kScrollToBottom,
  kScrollToLeft,
  kScrollToRight,
  kScrolling,
  kBounceTop,
  kBounceBottom,
  kBounceLeft,
  kBounceRight
};
using ScrollViewListener = Callback<void(Object*, ScrollViewEventType)>;

// A clipping view onto an inner container that a drag moves. The children given to the view go into the inner
// container, anchored at its lower-left corner, which is at least as large as the view. The container's position is
// the scroll offset: (0, view height - container height) shows its top, (0, 0) its bottom.
//
// A drag moves the container by the touch's moves, held inside the boundaries; with bounce enabled it may go past
// them at half the rate, and the release glides it back (a bounce event names the edge). A release while the finger
// is still moving fast goes on by inertia: a glide that slows down to a stop. An automatic scroll glides by an offset
// over a time on the frame clock, each step through scrollChildren(); a step that a boundary stops ends the glide.
// The steps are virtual, so that a subclass can move something else (its rows) instead of the container.
class ScrollView : public Layout {
 public:
  enum class Direction { kNone = 0, kVertical = 1, kHorizontal = 2, kBoth = 3 };
  // A drag shorter than this leaves a touch to the child it began on.
  static constexpr float kChildFocusCancelOffset = 5;
  static constexpr const char* kTypeName = "ScrollView";
  // Releases slower than this (points per second) do not glide on.
  static constexpr float kInertiaMinSpeed = 100;
  // How fast an inertial glide slows down, in points per second squared, and its longest time.
  static constexpr float kInertiaDeceleration = 2000;
  static constexpr float kInertiaMaxSeconds = 2;
  // The moves of the finger that count for the speed of a release: those of this last stretch of time.
  static constexpr float kInertiaSampleSeconds = 0.15f;
  static constexpr float kBounceBackSeconds = 0.3f;

  static ScrollView* create() { return makeInitialized<ScrollView>(); }
  bool init() override;
  std::string getDescription() const override { return kTypeName; }

  Direction getDirection() const { return direction_; }
  virtual void setDirection(Direction direction) { direction_ = direction; }

  Layout* getInnerContainer() const { return innerContainer_; }
  Size getInnerContainerSize() const { return innerContainer_->getSize(); }
  // At least the view's size; the top of the content stays where it was.
  void setInnerContainerSize(Size size);

  // The inner container's children.
  const std::vector<Ref<Node>>& getScrollChildren() const { return innerContainer_->getChildren(); }
  using Layout::addChild;
  void addChild(Node* child, int zOrder, int tag) override;
  void removeChild(Node* child, bool withCleanup = true) override;
  void removeAllScrollChildren();

  // Jumps put the content at an edge at once; scrolls glide there over the seconds given.
  virtual void jumpToTop();
  virtual void jumpToBottom();
  virtual void jumpToLeft();
  virtual void jumpToRight();
  // 0 is the top (the left), 100 the bottom (the right).
  virtual void jumpToPercentVertical(float percent);
  virtual void jumpToPercentHorizontal(float percent);
  virtual void scrollToTop(float seconds, bool attenuated);
  virtual void scrollToBottom(float seconds, bool attenuated);
  virtual void scrollToLeft(float seconds, bool attenuated);
  virtual void scrollToRight(float seconds, bool attenuated);
  virtual void scrollToPercentVertical(float percent, float seconds, bool attenuated);
  virtual void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);

  // Starts gliding the inner container to the position over the seconds (at once when they are 0 or less).
  virtual void startAutoScrollChildrenWithDestination(Point destination, float seconds, bool attenuated);
  // The same by an offset, which also suits a subclass whose container does not move.
  void startAutoScrollChildrenBy(Point offset, float seconds, bool attenuated);
  void stopAutoScrollChildren();
  bool isAutoScrolling() const { return autoScrolling_; }

  bool isBounceEnabled() const { return bounceEnabled_; }
  void setBounceEnabled(bool enabled) { bounceEnabled_ = enabled; }
  bool isInertiaScrollEnabled() const { return inertiaScrollEnabled_; }
  void setInertiaScrollEnabled(bool enabled) { inertiaScrollEnabled_ = enabled; }

  void addEventListenerScrollView(const ScrollViewListener& listener) { scrollListener_ = listener; }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;
  void interceptTouchEvent(TouchEventType event, Widget* sender, const Touch& touch) override;
  void update(float seconds) override;

 protected:
  Widget* createCloneInstance() override { return ScrollView::create(); }
  void copySpecialProperties(Widget* source) override;
  void copyClonedWidgetChildren(Widget* source) override;
  void onSizeChanged() override;

  // One step of a drag or of an automatic scroll, as far as the boundaries allow; false when a boundary stopped it
  // (which ends an automatic scroll).
  virtual bool scrollChildren(float dx, float dy);
  // Moves the content by the offset without any check.
  virtual void moveChildren(float dx, float dy);
  virtual void handlePressLogic(const Touch& touch);
  virtual void handleMoveLogic(const Touch& touch);
  virtual void handleReleaseLogic(const Touch& touch);

  // The listener's events.
  void scrollingEvent() { sendScrollEvent(ScrollViewEventType::kScrolling); }
  void sendScrollEvent(ScrollViewEventType event);

  // The inner container's position that shows its top, bottom, left and right.
  float topBoundaryY() const;
  float leftBoundaryX() const { return 0; }
  float rightBoundaryX() const;

  Ref<Layout> innerContainer_;
  Direction direction_ = Direction::kVertical;

 private:
  Point clampToBoundaries(Point position) const;
  Point along(float progress) const;
  bool bounceBack();
  void startInertia();
  void stopClock();

  struct MoveSample {
    float time;
    Point delta;
  };

  bool bounceEnabled_ = false;
  bool inertiaScrollEnabled_ = true;
  bool dragging_ = false;
  bool autoScrolling_ = false;
  Point autoScrollOffset_;
  Point autoScrollDone_;
  float autoScrollSeconds_ = 0;
  float autoScrollElapsed_ = 0;
  bool autoScrollAttenuated_ = false;
  bool bouncingBack_ = false;
  bool touching_ = false;
  float touchClock_ = 0;
  std::vector<MoveSample> moveSamples_;
  ScrollViewListener scrollListener_;
};

enum class ListViewEventType { kOnSelectedItemStart, kOnSelectedItemEnd };
using ListViewListener = Callback<void(Object*, ListViewEventType)>;

// A scroll view of items in a column (vertical) or a row (horizontal), each after the previous one's margin. The items
// are the inner container's children in their order; refreshView() arranges them and sizes the container to hold
// them, which also happens in the drawing pass after any change.
class ListView : public ScrollView {
 public:
  enum class Gravity { kLeft, kRight, kCenterHorizontal, kTop, kBottom, kCenterVertical };
  static constexpr const char* kTypeName = "ListView";

  static ListView* create() { return makeInitialized<ListView>(); }
  bool init() override;
  std::string getDescription() const override { return kTypeName; }

  // The prototype of the default items, retained.
  Widget* getItemModel() const { return itemModel_; }
  void setItemModel(Widget* model) { itemModel_ = model; }
  void pushBackDefaultItem();
  void insertDefaultItem(int index);
  void pushBackCustomItem(Widget* item);
  // An index beyond the end appends.
  void insertCustomItem(Widget* item, int index);
  void removeItem(int index);
  void removeLastItem();
  void removeAllItems();
  // Null outside the items.
  Widget* getItem(int index) const;
  const std::vector<Ref<Widget>>& getItems() const { return items_; }
  // -1 when the item is not one of them.
  int getIndex(const Widget* item) const;

  float getItemsMargin() const { return itemsMargin_; }
  void setItemsMargin(float margin);
  Gravity getGravity() const { return gravity_; }
  void setGravity(Gravity gravity);
  void setDirection(Direction direction) override;

  // Arranges the items at once.
  void refreshView();
  void requestRefreshView() { refreshNeeded_ = true; }
  void doLayout() override;

  // The last item a touch ended on.
  int getCurSelectedIndex() const { return curSelectedIndex_; }
  void addEventListenerListView(const ListViewListener& listener) { listViewListener_ = listener; }

  void interceptTouchEvent(TouchEventType event, Widget* sender, const Touch& touch) override;

 protected:
  Widget* createCloneInstance() override { return ListView::create(); }
  void copySpecialProperties(Widget* source) override;
  void copyClonedWidgetChildren(Widget* source) override;
  void onSizeChanged() override;
  // After the items are arranged: the inner container takes the size they need (at least the view's).
  virtual void updateInnerContainerSize();
  // Sets the item's linear layout parameter from the list's gravity and margin.
  virtual void remedyLayoutParameter(Widget* item);
  // Moves an item to another place in the order without arranging anything, for a subclass that places its items
  // itself.
  void reorderItem(Widget* item, int index);

 private:
  void arrangeItems();

  Ref<Widget> itemModel_;
  std::vector<Ref<Widget>> items_;
  float itemsMargin_ = 0;
  Gravity gravity_ = Gravity::kCenterHorizontal;
  bool refreshNeeded_ = true;
  int curSelectedIndex_ = -1;
  ListViewListener listViewListener_;
};

}  // namespace platform::ui
