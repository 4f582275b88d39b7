/*
 * Opens real scenes with prepared layouts, asks the notification manager for toasts, rewards,
 * cards and a busy indicator, and inspects which views hang under the current root. Toasts may
 * overlap, reward and level-up notices pass through a waiting queue one at a time, and a gained
 * card skips that queue. Weak references show whether a view was really destroyed after its time
 * ran out, a tap closed it or its screen left. Time moves only when a test steps or runs the
 * director, so the order of taps, steps and checks matters.
 */
#include "ScreenTest.h"
#include "app/GameNotificationManager.h"
#include "app/NotificationViews.h"
#include "data/CardVO.h"
#include "data/ItemVO.h"
#include "data/tables/CardTables.h"
#include "kit/OvCard.h"
#include "kit/OvTileList.h"
#include "support/client/NotificationLayouts.h"
#include "support/client/Probe.h"

using platform::Array;
using platform::Ref;
using platform::Weak;

class NotificationTest : public ScreenTest {
 protected:
  NotificationTest() {
    // The two seconds set here are the base for the toast timing below.
    configure({{"notificationStayTime", "2"}});
    for (const auto& [name, layout] : notificationLayouts()) writeResource(name, layout);
    open(kSceneMain, kSceneRun);
  }

  static GameNotificationManager* notices() { return GameNotificationManager::getInstance(); }

  template <class T>
  static std::vector<T*> onScreen() {
    std::vector<T*> views;
    // Looks at direct children of the root only and keeps their order, so the toast texts can be
    // compared in the order they were requested.
    for (const auto& child : root()->getChildren()) {
      if (auto* view = dynamic_cast<T*>(child.get())) views.push_back(view);
    }
    return views;
  }

  // A card of that name, a hero card (type 1) or a plain unit.
  static CardVO* card(const std::string& name, int type = 0) {
    CardTemplate row;
    row.cid = name;
    row.cname = name;
    row.ctype = type;
    return CardVO::create(row);
  }

  // The default of -1 matches no index and gives plain cards throughout; cards(12, 2) makes the
  // third card, index 2, a hero card.
  static Array* cards(int count, int rareAt = -1) {
    Array* list = Array::create();
    for (int i = 0; i < count; ++i) list->add(card("card" + std::to_string(i), i == rareAt ? 1 : 0));
    return list;
  }

  static ItemVO* gold(int count) { return ItemVO::create(kObjectGold, count, ""); }
};

TEST_F(NotificationTest, AToastFadesInStaysAndRemovesItself) {
  notices()->showNotification("Saved");
  ASSERT_EQ(onScreen<NotificationView>().size(), 1u);
  const Weak<NotificationView> toast = onScreen<NotificationView>()[0];
  EXPECT_EQ(toast.get()->getContentText()->getText(), "Saved");
  EXPECT_EQ(toast.get()->getZOrder(), GameNotificationManager::kNotificationZOrder);
  // With a stay time of 2 seconds the toast must still exist at 2.1, since fading adds to the
  // stay. By 2.3 seconds and one further frame it must be gone.
  director()->runFor(2.1);
  EXPECT_NE(toast.get(), nullptr);
  director()->runFor(0.2);
  step();
  EXPECT_EQ(toast.get(), nullptr);
}

TEST_F(NotificationTest, AToastWhoseScreenChangesIsReleasedSafelyAndTheNextScreenTakesNewOnes) {
  notices()->showNotification("Pushed away");
  const Weak<NotificationView> pushed = onScreen<NotificationView>()[0];
  // A push leaves the old scene on the stack, yet its toast has to be released as well, not just
  // taken off the screen.
  open(kSceneBattle, kScenePush);
  step();
  EXPECT_EQ(pushed.get(), nullptr);

  notices()->showNotification("Replaced away");
  const Weak<NotificationView> replaced = onScreen<NotificationView>()[0];
  open(kSceneNewPlayer, kSceneReplace);
  step();
  EXPECT_EQ(replaced.get(), nullptr);

  notices()->showNotification("Still here");
  EXPECT_EQ(onScreen<NotificationView>().size(), 1u);
  // The pop reveals the main scene again. Its own toast was released at the push, and the one
  // shown on the popped scene must not follow, so the root holds none.
  scenes()->PopScene();
  step();
  EXPECT_EQ(onScreen<NotificationView>().size(), 0u);
}

