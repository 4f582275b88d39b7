#include "platform/Scene.h"
#include "support/client/ClientTest.h"
#include "support/client/Probe.h"

namespace platform {
namespace {

// Notes its events: ">" enter, "=" enter finished, "<" exit, "x" cleanup.
class Traced : public Scene {
 public:
  Traced(Texts& events, const std::string& name) : events_(events) { setName(name); }

  std::function<void()> afterEnter = [] {};
  std::function<void()> beforeExit = [] {};

  void cleanup() override {
    note("x");
    Scene::cleanup();
  }

 protected:
  void onEnter() override {
    note(">");
    Scene::onEnter();
    afterEnter();
  }
  void onEnterFinished() override {
    note("=");
    Scene::onEnterFinished();
  }
  void onExit() override {
    beforeExit();
    note("<");
    Scene::onExit();
  }

 private:
  void note(const char* event) { events_.push_back(getName() + event); }

  Texts& events_;
};

class LifeCycleTest : public ClientTest {
 protected:
  Traced* traced(const std::string& name) { return make<Traced>(events, name); }

  // "p" on the stage with the children "a", "b" and "c", the events of their entry taken.
  Traced* stagedParentOfThree() {
    Scene* scene = stage();  // first: starting the stage ends a frame, which lets unowned objects go
    Traced* parent = traced("p");
    for (const char* name : {"a", "b", "c"}) parent->addChild(traced(name));
    scene->addChild(parent);
    step();
    takeEvents();
    return parent;
  }
  static Traced* child(const Node* parent, std::string_view name) {
    return static_cast<Traced*>(parent->getChildByName(name));
  }
};

TEST_F(LifeCycleTest, SceneChangesTakeEffectInTheMainLoop) {
  const struct {
    const char* name;
    std::function<void(Director*)> change;  // On a stack of A and B.
    Texts expected;
    int scenesLeft;
  } cases[] = {
      {"push", [&](Director* d) { d->pushScene(traced("C")); }, {"B<", "C>", "C="}, 3},
      {"replace", [&](Director* d) { d->replaceScene(traced("C")); }, {"B<", "Bx", "C>", "C="}, 2},
      {"pop", [](Director* d) { d->popScene(); }, {"B<", "Bx", "A>", "A="}, 1},
      {"push and pop in one frame", [&](Director* d) { d->pushScene(traced("C")), d->popScene(); }, {"Cx"}, 2},
      {"replace by itself", [](Director* d) { d->replaceScene(d->getRunningScene()); }, {}, 2},
      {"pop several",
       [&](Director* d) { d->pushScene(traced("C")), d->popToSceneStackLevel(1); },
       {"B<", "Cx", "Bx", "A>", "A="},
       1},
      {"pop the last", [](Director* d) { d->popScene(), d->popScene(); }, {"B<", "Bx", "Ax"}, 0},
      {"end", [](Director* d) { d->end(); }, {"B<", "Bx", "Ax"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    director()->runWithScene(traced("A"));
    step();
    director()->pushScene(traced("B"));
    step();
    takeEvents();

    c.change(director());
    EXPECT_EQ(takeEvents(), Texts());
    step();
    EXPECT_EQ(takeEvents(), c.expected);
    EXPECT_EQ(director()->getSceneCount(), c.scenesLeft);
    EXPECT_EQ(director()->hasEnded(), c.scenesLeft == 0);
  }
}

TEST_F(LifeCycleTest, AChangeAskedForWhileEnteringWaitsForTheNextFrame) {
  Traced* first = traced("A");
  first->afterEnter = [&] { director()->replaceScene(traced("B")); };
  director()->runWithScene(first);
  step();
  EXPECT_EQ(takeEvents(), (Texts{"A>", "A="}));
  step();
  EXPECT_EQ(takeEvents(), (Texts{"A<", "Ax", "B>", "B="}));
}

TEST_F(LifeCycleTest, ASubtreeEntersAndLeavesWithItsRoot) {
  Scene* scene = stage();
  Traced* parent = traced("p");
  parent->addChild(traced("front"), 1);
  parent->addChild(traced("back"), -1);
  EXPECT_EQ(takeEvents(), Texts());

  scene->addChild(parent);
  EXPECT_EQ(takeEvents(), (Texts{"p>", "back>", "front>", "p=", "back=", "front="}));
  parent->getChildByName("back")->removeFromParent(false);
  EXPECT_EQ(takeEvents(), Texts{"back<"});
  scene->removeAllChildren();
  EXPECT_EQ(takeEvents(), (Texts{"p<", "front<", "px", "frontx"}));
}

TEST_F(LifeCycleTest, HandlersMayRearrangeTheTree) {
  Scene* scene = stage();
  Traced* parent = traced("p");
  Traced* first = traced("a");
  Traced* second = traced("b");
  parent->addChild(first);
  parent->addChild(second);
  first->afterEnter = [&] {
    second->removeFromParent(false);
    parent->addChild(traced("c"));
  };
  scene->addChild(parent);
  EXPECT_EQ(takeEvents(), (Texts{"p>", "a>", "c>", "c=", "p=", "a="}));

  step();
  first->beforeExit = [&] {
    first->removeFromParent(false);
    parent->removeFromParent(false);
  };
  parent->removeAllChildren(false);
  EXPECT_EQ(takeEvents(), (Texts{"p<", "c<", "a<"}));
  EXPECT_TRUE(scene->getChildren().empty());
}

// Removing all children leaves them in place until the end of one pass: a child that an exit handler put back stands
// once, where an addition puts it, and a child added meanwhile stays.
TEST_F(LifeCycleTest, ChildrenPutBackWhileAllAreRemovedStayOnce) {
  Traced* parent = stagedParentOfThree();
  Traced* first = child(parent, "a");
  child(parent, "b")->beforeExit = [&] {
    parent->addChild(first);
    parent->addChild(traced("d"));
  };
  parent->removeAllChildren(false);
  EXPECT_EQ(takeEvents(), (Texts{"a<", "a>", "a=", "d>", "d=", "b<", "c<"}));
  std::vector<std::string> names;
  for (const Node* child : parent->getChildren()) names.push_back(child->getName());
  EXPECT_EQ(names, (std::vector<std::string>{"a", "d"}));
  EXPECT_EQ(first->getParent(), parent);
}

// While several children are removed, an exit handler sees those already removed gone, and every child it sees still
// has its parent.
TEST_F(LifeCycleTest, AnExitHandlerSeesOnlyChildrenThatStillHaveTheirParent) {
  Traced* parent = stagedParentOfThree();
  Texts seen;
  child(parent, "b")->beforeExit = [&] {
    for (const Node* child : parent->getChildren()) {
      seen.push_back(child->getName() + (child->getParent() == parent ? "" : " without its parent"));
    }
    seen.push_back(parent->getChildByName("a") ? "a found by name" : "no a by name");
  };
  parent->removeAllChildren(false);
  EXPECT_EQ(seen, (Texts{"b", "c", "no a by name"}));
  EXPECT_EQ(takeEvents(), (Texts{"a<", "b<", "c<"}));
  EXPECT_TRUE(parent->getChildren().empty());
}

TEST_F(LifeCycleTest, ANodesSchedulesAndActionsRunOnlyOnTheStageAndEndWithCleanup) {
  const auto probe = Probe::create(events, "timer");
  const Ref<Node> node{Node::create()};
  node->schedule(probe->tick(), 2);
  node->runAction(action::moveBy(10, {10, 0}));
  step(5);
  stage()->addChild(node);
  step(1);
  node->removeFromParent(false);
  step(5);
  stage()->addChild(node);
  step(1);
  EXPECT_EQ(takeEvents(), Texts{"timer 2"});
  EXPECT_EQ(node->getPosition().x, 2);

  node->removeFromParent();
  stage()->addChild(node);
  step(5);
  EXPECT_EQ(takeEvents(), Texts());
  EXPECT_EQ(node->getPosition().x, 2);
}

TEST_F(LifeCycleTest, PerFrameUpdatesReachTheOverride) {
  struct Counter : Node {
    void update(float seconds) override { total += seconds; }
    float total = 0;
  };
  Scene* scene = stage();
  Counter* counter = make<Counter>();
  scene->addChild(counter);
  counter->scheduleUpdate();
  counter->scheduleUpdate();
  step(1);
  counter->unscheduleUpdate();
  step(2);
  EXPECT_EQ(counter->total, 1);
}

}  // namespace
}  // namespace platform
