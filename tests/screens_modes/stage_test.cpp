/*
 * Drives the stage panel of a campaign point, and the sweep, hint, formation and star windows it
 * opens, against a scripted test server. A test logs a campaign player in, opens the panel over
 * the map with openStage, queues the server's answer and then touches the button that sends the
 * request. The answer is queued and the request count read before the touch, because the wait that
 * follows is for one request more than that count. The checks then compare the queries sent, the
 * windows open and the player's figures.
 */
#include "app/Alert.h"
#include "battle/BattleFieldLayoutPanel.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "kit/OvTileList.h"
#include "kit/UILoadingBarProxy.h"
#include "platform/ui/ImageView.h"
#include "screens/modes/BigPointLayer.h"
#include "screens/modes/SmallPointHintLayer.h"
#include "screens/modes/SmallPointLayer.h"
#include "screens/modes/StarCondition.h"
#include "screens/modes/SweepPanel.h"
#include "screens/modes/SweepResultView.h"
#include "tests/screens_modes/ModeScreenTest.h"

namespace {

class StageTest : public ModeScreenTest {
 protected:
  // The map with the stage panel of that point open over it.
  SmallPointLayer* openStage(int id) {
    // Builds a new map on each call, so a pointer from an earlier call belongs to the earlier map.
    // The events that opening causes are taken at the end, which leaves a test with those of its
    // own touches.
    showHub();
    map_ = BigPointLayer::create();
    ShowWindowNotificationData::post(map_.get(), kPanelBigPoint, false);
    step();
    map_->openSmallPointPanel(id);
    step();
    takeEvents();
    return map_->getSmallPointLayer();
  }
  // Plays the sweep records back to their end.
  void playBack() {
    // At most 200 steps of 0.1 s, so a playback that gets stuck ends the loop after 20 simulated
    // seconds instead of hanging the run. The loop gives up silently; a test that depends on the
    // end has to check isPlaying() itself.
    for (int i = 0; i < 200 && map_->getSmallPointLayer()->getSweepPanel()->isPlaying(); ++i) step(0.1f);
  }

  // Keeps the map referenced after openStage returns, since tests go on reaching the stage panel
  // through it.
  platform::Ref<BigPointLayer> map_;
};

TEST_F(StageTest, ShowsThePointAndOffersTheSweepOnlyOnceWon) {
  loginCampaign({});
  SmallPointLayer* stage = openStage(201);
  EXPECT_EQ(textOf("nameText"), "Point 201");
  EXPECT_EQ(textOf("goldText"), "30");
  EXPECT_EQ(textOf("battleAPText"), "6");
  EXPECT_EQ(stage->getMonsterList()->getAvailableData()->count(), 2);
  EXPECT_FALSE(isShown("SweepPanel"));
  stage->beforeHide();

  // Point 105 counts as won for the campaign player and 201 does not, which is why the sweep tests
  // below use 105.
  openStage(105);
  EXPECT_TRUE(isShown("SweepPanel"));
}

TEST_F(StageTest, AFullBagAsksToSellCardsBeforeAnyBattle) {
  Campaign campaign;
  // A limit of six is low enough for the campaign player's own cards to fill the bag.
  campaign.cardLimit = 6;
  loginCampaign(campaign);
  openStage(201);
  SmallPointLayer* stage = map_->getSmallPointLayer();
  stage->onBattleBtnPress(nullptr, platform::ui::TouchEventType::kEnded);
  step();
  EXPECT_EQ(alerts(), Texts{"Bag full"});
  // The alert has to come before the request: no battle may be asked for while the bag is full.
  EXPECT_TRUE(takeQueries().empty());
}

TEST_F(StageTest, TheFormationButtonOpensTheFormationScreenForACampaignBattle) {
  Campaign campaign;
  campaign.level = 40;  // the formation function is open
  loginCampaign(campaign);
  openStage(201);
  server.queueAnswer("15011", R"([{"o":15011,"status":0,"self":[],"other":[],"scope":"16,17,18"}])");
  // Empties the queries sent so far, so that the comparison below sees the formation request
  // alone.
  takeQueries();
  const std::size_t before = server.requests().size();
  touch("layoutButton");
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries(), Texts{"o=15011&type=1&tid=201"});
  auto* formation = showing<BattleFieldLayoutPanel>(kPanelBattleFieldLayout);
  ASSERT_NE(formation, nullptr);
  EXPECT_EQ(formation->getPointId(), 201);
  EXPECT_EQ(formation->getBattleType(), BATTLE_TYPE_CAMPAIGN);
}

