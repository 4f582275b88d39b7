/*
 * Gives the tests of the campaign screens a small client state: tables, texts, settings and
 * layouts are put in place before a test starts, and a log-in answer built from a few values then
 * sets the player. The campaign tables go in ahead of the base fixture's set-up, and texts,
 * settings and layouts follow it. A test then has to log in before it opens a screen that reads
 * the player's state. Popups and alerts are read back through shared singletons, while small
 * builders make the widgets of the layouts. At the end the problems collected during the test are
 * sorted, and what was not expected fails it.
 */
#pragma once

#include <string>
#include <vector>

#include "app/Alert.h"
#include "app/PopupManager.h"
#include "battle/BattleScene.h"
#include "data/CardFunction.h"
#include "data/ExploreFunction.h"
#include "data/tables/DataManager.h"
#include "platform/Clock.h"
#include "support/client/ClientLayouts.h"
#include "support/client/NotificationLayouts.h"
#include "tests/screens_cards/CardScreenTest.h"

// The campaign of two chapters (ten points in chapter 1, three in chapter 2, a hidden chapter each), the card tables
// of the card screens, and the layouts of the campaign screens.
class ModeScreenTest : public CardScreenTest {
 protected:
  // The server time of the log-in answer. Tests give deadlines as offsets from it, so a secret
  // point ending at kNow + 90 has 90 seconds left and one at kNow - 5 is already over.
  static constexpr int kNow = 1709179200;

  // No campaign state is logged in here; each test picks its own values and passes them to
  // loginCampaign.
  void SetUp() override {
    // Tables load once: the campaign's own come before the card screens' ones.
    loadCampaign();
    CardScreenTest::SetUp();
    // The star texts belong to the condition types of the points: a condition 3,4 reads "Within 4
    // rounds". Type 2 has no text here, and the star tests count on an empty string for it.
    useTexts({{"bagFullError", "Bag full"},
              {"bagAlmostFullError", "Bag almost full"},
              {"hiddenBattleError", "Need all stars"},
              {"free", "Free"},
              {"starType1", "Win"},
              {"starType3", "Within %d rounds"},
              {"starType4", "Lose at most %d cards"},
              {"roundCount", "Rounds"},
              {"deadCardNumber", "Dead"},
              {"passedLevel", "Level"},
              {"battleIndex", "Sweep %d"},
              {"PracticeTitle", "Practice in %d"},
              {"PracticeExpMAX", "Capped"},
              {"PracticeCD", "Skip for %s?"},
              {"PracticeSucc", "Practised"},
              {"vipLevelIsNotEnough", "VIP %d needed"},
              {"APNotEnoughAskIfBuy", "Buy energy?"},
              {"diamondNotEnoughAskIfBuy", "Buy diamonds?"}});
    // The %d in a point icon takes the chapter number, so the current point 201 shows p3_2.png and
    // the won point 105 shows p2_1.png. Boss icons have no number. A star not won is dark.png on
    // the map but off.png in the star condition popup.
    configure({{"PointIcon1", "p1_%d.png"},
               {"PointIcon2", "p2_%d.png"},
               {"PointIcon3", "p3_%d.png"},
               {"BossPointIcon1", "b1.png"},
               {"BossPointIcon2", "b2.png"},
               {"BossPointIcon3", "b3.png"},
               {"starIconFile", "star.png"},
               {"darkStarIconFile", "dark.png"},
               {"disabledStarIconFile", "off.png"},
               {"hiddenPointIcon1", "hidden1.png"},
               {"hiddenPointIcon2", "hidden2.png"},
               {"sweepVIPRequire", "1"}});
    writeCampaignLayouts();
    for (const auto& [file, content] : notificationLayouts()) {
      if (file == "_alertWindow.json") writeResource(file, content);
    }
    writeCardLayout(CARD_SIZE::kMedium);
  }

