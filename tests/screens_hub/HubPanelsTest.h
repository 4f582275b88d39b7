/*
 * Prepares a running hub screen on which tests can open the header's panels and check what they
 * show. Setup supplies texts, settings and a logged-in player, writes every panel layout as a
 * file, and shows the hub last. Small builders give the widgets uniform sizes, so a test can reach
 * them by name or by position. A test that needs cards loads its own rows through the static card
 * helper, since setup loads none itself.
 */
#pragma once

#include <string>

#include "app/PopupManager.h"
#include "data/tables/DataManager.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/ImageView.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "support/screen/HubScreenFixture.h"

// The player of the login fixture ("Aria", head "head3", level 5, AP 40 of 60), the layouts of the hub's header
// panels, and a card table of the test's own.
class HubPanelsTest : public HubScreenFixture {
 protected:
  void SetUp() override {
    HubScreenFixture::SetUp();
    useTexts({{"ForeverTimeFormat", "Forever"},
              {"HMSTimeFormat", "%H:%M:%S"},
              {"MSTimeFormat", "%M:%S"},
              {"10009Error0", "Icon changed"},
              {"10009Error3", "Not allowed"}});
    // The values with percent signs are format patterns: in printf style, 95, 95 and "p7" turn the
    // first into cards/95x95/p7, and 3 turns the second into border3.png. Expected picture names
    // in tests depend on these patterns.
    configure({{"cardResources", "cards/%gx%g/%s"},
               {"cardIconBorderResource", "border%d.png"},
               {"raceTitle", "race%d.png"},
               {"normalMusic", "town.mp3"}});
    // The manager is shared through getInstance(), so the list is emptied for each test instead of
    // staying as an earlier test left it.
    PopupManager::getInstance()->setConflictList({});
    loginFromFixture();
    writeLayouts();
    // Stays last, so the hub starts with the texts, settings, player and layout files already in
    // place.
    showHub();
  }

  // Rows of the card table: id, category, race, star, collectable.
  struct CardRow {
    // Also the stem of the card's name and both picture names, so distinct ids keep those distinct
    // too. It goes into the XML unescaped and must not contain markup characters such as < or &.
    std::string cid;
    int ctype;
    int race;
    int star;
    // A row written with four values is collectable; only a fifth value of false changes that.
    bool collectable = true;
  };
  static void useCards(const std::vector<CardRow>& cards) {
    std::string rows;
    for (const CardRow& card : cards) {
      // The row {"7", 1, 2, 3} becomes cid 7, name C7, pictures p7 and q7, ctype 1, tag 2, star 3
      // and unCollect 0. The race is stored under tag, and the collectable flag is inverted: true
      // is written as 0. Every card gets 10 hp and 10 atk.
      rows += "<c><cid>" + card.cid + "</cid><cname>C" + card.cid + "</cname><cpic1>p" + card.cid + "</cpic1><cpic2>q" +
              card.cid + "</cpic2><ctype>" + std::to_string(card.ctype) + "</ctype><tag>" + std::to_string(card.race) +
              "</tag><star>" + std::to_string(card.star) + "</star><unCollect>" + (card.collectable ? "0" : "1") +
              "</unCollect><hp>10</hp><atk>10</atk></c>";
    }
    // An empty list still gives a well-formed document, a rows element without children.
    DataManager::getInstance()->loadTableFromText("cardXMLPath", "<rows>" + rows + "</rows>");
  }

  static LayoutBuilder label(const std::string& name, double x, double y) {
    // The text starts empty, so any text a test finds in the label was put there later.
    return LayoutBuilder("Label", name).set("text", "").position(x, y).size(100, 20);
  }
  static LayoutBuilder box(const std::string& type, const std::string& name, double x, double y, double w, double h) {
    return LayoutBuilder(type, name).position(x, y).size(w, h);
  }
  static LayoutBuilder button(const std::string& name, double x, double y) {
    return box("Button", name, x, y, 80, 40).touch();
  }

