#pragma once

#include "NetTest.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/ViewUpdate.h"
#include "net/EnvelopeUi.h"
#include "net/GameNetWork.h"
#include "platform/NotificationCenter.h"

// The request envelope against the local server, with a stand-in for the screens that notes the busy bar, the alerts,
// the scene changes and the toasts, and an observer that notes the model's notifications, all in one event list
// with the handlers' calls.
class EnvelopeTest : public NetTest, public EnvelopeUi {
 protected:
  class Observer : public platform::Object {
   public:
    explicit Observer(Texts& events) : events_(events) {
      auto* centre = platform::NotificationCenter::getInstance();
      centre->addObserver({this, &Observer::onView}, kUpdateViewNotification);
      centre->addObserver({this, &Observer::onRedPoint}, GameNetWork::kUpdateRedPointNotification);
    }
    ~Observer() override { platform::NotificationCenter::getInstance()->removeAllObservers(this); }

   private:
    void onView(platform::Object* code) {
      events_.push_back("view " + std::to_string(static_cast<platform::Integer*>(code)->getValue()));
    }
    void onRedPoint(platform::Object*) { events_.push_back("red points"); }
    Texts& events_;
  };

  void SetUp() override {
    NetTest::SetUp();
    GameNetWork::setEnvelopeUi(this);
    observer = platform::make<Observer>(events);
    step();
  }
  void TearDown() override { GameNetWork::setEnvelopeUi(nullptr); }

  void showBusy() override { events.push_back("busy"); }
  void hideBusy() override { events.push_back("idle"); }
  void showRetryAlert(const std::string& text, platform::Object* data,
                      const platform::Callback<void(int, platform::Object*)>& onButton) override {
    events.push_back("retry alert " + text);
    retryData = data;
    retry = onButton;
  }
  void showAlert(const std::string& text) override { events.push_back("alert " + text); }
  void returnToLoginScene(int tag) override { events.push_back("login scene " + std::to_string(tag)); }
  void errorWarning(const std::string& code, int status) override {
    events.push_back("error warning " + code + " " + std::to_string(status));
  }

  void pressRetry() {
    const platform::Ref<platform::Object> data = std::move(retryData);
    retry(1, data.get());
  }

  // The envelope as every request class uses it.
  void request(const std::string& code, const std::string& params, bool silent = false) {
    envelope->send(code, params, waiter->answer(), silent, waiter->error(), waiter->jsonError());
  }

  void login(const std::string& key) { GameModel::getInstance()->getPlayer()->key = key; }

  // Waits until the server has seen that many requests and every answer has been handled.
  bool awaitRequests(size_t count) {
    return pumpUntil([&] { return server.requests().size() >= count; }) && settle();
  }

  // The events, with each answer's text cut to the query it answered.
  Texts takeShortEvents() {
    Texts shortened = takeEvents();
    for (std::string& event : shortened) {
      if (event.starts_with("answer ")) event = "answer to " + event.substr(event.rfind(" to ") + 4);
    }
    return shortened;
  }

  Texts queries() {
    Texts seen;
    for (const testserver::RecordedRequest& request : server.requests()) seen.push_back(request.query);
    return seen;
  }

  // Rewrites the build settings; the battle-record name stays.
  void setStaticConfig(std::map<std::string, std::string> texts) {
    texts.emplace("battleRecoredServer", testserver::TestGameServer::kBattleRecordName);
    writePropertyList("static_config.plist", texts);
    StaticConfig::getInstance()->init("static_config.plist");
  }

  platform::Ref<GameNetWork> envelope{platform::make<GameNetWork>()};
  platform::Ref<Observer> observer;
  platform::Ref<platform::Object> retryData;
  platform::Callback<void(int, platform::Object*)> retry;
};
