/*
 * Plays the spell screens (composing with its picker, the store, the catalogue) against small
 * tables and a scripted server. The fixture loads the tables, writes the layouts and shows the
 * hub; a test then logs in, opens a panel and touches its widgets by name. Answers are queued
 * before the step that asks for them, and awaitRequests lets the exchange finish before the
 * checks. Those checks compare the requests sent, the player, spell and reminder singletons, and
 * what the screen shows. The singletons outlive a panel, so a test that opens several panels
 * closes each one before it goes on.
 */
#include <algorithm>

#include "app/Alert.h"
#include "data/GoodsVO.h"
#include "data/RemindFunction.h"
#include "data/SkillFunction.h"
#include "data/SkillVO.h"
#include "kit/OvButton.h"
#include "kit/OvPageView.h"
#include "kit/OvText.h"
#include "kit/OvTileList.h"
#include "kit/OvViewStack.h"
#include "screens/cards/GoodsIntroducePanelProxy.h"
#include "screens/cards/MagicComposite.h"
#include "screens/cards/MagicPanel.h"
#include "screens/cards/MagicStore.h"
#include "screens/cards/OvListElementStore.h"
#include "support/client/NotificationLayouts.h"
#include "tests/screens_cards/CardScreenTest.h"

namespace {

// Holds what the tests share: three spells of one, two and three stars, one composing recipe, two
// store goods and a player who can own them. Expected figures in the tests follow from these rows,
// so a changed star, price or amount here changes them too.
class MagicScreensTest : public CardScreenTest {
 protected:
  // The order matters: the base set-up comes first, the tables are in place before a login names
  // their spells, and the layouts are written before a panel is built from them.
  void SetUp() override {
    CardScreenTest::SetUp();
    // The tests compare these texts after the screens fill them in. With a price of 10, level 9
    // and two refreshes left, magicStoreNot reads "Pay 10 (VIP9, 2 left)?".
    useTexts({{"magicCntError", "Choose four"},
              {"magicComposite", "Up to %d stars"},
              {"reFreshCntLast", "%d free"},
              {"magicStoreNot", "Pay %A (VIP%B, %C left)?"},
              {"diamondNotEnoughAskIfBuy", "Top up?"},
              {"MoneyNotEnough", "Not enough gold"}});
    // Tables load once: these spells replace the card screens' ones.
    platform::Singleton<DataManager>::destroy();
    // Fetched only after the destroy, because a pointer taken earlier would refer to the deleted
    // instance.
    DataManager* data = DataManager::getInstance();
    // Stars belong to the sid, not to the subid that players own. The star of 2001 is found
    // through its row in the next table: 2001 has sid 2, and sid 2 has 1 star.
    data->loadTableFromText("skillBaseXMLPath", rows("b", {"<sid>2</sid><stype>1</stype><star>1</star>",
                                                           "<sid>3</sid><stype>1</stype><star>2</star>",
                                                           "<sid>4</sid><stype>1</stype><star>3</star>"}));
    data->loadTableFromText("skillXMLPath", rows("s", {"<subid>2001</subid><sid>2</sid><sname>Spark</sname>",
                                                       "<subid>3001</subid><sid>3</sid><sname>Flame</sname>",
                                                       "<subid>4001</subid><sid>4</sid><sname>Blaze</sname>"}));
    // The recipe is found by the stars of the four slots put together: 2001, 2001, 3001 and 4001
    // give 1, 1, 2, 3 and so "1123". Only star2 and star3 are above zero, which makes 3 the
    // highest star in the "Up to %d stars" text.
    data->loadTableFromText("spellComposeXMLPath",
                            rows("c", {"<star>1123</star><gold>500</gold><star1>0</star1><star2>60</star2>"
                                       "<star3>40</star3><star4>0</star4><star5>0</star5>"}));
    // The ids are what a store answer refers to and what a purchase sends back as gid. The
    // purchase test pays for row 1 with gold, and finds row 2 out of reach with no diamonds.
    data->loadTableFromText(
        "spellMallXMLPath",
        rows("m", {"<id>1</id><priceType>1</priceType><price>100</price><prizeFix>4,2001,1</prizeFix>",
                   "<id>2</id><priceType>2</priceType><price>30</price><prizeFix>4,3001,1</prizeFix>"}));
    writeMagicLayouts();
    showHub();
  }

