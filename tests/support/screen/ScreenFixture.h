#pragma once

#include <rapidjson/document.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/OvLayer.h"
#include "app/OvSceneManager.h"
#include "app/PopupManager.h"
#include "app/SceneTag.h"
#include "app/ShellBridge.h"
#include "app/base/GameConfig.h"
#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/ViewUpdate.h"
#include "data/tables/DataManager.h"
#include "kit/KitWidgets.h"
#include "net/GameNetWork.h"
#include "net/NetConnection.h"
#include "platform/NotificationCenter.h"
#include "platform/Text.h"
#include "platform/Touch.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutReader.h"
#include "server/ServerTest.h"
#include "support/client/LayoutBuilder.h"

// The fixture of every screen test: the local test game server with its fixtures per request code, a player logged in
// from the login answer, the test clock, layouts written by the test, touches on widgets found by name, and what went
// out and came back: the queries the server received, the "updateViewNotification" codes posted, what the envelope
// showed (busy bar, alerts, error toasts) and what the screen shows.
//
// A screen's cases read as a table: (touch, answer) -> (query sent, model change, codes, shown).
class ScreenFixture : public ServerTest, public EnvelopeUi {
 protected:
  ScreenFixture() {
    director()->setDesignSize({640, 960});
    writePropertyList("static_config.plist", {{"systemFontName", "KitFont"},
                                              {"battleRecoredServer", testserver::TestGameServer::kBattleRecordName}});
    useTexts({});
    registerKitWidgets();
  }

  void SetUp() override {
    ServerTest::SetUp();
    NetConnection* net = NetConnection::getInstance();
    net->mainServerURL = server.mainServerURL();
    net->connectTimeout = 1;
    net->readTimeout = 1;
    net->setGameServer(GameServerVO::create("test", "test", server.gameServerURL()));
    GameNetWork::setEnvelopeUi(this);
    ShellBridge::installManagers();
    recorder_ = platform::make<CodeRecorder>(viewCodes_);
    step();
  }
  void TearDown() override {
    settle();
    GameNetWork::setEnvelopeUi(nullptr);
    ShellBridge::uninstallManagers();
  }

  // Configuration and texts; both tables are read again.
  void configure(const std::map<std::string, std::string>& dynamic) {
    writePropertyList("dynamic_config.plist", dynamic);
    DynamicConfig::getInstance()->init("dynamic_config.plist");
  }
  void useTexts(const std::map<std::string, std::string>& texts) {
    writePropertyList("languagePack1", texts);
    OvLanguage::setLanguage(0);  // the table is read again only when the language changes
    OvLanguage::setLanguage(1);
  }