TEST_F(StageTest, TenSweepsAddUpToTheAnswerAndPlayBackWithTouchesHeld) {
  Campaign campaign;
  // Ten sweeps at 6 energy each cost 60, more than the 40 the default campaign player has.
  campaign.ap = 100;
  loginCampaign(campaign);
  const int ap = player()->getAP();
  SmallPointLayer* stage = openStage(105);
  touch("SweepButton");
  EXPECT_EQ(hubWindows(), (Texts{"11 in 11", "10 in 11", "13 in 11"}));
  SweepPanel* sweep = stage->getSweepPanel();
  EXPECT_EQ(textOf("N_2"), "60");
  touch("ShiCi");
  EXPECT_EQ(sweep->getSweepCount(), 10);

  // 105 EXP and 1003 gold do not split evenly: the last sweep takes the rest.
  server.queueAnswer("17005", R"([{"o":17005,"status":0,"EXP":105,"gold":1003,
      "got":[{"nc":[{"ucid":"21","cid":"200","level":1}]}],"c":[{"ucid":"11","cEXP":290,"warning":0}]}])");
  // Gold and EXP are read just before the sweep, because the checks below are on the difference it
  // makes.
  const int gold = player()->getGold();
  const int exp = player()->getEXP();
  const std::size_t before = server.requests().size();
  touch("SweepBtn");
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries(), Texts{"o=17005&tid=105&t=10"});
  ASSERT_TRUE(sweep->isPlaying());
  // The layer takes no touches while the records play; they come back when the playback ends.
  EXPECT_FALSE(layer()->isTouchEnabled());
  EXPECT_EQ(player()->getGold(), gold + 1003) << "gold comes before the playback";
  EXPECT_EQ(player()->getEXP(), exp) << "EXP after it";
  EXPECT_EQ(player()->getAP(), ap - 60) << "sixty energy";

  platform::Array* rows = sweep->getList()->getAllItemRenders();
  ASSERT_EQ(rows->count(), 11) << "ten records and the summary";
  int expSum = 0;
  int goldSum = 0;
  for (int i = 0; i < 10; ++i) {
    SweepResultVO* record = rows->at<SweepResultView>(i)->getRecord();
    expSum += record->exp;
    goldSum += record->gold;
  }
  // The shares are whole-number divisions: 105 / 10 gives 10 EXP for nine records, 90 together,
  // and leaves 15 for the tenth. Likewise 1003 / 10 gives 100 gold nine times and 103 at the end.
  EXPECT_EQ(rows->at<SweepResultView>(0)->getRecord()->exp, 10);
  EXPECT_EQ(rows->at<SweepResultView>(9)->getRecord()->exp, 15);
  EXPECT_EQ(rows->at<SweepResultView>(9)->getRecord()->gold, 103);
  EXPECT_EQ(expSum, 105);
  EXPECT_EQ(goldSum, 1003);
  // The summary is the eleventh row and repeats the totals, so adding it to the sums above would
  // count everything twice.
  SweepResultVO* summary = rows->at<SweepResultView>(10)->getRecord();
  EXPECT_TRUE(summary->isSummary);
  EXPECT_EQ(summary->exp, 105);
  EXPECT_EQ(summary->gold, 1003);
  EXPECT_NE(CardFunction::getInstance()->GetCardByInstanceID("21"), nullptr) << "the gained card joins the collection";

  playBack();
  EXPECT_FALSE(sweep->isPlaying());
  EXPECT_TRUE(layer()->isTouchEnabled());
  EXPECT_EQ(player()->getEXP(), exp + 105);
  // The answer's cEXP is the card's new value, not an amount to add to it.
  EXPECT_EQ(CardFunction::getInstance()->GetCardByInstanceID("11")->cEXP, 290);
}

// A result list that shows no row (the panel's layout has no list here) ends the playback as it starts: the touches
// the playback held come back.
TEST_F(StageTest, ASweepWithoutResultRowsGivesTheTouchesBack) {
  // Written before the stage is opened, so that the sweep panel is built from the layout without
  // its list.
  writeLayout("_sweepPanel.json", sweepPanel(false));
  loginCampaign({});
  const int exp = player()->getEXP();
  SmallPointLayer* stage = openStage(105);
  touch("SweepButton");
  server.queueAnswer("17005", R"([{"o":17005,"status":0,"EXP":10,"gold":100}])");
  const std::size_t before = server.requests().size();
  touch("SweepBtn");
  ASSERT_TRUE(awaitRequests(before + 1));
  // Checked without playBack(): the playback has to be over as soon as the answer is handled, and
  // the EXP that otherwise waits for its end has to be there too.
  EXPECT_FALSE(stage->getSweepPanel()->isPlaying());
  EXPECT_TRUE(layer()->isTouchEnabled());
  EXPECT_EQ(player()->getEXP(), exp + 10);
  EXPECT_THAT(takeProblems(), testing::Contains(testing::HasSubstr("List")));
}