  // Two units of Spark (1 star), one of Flame (2) and one of Blaze (3), at that privilege level.
  void loginMage(int vip = 0, int diamonds = 50) {
    // Level and diamonds are spliced into the login answer because the refresh tests vary just
    // these two. Gold stays at 1000, the figure that later checks of an unchanged or reduced purse
    // start from.
    loginWith(R"([{"o":10001,"status":0,"systime":1709179200,"key":"k","uid":"77","nickname":"Aria","level":20,)"
              R"("gold":1000,"maxAP":60,"AP":40,"cardLimit":50,"cards":[],"vip":)" +
              std::to_string(vip) + R"(,"diamond":)" + std::to_string(diamonds) +
              R"(,"skills":[{"subid":"2001","amt":2},{"subid":"3001","amt":1},{"subid":"4001","amt":1}]}])");
  }

  // The picker's cell of that unit.
  static OvListItemRender* unitCell(MagicChooseMagic* picker, const std::string& subid, int copy) {
    // Two units of one spell share a subid, so the copy number, read from getCurrentEXP, has to
    // match as well. With two units of 2001 the copies are 0 and 1. Renders that hold no spell are
    // passed over.
    for (const auto& object : *picker->getList()->getAllItemRenders()) {
      auto* cell = dynamic_cast<OvListItemRender*>(object.get());
      auto* spell = cell ? dynamic_cast<SkillVO*>(cell->getData()) : nullptr;
      if (spell && spell->subid == subid && spell->getCurrentEXP() == copy) return cell;
    }
    // A missing cell marks the test as failed but does not stop it; the caller goes on with a null
    // cell.
    ADD_FAILURE() << "no cell of " << subid << " #" << copy;
    return nullptr;
  }
  // Writes each slot as subid#copy, or "-" when empty, so one comparison covers which units are
  // chosen and where they sit. Slots 1 to 4 take the units to be used up and slot 5 shows the
  // result.
  static Texts slotSpells(MagicComposite* composite) {
    Texts spells;
    for (int slot = 1; slot <= 5; ++slot) {
      SkillVO* spell = composite->getSlotSpell(slot);
      spells.push_back(spell ? spell->subid + "#" + std::to_string(spell->getCurrentEXP()) : "-");
    }
    return spells;
  }

