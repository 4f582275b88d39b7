#pragma once

#include "platform/Containers.h"
#include "platform/ui/Widget.h"

enum class IndentDirection { kColumn = 0, kRow = 1, kCentredRow = 2 };

// Stacks its included children in a column from the top, a row from the left, or a row centred both ways, a fixed gap
// apart; excluded children are hidden (button rows where some buttons come and go).
class AutoIndentLayout : public platform::ui::Widget {
 public:
  static AutoIndentLayout* create(IndentDirection direction, float gap);
  // In the placeholder's place (position, z-order, anchor point, size), with all of its children included. Null for a
  // null placeholder.
  static AutoIndentLayout* create(IndentDirection direction, float gap, platform::ui::Widget* placeholder);

  using Widget::init;
  virtual bool init(IndentDirection direction, float gap);

  IndentDirection getDirection() const { return direction_; }
  float getGap() const { return gap_; }

  // Every child that is added is included, every child that is removed excluded.
  using Widget::addChild;
  void addChild(platform::Node* child, int zOrder, int tag) override;
  void removeChild(platform::Node* child, bool withCleanup = true) override;

  void setChildIncludedInLayout(platform::Node* child, bool included, bool layoutNow);
  bool isChildIncludedInLayout(const platform::Node* child) const { return included_->contains(child); }
  void layoutChildren();

 protected:
  void onSizeChanged() override;

 private:
  IndentDirection direction_ = IndentDirection::kColumn;
  float gap_ = 0;
  platform::Ref<platform::Array> included_{platform::Array::create()};
};
