/*
 * Prepares a logged-in player, tables and layouts for the screens that follow a battle, and notes
 * what those screens report. SetUp() loads the tables before the login, whose reply refers to them
 * by id. showInQueue() then puts a panel into the popup queue, play() lets its animations run and
 * takeAnimations() tells which have started. Closings and tutorial triggers go to the same events
 * list; the triggers come through the global ModelHooks::guide, which is set only while a
 * GuideTriggerRecorder exists.
 */
#pragma once

#include <string>
#include <vector>

#include "app/OvPanel.h"
#include "app/PopupManager.h"
#include "data/ModelHooks.h"
#include "data/tables/DataManager.h"
#include "platform/PlayLog.h"
#include "support/screen/ScreenFixture.h"

// Notes the tutorial triggers the screens send, as "trigger type value".
class GuideTriggerRecorder : public GuideTriggers {
 public:
  // There is a single hook for the whole program, so one recorder should exist at a time: a second
  // would take the first one's place, and whichever is destroyed first leaves the hook null. The
  // fixture makes none; a test that wants the triggers creates its own.
  explicit GuideTriggerRecorder(Texts& events) : events_(events) { ModelHooks::guide = this; }
  ~GuideTriggerRecorder() override { ModelHooks::guide = nullptr; }
  void triggerGuide(int type, int value) override {
    events_.push_back("trigger " + std::to_string(type) + " " + std::to_string(value));
  }
  // Answers that no guide is set up, and the finish call below leaves no line, so of the tutorial
  // calls only triggers reach events.
  bool isGuideSetUp() const override { return false; }
  void finishSectionTriggeredBy(int) override {}

 private:
  Texts& events_;
};

// Notes "closed" when a panel it was given to closes.
class HideRecorder : public platform::Object {
 public:
  explicit HideRecorder(Texts& events) : events_(events) {}
  PanelHideHandler handler() { return {this, &HideRecorder::onHide}; }

 private:
  // The panel is not named in the line, so two panels that close give two equal entries.
  void onHide(OvPanel*) { events_.push_back("closed"); }
  Texts& events_;
};

