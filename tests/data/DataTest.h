#pragma once

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "app/StaticData.h"
#include "data/ModelHooks.h"
#include "data/ViewUpdate.h"
#include "platform/Containers.h"
#include "platform/NotificationCenter.h"
#include "support/client/ClientTest.h"

// Notes every "updateViewNotification" code in the order posted.
class ViewUpdateRecorder : public platform::Object {
 public:
  static platform::Ref<ViewUpdateRecorder> create() {
    const platform::Ref<ViewUpdateRecorder> recorder = new ViewUpdateRecorder();
    recorder->release();
    platform::NotificationCenter::getInstance()->addObserver({recorder.get(), &ViewUpdateRecorder::onUpdate},
                                                             kUpdateViewNotification);
    return recorder;
  }
  ~ViewUpdateRecorder() override { platform::NotificationCenter::getInstance()->removeAllObservers(this); }

  std::vector<int> take() { return std::exchange(codes_, {}); }

 private:
  void onUpdate(platform::Object* payload) {
    const auto* code = dynamic_cast<platform::Integer*>(payload);
    codes_.push_back(code ? code->getValue() : -1);
  }
  std::vector<int> codes_;
};

// Stand-ins for the tutorial, the notification views, the alerts and the push service: each call is noted as text.
class RecordingHooks : public GuideTriggers, public GainNotices, public ModelAlerts, public PushAlias {
 public:
  explicit RecordingHooks(Texts& events) : events_(events) {
    ModelHooks::guide = this, ModelHooks::notices = this, ModelHooks::alerts = this, ModelHooks::push = this;
  }
  ~RecordingHooks() override { ModelHooks::reset(); }

  void triggerGuide(int type, int value) override {
    note("guide " + std::to_string(type) + " " + std::to_string(value));
  }
  bool isGuideSetUp() const override { return guideSetUp; }
  void finishSectionTriggeredBy(int type) override { note("finishSection " + std::to_string(type)); }
  void showLevelUp(const platform::Callback<void()>& onExit) override {
    note("levelUp");
    levelUpExit = onExit;
  }
  void showGainCard(platform::Object*) override { note("gainCard"); }
  void showGainCards(platform::Array* cards) override { note("gainCards " + std::to_string(cards->count())); }
  void showGainThings(platform::Array* items) override { note("gainThings " + std::to_string(items->count())); }
  void showToast(const std::string& text) override { note("toast " + text); }
  void showAlert(int kind, const std::string& text, const platform::Callback<void(int)>& onClose) override {
    note("alert " + std::to_string(kind) + " " + text);
    alertClose = onClose;
  }
  void showPanel(const std::string& panel, int queue) override { note("panel " + panel + " " + std::to_string(queue)); }
  void setAlias(const std::string& alias) override { note("alias " + alias); }

  bool guideSetUp = true;
  platform::Callback<void()> levelUpExit;
  platform::Callback<void(int)> alertClose;

 private:
  void note(const std::string& text) { events_.push_back(text); }
  Texts& events_;
};

inline rapidjson::Document parseJson(const std::string& text) {
  rapidjson::Document document;
  document.Parse(text.c_str());
  EXPECT_FALSE(document.HasParseError()) << text;
  return document;
}

class DataTest : public ClientTest {
 protected:
  platform::Ref<ViewUpdateRecorder> updates = ViewUpdateRecorder::create();
  RecordingHooks hooks{events};
};