  // The widget names are the contract here: the screens and the tests both find widgets by them,
  // so a renamed child breaks the lookup. Sizes and positions only need to keep the touched
  // widgets apart and on the 640 by 960 screen.
  void writeMagicLayouts() {
    writeLayout("_magic.json", LayoutBuilder("Layout", "Magic")
                                   .size(640, 960)
                                   .child(box("Layout", "ViewStack", 0, 0, 640, 860))
                                   .child(box("Layout", "ButtonBar", 0, 860, 400, 100)
                                              .child(box("Button", "MagicButton", 0, 0, 180, 100).touch())
                                              .child(box("Button", "CompositeButton", 200, 0, 180, 100).touch()))
                                   .child(box("Button", "CloseButton", 560, 900, 80, 60).touch()));
    writeLayout("_magicListPanel.json",
                LayoutBuilder("Layout", "Catalogue").size(640, 860).child(box("Layout", "List", 0, 0, 640, 800)));
    writeLayout("_magic_InfoemationList.json", LayoutBuilder("Layout", "Cell")
                                                   .size(300, 400)
                                                   .child(box("Layout", "MagicIcon", 0, 200, 95, 95))
                                                   .child(label("NameTF", 0, 100))
                                                   .child(label("TargetTypeTF", 0, 60))
                                                   .child(label("AmountTF", 0, 20)));
    // Built apart since it is nested: the icon's root holds this normal state next to an image for
    // the other one.
    LayoutBuilder normal("Layout", "NormalStatus");
    normal.size(95, 95)
        .child(LayoutBuilder("ImageView", "Icon"))
        .child(LayoutBuilder("Label", "NameTF"))
        .child(LayoutBuilder("Label", "CountTF"));
    writeLayout(
        "_skill95x95.json",
        LayoutBuilder("Layout", "Root").size(95, 95).child(normal).child(LayoutBuilder("ImageView", "OtherStatus")));
    LayoutBuilder composite("Layout", "Composite");
    composite.size(640, 960)
        .child(label("Word_2", 0, 900))
        .child(label("Word_4", 0, 870))
        .child(label("Word_5", 0, 840))
        .child(box("CheckBox", "CheckBox_11", 400, 900, 50, 50).touch())
        .child(box("Button", "CompositeButton", 200, 0, 200, 80).touch());
    // Slots are 100 wide and start 120 apart, at 0, 120, 240, 360 and 480, so a touch on one
    // cannot land on its neighbour and the last ends at 580, inside the width of 640.
    for (int slot = 1; slot <= 5; ++slot) {
      composite.child(box("Layout", "MagicIcon_" + std::to_string(slot), (slot - 1) * 120, 400, 100, 100));
    }
    writeLayout("_magic_Composite.json", composite);
    writeLayout("_magic_ChooseMagic.json", LayoutBuilder("Layout", "Choose")
                                               .size(640, 960)
                                               .child(box("Button", "CloseButton", 560, 900, 80, 60).touch())
                                               .child(box("Layout", "Panel_8", 0, 100, 640, 700)));
    writeLayout("_magic_ChooseMagicList.json", LayoutBuilder("Layout", "Cell")
                                                   .size(150, 150)
                                                   .child(box("ImageView", "MagicBG", 0, 0, 150, 150))
                                                   .child(box("Layout", "MagicIcon", 10, 40, 100, 100))
                                                   .child(label("Word_3", 0, 0))
                                                   .child(box("ImageView", "Image_11", 120, 120, 20, 20)));
    writeStoreCellLayout();
    writeLayout("_BuyMagic.json", LayoutBuilder("Layout", "BuyMagic")
                                      .size(640, 960)
                                      .child(label("Word", 0, 850))
                                      .child(box("Button", "RefreshButton", 300, 850, 100, 60).touch())
                                      .child(box("Button", "BackButton", 560, 900, 80, 60).touch())
                                      .child(box("Layout", "MagicList", 0, 100, 640, 600))
                                      .child(goodsIntroduce("goodsIntroduce_0")));
  }
};

// Follows one composition from the empty slots to the result: picking, freeing, the cost, the
// request, and the change of the model when the answer arrives.
TEST_F(MagicScreensTest, FourChosenUnitsComposeIntoANewSpell) {
  loginMage();
  MagicComposite* composite = open(MagicComposite::create(), kPanelMagicComposite);
  EXPECT_EQ(textOf("Word_2"), "0");
  touch("MagicIcon_1");
  MagicChooseMagic* picker = composite->getPicker();
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(picker->isShowing());
  // The count is of units, not of spells: 2 of 2001, 1 of 3001 and 1 of 4001 make 4 cells.
  EXPECT_EQ(picker->getList()->getAvailableData()->count(), 4) << "one cell per owned unit";

  // Two units of one spell differ by their copy; freeing one frees exactly that one.
  touchWidget(unitCell(picker, "2001", 0));
  touchWidget(unitCell(picker, "2001", 1));
  // The second touch on a chosen cell frees it. Copy 0 held the first slot, so copy 1 moves up
  // into it and no gap is left before the next pick.
  touchWidget(unitCell(picker, "2001", 0));
  EXPECT_EQ(slotSpells(composite), (Texts{"2001#1", "-", "-", "-", "-"}));
  EXPECT_EQ(picker->getListCnt("2001"), 1);
  EXPECT_FALSE(picker->isInList(unitCell(picker, "2001", 0)));

  // Picked again, copy 0 now goes behind copy 1, which is why the slots later read 2001#1 before
  // 2001#0.
  touchWidget(unitCell(picker, "2001", 0));
  touchWidget(unitCell(picker, "3001", 0));
  EXPECT_FALSE(isShown("Word_4")) << "no cost before four";
  touchWidget(unitCell(picker, "4001", 0));
  EXPECT_FALSE(picker->isShowing()) << "the fourth pick closes the picker";
  EXPECT_EQ(slotSpells(composite), (Texts{"2001#1", "2001#0", "3001#0", "4001#0", "-"}));
  // Stars 1, 1, 2, 3 in slot order.
  EXPECT_EQ(textOf("Word_2"), "500");
  EXPECT_EQ(textOf("Word_4"), "Up to 3 stars");

  server.queueAnswer("16007", R"([{"o":16007,"status":0,"gold":500,"subid":"4001"}])");
  touch("CompositeButton");
  ASSERT_TRUE(awaitRequests(1));
  // The request names units by subid alone, in slot order; the copy number is left out, so 2001
  // simply appears twice.
  EXPECT_EQ(takeQueries(), Texts{"o=16007&m=2001,2001,3001,4001"});
  // The answer's gold is the new total, not the cost. It equals 1000 less the recipe's 500, so
  // both readings agree here; the store tests tell them apart.
  EXPECT_EQ(player()->getGold(), 500);
  SkillFunction* spells = SkillFunction::getInstance();
  EXPECT_EQ(spells->getMagicCount("2001"), 0);
  EXPECT_EQ(spells->getMagic("3001"), nullptr) << "a spell used up leaves the model";
  // The spell received is one of those used up: 1 owned, less 1, plus 1 leaves 1. Removing without
  // adding would give 0, and adding without removing would give 2.
  EXPECT_EQ(spells->getMagicCount("4001"), 1) << "one consumed, one received";
  EXPECT_EQ(textOf("Word_5"), "Blaze");
  step(1);
  // The four used slots are emptied while slot 5 keeps the new spell, whose copy number is 0
  // because it is the single unit owned.
  EXPECT_EQ(slotSpells(composite), (Texts{"-", "-", "-", "-", "4001#0"})) << "the result stays";
  EXPECT_TRUE(isShown("Word_5"));
  EXPECT_EQ(composite->getChosen()->count(), 0);
  takeProblems();  // the test has no sheets for the effect
}

// Covers the two ways composing can come to nothing: stopped on the client with too few units, and
// refused by the server with a status other than 0.
TEST_F(MagicScreensTest, ComposingNeedsFourAndARefusalChangesNothing) {
  loginMage();
  MagicComposite* composite = open(MagicComposite::create(), kPanelMagicComposite);
  touch("CompositeButton");
  EXPECT_EQ(toasts(), Texts{"Choose four"});
  EXPECT_TRUE(takeQueries().empty());

  // The auto-fill box takes the first four owned units.
  touch("CheckBox_11");
  // The player owns exactly four units, so the box fills the slots with all of them and the next
  // touch passes the check for four.
  ASSERT_EQ(composite->getChosen()->count(), 4);
  server.queueAnswer("16007", R"([{"o":16007,"status":3}])");
  touch("CompositeButton");
  ASSERT_TRUE(awaitRequests(1));
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 16007 3"}));
  // Units leave the model only on success. After the refusal both copies of 2001 are still owned
  // and the choice still stands, so the player can try again.
  EXPECT_EQ(SkillFunction::getInstance()->getMagicCount("2001"), 2);
  EXPECT_EQ(composite->getChosen()->count(), 4);
  EXPECT_EQ(player()->getGold(), 1000);
}

// Answers without a member keep what it sets: no gold read as 0, no refresh prices or goods wiped.
TEST_F(MagicScreensTest, AnswersWithoutTheirFiguresKeepThem) {
  // Level 9 is needed for the second half, since the refresh button is shown only above level 8.
  loginMage(9, 50);
  MagicComposite* composite = open(MagicComposite::create(), kPanelMagicComposite);
  touch("CheckBox_11");
  ASSERT_EQ(composite->getChosen()->count(), 4);
  server.queueAnswer("16007", R"([{"o":16007,"status":0,"subid":"3001"}])");
  touch("CompositeButton");
  ASSERT_TRUE(awaitRequests(1));
  EXPECT_EQ(player()->getGold(), 1000);
  // One unit of 3001 is used up and one received, so the count is 1 again. The missing gold does
  // not stop the rest of the answer from being applied.
  EXPECT_EQ(SkillFunction::getInstance()->getMagicCount("3001"), 1) << "composed all the same";
  composite->beforeHide();
  step();

  server.queueAnswer("24009", R"([{"o":24009,"status":0,"freeTimes":1,"feeDiamond":10,"feeCnt":2,
    "data":[{"id":"2","content":"4,3001,1","amt":1}]}])");
  MagicStore* store = open(MagicStore::create(), kPanelQueue75);
  ASSERT_TRUE(awaitRequests(2));
  // Here diamond is present but is no number, and feeCnt and data are absent. The balance stays at
  // 50, the paid refreshes at 2 and the goods at one entry.
  server.queueAnswer("24010", R"([{"o":24010,"status":0,"diamond":"none"}])");
  // One free refresh and two paid ones are left, so the request goes at once and no alert has to
  // be answered.
  touch("RefreshButton");
  ASSERT_TRUE(awaitRequests(3));
  EXPECT_EQ(player()->getDiamond(), 50);
  EXPECT_EQ(store->getFeeCnt(), 2);
  EXPECT_EQ(store->getList()->getAvailableData()->count(), 1);
  takeShownByEnvelope();
  takeProblems();
}

