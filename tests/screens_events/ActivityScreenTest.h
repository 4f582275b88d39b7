/*
 * Extends the shop screen fixture so that a test can open an activity panel and check what it
 * sends to the test server. SetUp writes the layouts, replaces the texts and fixes the clock; a
 * test then logs a player in, opens a panel through openAndAwait and touches its widgets. Requests
 * are tracked by count: note the server's total, act, then wait for the total to grow. An answer
 * has to be queued before the action that asks for it.
 */
#pragma once

#include <string>

#include "app/GameNotificationManager.h"
#include "app/base/OvTimeManager.h"
#include "data/RemindFunction.h"
#include "screens/events/ExcitingActivitiesShops.h"
#include "support/client/NotificationLayouts.h"
#include "tests/screens_shop/ShopScreenTest.h"

// The activity and reward tabs over the hub: a shopper, the alert layout and the texts the tabs show.
class ActivityScreenTest : public ShopScreenTest {
 protected:
  void SetUp() override {
    ShopScreenTest::SetUp();
    for (const auto& [file, json] : notificationLayouts()) {
      // Searching from position 0 makes rfind a prefix test, so a name that begins with _card is
      // skipped. Those files and _noti_normal.json stay as the base SetUp leaves them.
      if (file != "_noti_normal.json" && file.rfind("_card", 0) != 0) writeResource(file, json);
    }
    // The wordings all differ, so a toast or label compared in a test points to the key it came
    // from. The % marks are placeholders: dragonNote is shown as "100 gold, 3 hits to go".
    useTexts({{"getSucc", "Got it"},
              {"needMoreDays", "Come back later"},
              {"hadGetSevenReward", "Already taken"},
              {"dragonNote", "%G gold, %T hits to go"},
              {"getDragonGold", "Collect the gold"},
              {"hitsuccess", "+%G gold, +%S points"},
              {"notHitTime", "No hits left"},
              {"notInTime", "Not now"},
              {"getRewardTime", "Collect first"},
              {"stonePassLimit", "Over the limit, go on?"},
              {"notEnoughVip", "Needs a higher VIP"},
              {"notEnoughDiamond", "Needs diamonds"},
              {"sureBuyGrow", "Buy the fund?"},
              {"purchaseSuccess", "Bought"},
              {"hadBuyGrowing", "Already bought"},
              {"growingListNameTF", "%d diamonds"},
              {"needLevel", "Level %d"},
              {"getReward", "Take"},
              {"haveGet", "Taken"},
              {"notEnoughLevel", "Level too low"},
              {"canNotGet", "Not yet"},
              {"haveNoFund", "No fund"},
              {"charge", "Top up"},
              {"comeToShare", "Share and win"},
              {"downLoadADD", "http://example.test/get"},
              {"getShareReward", "Collect"},
              {"hadGetShareReward", "Collected"},
              {"notCompleteShare", "Share not finished"},
              {"error45002", "Share refused"},
              {"loginTimesOfThisMonth", "%d days this month"},
              {"requireLevel", "Needs"},
              {"giftCode", "Type a code"},
              {"giftCodeEmpty", "Type a code first"}});
    // A fixed time keeps results independent of when the tests run.
    OvTimeManager::getInstance()->setSystemTime(1709179200);
  }

  // The privilege package tab: its prices, level, reward, buy button and the scrolling bar of level buttons.
  void writeVipPackageLayout() {
    writeLayout(ExcitingActivitiesVipPackagePanel::kLayoutFile,
                LayoutBuilder("Layout", "VipPackage")
                    .size(640, 800)
                    .child(label("priceOld", 0, 700))
                    .child(label("priceNow", 0, 650))
                    .child(label("needVipLevel", 0, 600))
                    .child(box("Layout", "Reward", 200, 400, 100, 100).child(box("ImageView", "haveBuy", 0, 0, 50, 50)))
                    .child(box("ImageView", "VIPLevel", 0, 500, 60, 30))
                    .child(label("timerText", 300, 700))
                    .child(box("Button", "BuyButton", 250, 100, 140, 80).touch())
                    .child(box("ScrollView", "VIPButtonDragLayer", 100, 200, 300, 80)
                               .child(box("Layout", "VIPButton", 0, 0, 300, 80)))
                    .child(box("Button", "LeftButton", 0, 200, 60, 60).touch())
                    .child(box("Button", "RightButton", 540, 200, 60, 60).touch()));
  }

  // Hands back the same pointer with its own type, so that the test can call that panel's methods.
  // A request that does not arrive fails the test but does not end it.
  template <class Panel>
  Panel* openAndAwait(Panel* panel, int queue, const std::string& code, const std::string& answer) {
    server.queueAnswer(code, answer);
    // Counted ahead of the post, because showing the panel is what sends the request.
    const std::size_t before = server.requests().size();
    // Through the hub, as its buttons ask for the panel.
    ShowWindowNotificationData::post(panel, static_cast<PanelName>(queue), true);
    step();
    EXPECT_TRUE(awaitRequests(before + 1));
    return panel;
  }
  // Touches the child of a list's row.
  static void touchInRow(OvListBase* list, int row, const std::string& child) {
    // The row must already exist in the list. An empty child name touches the middle of the row
    // itself.
    auto* render = dynamic_cast<platform::ui::Widget*>(list->getAllItemRenders()->at(row));
    touchAt(centreOf(child.empty() ? render : render->getChildByName(child)));
  }
  // The caller takes the count before its touch. A wait that fails is not reported here; it shows
  // as queries absent from the Outcome.
  Outcome awaitAfter(std::size_t before) {
    awaitRequests(before + 1);
    return {takeQueries(), takeViewCodes()};
  }
  static void dismissNotifications() {
    auto* notifications = GameNotificationManager::getInstance();
    // Removing an entry has to shorten the list, or the loop would not end, so the entry at index
    // 0 is the next one to go each time.
    while (notifications->getShowingList()->count() > 0) {
      notifications->removeNotification(
          dynamic_cast<NotificationData*>(notifications->getShowingList()->at(0))->getView());
    }
    step();
  }
};
