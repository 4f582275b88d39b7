/*
 * Puts the hub fixture into a known state for the social screens: texts and settings first, then a
 * one-card table, the login and the layout files. A suite that derives from the class calls this
 * SetUp before adding its own answers, and then opens its screens through the real popup path.
 * Tests assert on the values given here, so a changed text, interval or widget name shows up as a
 * failure in the suites and not in this header.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/PopupManager.h"
#include "data/tables/DataManager.h"
#include "screens/social/ChatInfoVO.h"
#include "support/screen/HubScreenFixture.h"

// The player of the login fixture (uid "77", "Aria"), a card table, the texts and the layouts of the social screens.
class SocialScreenTest : public HubScreenFixture {
 protected:
  void SetUp() override {
    HubScreenFixture::SetUp();
    // The patterns nest. For a private message, privateChatSender gives "Me>Ann" and
    // chatSenderNameFormat wraps it, so the row reads "[Me>Ann]". The short texts keep the
    // expected strings in the tests short as well.
    useTexts({{"me", "Me"},
              {"system", "System"},
              {"privateChatSender", "%A>%B"},
              {"chatSenderNameFormat", "[%s]"},
              {"checkCardInfo", "See %s"},
              {"pleaseInputMsg", "Say"},
              {"vip", "V"},
              {"rank", "R"},
              {"friendNumLabel", "Friends"},
              {"friendReceiveNumLabel", "Gifts"},
              {"request4FriendBtnLabel", "Add"},
              {"request4FriendBtnLabel2", "Sent"},
              {"searchFriendNameInputPlaceHolder", "Name"},
              {"explorerProgress", "%A-%B"},
              {"breakWithFriendAlert", "End?"},
              {"deleteMailAlert", "Delete?"},
              {"rewardTips", "Collect"},
              {"rewardDisappearTimer", "Ends %s"}});
    // The chat tests step their clock by these seconds: a second message 4 seconds after the first
    // falls inside the send interval of 5, and an open window downloads again after 3. Change a
    // number here and the steps there must follow.
    configure({{"chatInfoShowMaxmum", "50"},
               {"sendChatInfoInterval", "5"},
               {"getChatInfoShortInterval", "3"},
               {"getChatInfoLongInterval", "30"},
               {"cardResources", "cards/%gx%g/%s"},
               {"friendLimit", "30"}});
    PopupManager::getInstance()->setConflictList({});
    // Card 100 is the one a chat message attaches by its cid; its cname turns "See %s" into "See
    // Knight".
    DataManager::getInstance()->loadTableFromText(
        "cardXMLPath",
        "<rows><c><cid>100</cid><cname>Knight</cname><star>3</star><ctype>1</ctype><hp>200</hp>"
        "<atk>100</atk></c></rows>");
    registerChatInfoFactory();
    loginFromFixture();
    writeCommonLayouts();
  }

  static LayoutBuilder button(const std::string& name, double x, double y, double w = 80, double h = 40) {
    return box("Button", name, x, y, w, h).touch();
  }

  // Tests reach widgets by these names, as in touch("SubmitButton"), so a renamed widget breaks
  // the lookup even when the picture stays the same.
  void writeCommonLayouts() {
    writeImage("input.png", 300, 40);
    writeToastLayout();
    writeLayout("_alertWindow.json", LayoutBuilder("Layout", "Alert")
                                         .size(640, 960)
                                         .child(box("Layout", "BtnContainer", 0, 100, 640, 100)
                                                    .child(button("AlertYesButton", 100, 0))
                                                    .child(button("AlertNoButton", 300, 0))
                                                    .child(button("AlertCancelButton", 500, 0)))
                                         .child(label("ContentTF", 0, 500))
                                         .child(label("TitleTF", 0, 600))
                                         .child(button("CloseBtn", 560, 900)));
    writeCardLayout(CARD_SIZE::kSmall);
    writeLayout(
        "_otherplayers.json",
        LayoutBuilder("Layout", "OtherPlayerRoot")
            .size(640, 960)
            .child(button("BackButton", 560, 900))
            .child(button("ChatButton", 20, 20))
            .child(button("friendbutton", 200, 20))
            .child(box("ImageView", "HeadImg", 20, 800, 95, 95))
            .child(label("NameTF", 150, 850))
            .child(label("RankTF", 150, 820))
            .child(label("LevelTF", 150, 790))
            .child(label("VIPLevelTF", 150, 760))
            .child(box("Layout", "CardHead", 0, 100, 640, 600).child(box("Layout", "CardList", 0, 0, 600, 400))));
    // The two channel buttons span x 0 to 200 and 220 to 420 within the bar, so a touch at the
    // centre of one cannot land on the other. The "input" image refers to the input.png written at
    // the top of this method.
    writeLayout("_chatPanel.json", LayoutBuilder("Layout", "ChatRoot")
                                       .size(640, 960)
                                       .child(box("Layout", "ListArea", 0, 200, 640, 600))
                                       .child(button("SubmitButton", 540, 100))
                                       .child(box("Layout", "ButtonBar", 0, 860, 640, 60)
                                                  .child(button("AllChannel", 0, 0, 200, 60))
                                                  .child(button("PrivateChannel", 220, 0, 200, 60)))
                                       .child(box("ImageView", "input", 0, 100, 500, 40).set("texture", "input.png"))
                                       .child(box("Layout", "Menu", 0, 0, 100, 100))
                                       .child(button("CloseBtn", 560, 900)));
  }
};
