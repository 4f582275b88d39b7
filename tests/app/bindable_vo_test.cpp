/*
 * Tests how a value object tells listeners that a property changed, including listeners that alter
 * the list or destroy the object during the call. Each probe writes its name and the property into
 * a shared list, and change returns what one notification added, so the expected texts show both
 * who was called and in which order.
 */
#include "app/base/BindableVO.h"

#include "support/client/ClientTest.h"
#include "support/client/Probe.h"

namespace {

class BindableVOTest : public ClientTest {
 protected:
  Texts change(const std::string& name) {
    vo->excutePropertyChange(name);
    return takeEvents();
  }

  platform::Ref<BindableVO> vo{platform::make<BindableVO>()};
  platform::Ref<Probe> a{Probe::create(events, "a")};
  platform::Ref<Probe> b{Probe::create(events, "b")};
  platform::Ref<Probe> c{Probe::create(events, "c")};
};

TEST_F(BindableVOTest, ListenersAreCalledOnceInTheOrderTheyWereAdded) {
  // An empty listener is accepted and ignored. Adding c twice keeps its first place and gives one
  // call.
  vo->addPropertyChangeListener({});
  for (Probe* probe : {c, a, c, b}) vo->addPropertyChangeListener(probe->text());
  EXPECT_EQ(change("hp"), (Texts{"c hp", "a hp", "b hp"}));

  vo->removePropertyChangeListener(a->text());
  // Removing a listener that is no longer there has no effect.
  vo->removePropertyChangeListener(a->text());
  EXPECT_EQ(change("act"), (Texts{"c act", "b act"}));
  vo->removeAllPropertyChangeListener();
  EXPECT_EQ(change("hp"), Texts());
}

TEST_F(BindableVOTest, OneTargetMayListenWithSeveralFunctions) {
  struct View : platform::Object {
    void onText(const std::string&) { seen += "text "; }
    void onIcon(const std::string&) { seen += "icon "; }
    std::string seen;
  };
  View* view = platform::make<View>();
  vo->addPropertyChangeListener({view, &View::onText});
  vo->addPropertyChangeListener({view, &View::onIcon});
  change("hp");
  // Target and function together identify a listener, so onIcon stays: the first change writes
  // "text icon ", the second only "icon ".
  vo->removePropertyChangeListener({view, &View::onText});
  change("hp");
  EXPECT_EQ(view->seen, "text icon icon ");
}

TEST_F(BindableVOTest, ListenersMayChangeDuringANotification) {
  for (Probe* probe : {a, b}) vo->addPropertyChangeListener(probe->text());
  // Runs inside a's call. b loses its turn in the round under way, while c, added in that round,
  // waits for the next.
  a->then = [&] {
    vo->removePropertyChangeListener(b->text());
    vo->addPropertyChangeListener(c->text());
  };
  EXPECT_EQ(change("hp"), Texts{"a hp"});
  EXPECT_EQ(change("buff"), (Texts{"a buff", "c buff"}));
}

TEST_F(BindableVOTest, AListenerMayDestroyTheValueObject) {
  // Lets go of the reference that making the object left for this step; after it, clearing vo
  // below really destroys the object.
  step();
  for (Probe* probe : {a, b}) vo->addPropertyChangeListener(probe->text());
  a->then = [&] { vo = nullptr; };
  EXPECT_EQ(change("hp"), Texts{"a hp"});
}

}  // namespace
