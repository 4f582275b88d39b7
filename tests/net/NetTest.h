#pragma once

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "net/NetConnection.h"
#include "server/ServerTest.h"

// The transport pointed at the local server, as the loading screen sets it up, with a waiter that notes which of the
// three handlers each answer reached.
class NetTest : public ServerTest {
 protected:
  class Waiter : public platform::Object {
   public:
    explicit Waiter(NetTest& test) : test_(test) {}
    ResponseHandler answer() { return {this, &Waiter::onAnswer}; }
    RequestErrorHandler error() { return {this, &Waiter::onError}; }
    RequestErrorHandler jsonError() { return {this, &Waiter::onJsonError}; }

    std::function<void()> then;

   private:
    void onAnswer(const rapidjson::Value& json, const std::string& params) {
      note("answer " + GameUtils::jsonSerialize(json) + " to " + params);
    }
    void onError(const std::string& code) { note("error " + code); }
    void onJsonError(const std::string& code) { note("json error " + code); }
    void note(const std::string& event) {
      test_.events.push_back(test_.onMainThread() ? event : event + " off the main thread");
      if (then) then();
    }

    NetTest& test_;
  };

  void SetUp() override {
    ServerTest::SetUp();
    writePropertyList("static_config.plist", {{"battleRecoredServer", testserver::TestGameServer::kBattleRecordName}});
    net = NetConnection::getInstance();
    net->mainServerURL = server.mainServerURL();
    net->connectTimeout = 1;
    net->readTimeout = 1;
    net->totalTimeout = NetConnection::kDefaultTotalTimeout;
    net->maxAnswerSize = AnswerCodec::kMaxInflatedSize;
    net->setGameServer(GameServerVO::create("mainServer", "mainServer", server.gameServerURL()));
    waiter = platform::make<Waiter>(*this);
    step();  // Leaves the waiter to the fixture alone.
  }

  void send(const std::string& code, const std::string& params, bool post = false, const std::string& url = "",
            bool zip = false) {
    net->send(code, params, waiter->answer(), waiter->error(), waiter->jsonError(), false, post, url, zip);
  }

  // Waits for that many handler calls, then for the HTTP client to have nothing left to deliver.
  bool await(size_t calls) {
    return pumpUntil([&] { return events.size() >= calls; }) && settle();
  }

  NetConnection* net = nullptr;
  platform::Ref<Waiter> waiter;
};