// The answer is read for the count that was sent: a touch on the one-sweep box while the ten sweeps are out is not
// taken, neither by the boxes nor by the answer's records and energy.
TEST_F(StageTest, TheChoiceHoldsWhileASweepIsOut) {
  Campaign campaign;
  campaign.ap = 100;
  loginCampaign(campaign);
  const int ap = player()->getAP();
  SmallPointLayer* stage = openStage(105);
  touch("SweepButton");
  SweepPanel* sweep = stage->getSweepPanel();
  touch("ShiCi");
  server.injectFault("17005", testserver::Fault::kHold);
  server.queueAnswer("17005", R"([{"o":17005,"status":0,"EXP":100,"gold":1000}])");
  const std::size_t before = server.requests().size();
  touch("SweepBtn");
  // Waits just until the request has reached the server. Its answer is held back, so the sweep
  // stays under way during the touch below.
  ASSERT_TRUE(pumpUntil([&] { return server.requests().size() > before; }));

  touch("DanCi");
  EXPECT_EQ(sweep->getSweepCount(), 10);
  auto* one = dynamic_cast<platform::ui::CheckBox*>(find("DanCi"));
  auto* ten = dynamic_cast<platform::ui::CheckBox*>(find("ShiCi"));
  ASSERT_TRUE(one && ten);
  // The ticks are checked as well as the count, since a box could change its own look while the
  // panel keeps its choice.
  EXPECT_FALSE(one->getSelectedState());
  EXPECT_TRUE(ten->getSelectedState());

  server.release();
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries().back(), "o=17005&tid=105&t=10");
  EXPECT_EQ(sweep->getList()->getAllItemRenders()->count(), 11) << "ten records and the summary";
  EXPECT_EQ(player()->getAP(), ap - 60);
  // The playback holds touches, so it has to end before the box can be touched again.
  playBack();

  // Once the playback is over the choice is free again.
  touch("DanCi");
  EXPECT_EQ(sweep->getSweepCount(), 1);
}

TEST_F(StageTest, ARefusedSweepChangesNothing) {
  loginCampaign({});
  SmallPointLayer* stage = openStage(105);
  touch("SweepButton");
  server.queueAnswer("17005", R"([{"o":17005,"status":5}])");
  const int gold = player()->getGold();
  const std::size_t before = server.requests().size();
  touch("SweepBtn");
  ASSERT_TRUE(awaitRequests(before + 1));
  // With neither box touched the sweep goes out for a count of one.
  EXPECT_EQ(takeQueries(), Texts{"o=17005&tid=105&t=1"});
  // The order matters: the busy sign is gone before the error shows.
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 17005 5"}));
  EXPECT_FALSE(stage->getSweepPanel()->isPlaying());
  EXPECT_EQ(player()->getGold(), gold);
  EXPECT_EQ(player()->getAP(), 40);
}

TEST_F(StageTest, ClearHintsListOtherPlayersAndOpenTheirProfiles) {
  loginCampaign({});
  SmallPointLayer* stage = openStage(105);
  // This answer carries no status field and its records are still listed.
  server.queueAnswer("17003", R"([{"o":17003,"data":[
      {"userID":"501","userlevel":12,"userName":"Bo","battleID":9,"battleRound":4,"deadCardNumber":1,"passlevel":3}]}])");
  const std::size_t before = server.requests().size();
  touch("HintButton");
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries(), Texts{"o=17003&pid=105"});
  EXPECT_EQ(hubWindows(), (Texts{"11 in 11", "10 in 11", "12 in 11"}));
  SmallPointHintLayer* hints = stage->getHintLayer();
  platform::Array* rows = hints->getList()->getAllItemRenders();
  ASSERT_GE(rows->count(), 1);
  auto* row = rows->at<SmallPointHintListItemRender>(0);
  // The row's record is checked for null before its fields are read.
  ASSERT_NE(row->getRecord(), nullptr);
  EXPECT_EQ(row->getRecord()->userName, "Bo");
  EXPECT_EQ(textOf("roundText"), "Rounds:4");

  server.queueAnswer("23009", R"([{"o":23009,"status":0,"n":"Bo","l":12,"vip":0,"r":3,"data":[]}])");
  row->excuteListElemEvent(SmallPointHintListItemRender::kShowFriendInfoEvent);
  // Counted from the same base as the first wait: one request for the hints and one for the
  // profile.
  ASSERT_TRUE(awaitRequests(before + 2));
  EXPECT_EQ(hubWindows(), (Texts{"11 in 11", "10 in 11", "12 in 11", "24 in 11"}));
  EXPECT_EQ(takeQueries(), Texts{"o=23009&f=501"});
}

