/*
 * Extends the card fixture with the tables, texts, settings and layouts of the power-up hub, the
 * package and the item screens. SetUp runs the base's setup first, which already calls the table
 * loader overridden here, and then adds the rest. A test logs in with loginPowerUpPlayer, opens
 * the hub for one card with openHub, and reads the result through the small query helpers. The
 * numbers in the tables, the settings and the login reply are chosen to fit each other, so a
 * change to one can shift what a test sees in another.
 */
#pragma once

#include <string>
#include <vector>

#include "app/Alert.h"
#include "app/PopupManager.h"
#include "data/CardFunction.h"
#include "data/PlayersItemFunction.h"
#include "data/tables/DataManager.h"
#include "kit/OvText.h"
#include "screens/cards/CardPowerUpPanel.h"
#include "support/client/NotificationLayouts.h"
#include "tests/screens_cards/CardScreenTest.h"

// The power-up hub, the package and the item screens over a player whose cards and items exercise their rules.
class PowerUpScreenTest : public CardScreenTest {
 protected:
  void SetUp() override {
    // Must come first: the base prepares the environment the calls below write into, and through
    // the virtual loadCardTables it also loads this fixture's tables.
    CardScreenTest::SetUp();
    // cardSkillUnlock, star3 and star4 repeat the base's values unchanged, so the keys that both
    // lists set agree.
    useTexts({{"openWhenLevelGet", "Opens at level %d"},
              {"monsterCardCantEvolutionNoti", "Heroes only"},
              {"autoChooseMeterialFail", "No material"},
              {"cardSkillUnlock", "Opens at %s"},
              {"star2", "2 stars"},
              {"star3", "3 stars"},
              {"star4", "4 stars"},
              {"star5", "5 stars"},
              {"quality1", "Green"},
              {"quality2", "Blue"},
              {"addCardLimitAlert", "Buy %B places for %A?"},
              {"havntSelectAnySellingCard", "Pick cards"},
              {"sellHeroCardAlert", "Sell a hero?"},
              {"useItemAlert", "Replace the buff?"},
              {"upgradeReachedLimit", "Top level"}});
    // Lists are separated by bars. Both entries of the quality material name card 600, so that
    // template has to stay in the card table. The two image settings are patterns that take one
    // integer, as in crit_2.png.
    configure({{"cardQualityPromoteMeterial", "600|600"},
               {"cardQualityPromoteGoldCost", "100|200|300|400"},
               {"cardEvolutionGoldCost", "100|200|300|400"},
               {"upgradeCriticalChanceImg", "crit_%d.png"},
               {"monsterTypeIcon", "type_%d.png"},
               {"cardUpgradeGuideSectionIndex", "7"}});
    // Writes each notification layout but _noti_normal.json, which keeps whatever the setup before
    // this point gave it.
    for (const auto& [file, content] : notificationLayouts()) {
      if (file != "_noti_normal.json") writeResource(file, content);
    }
    writePowerUpLayouts();
  }

  // Replaces the base's tables instead of adding to them, since loadTables isn't called. Rows that
  // only the base loads, such as passes 101 and 102, don't exist in these tests.
  void loadCardTables() override { loadPowerUpTables(); }

