/*
 * Drives the skill and reincarnation tabs of the card power-up hub by touch and checks what the
 * player's data, the widgets and the sent queries look like afterwards. A test logs a player in,
 * adjusts the model, opens the hub on a tab and, where a request is involved, queues the server's
 * answer before the touch that sends it. The login has to come before the hub is opened, because
 * the panels show the cards of the player logged in. What the fixture has recorded is emptied by
 * the take calls, so a check made after one sees just what came since.
 */
#include <algorithm>

#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/SkillVO.h"
#include "data/ViewUpdate.h"
#include "kit/ItemView.h"
#include "kit/OvButton.h"
#include "kit/OvCard.h"
#include "kit/OvViewStack.h"
#include "kit/ToggleButtonBar.h"
#include "screens/cards/CardPowerUpPanel.h"
#include "screens/cards/CardReincarnationPanel.h"
#include "screens/cards/CardSkillUpPanel.h"
#include "tests/screens_cards/PowerUpScreenTest.h"

namespace {

class CardSkillRebirthTest : public PowerUpScreenTest {
 protected:
  // The same index picks the button in the tab bar and the page in the view stack, so the two must
  // keep one order. A refused tab fails the expectation but does not stop the test, and the hub is
  // still returned.
  CardPowerUpPanel* openTab(const std::string& ucid, int tab) {
    CardPowerUpPanel* hub = openHub(ucid);
    touchAt(centreOf(hub->getTabBar()->getButtonAt(tab)));
    EXPECT_EQ(hub->getViewStack()->getSelectedIndex(), tab);
    return hub;
  }
  static std::string skillAt(const CardVO* card, int position) {
    return card->getSkills()->at<SkillVO>(position)->subid;
  }
  // Repeated codes are kept, so comparing the result with a one-element vector also proves that
  // the update was sent once and not twice.
  static std::vector<int> onlyPowerUp(const std::vector<int>& codes) {
    std::vector<int> kept;
    std::copy_if(codes.begin(), codes.end(), std::back_inserter(kept),
                 [](int code) { return code == kViewUpdateCardPowerUp4; });
    return kept;
  }
  // Gives null when the newest panel of the current queue is of another type, which lets a test
  // check that no tips were opened.
  static CardReincarnationTipsPanel* tips() {
    PopupManager* popups = PopupManager::getInstance();
    return dynamic_cast<CardReincarnationTipsPanel*>(popups->getLastPanelFromQueue(popups->getCurrentQueue()));
  }
};

TEST_F(CardSkillRebirthTest, TheSelectedSkillsNextLevelSetsTheCostsAndTheButton) {
  struct Case {
    const char* name;
    int skill;  // the view touched, from 1
    int level, points, gold;
    bool enabled, levelShort, pointsShort, goldShort;
  };
  // Slash2 needs card level 2, 5 points and 200 gold; Guard20 needs card level 20 with the same
  // points and gold. Each refused row misses a single condition by one: 19 of 20, 4 of 5, 199 of
  // 200. So a mark on the wrong text, or a comparison off by one, shows up in its row.
  const Case cases[] = {
      {"all met", 1, 10, 8, 1000, true, false, false, false},
      {"card level 19 for a level-20 skill", 2, 19, 8, 1000, false, true, false, false},
      {"too few points", 1, 10, 4, 1000, false, false, true, false},
      {"too little gold", 1, 10, 8, 199, false, false, false, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    loginPowerUpPlayer(20, R"("qianghua":5)", "[]", row.gold);
    // Level and points are set on the model after the login and before the hub opens, so the panel
    // starts from this row's values.
    card("21")->setLevel(row.level);
    player()->setCardSkillPoint(row.points);
    CardPowerUpPanel* hub = openTab("21", CardPowerUpPanel::kSkillTab);
    auto* panel = dynamic_cast<CardSkillUpPanel*>(hub->getSubPanel(CardPowerUpPanel::kSkillTab));
    touchAt(centreOf(panel->getSkillView(row.skill - 1)));
    EXPECT_EQ(panel->getSelectedPosition(), row.skill - 1);
    EXPECT_EQ(textOf("Word_1"), row.skill == 1 ? "Slash1" : "Guard1");
    EXPECT_EQ(textOf("Word_3"), row.skill == 1 ? "Slash2" : "Guard20");
    // The card level asked for belongs to the next skill level, not the present one, and so
    // changes with the skill touched; points and gold are the same for both skills.
    EXPECT_EQ(textOf("Word_15"), row.skill == 1 ? "2" : "20");
    EXPECT_EQ(textOf("Word_13"), "5");
    EXPECT_EQ(textOf("Word_14"), "200");
    EXPECT_EQ(isShort("Word_15"), row.levelShort);
    EXPECT_EQ(isShort("Word_13"), row.pointsShort);
    EXPECT_EQ(isShort("Word_14"), row.goldShort);
    EXPECT_EQ(isActive("UpdateButton"), row.enabled);
    EXPECT_TRUE(isShown("CostPanel"));
    EXPECT_FALSE(isShown("SkillFinishNoti"));
    // The next round logs in again and opens its own hub, so this one is closed first.
    hub->beforeHide();
    step();
  }
}

TEST_F(CardSkillRebirthTest, ALevelUpReplacesTheSkillAndReachesTheTopAndAFailureChangesNothing) {
  loginPowerUpPlayer();
  CardPowerUpPanel* hub = openTab("21", CardPowerUpPanel::kSkillTab);
  auto* panel = dynamic_cast<CardSkillUpPanel*>(hub->getSubPanel(CardPowerUpPanel::kSkillTab));
  EXPECT_EQ(panel->getSelectedPosition(), 0);
  takeQueries();
  takeShownByEnvelope();

  // The answer has to be queued before the touch, since the touch is what sends the request.
  server.queueAnswer("11013", R"([{"o":11013,"status":7}])");
  Outcome failed = touchAndAwait("UpdateButton");
  EXPECT_EQ(failed.queries, Texts{"o=11013&uc=21&subid=1001"});
  EXPECT_EQ(skillAt(card("21"), 0), "1001");
  EXPECT_EQ(player()->getGold(), 1000);
  EXPECT_EQ(player()->getCardSkillPoint(), 8);
  EXPECT_TRUE(onlyPowerUp(failed.viewCodes).empty());
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 11013 7"}));

  // The answer carries the new totals, not differences: 1000 - 200 = 800 gold and 8 - 5 = 3
  // points. Its "sp" counts from 1, so 1 is the skill at position 0.
  server.queueAnswer("11013", R"([{"o":11013,"status":0,"sp":1,"subid":"1002","gold":800,"spoint":3}])");
  Outcome done = touchAndAwait("UpdateButton");
  EXPECT_EQ(skillAt(card("21"), 0), "1002");
  EXPECT_EQ(player()->getGold(), 800);
  EXPECT_EQ(player()->getCardSkillPoint(), 3);
  EXPECT_EQ(onlyPowerUp(done.viewCodes), std::vector<int>{kViewUpdateCardPowerUp4});
  // A success is reported too, with status 0. The failure's texts were taken above, so these three
  // belong to the second request alone.
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 11013 0"}));
  // Slash2 is the top level.
  EXPECT_EQ(textOf("Word_1"), "Slash2");
  EXPECT_EQ(textOf("SkillPointTF"), "3");
  EXPECT_FALSE(isShown("CostPanel"));
  EXPECT_TRUE(isShown("SkillFinishNoti"));
  // With no next level there is no name to show, and the notice takes the place of the costs.
  EXPECT_EQ(textOf("Word_3"), "");
  EXPECT_FALSE(isActive("UpdateButton"));
}

TEST_F(CardSkillRebirthTest, TheMergedCardTakesTheBetterOfBoth) {
  loginPowerUpPlayer();
  struct Case {
    const char* name;
    int quality, upgrade, otherQuality, otherUpgrade;
    int mergedQuality, mergedUpgrade;
  };
  // Quality and upgrade travel as a pair. With 3/7 against 4/2 the result is 4/2 and not 4/7: the
  // higher quality wins and brings its own, lower upgrade. The upgrades are compared just when the
  // qualities are equal, as in 3/7 against 3/2.
  const Case cases[] = {
      {"the material's quality is higher", 3, 7, 4, 2, 4, 2},
      {"the card's quality is higher", 4, 2, 3, 7, 4, 2},
      {"equal qualities", 3, 7, 3, 2, 3, 7},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // Clones are used because the row overwrites quality, upgrade and more, which would otherwise
    // carry over to the player's own cards and the next row.
    platform::Ref<CardVO> knight{card("21")->clone()};
    platform::Ref<CardVO> other{card("27")->clone()};
    knight->setQuality(row.quality);
    knight->setUpGrade(row.upgrade);
    knight->setReincarnation(2);
    other->setQuality(row.otherQuality);
    other->setUpGrade(row.otherUpgrade);
    other->setReincarnation(3);
    other->star = 4;
    other->setSkill(0, "1002");
    platform::Ref<CardVO> merged{CardReincarnationPanel::mergedCard(knight.get(), other.get())};
    EXPECT_EQ(merged->getQuality(), row.mergedQuality);
    EXPECT_EQ(merged->getUpGrade(), row.mergedUpgrade);
    EXPECT_EQ(merged->star, 4);
    EXPECT_EQ(merged->getLevel(), 10);
    // Reincarnations are added, 2 + 3 = 5, where quality and upgrade are chosen from one side.
    EXPECT_EQ(merged->getReincarnation(), 5);
    EXPECT_EQ(skillAt(merged.get(), 0), "1002") << "raised to the material's level";
    EXPECT_EQ(skillAt(merged.get(), 1), "1101");
    // mergedCard must build a new card: if it changed its first argument, a mere preview would
    // already raise the player's card.
    EXPECT_EQ(skillAt(knight.get(), 0), "1001") << "the card itself is untouched";
  }
}

TEST_F(CardSkillRebirthTest, ThePreviewTakesTheLeastGrownCandidateOrShowsWhatIsMissing) {
  // Two further knights: 28 reborn once, 29 of two stars.
  loginPowerUpPlayer(20, R"("qianghua":5)", "[]", 1000,
                     R"(,{"ucid":"28","cid":"100","zhuansheng":1,"star":1},{"ucid":"29","cid":"100","star":2})");
  CardPowerUpPanel* hub = openTab("21", CardPowerUpPanel::kReincarnationTab);
  auto* panel = dynamic_cast<CardReincarnationPanel*>(hub->getSubPanel(CardPowerUpPanel::kReincarnationTab));
  ASSERT_NE(panel->getMeterial(), nullptr);
  // 28 has fewer stars than 29 but was reborn once, so the choice of 29 shows that reincarnation
  // is compared before stars.
  EXPECT_EQ(panel->getMeterial()->ucid, "29");
  // Neither card has been reborn, yet the preview goes from 0 to 1: the rebirth itself counts as
  // one.
  EXPECT_EQ(textOf("ZS_Word"), "0");
  EXPECT_EQ(textOf("NewQuality_0"), "1");
  EXPECT_TRUE(isActive("UpgradeBtn"));
  EXPECT_FALSE(isShown("bg_1"));
  hub->beforeHide();
  step();

  // Alone of its template: a greyed template in the slot and nothing to send.
  loginPowerUpPlayer();
  CardFunction::getInstance()->DeleteCard("27");
  hub = openTab("21", CardPowerUpPanel::kReincarnationTab);
  panel = dynamic_cast<CardReincarnationPanel*>(hub->getSubPanel(CardPowerUpPanel::kReincarnationTab));
  EXPECT_EQ(panel->getMeterial(), nullptr);
  EXPECT_FALSE(isActive("UpgradeBtn"));
  // No owned card fills the slot, so the expected name comes from a card created from template 100
  // for the comparison.
  EXPECT_EQ(textOf("cardname2"), CardVO::create("100")->getFullName());
  EXPECT_EQ(find("XHCard_1")->getChildren().size(), 1u);
  hub->beforeHide();
  step();

  // At the top level everything new reads MAX.
  loginPowerUpPlayer(20, R"("qianghua":5,"zhuansheng":50)");
  openTab("21", CardPowerUpPanel::kReincarnationTab);
  for (const char* name : {"NewQuality_0", "NewQuality", "NewATK", "NewHP"}) EXPECT_EQ(textOf(name), "MAX") << name;
  EXPECT_TRUE(isShown("bg_1"));
  EXPECT_FALSE(isActive("UpgradeBtn"));
}

TEST_F(CardSkillRebirthTest, AReincarnationAppliesTheAnswerThenComparesBeforeAndAfter) {
  loginPowerUpPlayer();
  openTab("21", CardPowerUpPanel::kReincarnationTab);
  takeQueries();
  takeShownByEnvelope();

  server.queueAnswer("11016", R"([{"o":11016,"status":9}])");
  Outcome failed = touchAndAwait("UpgradeBtn");
  EXPECT_EQ(failed.queries, Texts{"o=11016&uc=21&uc2=27"});
  EXPECT_EQ(card("21")->getReincarnation(), 0);
  EXPECT_NE(card("27"), nullptr);
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 11016 9"}));
  // After a success the tips come up with a delay. The same 0.6 is waited here, so that null means
  // they are not coming rather than not yet there.
  step(0.6f);
  EXPECT_EQ(tips(), nullptr);

  // "del" names the card that was used up and "uc" holds the resulting fields of the card that
  // stays; both must be applied.
  server.queueAnswer("11016", R"([{"o":11016,"status":0,"del":"27","uc":{"zhuansheng":1,"level":10,"qianghua":5,
                                  "pinzhi":2,"star":3,"skill1":"1002","skill2":"1101","skill3":"2001"}}])");
  Outcome done = touchAndAwait("UpgradeBtn");
  EXPECT_EQ(card("21")->getReincarnation(), 1);
  EXPECT_EQ(card("21")->getQuality(), 2);
  EXPECT_EQ(skillAt(card("21"), 0), "1002");
  EXPECT_EQ(card("27"), nullptr);
  EXPECT_EQ(onlyPowerUp(done.viewCodes), std::vector<int>{kViewUpdateCardPowerUp4});
  EXPECT_TRUE(PanelWatcher::getInstance()->hasDataChanged("CardUp"));
  EXPECT_FALSE(layer()->isTouchEnabled()) << "during the effect";
  // The effect has to run out before the tips appear and the layer takes touches again, hence the
  // delay and the two further steps.
  step(0.6f);
  step();
  step();
  ASSERT_NE(tips(), nullptr);
  // By now card 21 already holds the new values, so the old ones shown here must have been kept
  // from before the answer was applied.
  EXPECT_EQ(tips()->textOf("ZS_Word"), "0");
  EXPECT_EQ(tips()->textOf("NewZS"), "1");
  EXPECT_EQ(tips()->textOf("OrigiQuality"), "0");
  EXPECT_EQ(tips()->textOf("NewQuality"), "100");
  EXPECT_EQ(tips()->textOf("NewCardATK"), std::to_string(card("21")->getAttack()));
  EXPECT_TRUE(layer()->isTouchEnabled());
}

}  // namespace
