/*
 * Drives the store, energy, mining and card panels against a test server. A test queues an answer
 * under its request code, opens a panel or touches a button, waits until the number of requests
 * has grown, and then compares the query sent, the player's currencies, the widgets' texts and the
 * log of what was shown. Answers are queued before the step that asks for them. The take...
 * helpers hand over what has gathered since the last take, so an unread log would spill into the
 * next expectation, while toasts() keeps growing through a test.
 */
#include "app/base/OvTimeManager.h"
#include "data/GoodsVO.h"
#include "data/RemindFunction.h"
#include "kit/ItemView.h"
#include "kit/OvButton.h"
#include "kit/OvText.h"
#include "kit/OvTileList.h"
#include "kit/OvTimer.h"
#include "kit/UIAnimatedText.h"
#include "screens/cards/GoodsIntroducePanelProxy.h"
#include "screens/cards/OvListElementStore.h"
#include "screens/shop/BuyAPPanel.h"
#include "screens/shop/BuyCardNew.h"
#include "screens/shop/MiningPanel.h"
#include "screens/shop/StoreLayer.h"
#include "support/screen/GuideSteps.h"
#include "tests/screens_shop/ShopScreenTest.h"

namespace {

// Three goods with amounts 1, 0 and 1, which the cells show as on sale, sold out, on sale. The
// single refresh left and the fee of 20 are what the refresh test starts from.
constexpr char kStore[] = R"([{"o":24006,"status":0,"refreshTime":3600,"feeDiamond":20,"leftRefreshTimes":1,
  "data":[{"id":"11","content":"","amt":1},{"id":"12","content":"","amt":0},{"id":"13","content":"","amt":1}]}])";

class StoreTest : public ShopScreenTest {
 protected:
  void SetUp() override {
    ShopScreenTest::SetUp();
    // The store answer carries just an id, a content and an amount for each item; names and prices
    // such as Potion at 100 are not in it, so the trade table has to be loaded before a store is
    // opened.
    loadTradeTable();
  }
  // Opens a store that is already filled: the answer is queued first, and the wait is for one
  // request more than were sent before, so the helper works however many requests a test has made.
  StoreLayer* openStore(const std::string& answer = kStore) {
    server.queueAnswer("24006", answer);
    const std::size_t before = server.requests().size();
    StoreLayer* store = open(StoreLayer::create(), kPanelStore);
    awaitRequests(before + 1);
    return store;
  }
  static OvListElementStore* cell(StoreLayer* store, int index) {
    return store->getGoodsList()->getAllItemRenders()->at<OvListElementStore>(index);
  }
  // Name, price, sold out, purchase touchable, for every cell with goods.
  static std::vector<Texts> cells(StoreLayer* store) {
    std::vector<Texts> shown;
    for (const auto& object : *store->getGoodsList()->getAllItemRenders()) {
      auto* cell = dynamic_cast<OvListElementStore*>(object.get());
      // Renders of another class or without goods are passed over, so the result has one entry per
      // item on offer, and a store that shrinks from three goods to one gives one entry.
      if (!cell || !cell->getGoods()) continue;
      // The sold-out mark and the button's touchability are read from separate widgets, so a cell
      // that shows the mark but can still be bought would fail the comparison.
      shown.push_back({cell->getChild<OvText>("GoodsNameTF")->getText(), cell->getChild<OvText>("MoneyTF")->getText(),
                       cell->getChild<platform::ui::Widget>("SoldOutIcon")->isVisible() ? "sold out" : "on sale",
                       cell->getPurchaseButton()->isTouchEnabled() ? "buy" : "-"});
    }
    return shown;
  }
};

