// battle-demo: one whole battle of the client against the tests' game server, started in this process on the
// shipped example data. It logs a player in from the server's login answer, asks for a campaign battle (15009), lets
// auto-fight play both sides, uploads the record (15010), closes the result popup and leaves, then replays the
// uploaded log (15003). It prints the requests, scenes and panels it went through.

#include <rapidjson/document.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/OvLayer.h"
#include "app/OvSceneManager.h"
#include "app/PopupManager.h"
#include "app/SceneTag.h"
#include "app/ShellBridge.h"
#include "app/base/GameServerVO.h"
#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "battle/BattleLosePanel.h"
#include "battle/BattleScene.h"
#include "battle/BattleWinPanel.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/tables/DataManager.h"
#include "engine/BattleEngine.h"
#include "engine/BattleStatisticsInfo.h"
#include "kit/KitWidgets.h"
#include "net/NetConnection.h"
#include "platform/Clock.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/Scene.h"
#include "platform/http/HttpClient.h"
#include "server/TestGameServer.h"

namespace {

// Side 1 stands on cells 21 and 22 and side 2 on cells 2 and 3, which are the last and first rows
// of a board numbered 0 to 24 row by row. The cards start at 70% of their limit, for example 224
// of 320. The replay further down reuses this card list.
constexpr char kBattle[] = R"([{"status":0,"data":{"bid":8,"btype":1,"duid":"103","auid":"77","data":[
  {"ucid":101,"uid":1,"cid":5,"index":21,"open":1,"level":1,"star":5,"hp":224,"hpLimit":320,"atk":80,"skill":"23001,61001"},
  {"ucid":102,"uid":1,"cid":2,"index":22,"open":1,"level":1,"star":5,"hp":308,"hpLimit":440,"atk":95,"skill":"45001"},
  {"ucid":201,"uid":2,"cid":12,"index":2,"open":1,"level":1,"star":5,"hp":238,"hpLimit":340,"atk":100,"skill":"71001"},
  {"ucid":202,"uid":2,"cid":20,"index":3,"open":1,"level":1,"star":5,"hp":252,"hpLimit":360,"atk":100,"skill":"31001"}]}}])";
constexpr char kUploadAnswer[] = R"([{"status":0,"addGold":120,"resultStar":101}])";

// Remembers what was last printed, so that look can run before every frame and still print only
// changes. It borrows the server, which has to outlive it.
struct Watch {
  explicit Watch(testserver::TestGameServer& watched) : server(watched) {}

  testserver::TestGameServer& server;
  // An index into the server's request list, which works as long as that list only grows at its
  // end.
  std::size_t requestsSeen = 0;
  // The same value that look uses for "no scene", so nothing is printed until a scene with another
  // tag runs.
  int sceneTag = -1;
  std::string panel;

  // Prints what changed since the last look: new requests (by code and pair names only), the scene, the result popup.
  void look() {
    // A local copy, so its length stays fixed while the loop prints.
    const auto requests = server.requests();
    for (; requestsSeen < requests.size(); ++requestsSeen) {
      const testserver::RecordedRequest& request = requests[requestsSeen];
      std::string names;
      // Two pairs named a and b come out as "a,b"; their values are left out.
      for (const auto& [key, value] : testserver::formPairs(request.query)) names += (names.empty() ? "" : ",") + key;
      std::printf("request %s %s%s (%s)\n", request.code.c_str(), request.method.c_str(),
                  request.compressed ? " compressed" : "", names.c_str());
    }
    platform::Scene* scene = platform::Director::getInstance()->getRunningScene();
    const int tag = scene ? scene->getTag() : -1;
    if (tag != sceneTag) {
      sceneTag = tag;
      std::printf("scene %d\n", tag);
    }
    OvPanel* shown = PopupManager::getInstance()->getLastPanelFromQueue(kPanelBattleResults);
    // dynamic_cast of a null pointer gives null, so without a popup the chain falls through to the
    // empty name.
    const std::string name = dynamic_cast<BattleWinPanel*>(shown)    ? "BattleWinPanel"
                             : dynamic_cast<BattleLosePanel*>(shown) ? "BattleLosePanel"
                             : shown                                 ? "a panel"
                                                                     : "";
    // A popup that goes away is recorded without a line, so the same kind of popup is printed
    // again when it next appears.
    if (name != panel) {
      panel = name;
      if (!name.empty()) std::printf("panel %s in queue %d\n", name.c_str(), static_cast<int>(kPanelBattleResults));
    }
  }
};

