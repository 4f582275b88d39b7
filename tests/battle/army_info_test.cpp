/*
 * Drives the army overlay that the HUD owns and compares what it shows with expected texts. The
 * fixture takes the overlay from the HUD and makes it visible; all tests but the last then call
 * fill() to give it two small armies and a spell. A selection is made either by a touch on an icon
 * or by calling onCardClicked() directly, and details() turns the resulting rows into strings. The
 * data behind a position and its rendered row are read separately, so a test can check the one
 * against the other.
 */
#include "HudTest.h"

namespace {

// The overlay as the HUD holds it, shown over the battle.
class ArmyInfomationPanelTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    overlay = hud->getArmyInfoPanel();
    // A fatal failure in SetUp keeps the test body from running, so the tests use overlay without
    // checking it again.
    ASSERT_NE(overlay, nullptr);
    overlay->setVisible(true);
  }

  // Four own cards, one enemy and a spell.
  void fill() {
    // A card made without a third argument ends up in the player's list; "e1" below passes 2 and
    // ends up in the enemy's. The second number of each buff returns in the detail text: 2 and 1
    // give "Burn(2)Stun(1)".
    CardVO* knight = card("100", "k1");
    knight->addBuff(40, 2);
    knight->addBuff(41, 1);
    // "e1" stands between the own cards, so the split has to go by side and still keep the own
    // cards in their order.
    platform::Array* cards = platform::Array::create(
        {knight, card("200", "e1", 2), card("200", "a2"), card("200", "a3"), card("200", "a4")});
    overlay->setArmy(cards, platform::Array::create({spell("2001", 1)}));
    step();
  }

  static ArmyInfoCardLIR* position(OvList* list, int index) {
    return dynamic_cast<ArmyInfoCardLIR*>(list->getListRender()->getRow(index));
  }
  static ArmyInfoCardLIRVO* entry(OvList* list, int index) {
    return static_cast<ArmyInfoCardLIRVO*>(list->getDataProvider()->at(index));
  }
  // A missing child counts as not shown, so a false result alone does not prove that the mark
  // exists; other checks expect the same marks to be shown.
  static bool markShown(OvListItemRender* row, const char* mark) {
    const platform::ui::Widget* widget = row->getChildByName(mark);
    return widget && widget->isVisible();
  }

  // What the detail list shows, a text per row.
  Texts details() const {
    Texts shown;
    OvList* list = overlay->getDetailList();
    for (int i = 0; i < list->getListRender()->getRowCount(); ++i) {
      OvListItemRender* row = list->getListRender()->getRow(i);
      std::string text;
      for (const char* name : {"NameTF", "LvTF", "ATKTF", "HPTF", "SkillNameTF", "SkillDesTF", "MagicNameTF",
                               "MagicLvTF", "CDTF", "MagicDesTF", "BuffTF"}) {
        if (auto* label = dynamic_cast<platform::ui::Label*>(row->getChildByName(name))) {
          // A row lacks some of these labels and they are skipped, while a label that exists but
          // is empty still adds its separator, as in "Fire1||0|Burns".
          text += (text.empty() ? "" : "|") + label->getText();
        }
      }
      shown.push_back(text);
    }
    return shown;
  }

  ArmyInfomationPanel* overlay = nullptr;
};

TEST_F(ArmyInfomationPanelTest, SplitsTheArmiesIntoTheirSixPositions) {
  fill();
  OvList* own = overlay->getPlayerList();
  OvList* enemy = overlay->getEnemyList();
  ASSERT_EQ(own->getDataProvider()->count(), 6);
  ASSERT_EQ(enemy->getDataProvider()->count(), 6);
  Texts owned;
  // The list keeps six entries however few cards there are; a free one has a null card and is
  // written as "-".
  for (int i = 0; i < 6; ++i) owned.push_back(entry(own, i)->card ? entry(own, i)->card->ucid : "-");
  EXPECT_EQ(owned, (Texts{"k1", "a2", "a3", "a4", "-", "-"}));
  EXPECT_EQ(entry(enemy, 0)->card->ucid, "e1");
  EXPECT_EQ(entry(enemy, 1)->card, nullptr);
  // The empty positions take no touch.
  EXPECT_TRUE(position(own, 0)->getIcon()->isTouchEnabled());
  EXPECT_FALSE(position(own, 4)->getIcon()->isTouchEnabled());
  EXPECT_FALSE(position(own, 5)->getIcon()->isTouchEnabled());
  // Calling the handler directly gets round the disabled touch: even then an empty position must
  // bring up no details.
  overlay->onCardClicked(position(own, 4));
  EXPECT_EQ(details(), Texts());
}