TEST_F(NotificationTest, AServerStatusFallsBackToTheCommonTextThenToTheUnknownOne) {
  // The lookup key is the code, "Error" and the status. Status 3 finds "10001Error3"; status 5 has
  // no such entry and falls to "commonError5"; status 7 has neither and ends at "errorUnknown".
  writePropertyList("languagePack2", {{"10001Error3", "Wrong password"},
                                      {"commonError5", "Busy"},
                                      {"errorUnknown", "Something went wrong"},
                                      {"hello", "Hello!"}});
  OvLanguage::setLanguage(2);
  const struct {
    const char* code;
    int status;
    const char* text;
  } cases[] = {{"10001", 3, "Wrong password"}, {"10001", 5, "Busy"}, {"10001", 7, "Something went wrong"}};
  for (const auto& c : cases) notices()->ErrorWarning(c.code, c.status);
  // With true the argument is a language key and shows as "Hello!"; with false it is shown as it
  // stands.
  notices()->Warning("hello", true);
  notices()->Warning("hello", false);
  Texts shown;
  for (const NotificationView* view : onScreen<NotificationView>()) shown.push_back(view->getContentText()->getText());
  EXPECT_EQ(shown, (Texts{"Wrong password", "Busy", "Something went wrong", "Hello!", "hello"}));
}

TEST_F(NotificationTest, QueuedNotificationsAppearOneAtATime) {
  Array* items = Array::create({gold(100), ItemVO::create(kObjectItem, 1, "601")});
  notices()->showGainSomethingNotification(items, "");
  notices()->showGainSomethingNotification(items, "Second");
  // The level-up view is returned at once although two rewards are ahead of it, so it exists
  // before it has a place on screen.
  const Weak<LevelUpNotification> levelUp = notices()->showLevelUpNotification();
  ASSERT_EQ(onScreen<GainSomethingNotification>().size(), 1u);
  GainSomethingNotification* first = onScreen<GainSomethingNotification>()[0];
  EXPECT_EQ(first->getPosition().x, -640);
  EXPECT_EQ(first->getList()->getDataProvider()->count(), 2);
  // The count includes the notice now showing: one on screen and two behind it make 3. An entry
  // leaves the queue when its notice closes, not when it appears.
  EXPECT_EQ(notices()->getWaitingQueue()->count(), 3);

  // Closing the first notice brings up the second within the same tap, without a frame step. The
  // pointer comparison below tells the two apart, since both are of the same type.
  tap(first);
  ASSERT_EQ(onScreen<GainSomethingNotification>().size(), 1u);
  EXPECT_NE(onScreen<GainSomethingNotification>()[0], first);
  EXPECT_EQ(onScreen<LevelUpNotification>().size(), 0u);

  // A touch in the corner, not aimed at the notice, also closes it and lets the level-up view in.
  platform::TouchDispatcher::getInstance()->tap({10, 10});
  ASSERT_NE(levelUp.get(), nullptr);
  EXPECT_EQ(levelUp.get()->getParent(), root());
  // The level-up view takes no touch; without its animation it closes itself.
  EXPECT_FALSE(levelUp.get()->isTouchEnabled());
  step();
  step();
  EXPECT_EQ(levelUp.get(), nullptr);
  EXPECT_EQ(notices()->getWaitingQueue()->count(), 0);
}

TEST_F(NotificationTest, TwelveCardsShowTheFirstTenOneByOneAndARareOneShowsItsOwnNotification) {
  // Of the twelve cards the last two are left out, and the button stays hidden until the tenth has
  // appeared.
  notices()->showGain10CardsNotification(cards(12, 2));
  ASSERT_EQ(onScreen<Gain10CardsNotification>().size(), 1u);
  const Weak<Gain10CardsNotification> ten = onScreen<Gain10CardsNotification>()[0];
  EXPECT_FALSE(ten.get()->getButton()->isVisible());

  director()->runFor(1.6);  // The first three, the third a hero card.
  EXPECT_EQ(ten.get()->getCardViews().size(), 3u);
  ASSERT_EQ(onScreen<GainCardNotification>().size(), 1u);
  // Two more seconds would be enough for further cards, so an unchanged count of 3 shows that the
  // sequence is held up and not merely slow.
  director()->runFor(2);
  EXPECT_EQ(ten.get()->getCardViews().size(), 3u);  // Waits for the hero card's notification.

  tapAt({10, 10});  // Beside the card, which opens its introduction.
  // Once the hero card's notice is closed, the remaining seven cards follow within these five
  // seconds, and 3 + 7 gives the 10 expected.
  director()->runFor(5);
  EXPECT_EQ(ten.get()->getCardViews().size(), 10u);
  EXPECT_TRUE(ten.get()->getButton()->isVisible());

  tap(ten.get()->getCardViews()[0]);  // Not the button: it stays.
  EXPECT_NE(ten.get(), nullptr);
  tap(ten.get()->getButton());
  step();
  EXPECT_EQ(ten.get(), nullptr);
}

