// Starting a battle: the begin answer by status, the price confirmation and what the battle's set-up derives from
// its type and ids.

#include <functional>

#include "battle/BattleSceneHud.h"
#include "data/ExploreFunction.h"
#include "engine/Battle.h"
#include "engine/Location.h"
#include "support/battle/BattleSceneFixture.h"
#include "support/client/Probe.h"

namespace {

// An own card at cell 21 and an enemy at cell 2.
constexpr char kOwnCard[] =
    R"({"ucid":101,"uid":1,"cid":5,"index":21,"open":1,"level":1,"star":5,"hp":224,"hpLimit":320,"atk":80})";
constexpr char kEnemyCard[] =
    R"({"ucid":201,"uid":2,"cid":12,"index":2,"open":1,"level":1,"star":5,"hp":238,"hpLimit":340,"atk":100})";

class BattleStart : public BattleSceneFixture {
 protected:
  // Starts a battle with recording callbacks and the answer given.
  void begin(const std::string& answer, const std::string& formation = "x") {
    server.queueAnswer("15009", answer);
    const std::size_t before = server.requests().size();
    battleScene()->request4BeginBattle("101", BATTLE_TYPE_CAMPAIGN, BEGIN_BATTLE_NORMAL, formation, success->plain(),
                                       failure->number());
    awaitRequests(before + 1);
    takeShownByEnvelope();
  }

