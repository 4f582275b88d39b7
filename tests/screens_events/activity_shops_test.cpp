/*
 * Runs two event shops and an announcements list against a test server with queued answers, and
 * checks what they show, what they send and how the player's data changes. A typical test logs a
 * player in, queues an answer, touches a widget, waits for the request count to rise, then takes
 * the sent queries, which also clears them for the next check. The answer has to be queued before
 * the touch that asks for it. The shared fixture supplies texts, layouts and price tables, and the
 * fixtures built on it add the opening steps of each screen. The last test reaches the same
 * screens through the hub's tabs.
 */
#include "app/Alert.h"
#include "data/CardFunction.h"
#include "data/CardVO.h"
#include "data/ItemVO.h"
#include "kit/ItemView.h"
#include "kit/KitModel.h"
#include "kit/OvButton.h"
#include "kit/OvCard.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "kit/OvTimer.h"
#include "kit/OvViewStack.h"
#include "kit/ToggleButtonBar.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "screens/events/EventsAnnouncementsPanel.h"
#include "screens/events/ExcitingActivitiesPanel.h"
#include "screens/events/ExcitingActivitiesShops.h"
#include "tests/screens_events/ActivityScreenTest.h"

namespace {

// The privilege package shop, the card package shop and the announcements, each opened alone as the hub's view
// stack would show it.
class ActivityShopsTest : public ActivityScreenTest {
 protected:
  void SetUp() override {
    ActivityScreenTest::SetUp();
    // The tests tell one refusal from another by these texts alone, so each alert and toast they
    // compare needs wording of its own. Two keys with the same text would let a wrong branch pass.
    useTexts({{"needVipLevel", "For VIP %d"},
              {"DHMSTimeFormat", "%Dd %H:%M:%S"},
              {"YMDTimeFormat", "%D %M %Y"},
              {"monthDictionary", "Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec"},
              {"notEnoughVip", "Needs a higher VIP"},
              {"charge", "Top up"},
              {"diamondNotEnoughAskIfBuy", "Not enough diamonds, top up?"},
              {"bagFullError", "The bag is full"},
              {"bagAlmostFullError", "Make room first"},
              {"purchaseSuccess", "Bought"},
              {"notEnoughTime", "Already bought today"},
              {"notOpen", "Not open"},
              {"diamondIsNotEnough", "Short of diamonds"},
              {"notBuyCardPackage", "None left"},
              {"notEnoughGold", "Short of gold"},
              {"notInBuyCardTime", "Not on sale now"}});
    configure({{"vipPackageButtonUp", "vip%d.png"},
               {"vipPackageButtonDown", "vip%d.png"},
               {"vipPackageLevel", "vipLevel%d.png"},
               {"itemResources", "items/%.0fx%.0f/"}});
    // The up and down patterns configured above both resolve to the same file, so one 100 by 80
    // image for each level serves both button states. The width matters too: the arrow test
    // expects one step of the bar to move it by 100.
    for (int level = 0; level < ExcitingActivitiesVipPackagePanel::kLevels; ++level) {
      writeImage("vip" + std::to_string(level) + ".png", 100, 80);
    }
    writeVipPackageLayout();
    // The packages stand in columns 200 apart, so package 3 has its button at x 400. Widget names
    // count from 1, while the purchase request counts from 0. The name colseTimes is spelled as
    // the tests look it up.
    LayoutBuilder cards("Layout", "BuyCard");
    cards.size(640, 800).child(label("openTime", 0, 750)).child(label("colseTimes", 300, 750));
    for (int k = 1; k <= ExcitingActivitiesCardPackage::kPackages; ++k) {
      const std::string n = std::to_string(k);
      cards.child(box("Button", "BuyButton" + n, (k - 1) * 200, 100, 150, 80).touch())
          .child(label("Price" + n, (k - 1) * 200, 300))
          .child(label("canBuy" + n, (k - 1) * 200, 250));
    }
    writeLayout(ExcitingActivitiesCardPackage::kLayoutFile, cards);
    // Package 1 for 100 gold, 2 for 300, 3 (too dear for the player's 1000) for 5000.
    DataManager::getInstance()->loadTableFromText(
        "cardPackageXMLPath", rows("c", {"<itemID>1</itemID><price>100</price>", "<itemID>2</itemID><price>300</price>",
                                         "<itemID>3</itemID><price>5000</price>"}));
  }

