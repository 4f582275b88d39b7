/*
 * Checks how long objects live and what may still reach them: reference counts, containers,
 * parents, callbacks and weak pointers. A new object belongs to the current frame and is released
 * when step ends it, unless something else has taken hold by then. Weak pointers observe the death
 * without delaying it, and Object::liveCount shows whether anything was left over.
 */
#include "platform/Containers.h"
#include "platform/NotificationCenter.h"
#include "support/client/ClientTest.h"
#include "support/client/Probe.h"

namespace platform {
namespace {

using OwnershipTest = ClientTest;

TEST_F(OwnershipTest, AnObjectOutlivesItsFrameOnlyWhileSomethingHoldsIt) {
  const Ref<Array> array{Array::create()};
  const Ref<Dictionary> dictionary{Dictionary::create()};
  const Ref<Node> parent{Node::create()};
  // Each row pairs one way of holding a node with the act that ends it. The containers are shared,
  // so a row has to let go of its node before the next begins.
  const struct {
    const char* name;
    std::function<void(Node*)> hold;
    std::function<void(Node*)> letGo;
  } cases[] = {
      {"retain", [](Node* n) { n->retain(); }, [](Node* n) { n->release(); }},
      {"array, removed", [&](Node* n) { array->add(n); }, [&](Node* n) { array->remove(n); }},
      {"array, cleared", [&](Node* n) { array->add(n); }, [&](Node*) { array->clear(); }},
      {"dictionary, removed", [&](Node* n) { dictionary->set(1, n); }, [&](Node*) { dictionary->remove(1); }},
      {"dictionary, replaced", [&](Node* n) { dictionary->set("k", n); }, [&](Node*) { dictionary->set("k", array); }},
      {"parent", [&](Node* n) { parent->addChild(n); }, [](Node* n) { n->removeFromParent(); }},
      {"user object", [&](Node* n) { parent->setUserObject(n); }, [&](Node*) { parent->setUserObject(nullptr); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Weak<Node> held = Node::create();
    // Nothing holds this one: it shows that step really releases the frame's objects, so held
    // survives only through the row's hold.
    const Weak<Node> pooled = Node::create();
    c.hold(held.get());
    EXPECT_NE(pooled.get(), nullptr);
    step();
    EXPECT_EQ(pooled.get(), nullptr);
    // Stops the test here on failure, because letGo uses the pointer.
    ASSERT_NE(held.get(), nullptr);
    c.letGo(held.get());
    EXPECT_EQ(held.get(), nullptr);
  }
}

// Posts itself as payload while it is being destroyed, then creates an object that joins the
// frame's pool, possibly while that pool is being emptied.
struct Talkative : Object {
  bool init(bool succeed) { return succeed; }
  void onFarewell(Object*) { ADD_FAILURE() << "called while being destroyed"; }
  ~Talkative() override {
    NotificationCenter::getInstance()->postNotification("farewell", this);
    Integer::create(1);
  }
};

TEST_F(OwnershipTest, ADestructorMayPostItsObjectAndPoolNewOnes) {
  const auto listener = Probe::create(events, "heard");
  NotificationCenter* center = NotificationCenter::getInstance();
  center->addObserver(listener->object(), "farewell");
  // Clears what the setup left in the pool, so that the count below is a steady baseline.
  step();
  const std::size_t before = Object::liveCount();

  // A failed init answers null and destroys the object, which gives the first "heard"; the second
  // comes when step releases the other object. That one also observes the name, but must not be
  // called as it dies.
  EXPECT_EQ(makeInitialized<Talkative>(false), nullptr);
  center->addObserver({makeInitialized<Talkative>(true), &Talkative::onFarewell}, "farewell");
  step();
  EXPECT_EQ(takeEvents(), (Texts{"heard", "heard"}));
  EXPECT_EQ(Object::liveCount(), before);
}

struct Mixin {
  virtual ~Mixin() = default;
  virtual int add(int value) { return base + value; }
  int base = 40;
};
// Mixin is the second base, so its part does not start where the Node does. A call through
// &Mixin::add has to adjust the pointer, or base would not read as 40. The override then gives 40
// + 1 + 1 = 42.
struct Mixed : Node, Mixin {
  int add(int value) override { return Mixin::add(value) + 1; }
};

TEST_F(OwnershipTest, ACallbackReachesOverridesOfASecondBaseUntilItsTargetDies) {
  const Callback<int(int)> callback{make<Mixed>(), &Mixin::add};
  EXPECT_EQ(callback(1), 42);
  step();
  // The target died with its frame, so the callback answers a zero value and calls nothing.
  EXPECT_EQ(callback(1), 0);
  // A dead target must not equal a new one, even if the new object gets the old address.
  EXPECT_NE(callback, (Callback<int(int)>{make<Mixed>(), &Mixin::add}));
}

TEST_F(OwnershipTest, ADictionaryIteratesInInsertionOrder) {
  Dictionary* dictionary = Dictionary::create();
  // The number 7 and the text "7" are different keys.
  for (const Dictionary::Key& key : std::vector<Dictionary::Key>{"z", 7, "7", "a", 2}) {
    dictionary->set(key, Integer::create(0));
  }
  // Replacing a value keeps the key's place, while removing 7 and setting it again moves it to the
  // end.
  dictionary->set("z", String::create("replaced"));
  dictionary->remove(7);
  dictionary->set(7, Boolean::create(true));

  std::vector<Dictionary::Key> keys;
  for (const auto& entry : *dictionary) keys.push_back(entry.key);
  EXPECT_EQ(keys, (std::vector<Dictionary::Key>{"z", "7", "a", 2, 7}));
  EXPECT_EQ(dictionary->getString("z"), "replaced");
  // The value is an Integer, and asking for another type answers null.
  EXPECT_EQ(dictionary->get<Float>(2), nullptr);
}

TEST_F(OwnershipTest, MisusedContainersFailAnAssertionAndStayIntact) {
  Array* array = Array::create({Integer::create(1)});
  array->add(nullptr);
  array->insert(Integer::create(2), 2);
  array->removeAt(-1);
  EXPECT_EQ(array->at(1), nullptr);
  Dictionary::create()->set(1, nullptr);
  // One for each misuse: adding null, inserting at 2 into an array of one, removing at -1, reading
  // at 1, and setting null in a dictionary.
  EXPECT_EQ(takeProblems().size(), 5u);
  EXPECT_EQ(array->count(), 1);
}

}  // namespace
}  // namespace platform
