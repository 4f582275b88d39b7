/*
 * Builds the widget trees of small screens in code: short helpers give common widgets their
 * position and size, and the larger functions nest them into whole screens. campaignLayouts,
 * accountLayouts and battleLayouts answer pairs of a file name and finished JSON text, while
 * hubLayout answers the builder itself, so its caller picks the name and calls json(). The
 * functions share no state; a call builds its trees anew. Widget names are the link to the
 * screens, so a name changed here must change where it is bound.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/client/LayoutBuilder.h"

// Small layouts of the screens a player passes from the start to the first campaign battle and back to the hub, with
// every widget those screens bind: the loading screen, the login and new-player screens, the hub, the campaign map
// and a stage, and the battle's card and win panel. The hub's tests and the headless client both read them.
namespace client_layouts {

// Sets ignoreSize to false along with the size, so that w and h are what counts, and marks the
// widget as touchable. Without a given size a button is 50 by 40.
inline LayoutBuilder button(const std::string& name, double x, double y, double w = 50, double h = 40) {
  return LayoutBuilder("Button", name).set("ignoreSize", false).position(x, y).size(w, h).touch();
}
// The text starts empty, so what a label shows later was set on purpose. Neither ignoreSize nor
// touch() is applied here: a label that is to be pressed needs both added, as the hub does for
// APTimer.
inline LayoutBuilder label(const std::string& name, double x, double y, double w = 60, double h = 20) {
  return LayoutBuilder("Label", name).set("text", "").position(x, y).size(w, h);
}
// Sized like button() but not marked as touchable. A picture that the layout itself must make
// touchable needs touch() added, as PlayerIcon in the hub has.
inline LayoutBuilder image(const std::string& name, double x, double y, double w = 60, double h = 60) {
  return LayoutBuilder("ImageView", name).set("ignoreSize", false).position(x, y).size(w, h);
}
// Has no default size, because the extent depends on what the box holds. The hub's footBar, for
// example, is 640 wide for six buttons 100 apart: the last is at 520 and 50 wide, which reaches
// 570.
inline LayoutBuilder box(const std::string& name, double x, double y, double w, double h) {
  return LayoutBuilder("Layout", name).position(x, y).size(w, h);
}

// The hub: a button (with its red point) for every row of its button table, the counters, the three strips, the
// footer and the chat area.
inline LayoutBuilder hubLayout() {
  // An empty remind leaves the red point out: "mailButton" gets no child, while "activityButton"
  // with "Remind" gets a 10 by 10 image of that name. The size is fixed at 50 by 40, the same as
  // button()'s default.
  const auto hubButton = [](const std::string& name, double x, double y, const std::string& remind = "") {
    // A named builder instead of a single chain, since the point is added only on a condition.
    // This relies on the chained calls changing the builder they are called on, because their
    // result is dropped here.
    LayoutBuilder built("Button", name);
    built.set("ignoreSize", false).position(x, y).size(50, 40).touch();
    if (!remind.empty()) built.child(LayoutBuilder("ImageView", remind).size(10, 10));
    return built;
  };
  // The panel is filled through its own variable and goes under the root at the end, when its tree
  // is complete. Everything but the chat area hangs below it.
  LayoutBuilder main("Layout", "MainPanel");
  // The buttons within each of the three strips share the position 0, 0, so a test has to find
  // them by name and not by place. The gold, diamond and AP counters are children of their plus
  // buttons, not of the panel, so a search for them must go down a level.
  main.size(640, 960)
      .child(LayoutBuilder("ImageView", "PlayerIcon").position(20, 900).size(50, 50).touch())
      .child(label("PlayerLevelTF", 80, 930))
      .child(label("PlayerNameTF", 80, 900))
      .child(hubButton("vipButton", 160, 900))
      .child(label("vipLevel", 220, 900))
      .child(hubButton("plusGoldButton", 300, 900).child(label("PlayerGoldTF", 0, 0)))
      .child(hubButton("plusDiamondButton", 380, 900).child(label("PlayerDiamondTF", 0, 0)))
      .child(hubButton("plusAPButton", 460, 900).child(label("PlayerAPTF", 0, 0)))
      .child(label("APTimer", 540, 900).set("ignoreSize", false).touch())
      .child(box("OtherFuctionPanel", 0, 820, 400, 40)
                 .child(hubButton("excitingActivitiesButton", 0, 0, "exActRemind"))
                 .child(hubButton("turnCardButton", 0, 0, "turnCardRemind"))
                 .child(hubButton("DailyTaskButton", 0, 0, "taskRemind"))
                 .child(hubButton("activityButton", 0, 0, "Remind"))
                 .child(hubButton("achievementButton", 0, 0, "achievementRemind")))
      .child(box("OtherFuctionPanel2", 0, 760, 400, 40)
                 .child(hubButton("buffbutton", 0, 0))
                 .child(hubButton("mailButton", 0, 0))
                 .child(hubButton("rewardButton", 0, 0))
                 .child(hubButton("monsterButton", 0, 0)))
      .child(box("OtherFuctionPanel3", 560, 500, 60, 200)
                 .child(hubButton("BuyMagic_Button", 0, 0)
                            .child(label("LeftTime", 0, 0))
                            .child(LayoutBuilder("ImageView", "LeftTimeBg").size(10, 10)))
                 .child(hubButton("FirstChargeButton", 0, 0)))
      .child(hubButton("exploreButton", 40, 400))
      .child(hubButton("trainTowerButton", 120, 400))
      .child(hubButton("rankBattleButton", 200, 400))
      .child(hubButton("RemainsButton", 280, 400))
      .child(hubButton("HeroTrialButton", 360, 400))
      .child(hubButton("GuildButton", 440, 400))
      .child(hubButton("StoreButton", 40, 300))
      .child(LayoutBuilder("ImageView", "StoreButtonLight").position(40, 250).size(10, 10))
      .child(label("towerLabel", 120, 360))
      .child(label("storeLabel", 40, 260))
      .child(label("rankLabel", 200, 360))
      .child(box("footBar", 0, 0, 640, 60)
                 .child(hubButton("HuodongButton", 20, 10, "huodongRemind"))
                 .child(hubButton("FriendsButton", 120, 10, "friendRemind"))
                 .child(hubButton("ArmyButton", 220, 10, "armyRemind"))
                 .child(hubButton("CardDebrisButton", 320, 10, "cardRemind"))
                 .child(hubButton("MainButton", 420, 10))
                 .child(hubButton("MagicButton", 520, 10)));
  // ChatPanel is a sibling of MainPanel, so a search that starts at MainPanel does not reach it.
  // ChatPreviewTF gets 60 by 20 from label() first; the later size() call widens it to the 500 by
  // 30 of its box.
  return LayoutBuilder("Layout", "Main")
      .size(640, 960)
      .child(main)
      .child(box("ChatPanel", 0, 100, 640, 100)
                 .child(hubButton("chatButton", 580, 10))
                 .child(box("ChatPreview", 0, 60, 500, 30).child(label("ChatPreviewTF", 0, 0).size(500, 30))));
}

// The campaign map with one page template, and the stage panel.
inline std::vector<std::pair<std::string, std::string>> campaignLayouts() {
  // Ten places as "x,y" pairs with "|" between them, which become the text of LocationList below.
  std::string places;
  // The remainder picks the column and i < 5 the row: 0 gives "40,500", 4 gives "|480,500", 5
  // starts the second row with "|40,300" and 9 ends it with "|480,300". Columns are 110 apart and
  // the button template is 80 wide, so neighbours keep a gap of 30. The separator goes before each
  // pair except the first, which leaves none at the end.
  for (int i = 0; i < 10; ++i)
    places += (i ? "|" : "") + std::to_string(40 + 110 * (i % 5)) + "," + (i < 5 ? "500" : "300");
  LayoutBuilder page("Layout", "Page");
  // label() has already set an empty text, so LocationList depends on the second set() replacing
  // the first. There is one buttonTemplate for all ten places, with its stars and name inside it.
  page.size(640, 760)
      .child(label("LocationList", 0, 0).set("text", places))
      .child(image("buttonTemplate", 0, 0, 80, 80)
                 .child(box("StarBar", 0, 0, 80, 20)
                            .child(image("Star1", 0, 0, 20, 20))
                            .child(image("Star2", 25, 0, 20, 20))
                            .child(image("Star3", 50, 0, 20, 20)))
                 .child(label("NameTF", 0, 60)))
      .child(image("HiddenPoint", 300, 100, 80, 80).child(label("PracticeTimer", 0, 80)))
      .child(image("HeroIcon", 500, 100, 80, 80))
      .child(image("titleImage", 200, 700))
      .child(image("LastPointIndicator", 0, 0, 20, 20));
  // Line_1 to Line_10 count from 1, unlike the places above, which count from 0. This has to run
  // before the list below is built, because page.json() writes the tree as it stands at that
  // moment.
  for (int i = 1; i <= 10; ++i) page.child(image("Line_" + std::to_string(i), 0, 650, 10, 10));
  // The map's MainPanel is 640 by 760, the same as the page that is its own file, so the two sizes
  // should change together. In the stage panel the three battle buttons sit in BtnContainer and
  // SweepButton in SweepPanel, while BackButton hangs directly under the root.
  return {
      {"_ex_bigPoint.json",
       LayoutBuilder("Layout", "Map")
           .size(640, 960)
           .child(box("MainPanel", 0, 100, 640, 760))
           .child(image("LeftArrow", 0, 400))
           .child(image("RightArrow", 580, 400))
           .child(box("SecretPoint", 500, 880, 140, 80).child(button("Btn", 0, 0)).child(label("CloseTimer", 0, 60)))
           .json()},
      {"_ex_bigPointSub.json", page.json()},
      {"_ex_bi_smallPoint.json", LayoutBuilder("Layout", "Point")
                                     .size(600, 900)
                                     .child(box("RewardList", 0, 100, 400, 80))
                                     .child(image("star1Image", 20, 800, 30, 30))
                                     .child(image("star2Image", 60, 800, 30, 30))
                                     .child(image("star3Image", 100, 800, 30, 30))
                                     .child(image("Image_2", 0, 780, 150, 60))
                                     .child(label("nameText", 200, 850))
                                     .child(label("idText", 320, 850))
                                     .child(label("goldText", 200, 200))
                                     .child(label("EXPText", 320, 200))
                                     .child(label("battleAPText", 450, 200))
                                     .child(image("GuanqiaBG", 0, 0, 10, 10))
                                     .child(box("BtnContainer", 0, 0, 600, 80)
                                                .child(button("battleButton", 0, 10, 80, 50))
                                                .child(button("layoutButton", 100, 10, 80, 50))
                                                .child(button("HintButton", 200, 10, 80, 50)))
                                     .child(button("BackButton", 520, 840, 80, 50))
                                     .child(box("SweepPanel", 400, 100, 200, 80).child(button("SweepButton", 0, 0)))
                                     .child(box("MonsterList", 0, 300, 600, 400))
                                     .json()},
  };
}

// The start: loading, login with its server list row, and new-player creation.
inline std::vector<std::pair<std::string, std::string>> accountLayouts() {
  // Unlike image(), this sets a texture and leaves the size out. The layout only names
  // "input.png"; the picture is not part of the answered pairs, so whoever needs it has to provide
  // it.
  const auto input = [](const std::string& name, double y) {
    return LayoutBuilder("ImageView", name).set("texture", "input.png").position(320, y);
  };
  // ChooseButton covers the whole server row: it has the row's 400 by 60, and its position 200, 30
  // is the row's midpoint. The row is a file of its own, and the login's List starts empty.
  // serverPanel is as large as the login screen itself, so it overlaps the buttons there.
  return {
      {"_enterLoading.json",
       LayoutBuilder("Layout", "loading").size(640, 960).child(label("downloadedFileNum", 300, 100)).json()},
      {"_serverListItemRender.json", LayoutBuilder("Layout", "row")
                                         .size(400, 60)
                                         .child(button("ChooseButton", 200, 30, 400, 60))
                                         .child(LayoutBuilder("ImageView", "LastLoginServerIndicator"))
                                         .child(LayoutBuilder("ImageView", "SelectedIndicator"))
                                         .child(label("ServerNameTF", 100, 30, 200, 30))
                                         .json()},
      {"_login.json", LayoutBuilder("Layout", "login")
                          .size(640, 960)
                          .child(button("loginButton", 100, 100, 80, 40))
                          .child(button("TestPlayButton", 200, 100, 80, 40))
                          .child(button("BindingButton", 300, 100, 80, 40))
                          .child(button("loginHalfButton", 400, 100, 80, 40))
                          .child(button("downButton", 500, 100, 80, 40))
                          .child(label("serverText", 100, 200, 200, 30))
                          .child(label("LastLoginInAccount", 100, 300, 200, 30))
                          .child(label("versionText", 100, 400, 200, 30))
                          .child(box("serverPanel", 0, 0, 640, 960).child(box("List", 100, 100, 400, 600)))
                          .json()},
      {"_lo_newPlayer.json", LayoutBuilder("Layout", "newPlayer")
                                 .size(640, 960)
                                 .child(button("startButton", 100, 100, 80, 40))
                                 .child(button("randomButton", 200, 100, 80, 40))
                                 .child(button("male", 300, 300, 80, 40))
                                 .child(button("female", 450, 300, 80, 40))
                                 .child(input("nickNameInput", 700))
                                 .json()},
  };
}

// What a battle shows without its HUD: the cards and the result panels.
inline std::vector<std::pair<std::string, std::string>> battleLayouts() {
  // The card tree is the same as the one BattleSceneFixture writes under this name, so a change to
  // the card's widgets belongs in both. In the losing panel RewardPanel and BtnPanel share one
  // rectangle. In the winning panel both pages have a child called "List", so a lookup must start
  // from ExpPage or ItemPage to get the right one. On ExpPage the bar is 500 wide and LvTF begins
  // at 520 with a width of 80, which just fills the page's 600.
  return {
      {"_card112x141.json", LayoutBuilder("Layout")
                                .size(112, 141)
                                .child(LayoutBuilder("Layout", "NormalStatus").size(112, 141))
                                .child(LayoutBuilder("Label", "ATKTF"))
                                .child(LayoutBuilder("Label", "HPTF"))
                                .child(LayoutBuilder("ImageView", "Icon").size(112, 141))
                                .json()},
      {"_CardEXP.json", LayoutBuilder("Layout", "Cell")
                            .size(190, 160)
                            .child(box("Card", 0, 40, 95, 95))
                            .child(LayoutBuilder("LoadingBar", "EXP_Bar").position(0, 10).size(190, 16))
                            .child(label("EXP_Word", 100, 100, 90, 20))
                            .json()},
      {"_FightingFail.json", LayoutBuilder("Layout", "Lose")
                                 .size(640, 960)
                                 .child(image("Title", 200, 800, 240, 100))
                                 .child(box("RewardPanel", 20, 300, 600, 400).child(box("List", 0, 0, 600, 400)))
                                 .child(box("BtnPanel", 20, 300, 600, 400)
                                            .child(button("Button_1", 0, 0, 180, 80))
                                            .child(button("Button_2", 200, 0, 180, 80))
                                            .child(button("Button_3", 400, 0, 180, 80)))
                                 .child(button("CloseBtn", 270, 100, 100, 60))
                                 .json()},
      {"_FightingWin.json",
       LayoutBuilder("Layout", "Win")
           .size(640, 960)
           .child(LayoutBuilder("PageView", "Content")
                      .size(600, 500)
                      .child(LayoutBuilder("Layout", "ExpPage")
                                 .size(600, 500)
                                 .child(box("List", 0, 0, 600, 400))
                                 .child(LayoutBuilder("LoadingBar", "EXPBar").position(0, 420).size(500, 20))
                                 .child(label("LvTF", 520, 420, 80, 20)))
                      .child(LayoutBuilder("Layout", "ItemPage")
                                 .size(600, 500)
                                 .child(LayoutBuilder("Layout", "List").size(600, 500))))
           .child(LayoutBuilder("ImageView", "Title"))
           .child(LayoutBuilder("ImageView", "BlinkingStar"))
           .child(LayoutBuilder("ImageView", "Light"))
           .child(LayoutBuilder("ImageView", "Star-1"))
           .child(LayoutBuilder("ImageView", "Star-2"))
           .child(LayoutBuilder("ImageView", "Star-3"))
           .child(button("CloseBtn", 270, 100, 100, 60))
           .json()},
  };
}

}  // namespace client_layouts