  // Skills at two levels, seven card templates (600 is the quality material of both races), the upgrade, level-up,
  // reincarnation and item tables, and the functions' levels.
  static void loadPowerUpTables() {
    DataManager* data = DataManager::getInstance();
    data->loadTableFromText("skillBaseXMLPath", rows("b", {"<sid>1</sid><stype>0</stype><star>1</star>",
                                                           "<sid>2</sid><stype>0</stype><star>2</star>",
                                                           "<sid>3</sid><stype>0</stype><star>1</star>"}));
    // The next column chains a skill to its following level by subid: 1001 leads to 1002, and 2001
    // to 2002. The ends of the chains come in two forms, a next of 0 (1002) and no next column at
    // all (1120, 2002). Guard goes from 1101 straight to 1120, so one step reaches its last row.
    data->loadTableFromText(
        "skillXMLPath",
        rows("s", {"<subid>1001</subid><sid>1</sid><sname>Slash1</sname><desc>Cuts</desc><next>1002</next>",
                   "<subid>1002</subid><sid>1</sid><sname>Slash2</sname><desc>Cuts more</desc><next>0</next>",
                   "<subid>1101</subid><sid>3</sid><sname>Guard1</sname><desc>Blocks</desc><next>1120</next>",
                   "<subid>1120</subid><sid>3</sid><sname>Guard20</sname><desc>Blocks all</desc>",
                   "<subid>2001</subid><sid>2</sid><sname>Fire1</sname><desc>Burns</desc><next>2002</next>",
                   "<subid>2002</subid><sid>2</sid><sname>Fire2</sname><desc>Burns more</desc>"}));
    // qianghuaATK is the same in all rows, while pinzhiATK is 500 times one less than the quality:
    // 0 for quality 1, 1000 for quality 3. One quality up therefore adds 500 in that column.
    data->loadTableFromText("cardPowerUpEffectXMLPath",
                            rows("e", {"<pinzhi>1</pinzhi><qianghuaATK>100</qianghuaATK><pinzhiATK>0</pinzhiATK>",
                                       "<pinzhi>2</pinzhi><qianghuaATK>100</qianghuaATK><pinzhiATK>500</pinzhiATK>",
                                       "<pinzhi>3</pinzhi><qianghuaATK>100</qianghuaATK><pinzhiATK>1000</pinzhiATK>",
                                       "<pinzhi>4</pinzhi><qianghuaATK>100</qianghuaATK><pinzhiATK>1500</pinzhiATK>",
                                       "<pinzhi>5</pinzhi><qianghuaATK>100</qianghuaATK><pinzhiATK>2000</pinzhiATK>"}));
    // Shared by all seven templates, growth included, so differences between owned cards come from
    // level, star and upgrade. The single tag puts them all in the same group.
    const std::string unit =
        "<hp>200</hp><atk>100</atk><atkGrow>10</atkGrow><hpGrow>20</hpGrow><atkGrowQianghua>10</atkGrowQianghua>"
        "<movRange>2</movRange><atkRange>1</atkRange><tag>1</tag>";
    // The five prices are all different (500, 100, 200, 300, 50), which helps to tell from a total
    // which cards went into it. Mask and Essence have no price. Only the knight has skills and
    // star materials, each material with a list of four amounts, as many as the gold costs for
    // evolution.
    data->loadTableFromText(
        "cardXMLPath",
        rows("c",
             {"<cid>100</cid><cname>Knight</cname><star>3</star><ctype>1</ctype><priceGold>500</priceGold>" + unit +
                  "<skill1>1001</skill1><skill2>1101</skill2><skill3>2001</skill3><skill5>2001</skill5>"
                  "<starMaterial1>1</starMaterial1><starMaterialAmt1>1,2,3,4</starMaterialAmt1>"
                  "<starMaterial2>2</starMaterial2><starMaterialAmt2>1,1,2,2</starMaterialAmt2>",
              "<cid>101</cid><cname>Squire</cname><star>2</star><ctype>0</ctype><priceGold>100</priceGold>" + unit,
              "<cid>200</cid><cname>Archer</cname><star>2</star><ctype>0</ctype><priceGold>200</priceGold>" + unit,
              "<cid>300</cid><cname>Stone</cname><star>1</star><ctype>2</ctype><priceGold>300</priceGold>" + unit,
              "<cid>400</cid><cname>Gold</cname><star>1</star><ctype>4</ctype><priceGold>50</priceGold>" + unit,
              "<cid>500</cid><cname>Mask</cname><star>1</star><ctype>3</ctype>" + unit,
              "<cid>600</cid><cname>Essence</cname><star>1</star><ctype>2</ctype>" + unit}));
    // Material star s, quality 1 for a card of quality 1: grow 10 s, critical chance 4, 9, 20, 21, gold 100 s.
    std::vector<std::string> upgrades;
    // One entry for each star of the loop below, which reads chances[star - 1]. A longer loop
    // needs more entries here, or it reads past the array.
    const int chances[] = {4, 9, 20, 21, 30};
    for (int star = 1; star <= 5; ++star) {
      // Star 2, for example, gives grow1 20, baoji1 9 and gold1 200. Only the columns that end in
      // 1 and rows with eatPinZhi 1 are filled, so the table says nothing about materials or cards
      // of a higher quality.
      upgrades.push_back("<eatStar>" + std::to_string(star) + "</eatStar><eatPinZhi>1</eatPinZhi><grow1>" +
                         std::to_string(10 * star) + "</grow1><baoji1>" + std::to_string(chances[star - 1]) +
                         "</baoji1><gold1>" + std::to_string(100 * star) + "</gold1>");
    }
    data->loadTableFromText("cardUpgrade2XMLPath", rows("u", upgrades));
    // Rows exist for levels 2 and 20 alone, in line with the skill chains above. Each has 5 points
    // and 200 gold. The login gives 8 points, so one such cost leaves 3, too few for a second.
    data->loadTableFromText("cardSkillLvUpXMLPath", rows("l", {"<level>2</level><point>5</point><gold>200</gold>",
                                                               "<level>20</level><point>5</point><gold>200</gold>"}));
    std::vector<std::string> rebirths;
    // All fifty rows ask for one card, and the other two columns grow in a straight line: level 3
    // has growScale 30 and score 300.
    for (int level = 1; level <= 50; ++level) {
      rebirths.push_back("<zhuansheng>" + std::to_string(level) + "</zhuansheng><cardAmt>1</cardAmt><growScale>" +
                         std::to_string(10 * level) + "</growScale><score>" + std::to_string(100 * level) + "</score>");
    }
    data->loadTableFromText("cardReincarnationXMLPath", rows("z", rebirths));
    // Items 501 and 511 share a subtype and differ in extra, 3 against 4, and so do 502 and 512.
    // Banner and Flag are both of type 4 and differ only in the middle number of extra, 3600
    // against 7200, so a test can use one after the other and tell them apart.
    data->loadTableFromText(
        "itemInfoXMLPath",
        rows("i", {"<itemID>501</itemID><iname>Shard3</iname><itype>1</itype><isubtype>1</isubtype><extra>3</extra>",
                   "<itemID>502</itemID><iname>Dust3</iname><itype>1</itype><isubtype>2</isubtype><extra>3</extra>",
                   "<itemID>511</itemID><iname>Shard4</iname><itype>1</itype><isubtype>1</isubtype><extra>4</extra>",
                   "<itemID>512</itemID><iname>Dust4</iname><itype>1</itype><isubtype>2</isubtype><extra>4</extra>",
                   "<itemID>701</itemID><iname>Chest</iname><itype>2</itype>",
                   "<itemID>702</itemID><iname>Potion</iname><itype>3</itype>",
                   "<itemID>703</itemID><iname>Banner</iname><itype>4</itype><extra>1,3600,5</extra>",
                   "<itemID>704</itemID><iname>Trophy</iname><itype>6</itype>",
                   "<itemID>705</itemID><iname>Flag</iname><itype>4</itype><extra>1,7200,5</extra>"}));
    loadPlayerLevels(30);
    loadCardLevels(1);
    // The default login level of 20 is past each of these but card4, which it just meets, and
    // card5, which it misses. Lower levels cut between the functions: 4 reaches none of them, 7
    // the three at level 5, and 9 also cardSkillLevelup but not zhuansheng.
    data->loadTableFromText(
        "funcOpenXMLPath",
        rows("f", {"<func>card4</func><level>20</level>", "<func>card5</func><level>30</level>",
                   "<func>cardQianghua</func><level>5</level>", "<func>cardShengXing</func><level>5</level>",
                   "<func>cardPinZhi</func><level>5</level>", "<func>cardSkillLevelup</func><level>8</level>",
                   "<func>zhuansheng</func><level>10</level>"}));
  }

