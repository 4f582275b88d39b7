// ov-client: the whole client, headless, from its start-up to the hub after a first campaign battle, against the
// tests' game server: started in this process by default, or one already running.
//
//   ov-client [--server http://127.0.0.1:PORT] [--folder FOLDER]   without a folder, a new temporary one, removed at
//   exit ov-client --fixtures FOLDER      writes the answers that server needs, for test-game-server --fixtures FOLDER
//
// Prints the scenes, panels, alerts and toasts (with their texts), tutorial steps and requests it went through; exits
// 1 when a step did not come about.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "ClientFiles.h"
#include "ClientRun.h"
#include "net/NetConnection.h"
#include "platform/Director.h"
#include "platform/Log.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: ov-client [--server URL] [--folder FOLDER] | ov-client --fixtures FOLDER\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  ClientRun::Options options;
  options.examplesData = OV_EXAMPLES_DIR "/data";
  options.print = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
  bool ownFolder = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (i + 1 >= argc) return usage();
    const std::string value = argv[++i];
    if (option == "--fixtures") {
      if (!client_files::writeFixtures(value)) {
        std::fprintf(stderr, "ov-client: could not write %s\n", value.c_str());
        return 1;
      }
      std::printf("answers written to %s; now run test-game-server --fixtures %s\n", value.c_str(), value.c_str());
      return 0;
    }
    if (option == "--server") {
      options.serverURL = value;
    } else if (option == "--folder") {
      options.folder = value;
      ownFolder = false;
    } else {
      return usage();
    }
  }
  if (ownFolder) {
    options.folder = client_files::makeRunFolder();
    if (options.folder.empty()) {
      std::fprintf(stderr, "ov-client: could not make a temporary folder\n");
      return 1;
    }
  }
  // The platform's log goes to stderr, errors only: the trace is the program's output.
  platform::setLogSink([](const platform::LogEntry& entry) {
    if (entry.level != platform::LogLevel::kInfo) std::fprintf(stderr, "log: %s\n", entry.message.c_str());
  });
  NetConnection::getInstance()->logTraffic = false;

  bool ok = false;
  std::string failure;
  {
    ClientRun run(options);
    ok = run.run();
    failure = run.getFailure();
    run.finish();
    platform::Director::shutdown();
  }
  platform::setLogSink({});
  if (ownFolder) std::filesystem::remove_all(options.folder);
  if (!ok) std::fprintf(stderr, "ov-client: %s\n", failure.c_str());
  return ok ? 0 : 1;
}
