/*
 * Runs actions on nodes and advances time by hand with step, then checks either the node's state
 * or the calls that happened. State checks read one number from the node; call checks use probes
 * that write to the shared events, which takeEvents returns and clears. Several tests change
 * things around a running action: a node leaves, an action is added or stopped, or a node is
 * abandoned.
 */
#include "platform/Action.h"

#include "support/client/ClientTest.h"
#include "support/client/Probe.h"

namespace platform {
namespace {

using namespace action;

class ActionTest : public ClientTest {
 protected:
  // Only the scene holds it once the frame is over.
  static Node* stagedNode() {
    Scene* scene = stage();
    Node* node = Node::create();
    scene->addChild(node);
    return node;
  }

  Ref<Probe> a{Probe::create(events, "a")};
  Ref<Probe> b{Probe::create(events, "b")};
};

// These readers share one signature, so a row of the table can name any of them; opacity and
// visibility become floats for that reason.
float x(const Node& node) { return node.getPosition().x; }
float y(const Node& node) { return node.getPosition().y; }
float angle(const Node& node) { return node.getRotation(); }
float scaleX(const Node& node) { return node.getScaleX(); }
float scaleY(const Node& node) { return node.getScaleY(); }
float opacity(const Node& node) { return static_cast<float>(node.getOpacity()); }
float visible(const Node& node) { return node.isVisible() ? 1 : 0; }

// Keeps a row's action across the frames of the test.
struct HeldAction : Ref<Action> {
  // Not explicit, so a row can write moveTo(...) directly and still hold the action.
  HeldAction(Action* action) : Ref<Action>(action) {}
};

TEST_F(ActionTest, EveryActionHasAnExactStateForAGivenTime) {
  // The node starts at (10, 20), turned by 30 degrees, at scale 2 and opacity 100.
  const struct {
    const char* name;
    HeldAction action;
    float (*read)(const Node&);
    // Maps seconds since the start to the expected value. In the jumpBy rows two jumps in 2 s take
    // 1 s each: at 0.5 s a quarter of the rise gives 2.5 and the jump is at its top of 3, so y is
    // 20 + 2.5 + 3 = 25.5.
    std::map<float, float> valueAt;
  } cases[] = {
      {"moveTo", moveTo(2, {50, 0}), x, {{0, 10}, {0.5f, 20}, {2, 50}, {3, 50}}},
      {"moveBy", moveBy(2, {0, -40}), y, {{1, 0}, {5, -20}}},
      {"jumpBy height",
       jumpBy(2, {40, 10}, 3, 2),
       y,
       {{0, 20}, {0.5f, 25.5f}, {1, 25}, {1.5f, 30.5f}, {2, 30}, {3, 30}}},
      {"jumpBy across", jumpBy(2, {40, 10}, 3, 2), x, {{0.5f, 20}, {1, 30}, {2, 50}}},
      {"no duration", moveTo(0, {50, 0}), x, {{0, 50}}},
      {"rotateTo", rotateTo(2, 330), angle, {{1, 180}, {2, 330}}},
      {"rotateBy", rotateBy(2, -90), angle, {{1, -15}, {2, -60}}},
      {"scaleTo", scaleTo(2, 1), scaleX, {{1, 1.5f}, {2, 1}}},
      {"scaleTo per axis", scaleTo(2, 1, 4), scaleY, {{1, 3}, {2, 4}}},
      {"scaleBy", scaleBy(2, 3), scaleY, {{1, 4}, {2, 6}}},
      {"fadeTo", fadeTo(2, 200), opacity, {{1, 150}, {2, 200}}},
      {"fadeIn", fadeIn(2), opacity, {{0, 0}, {1, 127}, {2, 255}}},
      {"fadeOut", fadeOut(2), opacity, {{0, 255}, {1, 127}, {2, 0}}},
      {"hide, delay, show", sequence({hide(), delay(1), nullptr, show()}), visible, {{0, 0}, {0.75f, 0}, {1, 1}}},
      {"sequence",
       sequence({moveBy(1, {10, 0}), delay(1), moveBy(2, {-40, 0})}),
       x,
       {{0.5f, 15}, {1.5f, 20}, {3, 0}, {9, -20}}},
      {"spawn, short part", spawn({moveBy(1, {10, 0}), rotateBy(2, 20)}), x, {{0.5f, 15}, {1.5f, 20}}},
      {"spawn lasts as its longest part",
       sequence({spawn({delay(2), delay(1)}), hide()}),
       visible,
       {{1.5f, 1}, {2, 0}}},
      {"repeat", repeat(moveBy(1, {10, 0}), 3), x, {{0.5f, 15}, {2.5f, 35}, {9, 40}}},
      {"repeat never", repeat(moveBy(1, {10, 0}), 0), x, {{1, 10}}},
      {"repeatForever", repeatForever(rotateBy(2, 180)), angle, {{1, 120}, {21, 1920}}},
      {"forever ends a sequence", sequence({delay(1), repeatForever(rotateBy(1, 10))}), angle, {{1, 30}, {4.5f, 65}}},
      {"easeIn", easeIn(moveBy(2, {40, 0}), 2), x, {{1, 20}, {2, 50}}},
      {"easeOut", easeOut(moveBy(4, {40, 0}), 2), x, {{1, 30}, {4, 50}}},
      {"easeBackOut", easeBackOut(moveBy(2, {100, 0})), x, {{0, 10}, {1, 118.76975f}, {2, 110}}},
      {"opacity cannot overshoot", easeBackOut(fadeIn(2)), opacity, {{1, 255}}},
  };
  for (const auto& c : cases) {
    // Each check gets a fresh node in the same state, while the row's one action object is run
    // again and again, so a run must leave nothing behind in it.
    const auto start = [&] {
      Node* node = stagedNode();
      node->setPosition({10, 20});
      node->setRotation(30);
      node->setScale(2);
      node->setOpacity(100);
      node->runAction(c.action);
      return node;
    };
    for (const auto& [time, expected] : c.valueAt) {
      // The state depends on the time alone, not on how it was cut into frames.
      for (const int frames : {1, 8}) {
        const Node* node = start();
        // Time 2, for example, is reached in one step of 2 s and again in 8 steps of 0.25 s.
        for (int i = 0; i < frames; ++i) step(time / static_cast<float>(frames));
        EXPECT_FLOAT_EQ(c.read(*node), expected) << c.name << " at " << time << " in " << frames;
      }
    }
  }
}

TEST_F(ActionTest, CallsFireOnceEachInOrderHoweverLongTheFrame) {
  Node* node = stagedNode();
  node->runAction(repeat(sequence({call(a->plain()), delay(0.1f), call(b->object(), String::create("data"))}), 3));
  step(0.05f);
  step(0.01f);
  EXPECT_EQ(takeEvents(), Texts{"a"});
  // Time goes from 0.06 to 0.3, past the delays that end at 0.1, 0.2 and 0.3, so this one step has
  // to deliver five calls.
  step(0.24f);
  EXPECT_EQ(takeEvents(), (Texts{"b data", "a", "b data", "a", "b data"}));
  EXPECT_FALSE(node->hasActions());
}

TEST_F(ActionTest, AnEndlessActionWithoutDurationRunsOncePerTick) {
  // A round takes no time, so catching up with the clock would never end; hence one round per
  // step, however long.
  stagedNode()->runAction(repeatForever(call(a->plain())));
  step(1);
  step(1);
  EXPECT_EQ(takeEvents(), (Texts{"a", "a"}));
}

TEST_F(ActionTest, ANodeMayRemoveItselfInTheMiddleOfASequence) {
  const Weak<Node> node = stagedNode();
  // Removes the node whose sequence is being stepped. The step keeps the node alive until it is
  // over, and b's call, due at the same moment, no longer runs.
  a->then = [&] {
    node.get()->removeFromParent();
    EXPECT_NE(node.get(), nullptr) << "kept alive for the step";
  };
  node.get()->runAction(sequence({delay(1), call(a->plain()), call(b->plain())}));
  node.get()->runAction(moveBy(5, {1, 1}));
  step();
  step(2);
  EXPECT_EQ(takeEvents(), Texts{"a"});
  EXPECT_EQ(node.get(), nullptr);
}

TEST_F(ActionTest, AnActionStartedDuringATickBeginsWithTheNext) {
  Node* first = stagedNode();
  Node* second = stagedNode();
  // Gives second a running action before the tick in which the move is added. The move covers 1
  // unit a second, so counting the 2 s tick would give 3 instead of 1.
  second->runAction(delay(9));
  a->then = [&] { second->runAction(moveBy(4, {4, 0})); };
  first->runAction(call(a->plain()));
  step(2);
  step(1);
  EXPECT_EQ(x(*second), 1);
}

TEST_F(ActionTest, StoppingByTagSparesOtherActionsAndOtherNodes) {
  Node* node = stagedNode();
  Node* other = stagedNode();
  Action* move = moveBy(1, {8, 0});
  move->setTag(7);
  node->runAction(move);
  // Both nodes run the same action object with the same tag, so the stop has to go by node as well
  // as by tag.
  other->runAction(move);
  node->runAction(rotateBy(1, 8));
  step(0.5f);
  node->stopActionByTag(7);
  EXPECT_EQ(node->getActionByTag(7), nullptr);
  EXPECT_EQ(other->getActionByTag(7), move);
  step(0.5f);
  EXPECT_EQ(x(*node), 4);
  EXPECT_EQ(angle(*node), 8);
  EXPECT_EQ(x(*other), 8);
}

TEST_F(ActionTest, AnActionDoesNotKeepAnAbandonedNodeAlive) {
  // Joins no scene, so only the running action could keep the node, and it must not. The last step
  // runs after the node is gone.
  const Weak<Node> node = Node::create();
  node.get()->runAction(repeatForever(rotateBy(1, 1)));
  step(1);
  EXPECT_EQ(node.get(), nullptr);
  step(1);
}

}  // namespace
}  // namespace platform
