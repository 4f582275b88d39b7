/*
 * Drives the top-up panel, the check of finished purchases, the privilege pages and the
 * first-charge offer as a player would, and compares rows, texts, windows and requests. A test
 * usually picks the platform, logs in, queues server answers, opens a panel and waits for its
 * request; answers must be queued before the request goes out. On "xr" the products come from
 * request 24004, on "gp" from storeLists. Counts given to awaitRequests are totals since the test
 * began, not new requests.
 */
#include <rapidjson/document.h>

#include "app/GlobalManager.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "platform/ui/ImageView.h"
#include "screens/shop/ChargeLayer.h"
#include "screens/shop/FirstCharge.h"
#include "screens/shop/VIPLayer.h"
#include "tests/screens_shop/ShopScreenTest.h"

namespace {

// Static helpers that read and work the list of an open ChargeLayer; they keep no state of their
// own.
class ChargeTest : public ShopScreenTest {
 protected:
  // The rows in list order: price, diamonds, description and picture.
  static std::vector<Texts> shownRows(ChargeLayer* charge) {
    std::vector<Texts> shown;
    for (const auto& object : *charge->getList()->getAllItemRenders()) {
      auto* row = dynamic_cast<ChargeListItemRender*>(object.get());
      // Renders of another type or without data are skipped, so an index in the result matches the
      // render's index just while no skipped one comes before it. touchBuyOnRow counts renders,
      // not these entries.
      if (!row || !row->getData()) continue;
      shown.push_back({row->getChild<OvText>("sellText")->getText(), row->getChild<OvText>("getText")->getText(),
                       row->getDescriptionText()->getText(), row->getPicture()->getTextureFile()});
    }
    return shown;
  }
  static void touchBuyOnRow(ChargeLayer* charge, int index) {
    auto* row = charge->getList()->getAllItemRenders()->at<ChargeListItemRender>(index);
    // A failed ASSERT leaves just this helper, not the calling test, and so keeps the null row
    // from being used on the next line.
    ASSERT_NE(row, nullptr);
    touchAt(centreOf(row->getChild<platform::ui::Widget>("chargeButton")));
  }
  // The store's products as the shell lists them: count, then id, title, a field the client skips, price text.
  static void storeLists(const std::string& products) { PlatformCallbacks::finishReqProductList(products); }
};

// A product reads price_diamonds_third: for diamonds the third number is the bonus, and with 0
// diamonds it is the card's kind, 1 for a week and 2 for a month. Rows are sorted by that third
// number, so 70, 0, 1, 30, 2 becomes 0, 1, 2, 30, 70.
TEST_F(ChargeTest, TheServerListSortsByKindOrBonusAndFillsItsRows) {
  loginShopper(40);
  server.queueAnswer("24004",
                     R"([{"o":24004,"status":0,"data":["60_700_70","10_100_0","25_0_1","30_330_30","50_0_2"]}])");
  ChargeLayer* charge = open(ChargeLayer::create(), kPanelCharge);
  ASSERT_TRUE(awaitRequests(1));
  EXPECT_EQ(takeQueries(), Texts{"o=24004"});

  // Diamond pictures follow the filter 100_500: 100 gives charge0, 330 gives charge1, 700 gives
  // charge2. Cards take theirs from the item folder, named by the negative kind.
  EXPECT_EQ(shownRows(charge), (std::vector<Texts>{{"$10", "100", "+0 bonus", "charge0.png"},
                                                   {"$25", "0", "7 days", "items/95x95/-1.jpg"},
                                                   {"$50", "0", "30 days", "items/95x95/-2.jpg"},
                                                   {"$30", "330", "+30 bonus", "charge1.png"},
                                                   {"$60", "700", "+70 bonus", "charge2.png"}}));
  // The login's list keeps the server's order, named by kind.
  platform::Array* kept = GlobalManager::getInstance()->getChargeList();
  ASSERT_EQ(kept->count(), 5);
  EXPECT_EQ(kept->at<ChargeListData>(0)->productId, "60_700_70");
  EXPECT_EQ(kept->at<ChargeListData>(1)->name, "100 diamonds");
  EXPECT_EQ(kept->at<ChargeListData>(2)->name, "Week card");
  // Level 1 starts at 100 EXP and the player has 40, which leaves 60.
  EXPECT_EQ(textOf("viptxt"), "60 more for VIP1");
  EXPECT_FALSE(isShown("firstCharge")) << "the player has paid before";

  // A failed list leaves the rows as they were.
  server.queueAnswer("24004", R"([{"o":24004,"status":5}])");
  charge->HTTP_SEND_GetProductList();
  ASSERT_TRUE(awaitRequests(2));
  EXPECT_EQ(shownRows(charge).size(), 5u);
  // Two busy and idle pairs, because the first request's were not taken earlier. No alert is among
  // them, so status 5 passes without one.
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "busy", "idle"}));

  // So does one without its list: the known products stay for sale.
  server.queueAnswer("24004", R"([{"o":24004,"status":0}])");
  charge->HTTP_SEND_GetProductList();
  ASSERT_TRUE(awaitRequests(3));
  EXPECT_EQ(shownRows(charge).size(), 5u);
  EXPECT_EQ(GlobalManager::getInstance()->getChargeList()->count(), 5);
}

