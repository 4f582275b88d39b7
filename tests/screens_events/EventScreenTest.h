/*
 * Prepares the data that tests of the event screens run on: tables, settings, texts and layout
 * files, written before any panel is created. SetUp loads the feature levels, lets the shop
 * fixture set itself up, then adds the event texts, the digit font, the boss and prize tables and
 * the layouts. A test logs in through loginEventPlayer and opens the screens over that. Widget
 * names in the layouts are the link to the screens, so renaming one here breaks the lookup rather
 * than the build.
 */
#pragma once

#include <string>
#include <vector>

#include "app/base/OvTimeManager.h"
#include "data/RemindFunction.h"
#include "tests/screens_shop/ShopScreenTest.h"

// The event screens over the hub: the shop's player and layouts, four world bosses (Knight, Archer,
// Stone and Gold, with their recommended cards), a prize table, the feature levels (the store at 5, worship at 15,
// the boss at 19) and the event layouts.
class EventScreenTest : public ShopScreenTest {
 protected:
  void SetUp() override {
    // Before the card screens' tables, which would otherwise claim the feature levels first.
    DataManager::getInstance()->loadTableFromText(
        "funcOpenXMLPath",
        rows("f", {"<func>trader</func><level>5</level>", "<func>yingxiongbang</func><level>15</level>",
                   "<func>boss</func><level>19</level>", "<func>card4</func><level>20</level>",
                   "<func>card5</func><level>30</level>", "<func>card6</func><level>40</level>"}));
    // The levels are claimed by now, so card4 to card6 also take theirs from the rows above.
    ShopScreenTest::SetUp();
    useTexts({{"openWhenLevelGet", "Opens at level %d"},
              {"worldBossWrongTime", "Not today"},
              {"needChargePrice", "%d more"},
              {"firstChargeReward", "First top-up"},
              {"chargeRequire", "Top up %d"},
              {"getReward", "Get"},
              {"haveGet", "Got"},
              {"getSucc", "Collected"},
              {"bagFullError", "Bag full"}});
    configure({{"itemResources", "items/%.0fx%.0f/"},
               {"CardScoreNumberName", "digits.plist"},
               {"BossRankNumberName", "digits.plist"},
               {"BattleRoundNumberName", "digits.plist"},
               {"chargeReward", "1,2,100|50,3,300,2|200,6,30"}});
    // The font image is 100 wide and a glyph 10, which gives ten glyphs. Character 48 is '0', so
    // the strip covers '0' to '9' and has no glyph for other characters.
    writePropertyList(
        "digits.plist",
        {{"textureFilename", "digits.png"}, {"itemWidth", "10"}, {"itemHeight", "16"}, {"firstChar", "48"}});
    writeImage("digits.png", 100, 16);
    loadEventTables();
    writeEventLayouts();
  }

  // Has to run before a screen reads the tables, and is called from SetUp for that reason.
  void loadEventTables() {
    DataManager* data = DataManager::getInstance();
    // Bosses 1 and 2 have a recommend list, with two entries and one; bosses 3 and 4 have none, so
    // a reader of this table also meets the missing field.
    data->loadTableFromText(
        "bossXMLPath",
        rows("b", {"<bossID>1</bossID><pic>100</pic><buffCard>0,200,1,4,2</buffCard>"
                   "<recommend>0,100,1,3,1|0,200,1,5,2</recommend>",
                   "<bossID>2</bossID><pic>200</pic><buffCard>0,300,1,2,1</buffCard><recommend>0,400,1,1,1</recommend>",
                   "<bossID>3</bossID><pic>300</pic><buffCard>0,100,1,3,1</buffCard>",
                   "<bossID>4</bossID><pic>400</pic><buffCard>0,100,1,3,1</buffCard>"}));
    // The two ranges of type 1 meet without a gap or overlap: 999 falls in the first and 1000 in
    // the second. A value below 100 matches no row of that type.
    data->loadTableFromText(
        "bossPrizeXMLPath",
        rows("p", {"<type>0</type><valMin>1</valMin><valMax>1</valMax><prize>2,5000</prize>",
                   "<type>1</type><valMin>100</valMin><valMax>999</valMax><prize>3,7,2</prize>",
                   "<type>1</type><valMin>1000</valMin><valMax>200001</valMax><prize>2,50</prize>"}));
  }

