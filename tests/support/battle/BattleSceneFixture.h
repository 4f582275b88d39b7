#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/NotificationViews.h"
#include "app/PopupManager.h"
#include "battle/BattleField.h"
#include "battle/BattleScene.h"
#include "data/tables/DataManager.h"
#include "engine/BattleEngine.h"
#include "kit/OvText.h"
#include "platform/FileUtils.h"
#include "support/client/LayoutBuilder.h"
#include "support/screen/ScreenFixture.h"

// A logged-in player, the example tables with the rules engine started on them, and the battle scene, against the
// local test game server. A test starts a battle from a small battle description of the engine's (the "data" object
// of a 15009 answer), lets it play on the test clock and reads what the scene, the board and the server saw.
class BattleSceneFixture : public ScreenFixture {
 protected:
  static constexpr char kLesson[] = R"({"bid":8,"btype":1,"data":[
    {"ucid":101,"uid":1,"cid":5,"index":21,"open":1,"level":1,"star":5,"hp":224,"hpLimit":320,"atk":80,"skill":"23001,61001"},
    {"ucid":102,"uid":1,"cid":2,"index":22,"open":1,"level":1,"star":5,"hp":308,"hpLimit":440,"atk":95,"skill":"45001"},
    {"ucid":201,"uid":2,"cid":12,"index":2,"open":1,"level":1,"star":5,"hp":238,"hpLimit":340,"atk":100,"skill":"71001"},
    {"ucid":202,"uid":2,"cid":20,"index":3,"open":1,"level":1,"star":5,"hp":252,"hpLimit":360,"atk":100,"skill":"31001"}]})";

  // Side 1 holds one card of 1 HP against a strong one: a quick loss.
  static constexpr char kLosing[] = R"({"bid":9,"btype":1,"data":[
    {"ucid":101,"uid":1,"cid":5,"index":7,"open":1,"level":1,"star":5,"hp":1,"hpLimit":320,"atk":1,"skill":""},
    {"ucid":201,"uid":2,"cid":12,"index":2,"open":1,"level":1,"star":5,"hp":338,"hpLimit":340,"atk":300,"skill":""}]})";

  // The battle with another battle type and more members (e.g. R"("duid":"5",)").
  static std::string withType(const std::string& battle, int btype, const std::string& members = "") {
    std::string text = battle;
    const std::size_t at = text.find("\"btype\":");
    const std::size_t end = text.find(',', at);
    return text.replace(at, end - at + 1, "\"btype\":" + std::to_string(btype) + "," + members);
  }

  void SetUp() override {
    ScreenFixture::SetUp();
    const std::vector<std::string> paths = files()->getSearchPaths();
    files()->setSearchPaths({OV_EXAMPLES_DIR "/data"});
    DynamicConfig::getInstance()->init("dynamic_config.plist");
    loadOwnTables();
    ASSERT_TRUE(DataManager::getInstance()->loadGameInfo());
    files()->setSearchPaths(paths);
    configure(config_);
    writeLayout(
        "_noti_normal.json",
        LayoutBuilder("Layout", "toast").size(400, 80).child(LayoutBuilder("Label", "ContentTF").size(300, 40)));
    writeLayout("_card112x141.json", LayoutBuilder("Layout")
                                         .size(112, 141)
                                         .child(LayoutBuilder("Layout", "NormalStatus").size(112, 141))
                                         .child(LayoutBuilder("Label", "ATKTF"))
                                         .child(LayoutBuilder("Label", "HPTF"))
                                         .child(LayoutBuilder("ImageView", "Icon").size(112, 141)));
    useTexts({{"cantSelectAnyCard", "No card to move"},
              {"battleActionError1", "Wrong side"},
              {"battleActionError2", "Bad target"},
              {"battleActionError3", "Bad path"},
              {"towerRecoverEvery5", "Recovered"},
              {"15009Error123", "Pay %d diamonds?"},
              {"15009Error99", "Start refused"},
              {"15013Error5", "No retreat"},
              {"noMoreEnterTimes", "No more entries"},
              {"haveNoAvailableMagicTiget", "No target"},
              {"multiWaveBattleProgress", "Wave %d"},
              {"endlessBattleProgress", "Floor %d"}});
    BattleEngine::Start(DataManager::getInstance());
    loginFromFixture();
    show(OvLayer::create(), kSceneMain);
    // Without "_battleField.json" the scene runs without its HUD (and logs that the layout is missing).
    battleScene();
    takeLog();
  }

  ~BattleSceneFixture() override {
    if (BattleScene::hasInstance()) BattleScene::getInstance()->endFighting();
    BattleScene::destory();
    BattleEngine::Stop();
  }

  // Tables of the test's own, loaded before the example set: a table loads once, so the examples leave these alone.
  virtual void loadOwnTables() {}

  static BattleScene* battleScene() { return BattleScene::getInstance(); }
  static BattleField* board() { return battleScene()->getBattleField(); }

  // A 15009 answer holding that battle description.
  static std::string battleAnswer(const std::string& data) { return R"([{"status":0,"data":)" + data + "}]"; }

  // Asks for the battle (a formation text means no entry effect) and waits for the scene to take it.
  void startBattle(const std::string& data, BattleType type = BATTLE_TYPE_CAMPAIGN, const std::string& id = "101",
                   const std::string& formation = "") {
    server.queueAnswer("15009", battleAnswer(data));
    const std::size_t before = server.requests().size();
    battleScene()->request4BeginBattle(id, type, BEGIN_BATTLE_NORMAL, formation);
    awaitRequests(before + 1);
  }

  // The toasts shown since the last call, noted frame by frame by play() and playUntilResult() (and by this call).
  Texts takeToasts() {
    noteToasts();
    return std::exchange(toasts_, {});
  }
  void noteToasts() {
    platform::ui::Layout* current = root();
    if (!current) return;
    for (const auto& child : current->getChildren()) {
      auto* toast = dynamic_cast<NotificationView*>(child.get());
      if (!toast || std::ranges::any_of(seen_, [&](const auto& seen) { return seen.get() == toast; })) continue;
      seen_.emplace_back(toast);
      toasts_.push_back(toast->getContentText()->getText());
    }
  }

  // Frames of 1/30 s until the battle has a result and its record went out (or a limit of game time).
  bool playUntilResult(float seconds = 600) {
    for (float t = 0; t < seconds; t += 1.0f / 30) {
      if (battleScene()->getBattleResult() != 0) return true;
      step(1.0f / 30);
      noteToasts();
    }
    return battleScene()->getBattleResult() != 0;
  }

  // The frames of so many seconds of game time.
  void play(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 30) {
      step(1.0f / 30);
      noteToasts();
    }
  }

  // Changes one configuration value; the others stay the fixture's.
  void setConfig(const std::string& key, const std::string& value) {
    config_[key] = value;
    configure(config_);
  }

 private:
  std::map<std::string, std::string> config_{{"battleWithAI", "true"},
                                             {"cardMoveSpeed", "2000"},
                                             {"battleAttackPrepareTime", "0.01"},
                                             {"battleAttackRushTime", "0.01"},
                                             {"battleAttackBackTime", "0.01"},
                                             {"battleGetHurtByCardDuration", "0.02"},
                                             {"battleGetHurtByBulletDuration", "0.02"},
                                             {"bulletSpeed", "5000"},
                                             {"battleSkillAnimateFPS", "60"},
                                             {"notificationStayTime", "1"},
                                             {"operationTime", "30"}};
  Texts toasts_;
  std::vector<platform::Weak<NotificationView>> seen_;
};