  // The tests ship no animation sheets and no layouts of the battle and formation screens (the battle scene is built
  // by the first battle asked for), of the profile popup or of the card package the hub opens for a full bag, and no
  // stories of the hub's; the lookups of them are expected to fail.
  void TearDown() override {
    // Answers still on their way are handled first, so a request a test left unanswered fails it every time.
    settle();
    // Filled after settle, so that problems raised by late answers are counted as well.
    Texts others;
    for (const std::string& problem : takeProblems()) {
      // Two kinds of match are used: rfind with position 0 accepts a problem only if it begins
      // with the text, while find accepts the text anywhere in it.
      const bool battleLayout = problem.find("_battleField") != std::string::npos ||
                                problem.rfind("Battle has no ", 0) == 0 ||
                                problem.find("_otherplayers.json") != std::string::npos ||
                                problem.find("_po_cardDebris.json") != std::string::npos ||
                                problem.find("OpenDrama.xml") != std::string::npos;
      if (problem.find(".plist") == std::string::npos && !battleLayout) others.push_back(problem);
    }
    // A comparison with an empty list prints the problems that are left over. It is an EXPECT, so
    // the battle scene and the base fixture are still torn down after a failure.
    EXPECT_EQ(others, Texts{});
    // The battle scene lives until log-out.
    if (BattleScene::hasInstance()) BattleScene::destory();
    CardScreenTest::TearDown();
  }

  // Points 101-110 (110 a boss) and 201-203; chapter 1's hidden prize is the Knight, for 20 diamonds, chapter 2's
  // for nothing.
  static void loadCampaign() {
    // Each entry becomes one point of the table, in order of id. The figures in the log-in's
    // explore list follow the same order.
    std::vector<std::string> points;
    // Two records divided by a bar, alike but for their second figure, 3 and 4. The points all
    // share them, so a test can't tell points apart by their monsters.
    const std::string monster = "<monster>200,3,3,1,100,200,0,0,0,0|200,4,3,1,100,200,0,0,0,0</monster>";
    // The hundreds give the chapter and the rest the place in it: 202 is named 2-2 on the map. The
    // campaign map test uses 300 as an id without a point, so it must stay out of this list.
    for (int id : {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 201, 202, 203}) {
      // A star is a pair of condition type and value: 1,0 is a plain win, 2,5 has no text in this
      // fixture and 3,4 is a win within four rounds. Only 110 gets type 1, which gives it the boss
      // icons.
      points.push_back("<passID>" + std::to_string(id) + "</passID><pName>Point " + std::to_string(id) +
                       "</pName><type>" + (id == 110 ? "1" : "0") +
                       "</type><star1>1,0</star1><star2>2,5</star2><star3>3,4</star3><gold>30</gold><EXP>12</EXP>" +
                       monster + "<drop>2,500</drop>");
    }
    DataManager* data = DataManager::getInstance();
    data->loadTableFromText("exploreXMLPath", rows("p", points));
    // The row texts carry no chapter number of their own, so their order matters: the Crypt is
    // chapter 1 and the Tomb chapter 2.
    data->loadTableFromText(
        "chapterXMLPath", rows("h", {"<hiddenName>Crypt</hiddenName><hiddenPrizeCard>1,100,1,3,1</hiddenPrizeCard>"
                                     "<EXP_xiulian>150</EXP_xiulian><CD_xiulian>3600</CD_xiulian><hireFee>20</hireFee>",
                                     "<hiddenName>Tomb</hiddenName><hiddenPrizeCard>1,200,1,5,1</hiddenPrizeCard>"
                                     "<EXP_xiulian>40</EXP_xiulian><CD_xiulian>600</CD_xiulian><hireFee>0</hireFee>"}));
    loadCardLevels(12);
  }

