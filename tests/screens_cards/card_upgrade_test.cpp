/*
 * Checks which tab the power-up hub opens on, who is let in, and how its upgrade tab picks a
 * material, previews the result and applies the server's answer. The material is the state the
 * upgrade tests turn on: the automatic box, the chooser or a direct setMeterial sets it, and the
 * percentage, cost and button follow from it. An upgrade then uses that card up, and the box, left
 * on, puts in the next one. Answers are queued before the touch that sends the request, and the
 * effect has to finish before touch is checked.
 */
#include <algorithm>

#include "app/OvPanel.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/ViewUpdate.h"
#include "kit/OvButton.h"
#include "kit/OvCard.h"
#include "kit/OvList.h"
#include "kit/OvViewStack.h"
#include "kit/ToggleButtonBar.h"
#include "kit/UILoadingBarProxy.h"
#include "platform/ui/ImageView.h"
#include "screens/cards/CardAndCheckBoxLIR.h"
#include "screens/cards/CardPowerUpPanel.h"
#include "screens/cards/CardUpgradePanel.h"
#include "screens/cards/UpgradeMeterialChoosePanel.h"
#include "tests/screens_cards/PowerUpScreenTest.h"

namespace {

class CardUpgradeTest : public PowerUpScreenTest {
 protected:
  CardUpgradePanel* upgrade(CardPowerUpPanel* hub) {
    return dynamic_cast<CardUpgradePanel*>(hub->getSubPanel(CardPowerUpPanel::kUpgradeTab));
  }
  // Keeps the order of the array, so a comparison checks the sorting as well as the membership.
  // Each element must be a CardVO, as the cast is not checked.
  static std::vector<std::string> ucids(platform::Array* cards) {
    std::vector<std::string> ids;
    for (const auto& object : *cards) ids.push_back(dynamic_cast<CardVO*>(object.get())->ucid);
    return ids;
  }
  static UpgradeMeterialChoosePanel* chooserShown() {
    PopupManager* popups = PopupManager::getInstance();
    return dynamic_cast<UpgradeMeterialChoosePanel*>(popups->getLastPanelFromQueue(popups->getCurrentQueue()));
  }
  static void touchTab(CardPowerUpPanel* hub, int index) { touchAt(centreOf(hub->getTabBar()->getButtonAt(index))); }
};

TEST_F(CardUpgradeTest, TheHubOpensOnTheTabTheCardNeeds) {
  struct Case {
    const char* name;
    const char* knight;
    int tab;
    bool upgradeTab;
    const char* percentage;
  };
  // The knight's upgrade is complete at 10 and its quality at 5. At 10 with quality 2 the hub
  // turns to the quality tab and hides the upgrade button; with both at the top it goes back to
  // the upgrade tab, which then reads 100%.
  const Case cases[] = {
      {"upgrade under way", R"("qianghua":5,"qianghua_jindu":40)", CardPowerUpPanel::kUpgradeTab, true, "40%"},
      {"fully upgraded, quality to promote", R"("qianghua":10,"pinzhi":2)", CardPowerUpPanel::kQualityTab, false, ""},
      {"at the top of both", R"("qianghua":10,"pinzhi":5)", CardPowerUpPanel::kUpgradeTab, true, "100%"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    loginPowerUpPlayer(20, row.knight);
    CardPowerUpPanel* hub = openHub("21");
    ASSERT_TRUE(hub->isShowing());
    EXPECT_EQ(hub->getViewStack()->getSelectedIndex(), row.tab);
    EXPECT_EQ(hub->getTabBar()->getButtonAt(0)->isVisible(), row.upgradeTab);
    // The widgets below belong to the upgrade tab, so they are checked just for rows that open on
    // it.
    if (row.tab == CardPowerUpPanel::kUpgradeTab) {
      EXPECT_EQ(textOf("PercentageLabel"), row.percentage);
      // A full percentage stands for a finished upgrade: the notice replaces the costs and the
      // material slot is locked instead of empty.
      const bool finished = std::string(row.percentage) == "100%";
      EXPECT_EQ(isShown("UpgradeFinishNoti"), finished);
      EXPECT_EQ(isShown("CostPanel"), !finished);
      EXPECT_EQ(upgrade(hub)->getMeterialThumbnail()->getCardState(),
                finished ? CARD_STATUS::kLocked : CARD_STATUS::kEmpty);
    }
    hub->beforeHide();
    step();
  }
}

TEST_F(CardUpgradeTest, GatesOfTheHubAndItsHeroTabs) {
  // Below the skill level-up's level the hub itself is refused.
  loginPowerUpPlayer(7);
  // The returned hub is not used, as the opening is refused; the popup manager is asked for the
  // showing panel instead.
  openHub("21");
  EXPECT_EQ(PopupManager::getInstance()->getShowingPanel(kPanelCardPowerUp), nullptr);
  EXPECT_EQ(toasts(), Texts{"Opens at level 8"});

  // A monster card may not evolve or reincarnate; a hero may.
  loginPowerUpPlayer(20);
  CardPowerUpPanel* monster = openHub("24");
  touchTab(monster, CardPowerUpPanel::kStarTab);
  touchTab(monster, CardPowerUpPanel::kReincarnationTab);
  EXPECT_EQ(monster->getViewStack()->getSelectedIndex(), CardPowerUpPanel::kUpgradeTab);
  const Texts shown = toasts();
  // Each of the two refused touches toasts once. Counting this text leaves other toasts, such as
  // the level warning from above, out of the check.
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "Heroes only"), 2);
  monster->beforeHide();
  step();
  CardPowerUpPanel* hero = openHub("21");
  touchTab(hero, CardPowerUpPanel::kStarTab);
  EXPECT_EQ(hero->getViewStack()->getSelectedIndex(), CardPowerUpPanel::kStarTab);
}

