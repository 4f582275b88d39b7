/*
 * Checks who is called, in what order and with what payload when a notification is posted by name.
 * Probes log their name and any payload text into the shared events, and post empties that log
 * after each notification, so every expectation covers a single post. A probe's then hook runs
 * inside its callback, which lets a test change the observers in mid-post.
 */
#include "platform/NotificationCenter.h"

#include "support/client/ClientTest.h"
#include "support/client/Probe.h"

namespace platform {
namespace {

class NotificationCenterTest : public ClientTest {
 protected:
  Texts post(const std::string& name, Object* payload = nullptr) {
    center->postNotification(name, payload);
    return takeEvents();
  }

  NotificationCenter* center = NotificationCenter::getInstance();
  Ref<Probe> a{Probe::create(events, "a")};
  Ref<Probe> b{Probe::create(events, "b")};
  Ref<Probe> c{Probe::create(events, "c")};
};

TEST_F(NotificationCenterTest, ObserversOfANameAreCalledOnceInOrderUntilRemoved) {
  // The second b is ignored and does not move b back, hence b before a.
  for (Probe* probe : {b, a, b}) center->addObserver(probe->object(), "gold");
  for (Probe* probe : {a, b}) center->addObserver(probe->object(), "mail");
  EXPECT_EQ(post("gold", String::create("5")), (Texts{"b 5", "a 5"}));
  EXPECT_EQ(post("unknown"), Texts());

  center->removeObserver(a, "gold");
  center->removeAllObservers(b);
  EXPECT_EQ(post("gold"), Texts());
  EXPECT_EQ(post("mail"), Texts{"a"});
}

TEST_F(NotificationCenterTest, ObserversMayChangeWhileANotificationIsPosted) {
  for (Probe* probe : {a, b}) center->addObserver(probe->object(), "gold");
  center->addObserver(b->object(), "nested");
  // The running post skips b, just removed, and c, just added; the next one reaches c alone. The
  // nested post still calls b, since its registration under the other name stands.
  a->then = [&] {
    center->removeObserver(a, "gold");
    center->removeObserver(b, "gold");
    center->addObserver(c->object(), "gold");
    for (int i = 0; i < 100; ++i) center->addObserver(c->object(), std::to_string(i));
    center->postNotification("nested", String::create("nested"));
  };
  EXPECT_EQ(post("gold"), (Texts{"a", "b nested"}));
  EXPECT_EQ(post("gold"), Texts{"c"});
}

TEST_F(NotificationCenterTest, ThePayloadSurvivesThePostButADestroyedObserverIsSkipped) {
  Ref<String> payload{String::create("item")};
  // Ends the frame that made the payload, leaving the test's Ref as its owner. When a's hook
  // clears that Ref, c still reads the text, so the post itself must hold the payload.
  step();
  for (Probe* probe : {a, b, c}) center->addObserver(probe->object(), "deleted");
  a->then = [&] {
    payload = nullptr;
    b = nullptr;
  };
  EXPECT_EQ(post("deleted", payload), (Texts{"a item", "c item"}));
}

}  // namespace
}  // namespace platform
