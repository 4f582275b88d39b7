/*
 * Tests the world boss from the event window's boss tab to the challenge window and its prize
 * table. openBoss logs in, opens the event window and touches the tab, whose 36001 answer names
 * today's boss; tapWheel then taps the boss in front, and the 36000 answer fills the challenge.
 * The static helpers turn the cards, slots and ranking rows into short texts for comparison. hub_
 * keeps the event window, so tests can check that it stays open beneath the challenge.
 */
#include "data/CardVO.h"
#include "data/GoodsVO.h"
#include "data/ItemVO.h"
#include "kit/KitModel.h"
#include "kit/OvCard.h"
#include "kit/OvList.h"
#include "kit/OvTimer.h"
#include "kit/OvUIBitmapNumber.h"
#include "kit/OvViewStack.h"
#include "kit/UILoadingBarProxy.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/ImageView.h"
#include "screens/events/HuodongBossChallenge.h"
#include "screens/events/HuodongBossPanel.h"
#include "screens/events/HuodongLayer.h"
#include "tests/screens_events/EventScreenTest.h"

namespace {

// 2024-02-29 12:00:00, the tests' clock.
constexpr int kNow = 1709179200;

// Both times hang on the tests' clock: the cooldown ends 30 seconds from now, while the closing
// time is 10 seconds past. The list is pasted in as raw JSON and must be a whole array.
std::string bossState(int hp, const std::string& list) {
  return R"([{"o":36000,"status":0,"score":1234,"cdtime":)" + std::to_string(kNow + 30) + R"(,"bossCloseTime":)" +
         std::to_string(kNow - 10) + R"(,"hp":)" + std::to_string(hp) + R"(,"maxHp":1000,"list":)" + list + "}]";
}
// Three players, highest score first; fewer than the ten rows of the ranking, so the rest must be
// filled up.
const std::string kThreeScores =
    R"([{"uid":"u1","nickname":"Ann","score":900},{"uid":"u2","nickname":"Bob","score":500},)"
    R"({"uid":"u3","nickname":"Cid","score":20}])";

class WorldBossTest : public EventScreenTest {
 protected:
  // The event window at its boss tab, today's boss as the server names it.
  HuodongBossPanel* openBoss(const std::string& bossId, int level = 20) {
    loginEventPlayer(level);
    hub_ = open(HuodongLayer::create(), kPanelHuodong);
    // The tab asks for its boss when it is touched, so the answer has to be waiting by then. The
    // id is pasted in as a number, without quotes.
    server.queueAnswer("36001", R"([{"o":36001,"status":0,"bossId":)" + bossId + "}]");
    const std::size_t before = server.requests().size();
    touch("Button2");
    awaitRequests(before + 1);
    takeQueries();
    // The panel exists even when the server refuses and the tab is not shown, so a pointer alone
    // does not prove success; isShowing() or the parent does.
    return dynamic_cast<HuodongBossPanel*>(hub_->getTab(HuodongLayer::kTabBoss));
  }
  // The cid of the card in front of the wheel.
  static std::string frontCard(HuodongBossPanel* panel) {
    for (const auto& item : *panel->getWheel()->getItems()) {
      auto* card = dynamic_cast<OvCard*>(item.get());
      // The wheel gives the item in front the z order 160, its radius. While it stands between two
      // steps no item has that value and the result is empty.
      if (card && card->getZOrder() == 160) return static_cast<CardVO*>(card->getVO())->cid;
    }
    return "";
  }
  // The cid and star of the card a slot shows, "" for none.
  static std::string slotCard(HuodongBossPanel* panel, int slot) {
    const auto& children = panel->getSlot(slot)->getChildren();
    // An empty slot has no first child, so this is checked before front() is called.
    auto* card = children.empty() ? nullptr : dynamic_cast<OvCard*>(children.front().get());
    auto* vo = card ? dynamic_cast<CardVO*>(card->getVO()) : nullptr;
    return vo ? vo->cid + "*" + std::to_string(vo->star) : "";
  }
  // Gives null when no challenge opened, which is the expected result for a refused request.
  HuodongBossChallenge* tapWheel(HuodongBossPanel* panel, const std::string& answer) {
    server.queueAnswer("36000", answer);
    const std::size_t before = server.requests().size();
    touchAt(centreOf(panel->getWheel()));
    awaitRequests(before + 1);
    return showing<HuodongBossChallenge>(kPanelHuodongBossChallenge);
  }
  static Texts ranking(HuodongBossChallenge* challenge) {
    Texts rows;
    for (const auto& object : *challenge->getRanking()->getAllItemRenders()) {
      auto* row = dynamic_cast<HuodongIntegrationList*>(object.get());
      // The first number is the row's own position text, which starts at 0 for the leader.
      rows.push_back(row->getPosition()->getText() + " " + row->getChild<OvText>("No.1Player")->getText() + " " +
                     row->getChild<OvText>("PlayerIntegration")->getText());
    }
    return rows;
  }

