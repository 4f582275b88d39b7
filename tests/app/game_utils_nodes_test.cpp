/*
 * Checks the node helpers against a small tree on the stage, built anew for each test. The
 * geometry tests follow positions and scales up that tree and down into another branch, so their
 * figures depend on the fixture's numbers. Other tests move or remove nodes while an action or a
 * delayed call is still running, and let time pass with step.
 */
#include "app/base/GameUtils.h"
#include "platform/DrawNode.h"
#include "platform/Sprite.h"
#include "support/client/ClientTest.h"

namespace {

using namespace platform;
using U = GameUtils;

class GameUtilsNodesTest : public ClientTest {
 protected:
  Node* add(Node* to, Point position, float scale) {
    Node* added = Node::create();
    added->setPosition(position);
    added->setScale(scale);
    added->setContentSize({20, 10});
    to->addChild(added);
    return added;
  }

  // Members are initialised in the order of declaration, so scene must stand before parent, and
  // parent before node.
  Scene* scene = stage();
  Node* parent = add(scene, {100, 200}, 2);
  Node* node = add(parent, {50, 50}, 3);
  Node* other = add(scene, {40, 70}, 0.5f);
};

TEST_F(GameUtilsNodesTest, MeasuresANodeInTheWorldOrInAnotherNode) {
  node->setAnchorPoint({0.5f, 1});
  // The anchor point lies at 100 + 50 * 2 = 200 and 200 + 50 * 2 = 300. With both scales the size
  // is 120 x 60, so the anchor moves the origin to (200 - 60, 300 - 60).
  EXPECT_EQ(U::getNodeRect(node), (Rect{{140, 240}, {120, 60}}));
  EXPECT_EQ(U::getNodeRect(node, other), (Rect{{200, 340}, {30, 15}}));
  EXPECT_EQ(U::getNodeRect(add(Node::create(), {1, 2}, 2)), (Rect{{1, 2}, {40, 20}}));

  Point point{20, 20};
  // In the world the point is (140, 240); in other that gives (140 - 40) / 0.5 = 200 and (240 -
  // 70) / 0.5 = 340.
  U::transformPointCoordinates(point, parent, other);
  EXPECT_EQ(point, (Point{200, 340}));
  U::putPointIntoRect(point, {{250, 0}, {10, 100}});
  EXPECT_EQ(point, (Point{250, 100}));
}

TEST_F(GameUtilsNodesTest, OnlyAVisibleNodeOnTheStageIsTouched) {
  // The point is in the node's own unscaled coordinates, and the far corner still counts as
  // inside.
  EXPECT_TRUE(U::isNodeTouched(node, {20, 10}));
  EXPECT_FALSE(U::isNodeTouched(node, {21, 10}));
  EXPECT_TRUE(U::isNodeTouched(node, {21, 10}, {{15, 0}, {10, 10}}));
  EXPECT_FALSE(U::isNodeTouched(node, {5, 5}, {{15, 0}, {10, 10}}));
  EXPECT_FALSE(U::isNodeVisible(scene)) << "has no parent";
  for (Node* hidden : {node, parent, static_cast<Node*>(scene)}) {
    hidden->setVisible(false);
    EXPECT_FALSE(U::isNodeTouched(node, {5, 5}));
    hidden->setVisible(true);
  }
  parent->removeFromParent();
  EXPECT_FALSE(U::isNodeVisible(node));
}

TEST_F(GameUtilsNodesTest, ANodeChangesParentWithItsOrderTagAndActions) {
  node->setZOrder(4);
  node->setTag(9);
  node->runAction(action::rotateBy(2, 90));
  step(1);
  // The rotation is half done here, at 45 degrees; if the move stopped the action, it would never
  // reach 90.
  U::changeParent(node, other);
  step(1);
  EXPECT_TRUE(parent->getChildren().empty());
  ASSERT_EQ(other->getChildByTag(9), node);
  EXPECT_EQ(node->getZOrder(), 4);
  EXPECT_EQ(node->getRotation(), 90);
}

TEST_F(GameUtilsNodesTest, ADelayedCallReachesANodeThatHasLeftTheStage) {
  struct Button : Node {
    void unlock(float) { locked = false; }
    bool locked = true;
  };
  // This reference keeps the button alive after the scene lets go of it, for the checks below.
  const Ref<Button> button{make<Button>()};
  scene->addChild(button);
  U::delayCall(1, {button.get(), &Button::unlock});
  button->removeFromParent();
  step(0.5f);
  EXPECT_TRUE(button->locked);
  step(0.5f);
  EXPECT_FALSE(button->locked);
}

TEST_F(GameUtilsNodesTest, ARectangleReplacesWhatWasDrawn) {
  DrawNode* canvas = DrawNode::create();
  U::drawRectForDrawNode(canvas, {1, 1}, {}, 0, {});
  U::drawRectForDrawNode(canvas, {4, 3}, {1, 0, 0, 1}, 2, {0, 0, 1, 1});
  const DrawNode::Polygon expected{{{0, 0}, {0, 3}, {4, 3}, {4, 0}}, {1, 0, 0, 1}, 2, {0, 0, 1, 1}};
  EXPECT_THAT(canvas->getPolygons(), testing::ElementsAre(expected));
}

TEST_F(GameUtilsNodesTest, ASpriteTakesTheFileThenTheFallbackOrStaysAsItIs) {
  writeImage("card.png", 30, 40);
  writeImage("unknown.png", 5, 6);
  // The steps share one sprite, so their order counts: the second expects the size that the first
  // one loaded.
  const struct {
    const char* file;
    const char* fallback;
    Size size;
  } steps[] = {{"card.png", "unknown.png", {30, 40}},
               {"missing.png", nullptr, {30, 40}},
               {"missing.png", "unknown.png", {5, 6}},
               {nullptr, "unknown.png", {0, 0}}};
  Sprite* sprite = Sprite::create();
  for (const auto& s : steps) {
    U::changeSpriteTexture(sprite, s.file, s.fallback);
    EXPECT_EQ(sprite->getTextureRect(), (Rect{{}, s.size}));
  }
  EXPECT_EQ(sprite->getTexture(), nullptr);
  EXPECT_EQ(takeProblems(), Texts{"changeSpriteTexture cant load texture:missing.png"});
}

}  // namespace