TEST_F(StoreTest, OpeningShowsTheGoodsAndBuyingSetsTheCurrenciesAndSellsOut) {
  loginShopper(40, 50);
  // The flag is raised before the store opens, so that finding it lowered below proves that
  // opening the store did it.
  RemindFunction::getInstance()->setFlag(kViewUpdateMysteryPoint, true);
  // Drops the codes raised so far; those compared after the opening then come from the store
  // alone.
  takeViewCodes();
  StoreLayer* store = openStore();
  ASSERT_EQ(showing<StoreLayer>(kPanelStore), store);
  EXPECT_EQ(takeQueries(), Texts{"o=24006"});
  EXPECT_EQ(takeViewCodes(), (std::vector<int>{43, 27}));
  EXPECT_FALSE(RemindFunction::getInstance()->getFlag(kViewUpdateMysteryPoint));
  EXPECT_EQ(cells(store), (std::vector<Texts>{{"Potion", "100", "on sale", "buy"},
                                              {"Gem", "30", "sold out", "-"},
                                              {"Statue", "5000", "on sale", "buy"}}));
  // The clock holds the answer's refreshTime. Tests that need it to run down start OvTimeManager
  // themselves.
  EXPECT_EQ(store->getRefreshClock()->getTime(), 3600);

  // Gold and diamonds in the answer are new totals and replace the player's, while addAP is an
  // amount to add: energy goes from 40 to 45.
  server.queueAnswer("24008", R"([{"o":24008,"status":0,"gold":900,"diamond":45,"get":{"addAP":5}}])");
  touchWidget(cell(store, 0)->getPurchaseButton());
  ASSERT_TRUE(awaitRequests(2));
  EXPECT_EQ(takeQueries(), Texts{"o=24008&gid=11"});
  EXPECT_EQ(player()->getGold(), 900);
  EXPECT_EQ(player()->getDiamond(), 45);
  EXPECT_EQ(player()->getAP(), 45);
  EXPECT_EQ(cells(store)[0], (Texts{"Potion", "100", "sold out", "-"})) << "without reloading the store";
  // One busy and idle pair for opening the store and one for the purchase. The purchase is
  // reported with status 0 as well, so the error entry at the end does not mean a refusal.
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "busy", "idle", "error 24008 0"}));

  // A failed purchase changes nothing but says why.
  server.queueAnswer("24008", R"([{"o":24008,"status":3,"gold":1}])");
  // Gold stands at 900 after the first purchase, short of the Statue's 5000. The tap ends at the
  // toast, and the refusal queued above stays in place for the next tap.
  touchWidget(cell(store, 2)->getPurchaseButton());
  EXPECT_EQ(toasts(), Texts{"Not enough gold"}) << "5000 gold is too dear: nothing is sent";
  // With 6000 the price is covered and the request goes out. The refusal carries a gold of 1,
  // which must not reach the player: the gold stays at 6000 and the item stays on sale.
  player()->setGold(6000);
  touchWidget(cell(store, 2)->getPurchaseButton());
  ASSERT_TRUE(awaitRequests(3));
  EXPECT_EQ(player()->getGold(), 6000);
  EXPECT_EQ(cells(store)[2][2], "on sale");
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 24008 3"}));

  // A purchase answered without "o" is paid and sold out all the same.
  server.queueAnswer("24008", R"([{"status":0,"gold":700,"diamond":44,"get":{"addAP":1}}])");
  // The Statue can be tapped again because the refusal left it on sale.
  touchWidget(cell(store, 2)->getPurchaseButton());
  ASSERT_TRUE(awaitRequests(4));
  EXPECT_EQ(player()->getGold(), 700);
  EXPECT_EQ(player()->getDiamond(), 44);
  EXPECT_EQ(cells(store)[2][2], "sold out");
  takeShownByEnvelope();
}

TEST_F(StoreTest, TheGoodsIconShowsItsDescriptionAndATouchHidesIt) {
  loginShopper();
  StoreLayer* store = openStore();
  EXPECT_FALSE(isShown("goodsIntroduce"));
  // The cell's handler is called directly instead of through a touch on the icon. Cell 1 is the
  // item with id 12, whose description is the text expected below.
  store->onShowGoodsIntroduce(cell(store, 1));
  EXPECT_TRUE(isShown("goodsIntroduce"));
  EXPECT_EQ(store->getGoodsIntroduce()->getWidget()->getChild<OvText>("GoodsDesTF")->getText(), "Shines");
  touch("goodsIntroduce");
  EXPECT_FALSE(isShown("goodsIntroduce"));
  // The proxy needs its widget.
  EXPECT_EQ(GoodsIntroducePanelProxy::create(nullptr), nullptr);
  // Creating the proxy without a widget gives null and records exactly one problem, which is
  // collected here.
  EXPECT_EQ(takeProblems().size(), 1u);
}

