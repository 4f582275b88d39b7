#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/http/HttpClient.h"
#include "server/TestGameServer.h"
#include "support/client/ClientTest.h"

// A client test with the local game server running on a free port.
class ServerTest : public ClientTest {
 protected:
  void SetUp() override { ASSERT_TRUE(server.start()) << server.getError(); }

  // Runs frames until the condition holds. Gives up, failing the test, when the server has not answered in 30 s,
  // which only a hang can explain.
  static bool pumpUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) {
        ADD_FAILURE() << "no answer came";
        return false;
      }
      platform::HttpClient::getInstance()->waitForAnswer(std::chrono::milliseconds(20));
      step();
    }
    return true;
  }

  // Runs frames until every answer of the HTTP client has been delivered.
  static bool settle() {
    return pumpUntil([] { return platform::HttpClient::getInstance()->getPendingCount() == 0; });
  }

  bool onMainThread() const { return std::this_thread::get_id() == mainThread_; }

  testserver::TestGameServer server;

 private:
  const std::thread::id mainThread_ = std::this_thread::get_id();
};
