// The running battle: units played group by group, action codes on the board, turn passing and pausing.

#include <functional>

#include "battle/BattleSceneHud.h"
#include "support/battle/BattleSceneFixture.h"

namespace {

class BattlePlay : public BattleSceneFixture {
 protected:
  // The lesson, shown at once, with its opening played and the player to move.
  void SetUp() override {
    BattleSceneFixture::SetUp();
    startBattle(kLesson, BATTLE_TYPE_CAMPAIGN, "101", "21:101");
    play(3);
    ASSERT_TRUE(board()->getOperability());
    takeLog();
    takeToasts();
  }

  static platform::Array* units(const std::string& json) {
    rapidjson::Document document;
    document.Parse(json.c_str());
    return battleScene()->parseBattleActionsData(document);
  }
  // The units started since the last call, as "n:act".
  Texts takePlayed() {
    Texts played;
    for (const platform::LogEntry& entry : takeLog()) {
      int n = 0;
      int act = 0;
      if (std::sscanf(entry.message.c_str(), "playingAction:(n:%d,act:%d)", &n, &act) == 2) {
        played.push_back(std::to_string(n) + ":" + std::to_string(act));
      }
    }
    return played;
  }
  // How many commands went to the engine since the last takeLog().
  int commandsIn(const std::vector<platform::LogEntry>& log) {
    return static_cast<int>(std::count_if(
        log.begin(), log.end(), [](const auto& entry) { return entry.message.starts_with("battleActions:"); }));
  }
};

TEST_F(BattlePlay, UnitsPlayInGroupsOfEqualNWithDeathsLast) {
  const int logged = battleScene()->getActionLog()->count();
  battleScene()->playBattleActions(units(R"([{"c":"900","act":"999","v":"","n":"3"},
      {"c":"900","act":"1000","v":"","n":"1"},{"c":"900","act":"1005","v":"5","n":"2"},
      {"c":"901","act":"1005","v":"5","n":"1"},{"v":"no n"}])"));
  EXPECT_EQ(takePlayed(), Texts({"1:1005", "1:1000", "2:1005", "3:999"}));
  // Logged as received, the element without "n" left out.
  ASSERT_EQ(battleScene()->getActionLog()->count(), logged + 4);
  EXPECT_EQ(battleScene()->getActionLog()->at<BattleActionVO>(logged)->act, 999);
  EXPECT_EQ(battleScene()->getPendingAnimations(), 0);
  EXPECT_TRUE(board()->getOperability()) << "the player moves again";
}

TEST_F(BattlePlay, AListHoldingAnErrorPlaysNothingAndTheCommandIsAskedAgain) {
  const int logged = battleScene()->getActionLog()->count();
  EXPECT_EQ(units(R"([{"c":"101","act":"1005","v":"5","n":"1"},{"c":"0","act":"1009","v":"2","n":"2"}])")->count(), 0);
  EXPECT_EQ(takeToasts(), Texts({"Bad target"}));

  // A command the rules refuse: an attack from an empty cell.
  battleScene()->request4BattleAction(BATTLE_ACTION_ATTACK, 0, 24, -2);
  EXPECT_EQ(takePlayed(), Texts());
  EXPECT_EQ(takeToasts().size(), 1u);
  EXPECT_EQ(battleScene()->getActionLog()->count(), logged);
  EXPECT_TRUE(board()->getOperability());
}

TEST_F(BattlePlay, EachActionCodeReachesTheBoard) {
  const auto card = [](const char* id) {
    return board()->getCardByID(id) ? board()->getCardByID(id)->getVO() : nullptr;
  };
  const int hp201 = card("201")->getHp();
  struct Row {
    const char* name;
    std::string unit;
    std::function<bool()> done;
  };
  const Row rows[] = {
      {"1005 loses HP", R"({"c":"201","act":"1005","v":"10","n":"1"})",
       [&] { return card("201")->getHp() == hp201 - 10; }},
      {"1008 gains HP", R"({"c":"201","act":"1008","v":"4","n":"1"})",
       [&] { return card("201")->getHp() == hp201 - 6; }},
      {"1017 attack", R"({"c":"101","act":"1017","v":"77","n":"1"})", [&] { return card("101")->getAttack() == 77; }},
      {"1018 move steps", R"({"c":"101","act":"1018","v":"3","n":"1"})", [&] { return card("101")->getAct() == 3; }},
      {"1016 buff", R"({"c":"101","act":"1016","v":"2010","bo":2,"n":"1"})",
       [&] { return card("101")->hasBuff(2010); }},
      {"1015 buff gone", R"({"c":"101","act":"1015","v":"2010","n":"1"})", [&] { return !card("101")->hasBuff(2010); }},
      {"1020 card added",
       R"({"c":"0","act":"1020","v":"","bo":{"cid":"5","ucid":"300","uid":2,"index":12,"hp":50,"atk":9,"open":1},"n":"1"})",
       [&] { return card("300") && card("300")->getHp() == 50 && card("300")->owner == 2 && card("300")->row == 2; }},
      {"1013 card removed", R"({"c":"300","act":"1013","v":"","n":"1"})", [&] { return !card("300"); }},
      {"1023 terrain", R"({"c":"0","act":"1023","v":"","bo":{"id":"1","index":13},"n":"1"})",
       [&] { return board()->getBarrierByIndex(13) != nullptr; }},
      {"1024 terrain gone", R"({"c":"0","act":"1024","v":"13","n":"1"})",
       [&] { return board()->getBarrierByIndex(13) == nullptr; }},
      {"1022 spell", R"({"c":"0","act":"1022","v":"1001001","n":"1"})",
       [&] { return battleScene()->getSpellsCast()->count() == 1; }},
      {"1000 death", R"({"c":"202","act":"1000","v":"","n":"1"})", [&] { return !card("202"); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    battleScene()->playBattleActions(units("[" + row.unit + "]"));
    play(1.5f);
    EXPECT_TRUE(row.done());
    EXPECT_EQ(battleScene()->getPendingAnimations(), 0);
  }
  // A new round counts on the HUD and hands the board to the other side at once.
  battleScene()->playBattleActions(units(R"([{"c":"0","act":"1007","v":"3","n":"1"}])"));
  EXPECT_EQ(battleScene()->getHud()->round, 4);
  EXPECT_EQ(board()->getMovingSide(), 2);
  takeLog();
}

// As a revive or a walk off the board: logged, finished, and the board stays as it was.
TEST_F(BattlePlay, ACardOrTerrainAddedOffTheBoardIsRefusedAndTheUnitFinishes) {
  const std::pair<const char*, std::string> rows[] = {
      {"a card below the last cell",
       R"({"c":"0","act":"1020","v":"","bo":{"cid":"5","ucid":"300","uid":2,"index":25,"hp":50,"atk":9,"open":1},"n":"1"})"},
      {"a card before the first cell",
       R"({"c":"0","act":"1020","v":"","bo":{"cid":"5","ucid":"300","uid":2,"index":-1,"hp":50,"atk":9,"open":1},"n":"1"})"},
      {"a terrain below the last cell", R"({"c":"0","act":"1023","v":"","bo":{"id":"1","index":"27"},"n":"1"})"},
      {"a terrain before the first cell", R"({"c":"0","act":"1023","v":"","bo":{"id":"1","index":-3},"n":"1"})"},
  };
  const int cards = board()->getAliveCards()->count();
  for (const auto& [name, unit] : rows) {
    SCOPED_TRACE(name);
    battleScene()->playBattleActions(units("[" + std::string(unit) + "]"));
    play(0.5f);
    EXPECT_EQ(battleScene()->getPendingAnimations(), 0);
    EXPECT_EQ(board()->getCardByID("300"), nullptr);
    EXPECT_EQ(board()->getAliveCards()->count(), cards);
    for (const int cell : {25, 27, -1, -3}) EXPECT_EQ(board()->getBarrierByIndex(cell), nullptr) << cell;
    const auto log = takeLog();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const auto& entry) {
                              return entry.level == platform::LogLevel::kError &&
                                     entry.message.find("off the board") != std::string::npos;
                            }),
              1);
    EXPECT_TRUE(board()->getOperability()) << "the player moves again";
  }
}