TEST_F(StoreTest, APaidRefreshAsksFirstAndCountsDownTheRefreshesLeft) {
  loginShopper(40, 50);
  StoreLayer* store = openStore();
  takeQueries();
  // The touch only asks for consent. The alert's layout is not among those written for the test,
  // so the attempt to open it shows up as a recorded problem, and that is the evidence that the
  // fee was asked about.
  touch("refreshButton");
  EXPECT_EQ(takeProblems(), Texts{"layout _alertWindow.json is missing"}) << "the fee is asked about";
  EXPECT_TRUE(toasts().empty());
  server.queueAnswer("24007", R"([{"o":24007,"status":0,"diamond":30,"feeDiamond":40,
    "data":[{"id":"12","content":"","amt":1}]}])");
  // Stands in for the yes button of the alert that could not open. The request for the refresh
  // leaves from here, not from the touch above.
  store->forceRefreshConfirm(1, nullptr);
  ASSERT_TRUE(awaitRequests(2));
  EXPECT_EQ(takeQueries(), Texts{"o=24007"});
  EXPECT_EQ(player()->getDiamond(), 30);
  // The answer does not carry the refreshes left, so the store counts them down itself: 1 from the
  // opening, 0 now.
  EXPECT_EQ(store->getLeftRefreshTimes(), 0);
  // The new list replaces the old one as a whole. Three cells become one, and the Gem, sold out
  // before, is on sale because its amount is now 1.
  EXPECT_EQ(cells(store), (std::vector<Texts>{{"Gem", "30", "on sale", "buy"}}));
  EXPECT_EQ(store->getRefreshClock()->getTime(), 3600) << "a paid refresh leaves the clock alone";

  // With no refresh left the touch goes no further than the toast, and nothing is sent.
  touch("refreshButton");
  EXPECT_EQ(toasts(), Texts{"No refresh left"});
  EXPECT_TRUE(takeQueries().empty());
}

TEST_F(StoreTest, TheClockRunningOutFetchesTheStoreAgainAndAFailedStoreCloses) {
  loginShopper();
  // The store's clock runs down only with the time manager started; without it the steps below
  // would not bring it to its end.
  OvTimeManager::getInstance()->start();
  StoreLayer* store = openStore(R"([{"o":24006,"status":0,"refreshTime":2,"data":[]}])");
  takeQueries();
  // Queued before the clock runs out, because the store asks again by itself during the steps and
  // has to find this refusal.
  server.queueAnswer("24006", R"([{"o":24006,"status":7}])");
  // Three ticks of one second take a clock of 2 past its end.
  for (int i = 0; i < 3; ++i) step(1);
  ASSERT_TRUE(awaitRequests(2));
  EXPECT_EQ(takeQueries(), Texts{"o=24006"});
  EXPECT_EQ(showing<StoreLayer>(kPanelStore), nullptr);
  // The pointer is compared but not followed, as the store has been closed by now.
  EXPECT_NE(store, nullptr);
  takeShownByEnvelope();
}

// The store fetched again with an answer that leaves its members out keeps its goods and figures, and its clock does
// not start over at 0, which would fetch the store on every tick.
TEST_F(StoreTest, AStoreAnswerWithoutItsMembersKeepsTheGoodsAndTheClock) {
  loginShopper();
  OvTimeManager::getInstance()->start();
  StoreLayer* store = openStore(R"([{"o":24006,"status":0,"refreshTime":2,"feeDiamond":20,"leftRefreshTimes":1,
    "data":[{"id":"11","content":"","amt":1},{"id":"12","content":"","amt":0}]}])");
  takeQueries();
  server.queueAnswer("24006", R"([{"o":24006,"status":0}])");
  for (int i = 0; i < 3; ++i) step(1);
  ASSERT_TRUE(awaitRequests(2));
  // Five more ticks are longer than the first refreshTime of 2, so a clock that started over at
  // either 0 or 2 would send a second query and fail the next check.
  for (int i = 0; i < 5; ++i) step(1);
  EXPECT_EQ(takeQueries(), Texts{"o=24006"}) << "fetched once";
  EXPECT_EQ(cells(store).size(), 2u);
  EXPECT_EQ(store->getLeftRefreshTimes(), 1);
  takeShownByEnvelope();
}

