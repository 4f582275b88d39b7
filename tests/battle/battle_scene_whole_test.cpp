// A whole battle through the scene on the real engine: auto-fight for both sides, the record upload and the way out.

#include <map>

#include <algorithm>
#include "support/battle/BattleSceneFixture.h"

namespace {

class WholeBattle : public BattleSceneFixture {};

std::map<std::string, int> boardHp() {
  std::map<std::string, int> hp;
  for (const auto& object : *BattleScene::getInstance()->getBattleField()->getAliveCards()) {
    const CardVO* card = static_cast<CardView*>(object.get())->getVO();
    hp[card->ucid] = card->getHp();
  }
  return hp;
}

std::map<std::string, int> engineHp(const Battle& battle) {
  std::map<std::string, int> hp;
  for (const Card* card : battle.AIGetAllCards()) hp[std::to_string(card->id)] = card->hp;
  return hp;
}

TEST_F(WholeBattle, AutoFightForBothSidesReachesTheEndUploadsOnceAndLeaves) {
  startBattle(kLesson);
  ASSERT_EQ(OvSceneManager::sharedManager()->getCurrentLayer(), battleScene());
  platform::NotificationCenter::getInstance()->postNotification("autoFightNotification");
  ASSERT_TRUE(playUntilResult());

  // The whole log went up once; the board ended as the engine did.
  ASSERT_TRUE(awaitRequests(2));
  play(2);
  const auto requests = server.requests();
  ASSERT_EQ(std::count_if(requests.begin(), requests.end(), [](const auto& r) { return r.code == "15010"; }), 1);
  ASSERT_NE(battleScene()->getBattle(), nullptr);
  EXPECT_EQ(boardHp(), engineHp(*battleScene()->getBattle()));

  // The result panel is up in the result queue; closing it leaves the battle.
  OvPanel* panel = PopupManager::getInstance()->getLastPanelFromQueue(kPanelBattleResults);
  ASSERT_NE(panel, nullptr);
  panel->beforeHide();
  step();
  step();
  EXPECT_EQ(battleScene()->getBattle(), nullptr);
  EXPECT_NE(OvSceneManager::sharedManager()->getCurrentLayer(), battleScene());
  takeLog();
}

}  // namespace

namespace {

// The example battles, each to its end: the board ends as the engine does.
class ExampleBattles : public BattleSceneFixture, public testing::WithParamInterface<const char*> {};

TEST_P(ExampleBattles, TheBoardEndsAsTheEngineDoes) {
  const auto text = files()->readFile(std::string(OV_EXAMPLES_DIR "/battles/") + GetParam());
  ASSERT_TRUE(text.has_value());
  startBattle(*text, BATTLE_TYPE_CAMPAIGN, "101", "x");
  platform::NotificationCenter::getInstance()->postNotification("autoFightNotification");
  ASSERT_TRUE(playUntilResult(3600));
  ASSERT_NE(battleScene()->getBattle(), nullptr);
  EXPECT_EQ(boardHp(), engineHp(*battleScene()->getBattle()));
  takeLog();
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleBattles,
                         testing::Values("three-a-side.json", "six-a-side.json", "full-board.json",
                                         "dragons-and-elementals.json", "badlands.json"));

}  // namespace