  // Privilege levels 0 to 2 as the shop's, each with its package: 100 diamonds at level 0, the Knight (4 stars,
  // quality 2) at level 1, 500 gold at level 2 (for more diamonds than the test players hold).
  void loadShopTables() override {
    // The first number of packContent is the kind of content. 6,100 must come out as an item of
    // kObjectDiamond, and 1,100,1,4,2 as a card with cid 100, star 4 and quality 2. The vipEXP
    // values 0, 100 and 300 are repeated in loginBuyer, so a change here needs the same change
    // there.
    DataManager::getInstance()->loadTableFromText(
        "VIPXMLPath",
        rows("v", {"<vip>0</vip><vipEXP>0</vipEXP><packContent>6,100</packContent><packPriceNow>10</packPriceNow>"
                   "<packPriceOld>20</packPriceOld>",
                   "<vip>1</vip><vipEXP>100</vipEXP><packContent>1,100,1,4,2</packContent>"
                   "<packPriceNow>30</packPriceNow><packPriceOld>60</packPriceOld>",
                   "<vip>2</vip><vipEXP>300</vipEXP><packContent>2,500</packContent><packPriceNow>800</packPriceNow>"
                   "<packPriceOld>900</packPriceOld>"}));
  }

  // A player of privilege level vip (0 to 2) with those diamonds and gold, no cards and room for that many.
  void loginBuyer(int vip, int diamonds, int cardLimit = 50, int gold = 1000) {
    // Indexed by vip, so a level outside 0 to 2 would read beyond the array. Level and experience
    // then agree with the privilege table: a level 2 player logs in with 300.
    const int vipEXP[] = {0, 100, 300};
    // The card list is empty, so cardLimit is exactly the number of free places. The systime given
    // here is the server's clock, from which the countdown in the shop is worked out.
    loginWith(R"([{"o":10001,"status":0,"systime":1709179200,"key":"k","uid":"77","nickname":"Aria","level":20,)"
              R"("EXP":0,"maxAP":60,"AP":40,"cards":[],"gold":)" +
              std::to_string(gold) + R"(,"diamond":)" + std::to_string(diamonds) + R"(,"vip":)" + std::to_string(vip) +
              R"(,"vipEXP":)" + std::to_string(vipEXP[vip]) + R"(,"cardLimit":)" + std::to_string(cardLimit) + "}]");
  }

  void writeAnnouncementLayouts() {
    writeLayout(EventsAnnouncementsPanel::kLayoutFile,
                LayoutBuilder("Layout", "News").size(640, 800).child(box("Layout", "List", 0, 0, 640, 800)));
    // The row height test adds up the numbers set here: font sizes 24 and 20, the upper and lower
    // margins 6 and 8, and the line's height of 4. Changing one of them changes the expected
    // heights.
    writeLayout(
        EventsAnnouncementsListItemRender::kLayoutFile,
        LayoutBuilder("Layout", "NewsRow")
            .size(600, 100)
            .child(label("TitleTF", 0, 80).set("fontSize", 24))
            .child(box("ImageView", "ImageView", 0, 0, 10, 10))
            .child(box("Layout", "line", 0, 0, 600, 4))
            .child(label("ContentTF", 0, 20).set("fontSize", 20).raw("layoutParameter", R"({"margin":[0,6,0,8]})")));
  }

