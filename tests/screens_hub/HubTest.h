#pragma once

#include <string>
#include <vector>

#include "app/PopupManager.h"
#include "app/base/OvTimeManager.h"
#include "data/BattleFunction.h"
#include "data/RemindFunction.h"
#include "data/tables/DataManager.h"
#include "kit/AutoIndentLayout.h"
#include "platform/NotificationCenter.h"
#include "screens/hub/HubButtons.h"
#include "screens/hub/MainLayer.h"
#include "support/client/ClientLayouts.h"
#include "support/screen/ScreenFixture.h"

// Notes the names of the notifications it listens to, in order.
class NotificationLog : public platform::Object {
 public:
  NotificationLog(Texts& log, std::initializer_list<const char*> names) : log_(log) {
    for (const char* name : names) {
      platform::NotificationCenter::getInstance()->addObserver({this, &NotificationLog::note}, name);
      names_.push_back(name);
    }
  }
  ~NotificationLog() override { platform::NotificationCenter::getInstance()->removeAllObservers(this); }

 private:
  // The center does not say which name a payload came under, so each log listens to names of one kind.
  void note(platform::Object*) { log_.push_back(names_.size() == 1 ? names_[0] : "notification"); }
  Texts& log_;
  std::vector<std::string> names_;
};

// The hub on a layout of the test's own with every widget the hub binds, a logged-in player, and the standing
// answers of the requests the hub sends by itself (the chat and the player update).
class HubTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    PopupManager::getInstance()->setConflictList({});
    useTexts({{"goOnBattle", "Go on?"}});
    const std::vector<std::string> paths = files()->getSearchPaths();
    files()->setSearchPaths({OV_EXAMPLES_DIR "/data"});
    DynamicConfig::getInstance()->init("dynamic_config.plist");
    ASSERT_TRUE(DataManager::getInstance()->loadGameInfo());
    files()->setSearchPaths(paths);
    configure({{"getChatInfoLongInterval", "60"}, {"getChatInfoShortInterval", "30"}});
    writePropertyList("static_config.plist", {{"systemFontName", "KitFont"},
                                              {"battleRecoredServer", testserver::TestGameServer::kBattleRecordName},
                                              {"platform", "test"},
                                              {"chargeablePlatform", "test"}});
    StaticConfig::getInstance()->init("static_config.plist");
    server.setAnswer("19000", R"([{"o":19000,"data":[]}])");
    server.setAnswer("10010", R"([{"o":10010,"status":0,"systime":1709179200,"AP":40,"APRefreshTime":100}])");
    writeLayout(MainLayer::kLayoutFile, mainLayout());
    OvTimeManager::getInstance()->start();
  }

  static LayoutBuilder mainLayout() { return client_layouts::hubLayout(); }

  // The hub as the current scene, entered as after a login.
  MainLayer* showHub() {
    MainLayer* hub = MainLayer::create();
    EXPECT_NE(hub, nullptr);
    if (!hub) return nullptr;
    show(hub, kSceneMain);
    settle();
    return hub;
  }
  static MainLayer* hub() { return dynamic_cast<MainLayer*>(layer()); }
  static platform::ui::Widget* hubButton(const char* name) { return hub() ? hub()->getButtonWidget(name) : nullptr; }
  static void touchButton(const char* name) {
    platform::ui::Widget* widget = hubButton(name);
    EXPECT_NE(widget, nullptr) << name;
    if (widget) touchAt(centreOf(widget));
  }
  // Every button of the strips in its strip, whatever the player may use.
  static void includeEveryButton() {
    for (int strip = 0; strip < 3; ++strip) {
      AutoIndentLayout* layout = hub()->getStrip(strip);
      for (const auto& child : layout->getChildren()) layout->setChildIncludedInLayout(child.get(), true, true);
    }
  }
  static bool included(int strip, const char* name) {
    AutoIndentLayout* layout = hub()->getStrip(strip);
    return layout && layout->isChildIncludedInLayout(hubButton(name));
  }
};
