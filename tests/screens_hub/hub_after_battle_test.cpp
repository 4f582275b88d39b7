// What the hub does when a battle returns to it: the boss and turn-card screens hear of the battles they started.

#include "HubTest.h"
#include "support/battle/BattleSceneFixture.h"
#include "support/client/ClientLayouts.h"

namespace {

class HubAfterBattleTest : public BattleSceneFixture {
 protected:
  void SetUp() override {
    BattleSceneFixture::SetUp();
    writeLayout(MainLayer::kLayoutFile, client_layouts::hubLayout());
    for (const auto& [name, content] : client_layouts::battleLayouts()) writeResource(name, content);
    server.setAnswer("19000", R"([{"o":19000,"data":[]}])");
    server.setAnswer("10010", R"([{"o":10010,"status":0,"systime":1709179200,"AP":40,"APRefreshTime":100}])");
    server.setAnswer("15010", R"([{"status":0,"addGold":10}])");
    RemindFunction::getInstance()->setHasSignedIn(true);
    show(OvLayer::create(), kSceneLogin);
    show(MainLayer::create(), kSceneMain);
    settle();
    takeLog();
  }

  static MainLayer* hub() { return dynamic_cast<MainLayer*>(OvSceneManager::sharedManager()->getCurrentLayer()); }

  // Fights the battle by auto-fight and closes its result popup, as its close button does, or by a touch on that
  // widget of the popup; true once back in the hub.
  bool fightAndReturn(const std::string& battle, BattleType type, const char* closeWith = nullptr) {
    startBattle(battle, type, "3", "21:101");
    platform::NotificationCenter::getInstance()->postNotification("autoFightNotification");
    if (!playUntilResult()) return false;
    record = battleScene()->battleRecordSerialize();
    settle();
    play(3);
    OvPanel* result = PopupManager::getInstance()->getLastPanelFromQueue(kPanelBattleResults);
    if (!result) return false;
    if (closeWith) {
      touchWidget(result->getChildByName(closeWith));
    } else {
      result->beforeHide();
    }
    step();
    step();
    return hub() != nullptr;
  }

  std::string record;  // the last battle's log, as uploaded
  Texts heard;
  // By name: the turn-card game's header and the battle board's both declare a CardStatus of their own.
  platform::Ref<NotificationLog> boss{
      platform::make<NotificationLog>(heard, std::initializer_list<const char*>{"bossFightWinNotification"})};
  platform::Ref<NotificationLog> devil{
      platform::make<NotificationLog>(heard, std::initializer_list<const char*>{"devilFightWinNotification"})};
};

TEST_F(HubAfterBattleTest, TheBossHearsOfEveryBattleAndTheTurnCardGameOfWonOnes) {
  struct Case {
    const char* name;
    const char* battle;
    BattleType type;
    const char* heard;  // empty for none
  };
  const Case cases[] = {
      {"won boss battle", kLesson, BATTLE_TYPE_ACTIVITY_BOSS, "bossFightWinNotification"},
      {"lost boss battle", kLosing, BATTLE_TYPE_ACTIVITY_BOSS, "bossFightWinNotification"},
      {"won turn-card monster", kLesson, BATTLE_TYPE_TURN_CARD_MONSTER, "devilFightWinNotification"},
      {"lost turn-card monster", kLosing, BATTLE_TYPE_TURN_CARD_MONSTER, ""},
      {"won campaign battle", kLesson, BATTLE_TYPE_CAMPAIGN, ""},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    heard.clear();
    ASSERT_TRUE(fightAndReturn(withType(row.battle, row.type), row.type));
    EXPECT_EQ(battleScene()->getBattleResult(), std::string_view(row.battle) == kLesson ? 1 : 2);
    EXPECT_EQ(heard, *row.heard ? Texts{row.heard} : Texts{});
  }
  takeLog();
  takeShownByEnvelope();
}

TEST_F(HubAfterBattleTest, AReplayReturnsToTheHubWithoutTellingAnyone) {
  ASSERT_TRUE(fightAndReturn(withType(kLesson, 4), BATTLE_TYPE_ACTIVITY_BOSS));
  heard.clear();
  server.queueAnswer("15003", R"([{"status":0,"log":[)" + withType(kLesson, 4, R"("auid":"77","duid":"3",)") + "," +
                                  record.substr(1) + "}]");
  const std::size_t sent = server.requests().size();
  battleScene()->request4WatchBattleReplay(5, BATTLE_TYPE_ACTIVITY_BOSS);
  ASSERT_TRUE(awaitRequests(sent + 1));
  ASSERT_TRUE(battleScene()->isReplay());
  for (int i = 0; i < 600 && !hub(); ++i) play(0.1f);
  ASSERT_NE(hub(), nullptr);
  EXPECT_EQ(heard, Texts{});
  takeLog();
  takeShownByEnvelope();
}

// A suggestion chosen on the defeat popup opens, back in the hub, the panel it names: the cards' package for the two
// card suggestions, the spells for the third.
TEST_F(HubAfterBattleTest, TheSuggestionChosenAfterADefeatOpensItsPanel) {
  struct Case {
    const char* name;
    const char* touched;
    int panel;  // 0 for none
  };
  const Case cases[] = {
      {"closed", "CloseBtn", 0},
      {"skill level-up", "Button_1", kPanelPlayerPackage},
      {"power-up", "Button_2", kPanelPlayerPackage},
      {"spells", "Button_3", kPanelMagic},
  };
  player()->setLevel(99);  // every suggestion open
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(fightAndReturn(withType(kLosing, BATTLE_TYPE_CAMPAIGN), BATTLE_TYPE_CAMPAIGN, row.touched));
    settle();
    PopupManager* popups = PopupManager::getInstance();
    EXPECT_EQ(popups->getOpenQueues(), row.panel ? std::vector<int>{row.panel} : std::vector<int>{});
    if (row.panel) {
      EXPECT_EQ(popups->getShowingPanel(row.panel), hub()->getKeptPanel(static_cast<PanelName>(row.panel)));
    }
    popups->removeAllPopup();
  }
  takeLog();
  takeShownByEnvelope();
}

}  // namespace
