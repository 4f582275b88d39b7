/*
 * Puts a real battle board on a stage and turns what it hands out into lines of text that a test
 * can compare in order. The fixture's constructor writes the settings, texts, layouts and tables,
 * then builds the scene and the board in it. A test goes on with setUp() to place cards, acts
 * through tap() or the field itself, lets time pass with play() and reads the outcome with
 * takeEvents(). Recorder and fixture share one list, events, to which the recorder only appends.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/NotificationViews.h"
#include "app/OvLayer.h"
#include "app/OvSceneManager.h"
#include "app/base/StaticData.h"
#include "battle/BattleField.h"
#include "data/tables/DataManager.h"
#include "kit/KitWidgets.h"
#include "kit/OvText.h"
#include "platform/Director.h"
#include "platform/NotificationCenter.h"
#include "platform/PlayLog.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "support/client/ClientTest.h"
#include "support/client/LayoutBuilder.h"
#include "support/client/Probe.h"

// Notes what the board hands out: commands as "command type a b c", finished units as "finish code" ("finish" without
// a code), the toasts of the current screen as "toast text", and the spell notifications. A toast is noted when it is
// on screen by the next event or take, so that it keeps its place among the others.
class BoardRecorder : public platform::Object {
 public:
  // A new object carries a reference of its own. release() gives it up once the Ref holds the
  // recorder, so the returned Ref decides how long it lives; without that call the recorder would
  // stay alive and registered.
  static platform::Ref<BoardRecorder> create(Texts& events) {
    const platform::Ref<BoardRecorder> recorder{new BoardRecorder(events)};
    recorder->release();
    platform::NotificationCenter* centre = platform::NotificationCenter::getInstance();
    centre->addObserver({recorder.get(), &BoardRecorder::onFinish}, kBattleActionFinishNotification);
    centre->addObserver({recorder.get(), &BoardRecorder::onCast}, kCastMagicNotification);
    centre->addObserver({recorder.get(), &BoardRecorder::onCancel}, kCancelMagicNotification);
    return recorder;
  }
  // The notification centre has entries that point at this object, so they must go when it goes; a
  // later notification would otherwise reach a destroyed recorder.
  ~BoardRecorder() override { platform::NotificationCenter::getInstance()->removeAllObservers(this); }

  BattleField::ActionHandler commands() { return {this, &BoardRecorder::onCommand}; }
  // Looks through the children of the current root widget and adds a line for each toast not seen
  // before. The event handlers call it first, so a toast raised before an event stands above that
  // event in the list. A toast that stays up over three events still gives one line. Without a
  // root widget the list is left as it is.
  void noteToasts() {
    platform::ui::Layout* root = OvSceneManager::sharedManager()->getCurrentRootWidget();
    if (!root) return;
    for (const auto& child : root->getChildren()) {
      auto* toast = dynamic_cast<NotificationView*>(child.get());
      // Toasts are told apart by object, not by text, so the same message shown in two toasts
      // gives two lines.
      if (!toast || std::ranges::any_of(noted_, [&](const auto& seen) { return seen.get() == toast; })) continue;
      noted_.emplace_back(toast);
      events_.push_back("toast " + toast->getContentText()->getText());
    }
  }
  // For a test that passes its own callback to the board's entry; setUp() passes an empty one, so
  // "entered" does not appear there.
  platform::Callback<void()> entered() { return {this, &BoardRecorder::onEntered}; }

 private:
  explicit BoardRecorder(Texts& events) : events_(events) {}

  // The numbers are written as they come: type 2 with 7, 12 and 0 becomes "command 2 7 12 0".
  void onCommand(int type, int a, int b, int c) {
    noteToasts();
    events_.push_back(platform::format("command %d %d %d %d", type, a, b, c));
  }
  void onEntered() {
    noteToasts();
    events_.push_back("entered");
  }
  // The cast gives null both for a missing code and for an object that is not an Integer, and
  // either is noted as plain "finish". An Integer of 1 gives "finish 1".
  void onFinish(platform::Object* code) {
    noteToasts();
    const auto* number = dynamic_cast<platform::Integer*>(code);
    events_.push_back(number ? "finish " + std::to_string(number->getValue()) : "finish");
  }
  // Unlike the finish code, the cell is required here: the notification must carry an Integer.
  void onCast(platform::Object* cell) {
    noteToasts();
    events_.push_back("cast " + std::to_string(static_cast<platform::Integer*>(cell)->getValue()));
  }
  void onCancel(platform::Object*) {
    noteToasts();
    events_.push_back("cancel");
  }

  // Belongs to the test, which must keep it longer than the recorder. In BattleTest it comes from
  // a base class, so it is built before the recorder and destroyed after it.
  Texts& events_;
  // Remembers the toasts already written down without keeping them alive, so noting a toast does
  // not change when it goes away.
  std::vector<platform::Weak<NotificationView>> noted_;
};

// A board on the stage with a small card, skill and barrier table.
class BattleTest : public ClientTest {
 protected:
  // Must stay equal to the sid of the row that the constructor loads into skillBaseXMLPath.
  static constexpr int kFire = 7;       // a skill with an animation of its own
  static constexpr char kRock[] = "9";  // a blocking barrier with 2 HP

  // Settings, texts, layouts and tables come first, so that they are in place before the scene and
  // the board are created. The recorder is a member with an initializer and therefore already
  // listens when this body starts.
  BattleTest() {
    director()->setDesignSize({640, 960});
    writePropertyList("dynamic_config.plist", {{"cardMoveSpeed", "200"},
                                               {"battleAttackPrepareTime", "0.1"},
                                               {"battleAttackRushTime", "0.1"},
                                               {"battleAttackBackTime", "0.1"},
                                               {"battleGetHurtByCardDuration", "0.2"},
                                               {"battleGetHurtByBulletDuration", "0.3"},
                                               {"bulletSpeed", "1000"},
                                               {"longPressTime", "1"},
                                               {"battleSkillAnimateFPS", "10"},
                                               {"skillResourceFolder", "skills"},
                                               {"cardDieAnimate", "die"},
                                               {"soundEffectPath", "sound/%s"},
                                               {"walkEffect", "sound/walk"},
                                               {"notificationStayTime", "2"}});
    writePropertyList("static_config.plist", {{"soundFileExtension", ".ogg"}, {"systemFontName", "Sans"}});
    writePropertyList("languagePack1", {{"move", "MOVE"},
                                        {"magic", "Magic"},
                                        {"fightBack", "Back!"},
                                        {"cantSelectEnemy", "Out of reach"},
                                        {"cantSelectShenShengHuDun", "Shielded"},
                                        {"cantSelectFrozonCard", "Cannot act"},
                                        {"haveNoAvailableMagicTiget", "No target"},
                                        {"newWaveIsComing", "Next wave"}});
    // Picks the pack written just above; the number here and the one in the name languagePack1
    // belong together.
    OvLanguage::setLanguage(1);
    registerKitWidgets();
    writeResource("_noti_normal.json", LayoutBuilder("Layout", "toast")
                                           .size(400, 80)
                                           .child(LayoutBuilder("ImageView", "back").size(400, 80))
                                           .child(LayoutBuilder("Label", "ContentTF").size(300, 40))
                                           .json());
    writeResource("_card112x141.json", LayoutBuilder("Layout")
                                           .size(112, 141)
                                           .child(LayoutBuilder("Layout", "NormalStatus").size(112, 141))
                                           .child(LayoutBuilder("Label", "ATKTF").position(20, 10).set("fontSize", 18))
                                           .child(LayoutBuilder("Label", "HPTF").position(90, 10).set("fontSize", 18))
                                           .child(LayoutBuilder("ImageView", "Icon").size(112, 141))
                                           .json());
    DataManager* data = DataManager::getInstance();
    data->loadTableFromText("skillBaseXMLPath",
                            "<rows><row><sid>7</sid><sname>Fire</sname><sanimate>burn</sanimate><start>aim</start>"
                            "<selfanimate>blaze</selfanimate><sanimatesound>whoosh</sanimatesound></row></rows>");
    // The one card template, which card() asks for by its cid. It moves up to 2 and attacks at
    // range 1, so a test can place a target that is in reach only after a move.
    data->loadTableFromText("cardXMLPath",
                            "<rows><row><cid>1</cid><atkRange>1</atkRange><movRange>2</movRange><atk>10</atk>"
                            "<hp>50</hp></row></rows>");
    data->loadTableFromText("barrierXMLPath",
                            "<rows><row><bid>9</bid><isblock>1</isblock><hp>2</hp><animate>rock</animate>"
                            "<sanimate>quake</sanimate></row></rows>");
    // The battle screen's own scene, whose root layer takes the toasts.
    platform::Scene* scene = platform::Scene::create();
    scene->addChild(OvLayer::create());
    OvSceneManager::sharedManager()->SetCurrentScene(scene, kSceneRun);
    step();
    field = BattleField::create();
    scene->addChild(field);
    field->setBattleActionHandler(recorder->commands());
    takeLog();
  }

  // The board leaves the scene and loses the test's reference here, while the recorder it reports
  // to and the stage of the base class still exist.
  ~BattleTest() override {
    if (field) field->removeFromParent();
    field = nullptr;
  }

  // A card of template 1 at a cell; side 2 is the enemy.
  static CardView* card(const std::string& id, int index, int side = 1, bool faceDown = false) {
    CardVO* vo = CardVO::create("1");
    vo->ucid = id;
    vo->owner = side;
    // Cells are numbered row by row with five to a row: index 7 gives column 2 and row 1, index 4
    // the last column of row 0.
    vo->column = index % 5;
    vo->row = index / 5;
    vo->faceDown = faceDown;
    vo->setHp(vo->getMaxHp());
    CardView* view = CardView::create();
    view->setVO(vo);
    return view;
  }

  // Puts cards and barriers on the board without an entry effect, the player to move.
  void setUp(std::initializer_list<CardView*> cards, std::initializer_list<int> rocks = {}) {
    // A test calls this itself; it is not the framework's SetUp(). Without rocks the board gets an
    // empty array, not a null one.
    platform::Array* views = platform::Array::create();
    for (CardView* view : cards) views->add(view);
    platform::Array* barriers = platform::Array::create();
    for (const int index : rocks) {
      BarrierVO* rock = BarrierVO::create(kRock);
      rock->column = index % 5;
      rock->row = index / 5;
      barriers->add(rock);
    }
    field->enterBattleFiled("1", views, barriers, PLAY_EFFECT_NONE, {});
    // Turn and operability are set after the cards have entered, so that the test starts with side
    // 1 able to act.
    field->setMovingSide(1);
    field->setOperability(true);
    step();
    takeLog();
  }

  // A tap on the centre of a cell.
  int tap(int index) {
    // Press and release fall on the same point with no frame between them, so no time passes that
    // could make it a long press. A cell at (100, 200) of size 100 by 120 is touched at (150,
    // 260). The result is what the board returns for the release.
    const platform::Rect cell = field->getCellRect(index);
    const platform::Point centre{cell.origin.x + cell.size.width / 2, cell.origin.y + cell.size.height / 2};
    field->touchBeginHandler(centre);
    return field->touchEndedHandler(centre);
  }

  // What the board handed out, with the toasts shown since the last event.
  Texts takeEvents() {
    // Looks for toasts once more before taking the list; one raised after the last event would
    // otherwise turn up only in a later take.
    recorder->noteToasts();
    return ClientTest::takeEvents();
  }

  // Runs the frames of so many seconds.
  static void play(float seconds) {
    // Time passes in whole frames of 0.05, so it is rounded up: play(0.12f) runs three frames,
    // 0.15 in all. Zero runs none.
    for (float t = 0; t < seconds; t += 0.05f) step(0.05f);
  }

  // Declared before the field, so it is destroyed after it.
  platform::Ref<BoardRecorder> recorder{BoardRecorder::create(events)};
  platform::Ref<BattleField> field;
};