TEST_F(CardUpgradeTest, MaterialsAreFreeMonsterCardsInTheirOrderAndTheAutomaticChoiceIsAFreshOne) {
  loginPowerUpPlayer();
  CardPowerUpPanel* hub = openHub("21");
  CardUpgradePanel* panel = upgrade(hub);
  // Not the knights (heroes), the stone (a material), nor 25 (in a team); star before level.
  EXPECT_EQ(ucids(panel->getCandidates()), (std::vector<std::string>{"23", "22", "24"}));

  touch("AutoSelectMeterial");
  ASSERT_NE(panel->getMeterial(), nullptr);
  EXPECT_EQ(panel->getMeterial()->ucid, "23");

  // Without a fresh card (level 1, star 3 at most, quality 1, upgrade 0) the box refuses.
  loginPowerUpPlayer(20, R"("qianghua":5)");
  // Raising 22 and 23 to level 2 is enough to leave no fresh card. 24 is left as it is and still
  // not taken, so it already fails one of the other conditions.
  for (const char* ucid : {"22", "23"}) card(ucid)->setLevel(2);
  hub->beforeHide();
  step();
  // The hub is opened anew after the levels were changed, so its choice is made from the changed
  // cards.
  CardUpgradePanel* other = upgrade(openHub("21"));
  touch("AutoSelectMeterial");
  EXPECT_EQ(other->getMeterial(), nullptr);
  EXPECT_EQ(toasts(), Texts{"No material"});
}

TEST_F(CardUpgradeTest, TheMaterialsRecordSetsTheCriticalImageTheProgressAndTheCost) {
  // Progress starts at 95, so even the one-star material's 10 goes past the end: 95 + 10 = 105 has
  // to read 100%, and four stars' 135 likewise.
  loginPowerUpPlayer(20, R"("qianghua":5,"qianghua_jindu":95)");
  CardUpgradePanel* panel = upgrade(openHub("21"));
  struct Case {
    int star;  // of the material: critical chance 4, 9, 20, 21; grow 10 per star
    const char* image;
    const char* percentage;
    const char* gold;
  };
  // The chances 4, 9, 20 and 21 fall into four bands. The last two are neighbours on either side
  // of a limit, so a limit moved by one would show the wrong image. The cost is 100 for each star.
  const Case cases[] = {{1, "crit_1.png", "100%", "100"},
                        {2, "crit_2.png", "100%", "200"},
                        {3, "crit_3.png", "100%", "300"},
                        {4, "crit_4.png", "100%", "400"}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.star);
    platform::Ref<CardAndCheckBoxLIRVO> material{CardAndCheckBoxLIRVO::create(card("22"))};
    // The star is set before the material is handed over, because the image, percentage and cost
    // checked below are those the panel shows for that star.
    material->star = row.star;
    panel->setMeterial(material.get());
    EXPECT_EQ(dynamic_cast<platform::ui::ImageView*>(find("CriticalChance"))->getTextureFile(), row.image);
    EXPECT_EQ(textOf("PercentageLabel"), row.percentage);
    // The bar is held at 100 like the label, not just the text.
    EXPECT_EQ(panel->getRedBar()->getValue(), 100);
    EXPECT_EQ(textOf("CostGoldTF"), row.gold);
  }
}

TEST_F(CardUpgradeTest, TooLittleGoldDisablesTheButtonUntilTheGoldComes) {
  loginPowerUpPlayer(20, R"("qianghua":5)", "[]", 250);
  CardUpgradePanel* panel = upgrade(openHub("21"));
  platform::Ref<CardAndCheckBoxLIRVO> material{CardAndCheckBoxLIRVO::create(card("24"))};
  material->star = 3;  // costs 300
  panel->setMeterial(material.get());
  EXPECT_TRUE(isShort("CostGoldTF"));
  EXPECT_FALSE(isActive("UpgradeBtn"));

  // Exactly the cost is enough, 300 for 300. The open panel has to follow the change of gold by
  // itself, as neither the hub nor the material is set again.
  player()->setGold(300);
  EXPECT_FALSE(isShort("CostGoldTF"));
  EXPECT_TRUE(isActive("UpgradeBtn"));
}

