#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"

namespace platform::ui {
class Widget;
}
namespace testserver {
class TestGameServer;
}

// The whole client, headless, from its own start-up to the hub after a first battle: the JNI start (which launches
// the loading scene), the server list with no patch to fetch, login with the test account, new-player creation, the
// first tutorial section, a campaign battle fought by auto-fight on the rules engine and uploaded, and the hub again.
// Every frame is 1/30 s of the platform's test clock; between frames the run waits for the answer of the request on
// its way, so the same server gives the same run. It notes the scenes, panels, tutorial steps and requests it went
// through.
class ClientRun {
 public:
  struct Options {
    // Where the run writes its resources and keeps its settings; made when missing.
    std::string folder;
    // The shipped example tables.
    std::string examplesData;
    // A game server already running ("http://127.0.0.1:<port>", given the fixtures of client_files::writeFixtures);
    // empty starts the tests' game server in this process on those fixtures.
    std::string serverURL;
    // Receives each line of the trace as it happens.
    std::function<void(const std::string&)> print;
  };

  explicit ClientRun(Options options);
  ~ClientRun();
  ClientRun(const ClientRun&) = delete;
  ClientRun& operator=(const ClientRun&) = delete;

  // Plays the run; false, with the reason in getFailure(), when a step did not come about.
  bool run();
  // Lets go of what the run started (the battle screen and engine, the shell's seams, the in-process server); the
  // caller then shuts the platform down.
  void finish();

  // "scene <tag> <layer>", "panel <class> in queue <n>", "alert <text>", "toast <text>", "guide section <id> step
  // <n>: <component> <case>", "request <code> <pair names>" (in-process server only; values are never shown) and the
  // run's own notes.
  const std::vector<std::string>& getTrace() const { return trace_; }
  const std::string& getFailure() const { return failure_; }
  // The in-process server, or null.
  testserver::TestGameServer* getServer() const { return server_.get(); }

 private:
  bool start();
  bool step(const char* what, const std::function<bool()>& done, float seconds = 60);
  void frame();
  void look();
  void note(const std::string& line);
  bool touch(const std::string& name);
  bool tap(platform::ui::Widget* widget, const std::string& what);
  bool touchAt(float x, float y);
  bool fail(const std::string& reason);

  Options options_;
  std::unique_ptr<testserver::TestGameServer> server_;
  std::string serverURL_;
  std::vector<std::string> trace_;
  std::string failure_;
  bool finished_ = false;

  // What look() saw last.
  std::size_t requestsSeen_ = 0;
  std::string scene_;
  std::vector<std::string> panels_;
  std::string guideStep_;
  // The alerts and toasts already noted; kept until the run finishes, so that a new one is never taken for an old.
  std::vector<platform::Ref<platform::ui::Widget>> notices_;
};