  // Cards: 21 the knight (a hero, upgrade 5, progress 40), 22 and 23 fresh squires, 24 a levelled archer, 25 a squire
  // in team 0, 26 a quality material, 27 a second knight; the other cards and the items as given.
  void loginPowerUpPlayer(int level = 20, const std::string& knight = R"("qianghua":5,"qianghua_jindu":40)",
                          const std::string& items = "[]", int gold = 1000, const std::string& moreCards = "") {
    // The arguments are pasted into the JSON as they are, so their form matters. knight follows a
    // comma and must hold at least one field, because an empty string would leave "star":3,} and
    // break the reply. items is a whole array. moreCards comes right after the last card and has
    // to begin with a comma, as in ,{"ucid":"28","cid":"300","level":1}. Team 0 holds the knight
    // 21 as well as squire 25. Card 23 has star 1 although its template has 2, so star 1 and star
    // 2 materials are both at hand.
    loginWith(R"([{"o":10001,"status":0,"systime":1709179200,"key":"k","uid":"77","nickname":"Aria","level":)" +
              std::to_string(level) + R"(,"EXP":0,"gold":)" + std::to_string(gold) +
              R"(,"diamond":500,"spoint":8,"maxAP":60,"AP":40,"cardLimit":100,"items":)" + items + R"(,"cards":[
                {"ucid":"21","cid":"100","level":10,"star":3,)" +
              knight + R"(},
                {"ucid":"22","cid":"101","level":1,"star":2},{"ucid":"23","cid":"101","level":1,"star":1},
                {"ucid":"24","cid":"200","level":3,"star":2},{"ucid":"25","cid":"101","level":1},
                {"ucid":"26","cid":"600","level":1},{"ucid":"27","cid":"100","level":4,"star":3})" +
              moreCards +
              R"(],"team":0,"teams":[{"tid":0,"ucids":"21,25"},{"tid":1,"ucids":""},{"tid":2,"ucids":""}]}])");
  }
  // Looks up by the owned card's ucid and not by the template's cid, so "22" and "23" give two
  // different cards though both are squires. Needs a login first, since that is what brings the
  // cards.
  static CardVO* card(const std::string& ucid) { return CardFunction::getInstance()->GetCardByInstanceID(ucid); }
  // The text of the alert on the screen, "" without one.
  static std::string alertText() {
    // Looks only at the direct children of the root and stops at the first alert, so an alert
    // nested deeper isn't found and a second one is ignored. An alert with an empty text gives the
    // same result as no alert.
    for (const auto& child : root()->getChildren()) {
      if (auto* alert = dynamic_cast<Alert*>(child.get())) return alert->getContentText()->getText();
    }
    return "";
  }
  // Tells whether the text is drawn in its disabled color. A missing widget, or one that isn't an
  // OvText, also gives false, so a test that expects false should make sure in another way that
  // the text is there.
  static bool isShort(const std::string& name) {
    auto* text = dynamic_cast<OvText*>(find(name));
    return text && text->isShowingDisabledColor();
  }
  static bool isActive(const std::string& name) { return isActive(find(name)); }
  // Both conditions must hold: a button that looks bright but takes no touch isn't active, and
  // neither is one that takes touch but is greyed. A null widget counts as inactive.
  static bool isActive(const platform::ui::Widget* widget) {
    return widget && widget->isTouchEnabled() && widget->isBright();
  }
  // The quality page's promotion button; the tab bar above it has a "PZButton" of its own.
  static platform::ui::Widget* promoteButton() {
    // Goes through the page, because a search for the button's name alone could end at the tab.
    // "Quality" is the root name that writePowerUpLayouts gives the page, so the two have to
    // change together.
    platform::ui::Widget* page = find("Quality");
    platform::ui::Widget* button = page ? page->getChildByName("PZButton") : nullptr;
    // EXPECT_NE records a failure but doesn't stop the test, so the caller can still get null
    // here. isActive accepts that and answers false.
    EXPECT_NE(button, nullptr);
    return button;
  }

  // The size is a default: a caller may chain size() to replace it, as the 40 by 40 close buttons
  // do.
  static LayoutBuilder button(const std::string& name, double x, double y) {
    return box("Button", name, x, y, 120, 50).touch();
  }
  // All images made here lie on the same spot at the same size, so tests have to tell them apart
  // by name and not by position.
  static LayoutBuilder image(const std::string& name) { return box("ImageView", name, 0, 0, 20, 20); }

  // Names are lookup keys, so spellings such as Meterial, MeteriaTF and Origi have to stay exactly
  // as they are. Positions matter less, but lists and buttons need a real size to be laid out and
  // touched.
  void writePowerUpLayouts() {
    LayoutBuilder tabs = box("Layout", "buttonpanel", 0, 880, 600, 80);
    const char* names[] = {"QHButton", "SkillButton", "StarButton", "PZButton", "ZS_Button"};
    // The loop bound has to match the five names. Tabs are 110 wide in steps of 120, so the last
    // one ends at 590, inside the bar of 600. The remind mark starts hidden, so a test that sees
    // it visible knows that the screen turned it on.
    for (int i = 0; i < 5; ++i) {
      tabs.child(box("Button", names[i], i * 120, 0, 110, 70).touch().child(image("remind").set("visible", false)));
    }
    // The stack is 640 by 860 and the tab bar begins above it at 880. The five pages of the hub
    // written below have that same size, so they fill the stack without covering the tabs.
    writeLayout("_po_cardQH-PZ-JNbackgroud.json", LayoutBuilder("Layout", "Hub")
                                                      .size(640, 960)
                                                      .child(tabs)
                                                      .child(button("CloseButton", 600, 900).size(40, 40))
                                                      .child(box("Layout", "ViewStack", 0, 0, 640, 860)));
    // The green and red bars lie on the same rectangle, so position can't tell which one is meant.
    // The New texts, the cost and the critical chance are children of CostPanel and disappear with
    // it when it is hidden, while the Origi texts stay.
    writeLayout("_po_cardQiangHua.json", LayoutBuilder("Layout", "Upgrade")
                                             .size(640, 860)
                                             .child(box("Layout", "Card", 20, 500, 200, 280))
                                             .child(box("Layout", "Meterial", 400, 500, 200, 280))
                                             .child(label("OrigiUpgradeTF", 0, 400))
                                             .child(label("OrigiATKTF", 0, 370))
                                             .child(label("OrigiHPTF", 0, 340))
                                             .child(box("CheckBox", "AutoSelectMeterial", 20, 420, 50, 50))
                                             .child(image("CardPowerUP"))
                                             .child(image("CardLight"))
                                             .child(image("Image_13"))
                                             .child(image("CardJindu"))
                                             .child(box("Layout", "CostPanel", 200, 300, 400, 150)
                                                        .child(label("NewUpgradeTF", 0, 0))
                                                        .child(label("NewATKTF", 0, 30))
                                                        .child(label("NewHPTF", 0, 60))
                                                        .child(label("CostGoldTF", 0, 90))
                                                        .child(image("CriticalChance")))
                                             .child(image("UpgradeFinishNoti"))
                                             .child(label("PercentageLabel", 0, 250))
                                             .child(box("LoadingBar", "ProgressBar_Green", 0, 200, 400, 20))
                                             .child(box("LoadingBar", "ProgressBar_Red", 0, 200, 400, 20))
                                             .child(button("UpgradeBtn", 400, 50)));
    // The root's name and PZButton's place directly under it are what promoteButton relies on.
    // Moving the button into a panel would make that helper return null.
    writeLayout("_po_cardPingZhi.json", LayoutBuilder("Layout", "Quality")
                                            .size(640, 860)
                                            .child(box("Layout", "MeterialIcon", 20, 500, 200, 280))
                                            .child(box("Layout", "NewCard", 400, 500, 200, 280))
                                            .child(label("OrigiQuality", 0, 400))
                                            .child(label("NewQuality", 200, 400))
                                            .child(label("OrigiATK", 0, 370))
                                            .child(label("NewATK", 200, 370))
                                            .child(label("OrigiHP", 0, 340))
                                            .child(label("NewHP", 200, 340))
                                            .child(label("GoldCost", 0, 310))
                                            .child(label("MeteriaTF", 0, 280))
                                            .child(image("CardQualityAnimate"))
                                            .child(button("PZButton", 400, 50)));
    LayoutBuilder evolution("Layout", "Evolution");
    evolution.size(640, 860)
        .child(box("Layout", "Card-1", 20, 500, 200, 280))
        .child(box("Layout", "Card-2", 400, 500, 200, 280));
    // Icons and their names share an x, so skill 3 has both at 330. These names use a hyphen,
    // while the skill page below uses an underscore.
    for (int n = 1; n <= 4; ++n) {
      evolution.child(box("Layout", "SkillIcon-" + std::to_string(n), n * 110, 380, 80, 80))
          .child(label("Skillname-" + std::to_string(n), n * 110, 360));
    }
    // Material n has its icon, MeterialNum and CostNum under the same number n. There are two of
    // each, as many as the knight's template has star materials.
    evolution
        .child(box("Layout", "CostPanel", 0, 150, 640, 200)
                   .child(box("Layout", "MeterialIcon1", 0, 100, 80, 80))
                   .child(box("Layout", "MeterialIcon2", 200, 100, 80, 80))
                   .child(label("MeterialNum1", 0, 60))
                   .child(label("MeterialNum2", 200, 60))
                   .child(label("CostNum1", 100, 60))
                   .child(label("CostNum2", 300, 60))
                   .child(label("CostGoldTF", 400, 60)))
        .child(image("CardStar"))
        .child(image("CardLight"))
        .child(image("SkillFrame"))
        .child(image("ZoomFrame"))
        .child(image("EvolutionFinishNoti"))
        .child(button("XJButton", 400, 50));
    writeLayout("_po_cardXingJi.json", evolution);
    // As large as the whole screen and not as a page, since it is shown over the hub and not
    // inside its stack.
    writeLayout("_noti_cardTopStar.json", LayoutBuilder("Layout", "TopStar")
                                              .size(640, 960)
                                              .child(box("Layout", "card", 170, 300, 300, 380))
                                              .child(image("animate")));
    // Built like the hub, with a tab bar over a stack of 640 by 860. The remind marks aren't
    // hidden here, so unlike the hub's tabs they don't start out invisible by layout.
    writeLayout("_po_cardDebris.json",
                LayoutBuilder("Layout", "Package")
                    .size(640, 960)
                    .child(box("Layout", "buttonpanel", 0, 880, 400, 80)
                               .child(box("Button", "CardButton", 0, 0, 150, 70).touch().child(image("remind")))
                               .child(box("Button", "ItemsButton", 200, 0, 150, 70).touch().child(image("remind"))))
                    .child(button("CloseButton", 600, 900).size(40, 40))
                    .child(box("Layout", "ViewStack", 0, 0, 640, 860)));
    // Both panels have a child called List, so a lookup has to go through NormalPanel or SellPanel
    // first. sellButton on the page and SellButton in the panel differ only in the case of one
    // letter. NormalPanel ends at 790, which leaves the page's sellButton at 800 uncovered, while
    // SellPanel takes the full height and covers it.
    writeLayout("_po_cardDebrisSpecificPanel.json",
                LayoutBuilder("Layout", "Cards")
                    .size(640, 860)
                    .child(button("sellButton", 500, 800))
                    .child(box("Layout", "NormalPanel", 0, 0, 640, 790)
                               .child(box("Layout", "List", 0, 100, 640, 680))
                               .child(box("CheckBox", "onlyShowHeroCard", 0, 20, 50, 50))
                               .child(label("cardLimitTF", 100, 30))
                               .child(button("AddLimitBtn", 300, 20)))
                    .child(box("Layout", "SellPanel", 0, 0, 640, 860)
                               .child(label("SelectedCountTF", 0, 30))
                               .child(label("TotalGoldTF", 100, 30))
                               .child(box("Layout", "List", 0, 100, 640, 680))
                               .child(button("BackButton", 300, 20))
                               .child(button("SellButton", 480, 20))));
    // Unlike the rows for choosing cards, this one has no check box but a button, which ends at
    // 630 and so fits the width of 640.
    writeLayout("_po_cardDebrisSpecificElement.json", LayoutBuilder("Layout", "CardRow")
                                                          .size(640, 110)
                                                          .child(box("Layout", "Card", 0, 0, 100, 100))
                                                          .child(label("nameText", 110, 60))
                                                          .child(label("attackText", 110, 30))
                                                          .child(label("hpText", 220, 30))
                                                          .child(label("ScoreText", 330, 30))
                                                          .child(image("Remind"))
                                                          .child(box("ImageView", "AttackIcon", 440, 30, 20, 20))
                                                          .child(box("ImageView", "monster_type", 470, 30, 20, 20))
                                                          .child(button("powerUpButton", 510, 30)));
    // Reuses the team editor's row under another root name and adds the price, at x 400 between
    // the type icon and the check box. Widgets added to the shared row have to keep clear of that
    // place.
    writeLayout("_cardSellLIR.json", cardChoiceRow("SellRow").child(label("price", 400, 30)));
    writeLayout("_itemInfoPanel.json",
                LayoutBuilder("Layout", "Items").size(640, 860).child(box("Layout", "List", 0, 0, 640, 860)));
    // The two buttons stand side by side, from 360 to 480 and from 500 to 620, so a touch on one
    // can't hit the other.
    writeLayout("_po_PropsList.json", LayoutBuilder("Layout", "ItemRow")
                                          .size(640, 110)
                                          .child(box("Layout", "PropsIcon", 0, 0, 100, 100))
                                          .child(label("nameText", 110, 60))
                                          .child(label("explainText", 110, 30))
                                          .child(image("Remind"))
                                          .child(button("UseButton", 360, 30))
                                          .child(button("compositeButton", 500, 30)));
    // The left column (x 100) holds the source item with its number, the right one (x 400) the
    // target, whose icon has the suffix _1.
    writeLayout("_po_PropsSynthesis.json", LayoutBuilder("Layout", "Synthesis")
                                               .size(640, 960)
                                               .child(button("CloseButton", 500, 900))
                                               .child(box("Layout", "PropsIcon", 100, 500, 100, 100))
                                               .child(box("Layout", "PropsIcon_1", 400, 500, 100, 100))
                                               .child(label("sourceNumTF", 100, 450))
                                               .child(label("targetNumTF", 400, 450))
                                               .child(button("One_SynthesisButton", 100, 100))
                                               .child(button("Ten_SynthesisButton", 400, 100)));
    LayoutBuilder skills("Layout", "Skills");
    skills.size(640, 860).child(box("Layout", "CardIcon", 20, 500, 200, 280));
    // Each slot takes touches, unlike the evolution page's icons, so a test can pick a skill. The
    // slots start at 250, 345, 440 and 535, and the last ends at 615.
    for (int n = 1; n <= 4; ++n) {
      skills.child(box("Layout", "Skill_" + std::to_string(n), 250 + (n - 1) * 95, 600, 80, 80).touch())
          .child(label("SkillName_" + std::to_string(n), 250 + (n - 1) * 95, 570));
    }
    // These labels all sit on one point, which is enough because tests read their text by name.
    // The numbers in the names follow no order, so none can be worked out from another.
    for (const char* name : {"SkillPointTF", "Word_1", "Word_7", "Word_3", "Word_10", "Word_6"}) {
      skills.child(label(name, 0, 400));
    }
    // Word_15, Word_13 and Word_14 are inside CostPanel, while the labels from the loop above hang
    // directly on the page. Hiding the panel therefore affects these three alone.
    skills
        .child(box("Layout", "CostPanel", 0, 200, 640, 150)
                   .child(label("Word_15", 0, 0))
                   .child(label("Word_13", 150, 0))
                   .child(label("Word_14", 300, 0)))
        .child(image("SkillFinishNoti"))
        .child(image("CardSkillSelected"))
        .child(button("UpdateButton", 400, 50))
        .child(button("AddButton", 100, 50));
    writeLayout("_po_cardJingNeng.json", skills);
    LayoutBuilder rebirth("Layout", "Rebirth");
    rebirth.size(640, 860).child(box("Layout", "Card", 20, 600, 100, 100));
    for (const char* name : {"ZS_Word", "NewQuality_0", "OrigiQuality", "NewQuality", "OrigiATK", "NewATK", "OrigiHP",
                             "NewHP", "cardname1", "cardname2", "newcardname"}) {
      rebirth.child(label(name, 0, 400));
    }
    // Five slots from 105 in steps of 105, the last ending at 625. The reincarnation rows ask for
    // one card, so with these tables only one slot is needed.
    for (int n = 1; n <= 5; ++n) rebirth.child(box("Layout", "XHCard_" + std::to_string(n), n * 105, 250, 100, 100));
    rebirth.child(box("Layout", "newcard", 500, 600, 100, 100))
        .child(image("helptips"))
        .child(button("helpbutton", 0, 150))
        .child(image("CardZhuanShen"))
        .child(image("arrow1"))
        .child(image("arrow2"))
        .child(image("bg_1"))
        .child(image("bg_2"))
        .child(button("UpgradeBtn", 400, 50));
    writeLayout("_po_cardZhuanShen.json", rebirth);
    // Shares many label names with the rebirth page, such as ZS_Word and NewATK. With both on the
    // screen, a search by name alone doesn't say which one it found, so start it from RebirthTips
    // or Rebirth.
    LayoutBuilder tips("Layout", "RebirthTips");
    tips.size(640, 960).child(box("Layout", "cardicon", 20, 600, 100, 100));
    for (const char* name : {"ZS_Word", "NewZS", "OrigiQuality", "NewQuality", "OrigiATK", "NewATK", "OrigiHP", "NewHP",
                             "ATK", "NewCardATK", "HP", "NewCardHP"}) {
      tips.child(label(name, 0, 400));
    }
    writeLayout("_po_cardZhuanShentips.json", tips);
    // The list stops at 880, below the close button at 900, so no row can lie under the button.
    writeLayout("_po_ChooseCard.json", LayoutBuilder("Layout", "Chooser")
                                           .size(640, 960)
                                           .child(button("CloseButton", 500, 900))
                                           .child(box("Layout", "List", 0, 0, 640, 880)));
  }

  // The power-up hub over the main hub, for one owned card.
  CardPowerUpPanel* openHub(const std::string& ucid) {
    // Expects a player to be logged in, because the hub is shown for that player and card() looks
    // among the owned cards. A typical test calls loginPowerUpPlayer() and then openHub("21") for
    // the knight.
    showHub();
    // The card is looked up here and handed to the panel as a pointer, so a ucid from the login
    // reply is needed, not a cid such as "100".
    return open(CardPowerUpPanel::create(card(ucid)), kPanelCardPowerUp);
  }
};