TEST_F(BattlePlay, TurnsPassToTheComputerToAutoFightOrToThePlayer) {
  const auto skip = [&] {
    battleScene()->request4BattleAction(BATTLE_ACTION_SKIP, -2, -2, -2);
    play(2);
  };
  // With the computer off, the player moves the enemy's cards too.
  setConfig("battleWithAI", "false");
  skip();
  EXPECT_EQ(board()->getMovingSide(), 2);
  EXPECT_TRUE(board()->getOperability());
  EXPECT_EQ(commandsIn(takeLog()), 1);
  skip();
  ASSERT_EQ(board()->getMovingSide(), 1);

  // With it on, the computer answers the player's move, and the player moves again.
  setConfig("battleWithAI", "true");
  battleScene()->request4BattleAction(BATTLE_ACTION_SKIP, -2, -2, -2);
  for (int i = 0; i < 100 && !board()->getOperability(); ++i) play(0.1f);
  EXPECT_EQ(board()->getMovingSide(), 1);
  EXPECT_TRUE(board()->getOperability());
  EXPECT_GE(commandsIn(takeLog()), 2);

  // Auto-fight moves for the player at once; cancelled, the next own turn is the player's again.
  platform::NotificationCenter::getInstance()->postNotification("autoFightNotification");
  EXPECT_EQ(commandsIn(takeLog()), 1);
  platform::NotificationCenter::getInstance()->postNotification("cancelAutoFightNotification");
  for (int i = 0; i < 100 && !board()->getOperability() && battleScene()->getBattleResult() == 0; ++i) play(0.1f);
  EXPECT_TRUE(board()->getOperability());
  EXPECT_EQ(board()->getMovingSide(), 1);
  takeLog();

  // No own card that can move: a toast, and the computer moves for the player.
  battleScene()->playBattleActions(
      units(R"([{"c":"101","act":"1013","v":"","n":"1"},{"c":"102","act":"1013","v":"","n":"1"}])"));
  play(0.1f);
  EXPECT_EQ(takeToasts(), Texts({"No card to move"}));
  EXPECT_EQ(commandsIn(takeLog()), 1);
}