TEST_F(CardUpgradeTest, TheChooserSetsOrClearsTheMaterial) {
  loginPowerUpPlayer();
  CardUpgradePanel* panel = upgrade(openHub("21"));
  touch("Meterial");
  EXPECT_EQ(hubWindows(), (Texts{"38 in 38", "0 in 38"})) << "the chooser, in the power-up hub's queue";
  // A weak reference does not keep the chooser alive, so it turns null once the panel is
  // destroyed. An owning one would make the check after the touch impossible to pass.
  platform::Weak<UpgradeMeterialChoosePanel> chooser{chooserShown()};
  ASSERT_NE(chooser.get(), nullptr);
  // Lays the list out at once, so that the row exists and has its place before its centre is
  // touched.
  chooser.get()->getList()->doLayoutImmediately();
  touchAt(centreOf(chooser.get()->getList()->getListRender()->getRow(1)));
  step();
  EXPECT_EQ(chooser.get(), nullptr) << "closed and let go";
  ASSERT_NE(panel->getMeterial(), nullptr);
  // Row 1 is the second of the candidates 23, 22, 24. Its two stars add 20 to the progress, so 40%
  // becomes 60%.
  EXPECT_EQ(panel->getMeterial()->ucid, "22");
  EXPECT_EQ(textOf("PercentageLabel"), "60%");

  // Closing the chooser without a choice takes the material away.
  touch("Meterial");
  ASSERT_NE(chooserShown(), nullptr);
  touchAt(centreOf(chooserShown()->getChildByName("CloseButton")));
  EXPECT_EQ(panel->getMeterial(), nullptr);
  EXPECT_EQ(textOf("PercentageLabel"), "40%");
}

TEST_F(CardUpgradeTest, AnUpgradeAppliesTheAnswerAndAFailureChangesNothing) {
  loginPowerUpPlayer();
  CardUpgradePanel* panel = upgrade(openHub("21"));
  // Read before any upgrade, since the answers change this same card.
  const int attack = card("21")->getAttack();
  // The box stays on, so each upgrade takes the next fresh card.
  touch("AutoSelectMeterial");
  takeQueries();

  server.queueAnswer("11009", R"([{"o":11009,"status":4}])");
  Outcome failed = touchAndAwait("UpgradeBtn");
  // The automatic choice was 23, and it goes into the query as the card to be used up. After the
  // failure it must still be owned.
  EXPECT_EQ(failed.queries, Texts{"o=11009&uc1=21&uc2=23"});
  EXPECT_TRUE(failed.viewCodes.empty());
  EXPECT_NE(card("23"), nullptr);
  EXPECT_EQ(card("21")->getUpGrade(), 5);
  EXPECT_EQ(player()->getGold(), 1000);
  EXPECT_EQ(takeShownByEnvelope(), (Texts{"busy", "idle", "error 11009 4"}));

  struct Case {
    const char* name;
    const char* answer;
    int upgrade, progress;
    Texts shown;  // by the envelope, after the busy bar
  };
  // The rows build on each other, as the player is not logged in again: gold goes 1000, 900, 800
  // and the upgrade stays at 5, then reaches 6. After the plain answer the envelope reports status
  // 0; after the critical one it reports nothing.
  const Case cases[] = {
      {"plain",
       R"([{"o":11009,"status":0,"gold":900,"baoji":0,"uc":{"qianghua":5,"qianghua_jindu":50}}])",
       5,
       50,
       {"error 11009 0"}},
      {"critical",
       R"([{"o":11009,"status":0,"gold":800,"baoji":1,"uc":{"qianghua":6,"qianghua_jindu":50}}])",
       6,
       50,
       {}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // Clears the mark, so that finding it set below proves this round's upgrade set it and not the
    // round before.
    PanelWatcher::getInstance()->markDataUpdated("CardUp");
    // The id is copied before the touch, because the card is removed by the answer. In the second
    // round a filled slot also shows that the box chose again after the first material was gone.
    const std::string eaten = panel->getMeterial() ? panel->getMeterial()->ucid : "";
    ASSERT_FALSE(eaten.empty());
    server.queueAnswer("11009", row.answer);
    Outcome done = touchAndAwait("UpgradeBtn");
    // Lets the effect run to its end; touch is given back by then and is checked below.
    for (int i = 0; i < 5; ++i) step();
    EXPECT_EQ(card("21")->getUpGrade(), row.upgrade);
    EXPECT_EQ(card("21")->upgradeProgress, row.progress);
    EXPECT_EQ(card(eaten), nullptr);
    // Other codes may come along, but the power-up update has to be sent exactly once.
    EXPECT_EQ(std::count(done.viewCodes.begin(), done.viewCodes.end(), kViewUpdateCardPowerUp4), 1);
    EXPECT_TRUE(PanelWatcher::getInstance()->hasDataChanged("CardUp"));
    Texts shown = takeShownByEnvelope();
    // The busy bar's texts are dropped, which leaves what the row expects.
    shown.erase(
        std::remove_if(shown.begin(), shown.end(), [](const std::string& s) { return s == "busy" || s == "idle"; }),
        shown.end());
    EXPECT_EQ(shown, row.shown);
    EXPECT_TRUE(layer()->isTouchEnabled()) << "the effect gives touch back";
  }
  EXPECT_EQ(player()->getGold(), 800);
  EXPECT_GT(card("21")->getAttack(), attack);
}

}  // namespace