  // Set by openBoss, or by the tests that open the window themselves; null until then.
  HuodongLayer* hub_ = nullptr;
};

// The ranking shows ten rows whatever the server sends: a longer list is cut after its tenth row.
TEST_F(WorldBossTest, ALongRankingIsCutAtTenRows) {
  // Twelve players with scores from 999 down to 988. The last one kept is P10 with 990; P11 and
  // P12 must be gone.
  std::string scores = "[";
  for (int i = 1; i <= 12; ++i) {
    scores += std::string(i > 1 ? "," : "") + R"({"uid":")" + std::to_string(i) + R"(","nickname":"P)" +
              std::to_string(i) + R"(","score":)" + std::to_string(1000 - i) + "}";
  }
  HuodongBossChallenge* challenge = tapWheel(openBoss("2"), bossState(100, scores + "]"));
  ASSERT_NE(challenge, nullptr);
  EXPECT_EQ(ranking(challenge), (Texts{"0 P1 999", "1 P2 998", "2 P3 997", "3 P4 996", "4 P5 995", "5 P6 994",
                                       "6 P7 993", "7 P8 992", "8 P9 991", "9 P10 990"}));
}

TEST_F(WorldBossTest, TodaysBossStandsInFrontOfTheWheel) {
  struct Case {
    const char* bossId;
    int index;
    const char* card;
  };
  // Boss 0 is boss 1; the wheel's index goes round the four bosses.
  const Case cases[] = {{"0", 5, "100"}, {"1", 5, "100"}, {"2", 2, "200"}, {"3", 3, "300"}, {"4", 4, "400"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bossId);
    HuodongBossPanel* panel = openBoss(c.bossId);
    ASSERT_TRUE(panel->isShowing());
    EXPECT_EQ(panel->getWheel()->getCurrentIndex(), c.index);
    // Leads the wheel's index back to a boss from 1 to 4, so index 5 is boss 1 again; today's boss
    // holds the same number even when the server sent 0.
    EXPECT_EQ(HuodongBossPanel::bossOfIndex(c.index), panel->getTodayBoss());
    EXPECT_EQ(frontCard(panel), c.card);
    EXPECT_TRUE(panel->getHighlight()->isVisible());
    PopupManager::getInstance()->removeAllPopup();
    step();
  }
  // Below, the buff card and the recommended ones of the boss shown.
  HuodongBossPanel* panel = openBoss("1");
  // The cards below come without a further request; openBoss has already taken the one for the
  // boss.
  EXPECT_EQ(takeQueries(), Texts{});
  EXPECT_EQ((Texts{slotCard(panel, 0), slotCard(panel, 1), slotCard(panel, 2), slotCard(panel, 3)}),
            (Texts{"200*4", "100*3", "200*5", ""}));
}

