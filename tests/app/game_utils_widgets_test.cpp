/*
 * Checks the overloads for widgets, which measure differently from those for plain nodes, and the
 * helpers that work on a widget's children. Plain nodes among the children are added on purpose,
 * to show that they are passed over.
 */
#include "app/base/GameUtils.h"
#include "platform/ui/Widget.h"
#include "support/client/ClientTest.h"

namespace {

using namespace platform;
using platform::ui::Widget;
using U = GameUtils;

class GameUtilsWidgetsTest : public ClientTest {
 protected:
  static Widget* add(Node* to, Point position, Size size, Point anchor = {}) {
    Widget* added = Widget::create();
    added->setSize(size);
    added->setAnchorPoint(anchor);
    added->setPosition(position);
    to->addChild(added);
    return added;
  }

  Scene* scene = stage();
  Widget* parent = add(scene, {100, 200}, {300, 300});
  Widget* child = add(parent, {50, 50}, {20, 10}, {0.5f, 1});
  Widget* other = add(scene, {40, 70}, {10, 10});
};

TEST_F(GameUtilsWidgetsTest, MeasuresAWidgetUnscaledInTheWorldOrInAnotherWidget) {
  parent->setScale(2);
  child->setScale(3);
  // The child's own scale is left out: the anchor offset (10, 10) is scaled only by the parent's
  // 2, so the origin is (200 - 20, 300 - 20).
  EXPECT_EQ(U::getNodeRect(child, nullptr), (Rect{{180, 280}, {20, 10}}));
  other->setScale(0.5f);
  EXPECT_EQ(U::getNodeRect(child, other), (Rect{{280, 420}, {10, 5}}));
  EXPECT_EQ(U::getNodeRect(static_cast<Node*>(child), other), (Rect{{200, 340}, {30, 15}})) << "nodes keep scaling";
}

TEST_F(GameUtilsWidgetsTest, TheChildrenAreaSpansTheEdgesOfTheChildWidgets) {
  EXPECT_EQ(U::getChildrenArea(other), Rect());
  add(parent, {200, 20}, {40, 40}, {0.5f, 0.5f})->setScale(0.5f);
  parent->addChild(Node::create());  // Not a widget: left out.
  // The second pair holds the far edges, not a width and height: the scaled 20 x 20 widget ends at
  // x = 210, the first child at y = 50.
  EXPECT_EQ(U::getChildrenArea(parent), (Rect{{40, 10}, {210, 50}}));
}

TEST_F(GameUtilsWidgetsTest, MovesEveryChildWidgetLastFirst) {
  Widget* second = add(parent, {0, 0}, {1, 1});
  second->setZOrder(3);
  Node* renderer = Node::create();
  parent->addChild(renderer);
  U::moveAllChildrenTo(parent, other);
  ASSERT_EQ(other->getChildren().size(), 2u);
  // Although second is moved first, its higher z order places it after child.
  EXPECT_EQ(other->getChildren()[0].get(), child);
  EXPECT_EQ(other->getChildren()[1].get(), second);
  EXPECT_EQ(second->getZOrder(), 3);
  ASSERT_EQ(parent->getChildren().size(), 1u);
  EXPECT_EQ(parent->getChildren()[0].get(), renderer);
}

}  // namespace
