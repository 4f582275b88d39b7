/*
 * Runs the charge-reward window against prepared server answers and checks its rows, remaining
 * amount, gold, red point and messages. A test logs a player in and opens the window through
 * openRewards, which sends 27000 and waits for its answer; the rows are then read back from the
 * list's renders. Touching a row's button sends 27001, and after an accepted collect the window
 * asks for 27000 again, so both answers must be queued before the touch. The server's request
 * count only grows, so a test notes it first and waits for that number plus the requests it
 * expects.
 */
#include "app/Alert.h"
#include "kit/OvButton.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "platform/NotificationCenter.h"
#include "screens/events/ChargeRewardLayer.h"
#include "tests/screens_events/EventScreenTest.h"

namespace {

// The charge table of the fixture: 1 for 100 gold (the first top-up's reward), 50 for two of item 300, 200 for 30
// diamonds.
class ChargeRewardTest : public EventScreenTest {
 protected:
  // The states are pasted in as raw JSON, so they must be a whole array with one entry per table
  // row: a total of 60 with "[1,0,0]" ends in "chargeSum":60,"data":[1,0,0]}].
  static std::string enterAnswer(int total, const std::string& states) {
    return R"([{"o":27000,"status":0,"chargeSum":)" + std::to_string(total) + R"(,"data":)" + states + "}]";
  }
  ChargeRewardLayer* openRewards(const std::string& answer) {
    // The answer is queued and the count taken before the window opens, because opening it is what
    // sends 27000.
    server.queueAnswer("27000", answer);
    const std::size_t before = server.requests().size();
    auto* layer = open(ChargeRewardLayer::create(), kPanelExcitingActivities);
    awaitRequests(before + 1);
    // Drops the query of the opening, so that a test's next takeQueries() holds only what its own
    // touches sent.
    takeQueries();
    return layer;
  }
  // Per row: required sum, description, button title and whether it can be touched.
  static std::vector<Texts> rows(ChargeRewardLayer* layer) {
    std::vector<Texts> shown;
    for (const auto& object : *layer->getList()->getAllItemRenders()) {
      auto* row = dynamic_cast<OvListElementChargeReward*>(object.get());
      auto* data = dynamic_cast<ChargeRewardListData*>(row->getData());
      shown.push_back({std::to_string(data->required), row->getChild<OvText>("DescriptionTF")->getText(),
                       row->getButton()->getTitleText(), row->getButton()->isTouchEnabled() ? "touch" : "-"});
    }
    return shown;
  }
  // The row counts the rows shown, not the table's entries: once the first entry is collected, row
  // 0 is the entry for 50.
  static OvButton* buttonOfRow(ChargeRewardLayer* layer, int row) {
    return layer->getList()->getAllItemRenders()->at<OvListElementChargeReward>(row)->getButton();
  }
};

TEST_F(ChargeRewardTest, RowsFollowTheTotalAndTheServersStates) {
  struct Case {
    const char* name;
    int total;
    // One state per table entry; an entry with state 1 is already collected and has no row.
    const char* states;
    // What is missing to the next entry not yet reached: a total of 60 lies below 200, so 140
    // more; past the last entry it stays at 0 and does not go negative.
    std::string word;
    std::vector<Texts> rows;
  };
  const Case cases[] = {
      {"nothing topped up",
       0,
       "[0,0,0]",
       "1 more",
       {{"1", "First top-up", "Get", "-"}, {"50", "Top up 50", "Get", "-"}, {"200", "Top up 200", "Get", "-"}}},
      {"half way", 60, "[1,0,0]", "140 more", {{"50", "Top up 50", "Get", "touch"}, {"200", "Top up 200", "Get", "-"}}},
      {"above every entry",
       500,
       "[0,1,0]",
       "0 more",
       {{"1", "First top-up", "Get", "touch"}, {"200", "Top up 200", "Get", "touch"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    loginEventPlayer();
    ChargeRewardLayer* layer = openRewards(enterAnswer(c.total, c.states));
    ASSERT_TRUE(layer->isShowing());
    EXPECT_EQ(textOf("Word"), c.word);
    EXPECT_EQ(rows(layer), c.rows);
    // The next case logs in and opens a window of its own, so this one has to be gone first.
    PopupManager::getInstance()->removeAllPopup();
    step();
  }
}

// The list shown again from an answer without the total or the states keeps its rows: a total read as 0 would put
// every reward out of reach.
TEST_F(ChargeRewardTest, AnAnswerWithoutTheTotalOrTheStatesKeepsTheRows) {
  loginEventPlayer();
  ChargeRewardLayer* layer = openRewards(enterAnswer(60, "[1,0,0]"));
  const std::vector<Texts> shown = rows(layer);
  // Each answer lacks one of the two fields and carries the other, so either gap is tested alone.
  for (const char* answer :
       {R"([{"o":27000,"status":0,"data":[0,0,0]}])", R"([{"o":27000,"status":0,"chargeSum":60}])"}) {
    SCOPED_TRACE(answer);
    server.queueAnswer("27000", answer);
    const std::size_t before = server.requests().size();
    // Asks again from the open window, so the rows compared below are those the first answer
    // built.
    layer->HTTP_SEND_Enter();
    ASSERT_TRUE(awaitRequests(before + 1));
    EXPECT_EQ(textOf("Word"), "140 more");
    EXPECT_EQ(rows(layer), shown);
  }
}

TEST_F(ChargeRewardTest, CollectingTheLastOpenRewardClearsTheRedPoint) {
  loginEventPlayer();
  remind()->setChargeRewardRemind(true);
  ChargeRewardLayer* layer = openRewards(enterAnswer(60, "[1,0,0]"));
  takeShownByEnvelope();
  // An accepted collect makes the window ask for its states again, so both answers are queued and
  // two requests awaited.
  server.queueAnswer("27001", R"([{"o":27001,"status":0,"get":{"addGold":300}}])");
  server.queueAnswer("27000", enterAnswer(60, "[1,1,0]"));
  const std::size_t before = server.requests().size();
  // Row 0 is the entry for 50, since the first entry is collected; the query therefore names index
  // 1, the place in the table and not in the list.
  touchAt(centreOf(buttonOfRow(layer, 0)));
  ASSERT_TRUE(awaitRequests(before + 2));
  EXPECT_EQ(takeQueries(), (Texts{"o=27001&index=1", "o=27000"}));
  // The login's 1000 and the 300 of the answer.
  EXPECT_EQ(player()->getGold(), 1300);
  // The only entry left needs 200 and the total is 60, so nothing can be collected any more.
  EXPECT_FALSE(remind()->getFlag(kViewUpdateChargeReward));
  EXPECT_EQ(toasts(), Texts{"Collected"});
  // The collected reward leaves the list with the fresh states.
  EXPECT_EQ(rows(layer), (std::vector<Texts>{{"200", "Top up 200", "Get", "-"}}));
}

TEST_F(ChargeRewardTest, ARefusedCollectChangesNothing) {
  loginEventPlayer();
  remind()->setChargeRewardRemind(true);
  ChargeRewardLayer* layer = openRewards(enterAnswer(60, "[0,0,0]"));
  takeShownByEnvelope();
  // The refusal carries gold as well, so a window that ignored the status would show 1300 below.
  server.queueAnswer("27001", R"([{"o":27001,"status":3,"get":{"addGold":300}}])");
  const std::size_t before = server.requests().size();
  // With nothing collected, rows and table entries run alike: row 1 is index 1.
  touchAt(centreOf(buttonOfRow(layer, 1)));
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries(), Texts{"o=27001&index=1"});
  EXPECT_EQ(player()->getGold(), 1000);
  EXPECT_TRUE(remind()->getFlag(kViewUpdateChargeReward));
  EXPECT_EQ(rows(layer)[1], (Texts{"50", "Top up 50", "Get", "touch"}));
  // The opening's entries were taken before the touch, so these belong to the refused collect
  // alone.
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 27001 3"}));
}

TEST_F(ChargeRewardTest, TheFirstTopUpsRewardWaitsForRoomInTheBag) {
  // No room at all: no cards and no space.
  loginWith(R"([{"o":10001,"status":0,"systime":1709179200,"key":"k","uid":"77","nickname":"Aria","level":20,
    "EXP":0,"gold":1000,"maxAP":60,"AP":40,"cardLimit":0,"cards":[]}])");
  // A total of 60 makes the first row touchable, so only the full bag can hold the collect back.
  ChargeRewardLayer* layer = openRewards(enterAnswer(60, "[0,0,0]"));
  touchAt(centreOf(buttonOfRow(layer, 0)));
  step();
  EXPECT_TRUE(takeQueries().empty());
  // The suite writes no layout for the alert, so the problem reported for it is the sign that the
  // alert was asked for.
  EXPECT_EQ(takeProblems(), Texts{"layout _alertWindow.json is missing"}) << "the full bag is told in an alert";
  // Yes goes to the card package; no stays.
  layer->goToBag(Alert::kNo, nullptr);
  EXPECT_EQ(hubWindows(), Texts{"0 in 46"});
  layer->goToBag(Alert::kYes, nullptr);
  EXPECT_EQ(hubWindows(), (Texts{"0 in 46", "1 in 1"}));
  takeProblems();  // the package's layout is the card screens' suite's
}

}  // namespace
