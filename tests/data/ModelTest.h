#pragma once

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "app/OvTimeManager.h"
#include "app/StaticData.h"
#include "data/DataManager.h"
#include "data/ModelHooks.h"
#include "data/ViewUpdate.h"
#include "platform/Containers.h"
#include "platform/FileUtils.h"
#include "platform/NotificationCenter.h"
#include "support/client/ClientTest.h"

// Notes every "updateViewNotification" code in the order posted.
class ViewUpdateRecorder : public platform::Object {
 public:
  static platform::Ref<ViewUpdateRecorder> create() {
    const platform::Ref<ViewUpdateRecorder> recorder{new ViewUpdateRecorder()};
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

class ModelTest : public ClientTest {
 protected:
  ModelTest() {
    writePropertyList("dynamic_config.plist", {{"languagePack1", "language1.plist"},
                                               {"sweepVIPRequire", "3"},
                                               {"friendLimit", "20"},
                                               {"cardAttackIcon", "melee.png"},
                                               {"cardRangeMagicAttackIconSmall", "magic_s.png"},
                                               {"barrierCantBeDestoryImage", "rock_%s.png"},
                                               {"barrierCanBeDestoryImage", "wall_%s_%d.png"}});
    writePropertyList("language1.plist", {{"gold", "Gold"},
                                          {"vipLevelIsNotEnough", "VIP %d needed"},
                                          {"openWhenLevelGet", "Opens at level %d"},
                                          {"APNotEnoughAskIfBuy", "Buy AP?"},
                                          {"itemType3_4", "Buff"}});
    OvLanguage::setLanguage(1);
  }

  // Small tables: two skills and a spell, one card template with three skills, growth, levels, privileges, items,
  // team slots and a campaign of two chapters.
  static void loadTables() {
    DataManager* data = DataManager::getInstance();
    data->loadTableFromText("skillBaseXMLPath",
                            rows("b", {"<sid>1</sid><stype>0</stype><star>1</star>",
                                       "<sid>2</sid><stype>1</stype><star>2</star><series>3</series>"}));
    data->loadTableFromText("skillXMLPath", rows("s", {"<subid>1001</subid><sid>1</sid><sname>Slash1</sname>",
                                                       "<subid>1002</subid><sid>1</sid><sname>Slash2</sname>",
                                                       "<subid>1012</subid><sid>1</sid><sname>Slash12</sname>",
                                                       "<subid>2001</subid><sid>2</sid><sname>Fire1</sname>"}));
    data->loadTableFromText(
        "cardPowerUpEffectXMLPath",
        rows("e", {"<pinzhi>1</pinzhi>",
                   "<pinzhi>2</pinzhi><qianghuaATK>100</qianghuaATK><qianghuaHP>200</qianghuaHP>"
                   "<pinzhiATK>400</pinzhiATK><pinzhiHP>1000</pinzhiHP><qianghuaATK_LJ>50</qianghuaATK_LJ>"}));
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
    for (int level = 1, total = 0; level <= 10; ++level) {
      total += level * 100;  // 100, 300, 600, 1000, ...
      levels.push_back("<ulevel>" + std::to_string(level) + "</ulevel><EXPlimit>" + std::to_string(total) +
                       "</EXPlimit>");
    }
    data->loadTableFromText("userLvUpXMLPath", rows("u", levels));
    data->loadTableFromText("VIPXMLPath",
                            rows("v", {"<vip>2</vip><vipEXP>500</vipEXP><APLimit>20</APLimit><buyAPtimes>6</buyAPtimes>"
                                       "<exploreEXP_buff>10</exploreEXP_buff>",
                                       "<vip>0</vip><vipEXP>0</vipEXP><buyAPtimes>2</buyAPtimes>",
                                       "<vip>1</vip><vipEXP>100</vipEXP><APLimit>10</APLimit><buyAPtimes>4</buyAPtimes>"
                                       "<friendLimit>5</friendLimit>"}));
    data->loadTableFromText("funcOpenXMLPath",
                            rows("f", {"<func>card4</func><level>20</level>", "<func>card5</func><level>30</level>",
                                       "<func>tower</func><level>15</level>"}));
    data->loadTableFromText(
        "itemInfoXMLPath",
        rows("i",
             {"<itemID>501</itemID><iname>Fury</iname><itype>4</itype><isubtype>1</isubtype><extra>1,2,atk</extra>",
              "<itemID>502</itemID><iname>Fury+</iname><itype>4</itype><isubtype>1</isubtype><extra>1,3,atk</extra>",
              "<itemID>503</itemID><iname>Stone</iname><itype>2</itype>"}));
    data->loadTableFromText("exploreXMLPath", rows("p", {"<passID>201</passID>", "<passID>101</passID>",
                                                         "<passID>102</passID>", "<passID>202</passID>"}));
    data->loadTableFromText("chapterXMLPath", rows("h", {"<hiddenName>A</hiddenName>", "<hiddenName>B</hiddenName>"}));
  }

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
    return parseJson(text.value_or("[{}]"));
  }

  platform::Ref<ViewUpdateRecorder> updates = ViewUpdateRecorder::create();
  RecordingHooks hooks{events};
};
