/*
 * Prepares a logged-in player together with the texts, settings and layouts that the screens look
 * up by name, and gives helpers to open a panel over the hub, to read or touch widgets inside one
 * list row and to wait for a request. A test opens its panel, takes the rows of the list and works
 * on one row at a time, because rows of one list repeat the same widget names. For requests it
 * calls mark before the step that asks and awaitOne after it; the two share the count in
 * sentBefore_.
 */
#pragma once

#include <string>
#include <vector>

#include "app/base/OvTimeManager.h"
#include "battle/BattleScene.h"
#include "kit/OvList.h"
#include "screens_cards/CardScreenTest.h"
#include "support/client/NotificationLayouts.h"

// The arena, rank, achievement and task screens over the hub, with their layouts, the texts they show and
// the hub's window routing (CardScreenTest's stand-in). The player is the login fixture's: uid 77, "Aria", privilege
// level 1, 50 diamonds.
class RankScreenTest : public CardScreenTest {
 protected:
  void SetUp() override {
    // The base class goes first, as the helpers below build on what it sets up. Texts, settings
    // and layouts follow, and the login comes after them, so whatever reads them once a player is
    // in finds them written.
    CardScreenTest::SetUp();
    // The keys are what the screens look up and the values what the tests expect to read. The
    // values keep their placeholders, %A and %B, %s, or %D %M %Y, so a test sees whether they were
    // filled in. The month names form one comma-separated text.
    useTexts({{"rank", "Rank "},
              {"winRate", "Wins"},
              {"battleTimes", "Fights"},
              {"noMoreBattleTimes", "No fights left"},
              {"noMoreBattleTimes2", "No purchases left"},
              {"noCoolingTime", "Skip the wait?"},
              {"buyRankBattleTimeNoti", "VIP %A may buy %B"},
              {"challenge", "challenged"},
              {"be", "was"},
              {"rankDownTo", "down "},
              {"rankUpTo", "up "},
              {"rankUnchange", "kept"},
              {"theRankX", "Place %s"},
              {"1", "first"},
              {"2", "second"},
              {"3", "third"},
              {"10", "tenth"},
              {"50", "fiftieth"},
              {"diamondNotEnoughAskIfBuy", "Top up?"},
              {"monthDictionary", "Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec"},
              {"YMDTimeFormat", "%D %M %Y"}});
    // File names are patterns: rank_%d.png with 3 gives rank_3.png. The %g in the card path prints
    // a whole number without decimals, so 90 and 90 give cards/90x90 and not
    // cards/90.000000x90.000000.
    configure({{"notEnoughVipLevel", "VIP only"},
               {"cardResources", "cards/%gx%g/%s"},
               {"rankIconResource", "rank_%d.png"},
               {"battleWinIconFile", "win.png"},
               {"battleLoseIconFile", "lose.png"},
               {"achievemenIconResources", "achieve_%d.png"},
               {"taskIconResource", "task_%d.png"},
               {"achieveAciton", "claim"},
               {"missionRewardAnimation", "box"}});
    for (const auto& [file, content] : notificationLayouts()) writeResource(file, content);
    writeSocialLayouts();
    loginFromFixture();
    // Fixes the clock at a known moment, so that times and dates computed from it come out the
    // same on each run. It is set last, after the login.
    OvTimeManager::getInstance()->setSystemTime(kNoon);
  }

  // The battle screen lives while a player is logged in; the test's player logs out here.
  void TearDown() override {
    // A test that started no battle has no instance, hence the question first. The base class is
    // taken down last, in the reverse order of SetUp.
    if (BattleScene::hasInstance()) BattleScene::destory();
    CardScreenTest::TearDown();
  }

  // The window over the hub, as the hub adds it.
  template <class Panel>
  Panel* open(Panel* panel, int queue) {
    // A panel fresh from create() is held by the pool alone, and showing the hub runs a frame that
    // would free it before it is opened. The reference is dropped on return, so the caller gets a
    // plain pointer it does not own.
    const platform::Ref<Panel> keepAlive{panel};  // the new screen's frame drains the pool
    // The hub has to be on screen before the panel, which is opened over it.
    showHub();
    return HubScreenFixture::open(panel, queue);
  }