// "ios" is missing from the chargeable list "xr,gp". The refusal comes before the product list is
// requested, hence no query at all.
TEST_F(ChargeTest, APlatformThatCannotPayKeepsThePanelShut) {
  setPlatform("ios");
  loginShopper();
  open(ChargeLayer::create(), kPanelCharge);
  EXPECT_EQ(showing<ChargeLayer>(kPanelCharge), nullptr);
  EXPECT_EQ(toasts(), Texts{"No top-up here"});
  EXPECT_TRUE(takeQueries().empty());
}

TEST_F(ChargeTest, APurchaseFinishedAfterThePanelClosedIsStillCheckedAndCredited) {
  setPlatform("gp");
  loginShopper(0);
  ChargeLayer* charge = open(ChargeLayer::create(), kPanelCharge);
  EXPECT_TRUE(isShown("firstCharge")) << "a player who never paid";
  // Two products of four fields each, parted by spaces; the last field is the price text that the
  // row shows unchanged.
  storeLists("2 gp.small Small x 0.99 gp.big Big x 4.99");
  ASSERT_EQ(shownRows(charge).size(), 2u);
  EXPECT_EQ(shownRows(charge)[1][0], "4.99");
  touchBuyOnRow(charge, 1);
  // The touch just puts the product on hold; nothing is sent to the game server until the purchase
  // is finished below.
  EXPECT_EQ(desktop_->heldPurchases, Texts{"gp.big"});

  touch("closeButton");
  EXPECT_EQ(showing<ChargeLayer>(kPanelCharge), nullptr);
  step();

  // The second object brings new totals, not amounts to add: 50 diamonds become 90. It has no vip
  // field, so level 1 follows from 140 EXP having passed the limit of 100.
  server.queueAnswer("97000", R"([{"o":97000,"status":0},{"o":98000,"diamond":90,"vipEXP":140}])");
  desktop_->finishHeldPurchases();
  ASSERT_TRUE(awaitRequests(1));
  // The sole request of this test: on "gp" no 24004 is sent. The receipt travels inside od, and sn
  // repeats the product id.
  EXPECT_EQ(takeQueries(), Texts{R"(o=97000&od={"productId":"gp.big","receipt":"desktop"}&sn=gp.big)"});
  EXPECT_EQ(player()->getDiamond(), 90);
  EXPECT_EQ(player()->getVIPLevel(), 1);
  EXPECT_EQ(ChargeReceiptFunction::getInstance()->getPendingCount(), 0);
  // The purchase is a secret of the player's: neither the platform's report nor the request shows it.
  EXPECT_EQ(allLogText().find(R"("receipt":"desktop")"), std::string::npos);
}

