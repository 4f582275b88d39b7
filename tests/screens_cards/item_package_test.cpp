/*
 * Opens the player's package on its item tab and checks the order of the rows, the buttons each
 * item offers, and what using or synthesising an item does to the stacks. Every test passes its
 * stacks as text to openItems, which logs the player in with them before the package is built, and
 * rows are then found by their stack id. Synthesis runs in a panel of its own above the list, so
 * its tests look at that panel, at the stored stacks and, after a tenfold synthesis, at the list
 * below. Answers are queued before the touch that sends the request.
 */
#include <algorithm>

#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/ViewUpdate.h"
#include "kit/OvButton.h"
#include "kit/OvList.h"
#include "kit/ToggleButtonBar.h"
#include "screens/cards/ItemListPanel.h"
#include "screens/cards/ItemSynthesisPanel.h"
#include "screens/cards/PlayerPackagePanel.h"
#include "tests/screens_cards/PowerUpScreenTest.h"

namespace {

class ItemPackageTest : public PowerUpScreenTest {
 protected:
  // The package on its item tab, the player owning these stacks.
  ItemListPanel* openItems(const std::string& items) {
    // The stacks are part of the login, so it has to come before the package that lists them.
    loginPowerUpPlayer(20, R"("qianghua":5)", items);
    showHub();
    PlayerPackagePanel* package = open(PlayerPackagePanel::create(), kPanelPlayerPackage);
    package->setShowingPanelIndex(PlayerPackagePanel::kItemTab);
    // The tab is switched first and given a step; the layout that follows then builds the rows the
    // tests look for.
    step();
    package->getItemList()->getList()->doLayoutImmediately();
    return package->getItemList();
  }
  // Lays the list out first, so that a change of the data is already in the rows. Renders of
  // another type, without an item or hidden are passed over, and null means that no visible row
  // shows this stack.
  static ItemListItemRender* rowOf(ItemListPanel* panel, const std::string& pid) {
    panel->getList()->doLayoutImmediately();
    for (const auto& object : *panel->getList()->getAllItemRenders()) {
      auto* row = dynamic_cast<ItemListItemRender*>(object.get());
      auto* item = row ? dynamic_cast<ItemVO*>(row->getData()) : nullptr;
      if (item && item->pid == pid && row->isVisible()) return row;
    }
    return nullptr;
  }
  static std::vector<std::string> pids(platform::Array* items) {
    std::vector<std::string> ids;
    for (const auto& object : *items) ids.push_back(dynamic_cast<ItemVO*>(object.get())->pid);
    return ids;
  }
  // False both when the row has no such button and when it has a hidden one.
  static bool buttonShown(ItemListItemRender* row, const std::string& name) {
    platform::ui::Widget* button = row->getChildByName(name);
    return button && button->isVisible();
  }
  // The row and its button must exist: neither is checked here.
  static void touchButton(ItemListItemRender* row, const std::string& name) {
    touchAt(centreOf(row->getChildByName(name)));
  }
  static ItemSynthesisPanel* synthesis() {
    PopupManager* popups = PopupManager::getInstance();
    return dynamic_cast<ItemSynthesisPanel*>(popups->getLastPanelFromQueue(popups->getCurrentQueue()));
  }
  // stack("c", "501", 5) gives {"pid":"c","itemID":"501","amt":5}. The ids are put in as they are,
  // without escaping, so they must not hold quotes or backslashes.
  static std::string stack(const std::string& pid, const std::string& itemID, int amount) {
    return R"({"pid":")" + pid + R"(","itemID":")" + itemID + R"(","amt":)" + std::to_string(amount) + "}";
  }
};

TEST_F(ItemPackageTest, ItemsAreOrderedByKindAndOfferWhatTheirKindAllows) {
  ItemListPanel* panel =
      openItems("[" + stack("a", "704", 1) + "," + stack("b", "511", 5) + "," + stack("c", "501", 5) + "," +
                stack("d", "703", 1) + "," + stack("e", "701", 1) + "," + stack("f", "702", 1) + "]");
  // The order is not that of the item ids: 702 stands before 701, the materials 501 and 511 come
  // after the 70x items that can be used, and 704 comes last.
  EXPECT_EQ(pids(panel->getList()->getAvailableData()), (std::vector<std::string>{"f", "e", "d", "c", "b", "a"}));
  struct Case {
    const char* pid;
    bool use, composite, remind;
  };
  // Five pieces of 501 can be combined but five of 511 can not, so the button depends on the item
  // and not just on the count. The reminder goes to f and e, though d can be used as well.
  const Case cases[] = {{"f", true, false, true},  {"e", true, false, true},   {"d", true, false, false},
                        {"c", false, true, false}, {"b", false, false, false}, {"a", false, false, false}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.pid);
    ItemListItemRender* cell = rowOf(panel, row.pid);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(buttonShown(cell, "UseButton"), row.use);
    EXPECT_EQ(buttonShown(cell, "compositeButton"), row.composite);
    EXPECT_EQ(buttonShown(cell, "Remind"), row.remind);
  }
  // A fourth-level material refuses synthesis even when asked.
  panel->onComposite(rowOf(panel, "b"));
  // The button of b is hidden, so the panel's handler was called directly; the refusal has to come
  // from the handler itself.
  EXPECT_EQ(toasts(), Texts{"Top level"});
  EXPECT_EQ(synthesis(), nullptr);
}

