#pragma once

#include <string>
#include <string_view>

#include "platform/Callback.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Touch.h"

namespace platform::ui {

// The numbers are those the screens compare with (a long touch is 4).
enum class TouchEventType { kBegan = 0, kMoved = 1, kEnded = 2, kCanceled = 3, kLongTouch = 4 };

// Receives the widget and what happened to the touch.
using TouchEventListener = Callback<void(Object*, TouchEventType)>;

enum class BrightStyle { kNone, kNormal, kHighlight };

// Where an image of a widget comes from: a file, or a frame of the SpriteFrameCache.
enum class TextureResType { kLocal, kPlist };

// How a vertical or horizontal layout places a child across its direction, and the space kept around it.
class LinearLayoutParameter : public Object {
 public:
  enum class Gravity { kNone, kLeft, kTop, kRight, kBottom, kCenterVertical, kCenterHorizontal };
  struct Margin {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Margin&) const = default;
  };

  static LinearLayoutParameter* create() { return make<LinearLayoutParameter>(); }

  Gravity getGravity() const { return gravity_; }
  void setGravity(Gravity gravity) { gravity_ = gravity; }
  const Margin& getMargin() const { return margin_; }
  void setMargin(Margin margin) { margin_ = margin; }

  LinearLayoutParameter* clone() const;

 private:
  Gravity gravity_ = Gravity::kNone;
  Margin margin_;
};

// The base of the widgets: a node with a size of its own, touch handling and the clone protocol.
//
// Size. A widget's size is its content size. With content adaptation (ignoreContentAdaptWithSize(true), the default
// of the widgets that show an image or a text) the size follows the content and a size given from outside is only
// remembered; without it the widget keeps the size it is given and its content is fitted into it.
//
// Touches come from a TouchGroup: began, moved, then ended or cancelled, each passed to the touch event listener and
// to interceptTouchEvent() of the widget's parent widgets (which is how a scroll view learns of drags that begin on
// its rows). A touch ends "on" the widget (kEnded) only when it is released inside it; released outside it is
// kCanceled. With long touch enabled, a touch held inside the widget for getLongTouchSeconds() raises kLongTouch, and
// its release then raises kCanceled instead of kEnded.
class Widget : public Node {
 public:
  static constexpr float kDefaultLongTouchSeconds = 0.5f;

  static Widget* create() { return makeInitialized<Widget>(); }
  Widget();
  ~Widget() override;
  virtual bool init();

  // The name of the type, as layout files spell it ("Widget", "Button", ...).
  virtual std::string getDescription() const { return "Widget"; }

  // The first widget of that name anywhere below this one, depth first; null when there is none. Nothing is logged:
  // requireChild() is for the children that must be there.
  Widget* getChildByName(std::string_view name) const;
  template <class T>
  T* getChild(std::string_view name) const {
    return dynamic_cast<T*>(getChildByName(name));
  }
  // As getChild(), but a missing child, or one of another type, is logged as an error.
  template <class T>
  T* requireChild(std::string_view name) const {
    T* child = getChild<T>(name);
    if (!child) logError("%s has no %s named %s", getName(), typeName<T>(), name);
    return child;
  }
  Widget* getParentWidget() const { return dynamic_cast<Widget*>(getParent()); }

  // Size.
  Size getSize() const { return getContentSize(); }
  void setSize(Size size);
  // Routed through setSize(), so that every change of size reaches onSizeChanged().
  void setContentSize(Size size) override;
  // The size last given from outside, which content adaptation may have overridden.
  Size getCustomSize() const { return customSize_; }
  bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
  virtual void ignoreContentAdaptWithSize(bool ignore);
  // The size the content would have; for a plain widget its size.
  virtual Size getContentAdaptSize() const { return getCustomSize(); }

  // Positions; both single-axis setters go through setPosition().
  virtual void setPositionX(float x) { setPosition({x, getPosition().y}); }
  virtual void setPositionY(float y) { setPosition({getPosition().x, y}); }