TEST_F(BattlePlay, PausingMidGroupNeverStartsTheNextGroupEarly) {
  const auto group = R"([{"c":"201","act":"1005","v":"1","n":"1"},{"c":"900","act":"999","v":"","n":"2"}])";
  battleScene()->playBattleActions(units(group));
  EXPECT_EQ(takePlayed(), Texts({"1:1005"}));
  ASSERT_EQ(battleScene()->getPendingAnimations(), 1);

  // Paused and resumed at once, mid-group: the next group waits for the current one.
  battleScene()->pauseBattleActions(true);
  battleScene()->pauseBattleActions(false);
  step(0.001f);
  EXPECT_EQ(takePlayed(), Texts());
  play(1);
  EXPECT_EQ(takePlayed(), Texts({"2:999"}));

  // Paused while the group ends: the next one starts only after the resume, on the next frame.
  battleScene()->playBattleActions(units(group));
  takePlayed();
  battleScene()->pauseBattleActions(true);
  play(1);
  EXPECT_EQ(battleScene()->getPendingAnimations(), 0);
  EXPECT_EQ(takePlayed(), Texts());
  battleScene()->pauseBattleActions(false);
  EXPECT_EQ(takePlayed(), Texts());
  step();
  EXPECT_EQ(takePlayed(), Texts({"2:999"}));
}

}  // namespace

namespace {

TEST_F(BattlePlay, ARefusedComputerCommandBecomesASkipInsteadOfALoop) {
  // The board believes the enemy moves while the rules wait for the player: every enemy command is refused.
  board()->setMovingSide(2);
  battleScene()->playBattleActions(nullptr);
  play(0.1f);
  const auto log = takeLog();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& entry) {
    return entry.level == platform::LogLevel::kError && entry.message.find("refused") != std::string::npos &&
           entry.message.find("skipping") != std::string::npos;
  }));
  EXPECT_EQ(commandsIn(log), 2) << "the refused command and the skip, once each";
}

}  // namespace
