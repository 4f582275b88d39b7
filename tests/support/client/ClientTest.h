#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"

using Texts = std::vector<std::string>;

// Base of every client test: a fresh platform with its own folders, a manual clock in a fixed time zone and a captured
// log. The test fails if it leaks an object or leaves a logged error or assertion unclaimed.
class ClientTest : public testing::Test {
 protected:
  // 2024-02-29 12:00:00 in the tests' time zone, eight hours east of Greenwich.
  static constexpr int kNoon = 1709179200;

  ClientTest() {
    ::setenv("TZ", "TEST-8", 1);
    ::tzset();
    root_ = testing::TempDir() + "client-test-XXXXXX";
    EXPECT_NE(::mkdtemp(root_.data()), nullptr);
    platform::setLogSink([this](const platform::LogEntry& entry) { log_.push_back(entry); });
    startPlatform();
  }

  // Not in TearDown(), so that the members of a derived fixture are already gone.
  ~ClientTest() override {
    platform::Director::shutdown();
    EXPECT_EQ(platform::Object::liveCount(), 0u) << "objects have leaked";
    EXPECT_EQ(takeProblems(), Texts());
    platform::setLogSink({});
    std::filesystem::remove_all(root_);
  }

  // Ends the application and starts it again over the same files.
  void restart() {
    platform::Director::shutdown();
    startPlatform();
  }

  static platform::Director* director() { return platform::Director::getInstance(); }
  static platform::FileUtils* files() { return platform::FileUtils::getInstance(); }
  static void step(float seconds = 0) { director()->mainLoop(seconds); }

  // The running scene; an empty one is started if there is none, which takes a frame.
  static platform::Scene* stage() {
    if (!director()->getRunningScene()) {
      director()->runWithScene(platform::Scene::create());
      step();
    }
    return director()->getRunningScene();
  }

  void writeResource(const std::string& name, const std::string& content) {
    ASSERT_TRUE(files()->writeFile(root_ + "/resources/" + name, content));
  }

  void writePropertyList(const std::string& name, const std::map<std::string, std::string>& texts) {
    std::string entries;
    for (const auto& [key, text] : texts) entries += "<key>" + key + "</key><string>" + text + "</string>";
    writeResource(name, "<plist><dict>" + entries + "</dict></plist>");
  }

  // As much of a PNG file as the platform reads.
  void writeImage(const std::string& name, int width, int height) {
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    for (const int side : {width, height}) png += {'\0', '\0', static_cast<char>(side >> 8), static_cast<char>(side)};
    writeResource(name, png);
  }

  std::vector<platform::LogEntry> takeLog() { return std::exchange(log_, {}); }

  // The errors and failed assertions logged since the last call.
  Texts takeProblems() {
    Texts messages;
    for (const platform::LogEntry& entry : takeLog()) {
      if (entry.level != platform::LogLevel::kInfo) messages.push_back(entry.message);
    }
    return messages;
  }

  // What the test's probes have noted since the last call.
  Texts takeEvents() { return std::exchange(events, {}); }

  Texts events;

 private:
  void startPlatform() {
    files()->setSearchPaths({root_ + "/resources"});
    files()->setWritablePath(root_ + "/writable");
    platform::Clock::getInstance()->setTime(kNoon);
  }

  std::string root_;
  std::vector<platform::LogEntry> log_;
};
