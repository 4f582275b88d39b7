/*
 * Drives the army screen and its card editor by touches against a scripted server, then checks the
 * model, the requests sent and the toasts. The army screen shows one team of six positions and
 * switches between teams through its tab bar; touching a position opens the editor, which works on
 * a team of its own and sends it when closed. The shared state is ArmyFunction's teams, which
 * change once an answer confirms them. Answers therefore have to be queued before the touch that
 * sends the request. The last test needs no screen and checks the order in which the editor's
 * cards are sorted.
 */
#include <algorithm>

#include "data/ArmyFunction.h"
#include "kit/OvButton.h"
#include "kit/OvCard.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "kit/ToggleButtonBar.h"
#include "screens/cards/ArmyLayer.h"
#include "screens/cards/CardAndCheckBoxLIR.h"
#include "screens/cards/CardConfigLayer.h"
#include "tests/screens_cards/CardScreenTest.h"

namespace {

class ArmyLayerTest : public CardScreenTest {
 protected:
  // The army screen, as the hub's army button opens it.
  ArmyLayer* openArmy() {
    showHub();
    touchWidget(hub()->getButtonWidget("ArmyButton"));
    return dynamic_cast<ArmyLayer*>(hub()->getKeptPanel(kPanelArmy));
  }
  // The editor the army screen asked the hub for.
  static CardConfigLayer* editor() {
    // Looked up anew on each call, so it gives null once the editor is closed; tests use that to
    // check the closing.
    return dynamic_cast<CardConfigLayer*>(PopupManager::getInstance()->getShowingPanel(kPanelCardConfig));
  }
  // Touches the list row showing that card.
  void touchRowOf(const std::string& ucid) {
    // Searches the rows the list has built, not its data. A missing row is recorded as a failure
    // without ending the test, so the checks after it still run.
    for (const auto& object : *editor()->getList()->getAllItemRenders()) {
      auto* row = dynamic_cast<CardAndCheckBoxLIR*>(object.get());
      auto* vo = row ? dynamic_cast<CardVO*>(row->getData()) : nullptr;
      if (vo && vo->ucid == ucid) return touchWidget(row);
    }
    ADD_FAILURE() << "no row shows " << ucid;
  }
  // Refers to the model's own team, not a copy, so a test that compares before and after must copy
  // it first.
  static const ArmyFunction::Team& team(int index) { return *ArmyFunction::getInstance()->getTeam(index); }
};

TEST_F(ArmyLayerTest, ShowsTheCurrentTeamWithItsLockedPositionsAndOpenTabs) {
  loginPlayer(5, "11,13");
  ArmyLayer* army = openArmy();
  // Level 5 opens two tabs and the leading positions; the first locked one alone names its level.
  EXPECT_TRUE(army->getGroupBar()->getButtonAt(1)->isTouchEnabled());
  EXPECT_FALSE(army->getGroupBar()->getButtonAt(2)->isTouchEnabled());
  EXPECT_EQ(army->getPosition(0)->getCardState(), CARD_STATUS::kNormal);
  EXPECT_EQ(dynamic_cast<CardVO*>(army->getPosition(1)->getVO())->ucid, "13");
  // Collects the captions of the locked positions in position order, with empty text for a
  // position that has no caption, so that captions[0] belongs to the first locked one.
  int locked = 0;
  std::vector<std::string> captions;
  for (int i = 0; i < 6; ++i) {
    if (army->getPosition(i)->getCardState() != CARD_STATUS::kLocked) continue;
    ++locked;
    captions.push_back(army->getPosition(i)->getCaption() ? army->getPosition(i)->getCaption()->getText() : "");
  }
  // Stops the test here if fewer than two positions are locked, since the next lines index
  // captions 0 and 1.
  ASSERT_GE(locked, 2);
  EXPECT_NE(captions[0].find(" opens"), std::string::npos);
  EXPECT_EQ(captions[1], "");
}

// Showing a team and fighting with it are separate: getShownTeam follows the tab, while
// getCurrentTeam moves to a team with cards only after the server agrees. The test goes through an
// empty team, a refused switch and an accepted one.
TEST_F(ArmyLayerTest, SwitchingToATeamWithCardsAsksTheServerFirst) {
  loginPlayer(10, "11");
  // Team 1 holds a card, team 2 none.
  ArmyFunction::getInstance()->RearrangeTeam(1, {"13"});
  ArmyLayer* army = openArmy();
  // Drops the queries noted so far, so that the later checks see only what the tab touches send.
  takeQueries();

  touchWidget(army->getGroupBar()->getButtonAt(2));
  EXPECT_EQ(army->getShownTeam(), 2);
  EXPECT_EQ(ArmyFunction::getInstance()->getCurrentTeam(), 0) << "an empty team is only shown";
  EXPECT_TRUE(takeQueries().empty());

  // A status other than 0 refuses the switch: the request has gone out and the error is shown, but
  // team 0 stays the current one.
  server.queueAnswer("10004", R"([{"o":10004,"status":3}])");
  touchWidget(army->getGroupBar()->getButtonAt(1));
  ASSERT_TRUE(awaitRequests(server.requests().size()));
  EXPECT_EQ(takeQueries(), Texts{"o=10004&groupId=1"});
  EXPECT_EQ(ArmyFunction::getInstance()->getCurrentTeam(), 0);
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 10004 3"}));

  server.queueAnswer("10004", R"([{"o":10004,"status":0}])");
  const std::size_t before = server.requests().size();
  // Moves the bar back to the first tab, so that touching the second one is a change of tab again.
  army->getGroupBar()->setSelectedIndex(0, false);
  touchWidget(army->getGroupBar()->getButtonAt(1));
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(army->getShownTeam(), 1);
  EXPECT_EQ(ArmyFunction::getInstance()->getCurrentTeam(), 1);

  // Closing tells the player which team fights now.
  touch("BackButton");
  // Teams are counted from 0 in the model but from 1 in the toast, so index 1 is named Team 2.
  EXPECT_EQ(toasts(), Texts{"Team 2 fights"});
}

TEST_F(ArmyLayerTest, EditingATeamSavesItsCardsInPositionOrder) {
  loginPlayer(10, "11,13,14");
  ArmyLayer* army = openArmy();
  touchWidget(army->getPosition(0));
  ASSERT_NE(editor(), nullptr);
  EXPECT_EQ(hubWindows(), (Texts{"6 in 6", "26 in 6"})) << "the editor over the army screen, in its queue";
  // The working team has an entry for each of the six positions: a card's ucid, "0" for an open
  // but free position, and a negative number for one that isn't open yet. At level 10 four
  // positions are open, three of them filled here.
  EXPECT_EQ(editor()->getWorkingTeam(), (std::vector<std::string>{"11", "13", "14", "0", "-20", "-30"}));

  // Freeing the second position and choosing another card puts that card exactly there.
  touchWidget(editor()->getPosition(1));
  // Position 1 is the only one freed, yet position 3 was free as well. The card must take the
  // first free position, giving 11, 16, 14 and not 11, 0, 14, 16.
  touchRowOf("16");
  EXPECT_EQ(editor()->getWorkingTeam(), (std::vector<std::string>{"11", "16", "14", "0", "-20", "-30"}));

  server.queueAnswer("10003", R"([{"o":10003,"status":0,"group":{"tid":0,"ucids":["11","16","14"]}}])");
  const std::size_t before = server.requests().size();
  touch("closeBtn");
  ASSERT_TRUE(awaitRequests(before + 1));
  // Only real cards are sent: of the six entries, the free position and the two locked ones are
  // left out, and the order of the rest is kept.
  EXPECT_EQ(takeQueries(), Texts{"o=10003&groupId=0&ucids=11,16,14&usids=-1"});
  EXPECT_EQ(team(0)[1], "16");
  // The army screen follows the saved team.
  EXPECT_EQ(dynamic_cast<CardVO*>(army->getPosition(1)->getVO())->ucid, "16");
}

// The model changes only when the answer names the team and its cards: a missing index read as 0 would empty team 0.
TEST_F(ArmyLayerTest, ASaveAnswerWithoutItsGroupLeavesEveryTeamAsItWas) {
  struct Case {
    const char* name;
    const char* answer;
  };
  const Case cases[] = {
      {"no group", R"([{"o":10003,"status":0}])"},
      {"a group without its index", R"([{"o":10003,"status":0,"group":{"ucids":["16"]}}])"},
      {"a group whose index is not a number", R"([{"o":10003,"status":0,"group":{"tid":{},"ucids":["16"]}}])"},
      {"a group without its cards", R"([{"o":10003,"status":0,"group":{"tid":0}}])"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    loginPlayer(10, "11,13,14");
    // Copies, because team() refers to the model itself and a reference would be compared with
    // itself after the save.
    const ArmyFunction::Team team0 = team(0);
    const ArmyFunction::Team team1 = team(1);
    ArmyLayer* army = openArmy();
    // Team 1 is edited rather than team 0, so that an answer wrongly applied to index 0 shows up
    // as a change in a team nobody touched.
    touchWidget(army->getGroupBar()->getButtonAt(1));
    ASSERT_EQ(army->getShownTeam(), 1);
    touchWidget(army->getPosition(0));
    ASSERT_NE(editor(), nullptr);
    touchRowOf("16");
    server.queueAnswer("10003", row.answer);
    const std::size_t before = server.requests().size();
    touch("closeBtn");
    ASSERT_TRUE(awaitRequests(before + 1));
    // Earlier queries of this row haven't been taken, so only the last one is compared. It proves
    // that the save was really sent and that the unchanged teams are due to the answer.
    EXPECT_EQ(takeQueries().back(), "o=10003&groupId=1&ucids=16&usids=-1");
    EXPECT_EQ(team(0), team0);
    EXPECT_EQ(team(1), team1);
    // Closes the army screen and runs a step before the next row logs in and opens its own.
    army->beforeHide();
    step();
  }
}

TEST_F(ArmyLayerTest, TheEditorListsTheTeamFirstThenHeroesAndGoldCardsLast) {
  loginPlayer(10, "13");
  ArmyLayer* army = openArmy();
  touchWidget(army->getPosition(0));
  ASSERT_NE(editor(), nullptr);
  Texts order;
  for (const auto& object : *editor()->getList()->getAvailableData())
    order.push_back(static_cast<CardVO*>(object.get())->ucid);
  // Archer in the team; then Knight (hero) and Mask, Knight II (unit), Stone (material) and Gold.
  EXPECT_EQ(order, (Texts{"13", "11", "16", "12", "14", "15"}));
}

TEST_F(ArmyLayerTest, TheEditorRefusesATeamOverItsLimitsBeforeAnyRequest) {
  loginPlayer(10, "11");
  ArmyLayer* army = openArmy();
  touchWidget(army->getPosition(0));
  ASSERT_NE(editor(), nullptr);
  takeQueries();

  // A second card of the same name is refused with a toast.
  touchRowOf("12");
  // Card 12 has the same name as card 11, which is already in the team, so the free position 1
  // keeps its "0".
  EXPECT_EQ(editor()->getWorkingTeam()[1], "0");
  EXPECT_EQ(toasts(), Texts{"Same card"});

  // Emptying the team and closing sends nothing and keeps the model's team.
  touchWidget(editor()->getPosition(0));
  touch("closeBtn");
  step();
  EXPECT_TRUE(takeQueries().empty());
  EXPECT_EQ(team(0)[0], "11");
  EXPECT_EQ(editor(), nullptr);
}

TEST_F(ArmyLayerTest, AFullTeamIgnoresAFurtherCard) {
  // Every open position taken.
  loginPlayer(10, "11,13,14,15");
  ArmyLayer* army = openArmy();
  touchWidget(army->getPosition(0));
  ASSERT_NE(editor(), nullptr);
  // A copy of the team as it was before the touch, to compare with afterwards.
  const std::vector<std::string> full = editor()->getWorkingTeam();
  // Makes sure that no free position is left; otherwise the refusal below would prove nothing.
  ASSERT_EQ(std::count(full.begin(), full.end(), "0"), 0);
  takeQueries();

  touchRowOf("16");
  EXPECT_EQ(editor()->getWorkingTeam(), full);
  EXPECT_TRUE(toasts().empty());
  // The list marks its own selection on a touch, so a refused card must be taken out of it again
  // to keep the rows in step with the working team.
  for (const auto& object : *editor()->getList()->getSelectedItems()) {
    auto* vo = dynamic_cast<CardVO*>(object.get());
    EXPECT_TRUE(vo && vo->ucid != "16") << "the list keeps the refused card selected";
  }
  touch("closeBtn");
  step();
  EXPECT_TRUE(takeQueries().empty());
}

TEST_F(ArmyLayerTest, ClosingTheEditorWithoutChangesSendsNothing) {
  loginPlayer(10, "11,13");
  showHub();
  // Opens the editor directly through the popup manager, without the army screen, and closes it
  // untouched.
  PopupManager::getInstance()->addPopup(CardConfigLayer::create(-1), nullptr, kPanelCardConfig);
  step();
  takeQueries();
  touch("closeBtn");
  step();
  EXPECT_TRUE(takeQueries().empty());
  EXPECT_EQ(editor(), nullptr);
}

// A client, so that the autoreleased rows are let go and counted.
class CardConfigOrder : public ClientTest {};

// Calls the comparison directly on a table listed in the expected order. A rule placed earlier
// outweighs the later ones: the team card comes first although it is a gold card with one star,
// and five stars at level 1 go before four stars at level 9.
TEST_F(CardConfigOrder, InTeamThenCategoryThenStarThenLevelThenId) {
  struct Row {
    const char* name;
    bool inTeam;
    int ctype, star, level;
    // Ids compare as text: "10" goes before "2" because its first character is smaller, although
    // the number is larger.
    const char* ucid;
  };
  // Each row goes before the next.
  // Heroes (and any other category) before units, units before materials, gold cards last.
  const Row rows[] = {{"in team", true, 4, 1, 1, "9"},
                      {"hero, more stars", false, 1, 5, 1, "5"},
                      {"hero, higher level", false, 1, 4, 9, "4"},
                      {"hero, smaller id", false, 1, 4, 1, "10"},
                      {"hero", false, 1, 4, 1, "2"},
                      {"face card", false, 3, 1, 1, "3"},
                      {"unit", false, 0, 5, 9, "6"},
                      {"material", false, 2, 5, 9, "7"},
                      {"gold", false, 4, 5, 9, "8"}};
  std::vector<platform::Ref<CardAndCheckBoxLIRVO>> cards;
  for (const Row& row : rows) {
    // Created without a source card; the fields the order depends on are filled in by hand from
    // the row.
    platform::Ref<CardAndCheckBoxLIRVO> vo{CardAndCheckBoxLIRVO::create(nullptr)};
    vo->inTeam = row.inTeam, vo->ctype = row.ctype, vo->star = row.star, vo->ucid = row.ucid;
    vo->setLevel(row.level);
    cards.push_back(vo);
  }
  // Compares each row with its neighbour in both directions, eight pairs for nine rows. The
  // reverse must be false as well, because a sort needs a strict order, in which two cards can't
  // each go before the other.
  for (std::size_t i = 0; i + 1 < cards.size(); ++i) {
    EXPECT_TRUE(CardConfigLayer::sortSelectableCardVOByInTeamAndStar(cards[i].get(), cards[i + 1].get()))
        << rows[i].name;
    EXPECT_FALSE(CardConfigLayer::sortSelectableCardVOByInTeamAndStar(cards[i + 1].get(), cards[i].get()))
        << rows[i + 1].name;
  }
}

}  // namespace
