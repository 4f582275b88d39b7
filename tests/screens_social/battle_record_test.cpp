/*
 * Drives the battle record list and the ranked arena against a scripted server and checks what the
 * rows show and which requests their buttons send. The order is the same throughout: queue the
 * answer, open the screen, drain the opening query, then touch a button and compare the queries
 * that follow. Battle starts and replays are answered with a refusal, so a test ends at the
 * request and never needs a running battle. The arena suite builds on the record suite to share
 * that refusal helper.
 */
#include <string>
#include <vector>

#include "data/RemindFunction.h"
#include "platform/ui/ImageView.h"
#include "screens/social/BattleRecordLayer.h"
#include "screens/social/RankBattleLayer.h"
#include "tests/screens_social/RankScreenTest.h"

namespace {

// Three records: a win the player started, a loss from a challenger, and a battle against uid "0".
const std::string kRecords = R"([{"o":20002,"data":[
  {"uid":"31","bid":501,"t":1709179200,"name":"Bo","bt":1,"isWin":1,"r":2},
  {"uid":"32","bid":502,"t":1709179200,"name":"Cy","bt":2,"isWin":0,"r":-3},
  {"uid":"0","bid":503,"t":1709179200,"name":"Dee","bt":2,"isWin":0,"r":0}]}])";

class BattleRecordTest : public RankScreenTest {
 protected:
  // The answer is queued before the screen opens because opening is what sends 20002. The chances
  // are set before that too, as they decide later whether a revenge may start. Taking the opening
  // query here leaves the tests with nothing but the queries of their own touches.
  BattleRecordLayer* openRecords(int chances, const std::string& answer = kRecords) {
    server.queueAnswer("20002", answer);
    BattleRecordLayer* records = BattleRecordLayer::create();
    records->setChances(chances);
    mark();
    open(records, kPanelBattleRecord);
    EXPECT_TRUE(awaitOne());
    EXPECT_EQ(takeQueries(), Texts{"o=20002"});
    return records;
  }
  // What a battle start or replay sent to the server; the server refuses it, so the battle screen stays away. The
  // battle screen is built without its layouts, which are not this suite's, and says so.
  Texts battleQueries(const std::string& code, const std::function<void()>& action) {
    // For code "15009" this builds [{"o":15009,"status":1}]; the non-zero status is the refusal.
    server.queueAnswer(code, R"([{"o":)" + code + R"(,"status":1}])");
    mark();
    action();
    EXPECT_TRUE(awaitOne());
    takeShownByEnvelope();
    takeProblems();
    return takeQueries();
  }
};

TEST_F(BattleRecordTest, RowsShowTheOutcomeDateDirectionAndRankChange) {
  // Raised first, so that the flag found down after opening proves that opening the records
  // lowered it.
  RemindFunction::getInstance()->setRankRemind(true);
  BattleRecordLayer* records = openRecords(3);
  EXPECT_FALSE(RemindFunction::getInstance()->getFlag(kViewUpdateRankBattle));
  const std::vector<OvListItemRender*> rows = listRows(records->getList());
  ASSERT_EQ(rows.size(), 3u);
  // Expected rows in the order of kRecords. bt 1 reads "challenged Bo" and bt 2 "was Cy
  // challenged"; r of 2, -3 and 0 gives "up 2", "down 3" and "kept", the sign choosing word and
  // colour. Uid "0" has nobody to fight back, so its revenge button is hidden.
  struct Case {
    std::string icon, name, rank;
    platform::Color colour;
    bool revenge;
  } cases[] = {
      {"win.png", "challenged Bo", "up 2", {127, 0, 0}, true},
      {"lose.png", "was Cy challenged", "down 3", {0, 127, 0}, true},
      {"lose.png", "was Dee challenged", "kept", {255, 255, 255}, false},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(rows[i]->getChild<platform::ui::ImageView>("ResultIcon")->getTextureFile(), c.icon) << i;
    // The timestamp is 04:00 UTC on the leap day, so the date holds in time zones from UTC-4
    // eastwards.
    EXPECT_EQ(textIn(rows[i], "TimeTF"), "29 Feb 2024") << i;
    EXPECT_EQ(textIn(rows[i], "NameTF"), c.name) << i;
    EXPECT_EQ(textIn(rows[i], "RankTF"), c.rank) << i;
    const platform::Color colour = rows[i]->getChildByName("RankTF")->getColor();
    // Compared as three ints so that a failure prints the channel values.
    EXPECT_EQ(std::vector<int>({colour.r, colour.g, colour.b}), std::vector<int>({c.colour.r, c.colour.g, c.colour.b}))
        << i;
    EXPECT_EQ(shownIn(rows[i], "RevengeButton"), c.revenge) << i;
  }
  takeProblems();  // the result icons are not among the test's files
}

