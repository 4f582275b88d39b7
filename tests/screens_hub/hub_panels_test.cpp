/*
 * Opens the player's panels over a shown hub, drives them by touches on named widgets and scripted
 * server answers, and checks the texts, pictures, requests and view codes that follow. An answer
 * has to be queued before the action that sends its request, and the request count is read before
 * that action so that the wait is for the new request. The take calls hand over what was logged so
 * far, so tests call them between steps to keep one step's records out of the next check. State
 * such as the head icon, AP and buffs is set on the player, and a step lets the open panel catch
 * up before it is read.
 */
#include "app/base/OvMusicManager.h"
#include "app/base/OvTimeManager.h"
#include "data/StoreFunction.h"
#include "kit/OvTileList.h"
#include "kit/OvTimer.h"
#include "kit/UILoadingBarProxy.h"
#include "platform/Audio.h"
#include "platform/Settings.h"
#include "platform/ui/ImageView.h"
#include "screens/hub/ApTipsPanel.h"
#include "screens/hub/BuffPanel.h"
#include "screens/hub/IllustrationsPanel.h"
#include "screens/hub/ModifyIconLayer.h"
#include "screens/hub/PlayerIntroduceLayer.h"
#include "screens/hub/SettingsLayer.h"
#include "tests/screens_hub/HubPanelsTest.h"

