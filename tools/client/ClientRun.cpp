/*
 * Plays one scripted session by polling: a wait runs frames until a condition on the scene, a
 * panel or the tutorial holds, and then the next widget is tapped. The waits in run() keep their
 * order because a tap needs the screen that the wait before it confirmed. Each frame ends in
 * look(), which compares the client's singletons with what it saw last and adds the differences to
 * the trace. The first failure stays in failure_ and makes the run return false; finish() takes
 * down what was started, once.
 */
#include "ClientRun.h"

#include <cxxabi.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <typeinfo>

#include "ClientFiles.h"
#include "app/Alert.h"
#include "app/EnterLoadingLayer.h"
#include "app/NotificationViews.h"
#include "app/OvLayer.h"
#include "app/OvPanel.h"
#include "app/OvSceneManager.h"
#include "app/PlatformManager.h"
#include "app/PopupManager.h"
#include "app/SceneTag.h"
#include "app/ShellBridge.h"
#include "app/ShellScreens.h"
#include "battle/BattleScene.h"
#include "battle/BattleWinPanel.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "engine/BattleEngine.h"
#include "engine/BattleStatisticsInfo.h"
#include "kit/OvEditBox.h"
#include "kit/OvPageView.h"
#include "kit/OvText.h"
#include "platform/Clock.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/NotificationCenter.h"
#include "platform/ProtectedStore.h"
#include "platform/Scene.h"
#include "platform/Settings.h"
#include "platform/Touch.h"
#include "platform/http/HttpClient.h"
#include "platform/ui/Layout.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"
#include "screens/hub/ClientEntry.h"
#include "screens/hub/MainLayer.h"
#include "screens/modes/BigPointLayer.h"
#include "screens/modes/BigPointSubLayer.h"
#include "screens/modes/SmallPointButtonProxy.h"
#include "screens/modes/SmallPointLayer.h"
#include "server/TestGameServer.h"

namespace {

// step() counts its limit in these simulated seconds: the default of 60 is about 1800 frames, the
// battle's 900 about 27000.
constexpr float kFrame = 1.0f / 30;
// 2024-02-29 12:00:00 UTC+8, the day the fixtures' answers speak of.
constexpr int kStartTime = 1709179200;
// A frame waits at most this long for the answer on its way, and a step gives up after this much waiting in all.
constexpr auto kAnswerWait = std::chrono::seconds(5);
constexpr auto kStepWait = std::chrono::seconds(60);

// The type comes in separately because a void pointer carries none. When demangling fails, the raw
// type name is used.
std::string className(const void* object, const std::type_info& type) {
  if (!object) return "none";
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string text = status == 0 && name ? name : type.name();
  // The demangled buffer is malloc'ed and belongs to the caller; text has its own copy by now, and
  // freeing null does nothing.
  std::free(name);
  return text;
}

// Names the dynamic type, so a SmallPointLayer held as an OvPanel* shows under its own name. Null
// is tested first because typeid on a dereferenced null pointer throws.
template <class T>
std::string classOf(const T* object) {
  return object ? className(object, typeid(*object)) : "none";
}

platform::ui::Layout* currentRoot() { return OvSceneManager::sharedManager()->getCurrentRootWidget(); }

int sceneTag() {
  platform::Scene* scene = OvSceneManager::sharedManager()->GetCurrentScene();
  return scene ? scene->getTag() : -1;
}

PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }

// The tag alone is not enough: a layer must exist and the director must be running the very scene
// the manager holds, so a wait cannot end while the two still disagree during a change of scene.
bool onScene(int tag) {
  return sceneTag() == tag && OvSceneManager::sharedManager()->getCurrentLayer() &&
         platform::Director::getInstance()->getRunningScene() == OvSceneManager::sharedManager()->GetCurrentScene();
}

}  // namespace

ClientRun::ClientRun(Options options) : options_(std::move(options)) {}

// Covers a run that is dropped early; after an explicit finish() it does nothing. A caller that
// shuts the platform down before this object dies has to call finish() first, or the teardown
// would come too late.
ClientRun::~ClientRun() { finish(); }

void ClientRun::note(const std::string& line) {
  trace_.push_back(line);
  if (options_.print) options_.print(line);
}

// Returns false so that callers can write "return fail(...)". Only the first reason is kept, as
// later ones tend to follow from it, but each goes into the trace.
bool ClientRun::fail(const std::string& reason) {
  if (failure_.empty()) failure_ = reason;
  note("stopped: " + reason);
  return false;
}