// A clear record's report button asks for that battle's replay, as a campaign battle.
TEST_F(StageTest, AClearRecordsReportButtonAsksForItsReplay) {
  loginCampaign({});
  SmallPointLayer* stage = openStage(105);
  server.queueAnswer("17003", R"([{"o":17003,"status":0,"data":[
      {"userID":"501","userlevel":12,"userName":"Bo","battleID":9,"battleRound":4,"deadCardNumber":1,"passlevel":3}]}])");
  std::size_t before = server.requests().size();
  touch("HintButton");
  ASSERT_TRUE(awaitRequests(before + 1));
  takeQueries();
  auto* row = stage->getHintLayer()->getList()->getAllItemRenders()->at<SmallPointHintListItemRender>(0);
  // A refusal is enough here, because the test is about the query: bid is the record's battleID.
  server.queueAnswer("15003", R"([{"o":15003,"status":7}])");
  before = server.requests().size();
  touchWidget(row->getChildByName("reportButton"));
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries(), Texts{"o=15003&bid=9&btype=1"});
  takeShownByEnvelope();
}

// The stars area opens the point's star conditions, lit by the stars the point has won.
TEST_F(StageTest, TheStarsAreaOpensTheStarConditionsOfThePoint) {
  loginCampaign({});
  SmallPointLayer* stage = openStage(101);
  touch("Image_2");
  step();
  ASSERT_NE(showing<StarCondition>(kPanelStarCondition), nullptr);
  EXPECT_EQ(textOf("Condition_1"), "Win");
  EXPECT_EQ(textOf("Condition_3"), "Within 4 rounds");
  // The stars are bits, not a number of stars: bit 0 lights Star_1, bit 1 Star_2 and bit 2 Star_3.
  // A value of 5 would light the first and third and leave the second off.
  const int stars = stage->getData()->getStar();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto* star = dynamic_cast<platform::ui::ImageView*>(find("Star_" + std::to_string(i + 1)));
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->getTextureFile(), stars & (1 << i) ? "star.png" : "off.png");
  }
}

// Below the privilege level the sweep needs, the sweep button says so and opens nothing.
TEST_F(StageTest, ASweepBelowItsPrivilegeLevelIsRefused) {
  Campaign campaign;
  campaign.vip = 0;
  loginCampaign(campaign);
  openStage(105);
  // The windows are compared with this snapshot, so the refusal may show its toast but open no
  // panel.
  const Texts before = hubWindows();
  touch("SweepButton");
  step();
  EXPECT_EQ(toasts(), Texts{"VIP 1 needed"});
  EXPECT_EQ(hubWindows(), before);
  EXPECT_TRUE(takeQueries().empty());
}

// A card change without its new EXP gains nothing (read as 0 it would take the card's EXP away); the secret point and
// the store's deadline are read from whichever element of the answer holds them.
TEST_F(StageTest, ASweepKeepsTheEXPItLeavesOutAndFindsTheSecretPoint) {
  Campaign campaign;
  campaign.ap = 100;
  loginCampaign(campaign);
  CardVO* knight = CardFunction::getInstance()->GetCardByInstanceID("11");
  // A value other than 0, so that a missing cEXP read as 0 would show.
  knight->cEXP = 120;
  openStage(105);
  touch("SweepButton");
  // The two deadlines differ, 600 and 900 after kNow, so that taking one for the other would fail
  // the store check.
  server.queueAnswer("17005", R"([{"o":17005,"status":0,"EXP":10,"gold":10,"c":[{"ucid":"11","warning":0}],
      "secret":1000,"secretDeadTime":)" +
                                  std::to_string(kNow + 600) + R"(,"mallDeadTime":)" + std::to_string(kNow + 900) +
                                  "}]");
  const std::size_t before = server.requests().size();
  touch("SweepBtn");
  ASSERT_TRUE(awaitRequests(before + 1));
  playBack();
  EXPECT_EQ(knight->cEXP, 120);
  EXPECT_EQ(explore()->getSecretPointID(), 1000);
  EXPECT_EQ(RemindFunction::getInstance()->getMagicStoreTime(), kNow + 900);
}

}  // namespace