TEST_F(MagicScreensTest, TheRefreshIsForPrivilegeLevelsAboveEight) {
  // 8 and 9 sit on either side of the limit, so a comparison that let level 8 in would fail on the
  // first round.
  for (const int vip : {8, 9}) {
    SCOPED_TRACE(vip);
    loginMage(vip);
    server.queueAnswer("24009", R"([{"o":24009,"status":0,"freeTimes":2,"feeDiamond":10,"feeCnt":1,"data":[]}])");
    // Counted afresh in each round, because the server keeps the requests of the rounds before.
    const std::size_t before = server.requests().size();
    MagicStore* store = open(MagicStore::create(), kPanelQueue75);
    ASSERT_TRUE(awaitRequests(before + 1));
    EXPECT_EQ(isShown("RefreshButton"), vip > 8);
    EXPECT_EQ(isShown("Word"), vip > 8);
    // The text is filled in at both levels; at level 8 it is merely hidden together with the
    // button.
    EXPECT_EQ(textOf("Word"), "2 free");
    store->beforeHide();
    step();
  }
}

// With no paid refresh left, or no free one, the refresh asks first; otherwise it goes at once. A free refresh never
// asks for diamonds.
TEST_F(MagicScreensTest, TheRefreshAsksWhenNoFreeOrNoPaidOneIsLeft) {
  // The alerts are built from these layouts, and the test needs real ones to read their text and
  // touch their buttons.
  for (const auto& [name, layout] : notificationLayouts()) writeResource(name, layout);
  struct Case {
    const char* name;
    int freeTimes, feeCnt, diamonds;
    const char* asked;  // "" when the refresh goes at once
    int button;         // the alert's button touched
    bool sent;
    const char* thenAsked = "";
  };
  // The question depends on both counters. With 1 free and 0 paid left it is asked although the
  // refresh costs nothing, so 0 diamonds are enough. With 0 free, a yes first compares the price
  // of 10 with the balance: 50 passes, while 5 leads to the second alert and no request.
  const Case cases[] = {
      {"free, paid ones left: at once, without diamonds", 1, 2, 0, "", 0, true},
      {"free, no paid one left: asked, and free", 1, 0, 0, "Pay 10 (VIP9, 0 left)?", Alert::kYes, true},
      {"none free: asked, then paid", 0, 2, 50, "Pay 10 (VIP9, 2 left)?", Alert::kYes, true},
      {"none free, a cancel", 0, 2, 50, "Pay 10 (VIP9, 2 left)?", Alert::kCancel, false},
      {"none free, too few diamonds", 0, 2, 5, "Pay 10 (VIP9, 2 left)?", Alert::kYes, false, "Top up?"},
      {"neither free nor paid left: asked all the same", 0, 0, 50, "Pay 10 (VIP9, 0 left)?", Alert::kYes, true},
  };
  // Reads the alerts straight from the root, so an unexpected extra one shows up as a longer list.
  const auto shownAlerts = [] {
    Texts shown;
    for (const auto& child : root()->getChildren()) {
      if (auto* alert = dynamic_cast<Alert*>(child.get())) shown.push_back(alert->getContentText()->getText());
    }
    return shown;
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    loginMage(9, row.diamonds);
    server.queueAnswer("24009", "[{\"o\":24009,\"status\":0,\"freeTimes\":" + std::to_string(row.freeTimes) +
                                    ",\"feeDiamond\":10,\"feeCnt\":" + std::to_string(row.feeCnt) + ",\"data\":[]}]");
    server.queueAnswer("24010", R"([{"o":24010,"status":0,"diamond":40,"feeDiamond":10,"feeCnt":1,
      "data":[{"id":"2","content":"4,3001,1","amt":1}]}])");
    const std::size_t before = server.requests().size();
    MagicStore* store = open(MagicStore::create(), kPanelQueue75);
    ASSERT_TRUE(awaitRequests(before + 1));
    // Drops the queries of the opening, so that later checks see only what the refresh button
    // sent.
    takeQueries();

    touch("RefreshButton");
    // An empty text ends at its first character, so this is false for the row that expects no
    // question.
    if (*row.asked) {
      EXPECT_EQ(shownAlerts(), Texts{row.asked});
      EXPECT_TRUE(takeQueries().empty()) << "nothing goes before the answer";
      touch(row.button == Alert::kYes ? "AlertYesButton" : "AlertCancelButton");
    } else {
      EXPECT_EQ(shownAlerts(), Texts{});
    }
    if (row.sent) {
      ASSERT_TRUE(awaitRequests(before + 2));
      EXPECT_EQ(takeQueries(), Texts{"o=24010"});
      // The refresh answer carries no freeTimes, so the store counts down by itself: 1 becomes 0,
      // and 0 stays 0 instead of turning negative.
      EXPECT_EQ(store->getFreeTimes(), std::max(0, row.freeTimes - 1));
      EXPECT_EQ(textOf("Word"), std::to_string(std::max(0, row.freeTimes - 1)) + " free");
      EXPECT_EQ(store->getList()->getAvailableData()->count(), 1);
      // The balance is taken from the answer and not worked out from the price: the first row
      // starts with 0 diamonds and still ends with 40.
      EXPECT_EQ(player()->getDiamond(), 40);
    } else {
      // A request may take a few steps to reach the server, so an immediate count could miss one
      // that was sent by mistake.
      for (int i = 0; i < 3; ++i) step();
      EXPECT_EQ(server.requests().size(), before + 1);
    }
    EXPECT_EQ(shownAlerts(), *row.thenAsked ? Texts{row.thenAsked} : Texts{});
    for (const auto& child : root()->getChildren()) {
      if (auto* alert = dynamic_cast<Alert*>(child.get())) alert->removeFromParent();
    }
    // Closes this row's store before the next one opens, since the widgets are looked up by name.
    store->beforeHide();
    step();
    takeShownByEnvelope();
  }
  EXPECT_EQ(takeProblems(), Texts{});
}

