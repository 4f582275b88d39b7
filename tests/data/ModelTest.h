#pragma once

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include <algorithm>

#include "app/Alert.h"
#include "app/GameNotificationManager.h"
#include "app/NotificationViews.h"
#include "app/OvLayer.h"
#include "app/OvSceneManager.h"
#include "app/ShellBridge.h"
#include "app/base/OvTimeManager.h"
#include "app/base/StaticData.h"
#include "data/ModelHooks.h"
#include "data/ViewUpdate.h"
#include "data/tables/DataManager.h"
#include "kit/KitWidgets.h"
#include "kit/OvButton.h"
#include "kit/OvText.h"
#include "kit/OvTileList.h"
#include "platform/Containers.h"
#include "platform/FileUtils.h"
#include "platform/NotificationCenter.h"
#include "support/client/ClientTest.h"
#include "support/client/NotificationLayouts.h"

// Notes every "updateViewNotification" code in the order posted.
class ViewUpdateRecorder : public platform::Object {
 public:
  // The new object starts with one reference and the Ref adds its own, so release() leaves the
  // returned Ref as the owner. The recorder listens from here on; codes posted earlier are not
  // seen.
  static platform::Ref<ViewUpdateRecorder> create() {
    const platform::Ref<ViewUpdateRecorder> recorder{new ViewUpdateRecorder()};
    recorder->release();
    platform::NotificationCenter::getInstance()->addObserver({recorder.get(), &ViewUpdateRecorder::onUpdate},
                                                             kUpdateViewNotification);
    return recorder;
  }
  // The observer was registered with this object's address, so it has to go before the object
  // does.
  ~ViewUpdateRecorder() override { platform::NotificationCenter::getInstance()->removeAllObservers(this); }

  // Hands over the codes and leaves the list empty, so the next take holds just what was posted in
  // between.
  std::vector<int> take() { return std::exchange(codes_, {}); }

 private:
  void onUpdate(platform::Object* payload) {
    const auto* code = dynamic_cast<platform::Integer*>(payload);
    // A posting without a payload, or with one that is not an Integer, is kept as -1, so that it
    // still counts in the sequence.
    codes_.push_back(code ? code->getValue() : -1);
  }
  std::vector<int> codes_;
};

// Stand-ins for the tutorial, the panels the alerts open and the push service, each call noted as text, beside what
// the models put on the current screen: toasts as "toast text", alerts as "alert buttons text", the level-up view as
// "levelUp", gained cards as "gainCard" and "gainCards", gained things as "gainThings count". What is on screen
// is noted by the next call or take, so that it keeps its place among the calls.
class RecordingHooks : public GuideTriggers, public ModelPanels, public PushAlias {
 public:
  // One object serves all three hooks, so a second one made meanwhile would take the calls away
  // from the first. Only a reference to the list is kept, and the list must outlive this object.
  explicit RecordingHooks(Texts& events) : events_(events) {
    ModelHooks::guide = this, ModelHooks::panels = this, ModelHooks::push = this;
  }
  // The hooks point at this object, so they are reset before it is gone.
  ~RecordingHooks() override { ModelHooks::reset(); }

  void triggerGuide(int type, int value) override {
    note("guide " + std::to_string(type) + " " + std::to_string(value));
  }
  // A question, not an action: it leaves no event, and a test chooses the answer through
  // guideSetUp.
  bool isGuideSetUp() const override { return guideSetUp; }
  void finishSectionTriggeredBy(int type) override { note("finishSection " + std::to_string(type)); }
  void showPanel(const std::string& panel, int queue) override { note("panel " + panel + " " + std::to_string(queue)); }
  void setAlias(const std::string& alias) override { note("alias " + alias); }

  void noteScreen() {
    platform::ui::Layout* root = OvSceneManager::sharedManager()->getCurrentRootWidget();
    // Without a root widget the look ends here, and the waiting queue is not read either.
    if (!root) return;
    for (const auto& child : root->getChildren()) noteView(child.get());
    // Queued notifications count from the moment they are queued.
    for (const auto& data : *GameNotificationManager::getInstance()->getWaitingQueue()) {
      // A view noted here while it waits is not noted again once it reaches the screen, because
      // noteView() remembers it.
      noteView(static_cast<NotificationData*>(data.get())->getView());
    }
  }