  // The defaults describe a player who has won chapter 1 with all stars and stands at point 201,
  // so loginCampaign({}) is enough for a test that doesn't care. The three string fields are put
  // into the answer as they are and must be valid JSON.
  struct Campaign {
    // One star mask for each point reached, in table order: the ten 111 are points 101 to 110 and
    // the eleventh figure is 201. A mask of 101 lights stars 1 and 3. With only ten figures, and
    // 110 as the last point, chapter 2 has no page yet.
    std::string explore = "[111,111,111,111,111,111,111,111,111,111,100]";
    std::string lastPass = "[201,0]";
    // An entry starts with its chapter: [1,0,1,0,0] makes the map treat the hidden chapter of
    // chapter 1 as passed.
    std::string hidden = "[]";
    // Equal to the sweepVIPRequire setting above, so lowering it to 0 puts the player below that
    // setting.
    int vip = 1;
    int ap = 40;
    int diamond = 50;
    // The log-in always brings six cards, so 50 leaves 44 free slots, 11 leaves five and 10 leaves
    // four. The battle checks turn between the last two.
    int cardLimit = 50;
    // At level 10 the first two difficulties of a daily copy are open; the third asks for level
    // 15.
    int level = 10;
    // 0 stands for no secret point, which is also what the model reports after one has been
    // cleared.
    int secretID = 0;
    // A point in time on the same scale as kNow, not a duration.
    int secretDeadTime = 0;
  };
  // The player of the card screens (cards 11 to 16) at that campaign state.
  void loginCampaign(const Campaign& campaign) {
    // Pastes the values into one answer without escaping them. Only card 11 is in a team, team 0;
    // teams 1 and 2 are empty, which the test of choosing an empty team relies on. A seventh card
    // needs a ucid other than 11 to 16.
    loginWith(R"([{"o":10001,"status":0,"systime":)" + std::to_string(kNow) +
              R"(,"key":"k","uid":"77","nickname":"Aria","level":)" + std::to_string(campaign.level) +
              R"(,"EXP":0,"gold":1000,"diamond":)" + std::to_string(campaign.diamond) + R"(,"vip":)" +
              std::to_string(campaign.vip) + R"(,"maxAP":60,"AP":)" + std::to_string(campaign.ap) + R"(,"cardLimit":)" +
              std::to_string(campaign.cardLimit) + R"(,"cards":[
                {"ucid":"11","cid":"100","level":3,"star":3,"cEXP":250},{"ucid":"12","cid":"101","level":2},
                {"ucid":"13","cid":"200","level":1},{"ucid":"14","cid":"300","level":1},
                {"ucid":"15","cid":"400","level":1},{"ucid":"16","cid":"500","level":10}],
                "team":0,"teams":[{"tid":0,"ucids":"11"},{"tid":1,"ucids":""},{"tid":2,"ucids":""}],
                "explore":)" +
              campaign.explore + R"(,"lastPass":)" + campaign.lastPass + R"(,"hidden":)" + campaign.hidden +
              R"(,"secretID":)" + std::to_string(campaign.secretID) + R"(,"secretDeadTime":)" +
              std::to_string(campaign.secretDeadTime) + "}]");
  }

  static ExploreFunction* explore() { return ExploreFunction::getInstance(); }
  static PopupManager* popups() { return PopupManager::getInstance(); }
  // Gives null when the last panel of the queue is of another type or there is none, so a test
  // checks the result before it uses it.
  template <class T>
  static T* lastOf(int queue) {
    return dynamic_cast<T*>(popups()->getLastPanelFromQueue(queue));
  }
  // The texts of the alerts on the screen.
  static Texts alerts() {
    Texts shown;
    // Looks only at the direct children of the root. Without a root the loop runs over an empty
    // list and the result is empty.
    for (const auto& child : root() ? root()->getChildren() : std::vector<platform::Ref<platform::Node>>{}) {
      auto* view = dynamic_cast<Alert*>(child.get());
      // An alert that has no label of this name is left out instead of being reported with an
      // empty text.
      auto* text = view ? dynamic_cast<platform::ui::Label*>(view->getChildByName("ContentTF")) : nullptr;
      if (text) shown.push_back(text->getText());
    }
    return shown;
  }

  // The sweep panel, with or without its list of results.
  static LayoutBuilder sweepPanel(bool withList) {
    // Both forms have the same widgets in the same places apart from List, so a test can compare
    // the screen's behaviour with and without it.
    LayoutBuilder panel = LayoutBuilder("Layout", "Sweep").size(600, 800);
    panel.child(button("CloseButton", 520, 740));
    // child changes the builder it is called on, so its result can be dropped here and the panel
    // returned at the end.
    if (withList) panel.child(box("Layout", "List", 0, 200, 600, 500));
    panel.child(label("N_1", 60, 100))
        .child(label("N_2", 260, 100))
        .child(image("Word", 0, 150, 100, 30))
        .child(check("DanCi", 0, 100))
        .child(check("ShiCi", 200, 100))
        .child(button("SweepBtn", 400, 20));
    return panel;
  }
  // ignoreSize is off so that the size given here counts and not that of a picture. The tests
  // touch a widget at its centre, which has to be a known place.
  static LayoutBuilder image(const std::string& name, double x, double y, double w = 60, double h = 60) {
    return LayoutBuilder("ImageView", name).set("ignoreSize", false).position(x, y).size(w, h);
  }
  // touch marks the widget as one that takes touches; an image or bar built here goes without it.
  static LayoutBuilder button(const std::string& name, double x, double y, double w = 80, double h = 50) {
    return LayoutBuilder("Button", name).set("ignoreSize", false).position(x, y).size(w, h).touch();
  }
  static LayoutBuilder check(const std::string& name, double x, double y) {
    return LayoutBuilder("CheckBox", name).set("ignoreSize", false).position(x, y).size(40, 40).touch();
  }
  static LayoutBuilder bar(const std::string& name, double x, double y) {
    return LayoutBuilder("LoadingBar", name).set("ignoreSize", false).position(x, y).size(200, 20);
  }

  // The child names have to stay as they are, since tests and screens find the widgets by them. A
  // layout written again under the same file name is how a test can vary one.
  void writeCampaignLayouts() {
    // The map, its page and the stage panel, as the client run lays them out.
    for (const auto& [file, json] : client_layouts::campaignLayouts()) writeResource(file, json);
    // Star_n stands at the height of Condition_n, at 200, 120 and 40, so number 1 is the top row
    // when y grows upwards.
    writeLayout("_StarCondition.json", LayoutBuilder("Layout", "Stars")
                                           .size(400, 300)
                                           .child(button("CloseButton", 340, 240, 50, 50))
                                           .child(label("Condition_1", 60, 200))
                                           .child(label("Condition_2", 60, 120))
                                           .child(label("Condition_3", 60, 40))
                                           .child(image("Star_1", 0, 200, 40, 40))
                                           .child(image("Star_2", 0, 120, 40, 40))
                                           .child(image("Star_3", 0, 40, 40, 40)));
    writeLayout("_ex_bi_sm_hint.json", LayoutBuilder("Layout", "Hints")
                                           .size(640, 960)
                                           .child(button("BackButton", 560, 900))
                                           .child(box("Layout", "ScrollView", 0, 0, 640, 800)));
    writeLayout("_ex_bi_sm_hintElement.json", LayoutBuilder("Layout", "Hint")
                                                  .size(640, 120)
                                                  .child(image("iconFrame", 0, 10, 100, 100))
                                                  .child(label("LvTF", 110, 80))
                                                  .child(label("nameText", 220, 80))
                                                  .child(label("roundText", 110, 40))
                                                  .child(label("deadCardText", 220, 40))
                                                  .child(label("PassedLvTF", 330, 40))
                                                  .child(button("reportButton", 540, 30)));
    writeLayout("_sweepPanel.json", sweepPanel(true));
    // RewardContainer and FinalResult are siblings that both start at 0, 0, so they cover each
    // other in part: the first is 120 high and the second takes the whole 300.
    writeLayout("_sweepResultItem.json",
                LayoutBuilder("Layout", "Result")
                    .size(600, 300)
                    .child(box("Layout", "RewardContainer", 0, 0, 600, 120)
                               .child(box("Layout", "Content", 0, 0, 600, 120)
                                          .child(label("TitleText", 0, 90))
                                          .child(label("EXPText", 0, 50))
                                          .child(label("GoldText", 200, 50))
                                          .child(box("Layout", "ItemRewardList", 0, 0, 600, 40))))
                    .child(box("Layout", "FinalResult", 0, 0, 600, 300)
                               .child(bar("ExpBar", 0, 250))
                               .child(label("FinalGoldTF", 300, 250))
                               .child(label("LvTF", 0, 280))
                               .child(box("Layout", "List_main", 0, 0, 600, 200))));
    writeLayout("_CardEXP.json", LayoutBuilder("Layout", "CardExp")
                                     .size(190, 150)
                                     .child(box("Layout", "Card", 0, 40, 95, 95))
                                     .child(bar("EXP_Bar", 0, 0))
                                     .child(label("EXP_Word", 0, 20)));
    // The card sits two levels down, in Border inside Card_main, and is 307 by 385 like Card_0 of
    // the practice layout. The hire button carries its own price label and diamond icon as
    // children.
    writeLayout("_HideChapter.json",
                LayoutBuilder("Layout", "Hidden")
                    .size(640, 960)
                    .child(label("Name", 200, 900))
                    .child(box("Layout", "Card_main", 160, 300, 320, 400)
                               .child(image("Border", 0, 0, 320, 400).child(box("Layout", "Card", 0, 0, 307, 385))))
                    .child(button("FightingButton", 100, 100))
                    .child(button("HireButton", 300, 100)
                               .child(image("DiamondIcon", 0, 0, 20, 20))
                               .child(label("DiamondTF", 20, 0)))
                    .child(button("CloseButton", 560, 900))
                    .child(image("Light", 320, 500)));
    writeLayout("_ChooseCard.json", LayoutBuilder("Layout", "Chooser")
                                        .size(640, 960)
                                        .child(box("Layout", "List", 0, 0, 640, 860))
                                        .child(button("CloseButton", 560, 900)));
    // The two leading underscores belong to the file name; the other layouts written here have
    // one.
    writeLayout("__ChooseCardList.json", LayoutBuilder("Layout", "Choice")
                                             .size(640, 120)
                                             .child(box("Layout", "Card", 0, 10, 95, 95))
                                             .child(label("Name", 110, 80))
                                             .child(label("Level_N", 110, 40))
                                             .child(bar("CardEXP_Bar", 220, 40))
                                             .child(check("CheckBox_14", 560, 40)));
    writeLayout("_PracticeCard.json", LayoutBuilder("Layout", "Practice")
                                          .size(640, 960)
                                          .child(box("Layout", "Card_0", 20, 400, 307, 385))
                                          .child(label("Level", 400, 800))
                                          .child(label("EXP_N", 400, 760))
                                          .child(image("Level_up", 400, 720, 40, 20))
                                          .child(label("Label_20", 200, 920))
                                          .child(label("Time", 400, 680))
                                          .child(box("Layout", "Panel_8", 400, 600, 50, 50))
                                          .child(button("CloseButton", 560, 900))
                                          .child(button("Button_9", 400, 100))
                                          .child(bar("PracticeCardEXP_Bar", 20, 300))
                                          .child(bar("PracticeCardEXP_Bar_2", 20, 260))
                                          .child(box("Layout", "PageList", 0, 150, 640, 100))
                                          .child(image("PageFlipButton_R", 600, 150, 30, 30))
                                          .child(image("PageFlipButton_L", 10, 150, 30, 30)));
    // A page has the size of PageList in the layout above, 640 by 100, so one page fills the list.
    writeLayout("_PracticeCardLIR.json", LayoutBuilder("Layout", "PracticePage").size(640, 100));
  }
};
