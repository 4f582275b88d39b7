// Each benchmark runs on every example battle: try --benchmark_filter=Decision/full-board.

#include <benchmark/benchmark.h>

#include "tools/Play.h"

namespace {

// Rewind and the opening result sit inside the loop, so their cost is part of the measured time.
void CreateBattle(benchmark::State& state, const sim::BattleFile& file) {
  for (auto _ : state) {
    sim::Rewind(1);
    ActionResult opening;
    benchmark::DoNotOptimize(BattleEngine::CreateBattle(file.json, &opening));
  }
}

// A few turns in, when the sides have met and there are blows to weigh.
void Decision(benchmark::State& state, const sim::BattleFile& file) {
  // The loop below runs turns 1 to 6, so the measured decision is the one for turn 7.
  constexpr int kTurn = 7;
  sim::Rewind(1);
  ActionResult unread = ActionResult::Scratch();
  const std::unique_ptr<Battle> battle = BattleEngine::CreateBattle(file.json, &unread);
  // These turns are played before the timed loop and so don't count towards the result.
  for (int turn = 1; turn < kTurn; ++turn) BattleEngine::Act(battle.get(), sim::ComputerPlayer(*battle).get(), unread);
  for (auto _ : state) benchmark::DoNotOptimize(sim::ComputerPlayer(*battle));
}

// The seed grows before each use, so iterations play seeds 1, 2, 3 and so on, and the time is an
// average over different battles.
void WholeBattle(benchmark::State& state, const sim::BattleFile& file) {
  long seed = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sim::Play(file, ++seed, sim::ComputerPlayer, [](const Battle&, const ActionResult&) {}));
  }
}

void Register(const std::string& name, void (*run)(benchmark::State&, const sim::BattleFile&)) {
  for (const sim::BattleFile& file : sim::ExampleBattles()) {
    benchmark::RegisterBenchmark((name + "/" + file.path.stem().string()).c_str(), run, file)
        ->Unit(benchmark::kMicrosecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  // Lives until main returns, so it spans registration, which already asks for the example
  // battles, and all the runs.
  const sim::StartedEngine engine;
  Register("CreateBattle", CreateBattle);
  Register("Decision", Decision);
  Register("WholeBattle", WholeBattle);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