// Energy: (diamonds, purchases made, answer) -> (counters, state, what was sent and shown).
TEST_F(StoreTest, BuyingEnergyRedrawsItsCountersByTheAnswer) {
  struct Case {
    const char* name;
    int diamonds;
    int bought;
    const char* answer;
    int status;
    int apAfter;
    int diamondsAfter;
    const char* priceAfter;
    const char* leftAfter;
  };
  // AP and diamond in the answer are totals: 70 sets the energy to 70 and does not add to the 40.
  // A total that is missing or not a number leaves the player's own, 40 or 50. The answers hold
  // neither price nor count, so the step from 10 to 20 and from 2 left to 1 follows from the
  // purchase made; a refusal leaves both as they were.
  const Case cases[] = {
      {"bought", 50, 0, R"([{"o":24001,"status":0,"AP":70,"diamond":40}])", 0, 70, 40, "20", "1"},
      {"bought, the diamonds not given", 50, 0, R"([{"o":24001,"status":0,"AP":70}])", 0, 70, 50, "20", "1"},
      {"bought, the energy not given", 50, 0, R"([{"o":24001,"status":0,"diamond":40}])", 0, 40, 40, "20", "1"},
      {"bought, the energy and diamonds not numbers", 50, 0, R"([{"o":24001,"status":0,"AP":[],"diamond":{}}])", 0, 40,
       50, "20", "1"},
      {"refused", 50, 0, R"([{"o":24001,"status":3}])", 3, 40, 50, "10", "2"},
      {"other refusal", 50, 0, R"([{"o":24001,"status":4}])", 4, 40, 50, "10", "2"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // A new login for each row puts energy, diamonds and purchases back to known values. The last
    // argument is a piece of JSON spliced in after other members, hence its leading comma.
    loginShopper(40, row.diamonds, 40, R"(,"buyAPTimes":)" + std::to_string(row.bought));
    BuyAPPanel* panel = open(BuyAPPanel::create(), kPanelBuyAP);
    EXPECT_EQ(textOf("DiamondTF"), "10");
    EXPECT_EQ(panel->getBuyButton()->getTag(), BuyAPPanel::kCanBuy);
    server.queueAnswer("24001", row.answer);
    const std::size_t before = server.requests().size();
    touch("BuyButton");
    ASSERT_TRUE(awaitRequests(before + 1));
    EXPECT_EQ(takeQueries(), Texts{"o=24001&t=1"});
    EXPECT_EQ(player()->getAP(), row.apAfter);
    EXPECT_EQ(player()->getDiamond(), row.diamondsAfter);
    EXPECT_EQ(textOf("DiamondTF"), row.priceAfter);
    EXPECT_EQ(textOf("LeftTimeTF"), row.leftAfter);
    const Texts shown = takeShownByEnvelope();
    // back() on an empty list is undefined, so an empty log has to end the test here.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "error 24001 " + std::to_string(row.status)) << "a success toasts too";
    // The panel is told to hide and a frame runs before the next row opens another one in the same
    // queue.
    panel->beforeHide();
    step();
  }
}

TEST_F(StoreTest, EnergyRefusesLocallyWhenFullPoorOrUsedUp) {
  struct Case {
    const char* name;
    int ap;
    int diamonds;
    int bought;
    int state;
    bool timesMark;
    Texts toasts;
    bool alert;
  };
  // Two purchases are allowed. At exactly two the mark is shown; at three, past the limit, it is
  // not, though the state and the toast are the same. At the energy ceiling the button still looks
  // ready and is tagged kCanBuy, and the refusal comes with the touch.
  const Case cases[] = {
      {"at the ceiling", 1000, 50, 0, BuyAPPanel::kCanBuy, false, {"AP full"}, false},
      {"short of diamonds", 40, 5, 0, BuyAPPanel::kNoDiamonds, false, {}, true},
      {"none left", 40, 50, 2, BuyAPPanel::kNoTimesLeft, true, {"None left today"}, false},
      {"more bought than allowed", 40, 50, 3, BuyAPPanel::kNoTimesLeft, false, {"None left today"}, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    loginShopper(40, row.diamonds, row.ap, R"(,"buyAPTimes":)" + std::to_string(row.bought));
    // Toasts gather over the rows, so each row compares just the part that came after this count.
    const std::size_t toastsBefore = toasts().size();
    BuyAPPanel* panel = open(BuyAPPanel::create(), kPanelBuyAP);
    EXPECT_EQ(panel->getBuyButton()->getTag(), row.state);
    EXPECT_EQ(panel->getBuyButton()->isBright(), row.state == BuyAPPanel::kCanBuy);
    EXPECT_EQ(isShown("times"), row.timesMark);
    touch("BuyButton");
    const Texts shown = toasts();
    EXPECT_EQ(Texts(shown.begin() + static_cast<long>(toastsBefore), shown.end()), row.toasts);
    // The shortage alert leads to the top-up; the test has no layout for it.
    EXPECT_EQ(takeProblems(), row.alert ? Texts{"layout _alertWindow.json is missing"} : Texts{});
    panel->beforeHide();
    step();
  }
  // Checked once after the loop: none of the four refusals may have reached the server.
  EXPECT_TRUE(takeQueries().empty());
}

TEST_F(StoreTest, MiningShowsOnlyWithItsInfoAndAddsTheGoldMined) {
  loginShopper(40, 50);
  server.queueAnswer("33000", R"([{"o":33000,"status":0,"leftTimes":2,"price":20}])");
  server.injectFault("33000", testserver::Fault::kHold);  // until the panel has been looked at
  MiningPanel* mining = open(MiningPanel::create(), kPanelMining);
  // Waits until the server has received the request, which it holds without answering, so the
  // panel can be looked at in between.
  ASSERT_TRUE(pumpUntil([&] { return !server.requests().empty(); }));
  EXPECT_EQ(mining->getParent(), nullptr) << "not before the answer";
  server.release();
  ASSERT_TRUE(awaitRequests(1));
  ASSERT_NE(mining->getParent(), nullptr);
  EXPECT_EQ(takeQueries(), Texts{"o=33000"});
  EXPECT_EQ(textOf("PriceTF"), "20");
  EXPECT_EQ(textOf("LeftTimeTF"), "2");
  EXPECT_EQ(textOf("ResultTF"), "Gold awaits");

  struct Case {
    const char* answer;
    int gold;
    int diamonds;
    const char* left;
    const char* tips;
    bool canMine;
  };
  // One panel serves the rows, so they depend on their order. addGold is added to a start of 1000:
  // 1500, 1600, unchanged by the refusal, 2400, unchanged again. Diamonds are set to the answer's
  // total, or kept where it has none.
  const Case cases[] = {
      {R"([{"o":33001,"status":0,"addGold":500,"diamond":30,"leftTimes":1,"price":40}])", 1500, 30, "1", "", true},
      // Without the purchases left and the price the mine keeps them, rather than closing or costing nothing.
      {R"([{"o":33001,"status":0,"addGold":100}])", 1600, 30, "1", "", true},
      {R"([{"o":33001,"status":3}])", 1600, 30, "1", "Raise your VIP", true},
      {R"([{"o":33001,"status":0,"addGold":800,"diamond":0,"leftTimes":0,"price":80}])", 2400, 0, "0",
       "None left today", false},
      {R"([{"o":33001,"status":4}])", 2400, 0, "0", "Raise your VIP", false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.answer);
    server.queueAnswer("33001", row.answer);
    // Taken anew for each row, as the earlier rows have already raised the number of requests.
    const std::size_t before = server.requests().size();
    // The last rows mine even though the button is off, as a second tap already under way would.
    mining->HTTP_SEND_mining();
    ASSERT_TRUE(awaitRequests(before + 1));
    EXPECT_EQ(player()->getGold(), row.gold);
    EXPECT_EQ(player()->getDiamond(), row.diamonds);
    EXPECT_EQ(textOf("LeftTimeTF"), row.left);
    EXPECT_EQ(textOf("BuyTipsTF"), row.tips);
    EXPECT_EQ(find("MiningButton")->isTouchEnabled(), row.canMine);
  }
  EXPECT_EQ(takeQueries(), (Texts{"o=33001", "o=33001", "o=33001", "o=33001", "o=33001"}));
  // The price of the fourth row, which the refusal after it must not touch.
  EXPECT_EQ(mining->getPrice(), 80);
  EXPECT_GE(mining->getFloatingText()->getLiveCount(), 1);
  takeShownByEnvelope();
}

// The refusal may come in the very frame after the panel asked, which then ends with the panel gone: it is watched from
// before it is opened, and here the answer is always waiting when that frame runs.
TEST_F(StoreTest, AFailedMiningInfoKeepsThePopupAway) {
  loginShopper();
  server.queueAnswer("33000", R"([{"o":33000,"status":9}])");
  MiningPanel* panel = MiningPanel::create();
  // A weak reference does not keep the panel alive, so its turning null below proves that the last
  // owner let go. A plain pointer could not show that.
  const platform::Weak<MiningPanel> mining{panel};
  PopupManager::getInstance()->addPopup(panel, nullptr, kPanelMining);
  // Waits for the answer to arrive without running a frame, so the single step that follows does
  // the asking panel's work and finds the refusal ready.
  ASSERT_TRUE(platform::HttpClient::getInstance()->waitForAnswer(std::chrono::seconds(30)));
  step();
  ASSERT_TRUE(settle());
  // Nothing waits for it any more: it is gone, and its queue is free.
  EXPECT_EQ(mining.get(), nullptr);
  EXPECT_EQ(PopupManager::getInstance()->getLastPanelFromQueue(kPanelMining), nullptr);
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 33000 9"}));
}

// The card store by kind: (stones, answer) -> (query, the currency set, the tips).
TEST_F(StoreTest, TheCardStoreBuysEachKindAndSetsItsCurrency) {
  struct Case {
    int kind;
    const char* button;
    int stones;
    const char* answer;
    int fp, stone, diamond;
  };
  // The purse is set to the total in the answer and is not worked out from the price: for kind 0
  // the price is 10 and the player has 30, yet the 5 of the answer is what counts. Each row
  // changes one purse at most, and the other two columns check that the rest are left alone.
  const Case cases[] = {
      {0, "Button", 1, R"([{"o":24002,"status":0,"fpoint":5}])", 5, 1, 50},
      {1, "oneButton", 1, R"([{"o":24002,"status":0,"stone":0}])", 30, 0, 50},
      {2, "oneButton2", 0, R"([{"o":24002,"status":0,"diamond":38}])", 30, 0, 38},
      {3, "tenButton", 0, R"([{"o":24002,"status":0,"diamond":0}])", 30, 0, 0},
      // A purse the answer leaves out is kept, not emptied.
      {0, "Button", 1, R"([{"o":24002,"status":0}])", 30, 1, 50},
      {1, "oneButton", 1, R"([{"o":24002,"status":0,"stone":"some"}])", 30, 1, 50},
      // An answer whose element does not name the request is read from that element all the same.
      {0, "Button", 1, R"([{"status":0,"fpoint":5}])", 5, 1, 50},
      {2, "oneButton2", 0, R"([{"status":0,"diamond":38}])", 30, 0, 38},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.button);
    // A new login for each row restores 30 points, 50 diamonds and the row's stones, so that no
    // purchase carries over.
    loginShopper(40, 50, 40, R"(,"fpoint":30,"stone":)" + std::to_string(row.stones));
    server.queueAnswer("24012", R"([{"o":24012,"status":0,"fpPrice":10,"stPrice":1,"diPriceOne":12,)"
                                R"("diPriceTen":50,"isFisrtBuy":1}])");
    std::size_t before = server.requests().size();
    BuyCardNew* cards = open(BuyCardNew::create(), kPanelBuyCardNew);
    ASSERT_TRUE(awaitRequests(before + 1));
    EXPECT_EQ(takeQueries(), Texts{"o=24012"});
    EXPECT_TRUE(isShown("firstbuytips"));
    // Without a stone the diamond draw stands in for the stone draw.
    EXPECT_EQ(isShown("oneButton"), row.stones > 0);
    EXPECT_EQ(isShown("oneButton2"), row.stones == 0);
    EXPECT_EQ(textOf("Word_6"), row.stones > 0 ? "1" : "12");
    server.queueAnswer("24002", row.answer);
    before = server.requests().size();
    touch(row.button);
    ASSERT_TRUE(awaitRequests(before + 1));
    EXPECT_EQ(takeQueries(), Texts{"o=24002&t=" + std::to_string(row.kind)});
    EXPECT_EQ(cards->getLastKind(), row.kind);
    EXPECT_EQ(player()->getFP(), row.fp);
    EXPECT_EQ(player()->getStone(), row.stone);
    EXPECT_EQ(player()->getDiamond(), row.diamond);
    EXPECT_EQ(isShown("firstbuytips"), row.kind != 3) << "ten cards end the first-purchase offer";
    const std::vector<int> codes = takeViewCodes();
    // back() must not be called on an empty list; the -1 turns that case into a failed comparison.
    EXPECT_EQ(codes.empty() ? -1 : codes.back(), kViewUpdateAll);
    cards->beforeHide();
    step();
  }
  takeShownByEnvelope();
}

TEST_F(StoreTest, TheDiamondDrawsCheckTheDiamondsFirst) {
  // 11 diamonds are one short of the single draw at 12 and far short of the ten at 50. With no
  // stone it is oneButton2 that stands in for the stone draw.
  loginShopper(40, 11, 40, R"(,"stone":0)");
  server.queueAnswer("24012", R"([{"o":24012,"status":0,"diPriceOne":12,"diPriceTen":50,"isFisrtBuy":0}])");
  open(BuyCardNew::create(), kPanelBuyCardNew);
  ASSERT_TRUE(awaitRequests(1));
  takeQueries();
  EXPECT_TRUE(isShown("buycardtips"));
  touch("oneButton2");
  touch("tenButton");
  EXPECT_TRUE(takeQueries().empty());
  // One missing alert layout for each of the two touches: both draws stopped at the offer to top
  // up.
  EXPECT_EQ(takeProblems(), (Texts{"layout _alertWindow.json is missing", "layout _alertWindow.json is missing"}));
}

// The card store's step shows the pointer at the stone draw; it points at no button, so any touch moves on from it and
// buys nothing.
class CardStoreGuideTest : public GuideStepTest<StoreTest> {};

TEST_F(CardStoreGuideTest, TheStepShowsThePointerAtTheStoneDrawAndAnyTouchMovesOn) {
  loginShopper(40, 50, 40, R"(,"stone":3)");
  // The answer is queued before the panel opens, so that the store has its prices when the pointer
  // is looked for.
  server.queueAnswer("24012", R"([{"o":24012,"status":0,"fpPrice":10,"stPrice":1,"diPriceOne":12,)"
                              R"("diPriceTen":50,"isFisrtBuy":1}])");
  const std::vector<GuideStep> steps = {{"CardStore", 1, "", "", {}, true}};
  startSection(steps);
  open(BuyCardNew::create(), kPanelBuyCardNew);
  settle();
  ASSERT_EQ(stepIndex(), 0);
  expectPointerAt(find("oneButton"), 0);
  // Covers both ways of having no click indicator: none was made, or there is one that hangs on no
  // parent.
  EXPECT_EQ(guide()->getClickIndicator() ? guide()->getClickIndicator()->getParent() : nullptr, nullptr);
  touch("oneButton");
  expectSavedOnce();
  // With 3 stones and a price of 1 this touch could have bought a card. The one query is the
  // panel's own on opening, so the guide kept the touch from the button.
  EXPECT_EQ(takeSentBesideSave(), Texts{"o=24012"}) << "the touch bought nothing";
  takeShownByEnvelope();
}

}  // namespace
