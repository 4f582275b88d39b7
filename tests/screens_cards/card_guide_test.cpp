// The card screens' tutorial steps played through the tutorial engine: the army screen and its team editor, and the
// package leading into the power-up hub and each of its tabs. Each step points at the widget its screen names (or
// shows the pointer there), the tap moves on and does what the widget does, and the section is saved once at its end.

#include "kit/ItemView.h"
#include "kit/OvButton.h"
#include "kit/OvCard.h"
#include "kit/OvList.h"
#include "kit/OvViewStack.h"
#include "kit/ToggleButtonBar.h"
#include "platform/Touch.h"
#include "screens/cards/ArmyLayer.h"
#include "screens/cards/CardAndCheckBoxLIR.h"
#include "screens/cards/CardConfigLayer.h"
#include "screens/cards/CardEvolutionPanel.h"
#include "screens/cards/CardListPanel.h"
#include "screens/cards/CardListPanelLIR.h"
#include "screens/cards/CardPowerUpPanel.h"
#include "screens/cards/CardUpgradePanel.h"
#include "screens/cards/PlayerPackagePanel.h"
#include "screens/cards/UpgradeMeterialChoosePanel.h"
#include "support/screen/GuideSteps.h"
#include "tests/screens_cards/PowerUpScreenTest.h"

namespace {

using platform::ui::Widget;

class CardGuideTest : public GuideStepTest<PowerUpScreenTest> {
 protected:
  static ArmyLayer* army() { return dynamic_cast<ArmyLayer*>(hub()->getKeptPanel(kPanelArmy)); }
  static CardConfigLayer* editor() { return showing<CardConfigLayer>(kPanelCardConfig); }
  static PlayerPackagePanel* package() {
    return dynamic_cast<PlayerPackagePanel*>(hub()->getKeptPanel(kPanelPlayerPackage));
  }
  static CardPowerUpPanel* powerUp() { return showing<CardPowerUpPanel>(kPanelCardPowerUp); }
  static Widget* tab(int index) { return powerUp() ? powerUp()->getTabBar()->getButtonAt(index) : nullptr; }
  static OvPanel* subPanel(int index) { return powerUp() ? powerUp()->getSubPanel(index) : nullptr; }
  static Widget* inSubPanel(int index, const char* name) {
    OvPanel* panel = subPanel(index);
    return panel ? panel->getChildByName(name) : nullptr;
  }
  static UpgradeMeterialChoosePanel* chooser() {
    PopupManager* popups = PopupManager::getInstance();
    return dynamic_cast<UpgradeMeterialChoosePanel*>(popups->getLastPanelFromQueue(popups->getCurrentQueue()));
  }
  static Widget* firstCheckBox(OvList* list) {
    if (!list) return nullptr;
    auto* row = dynamic_cast<CardAndCheckBoxLIR*>(list->getListRender()->getRow(0));
    return row ? row->getCheckBox() : nullptr;
  }

