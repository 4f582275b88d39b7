/*
 * Builds the world the card screen tests run in: message texts, data tables, layout files and a
 * logged-in player. SetUp adds these to what the hub fixture prepares, and the virtual
 * loadCardTables lets a derived fixture swap the tables and keep the rest. A test then logs a
 * player in, whose cards point by cid at the loaded templates, and opens a screen over the written
 * layouts. Tables and layouts therefore have to be in place before the login and the first screen.
 */
#pragma once

#include <string>
#include <vector>

#include "app/PopupManager.h"
#include "data/tables/DataManager.h"
#include "support/screen/HubScreenFixture.h"

// A player with a few cards, the tables they come from and the layouts of the card screens.
class CardScreenTest : public HubScreenFixture {
 protected:
  void SetUp() override {
    HubScreenFixture::SetUp();
    // Values with placeholders are formats, so the number and kind of placeholders matter: "Team
    // %d fights" takes one integer, "Opens at %s" a string. The leading spaces in " opens" and "
    // near" belong to the values and show up in any text joined from them.
    useTexts({{"cardOpen", " opens"},
              {"armyConfigError", "Same card"},
              {"armyErrorCantEmpty", "Team empty"},
              {"currentTeamHasBeenChanged", "Team %d fights"},
              {"star3", "3 stars"},
              {"star4", "4 stars"},
              {"cardSkillUnlock", "Opens at %s"},
              {"cardSourceType-1", "Point %d-%d"},
              {"cardSourceType0", "Hidden %d"},
              {"cardSourceType1", "Card store"},
              {"cardSourceType3", "Daily copy"},
              {"pointHaventOpen", "Not reached"},
              {"reincarnation", "Rebirth"},
              {"cardAtkType0", "Blade"},
              {"cardRangeType1", " near"},
              {"singleTarget", "One foe"},
              {"multiTarget", "All foes"},
              {"itemType3_2", "Material"}});
    // The manager is reached through getInstance and shared, so its conflict list is set to empty
    // before a test opens a panel.
    PopupManager::getInstance()->setConflictList({});
    // SetUp runs on the finished object, so this virtual call reaches the override of a derived
    // fixture.
    loadCardTables();
    writeLayouts();
  }
  // A table loads once per test, so a fixture with tables of its own loads them here instead.
  virtual void loadCardTables() { loadTables(); }

  // Knight (a hero with a card skill, a spell and a gift skill), its twin Knight II of the same name, Archer (a
  // plain unit), Stone (a material), Gold (a gold card) and Mask (a face card).
  static void loadTables() {
    DataManager* data = DataManager::getInstance();
    data->loadTableFromText("skillBaseXMLPath",
                            rows("b", {"<sid>1</sid><stype>0</stype><star>1</star>",
                                       "<sid>2</sid><stype>1</stype><star>2</star><stargetType>4</stargetType>"}));
    // A card names a skill by subid, and sid leads from there to the base row above: skill1 1001
    // has sid 1, which is the row with star 1. Fire1 (2001) is the one skill with sid 2, and no
    // card below names it.
    data->loadTableFromText("skillXMLPath",
                            rows("s", {"<subid>1001</subid><sid>1</sid><sname>Slash1</sname><desc>Cuts</desc>",
                                       "<subid>1002</subid><sid>1</sid><sname>Guard1</sname><desc>Blocks</desc>",
                                       "<subid>1003</subid><sid>1</sid><sname>Rally1</sname><desc>Calls</desc>",
                                       "<subid>2001</subid><sid>2</sid><sname>Fire1</sname><desc>Burns</desc>"}));
    data->loadTableFromText("cardPowerUpEffectXMLPath", rows("e", {"<pinzhi>1</pinzhi>"}));
    // All the templates share these numbers, so cards differ in name, star and type but not in
    // base hp or attack.
    const std::string unit = "<hp>200</hp><atk>100</atk><movRange>2</movRange><atkRange>1</atkRange>";
    // Cards 100 and 101 have the same cname but different cids, stars and types. A rule that
    // compares names takes them for one card, and a rule that compares cids for two.
    data->loadTableFromText(
        "cardXMLPath",
        rows("c", {"<cid>100</cid><cname>Knight</cname><star>3</star><ctype>1</ctype>" + unit +
                       "<skill1>1001</skill1><skill2>1002</skill2><skill3>1003</skill3><skill5>1002</skill5>",
                   "<cid>101</cid><cname>Knight</cname><star>4</star><ctype>0</ctype>" + unit,
                   "<cid>200</cid><cname>Archer</cname><star>5</star><ctype>0</ctype>" + unit,
                   "<cid>300</cid><cname>Stone</cname><star>2</star><ctype>2</ctype>" + unit,
                   "<cid>400</cid><cname>Gold</cname><star>1</star><ctype>4</ctype>" + unit,
                   "<cid>500</cid><cname>Mask</cname><star>1</star><ctype>3</ctype>" + unit}));
    loadCardLevels(1);
    loadPlayerLevels(12);
    data->loadTableFromText("exploreXMLPath", rows("p", {"<passID>101</passID>", "<passID>102</passID>"}));
    data->loadTableFromText("chapterXMLPath", rows("h", {"<hiddenName>A</hiddenName>"}));
    // The three levels are far apart, so a player's level picks how many are reached: 19 reaches
    // none, 25 only card4, 40 all three.
    data->loadTableFromText("funcOpenXMLPath",
                            rows("f", {"<func>card4</func><level>20</level>", "<func>card5</func><level>30</level>",
                                       "<func>card6</func><level>40</level>"}));
  }

