#pragma once

#include <string>
#include <vector>

#include "app/OvTimeManager.h"
#include "app/PopupManager.h"
#include "data/BattleFunction.h"
#include "data/DataManager.h"
#include "data/RemindFunction.h"
#include "kit/AutoIndentLayout.h"
#include "platform/NotificationCenter.h"
#include "screens/hub/HubButtons.h"
#include "screens/hub/MainLayer.h"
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
    server.setAnswer("19000", R"([{"o":19000,"status":0,"data":[]}])");
    server.setAnswer("10010", R"([{"o":10010,"status":0,"systime":1709179200,"AP":40,"APRefreshTime":100}])");
    writeLayout(MainLayer::kLayoutFile, mainLayout());
    OvTimeManager::getInstance()->start();
  }

  static LayoutBuilder button(const std::string& name, double x, double y, const std::string& remind = "") {
    LayoutBuilder built("Button", name);
    // Without images a button adapting to its content has no size, and the strips would stack them all at one point.
    built.set("ignoreSize", false).position(x, y).size(50, 40).touch();
    if (!remind.empty()) built.child(LayoutBuilder("ImageView", remind).size(10, 10));
    return built;
  }
  static LayoutBuilder label(const std::string& name, double x, double y) {
    return LayoutBuilder("Label", name).set("text", "").position(x, y).size(60, 20);
  }
  static LayoutBuilder strip(const std::string& name, double x, double y, double w, double h) {
    return LayoutBuilder("Layout", name).position(x, y).size(w, h);
  }

  static LayoutBuilder mainLayout() {
    LayoutBuilder main("Layout", "MainPanel");
    main.size(640, 960)
        .child(LayoutBuilder("ImageView", "PlayerIcon").position(20, 900).size(50, 50).touch())
        .child(label("PlayerLevelTF", 80, 930))
        .child(label("PlayerNameTF", 80, 900))
        .child(button("vipButton", 160, 900))
        .child(label("vipLevel", 220, 900))
        .child(button("plusGoldButton", 300, 900).child(label("PlayerGoldTF", 0, 0)))
        .child(button("plusDiamondButton", 380, 900).child(label("PlayerDiamondTF", 0, 0)))
        .child(button("plusAPButton", 460, 900).child(label("PlayerAPTF", 0, 0)))
        .child(label("APTimer", 540, 900).touch())
        .child(strip("OtherFuctionPanel", 0, 820, 400, 40)
                   .child(button("excitingActivitiesButton", 0, 0, "exActRemind"))
                   .child(button("turnCardButton", 0, 0, "turnCardRemind"))
                   .child(button("DailyTaskButton", 0, 0, "taskRemind"))
                   .child(button("activityButton", 0, 0, "Remind"))
                   .child(button("achievementButton", 0, 0, "achievementRemind")))
        .child(strip("OtherFuctionPanel2", 0, 760, 400, 40)
                   .child(button("buffbutton", 0, 0))
                   .child(button("mailButton", 0, 0))
                   .child(button("rewardButton", 0, 0))
                   .child(button("monsterButton", 0, 0)))
        .child(strip("OtherFuctionPanel3", 560, 500, 60, 200)
                   .child(button("BuyMagic_Button", 0, 0)
                              .child(label("LeftTime", 0, 0))
                              .child(LayoutBuilder("ImageView", "LeftTimeBg").size(10, 10)))
                   .child(button("FirstChargeButton", 0, 0)))
        .child(button("exploreButton", 40, 400))
        .child(button("trainTowerButton", 120, 400))
        .child(button("rankBattleButton", 200, 400))
        .child(button("RemainsButton", 280, 400))
        .child(button("HeroTrialButton", 360, 400))
        .child(button("GuildButton", 440, 400))
        .child(button("StoreButton", 40, 300))
        .child(LayoutBuilder("ImageView", "StoreButtonLight").position(40, 250).size(10, 10))
        .child(label("towerLabel", 120, 360))
        .child(label("storeLabel", 40, 260))
        .child(label("rankLabel", 200, 360))
        .child(strip("footBar", 0, 0, 640, 60)
                   .child(button("HuodongButton", 20, 10, "huodongRemind"))
                   .child(button("FriendsButton", 120, 10, "friendRemind"))
                   .child(button("ArmyButton", 220, 10, "armyRemind"))
                   .child(button("CardDebrisButton", 320, 10, "cardRemind"))
                   .child(button("MainButton", 420, 10))
                   .child(button("MagicButton", 520, 10)));
    return LayoutBuilder("Layout", "Main")
        .size(640, 960)
        .child(main)
        .child(strip("ChatPanel", 0, 100, 640, 100)
                   .child(button("chatButton", 580, 10))
                   .child(strip("ChatPreview", 0, 60, 500, 30).child(label("ChatPreviewTF", 0, 0).size(500, 30))));
  }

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