  // The list's rows in data order.
  static std::vector<OvListItemRender*> listRows(OvList* list) {
    std::vector<OvListItemRender*> rows;
    // A null list fails the condition at once and gives no rows, so a test sees an empty result
    // and not a crash.
    for (int i = 0; list && i < list->getListRender()->getRowCount(); ++i)
      rows.push_back(list->getListRender()->getRow(i));
    return rows;
  }
  static std::string textIn(platform::ui::Widget* row, const std::string& name) {
    // A null row, a missing child and a child that is no label all end as null here. Each of them
    // fails the test with the widget's name and returns an empty text, so the caller can go on.
    auto* label = row ? dynamic_cast<platform::ui::Label*>(row->getChildByName(name)) : nullptr;
    EXPECT_NE(label, nullptr) << name;
    return label ? label->getText() : "";
  }
  // Unlike textIn, a null row or a missing child is no failure here: it counts as not shown.
  // Otherwise the answer is that of GameUtils::isNodeVisible for the widget.
  static bool shownIn(platform::ui::Widget* row, const std::string& name) {
    platform::ui::Widget* widget = row ? row->getChildByName(name) : nullptr;
    return widget && GameUtils::isNodeVisible(widget);
  }
  static void touchIn(platform::ui::Widget* row, const std::string& name) {
    platform::ui::Widget* widget = row ? row->getChildByName(name) : nullptr;
    // ASSERT_NE leaves this helper only, which is why it returns void; the failure is recorded and
    // the calling test carries on without the touch.
    ASSERT_NE(widget, nullptr) << name;
    touchAt(centreOf(widget));
  }
  // Lets the server answer the request the last step sent; false when none went out.
  bool awaitOne() { return awaitRequests(sentBefore_ + 1); }
  // To be called before the step that sends the request. With 3 requests made so far, awaitOne
  // waits for the fourth; without a new mark, a second awaitOne would wait for the same fourth
  // again.
  void mark() { sentBefore_ = server.requests().size(); }

  // A sprite sheet of one frame, so that the claim and box animations play.
  void writeSheet(const std::string& name) {
    // The frame is named after the sheet: "box" gives anim/box.plist with the one frame box_0.png,
    // 10 by 10 at the origin. To match the settings above, the names to pass are "claim" and
    // "box".
    writeResource("anim/" + name + ".plist",
                  "<plist><dict><key>frames</key><dict><key>" + name +
                      "_0.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
                      "<key>width</key><integer>10</integer><key>height</key><integer>10</integer></dict></dict>"
                      "</dict></plist>");
  }

 private:
  // ignoreSize is turned off so that the given width and height count, which gives the touch
  // helpers an area to hit; touch() lets the button take touches.
  static LayoutBuilder button(const std::string& name, double x, double y, double w = 80, double h = 40) {
    return LayoutBuilder("Button", name).set("ignoreSize", false).position(x, y).size(w, h).touch();
  }