  // A player of that level owning cards 11 (Knight), 12 (Knight II), 13 (Archer), 14 (Stone), 15 (Gold) and 16 (Mask),
  // with team 0 holding the given positions and the other teams empty.
  void loginPlayer(int level, const std::string& team0, int current = 0) {
    // The reply is text joined around the arguments, with nothing escaped or checked. team0 lands
    // inside a JSON string, so "11,13" becomes "ucids":"11,13" and "" leaves the team empty.
    // current becomes the "team" field and should be 0, 1 or 2, the tids listed. Only card 11 is
    // sent with a star.
    loginWith(R"([{"o":10001,"status":0,"systime":1709179200,"key":"k","uid":"77","nickname":"Aria","level":)" +
              std::to_string(level) +
              R"(,"EXP":0,"gold":1000,"diamond":50,"maxAP":60,"AP":40,"cardLimit":50,"cards":[
                {"ucid":"11","cid":"100","level":3,"star":3},{"ucid":"12","cid":"101","level":2},
                {"ucid":"13","cid":"200","level":1},{"ucid":"14","cid":"300","level":1},
                {"ucid":"15","cid":"400","level":1},{"ucid":"16","cid":"500","level":1}],
                "team":)" +
              std::to_string(current) + R"(,"teams":[{"tid":0,"ucids":")" + team0 +
              R"("},{"tid":1,"ucids":""},{"tid":2,"ucids":""}]}])");
  }

  void writeLayouts() {
    for (CARD_SIZE size : {CARD_SIZE::kSmall, CARD_SIZE::kLarge}) writeCardLayout(size);
    writeToastLayout();
    LayoutBuilder army("Layout", "Army");
    army.size(640, 960);
    LayoutBuilder tabs = box("Layout", "groupButtonPanel", 0, 860, 640, 100);
    // Names count from 0 here (group0Button to group2Button). The buttons start at 20, 220 and 420
    // and are 180 wide, which leaves 20 between them.
    for (int i = 0; i < 3; ++i) {
      tabs.child(box("Button", "group" + std::to_string(i) + "Button", 20 + i * 200, 10, 180, 80).touch());
    }
    army.child(tabs).child(box("Button", "BackButton", 560, 0, 80, 60).touch());
    // These slots count from 1 and fill two rows of three. Integer division picks the row: slot 5
    // gives 4 % 3 = 1, so x is 210, and 4 / 3 = 1, so y is 500.
    for (int i = 1; i <= 6; ++i)
      army.child(box("Layout", "Card" + std::to_string(i), (i - 1) % 3 * 210, 200 + (i - 1) / 3 * 300, 100, 100));
    writeLayout("_army.json", army);

    LayoutBuilder editor("Layout", "Editor");
    editor.size(640, 960)
        .child(box("Button", "closeBtn", 560, 900, 80, 60).touch())
        .child(box("Layout", "List", 0, 0, 640, 600));
    // The editor's slots count from 0, unlike the army's, so Card1 is the second slot here and the
    // first one there.
    for (int i = 0; i < 6; ++i) editor.child(box("Layout", "Card" + std::to_string(i), i * 105, 700, 100, 100));
    writeLayout("_po_cardshangzhen.json", editor);
    writeLayout("_po_cardshangzhenlist.json", cardChoiceRow("Row"));
  }

  // A row of the card lists that choose cards with a check box (the team editor's, the sale's).
  static LayoutBuilder cardChoiceRow(const std::string& name) {
    // Returned unwritten, so that a caller can add widgets of its own before writing the file. A
    // change here reaches each list built from it.
    return LayoutBuilder("Layout", name)
        .size(640, 110)
        .child(box("Layout", "HeadIcon", 0, 0, 100, 100))
        .child(label("cardname", 110, 60))
        .child(label("ATK", 110, 30))
        .child(label("HP", 220, 30))
        .child(box("CheckBox", "CheckBox", 560, 30, 50, 50))
        .child(box("ImageView", "AttackIcon", 330, 30, 20, 20))
        .child(box("ImageView", "monster_type", 360, 30, 20, 20));
  }

  // The cell of the stores' goods lists, and the overlay of that name that introduces a goods.
  void writeStoreCellLayout() {
    // SetUp doesn't write this file, so a test that shows a goods list has to call this first.
    writeLayout("_st_element.json", LayoutBuilder("Layout", "Cell")
                                        .size(300, 150)
                                        .child(label("GoodsNameTF", 0, 120))
                                        .child(box("Layout", "GoodsIcon", 0, 0, 95, 95))
                                        .child(box("ImageView", "MoneyCoin", 100, 60, 20, 20))
                                        .child(box("ImageView", "SoldOutIcon", 150, 60, 40, 40))
                                        .child(label("MoneyTF", 100, 30))
                                        .child(box("Button", "PurchaseButton", 200, 0, 100, 50).touch()));
  }
  static LayoutBuilder goodsIntroduce(const std::string& name) {
    // Only builds the overlay, and the caller adds it to a store's layout. The zOrder of 10 puts
    // it above siblings of a lower order, whatever order they were added in.
    LayoutBuilder introduce = box("Layout", name, 100, 300, 400, 300).set("zOrder", 10);
    introduce.child(box("Layout", "GoodsIcon", 0, 0, 95, 95))
        .child(label("GoodsNameTF", 100, 200))
        .child(label("GoodsDesTF", 100, 100));
    return introduce;
  }
};