// Receipts are checked one at a time. A's first answer is broken, so A stays pending and B waits
// behind it; after the retry tick A is sent again, and once it is confirmed B follows without
// another full interval. That makes three requests in the order A, A, B.
TEST_F(ChargeTest, ACheckWithoutAnAnswerIsSentAgainAndPurchasesTakeTurns) {
  setPlatform("gp");
  loginShopper();
  ChargeReceiptFunction* receipts = ChargeReceiptFunction::getInstance();
  // The fault hits one answer; the retry then gets the standing answer with status 0.
  server.injectFault("97000", testserver::Fault::kInvalidJson);
  // Two purchases end together: the envelope would drop a second check of the same code.
  receipts->addReceipt("gp.a", R"({"order":"A"})");
  receipts->addReceipt("gp.b", R"({"order":"B"})");
  ASSERT_TRUE(awaitRequests(1));
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "alert jasonParseError"}));
  EXPECT_FALSE(takeProblems().empty()) << "the broken answer is logged";
  EXPECT_EQ(receipts->getPendingCount(), 2);

  // Nothing goes out until the retry tick.
  step(1);
  EXPECT_EQ(server.requests().size(), 1u);
  step(ChargeReceiptFunction::kRetrySeconds);
  ASSERT_TRUE(awaitRequests(3));
  EXPECT_EQ(takeQueries(), (Texts{R"(o=97000&od={"order":"A"}&sn=gp.a)", R"(o=97000&od={"order":"A"}&sn=gp.a)",
                                  R"(o=97000&od={"order":"B"}&sn=gp.b)"}));
  EXPECT_EQ(receipts->getPendingCount(), 0);
  EXPECT_EQ(allLogText().find("order"), std::string::npos);
}

// Unlike the broken answer in the test above, an HTTP error raises a retry alert, and the resend
// is then up to the player. The receipt is added before the login and stays pending until it can
// be sent.
TEST_F(ChargeTest, ATransportFailureWaitsForThePlayersRetryAndChecksWaitForALogin) {
  setPlatform("gp");
  ChargeReceiptFunction* receipts = ChargeReceiptFunction::getInstance();
  // Before any login nothing can be checked.
  receipts->addReceipt("gp.a", R"({"order":"A"})");
  step(ChargeReceiptFunction::kRetrySeconds);
  EXPECT_TRUE(server.requests().empty());

  loginShopper();
  server.injectFault("97000", testserver::Fault::kHttp500);
  step(ChargeReceiptFunction::kRetrySeconds);
  ASSERT_TRUE(awaitRequests(1));
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "retry alert httpRequestError"}));
  takeProblems();
  // The envelope keeps the check for the retry button; the keeper sends no second one meanwhile.
  step(ChargeReceiptFunction::kRetrySeconds);
  step(ChargeReceiptFunction::kRetrySeconds);
  // Two full retry intervals have passed and the total is still one request, so the tick does not
  // compete with the open alert.
  EXPECT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(receipts->getPendingCount(), 1);
  // The player taps the alert's button.
  platform::make<GameNetWork>()->onTryAGConfirm(1, platform::String::create("97000"));
  ASSERT_TRUE(awaitRequests(2));
  EXPECT_EQ(receipts->getPendingCount(), 0);
}

// The bridge's answer is passed straight to the panel, with no purchase started. A quantity of 0
// counts as one, so 100 diamonds toast "Got 100", and 3 gives 300. An unknown product or a status
// other than 0 toasts nothing.
TEST_F(ChargeTest, AnAnsweringBridgeToastsTheDiamondsOfAKnownProduct) {
  loginShopper(0);
  server.queueAnswer("24004", R"([{"o":24004,"status":0,"data":["10_100_0"]}])");
  ChargeLayer* charge = open(ChargeLayer::create(), kPanelCharge);
  ASSERT_TRUE(awaitRequests(1));
  struct Case {
    const char* answer;
    Texts toasts;
  };
  const Case cases[] = {
      {R"({"status":0,"productID":"10_100_0","quantity":0})", {"Got 100"}},
      {R"({"status":0,"productID":"10_100_0","quantity":3})", {"Got 300"}},
      {R"({"status":0,"productID":"unknown"})", {}},
      {R"({"status":2,"productID":"10_100_0"})", {}},
  };
  for (const Case& row : cases) {
    // toasts() keeps growing over the loop, so each case compares just the part added after this
    // count.
    const std::size_t before = toasts().size();
    rapidjson::Document answer;
    answer.Parse(row.answer);
    charge->BuyProductResponse(answer, "");
    const Texts shown = toasts();
    EXPECT_EQ(Texts(shown.begin() + static_cast<long>(before), shown.end()), row.toasts) << row.answer;
  }
  // The login had 0 EXP, which shows this mark; the successful answers above hide it with no new
  // login data.
  EXPECT_FALSE(isShown("firstCharge"));
}

