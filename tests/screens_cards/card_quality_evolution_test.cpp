/*
 * Plays a card's quality promotion and star evolution through the power-up hub against a scripted
 * server. A test logs in with a chosen card state, opens the hub for the knight "21", queues an
 * answer, taps the button and compares the request sent, the view updates raised and the changed
 * player data. Answers are queued before the tap that asks for them, and card data is altered
 * before the hub opens, since the panels and red points are filled from it. The take functions
 * hand over what has gathered and empty it, so they are also called just before an action to leave
 * its own effects alone.
 */
#include <algorithm>

#include "app/OvPanel.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/ViewUpdate.h"
#include "kit/OvButton.h"
#include "kit/OvCard.h"
#include "kit/OvViewStack.h"
#include "kit/ToggleButtonBar.h"
#include "platform/Animation.h"
#include "screens/cards/CardEvolutionPanel.h"
#include "screens/cards/CardPowerUpPanel.h"
#include "screens/cards/CardQualityPromotePanel.h"
#include "screens/cards/CardTopStarNotification.h"
#include "tests/screens_cards/PowerUpScreenTest.h"

namespace {

class CardQualityEvolutionTest : public PowerUpScreenTest {
 protected:
  // Builds the item list for a login: p1 holds the shards, p2 the dust. Star 3 selects the items
  // 501 and 502, any other star 511 and 512. For example, items(3, 2, 3) gives three of 501 and
  // two of 502.
  static std::string items(int shards, int dust, int star) {
    return R"([{"pid":"p1","itemID":")" + std::string(star == 3 ? "501" : "511") + R"(","amt":)" +
           std::to_string(shards) + R"(},{"pid":"p2","itemID":")" + (star == 3 ? "502" : "512") + R"(","amt":)" +
           std::to_string(dust) + "}]";
  }
  // Counts the requests before the tap and waits for one more, then collects what the round trip
  // caused. The button is looked up anew at each call, and without one no tap is made.
  Outcome promote(const std::string& answer) {
    server.queueAnswer("11010", answer);
    const std::size_t before = server.requests().size();
    if (platform::ui::Widget* button = promoteButton()) touchAt(centreOf(button));
    awaitRequests(before + 1);
    return {takeQueries(), takeViewCodes()};
  }
  // Drops the other update codes but keeps repeats, so comparing with a list of one code also
  // proves that the update was raised just once.
  static std::vector<int> onlyPowerUp(const std::vector<int>& codes) {
    std::vector<int> kept;
    std::copy_if(codes.begin(), codes.end(), std::back_inserter(kept),
                 [](int code) { return code == kViewUpdateCardPowerUp4; });
    return kept;
  }
};

TEST_F(CardQualityEvolutionTest, TheLastUpgradeMovesToQualityAndAPromotionMovesBack) {
  // One upgrade short of the limit of 10: the answer below brings the card to 10, and that is what
  // moves the hub to the quality tab.
  loginPowerUpPlayer(20, R"("qianghua":9,"qianghua_jindu":90)");
  CardPowerUpPanel* hub = openHub("21");
  touch("AutoSelectMeterial");
  server.queueAnswer("11009", R"([{"o":11009,"status":0,"gold":900,"baoji":1,"uc":{"qianghua":10}}])");
  touchAndAwait("UpgradeBtn");
  // The hub changes tabs some frames after the answer, once the upgrade's effect has been given
  // time to run.
  for (int i = 0; i < 5; ++i) step();
  ASSERT_EQ(hub->getViewStack()->getSelectedIndex(), CardPowerUpPanel::kQualityTab);
  EXPECT_FALSE(hub->getTabBar()->getButtonAt(CardPowerUpPanel::kUpgradeTab)->isVisible());

  // The quality material of the knight's race and quality, its cost and the preview one quality up.
  EXPECT_EQ(textOf("MeteriaTF"), card("26")->getFullName());
  EXPECT_EQ(textOf("GoldCost"), "100");
  // The preview gains 50 for the quality and loses the 100 that the ten upgrades gave, as a
  // promotion starts them again from 0. It is therefore 50 below the present attack.
  EXPECT_EQ(textOf("NewATK"), std::to_string(card("21")->getAttack() + 50 - 100)) << "plus quality, minus upgrades";
  takeQueries();
  takeShownByEnvelope();

  // A refused promotion must leave both cards as they are, and the status 3 reaches the player
  // through the envelope's error display.
  Outcome failed = promote(R"([{"o":11010,"status":3}])");
  EXPECT_EQ(failed.queries, Texts{"o=11010&uc1=21&uc2=26"});
  EXPECT_EQ(card("21")->getQuality(), 1);
  EXPECT_NE(card("26"), nullptr);
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 11010 3"}));

  Outcome done = promote(R"([{"o":11010,"status":0,"gold":700,"uc":{"pinzhi":2}}])");
  for (int i = 0; i < 3; ++i) step();
  EXPECT_EQ(card("21")->getQuality(), 2);
  // The answer carries only the new quality. Setting the upgrades back to 0 and removing the
  // material card "26" are the client's own work.
  EXPECT_EQ(card("21")->getUpGrade(), 0);
  EXPECT_EQ(card("26"), nullptr);
  // The gold is taken from the answer, not worked out: 900 less the cost of 100 would be 800.
  EXPECT_EQ(player()->getGold(), 700);
  EXPECT_EQ(onlyPowerUp(done.viewCodes), std::vector<int>{kViewUpdateCardPowerUp4});
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 11010 0"}));
  EXPECT_EQ(hub->getViewStack()->getSelectedIndex(), CardPowerUpPanel::kUpgradeTab);
  EXPECT_TRUE(hub->getTabBar()->getButtonAt(CardPowerUpPanel::kUpgradeTab)->isVisible());
  // Touches have to work again once the effect is over, or the screen would stay locked.
  EXPECT_TRUE(layer()->isTouchEnabled());
}

TEST_F(CardQualityEvolutionTest, TheQualityMaterialIsTheLeastUpgradedOrTheGreyedTemplate) {
  struct Case {
    const char* name;
    const char* more;  // further cards
    const char* chosen;
    bool enabled;
  };
  const Case cases[] = {
      {"two materials, upgrades 3 and 0", R"(,{"ucid":"28","cid":"600","qianghua":3},{"ucid":"29","cid":"600"})", "26",
       true},
      {"the one at 0 among others", R"(,{"ucid":"28","cid":"600","qianghua":3})", "26", true},
      {"one of another quality only", "", "", false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // At 10 upgrades the hub opens straight on the quality tab, so no tab is tapped here.
    loginPowerUpPlayer(20, R"("qianghua":10)", "[]", 1000, row.more);
    // The row without a chosen card moves "26" to quality 2. The knight is at quality 1, so no
    // material fits it and the panel has none to offer.
    if (std::string(row.chosen).empty()) card("26")->setQuality(2);
    card("26")->setUpGrade(std::string(row.name).find("two") == 0 ? 1 : 0);
    CardPowerUpPanel* hub = openHub("21");
    auto* panel = dynamic_cast<CardQualityPromotePanel*>(hub->getSubPanel(CardPowerUpPanel::kQualityTab));
    ASSERT_EQ(hub->getViewStack()->getSelectedView(), panel);
    // In the first row "26" is set to 1 upgrade, "28" has 3 and "29" is given none, so "29" is
    // expected. In the second row "26" stays at 0 against the 3 of "28" and is chosen itself.
    const std::string expected = std::string(row.name).find("two") == 0 ? "29" : row.chosen;
    EXPECT_EQ(panel->getMeterial() ? panel->getMeterial()->ucid : "", expected);
    EXPECT_EQ(isActive(promoteButton()), row.enabled);
    EXPECT_EQ(isShort("MeteriaTF"), !row.enabled);
    hub->beforeHide();
    step();
  }
}

TEST_F(CardQualityEvolutionTest, EvolutionNeedsBothItemsAndTheGold) {
  struct Case {
    const char* name;
    int shards, dust, gold;  // the knight at star 3 needs 3 and 2, and 300 gold
    bool enabled, shardsShort, goldShort;
  };
  // Each failing row misses by exactly one, 2 shards of 3 or 299 gold of 300, while the first row
  // meets the limits exactly. A comparison off by one would fail here.
  const Case cases[] = {
      {"exactly enough", 3, 2, 300, true, false, false},
      {"one shard short", 2, 2, 1000, false, true, false},
      {"too little gold", 3, 2, 299, false, false, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    loginPowerUpPlayer(20, R"("qianghua":5)", items(row.shards, row.dust, 3), row.gold);
    CardPowerUpPanel* hub = openHub("21");
    touchAt(centreOf(hub->getTabBar()->getButtonAt(CardPowerUpPanel::kStarTab)));
    // The number owned and the number needed are two labels read together, such as "2" and "/3".
    // The shortage is marked on the owned one.
    EXPECT_EQ(textOf("MeterialNum1"), std::to_string(row.shards));
    EXPECT_EQ(textOf("CostNum1"), "/3");
    EXPECT_EQ(textOf("CostNum2"), "/2");
    EXPECT_EQ(textOf("CostGoldTF"), "300");
    EXPECT_EQ(isShort("MeterialNum1"), row.shardsShort);
    EXPECT_EQ(isShort("CostGoldTF"), row.goldShort);
    EXPECT_EQ(isActive("XJButton"), row.enabled);
    // The third skill waits for four stars.
    EXPECT_FALSE(isShort("Skillname-2"));
    EXPECT_EQ(textOf("Skillname-3"), "Fire1");
    EXPECT_TRUE(isShort("Skillname-3"));
    hub->beforeHide();
    step();
  }
}

// The evolution tab's red point follows the counts the evolution itself asks for: an item the card's template needs
// none of at this star is there even when the player owns none of it.
TEST_F(CardQualityEvolutionTest, TheEvolutionRedPointComesWithEnoughOfBothItems) {
  struct Case {
    const char* name;
    std::string items;
    bool noDustNeeded, shown;
  };
  // The last row keeps the dust out of the way and lacks a shard, so an empty need for one item
  // must not excuse the other.
  const Case cases[] = {
      {"exactly enough", items(3, 2, 3), false, true},
      {"one dust short", items(3, 1, 3), false, false},
      {"no dust needed and none owned", R"([{"pid":"p1","itemID":"501","amt":3}])", true, true},
      {"no dust needed, one shard short", R"([{"pid":"p1","itemID":"501","amt":2}])", true, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    loginPowerUpPlayer(20, R"("qianghua":5)", row.items);
    // An empty list of amounts means that none is needed. It is cleared before the hub opens, as
    // the red point is read right after that.
    if (row.noDustNeeded) card("21")->starMaterialAmt2.clear();
    CardPowerUpPanel* hub = openHub("21");
    EXPECT_EQ(hub->getTabBar()->getButtonAt(CardPowerUpPanel::kStarTab)->getChildByName("remind")->isVisible(),
              row.shown);
    touchAt(centreOf(hub->getTabBar()->getButtonAt(CardPowerUpPanel::kStarTab)));
    EXPECT_EQ(isActive("XJButton"), row.shown) << "as the evolution's own button";
    hub->beforeHide();
    step();
  }
}

TEST_F(CardQualityEvolutionTest, TheTopStarOpensItsNotificationWhichClosesOnlyOnceTheCardHasArrived) {
  loginPowerUpPlayer(20, R"("qianghua":5)", items(4, 2, 4), 1000);
  // Set before the hub opens, so the panel asks for the items and the gold of star 4 and the
  // evolution leads to the top star, 5.
  card("21")->star = 4;
  CardPowerUpPanel* hub = openHub("21");
  touchAt(centreOf(hub->getTabBar()->getButtonAt(CardPowerUpPanel::kStarTab)));
  ASSERT_TRUE(isActive("XJButton"));
  takeQueries();
  takeShownByEnvelope();

  server.queueAnswer("11011", R"([{"o":11011,"status":0,"gold":600,"uc":{"star":5},
                                  "items":[{"pid":"p1","amt":0},{"pid":"p2","amt":1}]}])");
  Outcome done = touchAndAwait("XJButton");
  EXPECT_EQ(done.queries, Texts{"o=11011&uc=21"});
  step();
  EXPECT_EQ(card("21")->star, 5);
  EXPECT_EQ(player()->getGold(), 600);
  // An amount of 0 in the answer removes the item altogether, so the lookup gives null, while p2
  // stays with the 1 that is left.
  EXPECT_EQ(PlayersItemFunction::getInstance()->getItem("p1"), nullptr);
  EXPECT_EQ(PlayersItemFunction::getInstance()->getItem("p2")->count, 1);
  EXPECT_EQ(onlyPowerUp(done.viewCodes), std::vector<int>{kViewUpdateCardPowerUp4});
  auto* notification =
      dynamic_cast<CardTopStarNotification*>(PopupManager::getInstance()->getLastPanelFromQueue(kPanelCardPowerUp));
  ASSERT_NE(notification, nullptr);
  // Watched weakly, because the closing tap destroys the notification and its pointer can't be
  // read afterwards.
  const platform::Weak<CardTopStarNotification> watched{notification};
  touchAt({320, 100});
  EXPECT_NE(watched.get(), nullptr) << "still flying";
  // After these 0.6 seconds the card has landed, and the same tap that was ignored before closes
  // the notification.
  step(0.3f);
  step(0.3f);
  touchAt({320, 100});
  EXPECT_EQ(watched.get(), nullptr);

  // At the top star nothing more can be paid for.
  EXPECT_FALSE(isShown("CostPanel"));
  EXPECT_TRUE(isShown("EvolutionFinishNoti"));
  EXPECT_FALSE(isActive("XJButton"));
}

// The star arrives on the last frame of its animation, while the animation still shows: the light fades in then, and
// the refresh at the end of the effect waits for its fade.
TEST_F(CardQualityEvolutionTest, TheLightComesWithTheStarAndFadesInFully) {
  configure({{"cardEvolutionGoldCost", "100|200|300|400"}, {"cardAddStarAnimateFile", "addStar"}});
  // Ten frames of 0.1 seconds make an animation of one second. It is cached under the path the
  // panel asks for, so no file has to be loaded.
  std::vector<platform::Ref<platform::SpriteFrame>> frames;
  for (int i = 0; i < 10; ++i) frames.emplace_back(platform::SpriteFrame::create(nullptr, {{0, 0}, {10, 10}}));
  platform::AnimationCache::getInstance()->addAnimation(
      platform::Animation::create(frames, 0.1f),
      StaticConfig::getInstance()->stringFromKey("defaultAnimateFolder") + "/addStar.plist");
  loginPowerUpPlayer(20, R"("qianghua":5)", items(3, 2, 3), 1000);
  CardPowerUpPanel* hub = openHub("21");
  touchAt(centreOf(hub->getTabBar()->getButtonAt(CardPowerUpPanel::kStarTab)));
  ASSERT_TRUE(isActive("XJButton"));
  server.queueAnswer("11011", R"([{"o":11011,"status":0,"gold":700,"uc":{"star":4},
                                  "items":[{"pid":"p1","amt":0},{"pid":"p2","amt":0}]}])");
  touchAndAwait("XJButton");
  // The animation shows on the star's own sprite, which it hides at its end.
  platform::Node* star = find("CardStar")->getVirtualRenderer();
  ASSERT_TRUE(isShown("CardStar") && star->isVisible()) << "the star's animation plays";
  const platform::ui::Widget* light = find("CardLight");
  bool lightWithStar = false;
  // Runs until the end of the effect gives touches back, for at most 40 steps of 0.05, or two
  // seconds. The check after the loop tells a finished effect from one that ran out of time.
  for (int i = 0; i < 40 && !layer()->isTouchEnabled(); ++i) {
    step(0.05f);
    // Remembers that light and star were seen together in at least one frame, since both are
    // hidden again by the time the loop ends.
    lightWithStar = lightWithStar || (isShown("CardLight") && star->isVisible());
  }
  EXPECT_TRUE(lightWithStar) << "the light came only once the star's animation was over";
  EXPECT_TRUE(layer()->isTouchEnabled());
  EXPECT_FALSE(isShown("CardLight")) << "the refresh hides the light";
  // Hiding a widget leaves its opacity alone, so the value still tells how far the fade had come:
  // 255 means it ran to its end.
  EXPECT_EQ(light->getOpacity(), 255) << "the light's fade was cut";
  EXPECT_EQ(card("21")->star, 4);
  takeShownByEnvelope();
  takeProblems();  // the sheet itself is not among the test's files: its frames are
}

TEST_F(CardQualityEvolutionTest, AFailedEvolutionChangesNothing) {
  loginPowerUpPlayer(20, R"("qianghua":5)", items(3, 2, 3), 1000);
  CardPowerUpPanel* hub = openHub("21");
  touchAt(centreOf(hub->getTabBar()->getButtonAt(CardPowerUpPanel::kStarTab)));
  takeShownByEnvelope();
  // The refusal brings neither gold nor items, so the stars, the gold and the items must keep
  // their values from the login, and no power-up update may be raised.
  server.queueAnswer("11011", R"([{"o":11011,"status":2}])");
  Outcome failed = touchAndAwait("XJButton");
  EXPECT_EQ(card("21")->star, 3);
  EXPECT_EQ(player()->getGold(), 1000);
  EXPECT_EQ(PlayersItemFunction::getInstance()->getItem("p1")->count, 3);
  EXPECT_TRUE(onlyPowerUp(failed.viewCodes).empty());
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 11011 2"}));
}

}  // namespace
