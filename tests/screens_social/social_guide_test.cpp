// The arena's and the daily tasks' tutorial steps played through the tutorial engine: each points at the button its
// screen names, in a row of its list, and the tap there moves on and does what the button does.

#include <string>
#include <vector>

#include "kit/OvButton.h"
#include "kit/OvList.h"
#include "screens/social/DailyTaskPanel.h"
#include "screens/social/RankBattleLayer.h"
#include "support/screen/GuideSteps.h"
#include "tests/screens_social/RankScreenTest.h"

namespace {

using platform::ui::Widget;

class SocialGuideTest : public GuideStepTest<RankScreenTest> {};

// Eight opponents, more than the list shows at once; the player's own entry, of the best rank, is the last row and
// has no battle button.
TEST_F(SocialGuideTest, TheArenaScrollsToItsLastOpponentAndPointsAtItsBattleButton) {
  std::string opponents;
  for (int i = 1; i <= 8; ++i) {
    opponents += R"({"id":")" + std::to_string(30 + i) + R"(","userIcon":"head1","name":"P)" + std::to_string(i) +
                 R"(","level":20,"rate":40,"rank":)" + std::to_string(10 + i) + R"(,"times":9},)";
  }
  server.queueAnswer("20000", R"([{"o":20000,"status":0,"battletimes":3,"selfRank":30,"winrate":57,"buyTimes":1,)"
                              R"("buyPrice":"10","cdtime":0,"data":[)" +
                                  opponents + R"({"id":"77","name":"Aria","level":5,"rank":30}]}])");
  server.queueAnswer("15009", R"([{"o":15009,"status":99}])");
  const platform::Ref<RankBattleLayer> arena{RankBattleLayer::create()};
  // The row of the last opponent, once the list has scrolled to it.
  const auto lastOpponent = [&arena]() -> Widget* {
    for (OvListItemRender* row : listRows(arena->getList())) {
      if (static_cast<UserVO*>(row->getData())->uid == "38") return row->getChildByName("BattleButton");
    }
    return nullptr;
  };
  const std::vector<GuideStep> steps = {{"RankBattleLayer", 1, "", "", lastOpponent}};
  startSection(steps);
  open(arena.get(), kPanelRankBattle);
  settle();
  step();
  playSection(steps);
  Texts battles;
  for (const testserver::RecordedRequest& request : server.requests()) {
    if (request.query.find("o=15009") != std::string::npos) battles.push_back(request.query);
  }
  ASSERT_EQ(battles.size(), 1u);
  EXPECT_NE(battles[0].find("duid=38"), std::string::npos) << battles[0];
  takeShownByEnvelope();
  takeProblems();  // the battle screen's layouts are not among the test's files
}

TEST_F(SocialGuideTest, TheDailyTasksPointAtTheFirstRowsButtonAndItsTapClaims) {
  DataManager::getInstance()->loadTableFromText(
      "dailyTaskInfoXMLPath", rows("t", {"<tid>1</tid><desc>Win</desc><val>10</val><prizeFix>2,100</prizeFix>",
                                         "<tid>2</tid><desc>Fight</desc><val>5</val><prizeFix>2,20</prizeFix>"}));
  const std::string tasks =
      R"([{"o":32000,"status":0,"data":[{"id":"2","progress":1,"status":0,"level":1},)"
      R"({"id":"1","progress":12,"status":1,"level":1}],"extra":{"id":"9","cm":0,"tt":5,"status":0}}])";
  server.queueAnswer("32000", tasks);
  server.queueAnswer("32001", R"([{"o":32001,"status":0,"addGold":100,"taskAllDone":0}])");
  server.queueAnswer("32000", tasks);
  const platform::Ref<DailyTaskPanel> panel{DailyTaskPanel::create()};
  const auto firstRow = [&panel]() -> Widget* {
    const std::vector<OvListItemRender*> rows = listRows(panel->getList());
    return rows.empty() ? nullptr : rows[0]->getChildByName("RewardButton");
  };
  const std::vector<GuideStep> steps = {{"DailyTaskPanel", 1, "", "", firstRow}};
  startSection(steps);
  open(panel.get(), kPanelDailyTask);
  settle();
  step();
  playSection(steps);
  EXPECT_EQ(player()->getGold(), 1100);
  takeShownByEnvelope();
  takeProblems();  // the icons are not among the test's files
}

}  // namespace