// What changed since the last look: the scene, the panels of the open popup queues, the tutorial step and the
// requests the server received (by code and pair names only: a query may carry the password or the login key).
void ClientRun::look() {
  // Null when the run uses a server of another process; the trace then has no request lines.
  if (server_) {
    const auto requests = server_->requests();
    for (; requestsSeen_ < requests.size(); ++requestsSeen_) {
      const testserver::RecordedRequest& request = requests[requestsSeen_];
      std::string names;
      for (const auto& [key, value] : testserver::formPairs(request.query)) {
        // Only keys are joined: the pairs a, o and b give "a,b".
        if (key != "o") names += (names.empty() ? "" : ",") + key;
      }
      note("request " + request.code + " " + request.method + (request.compressed ? " compressed" : "") + " (" + names +
           ")");
    }
  }
  const std::string scene =
      std::to_string(sceneTag()) + " " + classOf(OvSceneManager::sharedManager()->getCurrentLayer());
  // Tag and layer are compared as one text, so a new layer under the same tag is noted too.
  if (scene != scene_) {
    scene_ = scene;
    note("scene " + scene);
  }
  std::vector<std::string> panels;
  for (const int queue : PopupManager::getInstance()->getOpenQueues()) {
    // Only the last panel of a queue is looked at; one lying under it is not listed.
    if (OvPanel* panel = PopupManager::getInstance()->getLastPanelFromQueue(queue)) {
      panels.push_back(classOf(panel) + " in queue " + std::to_string(queue));
    }
  }
  for (const std::string& panel : panels) {
    if (std::find(panels_.begin(), panels_.end(), panel) == panels_.end()) note("panel " + panel);
  }
  // Replaced, not added to: a panel that was closed or covered and comes back is noted again.
  // Since the text is class and queue, a second panel of the same class directly following in the
  // same queue gives no new line.
  panels_ = std::move(panels);
  // What the player reads: each alert and toast on the screen, once.
  if (platform::ui::Layout* root = currentRoot()) {
    for (const auto& child : root->getChildren()) {
      auto* widget = dynamic_cast<platform::ui::Widget*>(child.get());
      auto* alert = dynamic_cast<Alert*>(widget);
      auto* toast = dynamic_cast<NotificationView*>(widget);
      // A child that is no widget leaves both casts null and is skipped here as well.
      if ((!alert && !toast) || std::ranges::any_of(notices_, [&](const auto& seen) { return seen.get() == widget; })) {
        continue;
      }
      notices_.emplace_back(widget);
      const OvText* text = alert ? alert->getContentText() : toast->getContentText();
      note(std::string(alert ? "alert " : "toast ") + (text ? text->getText() : ""));
    }
  }
  std::string guideStep;
  if (GuideManager* guide = GuideManager::getExistingInstance(); guide && guide->isSetup()) {
    // Without a playing tutorial guideStep stays empty. That resets guideStep_ without a line, so
    // the same step starting later is noted again. The index counts from 0: index 0 shows as "step
    // 1".
    if (GuideData* data = guide->isPlayingGuide() ? guide->getCrtStepData() : nullptr) {
      guideStep = "section " + std::to_string(guide->getCrtSectionID()) + " step " +
                  std::to_string(guide->getCrtStepIndex() + 1) + ": " + data->instanceName + " " +
                  std::to_string(data->subSeq);
    }
  }
  if (guideStep != guideStep_) {
    guideStep_ = guideStep;
    if (!guideStep.empty()) note("guide " + guideStep);
  }
}

