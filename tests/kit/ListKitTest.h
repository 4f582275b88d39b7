#pragma once

#include <string>
#include <vector>

#include "kit/KitTest.h"
#include "kit/OvListProtocol.h"
#include "platform/Containers.h"
#include "platform/Director.h"
#include "platform/Touch.h"

// A row that shows a number; its size is fixed at creation.
class NumberRow : public OvListItemRender {
 public:
  static NumberRow* create(platform::Size size) {
    auto* row = new NumberRow();
    row->init();
    row->setSize(size);
    row->autorelease();
    return row;
  }

  // -1 without a number.
  int number() const {
    const auto* value = dynamic_cast<const platform::Integer*>(getData());
    return value ? value->getValue() : -1;
  }

  void setData(platform::Object* data) override {
    OvListItemRender::setData(data);
    ++bindings;
  }

  int bindings = 0;

 protected:
  platform::ui::Widget* createCloneInstance() override { return create(getSize()); }
};

// Lists on the stage, with their data and drags.
class ListKitTest : public KitTest {
 protected:
  static constexpr float kFrame = 1 / 60.0f;

  void show(platform::ui::Widget* widget) { root()->addChild(widget); }

  // Elements 0 to count - 1.
  static platform::Array* numbers(int count) {
    platform::Array* array = platform::Array::create();
    for (int i = 0; i < count; ++i) array->add(platform::Integer::create(i));
    return array;
  }

  // A drag in even moves, a frame apart, released where it ends.
  static void drag(platform::Point from, platform::Point to, int moves = 4, bool release = true) {
    auto* touches = platform::TouchDispatcher::getInstance();
    touches->touchBegan(from);
    for (int i = 1; i <= moves; ++i) {
      step(kFrame);
      const float part = static_cast<float>(i) / static_cast<float>(moves);
      touches->touchMoved({from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part});
    }
    if (release) touches->touchEnded(to);
  }

  static void frames(int count) {
    for (int i = 0; i < count; ++i) step(kFrame);
  }
};