  // Closes the level-up view as a player would, or as its animation does.
  void closeLevelUp() {
    // levelUp is set only when a look at the screen finds the view, so let a call or a take note
    // it first. If none was found, or it has gone since, nothing happens.
    if (LevelUpNotification* view = levelUp.get()) GameNotificationManager::getInstance()->removeNotification(view);
  }
  // Presses a button of the newest alert.
  void pressAlert(int button) {
    // Looks first, so that an alert shown since the last call is the one pressed. This also adds
    // any new views to the events.
    noteScreen();
    Alert* alert = lastAlert.get();
    if (!alert) return;
    // Any value other than kYes and kNo presses the cancel button.
    OvButton* pressed = button == Alert::kYes  ? alert->getYesButton()
                        : button == Alert::kNo ? alert->getNoButton()
                                               : alert->getCancelButton();
    // The alert's handler is called directly, so the press does not depend on the button's place
    // or on what covers it.
    alert->onButtonClick(pressed, platform::ui::TouchEventType::kEnded);
  }

  bool guideSetUp = true;
  // Weak, because the views belong to the screen: noting one must not keep it alive after it is
  // closed.
  platform::Weak<LevelUpNotification> levelUp;
  platform::Weak<Alert> lastAlert;

 private:
  static int count(platform::Array* list) { return list ? list->count() : 0; }

  // Adds one text for each view of a known kind, the first time it is seen. Other nodes are passed
  // over without being remembered. A view that comes and goes between two looks leaves no text.
  void noteView(platform::Node* node) {
    if (std::ranges::any_of(noted_, [&](const auto& seen) { return seen.get() == node; })) return;
    std::string text;
    if (auto* toast = dynamic_cast<NotificationView*>(node)) {
      text = "toast " + toast->getContentText()->getText();
    } else if (auto* alert = dynamic_cast<Alert*>(node)) {
      text = "alert " + std::to_string(alert->getButtonBits()) + " " + alert->getContentText()->getText();
      lastAlert = alert;
    } else if (auto* view = dynamic_cast<LevelUpNotification*>(node)) {
      text = "levelUp";
      levelUp = view;
    } else if (dynamic_cast<GainCardNotification*>(node)) {
      text = "gainCard";
    } else if (dynamic_cast<Gain10CardsNotification*>(node)) {
      text = "gainCards";
    } else if (auto* things = dynamic_cast<GainSomethingNotification*>(node)) {
      text = "gainThings " + std::to_string(count(things->getList()->getDataProvider()));
    } else {
      return;
    }
    noted_.emplace_back(node);
    events_.push_back(text);
  }
  // The screen goes first: if a model shows a toast and then opens a panel, the toast's text
  // stands before the panel's. Several views that appeared since the last look are noted in the
  // order of the root's children, then of the queue, not by the time they were shown.
  void note(const std::string& text) {
    noteScreen();
    events_.push_back(text);
  }

  Texts& events_;
  std::vector<platform::Weak<platform::Node>> noted_;
};

// Text that does not parse fails the test and is printed, but the test goes on with the document
// as the parser left it.
inline rapidjson::Document parseJson(const std::string& text) {
  rapidjson::Document document;
  document.Parse(text.c_str());
  EXPECT_FALSE(document.HasParseError()) << text;
  return document;
}

