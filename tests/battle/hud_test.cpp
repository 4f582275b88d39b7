/*
 * Drives the battle HUD the way a player would and compares what it shows with what it asks of the
 * scene. A test starts a battle with startBattle(), touches widgets by name or by point, lets time
 * pass with step() or play(), then reads texts, visibility and positions. Requests to the scene
 * and toasts are collected as lists of texts; takeEvents() and takeToasts() empty theirs, so a
 * later check sees just what came after the previous one. Several tests rely on the default
 * battle: four magic power, one copy of spell 2001 and two of 3001.
 */
#include "HudTest.h"
#include "kit/ItemView.h"
#include "kit/OvButton.h"
#include "kit/UILoadingBarProxy.h"
#include "platform/Touch.h"
#include "screens/guide/GuideManager.h"

namespace {

using BattleInfoPanelTest = HudTest;

TEST_F(BattleInfoPanelTest, ShowsTheBattleItIsGiven) {
  startBattle({.trophy = kObjectCard, .trophyCount = 3});
  hud->setRound(7);
  step();

  EXPECT_EQ(roundShown(), "7");
  EXPECT_EQ(textOf("BattleProgress"), "Wave 1");
  EXPECT_EQ(hud->getLeftMagicPower(), 4);
  EXPECT_EQ(spellCells(), (Texts{"2001 x1", "3001 x2"}));
  // Only the counter of the battle's trophy kind stays.
  EXPECT_FALSE(isShown("stoneContainer"));
  EXPECT_TRUE(isShown("cardContainer"));
  EXPECT_FALSE(isShown("magicContainer"));
  EXPECT_EQ(hud->getTrophiesTF(kObjectCard)->getText(), "3");
  // A kind without a counter of its own gives null, so callers have to check the result before
  // using it.
  EXPECT_EQ(hud->getTrophiesTF(kObjectDiamond), nullptr);
  EXPECT_FALSE(isShown("OperationTime"));
  EXPECT_FALSE(isShown("ArmyInfoPanel"));
  EXPECT_FALSE(isShown("PausePanel"));
  EXPECT_FALSE(hud->isMagicPanelOpen());
  EXPECT_EQ(find("MagicPanel")->getPosition().y, kClosedY);
}

// The two buttons are exclusive and auto fight wins: with both allowed, the result button stays
// hidden until auto fight runs.
TEST_F(BattleInfoPanelTest, ShowsTheAutoAndResultButtonsTheBattleAllows) {
  struct Case {
    const char* name;
    bool autoAllowed;
    bool resultAllowed;
    bool autoShown;
    bool resultShown;
  };
  const Case cases[] = {
      {"ordinary battle", true, false, true, false},
      {"campaign stage that may skip", true, true, true, false},
      {"replay or turn-card monster", false, true, false, true},
      {"neither", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startBattle({.autoAllowed = c.autoAllowed, .resultAllowed = c.resultAllowed});
    EXPECT_EQ(isShown("AutofightButton"), c.autoShown);
    EXPECT_EQ(isShown("ResultButton"), c.resultShown);
    EXPECT_FALSE(isShown("CancelAuto"));
  }
}

// Two separate conditions guard the panel. The first two rows are operable, so their toast can
// come from the battle type alone; the third has an ordinary type, so its toast comes from
// operability.
TEST_F(BattleInfoPanelTest, TheSpellButtonOpensThePanelOnlyWhenSpellsMayBeCast) {
  struct Case {
    const char* name;
    int battleType;
    bool operable;
    Texts toasts;
    bool opens;
  };
  const Case cases[] = {
      {"ranked battle", 7, true, {"No spells here"}, false},
      {"tower", 8, true, {"No spells here"}, false},
      {"while the board plays", 1, false, {"Wait for your turn"}, false},
      {"the player's turn", 1, true, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startBattle({.battleType = c.battleType});
    hud->setOperability(c.operable);
    touch("MagicButton");
    // Long enough for the slide to end, so that the position below is the resting one.
    play(0.6f);
    EXPECT_EQ(takeToasts(), c.toasts);
    EXPECT_EQ(hud->isMagicPanelOpen(), c.opens);
    EXPECT_EQ(find("MagicPanel")->getPosition().y, c.opens ? 0 : kClosedY);
    EXPECT_EQ(isShown("BlackBG"), c.opens);
    // Closes the panel again so that the last row's open panel, or one opened by mistake, does not
    // carry over.
    hud->openMagicPanel(false, false);
  }
}

TEST_F(BattleInfoPanelTest, TheDimBackgroundFadesInAndATouchOnItClosesThePanel) {
  startBattle();
  touch("MagicButton");
  // The background is transparent right after the touch and reaches its full dimness while the
  // panel slides.
  EXPECT_EQ(find("BlackBG")->getOpacity(), 0);
  play(0.6f);
  EXPECT_EQ(find("BlackBG")->getOpacity(), BattleInfoPanel::kDimOpacity);

  touchAt({320, 800});  // above the panel, on the dim background
  play(0.6f);
  EXPECT_FALSE(hud->isMagicPanelOpen());
  EXPECT_EQ(find("MagicPanel")->getPosition().y, kClosedY);
  EXPECT_FALSE(isShown("BlackBG"));
  // Closing this way is a matter of the HUD alone: the scene hears nothing.
  EXPECT_EQ(takeEvents(), Texts());
}

TEST_F(BattleInfoPanelTest, ChoosingASpellAsksTheSceneForItsTargetAndClosesThePanel) {
  startBattle();
  hud->openMagicPanel(true, false);
  touchCell(hud->getFirstMagicIR());
  play(0.6f);
  EXPECT_EQ(takeEvents(), Texts{"choose 2001"});
  EXPECT_FALSE(hud->isMagicPanelOpen());

  // Not the player's turn, then no power left: nothing is chosen.
  hud->openMagicPanel(true, false);
  hud->setOperability(false);
  touchCell(hud->getFirstMagicIR());
  // This refusal differs from the toast of the spell button: here the panel is already open when
  // the turn is lost.
  EXPECT_EQ(takeToasts(), Texts{"Not your turn"});
  hud->setOperability(true);
  // Four casts use up the default power of 4. The id is not in the list, so the spells stay and
  // the first cell can still be touched.
  for (int i = 0; i < 4; ++i) hud->onMagicCasted("9999");
  touchCell(hud->getFirstMagicIR());
  EXPECT_EQ(takeToasts(), Texts{"No power"});
  EXPECT_EQ(takeEvents(), Texts());
  // A refused choice leaves the panel open, unlike an accepted one.
  EXPECT_TRUE(hud->isMagicPanelOpen());
}

// Power runs 4, 3, 2, 1, 0 over the first four casts, whether or not the spell is listed. The
// copies follow their own count: 3001 goes from two to one to none, 2001 from one to none.
TEST_F(BattleInfoPanelTest, CastingASpellSpendsPowerAndACopyOfIt) {
  startBattle();
  hud->onMagicCasted("3001");
  EXPECT_EQ(hud->getLeftMagicPower(), 3);
  EXPECT_EQ(spellCells(), (Texts{"2001 x1", "3001 x1"}));

  hud->onMagicCasted("2001");  // its last copy
  EXPECT_EQ(hud->getLeftMagicPower(), 2);
  EXPECT_EQ(spellCells(), Texts{"3001 x1"});
  // The texts drop the spent spell at once, but the number of cells is compared after the removal
  // has had time to finish.
  play(0.6f);
  EXPECT_EQ(hud->getMagicList()->getCells().size(), 1u);

  hud->onMagicCasted("9999");  // an enemy's spell, or one the list lacks: the power still drops
  hud->onMagicCasted("3001");
  EXPECT_EQ(hud->getLeftMagicPower(), 0);
  EXPECT_EQ(spellCells(), Texts());
  // A fifth cast must not take the power below zero; it is reported by a toast instead.
  hud->onMagicCasted("3001");
  EXPECT_EQ(hud->getLeftMagicPower(), 0);
  EXPECT_EQ(takeToasts(), Texts{"Cast without power"});
}

TEST_F(BattleInfoPanelTest, TheSpellsOfTheSceneAreNotChangedByCasting) {
  // Calls setArmyInfo() directly to keep hold of the array handed over. The HUD removes spent
  // spells from its list, so it needs a list of its own: sharing this one would take the spell
  // from the scene too.
  platform::Array* spells = platform::Array::create({spell("2001", 1)});
  hud->setArmyInfo(platform::Array::create(), spells, true, false, kObjectNone, 0, true, "", true);
  hud->onMagicCasted("2001");
  EXPECT_EQ(spells->count(), 1);
  EXPECT_EQ(spellCells(), Texts());
}

TEST_F(BattleInfoPanelTest, HoldingASpellAsksForItsIntroduction) {
  startBattle();
  hud->openMagicPanel(true, false);
  step();
  auto* touches = platform::TouchDispatcher::getInstance();
  const platform::Point at = centreOf(hud->getFirstMagicIR()->getIcon());
  touches->touchBegan(at);
  // Holds the touch in place for 1.2 s before letting go. The single event expected below also
  // shows that the release does not choose the spell as a short touch would.
  play(1.2f);
  touches->touchEnded(at);
  step();
  EXPECT_EQ(takeEvents(), Texts{"check 2001"});
}

// The speed during auto fight is autoFightSpeed if speedUpWhenAutoFight is "true", so "2.0" gives
// 2; otherwise it stays 1. Stopping brings back 1 in all three rows.
TEST_F(BattleInfoPanelTest, AutoFightSwapsTheButtonsAndSetsTheBattleSpeed) {
  struct Case {
    const char* name;
    std::string speedUp;
    bool resultAllowed;
    float autoSpeed;
    const char* shownWhileAuto;
  };
  const Case cases[] = {
      {"speeding up", "true", false, 2.0f, "CancelAuto"},
      {"not speeding up", "false", false, 1.0f, "CancelAuto"},
      {"a stage that may skip to its result", "true", true, 2.0f, "ResultButton"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    configure(
        {{"BattleRoundNumberName", "digits.plist"}, {"speedUpWhenAutoFight", c.speedUp}, {"autoFightSpeed", "2.0"}});
    startBattle({.resultAllowed = c.resultAllowed});
    hud->openMagicPanel(true, false);
    touch("AutofightButton");
    play(0.6f);
    EXPECT_EQ(takeEvents(), Texts{"auto"});
    EXPECT_TRUE(hud->isAutoFight());
    // Starting auto fight also closes a spell panel left open.
    EXPECT_FALSE(hud->isMagicPanelOpen());
    EXPECT_FALSE(isShown("AutofightButton"));
    EXPECT_TRUE(isShown(c.shownWhileAuto));
    EXPECT_EQ(battleSpeed(), c.autoSpeed);

    // A stage that may skip shows the result button during auto fight, so this row stops through
    // the method instead of touching CancelAuto.
    if (c.resultAllowed) {
      hud->stopAutoFight();
    } else {
      touch("CancelAuto");
      EXPECT_EQ(takeEvents(), Texts{"cancel auto"});
    }
    EXPECT_FALSE(hud->isAutoFight());
    EXPECT_TRUE(isShown("AutofightButton"));
    EXPECT_FALSE(isShown("CancelAuto"));
    // The result button was there for the time of auto fight only; with auto allowed again it
    // gives way to the auto button.
    EXPECT_FALSE(isShown("ResultButton"));
    EXPECT_EQ(battleSpeed(), 1.0f);
  }
}

TEST_F(BattleInfoPanelTest, AutoFightWaitsWhileTheTutorialWaitsForAUnit) {
  startBattle();
  // Puts the guide into a wait before the touch. The refusal has to come before any change: no
  // event is sent and auto fight stays off.
  GuideManager::getInstance()->pause(2, "1003");
  touch("AutofightButton");
  EXPECT_EQ(takeToasts(), Texts{"Not during the guide"});
  EXPECT_EQ(takeEvents(), Texts());
  EXPECT_FALSE(hud->isAutoFight());
}

TEST_F(BattleInfoPanelTest, OpeningThePanelResumesATutorialWaitingForIt) {
  startBattle();
  GuideManager* guide = GuideManager::getInstance();
  guide->pause(8);
  touch("MagicButton");
  EXPECT_EQ(guide->getPauseTag(), 8);  // not before the panel is up
  play(0.6f);
  // Zero means that the guide no longer waits. It gets there once the opening has finished, not on
  // the touch itself.
  EXPECT_EQ(guide->getPauseTag(), 0);
  // With no section of its own playing, the guide has no step to go on to.
  EXPECT_EQ(takeProblems(), Texts{"GuideManager::nextStep there`s no section playing!!"});
}

TEST_F(BattleInfoPanelTest, TheResultButtonAsksForTheResult) {
  // Auto fight has to be disallowed here, since it would otherwise take the place of the result
  // button.
  startBattle({.autoAllowed = false, .resultAllowed = true});
  touch("ResultButton");
  EXPECT_EQ(takeEvents(), Texts{"result"});
}

TEST_F(BattleInfoPanelTest, PauseResumeAndRetreat) {
  startBattle();
  hud->openMagicPanel(true, false);
  touch("PauseButton");
  EXPECT_EQ(takeEvents(), Texts{"pause true"});
  EXPECT_TRUE(isShown("PausePanel"));
  EXPECT_FALSE(hud->isMagicPanelOpen());
  // No time is played after the touch: pausing puts the panel in its closed position at once,
  // without the slide.
  EXPECT_EQ(find("MagicPanel")->getPosition().y, kClosedY);

  touch("ResumeBtn");
  EXPECT_EQ(takeEvents(), Texts{"pause false"});
  EXPECT_FALSE(isShown("PausePanel"));

  touch("PauseButton");
  touch("FallbackBtn");
  // Retreating hides the pause panel but sends no "pause false" first; the scene gets "fallback"
  // while still paused.
  EXPECT_EQ(takeEvents(), (Texts{"pause true", "fallback"}));
  EXPECT_FALSE(isShown("PausePanel"));
}

TEST_F(BattleInfoPanelTest, ThePauseButtonStaysOffInTheFirstTutorialBattles) {
  startBattle({.pauseAllowed = false});
  EXPECT_FALSE(hud->getPauseButton()->isTouchEnabled());
  touch("PauseButton");
  EXPECT_EQ(takeEvents(), Texts());
  EXPECT_FALSE(isShown("PausePanel"));
}

// A disabled button is silent: the touches bring neither an event nor a toast, so they never get
// as far as the checks that refuse with a message. Enabling the buttons again restores them
// without a new battle.
TEST_F(BattleInfoPanelTest, DisabledButtonsTakeNoTouch) {
  startBattle({.autoAllowed = true, .resultAllowed = false});
  hud->disableAllButtons();
  for (const char* name : {"AutofightButton", "MagicButton", "PauseButton"}) touch(name);
  EXPECT_EQ(takeEvents(), Texts());
  EXPECT_EQ(takeToasts(), Texts());
  EXPECT_FALSE(hud->isMagicPanelOpen());

  hud->activeAllButtons();
  touch("AutofightButton");
  EXPECT_EQ(takeEvents(), Texts{"auto"});
}

TEST_F(BattleInfoPanelTest, TheArmyOverlayOpensFromThePausePanelAndClosesOnItsBackground) {
  startBattle();
  touch("PauseButton");
  touch("ArmyInfoBtn");
  EXPECT_TRUE(isShown("ArmyInfoPanel"));
  touchAt({320, 420});  // between the overlay's lists
  EXPECT_FALSE(isShown("ArmyInfoPanel"));
  // The touch closes the overlay alone; the pause panel beneath it stays and the battle is not
  // resumed.
  EXPECT_TRUE(isShown("PausePanel"));
}

// The counter changes on arrival, not on the gain. Two drops of 3 and 1 are in flight together on
// top of 2: after 1.5 s it still reads 2, after 2.2 s it reads 2 + 3 + 1 = 6.
TEST_F(BattleInfoPanelTest, ADropFliesToItsCounterWhichThenCountsIt) {
  startBattle({.trophy = kObjectStone, .trophyCount = 2});
  ItemVO* stones = ItemVO::create(kObjectStone, 3, "");
  hud->gainItem(stones, {100, 400});
  hud->gainItem(ItemVO::create(kObjectStone, 1, ""), {200, 400});
  play(1.5f);
  EXPECT_EQ(hud->getTrophiesTF(kObjectStone)->getText(), "2");  // still on its way
  play(0.7f);
  EXPECT_EQ(hud->getTrophiesTF(kObjectStone)->getText(), "6");
  // The icons are gone.
  for (const auto& child : hud->getChildren()) EXPECT_EQ(dynamic_cast<ItemIcon*>(child.get()), nullptr);

  // Gold has no counter to fly to, so the gain is reported as a problem.
  hud->gainItem(ItemVO::create(kObjectGold, 100, ""), {100, 400});
  EXPECT_EQ(takeProblems(), Texts{"BattleInfoPanel::gainItem can`t find matched TF!!"});
}

TEST_F(BattleInfoPanelTest, ResetClearsTheBattleAndStopsAutoFightWhenAsked) {
  for (const bool stopAuto : {true, false}) {
    SCOPED_TRACE(stopAuto);
    startBattle({.trophy = kObjectMagic, .trophyCount = 5});
    hud->setRound(4);
    hud->cardDead("c1");
    hud->startAutoFight();
    hud->openMagicPanel(true, false);
    hud->reset(stopAuto);
    // The counter is emptied, not set to "0".
    EXPECT_EQ(hud->getTrophiesTF(kObjectMagic)->getText(), "");
    EXPECT_FALSE(hud->getOperability());
    EXPECT_EQ(hud->getRound(), 1);
    EXPECT_EQ(roundShown(), "1");
    EXPECT_FALSE(hud->isMagicPanelOpen());
    EXPECT_EQ(hud->isAutoFight(), !stopAuto);
    auto* positions = hud->getArmyInfoPanel()->getPlayerList()->getDataProvider();
    // The overlay keeps its positions after a reset; they just hold no card, so code reading them
    // has to expect null.
    EXPECT_EQ(static_cast<ArmyInfoCardLIRVO*>(positions->at(0))->card, nullptr);
    // Ends the auto fight that reset(false) leaves running.
    hud->stopAutoFight();
  }
}

// The overlay is never opened here: a death reaches its data even while it is hidden.
TEST_F(BattleInfoPanelTest, TheOverlayLearnsTheArmyAndItsDeaths) {
  startBattle();
  hud->cardDead("e1");
  auto* enemy = static_cast<ArmyInfoCardLIRVO*>(hud->getArmyInfoPanel()->getEnemyList()->getDataProvider()->at(0));
  EXPECT_EQ(enemy->card->ucid, "e1");
  EXPECT_TRUE(enemy->getIsDead());
}

}  // namespace