// A player of level 5 (500 of the level's 1000 EXP, 1000 gold) with two cards of template 100 (card 11 at level 1
// with 20 of its 100 EXP, card 12 at level 2), the tables they come from, the result screens' layouts and names for
// their animations.
class ResultTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // The player's level 5 lies between the opening levels in loadTables(), 8 and 3. One
    // suggestion is thus still locked and has this text to show, as "Opens at 8", while the other
    // is open.
    useTexts({{"openWhenLevelGet", "Opens at %d"}});
    configure({{"battleWinWithStarAnimateFile", "winStar"},
               {"battleWinNoStarAnimateFile", "winNoStar"},
               {"battleStarAnimateFile", "star"},
               {"battleWinBG1AnimateFile", "blink"},
               {"battleDefeatAnimateFile", "defeat"},
               {"battleLevelUpAnimateFile", "levelUp"},
               {"battleSkillAnimateFPS", "10"}});
    // The popup manager is one shared object, so the list is set to a known state, empty, before a
    // panel is queued.
    PopupManager::getInstance()->setConflictList({});
    loadTables();
    writeLayouts();
    // The ids in this reply must be in the tables loaded above: cards with cid 100, the spell 2001
    // and the item 503. Both cards share one template and are told apart by their ucid.
    loginWith(R"([{"o":10001,"status":0,"systime":1709179200,"key":"k","uid":"77","nickname":"Aria","level":5,
                  "EXP":500,"gold":1000,"diamond":50,"stone":4,"spoint":7,"fpoint":9,"maxAP":60,"AP":40,
                  "cardLimit":50,"skills":[{"subid":"2001","amt":2}],"items":[{"itemID":"503","amt":3,"pid":"9001"}],
                  "cards":[{"ucid":"11","cid":"100","level":1,"cEXP":20},{"ucid":"12","cid":"100","level":2,
                  "cEXP":150}]}])");
    // Drops what the setup has logged, so that the first takeAnimations() of a test starts with
    // the test's own animations.
    platform::PlayLog::getInstance()->takeRecords();
  }

  static void loadTables() {
    DataManager* data = DataManager::getInstance();
    data->loadTableFromText("skillBaseXMLPath", rows("b", {"<sid>2</sid><stype>1</stype><star>2</star>"}));
    data->loadTableFromText("skillXMLPath", rows("s", {"<subid>2001</subid><sid>2</sid><sname>Fire</sname>"}));
    data->loadTableFromText("cardPowerUpEffectXMLPath", rows("e", {"<pinzhi>1</pinzhi>"}));
    data->loadTableFromText("cardXMLPath", rows("c", {"<cid>100</cid><cname>Knight</cname><star>3</star><hp>200</hp>"
                                                      "<atk>100</atk><movRange>2</movRange><atkRange>1</atkRange>"}));
    // Ten levels leave room above the player's 5 and the cards' 1 and 2, so a test can let them
    // rise without reaching the end of the tables.
    loadCardLevels(10);
    loadPlayerLevels(10);
    data->loadTableFromText("itemInfoXMLPath", rows("i", {"<itemID>503</itemID><name>Ore</name><itype>3</itype>"}));
    // The first suggestion's feature (skill level-up) opens at level 8, the second's (power-up) at level 3.
    data->loadTableFromText("funcOpenXMLPath", rows("f", {"<func>cardSkillLevelup</func><level>8</level>",
                                                          "<func>cardQianghua</func><level>3</level>"}));
  }

  void writeLayouts() {
    for (CARD_SIZE size : {CARD_SIZE::kSmall, CARD_SIZE::kMedium}) {
      // The size is read from the game's configuration and goes into both the file name and the
      // layout, so the two agree. A size of 95 by 95 gives "_card95x95.json"; the casts supply the
      // int that %d expects.
      const platform::Size pixels = GameConfig::getInstance()->getCardSize(size);
      writeThumbnailLayout(
          platform::format("_card%dx%d.json", static_cast<int>(pixels.width), static_cast<int>(pixels.height)),
          pixels.width, pixels.height);
    }
    writeLayout("_noti_normal.json", LayoutBuilder("Layout", "Toast")
                                         .size(300, 60)
                                         .child(LayoutBuilder("ImageView", "back"))
                                         .child(box("Label", "ContentTF", 0, 0, 100, 20)));
    // Both pages contain a widget called List, so a search for it has to start at ExpPage or
    // ItemPage and not at the root.
    writeLayout("_FightingWin.json", LayoutBuilder("Layout", "Win")
                                         .size(640, 960)
                                         .child(LayoutBuilder("PageView", "Content")
                                                    .position(20, 200)
                                                    .size(600, 500)
                                                    .child(LayoutBuilder("Layout", "ExpPage")
                                                               .size(600, 500)
                                                               .child(box("Layout", "List", 0, 0, 600, 400))
                                                               .child(box("LoadingBar", "EXPBar", 0, 420, 500, 20))
                                                               .child(box("Label", "LvTF", 520, 420, 80, 20)))
                                                    .child(LayoutBuilder("Layout", "ItemPage")
                                                               .size(600, 500)
                                                               .child(box("Layout", "List", 0, 0, 600, 500))))
                                         .child(box("ImageView", "Title", 200, 800, 240, 100))
                                         .child(box("ImageView", "BlinkingStar", 200, 700, 240, 100))
                                         .child(box("ImageView", "Light", 200, 700, 240, 100))
                                         .child(box("ImageView", "Star-1", 200, 720, 60, 60))
                                         .child(box("ImageView", "Star-2", 290, 720, 60, 60))
                                         .child(box("ImageView", "Star-3", 380, 720, 60, 60))
                                         .child(box("Button", "CloseBtn", 270, 100, 100, 60).touch()));
    // RewardPanel and BtnPanel cover the same rectangle. The layout hides neither, so which of
    // them is seen is up to the screen.
    writeLayout("_FightingFail.json", LayoutBuilder("Layout", "Lose")
                                          .size(640, 960)
                                          .child(box("ImageView", "Title", 200, 800, 240, 100))
                                          .child(LayoutBuilder("Layout", "RewardPanel")
                                                     .position(20, 300)
                                                     .size(600, 400)
                                                     .child(box("Layout", "List", 0, 0, 600, 400)))
                                          .child(LayoutBuilder("Layout", "BtnPanel")
                                                     .position(20, 300)
                                                     .size(600, 400)
                                                     .child(box("Button", "Button_1", 0, 0, 180, 80).touch())
                                                     .child(box("Button", "Button_2", 200, 0, 180, 80).touch())
                                                     .child(box("Button", "Button_3", 400, 0, 180, 80).touch()))
                                          .child(box("Button", "CloseBtn", 270, 100, 100, 60).touch()));
    // Three of these cells take 570 of the 600 that the list on ExpPage is wide, and two rows take
    // 320 of its height of 400.
    writeLayout("_CardEXP.json", LayoutBuilder("Layout", "Cell")
                                     .size(190, 160)
                                     .child(box("Layout", "Card", 0, 40, 95, 95))
                                     .child(box("LoadingBar", "EXP_Bar", 0, 10, 190, 16))
                                     .child(box("Label", "EXP_Word", 100, 100, 90, 20)));
  }

  // Shows the panel as the battle screen does: in queue 4 over an empty screen of its own, a probe noting its close.
  void showInQueue(OvPanel* panel) {
    // Kept until the next one, so that a test can still read a panel that has closed.
    shown = platform::Ref<OvPanel>(panel);
    // The empty screen is made only once; a second panel in the same test goes into the queue over
    // the same one.
    if (!layer()) show(OvLayer::create(), kSceneBattle);
    // Added before the panel enters the queue, so even a close during the first frame is noted.
    panel->addHideHandler(closed->handler());
    PopupManager::getInstance()->addPopup(panel, nullptr, kPanelBattleResults);
    step();
  }

  // The frame animations started since the last call, as "widget:animation".
  static Texts takeAnimations() {
    // Taking the records empties the log, and records of other kinds are dropped on the way. A
    // test that also wants those has to read the log itself first.
    Texts played;
    for (const platform::PlayRecord& record : platform::PlayLog::getInstance()->takeRecords()) {
      if (record.kind != "animation") continue;
      const platform::Node* node = record.node.get();
      // The animation runs on a node inside the widget, so the name comes from the parent: "star"
      // on a node under Star-1 gives "Star-1:star". If the node is gone or its parent is no
      // widget, the name is "?".
      const auto* widget = node ? dynamic_cast<const platform::ui::Widget*>(node->getParent()) : nullptr;
      played.push_back((widget ? widget->getName() : std::string("?")) + ":" + record.name);
    }
    return played;
  }

  static void play(float seconds) {
    // Small frames let steps that wait for one another follow in turn. At the 10 pictures a second
    // set in SetUp(), one picture lasts two of these frames.
    for (float t = 0; t < seconds; t += 0.05f) step(0.05f);
  }

  platform::Ref<OvPanel> shown;
  // Made together with the fixture, so one recorder serves every panel that the test shows.
  platform::Ref<HideRecorder> closed{platform::make<HideRecorder>(events)};
};