TEST_F(ItemPackageTest, UsingTheLastItemOfAKindRemovesItsRowAndAFailureKeepsIt) {
  ItemListPanel* panel = openItems("[" + stack("e", "701", 1) + "]");
  takeQueries();
  server.queueAnswer("35001", R"([{"o":35001,"status":2}])");
  touchButton(rowOf(panel, "e"), "UseButton");
  ASSERT_TRUE(awaitRequests(server.requests().size()));
  EXPECT_EQ(takeQueries(), Texts{"o=35001&pid=e"});
  // A status other than 0 must cost nothing: the stack and its row both stay.
  EXPECT_NE(PlayersItemFunction::getInstance()->getItem("e"), nullptr);
  EXPECT_EQ(panel->getList()->getAvailableData()->count(), 1);

  // The answer gives a gain to be added, 1000 + 50 = 1050, and says nothing of the stack. Taking
  // one off it is the client's part: 1 - 1 = 0, and an empty stack goes away together with its
  // row.
  server.queueAnswer("35001", R"([{"o":35001,"status":0,"get":{"addGold":50}}])");
  // Counted before the touch, so that the wait is for one request more than there were.
  const std::size_t before = server.requests().size();
  touchButton(rowOf(panel, "e"), "UseButton");
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(player()->getGold(), 1050);
  EXPECT_EQ(PlayersItemFunction::getInstance()->getItem("e"), nullptr);
  EXPECT_EQ(panel->getList()->getAvailableData()->count(), 0);
  const std::vector<int> codes = takeViewCodes();
  EXPECT_NE(std::find(codes.begin(), codes.end(), kViewUpdateCardPowerUp4), codes.end());
  // Nothing was taken in between, so the texts of the failed and the successful use stand here one
  // after the other.
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 35001 2", "busy", "idle", "error 35001 0"}));
}

TEST_F(ItemPackageTest, AGoodsBuffOfAnActiveKindAsksFirst) {
  ItemListPanel* panel = openItems("[" + stack("d", "703", 2) + "," + stack("g", "705", 1) + "]");
  takeQueries();
  // Without an active buff it is used at once, and the answer's buff is added.
  server.queueAnswer("35001", R"([{"o":35001,"status":0,"buff":[{"itemID":"703","deadline":1709182800}]}])");
  touchButton(rowOf(panel, "d"), "UseButton");
  ASSERT_TRUE(awaitRequests(server.requests().size()));
  EXPECT_EQ(takeQueries(), Texts{"o=35001&pid=d"});
  EXPECT_NE(player()->getGoodsBuff("703", 0), nullptr);
  EXPECT_EQ(alertText(), "");

  // Another item of the same kind and area replaces it, so it asks.
  touchButton(rowOf(panel, "g"), "UseButton");
  EXPECT_EQ(alertText(), "Replace the buff?");
  // Until the question is answered no query may go out.
  EXPECT_TRUE(takeQueries().empty());
  server.queueAnswer("35001", R"([{"o":35001,"status":0}])");
  const std::size_t before = server.requests().size();
  // It is this touch that sends the request, and the query names g, the item asked about, not the
  // one used before.
  touch("AlertYesButton");
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries(), Texts{"o=35001&pid=g"});
}