namespace {

class PlayerPanelsTest : public HubPanelsTest {
 protected:
  // Opens the panel in its own queue, as the hub does, and lets it appear.
  template <class T>
  T* open(T* panel) {
    // The queue is the panel's own name, which is why tests can later find the panel with
    // getShowingPanel and the same constant.
    PopupManager::getInstance()->addPopup(panel, nullptr, panel->getPanelName());
    step();
    return panel;
  }
  // The head-icon choice over the collected list given.
  ModifyIconLayer* openHeadIcons(const std::string& answer) {
    // Opening the panel sends the request at once, so its answer must already be waiting.
    server.queueAnswer("26000", answer);
    const std::size_t before = server.requests().size();
    ModifyIconLayer* panel = open(ModifyIconLayer::create());
    EXPECT_TRUE(awaitRequests(before + 1));
    // Taking the query here also clears it, so a test that touches an icon next sees only the
    // request of that touch.
    EXPECT_EQ(takeQueries(), Texts{"o=26000"});
    takeShownByEnvelope();
    return panel;
  }
  // The pictures of the icon list, "-" for an empty cell; an unavailable one shows "back".
  static Texts iconPictures(ModifyIconLayer* panel) {
    // A list without a data provider gives no pictures at all, unlike a list of empty cells, which
    // gives one "-" for each.
    Texts pictures;
    platform::Array* data = panel->getList()->getDataProvider();
    for (int i = 0; data && i < data->count(); ++i) {
      const auto* entry = dynamic_cast<AvailabelIconListData*>(data->at(i));
      pictures.push_back(entry->available ? entry->getPicture() : "-");
    }
    return pictures;
  }
  // Touches the cell showing that picture.
  static void touchIcon(ModifyIconLayer* panel, const std::string& picture) {
    platform::Array* cells = panel->getList()->getAllItemRenders();
    for (int i = 0; i < cells->count(); ++i) {
      auto* cell = dynamic_cast<AvailabelIconItemRender*>(cells->at(i));
      const auto* entry = cell ? dynamic_cast<AvailabelIconListData*>(cell->getData()) : nullptr;
      // Availability is checked first, so an empty cell can't match. The touch goes to the middle
      // of the cell's card on screen, as a player's would, instead of calling the cell's handler.
      if (entry && entry->available && entry->getPicture() == picture) return touchAt(centreOf(cell->getCard()));
    }
    // This failure doesn't end the test: the caller goes on and its wait for a request fails as
    // well.
    ADD_FAILURE() << "no icon " << picture;
  }
};

// The player information panel.

TEST_F(PlayerPanelsTest, TheInformationPanelShowsThePlayerAndFollowsTheHeadIcon) {
  PlayerIntroduceLayer* panel = open(PlayerIntroduceLayer::create());
  EXPECT_EQ(textOf("LevelTF"), "5");
  EXPECT_EQ(textOf("nameText"), "Aria");
  EXPECT_EQ(textOf("serverText"), "test");
  EXPECT_EQ(textOf("groupText"), "1");
  EXPECT_EQ(imageOf("HeadIcon"), "cards/95x95/head3.jpg");
  EXPECT_EQ(panel->getExpBar()->getValue(), player()->GetCurrentEXP());

  // The panel stays open while the icon changes; one step is enough for the new picture, without
  // reopening.
  player()->setHeadIcon("p7");
  step();
  EXPECT_EQ(imageOf("HeadIcon"), "cards/95x95/p7.jpg");
  // A name the server sends that is no plain file name shows the unknown card.
  player()->setHeadIcon("../../secret");
  step();
  EXPECT_EQ(imageOf("HeadIcon"), "cards/95x95/Unknown.jpg");
  takeProblems();  // the pictures are the test's own names
}

// Each button opens its panel over the information panel, and a second touch closes it again. The second round
// ends with as many live objects as the first: caches filled by the first stay, nothing else.
TEST_F(PlayerPanelsTest, EveryButtonOpensItsPanelAndClosesItAgain) {
  platform::Ref<PlayerIntroduceLayer> panel{PlayerIntroduceLayer::create()};
  open(panel.get());
  struct Case {
    const char* button;
    int panel;
    const char* request;  // the panel's own request, answered with a failure
  };
  const Case cases[] = {
      {"ChangeHeadIconButton", kPanelModifyIcon, "26000"},
      {"SoundButton", kPanelSettings, nullptr},
      {"VIPButton", kPanelVIP, nullptr},
      {"MailBoxButton", kPanelMailBox, "22000"},
      {"IllustrationsButton", kPanelIllustrations, "26000"},
  };
  std::size_t afterFirstRound = 0;
  for (int round = 0; round < 2; ++round) {
    for (const Case& row : cases) {
      SCOPED_TRACE(row.button);
      // The failure names the request it answers, for example [{"o":22000,"status":4}] for the
      // mail box. Rows without a request queue nothing, since an unused answer would be left for a
      // later one.
      if (row.request) server.queueAnswer(row.request, std::string(R"([{"o":)") + row.request + R"(,"status":4}])");
      const std::size_t before = server.requests().size();
      touch(row.button);
      if (row.request) awaitRequests(before + 1);
      OvPanel* opened = PopupManager::getInstance()->getShowingPanel(row.panel);
      ASSERT_NE(opened, nullptr);
      if (row.panel == kPanelIllustrations) {
        // Both rounds must show the one catalogue that the information panel holds, not a new one
        // for each touch.
        EXPECT_EQ(opened, panel->getIllustrationsPanel());
        // The catalogue goes through the hub's window routing, in its own queue.
        EXPECT_EQ(hubWindows(), Texts{"31 in 31"});
      }
      if (row.panel == kPanelSettings) {
        opened->beforeHide();  // the settings cover the whole screen and close on any touch
      } else {
        touch(row.button);
      }
      step();
      EXPECT_EQ(PopupManager::getInstance()->getShowingPanel(row.panel), nullptr);
      takeQueries();
      takeShownByEnvelope();
      takeProblems();  // the privilege and mail layouts are their own screens' business
    }
    step();
    if (round == 0) afterFirstRound = platform::Object::liveCount();
  }
  EXPECT_EQ(platform::Object::liveCount(), afterFirstRound);
  // Closing the opened panels must leave the information panel itself showing.
  EXPECT_NE(PopupManager::getInstance()->getShowingPanel(kPanelPlayerIntroduce), nullptr);
}

// The head icon.

TEST_F(PlayerPanelsTest, TheIconListHoldsTheCollectedCardsAndTheOwnFigureByRaceAndStar) {
  // Fields are template id, category, race, star and, when given, whether the card is collectable.
  // Cards sort by race, then by rising star, then by id: 11 and 12 tie at star 4, 20 follows
  // because category 1 counts its star 3 as five, and 41 with star 1 comes before 40 with star 2.
  useCards({{"30", 0, 2, 1},
            {"12", 0, 1, 4},
            {"11", 0, 1, 4},
            {"20", 1, 1, 3},  // category 1: its top-star picture
            {"40", 0, 3, 2},
            {"41", 0, 3, 1},
            {"50", 0, 1, 1, false},  // collected once, but not collectable
            {"60", 0, 1, 1}});       // not collected
  // The answer mixes strings with the bare number 40, and both forms must count as collected. The
  // own figure 10000 leads the six cards that remain, and three empty cells bring the seven
  // entries to ten, two rows of five.
  ModifyIconLayer* panel = openHeadIcons(R"([{"o":26000,"data":["30","12","11","20",40,"41","50"]}])");
  // Six icons: four empty cells complete the second row.
  EXPECT_EQ(iconPictures(panel), (Texts{"10000", "p11", "p12", "q20", "p30", "p41", "p40", "-", "-", "-"}));
  EXPECT_EQ(imageOf("headicon"), "cards/95x95/head3.jpg");
  platform::Array* cells = panel->getList()->getAllItemRenders();
  // Empty cells come after the icons, so the last cell is certain to be one here.
  auto* empty = dynamic_cast<AvailabelIconItemRender*>(cells->at(cells->count() - 1));
  ASSERT_NE(empty, nullptr);
  EXPECT_FALSE(empty->getCard()->isTouchEnabled()) << "an empty cell takes no touches";
  EXPECT_EQ(dynamic_cast<AvailabelIconView*>(empty->getCard())->getPicture()->getTextureFile(), "cards/95x95/back.jpg");
  takeProblems();
}

TEST_F(PlayerPanelsTest, ChoosingAnIconChangesTheHeadOnlyWhenTheServerAgrees) {
  useCards({{"11", 0, 1, 4}});
  ModifyIconLayer* panel = openHeadIcons(R"([{"o":26000,"data":["11"]}])");
  ASSERT_EQ(iconPictures(panel), (Texts{"10000", "p11", "-", "-", "-"}));

  struct Case {
    const char* name;
    const char* picture;
    const char* answer;
    const char* query;
    const char* head;  // afterwards
    std::vector<int> codes;
    const char* shown;
  };
  // The rows share one panel and one player, so their order matters: the refusal comes first,
  // while the head is still head3, and the next two each start from the head the row before left.
  // A card is sent as its id without the picture's prefix, p11 as 11, and the own figure as 0.
  const Case cases[] = {
      {"refused", "p11", R"([{"o":10009,"status":3}])", "o=10009&icon=11", "head3", {}, "error 10009 3"},
      {"a card",
       "p11",
       R"([{"o":10009,"status":0}])",
       "o=10009&icon=11",
       "p11",
       {kViewUpdateHeadIcon},
       "error 10009 0"},
      {"the own figure",
       "10000",
       R"([{"o":10009,"status":0}])",
       "o=10009&icon=0",
       "10000",
       {kViewUpdateHeadIcon},
       "error 10009 0"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    server.queueAnswer("10009", row.answer);
    const std::size_t before = server.requests().size();
    touchIcon(panel, row.picture);
    ASSERT_TRUE(awaitRequests(before + 1));
    EXPECT_EQ(takeQueries(), Texts{row.query});
    EXPECT_EQ(player()->getHeadIcon(), row.head);
    EXPECT_EQ(takeViewCodes(), row.codes);
    EXPECT_EQ(imageOf("headicon"), std::string("cards/95x95/") + row.head + ".jpg");
    // Other entries may be shown too, so the expected one is searched for. A success passes
    // through here as well, with status 0.
    const Texts shown = takeShownByEnvelope();
    EXPECT_NE(std::find(shown.begin(), shown.end(), row.shown), shown.end()) << row.shown;
  }
  takeProblems();
}

TEST_F(PlayerPanelsTest, WithoutTheCollectedListTheIconListStaysEmpty) {
  useCards({{"11", 0, 1, 4}});
  // The refusal carries a card list on purpose: the status decides, so the list is ignored and not
  // even the own figure appears.
  ModifyIconLayer* panel = openHeadIcons(R"([{"o":26000,"status":2,"data":["11"]}])");
  EXPECT_EQ(iconPictures(panel), Texts{});
  takeProblems();
}

// Sound settings.

TEST_F(PlayerPanelsTest, SoundSettingsAreKeptAcrossARestart) {
  OvMusicManager* music = OvMusicManager::getInstance();
  open(SettingsLayer::create());
  EXPECT_TRUE(isShown("effectOpenBtn"));
  EXPECT_FALSE(isShown("effectCloseBtn"));
  // Drops the audio calls made so far, so that the next check sees only what switching the music
  // on does.
  platform::Audio::getInstance()->takeCalls();

  // Music already on: switching it on again starts nothing.
  dynamic_cast<SettingsLayer*>(PopupManager::getInstance()->getShowingPanel(kPanelSettings))
      ->setMusicEnable(true, true);
  EXPECT_TRUE(platform::Audio::getInstance()->takeCalls().empty());

  // The open button is the one shown while the sound is on; touching it switches the sound off and
  // puts the close button in its place.
  touch("effectOpenBtn");
  touch("bgOpenBtn");
  EXPECT_FALSE(music->getEffectEnable());
  EXPECT_FALSE(music->getMusicEnable());
  EXPECT_TRUE(isShown("effectCloseBtn"));
  EXPECT_TRUE(isShown("bgCloseBtn"));
  EXPECT_FALSE(isShown("bgOpenBtn"));

  restart();
  // Widgets and configuration are set up again after the restart and before the hub is shown.
  registerKitWidgets();
  configure({{"normalMusic", "town.mp3"}});
  // The default passed is the opposite of the value expected, so a key that was never saved would
  // read as true and fail.
  EXPECT_FALSE(platform::Settings::getInstance()->getBool(SettingsLayer::kEffectEnableKey, true));
  EXPECT_FALSE(platform::Settings::getInstance()->getBool(SettingsLayer::kMusicEnableKey, true));
  showHub();
  open(SettingsLayer::create());
  EXPECT_TRUE(isShown("effectCloseBtn"));
  EXPECT_TRUE(isShown("bgCloseBtn"));
  EXPECT_FALSE(OvMusicManager::getInstance()->getMusicEnable());

  // Music back on plays the town music.
  platform::Audio::getInstance()->takeCalls();
  touch("bgCloseBtn");
  const auto calls = platform::Audio::getInstance()->takeCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, platform::AudioCall::Kind::kPlayMusic);
  EXPECT_EQ(calls[0].file, "town.mp3");
  EXPECT_TRUE(platform::Settings::getInstance()->getBool(SettingsLayer::kMusicEnableKey, false));
  takeProblems();
}

// AP tips.

TEST_F(PlayerPanelsTest, ApTipsCountToTheNextPointAndToFullAp) {
  OvTimeManager::getInstance()->setSystemTime(ClientTest::kNoon);
  OvTimeManager::getInstance()->start();
  player()->setAP(40);
  step();
  ApTipsPanel* tips = open(ApTipsPanel::create());
  // The time left depends on when the panel opened, so it is only checked to lie within one
  // interval and then used to work out the full time.
  const int remaining = tips->getNextApTimer()->getTime();
  EXPECT_GT(remaining, 0);
  EXPECT_LE(remaining, PlayerVO::kAPInterval);
  // The next point takes the remaining time and each later one a whole interval. With a maximum of
  // 43, for instance, 3 points are missing: two intervals plus the remainder.
  EXPECT_EQ(tips->getAllApTimer()->getTime(), (player()->getMaxAP() - 40 - 1) * PlayerVO::kAPInterval + remaining);
  EXPECT_EQ(textOf("ApTimeTF"), "06:00");
  EXPECT_EQ(textOf("BuyTimeTF"), "1/" + std::to_string(StoreFunction::getInstance()->GetBuyAPMaxTimes()));
  EXPECT_EQ(textOf("TimeTF"), "12:00:00");
  tips->beforeHide();
  step();

  // At full AP the sum above would drop below one interval's worth of sense, so the panel must
  // show zero and leave the timer stopped.
  player()->setAP(player()->getMaxAP());
  step();
  tips = open(ApTipsPanel::create());
  EXPECT_EQ(tips->getAllApTimer()->getTime(), 0);
  EXPECT_FALSE(tips->getAllApTimer()->isRunning());
  takeProblems();
}

// Buffs.

TEST_F(PlayerPanelsTest, BuffsShowTheirTimeAndLeaveWhenItRunsOut) {
  OvTimeManager::getInstance()->setSystemTime(ClientTest::kNoon);
  OvTimeManager::getInstance()->start();
  // Clears the buffs the player already has, so the list holds just the two added here.
  player()->removeAllGoodsBuff(false);
  // An end time of -1 means the buff doesn't run out, so its timer must not run.
  player()->addGoodsBuff("week", -1, false);
  player()->addGoodsBuff("501", ClientTest::kNoon + 2, false);
  step();
  BuffPanel* buffs = open(BuffPanel::create());
  ASSERT_EQ(buffs->getList()->getDataProvider()->count(), 2);
  auto* permanent = dynamic_cast<BuffListItemRender*>(buffs->getList()->getAllItemRenders()->at(0));
  ASSERT_NE(permanent, nullptr);
  EXPECT_FALSE(permanent->getTimer()->isRunning());

  // Four steps of one second carry the clock past the other buff's end, two seconds after noon.
  for (int i = 0; i < 4; ++i) step(1);
  ASSERT_EQ(buffs->getList()->getDataProvider()->count(), 1);
  EXPECT_EQ(dynamic_cast<ItemBuffVO*>(buffs->getList()->getDataProvider()->at(0))->getID(), "-1") << "the week card";
  takeProblems();
}

}  // namespace
