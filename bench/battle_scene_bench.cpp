// A whole battle through the battle scene: both sides on auto-fight, played in frames of 1/30 s on the game's clock,
// with the board's animations at their usual lengths. Reports the frames a battle takes, the frames per second the
// machine could run and the 99th-percentile cost of one frame; the benchmark's own time is the whole battle's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/OvLayer.h"
#include "app/OvSceneManager.h"
#include "app/base/StaticData.h"
#include "battle/BattleScene.h"
#include "data/tables/DataManager.h"
#include "engine/BattleEngine.h"
#include "net/NetConnection.h"
#include "platform/Clock.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/Scene.h"

namespace {

namespace fs = std::filesystem;

const fs::path kExamples = fs::path(OV_EXAMPLES_DIR);

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The example configuration with the computer on and the animations of the game, in a folder of this process's own.
fs::path WriteConfig() {
  const fs::path folder = fs::temp_directory_path() / ("battle_scene_bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::string plist = ReadFile(kExamples / "data" / "dynamic_config.plist");
  const char* extra =
      "<key>battleWithAI</key><string>true</string><key>cardMoveSpeed</key><string>600</string>"
      "<key>battleAttackPrepareTime</key><string>0.15</string><key>battleAttackRushTime</key><string>0.1</string>"
      "<key>battleAttackBackTime</key><string>0.15</string><key>battleGetHurtByCardDuration</key><string>0.3</string>"
      "<key>battleGetHurtByBulletDuration</key><string>0.3</string><key>bulletSpeed</key><string>800</string>"
      "<key>battleSkillAnimateFPS</key><string>12</string><key>notificationStayTime</key><string>1</string>";
  plist.insert(plist.rfind("</dict>"), extra);
  std::ofstream(folder / "dynamic_config.plist") << plist;
  return folder;
}

void BattleSceneAutoFight(benchmark::State& state, const std::string& battleFile) {
  platform::setLogSink([](const platform::LogEntry&) {});
  const fs::path config = WriteConfig();
  platform::FileUtils::getInstance()->setSearchPaths({config.string(), (kExamples / "data").string()});
  platform::FileUtils::getInstance()->setWritablePath((config / "writable").string());
  platform::Clock::getInstance()->setTime(1709179200);
  DynamicConfig::getInstance()->init("dynamic_config.plist");
  DataManager::getInstance()->loadGameInfo();
  BattleEngine::Start(DataManager::getInstance());
  // The upload finds no server; only the battle up to its end unit is measured.
  NetConnection::getInstance()->setGameServer(GameServerVO::create("bench", "bench", "http://127.0.0.1:9/"));
  platform::Director* director = platform::Director::getInstance();
  director->setDesignSize({640, 960});
  platform::Scene* hub = platform::Scene::create();
  hub->addChild(OvLayer::create());
  OvSceneManager::sharedManager()->SetCurrentScene(hub, kSceneRun);
  director->mainLoop(0);

  rapidjson::Document battle;
  battle.Parse(ReadFile(kExamples / "battles" / battleFile).c_str());
  std::vector<double> frames;
  long battles = 0;
  long unfinished = 0;
  for (auto _ : state) {
    BattleScene* scene = BattleScene::getInstance();
    scene->parseBattleJson(battle);
    platform::NotificationCenter::getInstance()->postNotification("autoFightNotification");
    for (int frame = 0; frame < 100000 && scene->getBattleResult() == 0; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      director->mainLoop(1.0f / 30);
      frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.PauseTiming();
    if (scene->getBattleResult() == 0) ++unfinished;
    scene->endFighting();
    OvSceneManager::sharedManager()->PopScene();
    director->mainLoop(0);
    ++battles;
    state.ResumeTiming();
  }
  std::sort(frames.begin(), frames.end());
  double total = 0;
  for (const double frame : frames) total += frame;
  state.counters["frames/battle"] = static_cast<double>(frames.size()) / static_cast<double>(std::max(1L, battles));
  state.counters["fps"] = total > 0 ? static_cast<double>(frames.size()) * 1000 / total : 0;
  state.counters["p99_ms"] = frames.empty() ? 0 : frames[frames.size() * 99 / 100];
  state.counters["max_ms"] = frames.empty() ? 0 : frames.back();
  // Battles that reached no end within 100,000 frames: a stall.
  state.counters["unfinished"] = static_cast<double>(unfinished);

  BattleScene::destory();
  BattleEngine::Stop();
  platform::Director::shutdown();
  platform::setLogSink({});
  fs::remove_all(config);
}

}  // namespace

int main(int argc, char** argv) {
  for (const char* file : {"three-a-side.json", "six-a-side.json", "full-board.json"}) {
    benchmark::RegisterBenchmark((std::string("BattleSceneAutoFight/") + file).c_str(), BattleSceneAutoFight, file)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
