#pragma once

#include <string>

#include "platform/ui/Widget.h"

namespace platform::ui {

// A widget that arranges its child widgets. Absolute (and relative, which places like absolute here) leaves them where
// they are; vertical stacks them from the top down and horizontal from the left, each after the previous one's
// margins, placed across by its LinearLayoutParameter.
//
// Arranging waits for the layout-needed mark, which is set at construction, when a child is added or removed, when the
// size or the type changes and by requestDoLayout(); doLayout() runs in the drawing pass (Node::visit) and clears it.
class Layout : public Widget {
 public:
  enum class Type { kAbsolute = 0, kVertical = 1, kHorizontal = 2, kRelative = 3 };
  enum class BackGroundColorType { kNone, kSolid, kGradient };

  static Layout* create() { return makeInitialized<Layout>(); }
  std::string getDescription() const override { return "Layout"; }

  Type getLayoutType() const { return layoutType_; }
  virtual void setLayoutType(Type type);

  bool isLayoutNeeded() const { return layoutNeeded_; }
  void requestDoLayout() { layoutNeeded_ = true; }
  // Arranges the children when the mark is set; an override that arranges in its own way clears the mark itself.
  virtual void doLayout();

  // A clipping layout shows its children only inside its rectangle, and only there can they be touched.
  bool isClippingEnabled() const { return clippingEnabled_; }
  virtual void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }

  BackGroundColorType getBackGroundColorType() const { return backGroundColorType_; }
  void setBackGroundColorType(BackGroundColorType type) { backGroundColorType_ = type; }
  Color getBackGroundColor() const { return backGroundColor_; }
  void setBackGroundColor(Color color) { backGroundColor_ = color; }
  // From 0 to kOpaque.
  int getBackGroundColorOpacity() const { return backGroundColorOpacity_; }
  void setBackGroundColorOpacity(int opacity);
  const std::string& getBackGroundImage() const { return backGroundImage_; }
  void setBackGroundImage(std::string file) { backGroundImage_ = std::move(file); }

  using Node::addChild;
  void addChild(Node* child, int zOrder, int tag) override;
  void removeChild(Node* child, bool withCleanup = true) override;
  void visit() override;

 protected:
  Widget* createCloneInstance() override { return Layout::create(); }
  void copySpecialProperties(Widget* source) override;
  void onSizeChanged() override;

  // Clears the mark without arranging, for a doLayout() of a subclass's own.
  void clearLayoutNeeded() { layoutNeeded_ = false; }

 private:
  void layOutVertically();
  void layOutHorizontally();

  Type layoutType_ = Type::kAbsolute;
  bool layoutNeeded_ = true;
  bool clippingEnabled_ = false;
  BackGroundColorType backGroundColorType_ = BackGroundColorType::kNone;
  Color backGroundColor_;
  int backGroundColorOpacity_ = kOpaque;
  std::string backGroundImage_;
};

}  // namespace platform::ui