TEST_F(ItemPackageTest, SynthesisButtonsFollowTheCountAndTenMakesTenAtOnce) {
  struct Case {
    int count;
    bool one, ten, shortText;
  };
  // Five pieces make one, so ten need 50. With 4 even one is out of reach and the count is marked
  // short; 9 is enough for one but not for ten; 50 is exactly enough for ten.
  const Case cases[] = {{4, false, false, true}, {9, true, false, false}, {50, true, true, false}};
  ItemListPanel* panel = nullptr;
  for (const Case& row : cases) {
    SCOPED_TRACE(row.count);
    // Each round logs in afresh with its own count. The panel is declared outside the loop because
    // the last round's list is checked after it.
    panel = openItems("[" + stack("c", "501", row.count) + "," + stack("e", "701", 1) + "]");
    touchButton(rowOf(panel, "c"), "compositeButton");
    ASSERT_NE(synthesis(), nullptr);
    EXPECT_EQ(textOf("sourceNumTF"), std::to_string(row.count) + "/5");
    EXPECT_EQ(isShort("sourceNumTF"), row.shortText);
    EXPECT_EQ(isActive("One_SynthesisButton"), row.one);
    EXPECT_EQ(isActive("Ten_SynthesisButton"), row.ten);
    EXPECT_EQ(textOf("targetNumTF"), "0");
    // The synthesis panel of the last round is left open, as the tenfold synthesis below is
    // started from it.
    if (row.count != 50) {
      PopupManager::getInstance()->removeAllPopup();
      step();
    }
  }
  takeQueries();
  takeShownByEnvelope();
  // The answer tells what was made, not what was used: ten of 511 in the new stack t. The cost of
  // 10 * 5 = 50 is worked out by the client and empties stack c.
  server.queueAnswer("11012", R"([{"o":11012,"status":0,"got":{"pid":"t","amt":10,"itemID":"511"}}])");
  Outcome done = touchAndAwait("Ten_SynthesisButton");
  EXPECT_EQ(done.queries, Texts{"o=11012&itemID=501&amt=10"});
  EXPECT_EQ(PlayersItemFunction::getInstance()->getItem("c"), nullptr) << "fifty of fifty consumed";
  EXPECT_EQ(PlayersItemFunction::getInstance()->getItem("t")->count, 10);
  EXPECT_EQ(textOf("targetNumTF"), "10");
  EXPECT_EQ(textOf("sourceNumTF"), "0/5");
  EXPECT_TRUE(PanelWatcher::getInstance()->hasDataChanged("ItemCountChanged"));
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 11012 0"}));
  // The list below lost the used-up stack and took the new one in its place in the order.
  EXPECT_EQ(pids(panel->getList()->getAvailableData()), (std::vector<std::string>{"e", "t"}));
}

// An item that can not be synthesised offers neither button, however many of it there are.
TEST_F(ItemPackageTest, AnItemThatCanNotBeSynthesisedOffersNoSynthesis) {
  openItems("[" + stack("e", "701", 60) + "]");
  // The row of this item has no synthesis button, so the panel is created and filled here by hand.
  ItemSynthesisPanel* panel = ItemSynthesisPanel::create();
  PopupManager::getInstance()->addPopup(panel, nullptr, 0);
  panel->setData(PlayersItemFunction::getInstance()->getItem("e"));
  step();
  // The number needed is 0 here. Sixty of zero would pass a plain comparison, so zero has to be
  // treated as impossible and not as already met.
  EXPECT_EQ(textOf("sourceNumTF"), "60/0");
  EXPECT_TRUE(isShort("sourceNumTF"));
  EXPECT_FALSE(isActive("One_SynthesisButton"));
  EXPECT_FALSE(isActive("Ten_SynthesisButton"));
}

// A synthesis answered without the made item's count keeps its stack: read as 0 it would be emptied, and without
// its id a nameless stack would be made.
TEST_F(ItemPackageTest, ASynthesisWithoutTheMadeCountKeepsTheStack) {
  ItemListPanel* panel = openItems("[" + stack("c", "501", 12) + "," + stack("t", "511", 3) + "]");
  touchButton(rowOf(panel, "c"), "compositeButton");
  // The first answer names the stack but not the amount, the second gives an amount without saying
  // which stack.
  for (const char* answer : {R"([{"o":11012,"status":0,"got":{"pid":"t","itemID":"511"}}])",
                             R"([{"o":11012,"status":0,"got":{"amt":4,"itemID":"511"}}])"}) {
    SCOPED_TRACE(answer);
    server.queueAnswer("11012", answer);
    touchAndAwait("One_SynthesisButton");
    EXPECT_EQ(PlayersItemFunction::getInstance()->getItem("t")->count, 3);
    // Looks for a stack stored under an empty id, which is where the second answer would have put
    // one.
    EXPECT_EQ(PlayersItemFunction::getInstance()->getItem(""), nullptr);
  }
  // The pieces are used up in both rounds, 12 - 5 - 5 = 2, although the made stack stays at 3.
  EXPECT_EQ(PlayersItemFunction::getInstance()->getItem("c")->count, 2) << "both made, as answered";
}

TEST_F(ItemPackageTest, AFailedSynthesisChangesNoCount) {
  // Seven pieces are enough for one synthesis, so the button is active and the request really goes
  // out. A client that took the pieces off before the answer would show 2 here instead of 7.
  ItemListPanel* panel = openItems("[" + stack("c", "501", 7) + "]");
  touchButton(rowOf(panel, "c"), "compositeButton");
  takeShownByEnvelope();
  server.queueAnswer("11012", R"([{"o":11012,"status":5}])");
  touchAndAwait("One_SynthesisButton");
  EXPECT_EQ(PlayersItemFunction::getInstance()->getItem("c")->count, 7);
  EXPECT_EQ(textOf("sourceNumTF"), "7/5");
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 11012 5"}));
}

}  // namespace