  // The step shows the pointer at the widget; any touch moves on.
  void playPointerStep(std::size_t index, Widget* widget) {
    SCOPED_TRACE("pointer step " + std::to_string(index + 1));
    ASSERT_EQ(stepIndex(), static_cast<int>(index));
    expectPointerAt(widget, index);
    touchAt({5, 5});
    this->settle();
  }
};

// The army screen leads into the team editor at an empty position; the editor points at a card's box, passes over a
// position that is empty, points at a position whose card it frees, and saves the team at its close button.
TEST_F(CardGuideTest, TheArmyScreenAndTheTeamEditorLeadThroughATeamChange) {
  loginPowerUpPlayer();
  server.queueAnswer("10003", R"([{"o":10003,"status":0,"group":{"tid":0,"ucids":["21","24"]}}])");
  const std::vector<GuideStep> steps = {
      {"ArmyLayer", 1, "2", "", [] { return army()->getPosition(2); }},
      {"CardConfigLayer", 1, "24", "", [] { return firstCheckBox(editor()->getList()); }},
      {"CardConfigLayer", 3, "3"},
      {"CardConfigLayer", 3, "1", "", [] { return editor()->getPosition(1); }},
      {"CardConfigLayer", 2, "", "closeBtn"},
      {"ArmyLayer", 2, "", "BackButton"},
  };
  startSection(steps);
  showHub();
  EXPECT_EQ(guide()->getPauseTag(), kGuideWaitForComponent) << "the army screen is not open yet";
  touchWidget(hub()->getButtonWidget("ArmyButton"));
  playStep(steps, 0);
  ASSERT_NE(editor(), nullptr);
  // The step after the box's points at an empty position: the editor passes over it at once.
  playStep(steps, 1);
  EXPECT_EQ(editor()->getWorkingTeam()[2], "24") << "the box's card took the first free position";
  playStep(steps, 3);
  EXPECT_EQ(editor()->getWorkingTeam()[1], "0");
  playStep(steps, 4);
  EXPECT_EQ(takeQueries(), Texts{"o=10003&groupId=0&ucids=21,24&usids=-1"});
  EXPECT_EQ(editor(), nullptr);
  playStep(steps, 5);
  expectSavedOnce();
}

// A card held down in the editor's list moves the tutorial on, and picks no card.
TEST_F(CardGuideTest, ACardHeldDownInTheEditorMovesTheTutorialOn) {
  loginPowerUpPlayer();
  const std::vector<GuideStep> steps = {
      {"CardConfigLayer", 1, "24", "", [] { return firstCheckBox(editor()->getList()); }},
      {"CardConfigLayer", 2, "", "closeBtn"},
  };
  startSection(steps);
  showHub();
  open(CardConfigLayer::create(-1), kPanelCardConfig);
  ASSERT_EQ(stepIndex(), 0);
  const std::vector<std::string> team = editor()->getWorkingTeam();
  auto* touches = platform::TouchDispatcher::getInstance();
  const platform::Point box = centreOf(firstCheckBox(editor()->getList()));
  touches->touchBegan(box);
  step(0.3f);
  EXPECT_EQ(stepIndex(), 0) << "not held long enough yet";
  step(0.3f);
  EXPECT_EQ(stepIndex(), 1);
  touches->touchEnded(box);
  step();
  EXPECT_EQ(editor()->getWorkingTeam(), team);
  EXPECT_FALSE(dynamic_cast<platform::ui::CheckBox*>(firstCheckBox(editor()->getList()))->getSelectedState());
  playStep(steps, 1);
  expectSavedOnce();
}

// The package points at a card's power-up button; the power-up hub then selects and points at its tabs, and each tab
// shows its own steps: the skill level-up's button and the points it costs, the evolution's item and button, the
// reincarnation's new HP growth and button, the upgrade's material (through the chooser) and button, whose effect the
// tutorial waits for. The hub closes, and the package points at its item tab and its close button.
TEST_F(CardGuideTest, ThePackageLeadsIntoThePowerUpHubAndThroughEachOfItsTabs) {
  loginPowerUpPlayer();
  // The reincarnation's texts keep their size whatever they show, as the pointer is put before they are filled.
  LayoutBuilder rebirth("Layout", "Rebirth");
  rebirth.size(640, 860).child(box("Layout", "Card", 20, 600, 100, 100));
  for (const char* name : {"ZS_Word", "NewQuality_0", "OrigiQuality", "NewQuality", "OrigiATK", "NewATK", "OrigiHP",
                           "NewHP", "cardname1", "cardname2", "newcardname"}) {
    rebirth.child(label(name, 0, 400).set("ignoreSize", false));
  }
  for (int n = 1; n <= 5; ++n) rebirth.child(box("Layout", "XHCard_" + std::to_string(n), n * 105, 250, 100, 100));
  rebirth.child(box("Layout", "newcard", 500, 600, 100, 100)).child(button("UpgradeBtn", 400, 50));
  writeLayout("_po_cardZhuanShen.json", rebirth);
  const std::vector<GuideStep> steps = {
      {"PlayerPackagePanel", 1, "21", "",
       [] {
         auto* row = dynamic_cast<CardListPanelLIR*>(package()->getCardList()->getItemRenderByIndex(0));
         return row ? static_cast<Widget*>(row->getPowerUpButton()) : nullptr;
       }},
      {"CardPowerUpPanel", 1, "1"},
      {"CardSkillUpPanel", 1, "", "", [] { return inSubPanel(CardPowerUpPanel::kSkillTab, "UpdateButton"); }},
      {"CardSkillUpPanel", 2, "", "", {}, true},
      {"CardPowerUpPanel", 2, "2", "", [] { return tab(CardPowerUpPanel::kStarTab); }},
      {"CardEvolutionPanel", 1, "", "", {}, true},
      {"CardEvolutionPanel", 2, "", "", {}, true},
      {"CardPowerUpPanel", 2, "4", "", [] { return tab(CardPowerUpPanel::kReincarnationTab); }},
      {"CardReincarnationPanel", 1, "", "", {}, true},
      {"CardReincarnationPanel", 2, "", "", {}, true},
      {"CardPowerUpPanel", 2, "0", "", [] { return tab(CardPowerUpPanel::kUpgradeTab); }},
      {"CardUpgradePanel", 1, "", "", [] { return inSubPanel(CardPowerUpPanel::kUpgradeTab, "Meterial"); }},
      {"UpgradeMeterialChoosePanel", 1, "", "", [] { return firstCheckBox(chooser()->getList()); }},
      {"CardUpgradePanel", 2, "", "", [] { return inSubPanel(CardPowerUpPanel::kUpgradeTab, "UpgradeBtn"); }},
      {"CardUpgradePanel", 3},
      {"CardPowerUpPanel", 3, "", "", [] { return powerUp()->getChildByName("CloseButton"); }},
      {"PlayerPackagePanel", 2, "", "ItemsButton"},
      {"PlayerPackagePanel", 4, "", "", [] { return package()->getChildByName("CloseButton"); }},
  };
  server.queueAnswer("11013", R"([{"o":11013,"status":0,"sp":1,"subid":"1002","gold":800,"spoint":3}])");
  server.queueAnswer("11009",
                     R"([{"o":11009,"status":0,"gold":700,"baoji":0,"uc":{"qianghua":5,"qianghua_jindu":60}}])");
  startSection(steps);
  showHub();
  touchWidget(hub()->getButtonWidget("CardDebrisButton"));
  playStep(steps, 0);
  ASSERT_NE(powerUp(), nullptr);
  // The hub's first step selects the skill tab and moves on by itself.
  EXPECT_EQ(powerUp()->getViewStack()->getSelectedIndex(), CardPowerUpPanel::kSkillTab);
  playStep(steps, 2);
  EXPECT_EQ(takeQueries(), Texts{"o=11013&uc=21&subid=1001"});
  playPointerStep(3, inSubPanel(CardPowerUpPanel::kSkillTab, "Word_13"));
  playStep(steps, 4);
  playPointerStep(5, dynamic_cast<CardEvolutionPanel*>(subPanel(CardPowerUpPanel::kStarTab))->getFirstItem());
  playPointerStep(6, inSubPanel(CardPowerUpPanel::kStarTab, "XJButton"));
  playStep(steps, 7);
  playPointerStep(8, inSubPanel(CardPowerUpPanel::kReincarnationTab, "NewHP"));
  playPointerStep(9, inSubPanel(CardPowerUpPanel::kReincarnationTab, "UpgradeBtn"));
  playStep(steps, 10);
  playStep(steps, 11);
  ASSERT_NE(chooser(), nullptr);
  playStep(steps, 12);
  auto* upgrade = dynamic_cast<CardUpgradePanel*>(subPanel(CardPowerUpPanel::kUpgradeTab));
  ASSERT_NE(upgrade->getMeterial(), nullptr);
  const std::string material = upgrade->getMeterial()->ucid;
  playStep(steps, 13);
  EXPECT_EQ(takeQueries(), Texts{"o=11009&uc1=21&uc2=" + material});
  // The effect step holds the tutorial until the effect is over.
  for (int i = 0; i < 5 && stepIndex() == 14; ++i) step();
  playStep(steps, 15);
  EXPECT_EQ(powerUp(), nullptr);
  playStep(steps, 16);
  EXPECT_EQ(package()->getViewStack()->getSelectedIndex(), 1);
  playStep(steps, 17);
  EXPECT_FALSE(package()->isShowing());
  expectSavedOnce();
  takeProblems();  // the item icons are not among the test's files
}

}  // namespace
