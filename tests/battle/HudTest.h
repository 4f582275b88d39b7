/*
 * Shows the battle HUD over layouts written in code, feeds it a small battle and notes what it
 * sends to the scene. WithHudLayouts adds the layout files to whatever fixture it is given, and
 * HudTest applies it to ScreenFixture. SetUp() prepares settings, texts, tables and layouts before
 * it creates the panel, and startBattle() then hands over cards and spells. What the HUD sends
 * arrives in events through HudRecorder, while the spell list, the round, the toasts and the
 * battle speed are read from the live objects.
 */
#pragma once

#include <map>
#include <string>

#include "app/OvLayer.h"
#include "app/SceneTag.h"
#include "battle/ArmyInfomationPanel.h"
#include "battle/BattleConstants.h"
#include "battle/BattleInfoPanel.h"
#include "battle/BattleMagicLIR.h"
#include "data/DataCopies.h"
#include "data/GameModel.h"
#include "data/tables/DataManager.h"
#include "kit/OvCard.h"
#include "kit/OvList.h"
#include "kit/OvPageView.h"
#include "kit/OvText.h"
#include "kit/OvUIBitmapNumber.h"
#include "platform/NotificationCenter.h"
#include "support/screen/ScreenFixture.h"

// Notes what the HUD tells the scene: "choose <subid>", "auto", "cancel auto", "result", "pause true|false",
// "check <subid>", and the retreat handler's "fallback".
class HudRecorder : public platform::Object {
 public:
  // Registers the object as it is built, so it hears notifications from then on. The list it
  // writes to must outlive it.
  explicit HudRecorder(Texts& events) : events_(events) {
    platform::NotificationCenter* centre = platform::NotificationCenter::getInstance();
    centre->addObserver({this, &HudRecorder::onChoose}, kChooseMagicNotification);
    centre->addObserver({this, &HudRecorder::onAuto}, kAutoFightNotification);
    centre->addObserver({this, &HudRecorder::onCancelAuto}, kCancelAutoFightNotification);
    centre->addObserver({this, &HudRecorder::onResult}, kShowResultNotification);
    centre->addObserver({this, &HudRecorder::onPause}, kPauseBattleNotification);
    centre->addObserver({this, &HudRecorder::onCheck}, kCheckBattleElementNotification);
  }
  // Removes all six registrations in one call, because they share this object as their target.
  ~HudRecorder() override { platform::NotificationCenter::getInstance()->removeAllObservers(this); }

  // Public because the panel receives it as a plain callback in SetUp(); the retreat does not come
  // through the notification centre like the other events.
  void onFallback() { events_.push_back("fallback"); }

 private:
  // The notification must carry a SkillVO. Choosing the Fire spell of the tables gives "choose
  // 2001".
  void onChoose(platform::Object* spell) { events_.push_back("choose " + static_cast<SkillVO*>(spell)->subid); }
  void onAuto(platform::Object*) { events_.push_back("auto"); }
  void onCancelAuto(platform::Object*) { events_.push_back("cancel auto"); }
  void onResult(platform::Object*) { events_.push_back("result"); }
  // Needs a Boolean as payload, and its value decides the word: true gives "pause true".
  void onPause(platform::Object* on) {
    events_.push_back(std::string("pause ") + (static_cast<platform::Boolean*>(on)->getValue() ? "true" : "false"));
  }
  // Here the payload may be something other than a spell. Anything that is not a SkillVO, null
  // included, is noted as "check ?", so the event still leaves a line.
  void onCheck(platform::Object* spell) {
    auto* skill = dynamic_cast<SkillVO*>(spell);
    events_.push_back("check " + (skill ? skill->subid : "?"));
  }

  Texts& events_;
};

// What a battle start gives the HUD.
struct Army {
  // Every field has a default, so a test names just what differs, as in startBattle({.trophyCount
  // = 3}). Fields named this way must keep the order in which they are declared.
  bool autoAllowed = true;
  bool resultAllowed = false;
  ObjectType trophy = kObjectStone;
  int trophyCount = 0;
  bool pauseAllowed = true;
  int battleType = 1;
};

// The layouts of the battle screen's HUD, its spell cells and its army overlay (not the card thumbnail's), for any
// screen fixture. The spell panel stands closed at y kClosedY.
template <class Fixture>
class WithHudLayouts : public Fixture {
 protected:
  // Equals minus the panel's height of 300: the closed panel covers y -300 to 0 and so ends
  // exactly at the edge of the 640 by 960 HUD. A change of the height in writeHudLayouts() needs
  // the same change here.
  static constexpr float kClosedY = -300;