TEST_F(BattleRecordTest, AnAnswerWithoutDataLeavesTheListEmptyAndClearsTheRedPoint) {
  RemindFunction::getInstance()->setRankRemind(true);
  BattleRecordLayer* records = openRecords(3, R"([{"o":20002,"status":5}])");
  EXPECT_TRUE(listRows(records->getList()).empty());
  EXPECT_FALSE(RemindFunction::getInstance()->getFlag(kViewUpdateRankBattle));
}

TEST_F(BattleRecordTest, ARevengeStartsARankedBattleAgainstTheRecordsPlayer) {
  BattleRecordLayer* records = openRecords(1);
  takeProblems();
  OvListItemRender* second = listRows(records->getList())[1];
  // duid is the uid of the touched record, here Cy's 32, and f=0 is a start without a cool-down
  // skip.
  EXPECT_EQ(battleQueries("15009", [&] { touchIn(second, "RevengeButton"); }), Texts{"o=15009&type=7&duid=32&f=0"});
}

TEST_F(BattleRecordTest, WithoutBattlesLeftARevengeOnlyToasts) {
  BattleRecordLayer* records = openRecords(0);
  takeProblems();
  // The first record has a revenge button, so it is the zero chances alone that stop the request.
  touchIn(listRows(records->getList())[0], "RevengeButton");
  EXPECT_EQ(toasts(), Texts{"No fights left"});
  EXPECT_TRUE(takeQueries().empty());
}

TEST_F(BattleRecordTest, AReplayAsksTheBattleScreenForTheStoredBattle) {
  // Zero chances on purpose: a replay uses up no battle. The third record shows that one without a
  // revenge button can still be replayed, by its bid.
  BattleRecordLayer* records = openRecords(0);
  takeProblems();
  OvListItemRender* third = listRows(records->getList())[2];
  EXPECT_EQ(battleQueries("15003", [&] { touchIn(third, "ReplayButton"); }), Texts{"o=15003&bid=503&btype=7"});
}

// Opponents 31 (rank 15) and 32 (rank 3), with the cool-down and the battles left of the case.
std::string arenaAnswer(int battles, int coolDown) {
  return R"([{"o":20000,"status":0,"battletimes":)" + std::to_string(battles) + R"(,"selfRank":12,"cdtime":)" +
         std::to_string(coolDown) + R"(,"data":[{"id":"31","name":"Bo","rank":15},{"id":"32","name":"Cy","rank":3}]}])";
}

class RankedBattleStartTest : public BattleRecordTest {
 protected:
  // Leaves no queries or problems behind, so a later takeQueries() shows just what the touched row
  // sent.
  RankBattleLayer* openArena(int battles, int coolDown) {
    server.queueAnswer("20000", arenaAnswer(battles, coolDown));
    arena = RankBattleLayer::create();
    mark();
    open(arena.get(), kPanelRankBattle);
    EXPECT_TRUE(awaitOne());
    takeQueries();
    takeProblems();
    return arena;
  }
  // Rows stand by rank, not in the order of the answer: row(0) is 32 with rank 3 and row(1) is 31
  // with rank 15. The list is read anew on every call, so no row pointer outlives a rebuild.
  OvListItemRender* row(int index) { return listRows(arena->getList())[index]; }

  // The reference keeps the layer alive for as long as the test reads its rows, whatever the
  // popups do with it.
  platform::Ref<RankBattleLayer> arena;
};

TEST_F(RankedBattleStartTest, ABattleStartsAtOnceWithoutACoolDown) {
  openArena(2, 0);
  EXPECT_EQ(battleQueries("15009", [&] { touchIn(row(1), "BattleButton"); }), Texts{"o=15009&type=7&duid=31&f=0"});
}

TEST_F(RankedBattleStartTest, DuringTheCoolDownTheBattleStartsOnlyOnceThePlayerAgreesToSkipIt) {
  openArena(2, 300);
  touchIn(row(0), "BattleButton");
  EXPECT_EQ(textOf("ContentTF"), "Skip the wait?");
  // Nothing may go out while the question is open; agreeing then sends the same start with f=1.
  EXPECT_TRUE(takeQueries().empty());
  EXPECT_EQ(battleQueries("15009", [&] { touch("AlertYesButton"); }), Texts{"o=15009&type=7&duid=32&f=1"});

  // The refused start has left the row usable, so the question can come up again; this time No
  // must send nothing, and the step gives a stray request time to appear.
  touchIn(row(0), "BattleButton");
  touch("AlertNoButton");
  step(1);
  EXPECT_TRUE(takeQueries().empty());
}

TEST_F(RankedBattleStartTest, WithoutBattlesLeftNothingStarts) {
  // No cool-down here, so the missing battles are the one reason for the refusal.
  openArena(0, 0);
  touchIn(row(0), "BattleButton");
  EXPECT_EQ(toasts(), Texts{"No fights left"});
  EXPECT_TRUE(takeQueries().empty());
}

}  // namespace