  // Switches.
  bool isTouchEnabled() const { return touchEnabled_; }
  virtual void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  // A widget that is not bright shows its disabled look; it still takes touches if they are enabled.
  bool isBright() const { return bright_; }
  void setBright(bool bright);
  BrightStyle getBrightStyle() const { return brightStyle_; }
  void setBrightStyle(BrightStyle style);
  // Focused means pressed: a touch that began on the widget is down inside it.
  bool isFocused() const { return focused_; }
  void setFocused(bool focused);
  bool isLongTouchEnabled() const { return longTouchEnabled_; }
  void setLongTouchEnabled(bool enabled) { longTouchEnabled_ = enabled; }
  float getLongTouchSeconds() const { return longTouchSeconds_; }
  void setLongTouchSeconds(float seconds) { longTouchSeconds_ = seconds; }

  // At most one listener; its target is not retained.
  void addTouchEventListener(const TouchEventListener& listener) { touchListener_ = listener; }
  const TouchEventListener& getTouchEventListener() const { return touchListener_; }

  // Hit testing: whether a point in world space lies on the widget (its rectangle (0, 0)-(size), edges included).
  virtual bool hitTest(Point worldPoint) const;
  // Whether every clipping layout above the widget shows that point.
  bool isClippingParentContainsPoint(Point worldPoint) const;
  // The widget's rectangle in world space.
  Rect getWorldBoundingBox() const;

  // The touch handlers a TouchGroup calls. Refusing the touch in began (answering false) ends its dispatch: no other
  // widget gets it. An override calls its base.
  virtual bool onTouchBegan(const Touch& touch);
  virtual void onTouchMoved(const Touch& touch);
  virtual void onTouchEnded(const Touch& touch);
  virtual void onTouchCancelled(const Touch& touch);
  // A child widget's touch, passed up to every parent widget; the base passes it on to its own parent.
  virtual void interceptTouchEvent(TouchEventType event, Widget* sender, const Touch& touch);

  Point getTouchStartPos() const { return touchStartPos_; }
  Point getTouchMovePos() const { return touchMovePos_; }
  Point getTouchEndPos() const { return touchEndPos_; }

  // Layout parameters, retained, for the vertical and horizontal layouts and the list view.
  LinearLayoutParameter* getLayoutParameter() const { return layoutParameter_; }
  void setLayoutParameter(LinearLayoutParameter* parameter) { layoutParameter_ = parameter; }

  // The node that draws the widget; a plain widget draws itself.
  virtual Node* getVirtualRenderer() { return this; }

  // Opacity and colour also reach the renderers.
  void setOpacity(int opacity) override;
  void setColor(Color color) override;

  // Cloning: a new widget of the same kind (createCloneInstance), with this one's properties (copyProperties, which
  // calls copySpecialProperties for what a subclass adds) and copies of its child widgets (copyClonedWidgetChildren).
  // Each step may be overridden; the result is autoreleased, or null when the instance cannot be made.
  Widget* clone();

 protected:
  virtual Widget* createCloneInstance() { return Widget::create(); }
  void copyProperties(Widget* source);
  virtual void copySpecialProperties(Widget* /*source*/) {}
  virtual void copyClonedWidgetChildren(Widget* source);

  // After every change of size, also one made by content adaptation.
  virtual void onSizeChanged() {}
  // Called when the look is to follow the press state: normal, pressed (focused) or disabled (not bright).
  virtual void onPressStateChangedToNormal() {}
  virtual void onPressStateChangedToPressed() {}
  virtual void onPressStateChangedToDisabled() {}
  virtual void updateTextureOpacity() {}
  virtual void updateTextureColor() {}
  // Puts the widget at the size its content asks for, or fits the content into the widget's size.
  void updateContentAdaptSize();

  void onExit() override;

  void sendTouchEvent(TouchEventType event);

 private:
  template <class T>
  static const char* typeName() {
    if constexpr (requires { T::kTypeName; }) {
      return T::kTypeName;
    } else {
      return "widget";
    }
  }

  void onLongTouchTimer(float seconds);
  void stopLongTouchTimer();
  void passToParents(TouchEventType event, const Touch& touch);

  Size customSize_;
  bool ignoreSize_ = false;
  bool touchEnabled_ = false;
  bool bright_ = true;
  BrightStyle brightStyle_ = BrightStyle::kNone;
  bool focused_ = false;
  bool longTouchEnabled_ = false;
  float longTouchSeconds_ = kDefaultLongTouchSeconds;
  bool longTouchRaised_ = false;
  bool inSizeChange_ = false;
  TouchEventListener touchListener_;
  Point touchStartPos_;
  Point touchMovePos_;
  Point touchEndPos_;
  Ref<LinearLayoutParameter> layoutParameter_;
};

}  // namespace platform::ui
