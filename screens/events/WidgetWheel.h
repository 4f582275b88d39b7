#pragma once

#include "platform/Containers.h"
#include "platform/ui/Widget.h"

// The owner of a seven-day carousel: told of taps and of where the wheel stops.
class WidgetWheelDelegate1 {
 public:
  virtual ~WidgetWheelDelegate1() = default;
  // The item in front was tapped (1-based).
  virtual void touchInWheel(int /*index*/) {}
  // A turn ended with that item in front.
  virtual void stopWheelInIdx(int /*index*/) {}
};

// The owner of a boss carousel, also told when a drag starts.
class WidgetWheelDelegate : public WidgetWheelDelegate1 {
 public:
  virtual void startTouchWheel() = 0;
};

// A horizontal carousel: its items stand on a vertical cylinder, the one in front full size, the others smaller
// towards the sides and hidden behind. A drag turns it; on release it turns on to the next whole step in the drag's
// direction at two items a second; a tap reports the item in front.
class WidgetWheel : public platform::ui::Widget {
 public:
  // The shape of a wheel.
  struct Tuning {
    float minScale = 0.8f;
    int innerAngle = 30;
    int outerAngle = 90;  // items farther from the front are hidden
    int indexBase = 5;    // updateWithIdx(i) stores indexBase - i
  };

  static constexpr float kStep = 160;    // pixels of offset per item
  static constexpr float kRadius = 160;  // horizontal
  static constexpr float kDragThreshold = 10;

  static WidgetWheel* create() { return platform::makeInitialized<WidgetWheel>(); }
  using Widget::init;
  bool init() override;

  void addWhellWidget(platform::ui::Widget* widget);
  // Not owned.
  void setDelegate(WidgetWheelDelegate* delegate) {
    delegate_ = delegate;
    dragDelegate_ = delegate;
  }
  // After the items are added: item 1 in front.
  void resetPos();
  void updateWithPos(float offset);
  void updateWithIdx(int i);
  void autoPlay();
  void update(float seconds) override;
  void touchInWheel();
  void onClickSelf(platform::Object* sender, platform::ui::TouchEventType type);

  int getCurrentIndex() const { return currentIndex_; }
  float getOffset() const { return offset_; }
  bool isDragging() const { return dragging_; }
  bool isTurning() const { return turning_; }
  platform::Array* getItems() const { return items_; }
  const Tuning& getTuning() const { return tuning_; }

 protected:
  explicit WidgetWheel(Tuning tuning) : tuning_(tuning) {}
  void setPlainDelegate(WidgetWheelDelegate1* delegate) {
    delegate_ = delegate;
    dragDelegate_ = nullptr;
  }

  virtual void ccTouchBegan();
  virtual void ccTouchMoved();
  virtual void ccTouchEnded();

 private:
  friend platform::ui::Widget;
  template <std::derived_from<platform::Object> T, class... Args>
  friend T* platform::makeInitialized(Args&&... args);
  WidgetWheel() = default;

  int currentIndex_ = 1;
  float offset_ = 0;
  int itemCount_ = 0;
  bool dragging_ = false;
  float lastX_ = 0;
  float direction_ = 1;
  int target_ = 0;
  bool turning_ = false;
  platform::Ref<platform::Array> items_{platform::Array::create()};
  WidgetWheelDelegate1* delegate_ = nullptr;
  WidgetWheelDelegate* dragDelegate_ = nullptr;
  Tuning tuning_;
};

// The seven-day carousel: buttons on a wider, flatter wheel whose drags report nothing.
class WidgetWheel1 : public WidgetWheel {
 public:
  static constexpr Tuning kTuning{0.6f, 25, 120, 8};

  static WidgetWheel1* create() { return platform::makeInitialized<WidgetWheel1>(); }
  void setDelegate(WidgetWheelDelegate1* delegate) { setPlainDelegate(delegate); }

  WidgetWheel1() : WidgetWheel(kTuning) {}
};