  // The fields are raw JSON put in after a status of 0, and the comma is added only if there are
  // some. answer(41000, "") gives [{"o":41000,"status":0}], which stands for a successful answer
  // that leaves everything else out.
  static std::string answer(int code, const std::string& fields) {
    return "[{\"o\":" + std::to_string(code) + ",\"status\":0" + (fields.empty() ? "" : "," + fields) + "}]";
  }
  static std::string failed(int code, int status) {
    return "[{\"o\":" + std::to_string(code) + ",\"status\":" + std::to_string(status) + "}]";
  }
  // Looks only at the root's direct children and takes the first alert among them. An empty result
  // means no alert is open, which the tests use to check that Yes has closed it.
  static std::string alertText() {
    for (const auto& child : root()->getChildren()) {
      if (auto* alert = dynamic_cast<Alert*>(child.get())) return alert->getContentText()->getText();
    }
    return "";
  }
  // The toasts shown after the first `from`.
  static Texts toastsSince(std::size_t from) {
    // The count is taken before an action, so that toasts left from earlier rows of a loop are not
    // compared again. With from at 2 and three toasts shown, only the third comes back; with
    // nothing new the result is empty.
    const Texts shown = toasts();
    return from < shown.size() ? Texts(shown.begin() + static_cast<long>(from), shown.end()) : Texts{};
  }
  static bool isActive(const std::string& name) {
    // A button must both accept touches and be drawn bright to count as active. A name that is not
    // found counts as inactive, so a false result alone does not prove that the widget exists.
    const platform::ui::Widget* widget = find(name);
    return widget && widget->isTouchEnabled() && widget->isBright();
  }
  // Whether nothing at all went to the server while the screen settled.
  bool nothingSent() {
    // Settling comes first so that a request sent a little late is still caught. The queries are
    // taken in the process and will not appear in a later check.
    settle();
    return takeQueries().empty();
  }
  // Notes "sell" each time a card-space alert's Yes asks the hub for the card package.
};

// The privilege package shop.

class VipPackageTest : public ActivityShopsTest {
 protected:
  // Opens the shop with that answer of its first (level 0) request.
  ExcitingActivitiesVipPackagePanel* openShop(const std::string& fields) {
    // The canBuy array in the answer holds one entry for each level, found by index. The request
    // itself names no level, which is why opening and browsing both send the same o=41000. The
    // check also empties the query log before the test goes on.
    auto* shop = openAndAwait(ExcitingActivitiesVipPackagePanel::create(), kPanelExcitingActivities, "41000",
                              answer(41000, fields));
    EXPECT_EQ(takeQueries(), Texts{"o=41000"});
    return shop;
  }
  // Touches the bar's button of that level and answers the request it sends.
  void browse(int level, const std::string& fields) {
    server.queueAnswer("41000", answer(41000, fields));
    // The count is read before the touch, since the wait is for one request more than this. A
    // fatal assertion in this helper ends only the helper, and the calling test would run on to
    // its own checks.
    const std::size_t before = server.requests().size();
    touch("vip" + std::to_string(level));
    ASSERT_TRUE(awaitRequests(before + 1));
    EXPECT_EQ(takeQueries(), Texts{"o=41000"});
  }
  // The bought mark haveBuy lives in the same Reward box as the icon, so it is passed over by
  // name. The result is null if the box holds no other widget.
  static platform::ui::Widget* icon() {
    const platform::ui::Widget* reward = find("Reward");
    for (const auto& child : reward->getChildren()) {
      auto* widget = dynamic_cast<platform::ui::Widget*>(child.get());
      if (widget && widget->getName() != "haveBuy") return widget;
    }
    return nullptr;
  }
  static int iconCount() {
    int count = 0;
    for (const auto& child : find("Reward")->getChildren()) count += child->getName() != "haveBuy";
    return count;
  }
  // The bar scrolls by moving its inner container to the left, so the offset is 0 at the start and
  // falls by 100 with each step to the right.
  static float barOffset() {
    return dynamic_cast<platform::ui::ScrollView*>(find("VIPButtonDragLayer"))->getInnerContainer()->getPosition().x;
  }
};

TEST_F(VipPackageTest, TheShopOpensAtLevelZeroAndATouchOnALevelBrowsesItsPackage) {
  // The player is level 1 while the shop is expected to open at level 0, which shows that the
  // first level browsed does not follow the player's own.
  loginBuyer(1, 500);
  auto* shop = openShop(R"("nextResetTime":1709182800,"canBuy":[1,1,1])");
  EXPECT_EQ(shop->getBrowsedLevel(), 0);
  EXPECT_EQ(textOf("needVipLevel"), "For VIP 0");
  EXPECT_EQ(textOf("priceNow"), "10");
  EXPECT_EQ(textOf("priceOld"), "20");
  // The reset at 1709182800 is 3600 seconds after the login's systime of 1709179200, which gives
  // exactly one hour.
  EXPECT_EQ(textOf("timerText"), "0d 1:00:00") << "until the next reset by the server's clock";
  auto* clock = dynamic_cast<OvTimer*>(find("timerText")->getParent());
  ASSERT_NE(clock, nullptr);
  EXPECT_TRUE(clock->isRunning());
  auto* item = dynamic_cast<ItemView*>(icon());
  ASSERT_NE(item, nullptr) << "a package that is no card shows as an item";
  EXPECT_EQ(dynamic_cast<ItemVO*>(item->getVO())->objectType, kObjectDiamond);

  browse(1, R"("nextResetTime":1709182800,"canBuy":[1,1,1])");
  EXPECT_EQ(shop->getBrowsedLevel(), 1);
  EXPECT_EQ(dynamic_cast<platform::ui::ImageView*>(find("VIPLevel"))->getTextureFile(), "vipLevel1.png");
  EXPECT_EQ(textOf("needVipLevel"), "For VIP 1");
  EXPECT_EQ(textOf("priceNow"), "30");
  EXPECT_EQ(iconCount(), 1) << "the new icon replaces the old one";
  // Level 1 holds a card, so the icon changes its type from ItemView to OvCard. The values checked
  // below come from the packContent text 1,100,1,4,2.
  auto* card = dynamic_cast<OvCard*>(icon());
  ASSERT_NE(card, nullptr);
  auto* vo = dynamic_cast<CardVO*>(card->getVO());
  ASSERT_NE(vo, nullptr);
  EXPECT_EQ(vo->cid, "100");
  EXPECT_EQ(vo->star, 4);
  EXPECT_EQ(vo->getQuality(), 2);

  // The card opens its introduction when touched.
  struct Introducer : ICardIntroducer {
    // Only card introductions are recorded. The pointers are compared later, so the test demands
    // the very object the icon holds and not merely an equal card.
    void showCardIntroduce(platform::Object* shown, bool, platform::ui::Widget*) override { cards.push_back(shown); }
    void showCardSkillIntroduce(platform::Object*, platform::ui::Widget*) override {}
    void showItemsIntroduce(platform::Object*, platform::ui::Widget*) override {}
    void showMagicIntroduce(platform::Object*, platform::ui::Widget*) override {}
    std::vector<platform::Object*> cards;
  } introducer;
  // The introducer is a local object, so it is taken out again right after the touch. Left set,
  // the shared pointer would outlive it.
  ICardIntroducer::set(&introducer);
  touchWidget(card);
  ICardIntroducer::set(nullptr);
  EXPECT_EQ(introducer.cards, std::vector<platform::Object*>{vo});
  EXPECT_TRUE(nothingSent());

  // A refused answer leaves the package shown as it was.
  server.queueAnswer("41000", failed(41000, 3));
  const std::size_t before = server.requests().size();
  touch("vip2");
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(textOf("needVipLevel"), "For VIP 1");
  EXPECT_EQ(textOf("priceNow"), "30");
  // The same pointer as before the refusal: the icon was not even rebuilt. The level 2 package is
  // gold, so a shop that switched too early would show an ItemView here.
  EXPECT_EQ(icon(), card);
}

TEST_F(VipPackageTest, TheBuyButtonFollowsThePlayersLevelAndWhatIsLeftToBuy) {
  struct Case {
    const char* name;
    int vip;
    int browsed;
    const char* canBuy;
    bool buyable;
    bool boughtMark;
  };
  // The last row has nothing left at level 2, yet its button stays active and unmarked because the
  // player is level 0. The button has to remain touchable there, since touching it brings the
  // alert about the level.
  const Case cases[] = {
      {"own level, still to buy", 1, 1, "[1,1,1]", true, false},
      {"own level, bought", 1, 1, "[1,0,1]", false, true},
      {"a lower level, bought", 2, 0, "[0,1,1]", false, true},
      {"above the player's level, whatever is left", 0, 2, "[1,1,0]", true, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    loginBuyer(row.vip, 500);
    openShop(std::string("\"canBuy\":") + row.canBuy);
    // Level 0 is already shown when the shop opens, so browsing to it would be an extra step. The
    // other rows need a touch on the bar.
    if (row.browsed != 0) browse(row.browsed, std::string("\"canBuy\":") + row.canBuy);
    EXPECT_EQ(isActive("BuyButton"), row.buyable);
    EXPECT_EQ(find("haveBuy")->isVisible(), row.boughtMark);
    // The next row opens a shop of its own with the same widget names, so this one is removed
    // first. Otherwise a lookup of BuyButton could find the old one.
    PopupManager::getInstance()->removeAllPopup();
    step();
  }
}

TEST_F(VipPackageTest, BuyingChecksLevelDiamondsAndBagBeforeAnythingIsSent) {
  struct Case {
    const char* name;
    int vip;
    int diamonds;
    int cardLimit;
    int browsed;
    const char* alert;
    Texts onYes;  // the windows the hub shows: the shop and the top-up, or the package to sell cards from
  };
  // The first row fails two checks at once, with level 0 and 500 diamonds against a price of 800,
  // and the alert shows that the level is checked first. The second row is one diamond short, 799
  // against 800. The third can pay the 30 but has no place for the card, as its limit is 0.
  const Case cases[] = {
      {"above the player's level", 0, 500, 50, 2, "Needs a higher VIP", {"0 in 46", "28 in 28"}},
      {"short of diamonds", 2, 799, 50, 2, "Not enough diamonds, top up?", {"0 in 46"}},
      {"a card with the bag full", 1, 500, 0, 1, "The bag is full", {"0 in 46", "1 in 1"}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    loginBuyer(row.vip, row.diamonds, row.cardLimit);
    openShop(R"("canBuy":[1,1,1])");
    browse(row.browsed, R"("canBuy":[1,1,1])");
    touch("BuyButton");
    EXPECT_EQ(alertText(), row.alert);
    if (row.vip == 0) {
      EXPECT_EQ(dynamic_cast<OvButton*>(find("AlertYesButton"))->getTitleText(), "Top up");
    }
    touch("AlertYesButton");
    EXPECT_EQ(alertText(), "");
    EXPECT_EQ(hubWindows(), row.onYes);
    settle();
    // Only the beginning of each query is compared, which covers a purchase with any parameters.
    // The windows opened by Yes may send requests of their own, so the list is not expected to be
    // empty.
    for (const std::string& query : takeQueries()) EXPECT_EQ(query.rfind("o=41001", 0), std::string::npos);
    PopupManager::getInstance()->removeAllPopup();
    step();
  }

  // Enough of everything: the package of the browsed level is bought, diamonds counted by the server.
  loginBuyer(2, 800);
  // The 800 diamonds equal the price exactly, so this is the lowest sum that must be accepted.
  openShop(R"("canBuy":[1,1,1])");
  browse(2, R"("canBuy":[1,1,1])");
  // The diamond field is the new total, while addGold is added to what the player has: 1000 and
  // 500 make 1500. A successful purchase makes the shop ask for its content again, so both answers
  // are queued before the touch.
  server.queueAnswer("41001", answer(41001, R"("diamond":0,"get":{"addGold":500})"));
  server.queueAnswer("41000", answer(41000, R"("canBuy":[1,1,0])"));
  const std::size_t before = server.requests().size();
  touch("BuyButton");
  ASSERT_TRUE(awaitRequests(before + 2));
  EXPECT_EQ(takeQueries(), (Texts{"o=41001&vip=2", "o=41000"}));
  EXPECT_EQ(toasts(), Texts{"Bought"});
  EXPECT_EQ(player()->getDiamond(), 0);
  EXPECT_EQ(player()->getGold(), 1500);
  EXPECT_FALSE(isActive("BuyButton")) << "the fresh answer says it is bought";
}

TEST_F(VipPackageTest, ARefusedPurchaseChangesNothing) {
  struct Case {
    int status;
    const char* toast;
  };
  // Status 9 has no message of its own and must pass without a toast, which the null pointer
  // stands for.
  const Case cases[] = {{1, "Already bought today"}, {3, "Not open"}, {4, "Short of diamonds"}, {9, nullptr}};
  loginBuyer(1, 500);
  openShop(R"("canBuy":[1,1,1])");
  for (const Case& row : cases) {
    SCOPED_TRACE(row.status);
    // The refused answer still carries a diamond total and a reward. If the status were ignored,
    // the player would end with 0 diamonds and 1500 gold, and the checks below would fail.
    server.queueAnswer(
        "41001", R"([{"o":41001,"status":)" + std::to_string(row.status) + R"(,"diamond":0,"get":{"addGold":500}}])");
    const std::size_t shownBefore = toasts().size();
    const std::size_t before = server.requests().size();
    touch("BuyButton");
    ASSERT_TRUE(awaitRequests(before + 1));
    // The level sent is the one browsed, 0, and not the player's own, which is 1.
    EXPECT_EQ(takeQueries(), Texts{"o=41001&vip=0"});
    EXPECT_EQ(toastsSince(shownBefore), row.toast ? Texts{row.toast} : Texts{});
    EXPECT_EQ(player()->getDiamond(), 500);
    EXPECT_EQ(player()->getGold(), 1000);
  }
}

TEST_F(VipPackageTest, TheArrowsStepTheLevelBarAtMostNineTimes) {
  loginBuyer(1, 500);
  // An answer without canBuy or a reset time is enough here, since the arrows depend on the bar
  // alone.
  auto* shop = openShop("");
  EXPECT_FALSE(isShown("LeftButton"));
  EXPECT_TRUE(isShown("RightButton"));
  // Three buttons of 100 are in sight at once and the last level is 11, so the first one in sight
  // can be at most 9. That makes nine steps, from offset 0 to -900.
  for (int n = 1; n <= 9; ++n) {
    touch("RightButton");
    EXPECT_FLOAT_EQ(barOffset(), -100.0f * n);
  }
  EXPECT_TRUE(isShown("LeftButton"));
  EXPECT_FALSE(isShown("RightButton")) << "levels 9 to 11 are in sight";
  // The hidden button can no longer be touched, so the handler is called directly to show that it
  // keeps the limit itself.
  shop->onRightBtnClicked(nullptr, platform::ui::TouchEventType::kEnded);
  EXPECT_FLOAT_EQ(barOffset(), -900.0f) << "no tenth step, even asked directly";

  // A level brought into sight can be browsed.
  browse(10, R"("canBuy":[1,1,1])");
  EXPECT_EQ(shop->getBrowsedLevel(), 10);
  // The loop starts at 8 because the first touch already moves the bar back from 9. The ninth
  // touch brings the offset to 0 and hides the left arrow again.
  for (int n = 8; n >= 0; --n) {
    touch("LeftButton");
    EXPECT_FLOAT_EQ(barOffset(), -100.0f * n);
  }
  EXPECT_FALSE(isShown("LeftButton"));
  EXPECT_TRUE(isShown("RightButton"));
}

// The card package shop.

class CardPackageTest : public ActivityShopsTest {
 protected:
  ExcitingActivitiesCardPackage* openShop(const std::string& canBuy) {
    // canBuy is passed as a JSON array in text form, one count for each package. The two times are
    // 604800 seconds apart, a sale of seven days.
    auto* shop = openAndAwait(ExcitingActivitiesCardPackage::create(), kPanelExcitingActivities, "47000",
                              answer(47000, R"("opendTime":1709179200,"closeTime":1709784000,"canBuy":)" + canBuy));
    EXPECT_EQ(takeQueries(), Texts{"o=47000"});
    return shop;
  }
};

TEST_F(CardPackageTest, TheShopShowsWhatIsLeftThePricesAndTheSaleDates) {
  loginBuyer(0, 50);
  auto* shop = openShop("[2,0,1]");
  EXPECT_EQ((Texts{textOf("canBuy1"), textOf("canBuy2"), textOf("canBuy3")}), (Texts{"2", "0", "1"}));
  EXPECT_EQ((Texts{textOf("Price1"), textOf("Price2"), textOf("Price3")}), (Texts{"100", "300", "5000"}));
  // Seven days after 29 February 2024 is 7 March, since the sale runs over the end of a leap
  // February. The month names come from the monthDictionary text.
  EXPECT_EQ(textOf("openTime"), "29 Feb 2024");
  EXPECT_EQ(textOf("colseTimes"), "7 Mar 2024");

  // A refused refresh keeps what is shown.
  server.queueAnswer("47000", R"([{"o":47000,"status":2,"canBuy":[0,0,0],"opendTime":0}])");
  const std::size_t before = server.requests().size();
  // The refused answer holds zeros for every count and for the opening time, so a shop that read
  // them in spite of the status would show 0 and another date.
  shop->refresh();
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(shop->getCanBuy(), (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(textOf("canBuy1"), "2");
  EXPECT_EQ(textOf("openTime"), "29 Feb 2024");
}

TEST_F(CardPackageTest, EachPackageIsCheckedBeforeItIsBought) {
  struct Case {
    const char* name;
    const char* canBuy;
    int gold;
    // Becomes the login's cardLimit, and all of it is free because the player owns no cards. Ten
    // places are the least that lets a purchase through: nine bring the alert and ten send the
    // request.
    int freePlaces;
    // Counts from 1 like the button names, while the request's i counts from 0, so package 3 is
    // sent as i=2.
    int package;
    Texts queries;
    Texts toasts;
    const char* alert;
  };
  // The one package sent for is refused by the server, which its toast shows.
  const Case cases[] = {
      {"none left", "[1,0,1]", 9000, 50, 2, {}, {"None left"}, ""},
      {"short of gold", "[1,1,1]", 4999, 50, 3, {}, {"Short of gold"}, ""},
      {"nine free places", "[1,1,1]", 5000, 9, 3, {}, {}, "Make room first"},
      {"ten free places", "[1,1,1]", 5000, 10, 3, {"o=47001&i=2"}, {"Not on sale now"}, ""},
  };
  // Each row meets every condition but the one it names. The first has 9000 gold and 50 places but
  // nothing left of package 2, and the second has 4999 gold for a package of 5000, one short.
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    loginBuyer(0, 50, row.freePlaces, row.gold);
    openShop(row.canBuy);
    if (!row.queries.empty()) server.queueAnswer("47001", failed(47001, 1));
    const std::size_t shownBefore = toasts().size();
    const std::size_t before = server.requests().size();
    touch("BuyButton" + std::to_string(row.package));
    // Rows that expect no request have nothing to wait for. The settling below gives an unwanted
    // request time to show up before the queries are compared.
    if (!row.queries.empty()) {
      ASSERT_TRUE(awaitRequests(before + 1));
    }
    settle();
    EXPECT_EQ(takeQueries(), row.queries);
    EXPECT_EQ(alertText(), row.alert);
    if (*row.alert) {
      touch("AlertYesButton");
      EXPECT_EQ(alertText(), "");
      EXPECT_EQ(hubWindows(), (Texts{"0 in 46", "1 in 1"})) << "the package, to sell cards from";
      EXPECT_TRUE(nothingSent());
    }
    EXPECT_EQ(toastsSince(shownBefore), row.toasts);
    // Notifications and windows are cleared before the next row, so that its toasts, alerts and
    // widget lookups are its own.
    dismissNotifications();
    PopupManager::getInstance()->removeAllPopup();
    step();
  }
}

TEST_F(CardPackageTest, ABoughtPackageBringsItsCardsAndTheGoldTheServerCounts) {
  loginBuyer(0, 50);
  openShop("[2,1,1]");
  takeShownByEnvelope();
  // The gold in the answer is a total, 900, which is the starting 1000 less the price of 100. The
  // get part brings the card, which the player then owns under the instance id 90.
  server.queueAnswer("47001", answer(47001, R"("gold":900,"get":{"nc":[{"ucid":"90","cid":"200","level":1}]})"));
  server.queueAnswer("47000", answer(47000, R"("canBuy":[1,1,1])"));
  const std::size_t before = server.requests().size();
  touch("BuyButton1");
  ASSERT_TRUE(awaitRequests(before + 2));
  EXPECT_EQ(takeQueries(), (Texts{"o=47001&i=0", "o=47000"}));
  EXPECT_EQ(player()->getGold(), 900);
  ASSERT_NE(CardFunction::getInstance()->GetCardByInstanceID("90"), nullptr);
  EXPECT_EQ(GameNotificationManager::getInstance()->getShowingList()->count(), 1) << "the new card is shown";
  // The count falls from 2 to 1 through the second answer, the one to the o=47000 that follows a
  // purchase.
  EXPECT_EQ(textOf("canBuy1"), "1");
  dismissNotifications();

  // Refused: nothing is added and the shop is not asked again.
  server.queueAnswer("47001", R"([{"o":47001,"status":3,"gold":0,"get":{"addGold":100}}])");
  const std::size_t refused = server.requests().size();
  // This refusal also carries gold and a reward that must not be applied. Status 3 gives the same
  // toast as the status 1 used in the test of the checks.
  touch("BuyButton1");
  ASSERT_TRUE(awaitRequests(refused + 1));
  EXPECT_EQ(takeQueries(), Texts{"o=47001&i=0"});
  EXPECT_EQ(toasts(), Texts{"Not on sale now"});
  EXPECT_EQ(player()->getGold(), 900);
}

// A purchase answered without the gold, and a shop answered without what is left, keep what they would set.
TEST_F(CardPackageTest, AnAnswerWithoutTheGoldOrWhatIsLeftKeepsThem) {
  loginBuyer(0, 50);
  openShop("[2,1,1]");
  // Read before the purchase, to show that the shop does not subtract the price of 100 itself. The
  // player's gold changes only when an answer brings a total or a reward.
  const int gold = player()->getGold();
  server.queueAnswer("47001", answer(47001, R"("get":{})"));
  server.queueAnswer("47000", answer(47000, ""));
  const std::size_t before = server.requests().size();
  touch("BuyButton1");
  ASSERT_TRUE(awaitRequests(before + 2));
  EXPECT_EQ(player()->getGold(), gold);
  EXPECT_EQ(textOf("canBuy1"), "2");
  EXPECT_EQ(textOf("canBuy3"), "1");
  EXPECT_EQ(textOf("openTime"), "29 Feb 2024");
  EXPECT_EQ(textOf("colseTimes"), "7 Mar 2024");
}

// The announcements.

class AnnouncementsTest : public ActivityShopsTest {
 protected:
  void SetUp() override {
    // The shared setup comes first, and the announcement layouts are added to it. Tests on the
    // shared fixture that need them write them on their own.
    ActivityShopsTest::SetUp();
    writeAnnouncementLayouts();
  }
};

TEST_F(AnnouncementsTest, EachAnnouncementIsARowAsTallAsItsTexts) {
  loginBuyer(0, 50);
  // The list is shown whatever the status says.
  auto* news = openAndAwait(EventsAnnouncementsPanel::create(), kPanelExcitingActivities, "13000",
                            R"([{"o":13000,"status":4,"list":[{"t":"Double gold","c":"All weekend"},)"
                            R"({"t":"Maintenance","c":"Monday\nfrom 2 to 4\nin the morning"}]}])");
  EXPECT_EQ(takeQueries(), Texts{"o=13000"});
  platform::Array* rows = news->getList()->getAllItemRenders();
  ASSERT_EQ(rows->count(), 2);
  struct Shown {
    std::string title;
    std::string content;
    float height;
  };
  // Title 24 + content lines of 20 + margins 6 and 8 + line 4, and 20 between rows.
  const Shown expected[] = {{"Double gold", "All weekend", 24 + 20 + 14 + 4},
                            {"Maintenance", "Monday\nfrom 2 to 4\nin the morning", 24 + 60 + 14 + 4}};
  // The two heights come to 62 and 102, because the second text has three lines of 20. The inner
  // layout has that height, and the row around it adds the gap of 20, giving 82 and 122.
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    auto* row = rows->at<platform::ui::Widget>(i);
    EXPECT_EQ(row->getChild<OvText>("TitleTF")->getText(), expected[i].title);
    auto* content = row->getChild<OvText>("ContentTF");
    EXPECT_EQ(content->getText(), expected[i].content);
    EXPECT_FLOAT_EQ(content->getSize().width, 600) << "as wide as the row";
    const platform::ui::Widget* inner = row->getChildByName("NewsRow");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getSize(), (platform::Size{600, expected[i].height}));
    EXPECT_EQ(row->getSize(), (platform::Size{600, expected[i].height + 20}));
  }

  // Asked again, the fresh list replaces the old one; an answer without a list empties it.
  server.queueAnswer("13000", R"([{"o":13000}])");
  const std::size_t before = server.requests().size();
  // The request is sent directly on the open panel. Its answer has neither status nor list, and
  // both rows must go; keeping the old ones would be wrong here, unlike in the card shop.
  news->HTTP_SEND_GetEventAnnouncement();
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(news->getList()->getAllItemRenders()->count(), 0);
}

// Both shops and the announcements as tabs of the hub: each asks for its content when it is shown.

TEST_F(ActivityShopsTest, TheHubAsksEachTabForItsContentWhenItIsShown) {
  // This test uses the shared fixture, whose setup does not write the announcement layouts.
  writeAnnouncementLayouts();
  LayoutBuilder bar = box("Layout", "ActivityButton", 0, 0, 400, 80);
  for (int i = 0; i < ExcitingActivitiesPanel::kTabCount; ++i) {
    bar.child(box("Button", "Button" + std::to_string(i), i * 100, 0, 100, 80).touch());
  }
  writeLayout(ExcitingActivitiesPanel::kLayoutFile,
              LayoutBuilder("Layout", "Hub")
                  .size(640, 960)
                  .child(box("ScrollView", "ActivityButtonDragLayer", 100, 860, 400, 80).child(bar))
                  .child(box("Layout", "ViewStack", 0, 0, 640, 840))
                  .child(box("Button", "LeftButton", 0, 860, 60, 60).touch())
                  .child(box("Button", "RightButton", 540, 860, 60, 60).touch())
                  .child(box("Button", "BackButton", 580, 900, 60, 60).touch()));
  loginBuyer(1, 500);
  // Each place in the open list stands for the tab of the same index, so tabs 0, 6 and 7 are open.
  // The first of them is shown at once and sends its own request, which is why the answer to 41000
  // is queued before the hub opens.
  server.queueAnswer("46000", answer(46000, R"("open":"1,0,0,0,0,0,1,1")"));
  server.queueAnswer("41000", answer(41000, R"("canBuy":[1,1,1])"));
  auto* hub = ExcitingActivitiesPanel::create();
  const std::size_t before = server.requests().size();
  open(hub, kPanelExcitingActivities);
  ASSERT_TRUE(awaitRequests(before + 2));
  EXPECT_EQ(takeQueries(), (Texts{"o=46000", "o=41000"}));

  const struct {
    const char* button;
    const char* code;
    const char* answer;
  } tabs[] = {{"Button6", "47000", R"([{"o":47000,"status":0,"canBuy":[3,3,3]}])"},
              {"Button7", "13000", R"([{"o":13000,"list":[{"t":"News","c":"Text"}]}])"}};
  for (const auto& tab : tabs) {
    SCOPED_TRACE(tab.button);
    server.queueAnswer(tab.code, tab.answer);
    const std::size_t sent = server.requests().size();
    touch(tab.button);
    ASSERT_TRUE(awaitRequests(sent + 1));
    // Exactly one query for each touch: the tab being left does not ask for its content again.
    EXPECT_EQ(takeQueries(), Texts{std::string("o=") + tab.code});
    if (std::string(tab.code) == "47000") {
      EXPECT_EQ(textOf("canBuy1"), "3");
    }
  }
  // Button7 was touched last, so the selected view has to be the announcements panel, holding the
  // one row its answer brought.
  auto* news = dynamic_cast<EventsAnnouncementsPanel*>(hub->getViewStack()->getSelectedView());
  ASSERT_NE(news, nullptr);
  EXPECT_EQ(news->getList()->getAllItemRenders()->count(), 1);
}

}  // namespace