  platform::Ref<Probe> success = Probe::create(events, "success");
  platform::Ref<Probe> failure = Probe::create(events, "failure");
};

TEST_F(BattleStart, EachStatusCallsOneCallbackOnceAndShowsItsMessage) {
  struct Row {
    const char* name;
    std::string answer;
    Texts events;
    bool inBattle;
    Texts toasts;
  };
  const Row rows[] = {
      {"started", battleAnswer(kLesson), {"success"}, true, {}},
      {"no more entries", R"([{"status":144}])", {"failure 144"}, false, {"No more entries"}},
      {"other status", R"([{"status":99}])", {"failure 99"}, false, {"Start refused"}},
      {"no AP", R"([{"status":122}])", {"failure 122"}, false, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    begin(row.answer);
    play(0.5f);
    EXPECT_EQ(takeEvents(), row.events);
    EXPECT_EQ(OvSceneManager::sharedManager()->getCurrentLayer() == battleScene(), row.inBattle);
    EXPECT_EQ(takeToasts(), row.toasts);
    // A late second answer of the same request calls nothing again.
    battleScene()->beginBattleHandler(rapidjson::Document().Parse(R"([{"status":99}])"), "");
    EXPECT_EQ(takeEvents(), Texts());
    battleScene()->endFighting();
    if (row.inBattle) OvSceneManager::sharedManager()->PopScene();
    step();
    takeToasts();
  }
  takeLog();
}

// A description the board cannot hold would be built card by card, view by view, before the engine refused it: it is
// refused at once, with the alert of an unreadable answer, and the start fails.
TEST_F(BattleStart, ADescriptionBeyondTheBoardIsRefusedWithTheFailureAlert) {
  const std::string own = kOwnCard;
  const std::string card = kEnemyCard;
  // Against the own card at cell 21.
  const auto battle = [&](const std::string& cards, const std::string& more = "") {
    return R"({"bid":8,"btype":1,)" + more + R"("data":[)" + own + "," + cards + "]}";
  };
  std::string copies = own;
  for (int i = 1; i < kCellCount; ++i) copies += "," + own;
  const auto with = [&](const std::string& from, const std::string& to) {
    std::string changed = card;
    return changed.replace(changed.find(from), from.size(), to);
  };
  std::string tooMany = card;
  for (int i = 1; i <= kCellCount; ++i) tooMany += "," + card;
  std::string bigMap = "0";
  for (int i = 1; i <= kCellCount; ++i) bigMap += ",0";
  const std::pair<const char*, std::string> rows[] = {
      {"more cards than cells", battle(tooMany)},
      {"a cell past the board", battle(with(R"("index":2)", R"("index":25)"))},
      {"a cell before the board", battle(with(R"("index":2)", R"("index":"-1")"))},
      {"no cell", battle(with(R"("index":2,)", ""))},
      {"a third side", battle(with(R"("uid":2)", R"("uid":3)"))},
      {"negative health", battle(with(R"("hp":238)", R"("hp":-5)"))},
      {"health that is no number", battle(with(R"("hp":238)", R"("hp":"lots")"))},
      {"a map larger than the board", battle(card, R"("map":")" + bigMap + R"(",)")},
      {"two cards on one cell", battle(with(R"("index":2)", R"("index":21)"))},
      {"two cards on one cell, one cell written as text", battle(with(R"("index":2)", R"("index":"21")"))},
      {"25 copies of a card on one cell", R"({"bid":8,"btype":1,"data":[)" + copies + "]}"},
      {"cards that are no list", R"({"bid":8,"btype":1,"data":{"a":1}})"},
      {"no description", "[]"},
  };
  for (const auto& [name, description] : rows) {
    SCOPED_TRACE(name);
    server.queueAnswer("15009", battleAnswer(description));
    const std::size_t before = server.requests().size();
    battleScene()->request4BeginBattle("101", BATTLE_TYPE_CAMPAIGN, BEGIN_BATTLE_NORMAL, "x", success->plain(),
                                       failure->number());
    awaitRequests(before + 1);
    EXPECT_EQ(takeShownByEnvelope(), Texts({"busy", "idle", "alert jasonParseError"}));
    EXPECT_EQ(takeEvents(), Texts({"failure -1"}));
    EXPECT_NE(OvSceneManager::sharedManager()->getCurrentLayer(), battleScene());
    takeLog();
  }
  // The description each row changes is played.
  begin(battleAnswer(battle(card)));
  EXPECT_EQ(takeEvents(), Texts({"success"}));
  EXPECT_EQ(OvSceneManager::sharedManager()->getCurrentLayer(), battleScene());
  takeLog();
}

// An army facing no one, or no army at all, is a battle the board can hold: it starts, and the rules engine ends it
// at the first command, won by the side that stands (by the defender when none does).
TEST_F(BattleStart, ABattleOfOneSideOrNoneStartsAndEndsAtTheFirstCommand) {
  const std::string own = kOwnCard;
  const std::string enemy = kEnemyCard;
  struct Row {
    const char* name;
    std::string cards;
    int result;
  };
  const Row rows[] = {
      {"the player's side alone", own, 1},
      {"the enemy alone", enemy, 2},
      {"no card", "", 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    server.queueAnswer("15010", R"([{"status":0}])");
    const std::size_t uploads = server.requestsWith("15010").size();
    begin(battleAnswer(R"({"bid":8,"btype":1,"data":[)" + row.cards + "]}"));
    EXPECT_EQ(takeEvents(), Texts({"success"}));
    EXPECT_EQ(OvSceneManager::sharedManager()->getCurrentLayer(), battleScene());
    platform::NotificationCenter::getInstance()->postNotification("autoFightNotification");
    EXPECT_TRUE(playUntilResult(30));
    EXPECT_EQ(battleScene()->getBattleResult(), row.result);
    EXPECT_TRUE(awaitRequest("15010", uploads + 1)) << "the record went up";
    PopupManager::getInstance()->removeAllPopup();
    battleScene()->endFighting();
    OvSceneManager::sharedManager()->PopScene();
    step();
    takeToasts();
    takeLog();
  }
}

TEST_F(BattleStart, APriceIsAskedForConfirmedAndPaidOnceTheBattleStarts) {
  player()->setDiamond(49);
  begin(R"([{"status":123,"price":50}])", "21:101");
  EXPECT_EQ(battleScene()->getTargetId(), "101");
  EXPECT_EQ(takeEvents(), Texts()) << "the failure waits for the player's choice";

  // Too few diamonds: nothing is sent and the start has failed.
  const std::size_t sent = server.requests().size();
  battleScene()->onCostDiamondConfirm(1, nullptr);
  step();
  EXPECT_EQ(server.requests().size(), sent);
  EXPECT_EQ(takeEvents(), Texts({"failure 123"}));

  // Enough: the same battle again, with the formation and the callbacks, and the price is paid on success.
  player()->setDiamond(50);
  begin(R"([{"status":123,"price":50}])", "21:101");
  takeQueries();
  server.queueAnswer("15009", battleAnswer(kLesson));
  battleScene()->onCostDiamondConfirm(1, nullptr);
  awaitRequests(sent + 2);
  EXPECT_EQ(takeQueries(), Texts({"o=15009&type=1&duid=101&f=1&self=21:101"}));
  EXPECT_EQ(takeEvents(), Texts({"success"}));
  EXPECT_EQ(player()->getDiamond(), 0);
  takeLog();
}

TEST_F(BattleStart, TheCancelledPriceFailsTheStart) {
  begin(R"([{"status":4,"price":10}])");
  battleScene()->onCostDiamondConfirm(4, nullptr);
  EXPECT_EQ(takeEvents(), Texts({"failure 4"}));
  takeLog();
}

// A price the player declined belongs to that start: a daily copy or a hero training started next pays nothing.
TEST_F(BattleStart, ADeclinedPriceIsNotPaidByTheNextCopyOrTraining) {
  const std::pair<const char*, std::function<void()>> rows[] = {
      {"daily copy", [] { battleScene()->request4BeginCopy("7", BATTLE_TYPE_DAILY_COPY, 2); }},
      {"hero training", [] { battleScene()->request4BeginHeroTraining("7", "11,12"); }},
  };
  for (const auto& [name, start] : rows) {
    SCOPED_TRACE(name);
    player()->setDiamond(80);
    begin(R"([{"status":123,"price":50}])");
    battleScene()->onCostDiamondConfirm(4, nullptr);
    EXPECT_EQ(takeEvents(), Texts({"failure 123"}));

    server.queueAnswer("15009", battleAnswer(kLesson));
    const std::size_t sent = server.requests().size();
    start();
    awaitRequests(sent + 1);
    EXPECT_EQ(OvSceneManager::sharedManager()->getCurrentLayer(), battleScene());
    EXPECT_EQ(player()->getDiamond(), 80);
    battleScene()->endFighting();
    OvSceneManager::sharedManager()->PopScene();
    step();
    takeLog();
  }
}

// What the set-up makes of the battle type and the ids.
TEST_F(BattleStart, TheSetUpFollowsTheBattleTypeAndIds) {
  struct Row {
    const char* name;
    int btype;
    std::string ids;
    bool aura;
    bool autoButton;
    bool resultButton;
    bool pauseAllowed;
    std::string target;
    int ownSide;  // the side the card 101 is drawn on
    std::string progress;
  };
  const std::string own = player()->uid;
  // The player of the login fixture stands in chapter 1 or beyond; the campaign pauses once it is passed.
  const bool chapter1Passed = ExploreFunction::getInstance()->havePassedChapter(1);
  const Row rows[] = {
      {"campaign", 1, R"("duid":"101",)", false, true, false, chapter1Passed, "101", 1, ""},
      {"tower floor 4", 8, R"("duid":"4",)", true, true, false, true, "4", 1, "Floor 4"},
      {"tower floor 5", 8, R"("duid":"5",)", false, true, false, true, "5", 1, "Floor 5"},
      {"tower floor 14", 8, R"("duid":"14",)", true, true, false, true, "14", 1, "Floor 14"},
      {"first hidden chapter", 2, R"("duid":"1",)", false, true, false, false, "1", 1, "Wave 1"},
      {"first secret point", 3, R"("duid":"1000",)", false, true, false, false, "1000", 1, ""},
      {"ranked, attacking", 7, R"("auid":")" + own + R"(","duid":"900",)", false, true, false, true, "900", 1, ""},
      {"ranked, defending", 7, R"("auid":"900","duid":")" + own + R"(",)", false, true, false, true, "900", 2, ""},
      {"turn-card monster", 9, R"("duid":"3",)", false, false, true, true, "3", 1, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    startBattle(withType(kLesson, row.btype, row.ids), static_cast<BattleType>(row.btype), "0", "21:101");
    ASSERT_NE(battleScene()->getBattle(), nullptr);
    EXPECT_EQ(battleScene()->getBattle()->entryHp, row.aura);
    const BattleScene::Hud* hud = battleScene()->getHud();
    EXPECT_EQ(hud->autoButton, row.autoButton);
    EXPECT_EQ(hud->resultButton, row.resultButton);
    EXPECT_EQ(hud->pauseAllowed, row.pauseAllowed);
    EXPECT_EQ(hud->progress, row.progress);
    EXPECT_EQ(hud->operationTime, 30);
    EXPECT_EQ(battleScene()->getTargetId(), row.target);
    ASSERT_NE(board()->getCardByID("101"), nullptr);
    EXPECT_EQ(board()->getCardByID("101")->getVO()->owner, row.ownSide);
    battleScene()->endFighting();
    OvSceneManager::sharedManager()->PopScene();
    step();
  }
  takeLog();
}

TEST_F(BattleStart, ThePerFrameUpdateRunsFromTheSceneEntering) {
  const platform::TickCallback update{static_cast<platform::Node*>(battleScene()), &platform::Node::update};
  EXPECT_FALSE(director()->getScheduler()->isScheduled(update)) << "off from init";
  startBattle(kLesson);
  EXPECT_TRUE(director()->getScheduler()->isScheduled(update));
  battleScene()->endFighting();
  takeLog();
}

TEST_F(BattleStart, WithoutAFormationTheArmiesEnterFirstWithOneShowsAtOnce) {
  startBattle(kLesson);
  EXPECT_EQ(battleScene()->getActionLog()->count(), 0) << "the start units wait for the entry effect";
  play(5);
  EXPECT_GT(battleScene()->getActionLog()->count(), 0);
  battleScene()->endFighting();
  OvSceneManager::sharedManager()->PopScene();
  step();

  startBattle(kLesson, BATTLE_TYPE_CAMPAIGN, "101", "21:101");
  EXPECT_GT(battleScene()->getActionLog()->count(), 0) << "the start units play at once";
  takeLog();
}

}  // namespace