TEST_F(WorldBossTest, ATapOnTodaysBossOpensTheChallengeWithTenRows) {
  HuodongBossPanel* panel = openBoss("2");
  HuodongBossChallenge* challenge = tapWheel(panel, bossState(-5, kThreeScores));
  ASSERT_NE(challenge, nullptr);
  EXPECT_EQ(takeQueries(), Texts{"o=36000"});
  // The challenge has a queue of its own, so it neither replaces nor closes the event window.
  EXPECT_EQ(hubWindows(), (Texts{"62 in 62", "63 in 63"}));
  EXPECT_TRUE(hub_->isShowing()) << "the challenge opens over the event window";
  EXPECT_EQ(challenge->getBossId(), 2);
  EXPECT_EQ(textOf("bossname"), "Archer");
  // The three scores come first, and rows 3 to 9 are filled with "--" and 0 to make ten.
  EXPECT_EQ(ranking(challenge), (Texts{"0 Ann 900", "1 Bob 500", "2 Cid 20", "3 -- 0", "4 -- 0", "5 -- 0", "6 -- 0",
                                       "7 -- 0", "8 -- 0", "9 -- 0"}));
  EXPECT_TRUE(challenge->getScoreNumber()->isVisible());
  EXPECT_EQ(challenge->getScoreNumber()->getText(), "1234");
  // The timer holds the time left and not the moment sent: kNow + 30 becomes 30 seconds.
  EXPECT_EQ(challenge->getCoolDownTimer()->getTime(), 30);
  EXPECT_TRUE(challenge->getCoolDownTimer()->isRunning());
  // A closing time 10 seconds past gives 0 and a stopped timer, not -10.
  EXPECT_EQ(challenge->getCloseTimer()->getTime(), 0);
  EXPECT_FALSE(challenge->getCloseTimer()->isRunning());
  // Archer's HP of 200 is the bar's maximum; HP below 0 leaves it empty.
  EXPECT_EQ(challenge->getHpBar()->getMaxmum(), 200);
  EXPECT_EQ(challenge->getHpBar()->getValue(), 0);
  ASSERT_NE(challenge->getHead(), nullptr);
  EXPECT_EQ(challenge->getHead()->getTextureFile(), "Icon/HeadIcon/200.png");
  EXPECT_FLOAT_EQ(challenge->getHead()->getScaleX(), 0.842f);

  // Back from a boss battle the challenge opens again with fresh numbers, in place of the one showing.
  const platform::Weak<HuodongBossChallenge> first{challenge};
  server.queueAnswer("36000", bossState(500, "[]"));
  const std::size_t before = server.requests().size();
  // The battle's end is only announced here, without a battle; the notification alone must bring
  // the challenge back.
  platform::NotificationCenter::getInstance()->postNotification(kBossFightWinNotification);
  ASSERT_TRUE(awaitRequests(before + 1));
  auto* second = showing<HuodongBossChallenge>(kPanelHuodongBossChallenge);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first.get());
  EXPECT_TRUE(!first.get() || !first.get()->isShowing());
  // One window in the queue means the old one was replaced and not left waiting beneath.
  EXPECT_EQ(PopupManager::getInstance()->getPanelBelongQueue(second)->count(), 1);
  EXPECT_TRUE(hub_->isShowing());
  // The server's 500 of 1000 is half, and half of the bar's 200 is 100.
  EXPECT_EQ(second->getHpBar()->getValue(), 100);
  // An empty list still gives a full ranking, from the first row on without a player.
  EXPECT_EQ(ranking(second)[0], "0 -- 0");

  // Closing it closes its own queue alone.
  touch("CloseButton");
  step();
  EXPECT_EQ(showing<HuodongBossChallenge>(kPanelHuodongBossChallenge), nullptr);
  EXPECT_TRUE(hub_->isShowing());
}

TEST_F(WorldBossTest, AnotherDaysBossCannotBeChallenged) {
  HuodongBossPanel* panel = openBoss("1");
  // Dragging to the left brings boss 2 to the front, and its cards below.
  const platform::Point from = centreOf(panel->getWheel());
  auto* touches = platform::TouchDispatcher::getInstance();
  touches->touchBegan(from);
  // Four moves of 20 make 80 to the left, with a frame after each so that the panel can follow the
  // wheel during the drag.
  for (int i = 1; i <= 4; ++i) {
    touches->touchMoved({from.x - 20.f * i, from.y});
    step();
  }
  // Checked before the finger is lifted: the highlight goes out as soon as the wheel leaves
  // today's boss.
  EXPECT_FALSE(panel->getHighlight()->isVisible());
  touches->touchEnded({from.x - 80, from.y});
  for (int i = 0; i < 200 && panel->getWheel()->isTurning(); ++i) step(1 / 30.f);
  EXPECT_EQ(HuodongBossPanel::bossOfIndex(panel->getWheel()->getCurrentIndex()), 2);
  EXPECT_FALSE(panel->getHighlight()->isVisible());
  EXPECT_EQ(slotCard(panel, 0), "300*2");

  // Boss 2 is in front but today's is boss 1, so the tap gives a message and no 36000 request.
  touchAt(centreOf(panel->getWheel()));
  step();
  EXPECT_EQ(toasts(), Texts{"Not today"});
  EXPECT_TRUE(takeQueries().empty());
}

TEST_F(WorldBossTest, RefusalsOpenNothing) {
  loginEventPlayer();
  hub_ = open(HuodongLayer::create(), kPanelHuodong);
  server.queueAnswer("36001", R"([{"o":36001,"status":4}])");
  std::size_t before = server.requests().size();
  touch("Button2");
  ASSERT_TRUE(awaitRequests(before + 1));
  auto* panel = dynamic_cast<HuodongBossPanel*>(hub_->getTab(HuodongLayer::kTabBoss));
  EXPECT_FALSE(panel->getParent()) << "the tab waits for its boss";
  EXPECT_EQ(takeShownByEnvelope().back(), "error 36001 4");

  // Logs in and opens the window again, now with an accepted boss, so that only the challenge
  // itself is refused.
  panel = openBoss("1");
  takeShownByEnvelope();
  EXPECT_EQ(tapWheel(panel, R"([{"o":36000,"status":2,"list":[]}])"), nullptr);
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 36000 2"}));
}

TEST_F(WorldBossTest, StaysClosedBelowItsLevel) {
  // One level below the 19 the message names, the closest level at which the tab must stay shut.
  loginEventPlayer(18);
  hub_ = open(HuodongLayer::create(), kPanelHuodong);
  takeQueries();
  touch("Button2");
  EXPECT_EQ(toasts(), Texts{"Opens at level 19"});
  // The refusal is decided without the server: not even today's boss is asked for.
  EXPECT_TRUE(takeQueries().empty());
}