TEST_F(NotificationTest, AGainedCardShowsAtOnceAndReportsItsRemoval) {
  // This reward occupies the queue, so the card below can appear at once only by going round it.
  notices()->showGainSomethingNotification(Array::create({gold(5)}), "Reward");
  Texts removed;
  struct Listener : platform::Object {
    Texts* removed = nullptr;
    void onRemoved(platform::ui::Widget*) { removed->push_back("removed"); }
  };
  const Ref<Listener> listener{new Listener};
  // Gives up the reference from creation and leaves the Ref as owner, so the listener lives
  // exactly as long as this scope needs it.
  listener->release();
  listener->removed = &removed;
  notices()->showGainCardNotification(card("hero", 1), {listener.get(), &Listener::onRemoved});
  ASSERT_EQ(onScreen<GainCardNotification>().size(), 1u);
  EXPECT_EQ(onScreen<GainSomethingNotification>().size(), 1u);
  director()->runFor(1);  // The card grows in from nothing.
  tapAt({10, 10});
  EXPECT_EQ(removed, Texts{"removed"});
  EXPECT_EQ(onScreen<GainSomethingNotification>().size(), 1u);

  // Removing a widget the manager was not showing must do no more than log a problem.
  notices()->removeNotification(platform::ui::Widget::create());
  EXPECT_EQ(takeProblems(), Texts{"GameNotificationManager does not contain the notification!"});
}

TEST_F(NotificationTest, NotificationsOfAScreenThatLeftGoWithItAndTheQueueGoesOn) {
  notices()->showGainCardNotification(card("hero", 1));
  notices()->showGainSomethingNotification(Array::create({gold(5)}), "First");
  notices()->showGainSomethingNotification(Array::create({gold(6)}), "Second");
  const Weak<GainCardNotification> card = onScreen<GainCardNotification>()[0];
  const Weak<GainSomethingNotification> first = onScreen<GainSomethingNotification>()[0];

  // The replaced scene takes the card and the first reward with it. Their removal must still
  // advance the queue, or "Second" would wait forever behind a notice that no longer exists.
  open(kSceneBattle, kSceneReplace);
  step();
  EXPECT_EQ(card.get(), nullptr);
  EXPECT_EQ(first.get(), nullptr);
  ASSERT_EQ(onScreen<GainSomethingNotification>().size(), 1u);
  EXPECT_EQ(notices()->getShowingList()->count(), 1);
  // "Second" is now showing and still counts as queued, so both lists hold 1.
  EXPECT_EQ(notices()->getWaitingQueue()->count(), 1);
}

TEST_F(NotificationTest, TheLevelUpRunsItsExitHandlersOnce) {
  const Ref<Probe> probe = Probe::create(events, "exit");
  LevelUpNotification* levelUp = notices()->showLevelUpNotification();
  levelUp->addExitHandler(probe->plain());
  step();
  // The second frame gives a repeated close the chance to run the handler again; a single "exit"
  // must remain.
  step();
  EXPECT_EQ(takeEvents(), Texts{"exit"});
}

TEST_F(NotificationTest, TheBusyIndicatorIsOneAndFollowsTheCurrentScreen) {
  notices()->showLoadingBar();
  notices()->showLoadingBar();
  GameLoadingBar* bar = notices()->getLoadingBar();
  EXPECT_EQ(onScreen<GameLoadingBar>().size(), 1u);
  EXPECT_EQ(bar->getZOrder(), GameNotificationManager::kLoadingBarZOrder);
  step();
  EXPECT_TRUE(bar->getSpinner()->hasActions());

  open(kSceneBattle, kScenePush);
  // The same bar moves to the new root instead of a second one being made, which is why the old
  // pointer can be compared.
  notices()->showLoadingBar();
  EXPECT_EQ(bar->getParent(), root());
  notices()->hideLoadingBar();
  // Hiding detaches the bar but keeps the object alive for the next call, so reading it here is
  // valid. Its spinner is checked after one more frame.
  EXPECT_EQ(bar->getParent(), nullptr);
  step();
  EXPECT_FALSE(bar->getSpinner()->hasActions());
}
