// test-game-server: the tests' local game server on 127.0.0.1, for trying the client by hand.
//
//   test-game-server [--port N] [--fixtures FOLDER]... [--fault CODE:KIND[:TIMES]]... [--delay MILLISECONDS]
//
// Serves until interrupted. KIND is one of 500, delay, drop, empty, invalid-json, zlib, truncated-zlib, deep, trickle,
// oversized; an empty CODE means every request code, TIMES -1 every request; a CODE of a download's path
// ("/files/patch2.zip") gives that download trickle or oversized. Each request is printed as it arrives, by the names
// of its pairs only, since a query may carry a password or a login key.

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "server/TestGameServer.h"

namespace {

volatile std::sig_atomic_t interrupted = 0;

void onSignal(int) { interrupted = 1; }

int usage() {
  std::fprintf(stderr,
               "usage: test-game-server [--port N] [--fixtures FOLDER]... [--fault CODE:KIND[:TIMES]]... "
               "[--delay MILLISECONDS]\n");
  return 2;
}

bool parseNumber(std::string_view text, int& number) {
  char* end = nullptr;
  const std::string copy(text);
  const long value = std::strtol(copy.c_str(), &end, 10);
  if (copy.empty() || *end != '\0' || value < -1 || value > 65535) return false;
  number = static_cast<int>(value);
  return true;
}

bool addFault(testserver::TestGameServer& server, std::string_view text) {
  const size_t first = text.find(':');
  if (first == std::string_view::npos) return false;
  const std::string_view rest = text.substr(first + 1);
  const size_t second = rest.find(':');
  const auto fault = testserver::faultFromName(rest.substr(0, second));
  int times = 1;
  if (!fault || (second != std::string_view::npos && !parseNumber(rest.substr(second + 1), times))) return false;
  server.injectFault(std::string(text.substr(0, first)), *fault, times);
  return true;
}

std::string pairNames(std::string_view query) {
  std::string names;
  while (!query.empty()) {
    const size_t end = std::min(query.find('&'), query.size());
    const std::string_view name = query.substr(0, std::min(query.find('='), end));
    if (!name.empty()) names.append(names.empty() ? "" : ", ").append(name);
    query.remove_prefix(std::min(end + 1, query.size()));
  }
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  testserver::TestGameServer server;
  int port = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (i + 1 >= argc) return usage();
    const std::string_view value = argv[++i];
    int number = 0;
    if (option == "--port" && parseNumber(value, port) && port >= 0) continue;
    if (option == "--fixtures" && server.addFixtures(std::string(value))) continue;
    if (option == "--fault" && addFault(server, value)) continue;
    if (option == "--delay" && parseNumber(value, number) && number >= 0) {
      server.setDelay(std::chrono::milliseconds(number));
      continue;
    }
    if (!server.getError().empty()) std::fprintf(stderr, "%s\n", server.getError().c_str());
    return usage();
  }
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  if (!server.start(port)) {
    std::fprintf(stderr, "%s\n", server.getError().c_str());
    return 1;
  }
  std::printf("main server   %s\ngame server   %s\nbattle record %s\n", server.mainServerURL().c_str(),
              server.gameServerURL().c_str(), server.battleRecordURL().c_str());
  std::fflush(stdout);
  while (!interrupted) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (const testserver::RecordedRequest& request : server.takeRequests()) {
      std::printf("%s %s o=%s (%s)%s\n", request.method.c_str(), request.path.c_str(), request.code.c_str(),
                  pairNames(request.query).c_str(), request.compressed ? " compressed" : "");
    }
    std::fflush(stdout);
  }
  server.stop();
  return 0;
}