TEST_F(ChargeTest, PrivilegesListWhatEachLevelBringsAndThePanelsLeadToEachOther) {
  loginShopper(40);
  open(VIPLayer::create(), kPanelVIP);
  // The page opens at the player's own level. Level 0 has no lines for extra AP, sweep or endless
  // battle, as its row brings none.
  EXPECT_EQ(textOf("powerTitleText"), "VIP0 privileges");
  // Level 0 lists every privilege its row holds, the counts of 0 included.
  EXPECT_EQ(textOf("powerText"), " - AP buys 2\n - Mining 1\n - Devil 0\n - Gift 0\n");
  EXPECT_EQ(textOf("lvUpRequireTF"), "60 more for VIP1");
  EXPECT_FALSE(find("preButton")->isTouchEnabled());

  // Level 1 names the level below and then just what differs: Mining goes from 1 to 3, while AP
  // buys stay at 2 and get no line.
  touch("nextButton");
  EXPECT_EQ(textOf("powerText"), " - All of VIP0\n - +10 AP\n - Sweep\n - Mining 3\n - Gift 1\n");
  // Sliding off the wide area turns the page too.
  drag("Button_18", 0, 300);
  EXPECT_EQ(textOf("powerTitleText"), "VIP2 privileges");
  // AP buys rise from 2 to 4 and endless battle is new; sweep, Mining and the AP limit equal level
  // 1 and are left out. As this is the last level, both ways forward are switched off.
  EXPECT_EQ(textOf("powerText"), " - All of VIP1\n - AP buys 4\n - Endless +1\n - Gift 2\n");
  EXPECT_FALSE(find("nextButton")->isTouchEnabled());
  EXPECT_FALSE(find("Button_18")->isTouchEnabled());

  touch("chongzhiButton");
  EXPECT_EQ(showing<VIPLayer>(kPanelVIP), nullptr);
  ASSERT_NE(showing<ChargeLayer>(kPanelCharge), nullptr);
  EXPECT_EQ(hubWindows(), Texts{"28 in 28"});
  // The top-up panel requests its products as it opens; that request is awaited before the next
  // touch.
  ASSERT_TRUE(awaitRequests(1));
  touch("vipbutton");
  EXPECT_NE(showing<VIPLayer>(kPanelVIP), nullptr);
  EXPECT_EQ(hubWindows(), (Texts{"28 in 28", "60 in 60"})) << "the privileges over the top-up, which stays";
}

// 300 EXP is exactly the limit of the last level, so the limit itself counts as reached. The page
// opens there: no next level to name, but a way back.
TEST_F(ChargeTest, AtTheTopLevelNothingIsLeftToReach) {
  loginShopper(300);
  open(VIPLayer::create(), kPanelVIP);
  EXPECT_EQ(textOf("lvUpRequireTF"), "Top level");
  EXPECT_FALSE(find("nextButton")->isTouchEnabled());
  EXPECT_TRUE(find("preButton")->isTouchEnabled());
}

TEST_F(ChargeTest, TheFirstChargeOfferLeadsToTheTopUp) {
  loginShopper(0);
  open(FirstCharge::create(), kPanelFirstCharge);
  // The test has no sheets for the borders' animations.
  EXPECT_EQ(takeProblems().size(), 6u);
  touch("RechargeButton");
  EXPECT_NE(showing<ChargeLayer>(kPanelCharge), nullptr);
  EXPECT_EQ(hubWindows(), Texts{"28 in 28"});
  ASSERT_TRUE(awaitRequests(1));
  // The offer has also left its queue, so it is closed and not merely covered by the top-up.
  EXPECT_EQ(PopupManager::getInstance()->getLastPanelFromQueue(kPanelFirstCharge), nullptr);
}

// Models ask for panels by name through ModelHooks::panels, with the queue to show them in. Each
// known name needs a step before the panel can be found. A name the shop does not know is reported
// as a problem.
TEST_F(ChargeTest, TheModelsAlertsOpenTheShopsPanels) {
  loginShopper();
  ModelHooks::panels->showPanel("BuyAPPanel", StoreFunction::kBuyAPQueue);
  step();
  EXPECT_NE(showing<OvPanel>(StoreFunction::kBuyAPQueue), nullptr);
  ModelHooks::panels->showPanel("ChargeLayer", StoreFunction::kChargeQueue);
  step();
  EXPECT_NE(showing<ChargeLayer>(StoreFunction::kChargeQueue), nullptr);
  ASSERT_TRUE(awaitRequests(1));
  ModelHooks::panels->showPanel("Other", 3);
  EXPECT_EQ(takeProblems(), Texts{"ShopScreens::showPanel no panel Other"});
}

}  // namespace