  // A shopper of that level, logged in at noon with the meal already eaten.
  void loginEventPlayer(int level = 20, int ap = 40) {
    // The level and AP are spliced into the JSON as bare numbers. With the default of 40 against a
    // maxAP of 60 there is room for 20 more; pass 60 to start full. The systime equals the clock
    // the activity fixture sets.
    loginWith(R"([{"o":10001,"status":0,"systime":1709179200,"key":"k","uid":"77","nickname":"Aria","level":)" +
              std::to_string(level) +
              R"(,"EXP":0,"gold":1000,"maxAP":60,"cardLimit":50,"cards":[],"diamond":50,)"
              R"("vipEXP":0,"vip":0,"APgot":1,"AP":)" +
              std::to_string(ap) + "}]");
  }

  // Reads the game's clock and not the machine's, so times computed from it agree with what the
  // screens see.
  static int now() { return OvTimeManager::getInstance()->getSystemTime(); }
  static RemindFunction* remind() { return RemindFunction::getInstance(); }

  void writeEventLayouts() {
    // Calling child() changes the builder in place, which this loop and the ones below depend on,
    // as they drop the returned value. The four buttons start at x 10, 165, 320 and 475, so the
    // last one ends at 625, inside the 640 of the panel.
    LayoutBuilder tabs = box("Layout", "buttonpanel", 0, 860, 640, 100);
    for (int i = 0; i < 4; ++i) {
      tabs.child(box("Button", "Button" + std::to_string(i), 10 + i * 155, 10, 150, 80)
                     .touch()
                     .child(box("ImageView", "remind", 120, 50, 20, 20)));
    }
    // The close button spans x 560 to 640 and overlaps the last tab button, which runs to 625. The
    // zOrder of 5 puts it above the tabs, so that its middle at x 600 is not covered by that tab.
    writeLayout("_huodong.json", LayoutBuilder("Layout", "Huodong")
                                     .size(640, 960)
                                     .child(tabs)
                                     .child(box("Layout", "ViewStack", 0, 0, 640, 850))
                                     .child(box("Button", "closeBtn", 560, 900, 80, 60).touch().set("zOrder", 5))
                                     .child(label("title", 0, 900))
                                     .child(box("ImageView", "leftIndicator", 0, 400, 20, 20))
                                     .child(box("ImageView", "rightIndicator", 620, 400, 20, 20)));
    writeLayout(
        "_huodongGetAP.json",
        LayoutBuilder("Layout", "GetAp").size(640, 850).child(box("Button", "FoodButton", 250, 300, 140, 80).touch()));

    LayoutBuilder boss("Layout", "Boss");
    boss.size(640, 850)
        .child(box("Layout", "Card_1", 240, 500, 160, 220))
        .child(box("ImageView", "Card_box", 240, 500, 160, 220))
        .child(label("Label_9", 0, 460));
    // Gives Card01 to Card06. At a step of 105 and a width of 100 the sixth covers 525 to 625 and
    // the cards do not overlap. The fixed "0" in the name holds for one-digit numbers.
    for (int i = 1; i <= 6; ++i) boss.child(box("Layout", "Card0" + std::to_string(i), (i - 1) * 105, 300, 100, 100));
    writeLayout("_huodongBossWar.json", boss);

    // MyScore sits inside Panel_15, while the other labels are direct children of the window, so a
    // lookup by direct child has to go through the panel for the score.
    writeLayout("_hudongBossWar_Challenge.json",
                LayoutBuilder("Layout", "Challenge")
                    .size(640, 960)
                    .child(box("Layout", "Integration", 0, 100, 640, 500))
                    .child(label("bossname", 0, 900))
                    .child(box("Layout", "Panel_15", 0, 850, 300, 40).child(label("MyScore", 0, 0)))
                    .child(box("ImageView", "MonsterHead", 400, 800, 100, 100))
                    .child(label("Label_14", 0, 800))
                    .child(label("Time_1", 0, 760))
                    .child(box("LoadingBar", "MonsterLife_Bar", 0, 700, 400, 20))
                    .child(box("Button", "CloseButton", 560, 900, 80, 60).touch())
                    .child(box("Button", "RewardButton", 0, 0, 150, 80).touch())
                    .child(box("Button", "ChallengeButton", 300, 0, 150, 80).touch()));
    writeLayout("_huodong_IntegrationList.json", LayoutBuilder("Layout", "Rank")
                                                     .size(640, 40)
                                                     .child(label("Image_No.1", 0, 0))
                                                     .child(label("No.1Player", 100, 0))
                                                     .child(label("PlayerIntegration", 400, 0)));
    writeLayout("_hudongBossWar_IntegrationReward.json",
                LayoutBuilder("Layout", "Prizes")
                    .size(640, 960)
                    .child(box("Layout", "Panel_9", 0, 100, 640, 600))
                    .child(box("Button", "CloseButton", 560, 900, 80, 60).touch()));
    LayoutBuilder prize("Layout", "Prize");
    prize.size(640, 100);
    // The four sets share the same coordinates on purpose of lookup alone: tests can tell them
    // apart by name and not by position.
    for (int i = 1; i <= 4; ++i) {
      const std::string n = std::to_string(i);
      prize.child(box("ImageView", "Box_0" + n, 0, 0, 60, 60))
          .child(box("ImageView", "RankIcon" + n, 0, 0, 40, 40))
          .child(label("Label_" + n, 60, 0));
    }
    // One row layout carries both forms of a prize line. This panel covers the full 640 by 100 of
    // the row, over the numbered boxes and labels added above.
    prize.child(box("Layout", "PanelType_2", 0, 0, 640, 100)
                    .child(label("LabelType2_2", 0, 40))
                    .child(label("LabelType2_2_2", 200, 40))
                    .child(label("LabelType2_4", 400, 40))
                    .child(label("LabelType2_2_1", 150, 40))
                    .child(label("LabelType2_2_3", 150, 40)));
    writeLayout("_huodong_RewardList.json", prize);

    LayoutBuilder hero("Layout", "Hero");
    hero.size(640, 850);
    for (int i = 1; i <= 3; ++i) {
      const std::string n = std::to_string(i);
      // Columns start at 0, 210 and 420. In each, the worship and time buttons fill the same
      // rectangle, and the layout makes just the worship button touchable.
      const double x = (i - 1) * 210;
      hero.child(box("ImageView", "PlayHead_" + n, x, 600, 100, 100))
          .child(label("LvTF_" + n, x, 560))
          .child(label("PlayName_" + n, x, 530))
          .child(label("CD" + n, x, 400))
          .child(box("Button", "WorshipButton_" + n, x, 300, 150, 80).touch())
          .child(box("Button", "TimeButton" + n, x, 300, 150, 80));
    }
    // Six labels in two rows of three. The integer division comes before the multiplication: 10
    // gives column 2, row 0, at (420, 500), and 11 gives column 0, row 1, at (0, 470).
    for (int i = 8; i <= 13; ++i)
      hero.child(label("Word_" + std::to_string(i), (i - 8) % 3 * 210, 500 - (i - 8) / 3 * 30));
    writeLayout("_huodong_Hero.json", hero);

    writeLayout("_WonderfulActivity_ValueActivity.json",
                LayoutBuilder("Layout", "Value")
                    .size(640, 850)
                    .child(label("Word", 0, 800))
                    .child(box("Button", "ValueButton", 500, 780, 100, 60).touch())
                    .child(box("Layout", "ScrollView", 0, 0, 640, 700)));
    // The template for one row of the value list. Its button has the same name in each row, so a
    // test has to search inside a given row to reach the right one.
    writeLayout("_WonderfulActivity_ValueActivityList.json",
                LayoutBuilder("Layout", "ValueRow")
                    .size(640, 120)
                    .child(box("Layout", "Reward", 0, 10, 95, 95))
                    .child(label("NameTF", 100, 60))
                    .child(label("DescriptionTF", 100, 20))
                    .child(box("Button", "GetRewardButton", 500, 20, 120, 80).touch()));
  }
};