class ModelTest : public ClientTest {
 protected:
  ModelTest() {
    // The lists are written before the language is set, so that language1.plist, named here for
    // pack 1, is there to be read.
    writePropertyList("dynamic_config.plist", {{"languagePack1", "language1.plist"},
                                               {"sweepVIPRequire", "3"},
                                               {"friendLimit", "20"},
                                               {"cardAttackIcon", "melee.png"},
                                               {"cardRangeMagicAttackIconSmall", "magic_s.png"},
                                               {"barrierCantBeDestoryImage", "rock_%s.png"},
                                               {"barrierCanBeDestoryImage", "wall_%s_%d.png"},
                                               {"notificationStayTime", "2"}});
    writePropertyList("language1.plist", {{"gold", "Gold"},
                                          {"vipLevelIsNotEnough", "VIP %d needed"},
                                          {"openWhenLevelGet", "Opens at level %d"},
                                          {"APNotEnoughAskIfBuy", "Buy AP?"},
                                          {"itemType3_4", "Buff"}});
    OvLanguage::setLanguage(1);
    // A screen for what the models show.
    registerKitWidgets();
    for (const auto& [name, layout] : notificationLayouts()) writeResource(name, layout);
    // noteScreen() notes nothing without a current root widget, so a scene with a layer is made
    // current before a model can show anything.
    platform::Scene* scene = platform::Scene::create();
    scene->addChild(OvLayer::create());
    OvSceneManager::sharedManager()->SetCurrentScene(scene, kSceneRun);
    ShellBridge::installManagers();
    step();
  }
  // Members are destroyed after this body, so the recording hooks are still in place while the
  // managers are taken down.
  ~ModelTest() override { ShellBridge::uninstallManagers(); }

  // What the probes and the hooks noted, with what the models put on screen since.
  Texts takeEvents() {
    // Views shown after the last hook call have not been noted by any call yet. Without this look
    // they would turn up only in a later take.
    hooks.noteScreen();
    return ClientTest::takeEvents();
  }