  // box() is a member of the template parameter, so it has to be named through Fixture; a bare
  // name would not be looked up in a base class that depends on the parameter. touch() makes the
  // button react to touches.
  static LayoutBuilder button(const std::string& name, double x, double y) {
    return Fixture::box("Button", name, x, y, 100, 60).touch();
  }
  // Starts with an empty text, so that words found in the label later were put there by the code
  // under test.
  static LayoutBuilder label(const std::string& name, double x, double y) {
    return Fixture::box("Label", name, x, y, 100, 30).set("text", "");
  }
  // The three trophy counters each hold a label called numTF, so a counter is identified by its
  // container's name and then the label inside it.
  static LayoutBuilder trophy(const std::string& name) {
    return Fixture::box("Layout", name, 0, 0, 90, 40).child(label("numTF", 0, 0));
  }

  // A fixture calls this before it creates the panel. Members inherited from Fixture are reached
  // with this-> or Fixture::, which the template needs in order to find them.
  void writeHudLayouts() {
    // The file name is the value that HudTest sets for BattleRoundNumberName. Another fixture that
    // uses this class has to set it too.
    this->writePropertyList(
        "digits.plist",
        {{"textureFilename", "digits.png"}, {"itemWidth", "10"}, {"itemHeight", "16"}, {"firstChar", "48"}});
    // The same 95 by 95 as the Icon boxes of the two kinds of spell cell below, so a thumbnail
    // fills its box.
    this->writeThumbnailLayout("_skill95x95.json", 95, 95);

    // The height of 300 goes with kClosedY. The list inside takes y 100 to 230 and leaves the
    // strip below it to the page indicator and the power bar.
    LayoutBuilder magicPanel = Fixture::box("Layout", "MagicPanel", 0, kClosedY, 640, 300);
    magicPanel.child(Fixture::box("Layout", "MagicList", 0, 100, 600, 130))
        .child(Fixture::box("Button", "PageIndicator", 300, 70, 20, 20))
        .child(Fixture::box("LoadingBar", "MagicBar", 20, 20, 400, 20));
    LayoutBuilder overlay = Fixture::box("Layout", "ArmyInfoPanel", 0, 0, 640, 960);
    overlay.child(Fixture::box("Layout", "PlayerCardContainer", 0, 780, 640, 150))
        .child(Fixture::box("Layout", "EnemyCardContainer", 0, 600, 640, 150))
        .child(Fixture::box("Layout", "MagicContainer", 0, 450, 640, 120))
        .child(Fixture::box("Layout", "ArmyDetailPanel", 0, 0, 640, 400));
    // Positions inside a panel count from that panel: ArmyInfoBtn at (20, 200) lies at (140, 500)
    // on the HUD.
    LayoutBuilder pausePanel = Fixture::box("Layout", "PausePanel", 120, 300, 400, 300);
    pausePanel.child(button("ArmyInfoBtn", 20, 200))
        .child(button("FallbackBtn", 20, 120))
        .child(button("ResumeBtn", 20, 40));
    // The file name comes from the panel class, so it follows a change there. The child names are
    // plain strings, and a renamed widget has to be renamed here as well.
    this->writeLayout(BattleInfoPanel::kLayoutFile,
                      LayoutBuilder("Layout", "Hud")
                          .size(640, 960)
                          .child(Fixture::box("Layout", "BlackBG", 0, 0, 640, 960))
                          .child(label("RoundTF", 20, 920))
                          .child(label("BattleProgress", 140, 920))
                          .child(Fixture::box("Label", "OperationTime", 260, 920, 60, 30))
                          .child(Fixture::box("Layout", "TrophiesPanel", 300, 860, 300, 40)
                                     .child(trophy("stoneContainer"))
                                     .child(trophy("cardContainer"))
                                     .child(trophy("magicContainer")))
                          .child(button("PauseButton", 540, 900))
                          .child(button("AutofightButton", 20, 700))
                          .child(button("CancelAuto", 20, 600))
                          .child(button("ResultButton", 140, 700))
                          .child(button("MagicButton", 520, 700))
                          .child(magicPanel)
                          .child(pausePanel)
                          .child(overlay));
    // A cell is as high as MagicList, 130, and the list's width of 600 has room for five cells of
    // 120 side by side.
    this->writeLayout(BattleMagicLIR::kLayoutFile, LayoutBuilder("Layout", "Cell")
                                                       .size(120, 130)
                                                       .child(Fixture::box("Layout", "Icon", 10, 30, 95, 95))
                                                       .child(label("NameTF", 0, 0)));
    // Its height of 150 matches the two card containers of the overlay; their width of 640 holds
    // six cells of 100 and leaves 40 over.
    this->writeLayout(ArmyInfoCardLIR::kLayoutFile,
                      LayoutBuilder("Layout", "Position")
                          .size(100, 150)
                          .child(Fixture::box("Layout", "Icon", 0, 0, 100, 141))
                          .child(Fixture::box("ImageView", "DeadMark", 0, 0, 40, 40))
                          .child(Fixture::box("ImageView", "SelectedIndicator", 60, 0, 40, 40)));
    this->writeLayout(ArmyInfoMagicLIR::kLayoutFile,
                      LayoutBuilder("Layout", "Spell")
                          .size(100, 120)
                          .child(Fixture::box("Layout", "Icon", 0, 25, 95, 95))
                          .child(label("NameTF", 0, 0))
                          .child(Fixture::box("ImageView", "SelectedIndicator", 60, 0, 40, 40)));
    // This and the next three are the sections of the detail view, each as wide as
    // ArmyDetailPanel. One of each takes 80 + 60 + 60 + 40 = 240 of that panel's height of 400.
    this->writeLayout("_armyDetailBasicInfo.json", LayoutBuilder("Layout", "Basic")
                                                       .size(640, 80)
                                                       .child(label("NameTF", 0, 40))
                                                       .child(label("LvTF", 200, 40))
                                                       .child(label("ATKTF", 300, 40))
                                                       .child(label("HPTF", 400, 40)));
    this->writeLayout("_armyDetailCardSkill.json", LayoutBuilder("Layout", "Skill")
                                                       .size(640, 60)
                                                       .child(label("SkillNameTF", 0, 30))
                                                       .child(label("SkillDesTF", 200, 30)));
    this->writeLayout("_armyDetailMagic.json", LayoutBuilder("Layout", "Magic")
                                                   .size(640, 60)
                                                   .child(label("MagicNameTF", 0, 30))
                                                   .child(label("MagicLvTF", 200, 30))
                                                   .child(label("CDTF", 300, 30))
                                                   .child(label("MagicDesTF", 400, 30)));
    this->writeLayout("_armyDetailCardBuff.json",
                      LayoutBuilder("Layout", "Buffs").size(640, 40).child(label("BuffTF", 0, 0)));
  }
};