// Frames of 1/30 s, waiting on the HTTP client between them, until the condition holds or the game time runs out.
template <typename Done>
bool run(Watch& watch, Done done, float seconds = 900) {
  // The limit counts game time, not the machine's: the default 900 seconds are about 27,000
  // frames, however long those take. The look comes before the test, so the state that ends the
  // wait is printed too.
  for (float t = 0; t < seconds; t += 1.0f / 30) {
    watch.look();
    if (done()) return true;
    platform::HttpClient::getInstance()->waitForAnswer(std::chrono::milliseconds(2));
    platform::Director::getInstance()->mainLoop(1.0f / 30);
  }
  // The loop ends right after a frame, so that frame's outcome still has to be looked at and
  // tested.
  watch.look();
  return done();
}

// Serves both waits: for the battle to appear, and negated, for it to be left.
bool onBattleScreen() { return OvSceneManager::sharedManager()->getCurrentLayer() == BattleScene::getInstance(); }

}  // namespace

int main() {
  // Drops the platform's log entries so that they do not mix with the demo's own lines.
  platform::setLogSink([](const platform::LogEntry&) {});
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "battle-demo";
  // Also succeeds when the folder is already there from an earlier run.
  std::filesystem::create_directories(folder / "resources");
  {
    std::FILE* file = std::fopen((folder / "resources" / "static_config.plist").c_str(), "w");
    if (!file) return 1;
    std::fputs("<plist><dict><key>battleRecoredServer</key><string>record</string></dict></plist>", file);
    std::fclose(file);
  }

  testserver::TestGameServer server;
  if (!server.start()) {
    std::fprintf(stderr, "battle-demo: %s\n", server.getError().c_str());
    return 1;
  }
  // Set before any battle is uploaded; the counts printed near the end come from this check.
  server.checkBattleRecords(BattleStatisticsInfo::Salt(), 8);
  std::printf("test game server on %s\n", server.url("").c_str());

  platform::FileUtils* files = platform::FileUtils::getInstance();
  // The demo's own folder is listed ahead of the example data.
  files->setSearchPaths({(folder / "resources").string(), OV_EXAMPLES_DIR "/data"});
  files->setWritablePath((folder / "writable").string());
  // A fixed time, so the client's clock does not start from the machine's.
  platform::Clock::getInstance()->setTime(1709179200);
  platform::Director* director = platform::Director::getInstance();
  director->setDesignSize({640, 960});
  registerKitWidgets();
  // The notices, the popups of the bars and the trace, as the shell has them; the demo needs no more of it.
  ShellBridge::installManagers();
  // Has to come before the engine starts, since the engine is handed this same manager.
  if (!DataManager::getInstance()->loadGameInfo()) {
    std::fprintf(stderr, "battle-demo: the example data did not load\n");
    return 1;
  }
  BattleEngine::Start(DataManager::getInstance());
  // With the tables read, the battle's own tunables: the computer plays its side, and the animations are quick.
  {
    // This plist names no tables, so it is written only after they have loaded, and init then
    // reads it explicitly.
    std::FILE* file = std::fopen((folder / "resources" / "dynamic_config.plist").c_str(), "w");
    if (!file) return 1;
    std::fputs(
        "<plist><dict><key>battleWithAI</key><string>true</string><key>cardMoveSpeed</key><string>2000</string>"
        "<key>battleAttackPrepareTime</key><string>0.01</string><key>battleAttackRushTime</key><string>0.01"
        "</string><key>battleAttackBackTime</key><string>0.01</string><key>battleGetHurtByCardDuration</key>"
        "<string>0.02</string><key>battleGetHurtByBulletDuration</key><string>0.02</string><key>bulletSpeed"
        "</key><string>5000</string><key>battleSkillAnimateFPS</key><string>60</string><key>operationTime"
        "</key><string>30</string></dict></plist>",
        file);
    std::fclose(file);
    DynamicConfig::getInstance()->init("dynamic_config.plist");
  }
  NetConnection* net = NetConnection::getInstance();
  net->logTraffic = false;  // the demo prints its own account of the requests
  // Both addresses come from the running server, so this has to follow its start.
  net->mainServerURL = server.mainServerURL();
  net->setGameServer(GameServerVO::create("demo", "demo", server.gameServerURL()));

  const auto login = files->readFile(testserver::TestGameServer::defaultFixtures() + "/10001.json");
  rapidjson::Document answer;
  // If the fixture cannot be read, an empty array is parsed in its place, so the document is still
  // valid JSON.
  answer.Parse(login ? login->c_str() : "[]");
  GameModel::getInstance()->getPlayer()->InitWithJson(GameUtils::GetOInJson(answer, 10001));
  // Kept for the line that compares the gold before and after the battle.
  const int gold = GameModel::getInstance()->getPlayer()->getGold();
  std::printf("player %s logged in, gold %d\n", GameModel::getInstance()->getPlayer()->nickname.c_str(), gold);

  platform::Scene* hub = platform::Scene::create();
  hub->setTag(kSceneMain);
  hub->addChild(OvLayer::create());
  OvSceneManager::sharedManager()->SetCurrentScene(hub, kSceneReplace);
  Watch watch(server);
  // The condition is true at once, so run takes one look and returns before any frame. This
  // reports the starting scene ahead of the battle's requests.
  run(
      watch, [] { return true; }, 0.1f);

  // Joined with && below, so once a step has failed the later waits are skipped instead of running
  // out their time. The calls between them still happen.
  bool ok = true;
  // Both answers are queued by request code before the battle is asked for, so they are ready when
  // the requests arrive.
  server.queueAnswer("15009", kBattle);
  server.queueAnswer("15010", kUploadAnswer);
  BattleScene::getInstance()->request4BeginBattle("103", BATTLE_TYPE_CAMPAIGN, BEGIN_BATTLE_NORMAL, "");
  ok = ok && run(watch, onBattleScreen, 30);
  platform::NotificationCenter::getInstance()->postNotification("autoFightNotification");
  std::printf("auto-fight for both sides\n");
  // The lambda gives a panel pointer, and run treats a non-null one as true. Fighting the battle
  // out gets the full default time.
  ok = ok && run(watch, [] { return PopupManager::getInstance()->getLastPanelFromQueue(kPanelBattleResults); });
  const int result = BattleScene::getInstance()->getBattleResult();
  // Every result other than 1 prints as lost.
  std::printf("battle %s\n", result == 1 ? "won" : "lost");
  // The panel is null when the wait above ran out, hence the test.
  if (OvPanel* panel = PopupManager::getInstance()->getLastPanelFromQueue(kPanelBattleResults)) panel->beforeHide();
  std::printf("result popup closed\n");
  ok = ok && run(
                 watch, [] { return !onBattleScreen(); }, 10);
  std::printf("gold %d -> %d\n", gold, GameModel::getInstance()->getPlayer()->getGold());

  // The replay: the start data and then every unit uploaded.
  std::string replay;
  // Goes through the whole list, so if several records were uploaded the last "re" is the one
  // replayed.
  for (const auto& request : server.requests()) {
    if (request.code != "15010") continue;
    for (const auto& [key, value] : testserver::formPairs(request.query)) {
      if (key == "re") replay = value;
    }
  }
  rapidjson::Document record, battle;
  record.Parse(replay.c_str());
  battle.Parse(kBattle);
  // Without an uploaded record the text is empty, parsing fails and the document stays null, so
  // the replay is skipped and the demo counts as failed.
  if (record.IsObject() && record.HasMember("log")) {
    // The ids repeat those in kBattle by hand and must change with them. With two uploaded units
    // the finished text reads [{"status":0,"log":[start,unit,unit]}], where start carries the card
    // list.
    std::string log = R"([{"status":0,"log":[{"btype":1,"bid":8,"auid":"77","duid":"103","map":"","data":)" +
                      GameUtils::jsonSerialize(battle[0]["data"]["data"]) + "}";
    for (const auto& unit : record["log"].GetArray()) log += "," + GameUtils::jsonSerialize(unit);
    server.queueAnswer("15003", log + "]}]");
    std::printf("replay of battle 8\n");
    BattleScene::getInstance()->request4WatchBattleReplay(8, BATTLE_TYPE_CAMPAIGN);
    // Nothing is pressed during the replay: the second wait needs the battle screen to be left
    // without further input.
    ok = ok && run(watch, onBattleScreen, 30) && run(watch, [] { return !onBattleScreen(); });
  } else {
    ok = false;
  }
  std::printf("records accepted by the server: %d, refused: %d\n", server.acceptedBattleRecords(),
              server.refusedBattleRecords());

  // The battle scene goes while the engine and director are still up, and the server stops after
  // the client side. The folder is removed last.
  BattleScene::destory();
  BattleEngine::Stop();
  platform::Director::shutdown();
  server.stop();
  std::filesystem::remove_all(folder);
  std::printf("%s\n", ok ? "done" : "the demo did not run through");
  return ok ? 0 : 1;
}