TEST_F(WorldBossTest, TheChallengeButtonStartsABossBattle) {
  HuodongBossChallenge* challenge = tapWheel(openBoss("1"), bossState(800, kThreeScores));
  ASSERT_NE(challenge, nullptr);
  takeQueries();
  // The battle is refused, since only the request that starts it matters here.
  server.queueAnswer("15009", R"([{"o":15009,"status":3}])");
  const std::size_t before = server.requests().size();
  touch("ChallengeButton");
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries(), Texts{"o=15009&type=4&duid=&f=0"});
  takeProblems();
}

TEST_F(WorldBossTest, ThePrizeTableShowsRankPrizesAndScoreBands) {
  HuodongBossChallenge* challenge = tapWheel(openBoss("1"), bossState(800, kThreeScores));
  ASSERT_NE(challenge, nullptr);
  touch("RewardButton");
  auto* prizes =
      dynamic_cast<HuodongBossIntegrationReward*>(PopupManager::getInstance()->getLastPanelFromQueue(kPanelQueue65));
  ASSERT_NE(prizes, nullptr);
  platform::Array* rows = prizes->getList()->getAllItemRenders();
  // One row for each kind of entry: a single rank, a band with both ends, and a band without an
  // upper end.
  ASSERT_EQ(rows->count(), 3);
  // Goes by what is really visible, since a row holds the parts of every kind and shows only those
  // of its own.
  const auto shown = [&](int row, const std::string& name) {
    return GameUtils::isNodeVisible(rows->at<platform::ui::Widget>(row)->getChildByName(name));
  };
  const auto number = [&](int row, const std::string& name) {
    return dynamic_cast<OvUIBitmapNumber*>(rows->at<platform::ui::Widget>(row)->getChildByName(name));
  };
  // Rank 1 shows its own box and icon alone.
  EXPECT_TRUE(shown(0, "Box_01") && shown(0, "RankIcon1"));
  EXPECT_FALSE(shown(0, "Box_02") || shown(0, "PanelType_2"));
  // A bounded band shows both numbers, the minimum kept clear of the text by its digits.
  EXPECT_TRUE(shown(1, "LabelType2_2_1") && shown(1, "LabelType2_2_2"));
  EXPECT_FALSE(shown(1, "LabelType2_2_3"));
  EXPECT_EQ(number(1, "LabelType2_2")->getText(), "100");
  EXPECT_EQ(number(1, "LabelType2_2_2")->getText(), "999");
  // The number 100 has three digits, so its place moves left to 102; a longer minimum would need
  // more room.
  EXPECT_FLOAT_EQ(number(1, "LabelType2_2")->getPosition().x, 150 - 12 - 36);
  // From 200001 on the band is open-ended.
  EXPECT_TRUE(shown(2, "LabelType2_2_3"));
  EXPECT_FALSE(shown(2, "LabelType2_2_2") || shown(2, "LabelType2_2_1"));
  // A touch on a row describes its item prize.
  struct Introducer : ICardIntroducer {
    // Each call leaves a word in the list, so a description of the wrong kind would show up as
    // well as a missing one.
    void showCardIntroduce(platform::Object*, bool, platform::ui::Widget*) override { shown.push_back("card"); }
    void showCardSkillIntroduce(platform::Object*, platform::ui::Widget*) override { shown.push_back("skill"); }
    void showItemsIntroduce(platform::Object* item, platform::ui::Widget*) override {
      const auto* vo = dynamic_cast<ItemVO*>(item);
      shown.push_back("item " + (vo ? vo->id + " x" + std::to_string(vo->count) : "?"));
    }
    void showMagicIntroduce(platform::Object*, platform::ui::Widget*) override { shown.push_back("spell"); }
    Texts shown;
  } introducer;
  // The introducer is one shared pointer, and this one lives only until the test ends. It is set
  // back to null below, or later code would call into a destroyed object.
  ICardIntroducer::set(&introducer);
  prizes->onClickList(rows->at<OvListItemRender>(1));
  prizes->onClickList(rows->at<OvListItemRender>(2));  // gold has no description
  ICardIntroducer::set(nullptr);
  // Exactly one entry from two clicks: the band's item 7 with its count of 2, and nothing for the
  // gold row.
  EXPECT_EQ(introducer.shown, Texts{"item 7 x2"});
  // The band's prize text is the prize's amount.
  EXPECT_EQ(dynamic_cast<OvText*>(rows->at<platform::ui::Widget>(2)->getChildByName("LabelType2_4"))->getText(), "50");
}

}  // namespace