// Buys one good with gold, then tries the other without diamonds. The first cell must change in
// place, as the same cell object is checked before and after the purchase.
TEST_F(MagicScreensTest, BuyingASpellAddsItAndSellsOutItsCell) {
  loginMage(0);
  // The store is open for the hour, so the hub shows its button, as the store needs.
  RemindFunction::getInstance()->setMagicStoreTime(kNoon + 3600);
  EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("magicStoreOpenDrama")))
      << "the hub's story of the store is not written here";
  server.queueAnswer("24009", R"([{"o":24009,"status":0,"freeTimes":0,"feeDiamond":10,"feeCnt":0,
    "data":[{"id":"1","content":"4,2001,1","amt":1},{"id":"2","content":"4,3001,1","amt":1}]}])");
  MagicStore* store = open(MagicStore::create(), kPanelQueue75);
  ASSERT_TRUE(awaitRequests(1));
  takeQueries();
  takeViewCodes();
  auto* cell = store->getList()->getAllItemRenders()->at<OvListElementStore>(0);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->getChild<OvText>("GoodsNameTF")->getText(), "Spark");

  server.queueAnswer("24011", R"([{"o":24011,"status":0,"gold":900,"get":{"ns":[{"subid":"2001","addAmt":1}]},
    "mallDeadTime":1709200000}])");
  touchWidget(cell->getPurchaseButton());
  ASSERT_TRUE(awaitRequests(2));
  // The gid is the id of the store row, not the subid of the spell inside its content.
  EXPECT_EQ(takeQueries(), Texts{"o=24011&gid=1"});
  EXPECT_EQ(player()->getGold(), 900);
  // The login gave 2 units and addAmt brings 1 more, so the count is 3; addAmt is an increase,
  // unlike gold, which is a total.
  EXPECT_EQ(SkillFunction::getInstance()->getMagicCount("2001"), 3);
  EXPECT_EQ(RemindFunction::getInstance()->getMagicStoreTime(), 1709200000);
  const std::vector<int> codes = takeViewCodes();
  // Other view codes may be sent as well, so the test asks only that this one is among them.
  EXPECT_NE(std::find(codes.begin(), codes.end(), kViewUpdateMagicStore), codes.end());
  EXPECT_TRUE(cell->getGoods()->isSoldOut()) << "without reloading the store";
  EXPECT_FALSE(cell->getPurchaseButton()->isTouchEnabled());

  // Diamonds short: the shop's alert, nothing sent.
  player()->setDiamond(0);
  touchWidget(store->getList()->getAllItemRenders()->at<OvListElementStore>(1)->getPurchaseButton());
  EXPECT_TRUE(takeQueries().empty());
  // This test writes no alert layouts, so the attempt to open the alert shows up as the missing
  // layout. That problem is the evidence that the alert was asked for.
  EXPECT_EQ(takeProblems(), Texts{"layout _alertWindow.json is missing"});
  takeShownByEnvelope();
}