  // The player of a login answer (the server's fixture of that code, or an answer of the test's own) as the login
  // screen leaves it. The codes the login posted are dropped, and so are the problems its data logs: the model's own
  // tests answer for those.
  void loginFromFixture(const std::string& code = "10001") {
    const auto text = files()->readFile(testserver::TestGameServer::defaultFixtures() + "/" + code + ".json");
    ASSERT_TRUE(text.has_value()) << code;
    loginWith(*text, platform::parseInt(code));
  }
  void loginWith(const std::string& answer, int code = 10001) {
    rapidjson::Document json;
    json.Parse(answer.c_str());
    ASSERT_FALSE(json.HasParseError()) << answer;
    player()->InitWithJson(GameUtils::GetOInJson(json, code));
    step();
    viewCodes_.clear();
    takeProblems();
  }
  static PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }

  // Screens.

  // Shows the layer as the current scene (replacing any other) under that tag, and lets the director catch up. As
  // everywhere in the client, a tag already on the scene stack pops back to that scene instead: a test that moves
  // between screens gives each its own tag.
  static void show(OvLayer* layer, int tag = kSceneMain) {
    platform::Scene* scene = platform::Scene::create();
    scene->setTag(tag);
    scene->addChild(layer);
    OvSceneManager::sharedManager()->SetCurrentScene(scene, kSceneReplace);
    step();
  }
  static OvLayer* layer() { return OvSceneManager::sharedManager()->getCurrentLayer(); }
  static platform::ui::Layout* root() { return OvSceneManager::sharedManager()->getCurrentRootWidget(); }
  // A layout of the test's own, read as the screens read theirs.
  void writeLayout(const std::string& file, const LayoutBuilder& layout) { writeResource(file, layout.json()); }
  static platform::ui::Widget* loadLayout(const std::string& file) {
    return platform::ui::LayoutReader::getInstance()->widgetFromFile(file);
  }
  // Widgets of the layouts a test writes: a label with no text yet, and a widget of any type in a box.
  static LayoutBuilder label(const std::string& name, double x, double y) {
    return LayoutBuilder("Label", name).set("text", "").position(x, y).size(100, 20);
  }
  static LayoutBuilder box(const std::string& type, const std::string& name, double x, double y, double w, double h) {
    return LayoutBuilder(type, name).position(x, y).size(w, h);
  }
  // The toast the notifications show, its text in "ContentTF".
  void writeToastLayout() {
    writeLayout("_noti_normal.json", LayoutBuilder("Layout", "Toast")
                                         .size(300, 60)
                                         .child(LayoutBuilder("ImageView", "back"))
                                         .child(label("ContentTF", 0, 0)));
  }
  // The story dialog: a head icon, a name, a text and the arrow on each side.
  void writeDialogLayout() {
    LayoutBuilder dialog = LayoutBuilder("Layout", "NPCDialog").size(640, 300);
    for (const char* side : {"LeftContainer", "RightContainer"}) {
      dialog.child(LayoutBuilder("Layout", side)
                       .size(640, 300)
                       .child(LayoutBuilder("ImageView", "HeadIcon"))
                       .child(LayoutBuilder("Layout", "BG").size(500, 200))
                       .child(LayoutBuilder("Label", "NameTF").size(200, 40))
                       .child(LayoutBuilder("Label", "ContentTF").size(400, 100))
                       .child(LayoutBuilder("Widget", "NPCDialogArrow").size(20, 20)));
    }
    writeLayout("NPCDialog.json", dialog);
  }
  // A thumbnail's layout of the least the thumbnails need: the normal status with its icon, and the other status.
  void writeThumbnailLayout(const std::string& file, double width, double height) {
    writeLayout(
        file,
        LayoutBuilder("Layout", "Root")
            .size(width, height)
            .child(
                LayoutBuilder("Layout", "NormalStatus").size(width, height).child(LayoutBuilder("ImageView", "Icon")))
            .child(LayoutBuilder("ImageView", "OtherStatus")));
  }
  // The card thumbnail's layout at that size: the normal status with icon, battle icon and name, and the other status.
  void writeCardLayout(CARD_SIZE size) {
    const platform::Size pixels = GameConfig::getInstance()->getCardSize(size);
    LayoutBuilder normal("Layout", "NormalStatus");
    normal.size(pixels.width, pixels.height)
        .child(LayoutBuilder("ImageView", "Icon"))
        .child(LayoutBuilder("ImageView", "BattleIcon"))
        .child(LayoutBuilder("Label", "NameTF"));
    LayoutBuilder root("Layout", "Root");
    root.size(pixels.width, pixels.height).child(normal).child(LayoutBuilder("ImageView", "OtherStatus"));
    writeLayout(platform::format("_card%dx%d.json", static_cast<int>(pixels.width), static_cast<int>(pixels.height)),
                root);
  }

  // A data table's text: each content in an element of that name.
  static std::string rows(const std::string& name, const std::vector<std::string>& contents) {
    std::string xml = "<rows>";
    for (const std::string& content : contents) xml += "<" + name + ">" + content + "</" + name + ">";
    return xml + "</rows>";
  }
  // The player's level table of levels 1 to top, level n ending at n * 1000 EXP.
  static void loadPlayerLevels(int top) { loadLevels("userLvUpXMLPath", "u", "ulevel", top, 1000); }
  // The cards' level table of levels 1 to top, level n ending at n * 100 EXP.
  static void loadCardLevels(int top) { loadLevels("cardLvUpExpXMLPath", "l", "level", top, 100); }
  static void loadLevels(const std::string& table, const std::string& row, const std::string& field, int top,
                         int step) {
    std::vector<std::string> levels;
    for (int level = 1; level <= top; ++level) {
      levels.push_back("<" + field + ">" + std::to_string(level) + "</" + field + "><EXPlimit>" +
                       std::to_string(level * step) + "</EXPlimit>");
    }
    DataManager::getInstance()->loadTableFromText(table, rows(row, levels));
  }

  // The popup added to that queue over the current screen, after a frame.
  template <class Panel>
  static Panel* open(Panel* panel, int queue) {
    PopupManager::getInstance()->addPopup(panel, nullptr, queue);
    step();
    return panel;
  }
  // The popup showing in that queue, of that class; null when none is, or it is of another class.
  template <class T>
  static T* showing(int queue) {
    return dynamic_cast<T*>(PopupManager::getInstance()->getShowingPanel(queue));
  }

  // The first widget of that name on the current screen; a missing one fails the test.
  static platform::ui::Widget* find(const std::string& name) {
    platform::ui::Widget* widget = root() ? root()->getChildByName(name) : nullptr;
    EXPECT_NE(widget, nullptr) << "no widget named " << name;
    return widget;
  }

  // Touches, in design coordinates, each followed by a frame.
  static platform::Point centreOf(const platform::ui::Widget* widget) {
    const platform::Rect box = widget->getWorldBoundingBox();
    return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
  }
  static void touchAt(platform::Point point) {
    platform::TouchDispatcher::getInstance()->tap(point);
    step();
  }
  // Began and ended inside the widget; a null one fails the test.
  static void touchWidget(platform::ui::Widget* widget) {
    ASSERT_NE(widget, nullptr);
    touchAt(centreOf(widget));
  }
  // Began and ended inside the widget found by name.
  static void touch(const std::string& name) {
    if (platform::ui::Widget* widget = find(name)) touchAt(centreOf(widget));
  }
  // From the widget's centre by (dx, dy) in a few moves, released there.
  static void drag(const std::string& name, float dx, float dy = 0, int moves = 4) {
    platform::ui::Widget* widget = find(name);
    if (!widget) return;
    const platform::Point from = centreOf(widget);
    auto* touches = platform::TouchDispatcher::getInstance();
    touches->touchBegan(from);
    for (int i = 1; i <= moves; ++i) {
      touches->touchMoved({from.x + dx * i / moves, from.y + dy * i / moves});
      step();
    }
    touches->touchEnded({from.x + dx, from.y + dy});
    step();
  }

  // What the screen shows.
  static std::string textOf(const std::string& name) {
    platform::ui::Widget* widget = find(name);
    if (auto* label = dynamic_cast<platform::ui::Label*>(widget)) return label->getText();
    if (auto* label = dynamic_cast<platform::ui::LabelBMFont*>(widget)) return label->getText();
    if (widget) ADD_FAILURE() << name << " shows no text";
    return "";
  }
  // The widget and every parent of it are visible.
  static bool isShown(const std::string& name) {
    const platform::ui::Widget* widget = root() ? root()->getChildByName(name) : nullptr;
    return widget && GameUtils::isNodeVisible(widget);
  }
  // The texts of the toasts on the screen, in order: each view on the root whose "ContentTF" is a label, looked for
  // in the view and else in its child widgets.
  static Texts toasts() {
    Texts shown;
    if (!root()) return shown;
    for (const auto& child : root()->getChildren()) {
      auto* view = dynamic_cast<platform::ui::Widget*>(child.get());
      auto* text = view ? view->getChild<platform::ui::Label>("ContentTF") : nullptr;
      if (!text && view) {
        for (const auto& inner : view->getChildren()) {
          auto* widget = dynamic_cast<platform::ui::Widget*>(inner.get());
          if (widget && (text = dynamic_cast<platform::ui::Label*>(widget->getChildByName("ContentTF")))) break;
        }
      }
      if (text) shown.push_back(text->getText());
    }
    return shown;
  }
  // The child widgets of a list's content, in order: its rows.
  static std::vector<platform::ui::Widget*> rowsOf(const std::string& name) {
    std::vector<platform::ui::Widget*> rows;
    if (platform::ui::Widget* list = find(name)) {
      for (const auto& child : list->getChildren()) {
        if (auto* row = dynamic_cast<platform::ui::Widget*>(child.get())) rows.push_back(row);
      }
    }
    return rows;
  }

  // What went out.

  // Waits until the server has seen that many requests in all and every answer has been handled.
  bool awaitRequests(std::size_t count) {
    return pumpUntil([&] { return server.requests().size() >= count; }) && settle();
  }
  // Waits until the server has seen that many requests with the code in all and every answer has been handled.
  bool awaitRequest(const std::string& code, std::size_t count = 1) {
    return pumpUntil([&] { return server.requestsWith(code).size() >= count; }) && settle();
  }
  // The queries received since the last call, as sent (without the login key and counter pairs).
  Texts takeQueries() {
    Texts queries;
    for (const testserver::RecordedRequest& request : server.requests()) {
      if (queriesTaken_-- > 0) continue;
      std::string query;
      for (const auto& [key, value] : testserver::formPairs(request.query)) {
        if (key == "key" || key == "opc") continue;
        query += (query.empty() ? "" : "&") + key + "=" + value;
      }
      queries.push_back(query);
    }
    queriesTaken_ = static_cast<long>(server.requests().size());
    return queries;
  }
  // Forgets the requests the server has seen so far, as if none had been sent.
  void forgetRequests() {
    server.takeRequests();
    queriesTaken_ = 0;
  }
  // The "updateViewNotification" codes posted since the last call.
  std::vector<int> takeViewCodes() { return std::exchange(viewCodes_, {}); }
  // What the envelope showed since the last call: "busy", "idle", "alert <text>", "retry alert <text>",
  // "error <code> <status>", "login scene <tag>".
  Texts takeShownByEnvelope() { return std::exchange(envelopeShown_, {}); }

  // One row of a screen's table: touch the widget, let the server answer (with the fixture, or with the answer
  // given), and note what went out and what changed.
  struct Outcome {
    Texts queries;
    std::vector<int> viewCodes;
  };
  Outcome touchAndAwait(const std::string& name, const std::string& code = "", const std::string& answer = "") {
    if (!code.empty() && !answer.empty()) server.queueAnswer(code, answer);
    const std::size_t before = server.requests().size();
    touch(name);
    awaitRequests(before + 1);
    return {takeQueries(), takeViewCodes()};
  }

  // EnvelopeUi.
  void showBusy() override { envelopeShown_.push_back("busy"); }
  void hideBusy() override { envelopeShown_.push_back("idle"); }
  void showRetryAlert(const std::string& text, platform::Object*,
                      const platform::Callback<void(int, platform::Object*)>&) override {
    envelopeShown_.push_back("retry alert " + text);
  }
  void showAlert(const std::string& text) override { envelopeShown_.push_back("alert " + text); }
  void returnToLoginScene(int tag) override { envelopeShown_.push_back("login scene " + std::to_string(tag)); }
  void errorWarning(const std::string& code, int status) override {
    envelopeShown_.push_back("error " + code + " " + std::to_string(status));
  }

 private:
  class CodeRecorder : public platform::Object {
   public:
    explicit CodeRecorder(std::vector<int>& codes) : codes_(codes) {
      platform::NotificationCenter::getInstance()->addObserver({this, &CodeRecorder::onUpdate},
                                                               kUpdateViewNotification);
    }
    ~CodeRecorder() override { platform::NotificationCenter::getInstance()->removeAllObservers(this); }

   private:
    void onUpdate(platform::Object* payload) {
      const auto* code = dynamic_cast<platform::Integer*>(payload);
      codes_.push_back(code ? code->getValue() : -1);
    }
    std::vector<int>& codes_;
  };

  std::vector<int> viewCodes_;
  Texts envelopeShown_;
  long queriesTaken_ = 0;
  platform::Ref<CodeRecorder> recorder_;
};