// One turn: wait for the network, run the client, record the changes. Waiting first means a slow
// answer costs real time but hardly any simulated frames, which keeps the trace independent of the
// server's speed.
void ClientRun::frame() {
  platform::HttpClient* http = platform::HttpClient::getInstance();
  // When the wait runs out the frame goes on without the answer; twelve waits of 5 seconds use up
  // the 60 of kStepWait.
  if (http->getPendingCount() > 0) http->waitForAnswer(kAnswerWait);
  // The patch check runs on the updater's own thread: its report comes at some frame, and the trace is the same.
  auto* loading = dynamic_cast<EnterLoadingLayer*>(OvSceneManager::sharedManager()->getCurrentLayer());
  // Without the pause the frames would race through the step's simulated limit before the thread
  // could report: with it, 1800 frames give the thread at least 9 real seconds.
  if (loading && loading->getUpdater() && loading->getUpdater()->isBusy()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  platform::Director::getInstance()->mainLoop(kFrame);
  look();
}

// The condition is tested before each frame, so one that already holds costs none, and once more
// after the loop for the last frame. The description must read well after "no ", as in "no battle
// result".
bool ClientRun::step(const char* what, const std::function<bool()>& done, float seconds) {
  const auto giveUp = std::chrono::steady_clock::now() + kStepWait;
  for (float t = 0; t < seconds && std::chrono::steady_clock::now() < giveUp; t += kFrame) {
    if (done()) return true;
    frame();
  }
  return done() || fail(std::string("no ") + what);
}

// Has no target widget to check, hence always true; whether the touch worked shows in the step
// that follows.
bool ClientRun::touchAt(float x, float y) {
  platform::TouchDispatcher::getInstance()->tap({x, y});
  frame();
  return true;
}

bool ClientRun::touch(const std::string& name) {
  platform::ui::Layout* root = currentRoot();
  platform::ui::Widget* widget = root ? root->getChildByName(name) : nullptr;
  if (!widget) return fail("no widget " + name + " on the screen");
  return tap(widget, name);
}

// A player's tap at the widget's centre. The run stops when the touch began on something else (a widget over it, a
// layer above the screen's) or on nothing: what the tap would have opened would not come about, and the reason is
// more use than a later step that times out.
bool ClientRun::tap(platform::ui::Widget* widget, const std::string& what) {
  // World coordinates are needed because the dispatcher takes screen points: a box at (100, 200)
  // of 80 by 40 is tapped at (140, 220).
  const platform::Rect box = widget->getWorldBoundingBox();
  const platform::Point centre{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
  note("touch " + what);
  platform::TouchDispatcher* touches = platform::TouchDispatcher::getInstance();
  touches->touchBegan(centre);
  const OvLayer* layer = OvSceneManager::sharedManager()->getCurrentLayer();
  // Read while the touch is still down, and held by Refs: ending the touch may close the screen,
  // yet the widgets are compared and named afterwards.
  const std::vector<platform::Ref<platform::ui::Widget>> began =
      layer ? layer->getTouchedWidgets() : std::vector<platform::Ref<platform::ui::Widget>>{};
  touches->touchEnded(centre);
  frame();
  // It is enough that the widget is among those touched; only the pointer is compared, so it may
  // have left the screen by now.
  if (std::ranges::any_of(began, [&](const auto& touched) { return touched.get() == widget; })) return true;
  const std::string taker = began.empty() ? "no widget of the screen" : "widget " + began.front()->getName();
  return fail(what + " did not get the touch: " + taker + " took it");
}

// The order matters: the server's address goes into the resources, and the paths, clock, platform
// and stored account must be in place before nativeInit, where the client begins to read them.
bool ClientRun::start() {
  namespace fs = std::filesystem;
  const fs::path folder(options_.folder);
  const std::string resources = (folder / "resources").string();
  // Not examined here: a folder that could not be made shows when writeResources() fails to write
  // into it.
  std::error_code ignored;
  fs::create_directories(resources, ignored);

  serverURL_ = options_.serverURL;
  if (serverURL_.empty()) {
    const std::string fixtures = (folder / "fixtures").string();
    server_ = std::make_unique<testserver::TestGameServer>();
    if (!client_files::writeFixtures(fixtures)) return fail("the server's answers could not be written");
    if (!server_->start() || !server_->addFixtures(fixtures))
      return fail("the test game server: " + server_->getError());
    server_->checkBattleRecords(BattleStatisticsInfo::Salt(), client_files::kBattleId);
    serverURL_ = server_->url("");
  }
  note("game server " + serverURL_);
  if (!client_files::writeResources(resources, serverURL_, options_.examplesData)) {
    return fail("the client's resources could not be written");
  }

  platform::FileUtils* files = platform::FileUtils::getInstance();
  files->setSearchPaths({resources, options_.examplesData});
  files->setWritablePath((folder / "writable").string());
  platform::Clock::getInstance()->setTime(kStartTime);
  auto desktop = std::make_unique<DesktopPlatformImplementer>();
  desktop->deviceId = "ov-client";
  PlatformManager::getInstance()->setCurrentPlatformImplementer(std::move(desktop));
  // The test account, as a player who logged in on this device before leaves it.
  platform::Settings::getInstance()->setString("loginStep", "3");
  platform::Settings::getInstance()->setString("account", client_files::kAccount);
  platform::ProtectedStore::getInstance()->setString("password", client_files::kPassword);

  // What the Android shell does: load the library, then create the first GL surface; the client sets itself up.
  JNI_OnLoad(nullptr, nullptr);
  Java_com_zelk_vosk_ovaroRenderer_nativeInit(nullptr, nullptr, 640, 960);
  // Notes the scene the start-up left before the first frame can change it.
  look();
  return true;
}

bool ClientRun::run() {
  if (!start()) return false;

  if (!step("login screen after loading", [] { return onScene(kSceneLogin); })) return false;
  note("login as " + std::string(client_files::kAccount));
  if (!touch("loginButton")) return false;

  if (!step("new-player screen", [] { return onScene(kSceneNewPlayer); })) return false;
  if (auto* name = dynamic_cast<OvEditBox*>(currentRoot()->getChildByName("nickNameInput"))) name->setText("Rookie");
  note("new player Rookie");
  if (!touch("startButton")) return false;

  if (!step("hub", [] { return onScene(kSceneMain); })) return false;
  // The step's data is asked for too, so that the wait ends only when there is a step to act on.
  auto guidePlaying = [] {
    GuideManager* guide = GuideManager::getExistingInstance();
    return guide && guide->isSetup() && guide->isPlayingGuide() && guide->getCrtStepData();
  };
  if (!step("tutorial at the first entry", guidePlaying)) return false;
  // The welcome ends at any touch; then the step points at the campaign map's button.
  note("touch the screen");
  touchAt(320, 600);
  // A target widget is required besides case 1, so the button is not tapped before the tutorial
  // points at it.
  if (!step("tutorial step on the campaign map's button", [] {
        GuideManager* guide = GuideManager::getExistingInstance();
        GuideData* data = guide ? guide->getCrtStepData() : nullptr;
        return data && data->subSeq == 1 && guide->getTargetWidget();
      }))
    return false;
  if (!touch("exploreButton")) return false;
  if (!step("saved tutorial progress", [] { return !player()->guide.empty(); })) return false;
  note("tutorial progress saved: " + player()->guide);

  if (!step("campaign map", [] { return PopupManager::getInstance()->getShowingPanel(kPanelBigPoint); })) return false;
  // The stage's point on the page now shown, pressed where the player sees it.
  auto* map = dynamic_cast<BigPointLayer*>(PopupManager::getInstance()->getShowingPanel(kPanelBigPoint));
  // A missing map, page or point all end in a null point and one message. The page is not turned,
  // so the stage has to be on the page shown first.
  auto* page = map ? dynamic_cast<BigPointSubLayer*>(map->getPageList()->getCurrentPage()) : nullptr;
  SmallPointButtonProxy* point = page ? page->getSmallPointButtonByData(client_files::kStage) : nullptr;
  if (!point) return fail("no point " + std::to_string(client_files::kStage) + " on the campaign map");
  if (!tap(point->getImage(), "point " + std::to_string(client_files::kStage))) return false;
  if (!step("stage panel", [] {
        return dynamic_cast<SmallPointLayer*>(PopupManager::getInstance()->getLastPanelFromQueue(kPanelBigPoint));
      }))
    return false;
  if (!touch("battleButton")) return false;
  if (!step("battle screen", [] { return onScene(kSceneBattle); })) return false;
  note("auto-fight");
  platform::NotificationCenter::getInstance()->postNotification("autoFightNotification");
  // The longer limit is simulated time only; kStepWait still applies, so using all 27000 frames
  // would take 450 a second.
  if (!step(
          "battle result", [] { return PopupManager::getInstance()->getLastPanelFromQueue(kPanelBattleResults); }, 900))
    return false;
  // Only 1 counts as won, and a lost battle goes on to the hub in the same way.
  note(std::string("battle ") + (BattleScene::getInstance()->getBattleResult() == 1 ? "won" : "lost"));
  // Not null: the wait just found it and no frame has run since.
  OvPanel* result = PopupManager::getInstance()->getLastPanelFromQueue(kPanelBattleResults);
  platform::ui::Widget* close = result->getChildByName("CloseBtn");
  if (!close) return fail("no CloseBtn on " + classOf(result));
  note("close " + classOf(result));
  if (!tap(close, "CloseBtn")) return false;
  if (!step("hub after the battle", [] { return onScene(kSceneMain); })) return false;
  // The hub settles: its own requests on entering are answered.
  step("quiet network", [] { return platform::HttpClient::getInstance()->getPendingCount() == 0; });
  // Lets the hub take in the last answers before its figures are read.
  for (int i = 0; i < 3; ++i) frame();
  note("hub: level " + std::to_string(player()->getLevel()) + ", gold " + std::to_string(player()->getGold()) +
       ", tutorial progress " + player()->guide);
  if (server_) {
    note("battle records accepted " + std::to_string(server_->acceptedBattleRecords()) + ", refused " +
         std::to_string(server_->refusedBattleRecords()));
  }
  note("done");
  // The result of the quiet-network wait is not tested above; a timeout there reaches the caller
  // through failure_.
  return failure_.empty();
}

void ClientRun::finish() {
  if (finished_) return;
  finished_ = true;
  BattleScene::destory();
  BattleEngine::Stop();
  ShellBridge::uninstall();
  ShellScreens::clearFactories();
  // These Refs keep widgets alive, so they are dropped before the caller shuts the platform down.
  notices_.clear();
  // Stopped but not released: getServer() still returns it afterwards.
  if (server_) server_->stop();
}