  void writeLayouts() {
    // The lower buttons are 80 wide and placed 100 apart, which leaves 20 between neighbours, so a
    // touch on the centre of one cannot land on another. Widget names must match exactly what the
    // panel looks up.
    writeLayout("_com_playerIntroduce.json", LayoutBuilder("Layout", "IntroduceRoot")
                                                 .size(640, 960)
                                                 .child(button("CloseBtn", 560, 900))
                                                 .child(box("ImageView", "HeadIcon", 20, 800, 95, 95))
                                                 .child(label("LevelTF", 150, 850))
                                                 .child(label("nameText", 150, 820))
                                                 .child(label("serverText", 150, 790))
                                                 .child(label("groupText", 150, 760))
                                                 .child(box("LoadingBar", "EXPBar", 150, 730, 300, 20))
                                                 .child(button("ChangeHeadIconButton", 20, 20))
                                                 .child(button("VIPButton", 120, 20))
                                                 .child(button("SoundButton", 220, 20))
                                                 .child(button("MailBoxButton", 320, 20))
                                                 .child(button("IllustrationsButton", 420, 20)));
    writeLayout("_me_changeheadicon.json", LayoutBuilder("Layout", "HeadIconRoot")
                                               .size(640, 960)
                                               .child(box("ImageView", "headicon", 20, 800, 95, 95))
                                               .child(box("Layout", "List", 70, 200, 500, 500))
                                               .child(button("BackButton", 560, 900)));
    // All four buttons have places of their own, so each can be touched separately whichever of
    // them are visible.
    writeLayout("_me_settings.json", LayoutBuilder("Layout", "SettingsRoot")
                                         .size(640, 960)
                                         .child(button("effectCloseBtn", 100, 500))
                                         .child(button("effectOpenBtn", 200, 500))
                                         .child(button("bgCloseBtn", 100, 400))
                                         .child(button("bgOpenBtn", 200, 400)));
    writeLayout("_ApTips.json", LayoutBuilder("Layout", "ApTipsRoot")
                                    .size(300, 200)
                                    .child(label("TimeTF", 0, 160))
                                    .child(label("BuyTimeTF", 0, 120))
                                    .child(label("NextApGetTF", 0, 80))
                                    .child(label("AllApTF", 0, 40))
                                    .child(label("ApTimeTF", 0, 0)));
    writeLayout("_buff.json",
                LayoutBuilder("Layout", "BuffRoot").size(640, 960).child(box("Layout", "List", 0, 100, 640, 600)));
    // The row is as wide as the List of the buff panel, and five rows of 120 fill its height of
    // 600. The bufficon is a plain Layout, not an ImageView, so imageOf gives an empty string for
    // it.
    writeLayout("_bufflist.json", LayoutBuilder("Layout", "BuffRow")
                                      .size(640, 120)
                                      .child(box("Layout", "bufficon", 0, 10, 95, 95))
                                      .child(label("buffnameTF", 100, 80))
                                      .child(label("bufftime", 100, 50))
                                      .child(label("bufftxt", 100, 20)));
    // The two tab buttons are children of buttonpanel, so their positions count from the panel and
    // not from the root.
    writeLayout("_me_illustration.json", LayoutBuilder("Layout", "IllustrationRoot")
                                             .size(640, 960)
                                             .child(box("Layout", "ViewStack", 0, 100, 640, 700))
                                             .child(box("Layout", "buttonpanel", 0, 820, 640, 60)
                                                        .child(button("cardButton", 0, 0))
                                                        .child(button("magicButton", 200, 0)))
                                             .child(button("BackButton", 560, 900)));
    // The root has the size of the ViewStack above, 640 by 700, so a tab fills it exactly.
    writeLayout("_me_cardIllustration.json",
                LayoutBuilder("Layout", "TabRoot").size(640, 700).child(box("Layout", "cardlist", 0, 0, 640, 700)));
    // One Card is nested in the container; its Icon and DisableImg cover the same area, so their
    // drawing order matters when both are visible.
    writeLayout("_me_cardIllustrationListItemRender.json",
                LayoutBuilder("Layout", "IllustrationRow")
                    .size(640, 120)
                    .child(box("ImageView", "Title", 0, 0, 640, 120))
                    .child(box("Layout", "CardContainer", 0, 0, 640, 120)
                               .child(box("Layout", "Card", 10, 10, 100, 100)
                                          .child(box("ImageView", "Icon", 0, 0, 95, 95))
                                          .child(box("ImageView", "DisableImg", 0, 0, 95, 95))
                                          .child(box("Layout", "StarBar", 0, 0, 95, 20)))));
  }

  // The picture an image widget shows.
  static std::string imageOf(const std::string& name) {
    // The cast gives null both when no widget is found and when the widget is of another type.
    // Either case returns an empty string, so a test expecting an empty picture should first check
    // that the widget exists.
    auto* image = dynamic_cast<platform::ui::ImageView*>(find(name));
    return image ? image->getTextureFile() : "";
  }
};
