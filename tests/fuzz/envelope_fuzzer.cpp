// An input is one answer body as the transport receives it, behind a byte that chooses the request it answers: the
// chat poll (19000), the login (10001), the server list (10007), the battle start (15009) or the battle record upload
// (15010). The request goes out through its own request class, so that the envelope holds it pending, and the answer
// comes back through the transport's completion, the envelope and the handler the client gives that request: the
// chat list, the login manager (and the hub it opens, with the player's counters), the loading screen and the battle
// screen, with the shell's alerts.
//
// Nothing goes over the network: the servers' addresses have a scheme the HTTP client refuses, and that refusal,
// delivered after the answer, finds nothing pending any more.

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "RunFolder.h"
#include "app/EnterLoadingLayer.h"
#include "app/GlobalManager.h"
#include "app/OvLayer.h"
#include "app/OvSceneManager.h"
#include "app/PopupManager.h"
#include "app/SceneTag.h"
#include "app/ShellBridge.h"
#include "app/base/GameServerVO.h"
#include "app/base/StaticData.h"
#include "battle/BattleScene.h"
#include "data/tables/DataManager.h"
#include "engine/BattleEngine.h"
#include "kit/KitWidgets.h"
#include "net/BattleNetWork.h"
#include "net/ChatNetWork.h"
#include "net/LoginNetWork.h"
#include "net/NetConnection.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/http/HttpClient.h"
#include "screens/hub/ClientScreens.h"
#include "support/client/ClientLayouts.h"

namespace {

constexpr char kNowhere[] = "file:///nowhere";
constexpr const char* kCodes[] = {"19000", "10001", "10007", "15009", "15010"};

platform::Director* director() { return platform::Director::getInstance(); }

void frames(int count) {
  for (int i = 0; i < count; ++i) director()->mainLoop(0.1f);
}

// For every input, since a handler may leave requests waiting for a retry that no one presses: a fresh client with
// the shell's alerts and its screens, a scene in the login screen's place to show them on (a login opens the hub over
// it) and servers that cannot be reached, and for the login and the battle screen's requests the example tables with
// the rules engine on them, so that a login builds its cards and the hub shows its counters.
void setUp(bool tables) {
  // The folder of the run, in the temporary folder the environment names, removed when the run ends: the writable
  // folder, and the hub's layout.
  static const RunFolder run("envelope-fuzzer");
  static const bool laidOut = [] {
    std::filesystem::create_directory(run.path + "/resources");
    std::ofstream(run.path + "/resources/_main.json") << client_layouts::hubLayout().json();
    return true;
  }();
  (void)laidOut;
  platform::FileUtils* files = platform::FileUtils::getInstance();
  files->setSearchPaths({run.path + "/resources", OV_EXAMPLES_DIR "/data"});
  files->setWritablePath(run.path + "/");
  DynamicConfig::getInstance()->init("dynamic_config.plist");
  if (tables) {
    if (!DataManager::getInstance()->loadGameInfo()) std::abort();
    BattleEngine::Start(DataManager::getInstance());
  }
  ShellBridge::install();
  installClientScreens();
  registerKitWidgets();
  NetConnection* net = NetConnection::getInstance();
  net->mainServerURL = kNowhere;
  net->setGameServer(GameServerVO::create("fuzz", "fuzz", kNowhere));
  platform::Scene* scene = platform::Scene::create();
  scene->setTag(kSceneLogin);
  scene->addChild(OvLayer::create());
  OvSceneManager::sharedManager()->SetCurrentScene(scene, kSceneRun);
  frames(1);
}

// Sends the request of that kind through its request class; its handler is the one the client gives it.
void send(int kind, EnterLoadingLayer* loading) {
  BattleScene* battle = BattleScene::getInstance();
  switch (kind) {
    case 0: ChatNetWork::getInstance()->downloadChatInfo(); break;
    case 1: GlobalManager::getInstance()->login("fuzz", "fuzz"); break;
    case 2:
      LoginNetWork::getInstance()->getServer("test", "1.0", {loading, &EnterLoadingLayer::HTTP_RECEIVE_GetServer});
      break;
    case 3: battle->request4BeginBattle("101", BATTLE_TYPE_CAMPAIGN, BEGIN_BATTLE_NORMAL, "x"); break;
    default:
      BattleNetWork::getInstance()->sendBattleRecord("{}", {battle, &BattleScene::onSendBattleRecord},
                                                     {battle, &BattleScene::onBattleRecordUnreadable});
      break;
  }
}

// The answer as the HTTP client would hand it over, then what the refused transfer and the next frames bring.
void answer(const std::string& code, const std::string& body) {
  platform::HttpRequest* request = platform::HttpRequest::create();
  request->setTag(code);
  const platform::Ref<platform::HttpResponse> response{
      platform::make<platform::HttpResponse>(request, true, 200, body, std::string())};
  NetConnection::getInstance()->httpReqFinished(platform::HttpClient::getInstance(), response.get());
  platform::HttpClient* http = platform::HttpClient::getInstance();
  while (http->getPendingCount() > 0) {
    http->waitForAnswer(std::chrono::milliseconds(100));
    director()->mainLoop(0);
  }
  frames(3);
}

// Ends what the answer started, then the whole client.
void tearDown() {
  if (BattleScene::hasInstance()) {
    BattleScene::getInstance()->endFighting();
    BattleScene::destory();
  }
  PopupManager::getInstance()->removeAllPopup();
  ShellBridge::uninstall();
  BattleEngine::Stop();
  platform::Director::shutdown();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int kind = data[0] % 5;
  const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  setUp(kind == 1 || kind >= 3);
  {
    const platform::Ref<EnterLoadingLayer> loading{kind == 2 ? EnterLoadingLayer::create(nullptr) : nullptr};
    if (kind != 2 || loading) {
      send(kind, loading.get());
      if (!NetConnection::getInstance()->getPending(kCodes[kind])) std::abort();  // The request went out.
      answer(kCodes[kind], body);
    }
  }
  tearDown();
  return 0;
}