  void writeSocialLayouts() {
    // At 200 by 50 the stepper is as large as the NumericStepper box of the purchase window below.
    // Its parts lie side by side: 0 to 50, 60 to 140 and 150 to 200.
    writeLayout("_com_numericStepper.json", LayoutBuilder("Layout", "Stepper")
                                                .size(200, 50)
                                                .child(button("PreviousButton", 0, 0, 50, 50))
                                                .child(box("ImageView", "ValueBack", 60, 0, 80, 50))
                                                .child(label("ValueTF", 60, 10))
                                                .child(button("NextButton", 150, 0, 50, 50)));
    // The list area runs from y 200 to 800, between the row of buttons at 100 to 140 and the
    // labels from 860 up, so a touch on a list row cannot meet one of the arena's own buttons.
    writeLayout("_pv_rankBattle.json", LayoutBuilder("Layout", "Arena")
                                           .size(640, 960)
                                           .child(button("BackButton", 560, 900))
                                           .child(label("hintText", 0, 900))
                                           .child(label("timerText", 120, 900))
                                           .child(label("CDText", 240, 900))
                                           .child(label("selfRankText", 0, 860))
                                           .child(label("LeftTimeTF", 120, 860))
                                           .child(button("add", 240, 860))
                                           .child(box("ImageView", "Remind", 400, 860, 20, 20))
                                           .child(box("Layout", "ScrollView", 0, 200, 640, 600))
                                           .child(button("battleRecordButton", 0, 100))
                                           .child(button("rankBoardButton", 200, 100))
                                           .child(button("rankBoardRewardButton", 400, 100)));
    // The head icon takes touches as well as the button. They lie at x 0 to 90 and 540 to 620, so
    // a touch at the centre of one is clear of the other.
    writeLayout("_pv_rankBattleListItemRender.json", LayoutBuilder("Layout", "Opponent")
                                                         .size(640, 100)
                                                         .child(box("ImageView", "HeadIcon", 0, 0, 90, 90).touch())
                                                         .child(label("LvTF", 100, 60))
                                                         .child(label("NameTF", 100, 30))
                                                         .child(label("RankTF", 100, 0))
                                                         .child(label("WinRateDesTF", 220, 60))
                                                         .child(label("WinRateTF", 220, 30))
                                                         .child(label("BattleTimesDesTF", 340, 60))
                                                         .child(label("BattleTimesTF", 340, 30))
                                                         .child(button("BattleButton", 540, 30)));
    // Centred on a 640 by 960 screen: (640 - 500) / 2 = 70 and (960 - 300) / 2 = 330. Here the
    // children's positions count from the window's corner, not from the screen's.
    writeLayout("_buyTime.json", LayoutBuilder("Layout", "BuyTime")
                                     .size(500, 300)
                                     .position(70, 330)
                                     .child(box("Layout", "NumericStepper", 150, 150, 200, 50))
                                     .child(label("NumTF", 200, 100))
                                     .child(label("TitleTF", 0, 250))
                                     .child(button("AlertYesButton", 50, 20))
                                     .child(button("AlertCancelButton", 350, 20)));
    // The list area ends at y 800, below the title and the back button at 900.
    writeLayout("_pv_ra_battleRecord.json", LayoutBuilder("Layout", "Records")
                                                .size(640, 960)
                                                .child(button("BackButton", 560, 900))
                                                .child(label("last20BattleRecordText", 0, 900))
                                                .child(box("Layout", "ScrollView", 0, 100, 640, 700)));
    // The two buttons span x 400 to 480 and 520 to 600, so each can be touched by itself.
    writeLayout("_pv_ra_battleRecordListItemRender.json", LayoutBuilder("Layout", "Record")
                                                              .size(640, 100)
                                                              .child(box("ImageView", "ResultIcon", 0, 0, 60, 60))
                                                              .child(label("TimeTF", 80, 60))
                                                              .child(label("NameTF", 80, 30))
                                                              .child(label("RankTF", 80, 0))
                                                              .child(button("RevengeButton", 400, 30))
                                                              .child(button("ReplayButton", 520, 30)));
    writeLayout("_pv_ra_rankBoard.json", LayoutBuilder("Layout", "Board")
                                             .size(640, 960)
                                             .child(button("BackButton", 560, 900))
                                             .child(label("myrank", 0, 860))
                                             .child(label("myWinRateTF", 200, 860))
                                             .child(box("Layout", "ScrollView", 0, 100, 640, 700)));
    // A rank has both a picture and labels beside it: the icon ends at x 140 and the texts start
    // at 150. As in the arena's rows, the head icon takes touches.
    writeLayout("_pv_ra_rankBoardListItemRender.json", LayoutBuilder("Layout", "Leader")
                                                           .size(640, 100)
                                                           .child(box("ImageView", "HeadIcon", 0, 0, 90, 90).touch())
                                                           .child(box("ImageView", "RankIcon", 100, 0, 40, 40))
                                                           .child(label("LevelTF", 150, 60))
                                                           .child(label("NameTF", 150, 30))
                                                           .child(label("WinRateTF", 300, 60))
                                                           .child(label("BattleTimeTF", 300, 30)));
    // PrizeList is the name of a box on the board, at y 800 to 850 above the list that ends at
    // 780, and also of one in each row. A test that means a row's prizes has to search from that
    // row.
    writeLayout("_pv_ra_rankBoardReward.json", LayoutBuilder("Layout", "Prizes")
                                                   .size(640, 960)
                                                   .child(button("BackButton", 560, 900))
                                                   .child(label("myrank", 0, 860))
                                                   .child(box("Layout", "PrizeList", 100, 800, 500, 50))
                                                   .child(box("Layout", "ScrollView", 0, 0, 640, 780)));
    // These rows are 60 high, against 100 for the other rank lists, so more of them fit into the
    // same area.
    writeLayout("_pv_ra_rankBoardRewardListItemRender.json", LayoutBuilder("Layout", "Prize")
                                                                 .size(640, 60)
                                                                 .child(box("ImageView", "RankIcon", 0, 0, 40, 40))
                                                                 .child(label("RankTF", 50, 20))
                                                                 .child(box("Layout", "PrizeList", 200, 0, 400, 50)));
    // Four tabs of 150 at steps of 160, each with its own mark in the upper right corner: tab 1
    // covers x 160 to 310, and its mark 290 to 310 and y 60 to 80. The number at the end of the
    // name ties a mark to its tab.
    writeLayout("_achievement.json", LayoutBuilder("Layout", "Achievements")
                                         .size(640, 960)
                                         .child(button("closeBtn", 560, 900))
                                         .child(box("Layout", "buttonpanel", 0, 800, 640, 80)
                                                    .child(button("TypeBtn0", 0, 0, 150, 80))
                                                    .child(button("TypeBtn1", 160, 0, 150, 80))
                                                    .child(button("TypeBtn2", 320, 0, 150, 80))
                                                    .child(button("TypeBtn3", 480, 0, 150, 80))
                                                    .child(box("ImageView", "Remind0", 130, 60, 20, 20))
                                                    .child(box("ImageView", "Remind1", 290, 60, 20, 20))
                                                    .child(box("ImageView", "Remind2", 450, 60, 20, 20))
                                                    .child(box("ImageView", "Remind3", 610, 60, 20, 20)))
                                         .child(box("Layout", "List", 0, 0, 640, 780)));
    // The progress bar sits inside its background and fills it, so its position of 0, 0 counts
    // from the background's corner. It ends at y 30, below the reward button, which starts at 40.
    writeLayout("_achievementListItemRender.json",
                LayoutBuilder("Layout", "Achievement")
                    .size(640, 120)
                    .child(box("ImageView", "Icon", 0, 0, 90, 90))
                    .child(label("NameTF", 100, 80))
                    .child(label("DesTF", 100, 50))
                    .child(label("RewardNumTF", 300, 50))
                    .child(box("ImageView", "RewardIcon", 260, 50, 30, 30))
                    .child(button("GetRewardBtn", 540, 40))
                    .child(box("Layout", "progressBarBG", 400, 0, 200, 30)
                               .child(box("LoadingBar", "progressBar", 0, 0, 200, 30))));
    // The box's picture and its button cover the same square at 450, 840, so a touch at the centre
    // of either lands on both.
    writeLayout("_dailyTask.json", LayoutBuilder("Layout", "Tasks")
                                       .size(640, 960)
                                       .child(button("CloseButton", 560, 900))
                                       .child(label("Label_14", 0, 860))
                                       .child(box("LoadingBar", "ProgressBar_11", 100, 860, 300, 30))
                                       .child(button("Box_Button", 450, 840, 80, 80))
                                       .child(box("ImageView", "box_image", 450, 840, 80, 80))
                                       .child(box("Layout", "TaskList", 0, 0, 640, 800)));
    // The three buttons share one place, x 540 to 620 and y 40 to 80. A test therefore has to ask
    // shownIn which of them is up; the position of a touch does not tell them apart.
    writeLayout("_dailyTaskListItemRender.json", LayoutBuilder("Layout", "Task")
                                                     .size(640, 120)
                                                     .child(box("ImageView", "taskicon", 0, 0, 90, 90))
                                                     .child(label("TaskNameTF", 100, 80))
                                                     .child(box("Layout", "RewardList", 100, 0, 400, 50))
                                                     .child(button("RewardButton", 540, 40))
                                                     .child(button("FinishButton", 540, 40))
                                                     .child(button("goto", 540, 40)));
  }

  // The number of requests at the last mark. At 0, before a first mark, awaitOne waits for a total
  // of one.
  std::size_t sentBefore_ = 0;
};