  // Small tables: two skills and a spell, one card template with three skills, growth, levels, privileges, items,
  // team slots and a campaign of two chapters.
  static void loadTables() {
    // Fills the shared DataManager. The constructor does not do this, so a test that needs the
    // tables calls it before using them.
    DataManager* data = DataManager::getInstance();
    data->loadTableFromText("skillBaseXMLPath",
                            rows("b", {"<sid>1</sid><stype>0</stype><star>1</star>",
                                       "<sid>2</sid><stype>1</stype><star>2</star><series>3</series>"}));
    data->loadTableFromText("skillXMLPath", rows("s", {"<subid>1001</subid><sid>1</sid><sname>Slash1</sname>",
                                                       "<subid>1002</subid><sid>1</sid><sname>Slash2</sname>",
                                                       "<subid>1012</subid><sid>1</sid><sname>Slash12</sname>",
                                                       "<subid>2001</subid><sid>2</sid><sname>Fire1</sname>"}));
    // The first row gives nothing but its pinzhi, so the other values are missing there and
    // present in the second.
    data->loadTableFromText(
        "cardPowerUpEffectXMLPath",
        rows("e", {"<pinzhi>1</pinzhi>",
                   "<pinzhi>2</pinzhi><qianghuaATK>100</qianghuaATK><qianghuaHP>200</qianghuaHP>"
                   "<pinzhiATK>400</pinzhiATK><pinzhiHP>1000</pinzhiHP><qianghuaATK_LJ>50</qianghuaATK_LJ>"}));
    // Card 100 fills skill places 1, 2 and 5 and leaves 3 and 4 out; its skills are subid values
    // of the skill table above. Card 200 has a fractional atkGrow, 1.3, and leaves out several
    // fields, hpGrow among them.
    data->loadTableFromText(
        "cardXMLPath",
        rows("c", {"<cid>100</cid><cname>Knight</cname><hp>200</hp><hpGrow>20</hpGrow><atk>100</atk>"
                   "<atkGrow>10</atkGrow><hpGrowQianghua>10</hpGrowQianghua><atkGrowQianghua>5</atkGrowQianghua>"
                   "<star>3</star><movRange>2</movRange><atkRange>1</atkRange><ctype>1</ctype>"
                   "<cpic1>knight</cpic1><cpic2>knight_gold</cpic2>"
                   "<skill1>1001</skill1><skill2>2001</skill2><skill5>1002</skill5>",
                   "<cid>200</cid><cname>Archer</cname><hp>100</hp><atk>50</atk><atkGrow>1.3</atkGrow><star>5</star>"
                   "<atkRange>3</atkRange><skill1>1001</skill1>"}));
    data->loadTableFromText("cardLvUpExpXMLPath", rows("l", {"<level>1</level><EXPlimit>100</EXPlimit>",
                                                             "<level>2</level><EXPlimit>300</EXPlimit>",
                                                             "<level>3</level><EXPlimit>600</EXPlimit>"}));
    data->loadTableFromText("cardReincarnationXMLPath",
                            rows("r", {"<zhuansheng>1</zhuansheng><growScale>50</growScale><score>20</score>"}));
    std::vector<std::string> levels;
    // total carries over from level to level, so each limit is the sum of all steps so far: level
    // 4 has 600 + 400 = 1000 and level 10 ends at 5500.
    for (int level = 1, total = 0; level <= 10; ++level) {
      total += level * 100;  // 100, 300, 600, 1000, ...
      levels.push_back("<ulevel>" + std::to_string(level) + "</ulevel><EXPlimit>" + std::to_string(total) +
                       "</EXPlimit>");
    }
    data->loadTableFromText("userLvUpXMLPath", rows("u", levels));
    // The rows stand in the order 2, 0, 1, so a row's place does not tell its level; the vip value
    // does. Some fields are left out on purpose of contrast: level 0 has no APLimit, and only
    // level 1 has a friendLimit.
    data->loadTableFromText("VIPXMLPath",
                            rows("v", {"<vip>2</vip><vipEXP>500</vipEXP><APLimit>20</APLimit><buyAPtimes>6</buyAPtimes>"
                                       "<exploreEXP_buff>10</exploreEXP_buff>",
                                       "<vip>0</vip><vipEXP>0</vipEXP><buyAPtimes>2</buyAPtimes>",
                                       "<vip>1</vip><vipEXP>100</vipEXP><APLimit>10</APLimit><buyAPtimes>4</buyAPtimes>"
                                       "<friendLimit>5</friendLimit>"}));
    data->loadTableFromText("funcOpenXMLPath",
                            rows("f", {"<func>card4</func><level>20</level>", "<func>card5</func><level>30</level>",
                                       "<func>tower</func><level>15</level>"}));
    // Items 501 and 502 share their type and subtype and differ in the second number of extra, 2
    // against 3. Items 503 and 504 have neither a subtype nor an extra.
    data->loadTableFromText(
        "itemInfoXMLPath",
        rows("i",
             {"<itemID>501</itemID><iname>Fury</iname><itype>4</itype><isubtype>1</isubtype><extra>1,2,atk</extra>",
              "<itemID>502</itemID><iname>Fury+</iname><itype>4</itype><isubtype>1</isubtype><extra>1,3,atk</extra>",
              "<itemID>503</itemID><iname>Stone</iname><itype>2</itype>",
              "<itemID>504</itemID><iname>Charm</iname><itype>0</itype>"}));
    // The stages are out of order as well, with 201 ahead of 101.
    data->loadTableFromText("exploreXMLPath", rows("p", {"<passID>201</passID>", "<passID>101</passID>",
                                                         "<passID>102</passID>", "<passID>202</passID>"}));
    data->loadTableFromText("chapterXMLPath", rows("h", {"<hiddenName>A</hiddenName>", "<hiddenName>B</hiddenName>"}));
  }

  // Wraps each content in an element of the given name: "h" with one content gives
  // <rows><h>content</h></rows>. Contents go in unescaped, so they must be well-formed XML
  // themselves.
  static std::string rows(const std::string& name, const std::vector<std::string>& contents) {
    std::string xml = "<rows>";
    for (const std::string& content : contents) xml += "<" + name + ">" + content + "</" + name + ">";
    return xml + "</rows>";
  }

  static rapidjson::Document loginAnswer() { return serverAnswer("10001"); }

  // The local test server's answer to a request code, from the file it answers with.
  static rapidjson::Document serverAnswer(const std::string& code) {
    const std::string path = OV_SERVER_FIXTURES_DIR "/" + code + ".json";
    const auto text = platform::FileUtils::getInstance()->readFile(path);
    EXPECT_TRUE(text.has_value()) << path;
    // A file that cannot be read has failed the test by now; an array with one empty object stands
    // in, so that code reading the first element still finds one.
    return parseJson(text.value_or("[{}]"));
  }

  platform::Ref<ViewUpdateRecorder> updates = ViewUpdateRecorder::create();
  // Members are made before the constructor's body runs, so the hooks already record while the
  // screen and the managers are set up.
  RecordingHooks hooks{events};
};
