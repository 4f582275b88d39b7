/*
 * Plays the worship panel of the events screens against a scripted server and checks what it shows
 * and what it sends. The tests log a player in, queue the answers and open the panel through the
 * helpers, which wait for the request the opening sends. They then touch widgets by name and read
 * back the queries, the player's energy and the texts shown. Answers are queued before the touch
 * that asks for them, because one touch can lead to two requests. Request counts are totals, so a
 * test notes the count before it acts and waits for that number plus what it expects.
 */
#include "kit/OvText.h"
#include "kit/OvTimer.h"
#include "kit/UIAnimatedText.h"
#include "screens/events/HuodongWorshipPanel.h"
#include "screens/social/OtherPlayerLayer.h"
#include "tests/screens_events/EventScreenTest.h"

namespace {

class WorshipTest : public EventScreenTest {
 protected:
  // The three leaders, with the cool-downs ending at those offsets from now.
  std::string boards(int cd0, int cd1, int cd2) const {
    // The offsets become absolute times, as the panel takes them: now() + 100 is a cool-down with
    // 100 seconds left, now() + 0 one that has just ended. The other values differ from board to
    // board, so that a text landing on the wrong board is noticed.
    return R"([{"o":40000,"status":0,
      "rank":{"l":"31","p":"100","n":"Ann","uid":"u1","r":"12","c":"3"},
      "endless":{"l":"28","p":"200","n":"Bob","uid":"u2","w":7,"c":"9"},
      "explore":{"l":"25","p":"300","n":"Cid","uid":"u3","ps":1210,"c":"4"},
      "cd":[)" +
           std::to_string(now() + cd0) + "," + std::to_string(now() + cd1) + "," + std::to_string(now() + cd2) + "]}]";
  }
  HuodongWorshipPanel* openWorship(const std::string& answer) {
    server.queueAnswer("40000", answer);
    // Taken before the panel opens, since the opening itself sends the reading of the boards;
    // counted afterwards, the wait would be for a request that never comes.
    const std::size_t before = server.requests().size();
    auto* panel = open(HuodongWorshipPanel::create(), kPanelHuodong);
    awaitRequests(before + 1);
    return panel;
  }
  // Each board: worship button shown, or the running clock's seconds.
  static Texts buttons() {
    // The worship button is asked for first, so a board showing both would read as "worship". Mind
    // the two spellings: "WorshipButton_1" has an underscore, "TimeButton1" has none.
    Texts shown;
    for (int i = 1; i <= 3; ++i) {
      const std::string n = std::to_string(i);
      shown.push_back(isShown("WorshipButton_" + n) ? "worship" : isShown("TimeButton" + n) ? "cooling" : "none");
    }
    return shown;
  }
  // The text of the last floating reward and where it started.
  static std::pair<std::string, float> floating(HuodongWorshipPanel* panel) {
    // New rows are added at the end, so the last child is the latest reward. An empty text stands
    // both for no row at all and for a row without an OvText.
    const auto& items = panel->getFloatingText()->getChildren();
    if (items.empty()) return {"", 0};
    auto* row = dynamic_cast<platform::ui::Widget*>(items.back().get());
    for (const auto& part : row->getChildren()) {
      if (auto* text = dynamic_cast<OvText*>(part.get())) return {text->getText(), row->getPosition().x};
    }
    return {"", 0};
  }
};

TEST_F(WorshipTest, ShowsTheThreeLeadersAndTheirCoolDowns) {
  loginEventPlayer();
  HuodongWorshipPanel* panel = openWorship(boards(100, -5, 0));
  EXPECT_EQ(takeQueries(), Texts{"o=40000"});
  EXPECT_EQ((Texts{textOf("LvTF_1"), textOf("PlayName_2"), textOf("PlayName_3")}), (Texts{"31", "Bob", "Cid"}));
  // Rank as a percentage, endless wins, the explore point as chapter-point; the second values as they come.
  Texts values;
  // The six words run through the boards twice: 8 to 10 are the first values of boards 1 to 3, 11
  // to 13 their second ones. The explore point 1210 is split into chapter 12 and point 10, giving
  // "12-10".
  for (int i = 8; i <= 13; ++i) values.push_back(textOf("Word_" + std::to_string(i)));
  EXPECT_EQ(values, (Texts{"12%", "7", "12-10", "3", "9", "4"}));
  EXPECT_EQ(panel->getUserId(2), "u3");
  // A cool-down in the past or now leaves the worship button.
  EXPECT_EQ(buttons(), (Texts{"cooling", "worship", "worship"}));
  EXPECT_EQ(panel->getClock(0)->getTime(), 100);
  EXPECT_TRUE(panel->getClock(0)->isRunning());
  EXPECT_FALSE(panel->getClock(1)->isRunning());
}

TEST_F(WorshipTest, WorshipGivesTheAPAndCoolsThatBoardDown) {
  struct Case {
    const char* name;
    int answeredAP;
    std::string floating;
  };
  // The answer's AP is the new total and the floating text is its difference from the 40 the
  // player logged in with: 45 gives "+5", 40 gives "0" without a sign, 37 gives "-3".
  const Case cases[] = {{"gain", 45, "+5"}, {"none", 40, "0"}, {"loss", 37, "-3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    loginEventPlayer(20, 40);
    HuodongWorshipPanel* panel = openWorship(boards(0, 0, 0));
    takeQueries();
    takeShownByEnvelope();
    server.queueAnswer("40001", R"([{"o":40001,"status":0,"AP":)" + std::to_string(c.answeredAP) + R"(,"cd":)" +
                                    std::to_string(now() + 60) + "}]");
    server.queueAnswer("40000", boards(0, 0, 60));
    const std::size_t before = server.requests().size();
    touch("WorshipButton_3");
    // The buttons are numbered from 1 and the query's index from 0, so "WorshipButton_3" sends
    // i=2.
    ASSERT_TRUE(awaitRequests(before + 2));
    // The boards are read again after the reward.
    EXPECT_EQ(takeQueries(), (Texts{"o=40001&i=2", "o=40000"}));
    EXPECT_EQ(player()->getAP(), c.answeredAP);
    EXPECT_EQ(floating(panel), std::make_pair(c.floating, 440.f));
    EXPECT_EQ(buttons(), (Texts{"worship", "worship", "cooling"}));
    // The entry "error 40001 0" carries status 0, so on its own it is no sign of a refusal.
    EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 40001 0", "busy", "idle"}));
    PopupManager::getInstance()->removeAllPopup();
    step();
  }
}

// Energy the answer leaves out, or sends as something other than a number, stays: read as 0 it would block fights.
TEST_F(WorshipTest, AWorshipAnswerWithoutItsAPKeepsTheEnergy) {
  struct Case {
    const char* name;
    // The member brings its own trailing comma, which keeps the answer valid JSON when it is left
    // out.
    const char* ap;  // the answer's "AP" member, "" for none
    int expected;
    std::string floating;
  };
  const Case cases[] = {{"no AP", "", 40, ""},
                        {"an AP that is an object", R"("AP":{},)", 40, ""},
                        {"an AP that is a text of letters", R"("AP":"many",)", 40, ""},
                        {"an AP that is the text of a number", R"("AP":"45",)", 45, "+5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    loginEventPlayer(20, 40);
    HuodongWorshipPanel* panel = openWorship(boards(0, 0, 0));
    takeQueries();
    server.queueAnswer(
        "40001", R"([{"o":40001,"status":0,)" + std::string(c.ap) + R"("cd":)" + std::to_string(now() + 60) + "}]");
    server.queueAnswer("40000", boards(0, 0, 60));
    const std::size_t before = server.requests().size();
    touch("WorshipButton_3");
    ASSERT_TRUE(awaitRequests(before + 2));
    EXPECT_EQ(player()->getAP(), c.expected);
    // Where the energy stays as it was for want of a number there is no floating text either,
    // unlike an answered 40, which floats "0". The board still cools down in all four cases.
    EXPECT_EQ(floating(panel).first, c.floating);
    EXPECT_EQ(buttons(), (Texts{"worship", "worship", "cooling"}));
    PopupManager::getInstance()->removeAllPopup();
    step();
  }
}

TEST_F(WorshipTest, RefusalsChangeNothing) {
  loginEventPlayer(20, 40);
  HuodongWorshipPanel* panel = openWorship(boards(0, 0, 0));
  takeQueries();
  takeShownByEnvelope();

  // The refusal carries an AP of 99 and a cool-down on purpose: taking either in spite of status 2
  // would show in the energy or the buttons.
  server.queueAnswer("40001", R"([{"o":40001,"status":2,"AP":99,"cd":)" + std::to_string(now() + 60) + "}]");
  const std::size_t before = server.requests().size();
  touch("WorshipButton_1");
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries(), Texts{"o=40001&i=0"}) << "no second reading of the boards";
  EXPECT_EQ(player()->getAP(), 40);
  EXPECT_EQ(buttons(), (Texts{"worship", "worship", "worship"}));
  EXPECT_EQ(panel->getFloatingText()->getLiveCount(), 0);

  // A refused reading keeps the last boards.
  server.queueAnswer("40000", R"([{"o":40000,"status":5}])");
  panel->refresh();
  // Still counted from the number noted before the touch: one request for the refused worship, one
  // for this refresh.
  ASSERT_TRUE(awaitRequests(before + 2));
  EXPECT_EQ(textOf("PlayName_1"), "Ann");
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 40001 2", "busy", "idle", "error 40000 5"}));
}

TEST_F(WorshipTest, ALeadersHeadOpensTheirProfile) {
  loginEventPlayer();
  HuodongWorshipPanel* panel = openWorship(boards(0, 0, 0));
  takeQueries();
  server.queueAnswer("23009", R"([{"o":23009,"status":1}])");
  const std::size_t before = server.requests().size();
  touch("PlayHead_2");
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(hubWindows(), (Texts{"0 in 62", "24 in 62"})) << "the profile, in the events' queue";
  EXPECT_EQ(takeQueries(), Texts{"o=23009&f=u2"});
  EXPECT_EQ(panel->getProfile()->getUserId(), "u2");
  takeProblems();  // the profile's own layout is not the concern here
}

TEST_F(WorshipTest, StaysClosedBelowItsLevel) {
  loginEventPlayer(10);
  // A refused panel is let go.
  const platform::Weak<HuodongWorshipPanel> panel{HuodongWorshipPanel::create()};
  open(panel.get(), kPanelHuodong);
  // Either outcome will do, the panel destroyed or merely not showing. The weak pointer lets the
  // test ask without keeping the panel alive itself.
  EXPECT_TRUE(!panel.get() || !panel.get()->isShowing());
  EXPECT_EQ(toasts(), Texts{"Opens at level 15"});
  EXPECT_TRUE(takeQueries().empty());
}

}  // namespace