TEST_F(ArmyInfomationPanelTest, ACardShowsItsValuesSkillsAndBuffs) {
  fill();
  ArmyInfoCardLIR* knight = position(overlay->getPlayerList(), 0);
  touchAt(centreOf(knight->getIcon()));
  EXPECT_EQ(details(), (Texts{"Knight|1|100|200", "Slash1|Cuts", "Slash2|Cuts more", "Burn(2)Stun(1)"}));
  EXPECT_TRUE(markShown(knight, "SelectedIndicator"));

  // Touching it again keeps the very same rows.
  const platform::Ref<platform::Array> rows{overlay->getDetailList()->getDataProvider()};
  touchAt(centreOf(knight->getIcon()));
  // The reference held in rows keeps the first array alive, so a rebuilt one could not land on the
  // same address and pass for it.
  EXPECT_EQ(overlay->getDetailList()->getDataProvider(), rows.get());
  EXPECT_TRUE(markShown(knight, "SelectedIndicator"));
}

TEST_F(ArmyInfomationPanelTest, ASpellShowsItsTextAndTakesTheSelection) {
  fill();
  ArmyInfoCardLIR* knight = position(overlay->getPlayerList(), 0);
  overlay->onCardClicked(knight);
  OvListItemRender* fire = overlay->getMagicList()->getListRender()->getRow(0);
  touchAt(centreOf(fire->getChildByName("Icon")));
  EXPECT_EQ(details(), Texts{"Fire1||0|Burns"});
  EXPECT_TRUE(markShown(fire, "SelectedIndicator"));
  EXPECT_FALSE(markShown(knight, "SelectedIndicator"));
  EXPECT_EQ(textOf("NameTF"), "Fire1");
}

TEST_F(ArmyInfomationPanelTest, MarksTheDeadOfEitherArmy) {
  fill();
  overlay->setCardDead("e1", true);
  // A code that no card has must change nothing; the count over all twelve positions below would
  // show a stray mark.
  overlay->setCardDead("nobody", true);
  EXPECT_TRUE(markShown(position(overlay->getEnemyList(), 0), "DeadMark"));
  int dead = 0;
  for (OvList* list : {overlay->getPlayerList(), overlay->getEnemyList()}) {
    for (int i = 0; i < 6; ++i) dead += entry(list, i)->getIsDead() ? 1 : 0;
  }
  EXPECT_EQ(dead, 1);
  overlay->setCardDead("e1", false);
  EXPECT_FALSE(markShown(position(overlay->getEnemyList(), 0), "DeadMark"));
}

TEST_F(ArmyInfomationPanelTest, ClearEmptiesEverything) {
  fill();
  // A dead mark and a selection are set first, so that clear() has both to remove.
  overlay->setCardDead("k1", true);
  overlay->onCardClicked(position(overlay->getPlayerList(), 0));
  overlay->clear();
  for (OvList* list : {overlay->getPlayerList(), overlay->getEnemyList()}) {
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(entry(list, i)->card, nullptr);
      EXPECT_FALSE(entry(list, i)->getIsDead());
      EXPECT_FALSE(position(list, i)->getIcon()->isTouchEnabled());
    }
  }
  EXPECT_EQ(overlay->getMagicList()->getDataProvider()->count(), 0);
  EXPECT_EQ(details(), Texts());
  EXPECT_EQ(overlay->getSelectedElement(), nullptr);
}

TEST_F(ArmyInfomationPanelTest, ANewArmyStartsUnselected) {
  fill();
  overlay->onCardClicked(position(overlay->getPlayerList(), 1));
  // The next wave puts another card on the position selected before; touching it shows that card.
  overlay->setArmy(platform::Array::create({card("200", "x1"), card("100", "x2")}), platform::Array::create());
  EXPECT_EQ(details(), Texts());
  // A second touch on a selected card keeps its rows, so this click shows the new card only if
  // setArmy() dropped the old selection.
  overlay->onCardClicked(position(overlay->getPlayerList(), 1));
  ASSERT_FALSE(details().empty());
  EXPECT_EQ(details().front(), "Knight|1|100|200");
}

TEST_F(ArmyInfomationPanelTest, StandsInItsPlaceholdersPlace) {
  const platform::ui::Widget* parent = overlay->getParentWidget();
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->getName(), std::string("Hud"));
  EXPECT_EQ(overlay->getSize(), (platform::Size{640, 960}));
  // Asserted before the first child is read below, which would be out of range on an empty list.
  ASSERT_EQ(overlay->getChildren().size(), 1u);
  EXPECT_EQ(static_cast<platform::ui::Widget*>(overlay->getChildren()[0].get())->getPosition(),
            (platform::Point{0, 0}));
}

}  // namespace
