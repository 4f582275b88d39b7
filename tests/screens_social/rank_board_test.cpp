/*
 * Opens the rank board and its reward list and checks the rows they show against known data. The
 * reward test reads the prize table that SetUp() loads from text, while the board tests read an
 * answer queued on the local server. That answer has to be queued before the layer opens, because
 * the server picks it when the request arrives. The tap test goes on to a second request, for the
 * player whose head was touched.
 */
#include <string>
#include <vector>

#include "data/ItemVO.h"
#include "platform/ui/ImageView.h"
#include "screens/social/RankBoardLayer.h"
#include "screens/social/RankBoardRewardLayer.h"
#include "tests/screens_social/RankScreenTest.h"

namespace {

class RankBoardTest : public RankScreenTest {
 protected:
  // The 50 row stands first in the text, so the ascending bounds the reward test expects can't
  // come from the order of the rows.
  void SetUp() override {
    RankScreenTest::SetUp();
    // Bounds 1, 2, 3, 10 and 50; each row's gold is its bound times 100, the 50 row adds 5 diamonds.
    DataManager::getInstance()->loadTableFromText(
        "rankPrizeXMLPath",
        rows("r", {"<rank>50</rank><prizeFix>2,5000&amp;6,5</prizeFix>", "<rank>1</rank><prizeFix>2,100</prizeFix>",
                   "<rank>2</rank><prizeFix>2,200</prizeFix>", "<rank>3</rank><prizeFix>2,300</prizeFix>",
                   "<rank>10</rank><prizeFix>2,1000</prizeFix>"}));
  }
  // "type count" of each item of a list.
  static Texts items(OvList* list) {
    Texts shown;
    for (platform::Object* object : *list->getDataProvider()) {
      auto* item = static_cast<ItemVO*>(object);
      shown.push_back(std::to_string(item->getObjectType()) + " " + std::to_string(item->getCount()));
    }
    return shown;
  }
};

TEST_F(RankBoardTest, TheRewardRowsAreRanksOneToTenByTheFirstBoundThatCoversThem) {
  RankBoardRewardLayer* prizes = open(RankBoardRewardLayer::create(), kPanelRankBoardReward);
  std::vector<int> bounds;
  for (platform::Object* object : *prizes->getList()->getDataProvider()) {
    bounds.push_back(static_cast<RankPrizeData*>(object)->prize->rank);
  }
  // Rank 4 is past bound 3, so 10 is the first bound that covers it, and so on up to rank 10. The
  // 50 row covers none of the ten.
  EXPECT_EQ(bounds, (std::vector<int>{1, 2, 3, 10, 10, 10, 10, 10, 10, 10}));
  const std::vector<OvListItemRender*> rows = listRows(prizes->getList());
  ASSERT_GE(rows.size(), 4u);
  // The language's pattern gets the rank's own text as its argument.
  EXPECT_EQ(textIn(rows[0], "RankTF"), "Place first");
  // rows[3] is rank 4, yet it shows the text and icon of its bound, 10.
  EXPECT_EQ(textIn(rows[3], "RankTF"), "Place tenth");
  EXPECT_EQ(rows[3]->getChild<platform::ui::ImageView>("RankIcon")->getTextureFile(), "rank_10.png");
  EXPECT_EQ(items(static_cast<RankBoardRewardListItemRender*>(rows[1])->getPrizeList()), Texts{"2 200"});

  // 37 lies between the bounds 10 and 50, so the 50 row pays, with both of its items; 51 is one
  // past the last bound.
  prizes->setMyRank(37);
  EXPECT_EQ(textOf("myrank"), "37");
  EXPECT_EQ(items(prizes->getPrizeList()), (Texts{"2 5000", "6 5"}));
  prizes->setMyRank(51);
  EXPECT_TRUE(items(prizes->getPrizeList()).empty()) << "beyond every bound";
  takeProblems();  // the icons are not among the test's files
}

TEST_F(RankBoardTest, TheBoardListsThePlayersAsSentAndOpensAProfileFromAHead) {
  server.queueAnswer("20003", R"([{"o":20003,"data":[
    {"uid":"31","userIcon":"knight_1","name":"Bo","level":20,"rate":57,"rank":1,"times":9},
    {"uid":"32","userIcon":"x","name":"Cy","level":8,"rate":12,"rank":2,"times":3}]}])");
  RankBoardLayer* board = RankBoardLayer::create();
  mark();
  open(board, kPanelRankBoard);
  ASSERT_TRUE(awaitOne());
  board->setMyRank(12, 57);
  EXPECT_EQ(textOf("myWinRateTF"), "57%");
  const std::vector<OvListItemRender*> rows = listRows(board->getList());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(textIn(rows[0], "NameTF"), "Bo");
  EXPECT_EQ(textIn(rows[0], "WinRateTF"), "Wins:57%");
  EXPECT_EQ(textIn(rows[0], "BattleTimeTF"), "Fights:9");
  EXPECT_EQ(rows[1]->getChild<platform::ui::ImageView>("RankIcon")->getTextureFile(), "rank_2.png");
  takeQueries();

  server.queueAnswer("23009", R"([{"o":23009,"status":1}])");
  mark();
  // The second row holds uid 32, which the profile request must carry as "f".
  touchIn(rows[1], "HeadIcon");
  ASSERT_TRUE(awaitOne());
  EXPECT_EQ(hubWindows(), (Texts{"52 in 52", "24 in 52"}));
  EXPECT_EQ(takeQueries(), Texts{"o=23009&f=32"});
  takeShownByEnvelope();
  takeProblems();
}

TEST_F(RankBoardTest, AnAnswerWithoutDataLeavesTheBoardEmpty) {
  server.queueAnswer("20003", R"([{"o":20003}])");
  RankBoardLayer* board = RankBoardLayer::create();
  mark();
  open(board, kPanelRankBoard);
  // The list is empty before the answer too, so the check means something only after it has come.
  ASSERT_TRUE(awaitOne());
  EXPECT_TRUE(listRows(board->getList()).empty());
  EXPECT_EQ(takeQueries(), Texts{"o=20003"});
}

}  // namespace
