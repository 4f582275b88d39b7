/*
 * Tests the player's package: buying card places, ordering and filtering the cards, the red
 * points, the way to the power-up window and selling. Each panel test logs in first and then opens
 * the package through the hub's button, so that path is exercised too. Actions that reach the
 * server are run once with a refusal and once with a success, to show that gold, diamonds, limit
 * and cards change only on status 0. The cards come from the shared login and are told apart by
 * their ucid, 21 to 27.
 */
#include <algorithm>

#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/ViewUpdate.h"
#include "kit/OvButton.h"
#include "kit/OvList.h"
#include "kit/ToggleButtonBar.h"
#include "screens/cards/CardAndCheckBoxLIR.h"
#include "screens/cards/CardListPanel.h"
#include "screens/cards/CardListPanelLIR.h"
#include "screens/cards/PlayerPackagePanel.h"
#include "tests/screens_cards/PowerUpScreenTest.h"

namespace {

// Adds ways to open the package and to reach its rows and its sell panel, on top of the cards and
// server helpers of the power-up tests.
class PackageTest : public PowerUpScreenTest {
 protected:
  // The package, as the hub's package button opens it.
  PlayerPackagePanel* openPackage() {
    // The hub has to be showing before its button can be touched, and the panel is then taken from
    // those the hub keeps. The result is null if the button opened something else.
    showHub();
    touchWidget(hub()->getButtonWidget("CardDebrisButton"));
    return dynamic_cast<PlayerPackagePanel*>(hub()->getKeptPanel(kPanelPlayerPackage));
  }
  // Turns a list into ids for comparing order and content at once. The array must hold cards only,
  // as the cast is used without a check.
  static std::vector<std::string> ucids(platform::Array* cards) {
    std::vector<std::string> ids;
    for (const auto& object : *cards) ids.push_back(dynamic_cast<CardVO*>(object.get())->ucid);
    return ids;
  }
  // Touches the row of the list that shows the card.
  static void touchRow(OvList* list, const std::string& ucid) {
    // Rows have no reliable place until the list is laid out, and the touch goes to the row's
    // centre on the screen.
    list->doLayoutImmediately();
    for (const auto& object : *list->getAllItemRenders()) {
      auto* row = dynamic_cast<OvListItemRender*>(object.get());
      auto* card = row ? dynamic_cast<CardVO*>(row->getData()) : nullptr;
      if (card && card->ucid == ucid) return touchAt(centreOf(row));
    }
    ADD_FAILURE() << "no row shows " << ucid;
  }
  static platform::ui::Widget* sellPanelChild(const std::string& name) {
    // Searches under SellPanel and not the whole screen, so a widget of the same name elsewhere is
    // not taken. The sell panel has to exist by then.
    return find("SellPanel")->getChildByName(name);
  }
};

TEST_F(PackageTest, CardSpaceCostsFollowTheTableAndStopAtThreeHundred) {
  struct Case {
    int limit, cost;
  };
  // The cost starts at 100 and grows by 50 for every 10 places above 100: at 110 it is 150, at 200
  // it is 100 + 10 * 50 = 600, at 290 it is 1050. At 300 the steps would give 1100, but it stays
  // at 1050.
  for (const Case& row : {Case{100, 100}, Case{110, 150}, Case{200, 600}, Case{290, 1050}, Case{300, 1050}}) {
    EXPECT_EQ(CardListPanel::addLimitCost(row.limit), row.cost) << row.limit;
  }
  loginPowerUpPlayer();
  // Set before the package opens, so the panel is built with the limit already reached.
  CardFunction::getInstance()->setCardLimit(300);
  openPackage();
  EXPECT_FALSE(isShown("AddLimitBtn"));
}

TEST_F(PackageTest, BuyingCardSpaceAsksThenSpendsTheDiamondsTheServerSays) {
  loginPowerUpPlayer();
  openPackage();
  EXPECT_EQ(textOf("cardLimitTF"), "7/100");
  takeQueries();

  touch("AddLimitBtn");
  EXPECT_EQ(alertText(), "Buy 10 places for 100?");
  // The answer is queued once the alert is up, because it is the yes, not the first button, that
  // sends the request.
  server.queueAnswer("11014", R"([{"o":11014,"status":6}])");
  Outcome failed = touchAndAwait("AlertYesButton");
  EXPECT_EQ(failed.queries, Texts{"o=11014"});
  EXPECT_EQ(CardFunction::getInstance()->getCardLimit(), 100);
  EXPECT_EQ(player()->getDiamond(), 500);
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 11014 6"}));

  touch("AddLimitBtn");
  server.queueAnswer("11014", R"([{"o":11014,"status":0,"diamond":400,"cardLimit":110}])");
  touchAndAwait("AlertYesButton");
  EXPECT_EQ(CardFunction::getInstance()->getCardLimit(), 110);
  EXPECT_EQ(player()->getDiamond(), 400);
  EXPECT_EQ(textOf("cardLimitTF"), "7/110");

  // Too few diamonds for the next 150: the shop's alert instead of a request.
  player()->setDiamond(149);
  touch("AddLimitBtn");
  const std::size_t before = server.requests().size();
  touch("AlertYesButton");
  for (int i = 0; i < 3; ++i) step();
  EXPECT_EQ(server.requests().size(), before);
}

TEST_F(PackageTest, TheCardListPutsTheTeamFirstAndFiltersHeroesWithoutRebuilding) {
  loginPowerUpPlayer();
  PlayerPackagePanel* package = openPackage();
  OvList* list = package->getCardList()->getNormalList();
  // The team (hero first), the other hero, then star, level, template: the stone's category ranks below monsters.
  EXPECT_EQ(ucids(list->getAvailableData()), (std::vector<std::string>{"21", "25", "27", "24", "22", "23", "26"}));
  // The filter narrows only the available data. The provider stays the same array with all 7
  // cards, so clearing the filter needs no new list.
  platform::Array* before = list->getDataProvider();
  touch("onlyShowHeroCard");
  EXPECT_EQ(ucids(list->getAvailableData()), (std::vector<std::string>{"21", "27"}));
  EXPECT_EQ(list->getDataProvider(), before);
  EXPECT_EQ(list->getDataProvider()->count(), 7);
}

// The comparison must be strict: two equal cards give false both ways, as standard sorting
// requires, and a card with a levelled skill wins in one direction only.
TEST_F(PackageTest, EqualCardsKeepTheirOrderAndALevelledSkillOnlyGoesFirst) {
  loginPowerUpPlayer();
  platform::Ref<CardVO> plain{CardVO::create("100")};
  platform::Ref<CardVO> levelled{CardVO::create("100")};
  levelled->setSkill(0, "1002");
  EXPECT_TRUE(CardListPanel::packagePanel_cardCompare(levelled.get(), plain.get()));
  EXPECT_FALSE(CardListPanel::packagePanel_cardCompare(plain.get(), levelled.get()));
  EXPECT_FALSE(CardListPanel::packagePanel_cardCompare(plain.get(), plain.get()));
}

TEST_F(PackageTest, ThePowerUpButtonAsksTheHubForThePowerUpWindow) {
  loginPowerUpPlayer();
  PlayerPackagePanel* package = openPackage();
  OvList* list = package->getCardList()->getNormalList();
  list->doLayoutImmediately();
  auto* row = dynamic_cast<CardListPanelLIR*>(list->getListRender()->getRow(0));
  ASSERT_NE(row, nullptr);
  touchWidget(row->getPowerUpButton());
  EXPECT_EQ(hubWindows(), (Texts{"1 in 1", "38 in 1"})) << "the power-up window over the package, in its queue";
}

// Tab 0 shows the point for cards and tab 1 the one for items. Among the rows only the knight,
// first in the list, carries it, so the point belongs to the card and not to the whole list.
TEST_F(PackageTest, RedPointsOfTheTabsAndTheRows) {
  // A fully upgraded knight with its quality material owned, and a chest.
  loginPowerUpPlayer(20, R"("qianghua":10)", R"([{"pid":"c1","itemID":"701","amt":1}])");
  PlayerPackagePanel* package = openPackage();
  EXPECT_TRUE(PlayerPackagePanel::cardRedPoint());
  EXPECT_TRUE(PlayerPackagePanel::itemRedPoint());
  EXPECT_TRUE(package->getTabBar()->getButtonAt(0)->getChildByName("remind")->isVisible());
  EXPECT_TRUE(package->getTabBar()->getButtonAt(1)->getChildByName("remind")->isVisible());
  OvList* list = package->getCardList()->getNormalList();
  list->doLayoutImmediately();
  auto* knight = dynamic_cast<CardListPanelLIR*>(list->getListRender()->getRow(0));
  auto* squire = dynamic_cast<CardListPanelLIR*>(list->getListRender()->getRow(1));
  EXPECT_TRUE(knight->showRemind());
  EXPECT_FALSE(squire->showRemind());
}

TEST_F(PackageTest, SellingListsFreePricedCardsAndTotalsTheSelection) {
  loginPowerUpPlayer();
  PlayerPackagePanel* package = openPackage();
  CardListPanel* cards = package->getCardList();
  touch("sellButton");
  EXPECT_FALSE(isShown("NormalPanel"));
  // Not the team's 21 and 25, not the priceless essence; heroes last.
  EXPECT_EQ(ucids(cards->getSellList()->getAvailableData()), (std::vector<std::string>{"23", "22", "24", "27"}));

  touchWidget(sellPanelChild("SellButton"));
  EXPECT_EQ(toasts(), Texts{"Pick cards"});

  // The three cards are worth 800 together. Touching 24 again takes it out with its 200, which
  // leaves 600 for 23 and 27.
  for (const char* ucid : {"23", "24", "27"}) touchRow(cards->getSellList(), ucid);
  EXPECT_EQ(textOf("SelectedCountTF"), "3");
  EXPECT_EQ(textOf("TotalGoldTF"), "800");
  touchRow(cards->getSellList(), "24");
  EXPECT_EQ(textOf("SelectedCountTF"), "2");
  EXPECT_EQ(textOf("TotalGoldTF"), "600");
  takeQueries();
  takeShownByEnvelope();

  // A hero among them asks first.
  touchWidget(sellPanelChild("SellButton"));
  EXPECT_EQ(alertText(), "Sell a hero?");
  server.queueAnswer("11001", R"([{"o":11001,"status":1}])");
  Outcome failed = touchAndAwait("AlertYesButton");
  EXPECT_EQ(failed.queries, Texts{"o=11001&us=23,27"});
  // A refusal keeps the cards and also the selection: the next sale is made without picking them
  // again.
  EXPECT_NE(card("23"), nullptr);
  EXPECT_EQ(player()->getGold(), 1000);
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 11001 1"}));

  touchWidget(sellPanelChild("SellButton"));
  server.queueAnswer("11001", R"([{"o":11001,"status":0,"gold":1600}])");
  Outcome sold = touchAndAwait("AlertYesButton");
  // The new gold matches the total shown before: 1000 + 600 = 1600.
  EXPECT_EQ(player()->getGold(), 1600);
  EXPECT_EQ(card("23"), nullptr);
  EXPECT_EQ(card("27"), nullptr);
  // Two cards are sold, yet the views are told once, not once per card.
  EXPECT_EQ(std::count(sold.viewCodes.begin(), sold.viewCodes.end(), kViewUpdateCardPowerUp4), 1);
  // The selection is cleared with the sale, so the two cards left are unselected and the total is
  // back at 0.
  EXPECT_EQ(ucids(cards->getSellList()->getAvailableData()), (std::vector<std::string>{"22", "24"}));
  EXPECT_EQ(textOf("TotalGoldTF"), "0");
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 11001 0"}));

  // Back in the normal state the sold cards are gone from the list too.
  touchWidget(sellPanelChild("BackButton"));
  EXPECT_EQ(ucids(cards->getNormalList()->getAvailableData()).size(), 5u);
  EXPECT_EQ(textOf("cardLimitTF"), "5/100");
}

}  // namespace