// The login lists 4001 before 2001 and leaves out 3001. The catalogue still starts with 2001, so
// the order does not come from the answer, and 3001 closes the list with a count of 0.
TEST_F(MagicScreensTest, TheCatalogueListsOwnedSpellsFirstAndTheTabsSwitch) {
  loginWith(R"([{"o":10001,"status":0,"systime":1709179200,"key":"k","uid":"77","level":20,"cards":[],
    "skills":[{"subid":"4001","amt":3},{"subid":"2001","amt":1}]}])");
  MagicPanel* magic = open(MagicPanel::create(), kPanelMagic);
  ASSERT_EQ(magic->getViewStack()->getSelectedIndex(), 0);
  auto* catalogue = dynamic_cast<MagicListPanel*>(magic->getViewStack()->getSelectedView());
  ASSERT_NE(catalogue, nullptr);
  Texts order;
  for (platform::Object* object : *catalogue->getList()->getDataProvider()) {
    const auto* spell = static_cast<SkillVO*>(object);
    order.push_back(spell->subid + " x" + std::to_string(spell->count));
  }
  EXPECT_EQ(order, (Texts{"2001 x1", "4001 x3", "3001 x0"}));
  // Selecting the second tab has to swap the view in the stack, so the type of the selected view
  // is checked and not just the index.
  magic->setShowingPanelIndex(1);
  EXPECT_NE(dynamic_cast<MagicComposite*>(magic->getViewStack()->getSelectedView()), nullptr);
  takeProblems();
}

}  // namespace