// The battle screen's HUD over a layout of the test's own on an empty battle scene, with two spells (Fire 2001 and
// Ice 3001), two cards (Knight 100 with two skills, Archer 200) and a buff table.
class HudTest : public WithHudLayouts<ScreenFixture> {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // The long notificationStayTime keeps a toast on the screen for takeToasts() to find, however
    // many frames a test runs first.
    configure({{"BattleRoundNumberName", "digits.plist"}, {"longPressTime", "1"}, {"notificationStayTime", "100"}});
    useTexts({{"cantCastMagicDuringThisTypeOfBattle", "No spells here"},
              {"cantCastMagicDuringFighting", "Wait for your turn"},
              {"itsNotYourTurnNow", "Not your turn"},
              {"noEnoughMagicPower", "No power"},
              {"castMagicWhenNoPowerLeft", "Cast without power"},
              {"cantUseAutoFightDuringGuide", "Not during the guide"}});
    loadTables();
    writeHudLayouts();
    writeLayout("_noti_normal.json", LayoutBuilder("Layout", "Toast")
                                         .size(300, 60)
                                         .child(LayoutBuilder("ImageView", "back"))
                                         .child(label("ContentTF", 0, 0)));
    writeThumbnailLayout("_card112x141.json", 112, 141);
    show(OvLayer::create(), kSceneBattle);
    // The recorder exists before SetUp() runs, so the callback has its target and anything the
    // panel sends while it is being created is noted too.
    hud = BattleInfoPanel::create(platform::Callback<void()>{recorder.get(), &HudRecorder::onFallback});
    // A failure here ends SetUp(), and the framework then skips the test body, so tests can use
    // hud without a check of their own.
    ASSERT_NE(hud, nullptr);
    root()->addChild(hud);
    step();
  }
  void TearDown() override {
    // Lets go of the panel before the base class takes the stage down, so the test does not hold
    // it beyond that.
    hud = nullptr;
    ScreenFixture::TearDown();
  }

  static void loadTables() {
    DataManager* data = DataManager::getInstance();
    // These rows are the kinds of skill, found by sid. The rows of skillXMLPath are the single
    // skills, found by subid, and point back here with their sid: 2001 belongs to sid 2, Fire.
    // Burn and Stun have a row only here.
    data->loadTableFromText("skillBaseXMLPath",
                            "<rows><r><sid>1</sid><sname>Slash</sname></r><r><sid>2</sid><sname>Fire</sname>"
                            "<stype>1</stype></r><r><sid>3</sid><sname>Ice</sname><stype>1</stype></r>"
                            "<r><sid>40</sid><sname>Burn</sname></r><r><sid>41</sid><sname>Stun</sname></r></rows>");
    // The names differ from those of the base table, "Fire1" against "Fire", so a test can tell
    // which table a shown name came from.
    data->loadTableFromText("skillXMLPath",
                            "<rows><s><subid>1001</subid><sid>1</sid><sname>Slash1</sname><desc>Cuts</desc></s>"
                            "<s><subid>1002</subid><sid>1</sid><sname>Slash2</sname><desc>Cuts more</desc></s>"
                            "<s><subid>2001</subid><sid>2</sid><sname>Fire1</sname><desc>Burns</desc></s>"
                            "<s><subid>3001</subid><sid>3</sid><sname>Ice1</sname><desc>Freezes</desc></s></rows>");
    // Both cards get the same values, so they differ only in id, name and skills: a difference on
    // the screen comes from one of these.
    const std::string unit = "<hp>200</hp><atk>100</atk><movRange>2</movRange><atkRange>1</atkRange>";
    data->loadTableFromText("cardXMLPath", "<rows><c><cid>100</cid><cname>Knight</cname>" + unit +
                                               "<skill1>1001</skill1><skill2>1002</skill2></c>"
                                               "<c><cid>200</cid><cname>Archer</cname>" +
                                               unit + "</c></rows>");
  }

  // A card of the table with its instance id; side 2 is the enemy.
  static CardVO* card(const std::string& cid, const std::string& ucid, int side = 1) {
    // The instance id tells cards of one template apart: in startBattle() both c2 and e1 are
    // Archers with cid 200.
    CardVO* vo = CardVO::create(cid);
    vo->ucid = ucid;
    vo->owner = side;
    return vo;
  }
  static SkillVO* spell(const std::string& subid, int count) {
    // The subid must be in the skill table that loadTables() fills, because the result is used at
    // once. count is the number that spellCells() prints.
    SkillVO* vo = getSkillByID(*DataManager::getInstance(), subid);
    vo->count = count;
    return vo;
  }

  // A battle of Knight and Archer against an enemy Archer, with one Fire and two Ice, the player to move.
  void startBattle(const Army& army = {}) {
    platform::Array* cards = platform::Array::create({card("100", "c1"), card("200", "c2"), card("200", "e1", 2)});
    // The type is set before the army, so it is already known when setArmyInfo() runs.
    hud->setBattleType(army.battleType);
    hud->setArmyInfo(cards, platform::Array::create({spell("2001", 1), spell("3001", 2)}), army.autoAllowed,
                     army.resultAllowed, army.trophy, army.trophyCount, true, "Wave 1", army.pauseAllowed);
    // Enables the buttons and gives the player the turn. A test of the refusals can take the turn
    // away again with setOperability(false) after this call.
    hud->activeAllButtons();
    hud->setOperability(true);
    step();
  }

  // The spells of the list, as "subid x count".
  Texts spellCells() const {
    // One entry for each cell, in the list's order; one Fire spell gives "2001 x1". A cell without
    // a spell stays in as "empty", so the positions of the others do not shift.
    Texts cells;
    for (OvListItemRender* cell : hud->getMagicList()->getCells()) {
      const auto* vo = dynamic_cast<SkillVO*>(cell->getData());
      cells.push_back(vo ? vo->subid + " x" + std::to_string(vo->count) : "empty");
    }
    return cells;
  }
  // Touches the middle of the icon, not of the whole cell. A null cell fails the test and ends
  // this helper, but the calling test runs on after it.
  static void touchCell(BattleMagicLIR* cell) {
    ASSERT_NE(cell, nullptr);
    touchAt(centreOf(cell->getIcon()));
  }
  // Runs whole frames of 0.1 and rounds up: play(0.25f) gives three.
  static void play(float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) step(0.1f);
  }
  // The layout file declares RoundTF as a Label. The text is read only when the widget of that
  // name is an OvUIBitmapNumber; with a Label or no widget the result is empty.
  static std::string roundShown() {
    auto* number = dynamic_cast<OvUIBitmapNumber*>(find("RoundTF"));
    return number ? number->getText() : "";
  }
  // Read from the shared battle scheduler and not from the HUD, so it is the speed in effect,
  // whatever the buttons show.
  static float battleSpeed() { return GameModel::getInstance()->getBattleScheduler()->getTimeScale(); }

  // Toasts do not go through the recorder here. They are recognised among the root's children by a
  // label named ContentTF, the name used in the toast layout of SetUp(); the HUD itself is passed
  // over.
  Texts takeToasts() {
    Texts shown;
    for (const auto& child : root()->getChildren()) {
      auto* view = dynamic_cast<platform::ui::Widget*>(child.get());
      if (!view || view == hud.get()) continue;
      if (auto* text = dynamic_cast<platform::ui::Label*>(view->getChildByName("ContentTF"))) {
        shown.push_back(text->getText());
        view->removeFromParent();
      }
    }
    return shown;
  }

  // Declared before hud, so it is destroyed after it and the panel's retreat callback keeps its
  // target.
  platform::Ref<HudRecorder> recorder{platform::make<HudRecorder>(events)};
  platform::Ref<BattleInfoPanel> hud;
};
