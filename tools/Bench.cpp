/*
 * Plays the same battles and seeds twice, with the computer player and with the random one, and
 * prints speed, decision times and a signature of the result units. An observer counts and digests
 * the units as they appear, and its own time is taken off the total.
 */
#include "tools/Bench.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <iomanip>
#include <map>
#include <sstream>
#include <string_view>

#include "tools/Play.h"
#include "tools/RandomPlayer.h"

namespace sim {
namespace {

using Clock = std::chrono::steady_clock;

// Counts by tenths of a microsecond, so that a long run needs no more memory than a short one.
class Histogram {
 public:
  void Add(Clock::duration time) {
    // Rounded to the nearest tenth: 12.34 microseconds count as 123 ticks and read back as 12.3.
    ++counts_[std::chrono::round<Tick>(time)];
    ++total_;
  }

  // Gives the smallest recorded time that at least this share of the entries does not exceed,
  // which needs the map's ascending order. With three entries the median is the second, since 2 *
  // 100 >= 3 * 50. Without entries it is 0.
  double MicrosecondsAt(int percentile) const {
    long seen = 0;
    for (const auto& [time, count] : counts_) {
      seen += count;
      if (seen * 100 >= total_ * percentile) return std::chrono::duration<double, std::micro>(time).count();
    }
    return 0;
  }

 private:
  using Tick = std::chrono::duration<long, std::ratio<1, 10'000'000>>;

  std::map<Tick, long> counts_;
  long total_ = 0;
};

// 64-bit FNV-1a: fast, and the same on every platform.
class Digest {
 public:
  void Add(std::string_view text) {
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // change the digest between platforms. Only the order of the bytes counts, not how they are
    // split over calls.
    for (const char c : text) hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 0x100000001b3;
  }
  std::string Hex() const {
    std::ostringstream hex;
    hex << std::hex << std::setw(16) << std::setfill('0') << hash_;
    return hex.str();
  }

 private:
  uint64_t hash_ = 0xcbf29ce484222325;
};

struct Series {
  double seconds = 0;
  long turns = 0;
  long units = 0;
  Digest digest;
};

Series PlaySeries(const BenchOptions& options, const std::function<Player(long seed)>& playerFor) {
  const std::vector<BattleFile> files = ExampleBattles();
  Series series;
  Clock::duration signing{};
  const Observer sign = [&](const Battle&, const ActionResult& result) {
    const Clock::time_point start = Clock::now();
    series.units += std::ssize(result.Units());
    series.digest.Add(result.Serialize());
    signing += Clock::now() - start;
  };
  const Clock::time_point start = Clock::now();
  for (long i = 0; i < options.battles; ++i) {
    const long seed = options.seed + i;
    // With three files, battles 0 to 4 use files 0, 1, 2, 0, 1. The remainder needs at least one
    // example file.
    series.turns += Play(files[i % files.size()], seed, playerFor(seed), sign)->turn;
  }
  series.seconds = std::chrono::duration<double>(Clock::now() - start - signing).count();
  return series;
}

void Print(const char* label, const Series& series, double battles, std::ostream& out) {
  out << label << battles / series.seconds << " battles/s, " << static_cast<double>(series.turns) / battles
      << " turns a battle\n";
}

double PeakMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports this peak in KiB. It covers the whole process, not one series.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

void Bench(const BenchOptions& options, std::ostream& out) {
  // Declared first so that the engine stays started through both series.
  const StartedEngine engine;
  Histogram decisions;
  const Player timedComputer = [&](Battle& battle) {
    const Clock::time_point start = Clock::now();
    std::unique_ptr<IAction> action = ComputerPlayer(battle);
    decisions.Add(Clock::now() - start);
    return action;
  };
  // The computer needs no seed of its own, so one timed player serves the series; the random
  // player is made anew for each battle from that battle's seed.
  const Series computer = PlaySeries(options, [&](long) { return timedComputer; });
  const Series random = PlaySeries(options, [](long seed) { return RandomPlayer(seed); });

  out << std::fixed << std::setprecision(1);
  out << "battles:      " << options.battles << " from seed " << options.seed << '\n';
  Print("computer:     ", computer, static_cast<double>(options.battles), out);
  Print("random play:  ", random, static_cast<double>(options.battles), out);
  out << "cost ratio:   " << computer.seconds / random.seconds << " (computer / random play)\n"
      << "decision:     median " << decisions.MicrosecondsAt(50) << " us, 99th percentile "
      << decisions.MicrosecondsAt(99) << " us\n"
      << "peak memory:  " << PeakMebibytes() << " MiB\n"
      << "signature:    " << computer.units << " " << computer.digest.Hex() << " (random play " << random.units << " "
      << random.digest.Hex() << ")\n";
}

}  // namespace sim
