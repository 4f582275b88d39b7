#include "data/CardFunction.h"
#include "data/SkillVO.h"
#include "kit/ItemView.h"
#include "kit/OvText.h"
#include "screens/cards/CardInfoPopups.h"
#include "screens/cards/CardIntroduceLayer.h"
#include "tests/screens_cards/CardScreenTest.h"

namespace {

class CardIntroduceTest : public CardScreenTest {
 protected:
  void SetUp() override {
    CardScreenTest::SetUp();
    LayoutBuilder popup("Layout", "CardPopup");
    popup.size(640, 960)
        .child(box("Button", "closeBtn", 560, 900, 80, 60).touch())
        .child(box("Layout", "card", 20, 600, 200, 280))
        .child(box("Layout", "DetailNode", 0, 0, 640, 960))
        .child(box("Layout", "ButtonPanel", 0, 100, 640, 80)
                   .child(box("Button", "SourceButton", 0, 0, 100, 60).touch())
                   .child(box("Button", "PropertyButton", 200, 0, 100, 60).touch()));
    for (const char* name : {"LevelTF", "MoveTF", "ATKRangeTF", "RaceTF"}) popup.child(label(name, 300, 800));
    for (int i = 0; i < 5; ++i) {
      popup.child(box("Layout", "SkillView" + std::to_string(i), i * 120, 300, 100, 100))
          .child(label("SkillNameTF" + std::to_string(i), i * 120, 280));
    }
    writeLayout("_com_newcardIntroduce.json", popup);
    writeLayout("_com_cardSkillIntroduce.json", LayoutBuilder("Layout", "SkillPopup")
                                                    .size(400, 300)
                                                    .child(box("ImageView", "SkillIcon", 0, 0, 50, 50))
                                                    .child(label("SkillNameTF", 0, 100))
                                                    .child(label("SkillDesTF", 0, 200)));
    configure({{"cardSkillIconResources", "skill_%d.png"}});
    loginPlayer(10, "11");
    show(OvLayer::create());
  }

  static CardVO* card(const std::string& ucid) { return CardFunction::getInstance()->GetCardByInstanceID(ucid); }
  static std::string skillName(int i) { return textOf("SkillNameTF" + std::to_string(i)); }
};

TEST_F(CardIntroduceTest, ShowsFiguresAndSkillsOfEachKindOfCard) {
  struct Case {
    const char* name;
    const char* ucid;
    std::vector<std::string> skills;  // the five names
    const char* level;
    bool propertyButton;
  };
  const Case cases[] = {
      // Star 3: the third skill (index 2) waits for four stars; the gift skill is the fifth.
      {"hero card with skills", "11", {"Slash1", "Guard1", "Rally1", "", "Guard"}, "3", true},
      {"material card without skills", "14", {"", "", "", "", ""}, "1", true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    CardIntroducePanel* panel = CardIntroduceLayer::getInstance()->showCardIntroduce(card(row.ucid), 1, root());
    step();
    ASSERT_TRUE(panel && panel->isShowing());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(skillName(i), row.skills[i]) << i;
    EXPECT_EQ(textOf("LevelTF"), row.level);
    EXPECT_EQ(textOf("MoveTF"), "2");
    EXPECT_EQ(textOf("ATKRangeTF"), "1");
    EXPECT_EQ(isShown("PropertyButton"), row.propertyButton);
    EXPECT_TRUE(isShown("SourceButton"));
    touch("closeBtn");
    EXPECT_FALSE(panel->isShowing());
  }
}

TEST_F(CardIntroduceTest, ALockedSkillNamesTheStarsItWaitsFor) {
  CardIntroducePanel* panel = CardIntroduceLayer::getInstance()->showCardIntroduce(card("11"), 0, root());
  step();
  EXPECT_EQ(panel->getSkillView(2)->getConditionText() ? panel->getSkillView(2)->getConditionText()->getText() : "",
            "Opens at 4 stars");
  EXPECT_FALSE(isShown("SourceButton"));
  panel->beforeHide();
}

TEST_F(CardIntroduceTest, WithoutAParentTheHubIsAskedToToggleThePopup) {
  CardIntroduceLayer::getInstance()->showCardIntroduce(card("11"), 1, nullptr);
  step();
  EXPECT_TRUE(CardIntroduceLayer::getInstance()->getCardPanel()->isShowing());
  CardIntroduceLayer::getInstance()->showCardIntroduce(card("11"), 1, nullptr);
  step();
  EXPECT_FALSE(CardIntroduceLayer::getInstance()->getCardPanel()->isShowing());
  EXPECT_EQ(takeEvents(), (Texts{"window 18 queue 18 toggle", "window 18 queue 18 toggle"}));
}

TEST_F(CardIntroduceTest, TheSkillPopupShowsItsRecordAndNothingOpensWithoutOne) {
  EXPECT_EQ(CardIntroduceLayer::getInstance()->showCardSkillIntroduce(static_cast<SkillVO*>(nullptr), root()), nullptr);
  EXPECT_EQ(CardIntroduceLayer::getInstance()->showItemsIntroduce(static_cast<ItemVO*>(nullptr), root()), nullptr);
  const platform::Weak<OvPanel> popup =
      CardIntroduceLayer::getInstance()->showCardSkillIntroduce(SkillVO::create("1001"), root());
  step();
  ASSERT_NE(popup.get(), nullptr);
  EXPECT_EQ(textOf("SkillNameTF"), "Slash1");
  EXPECT_EQ(textOf("SkillDesTF"), "Cuts");
  touch("SkillNameTF");
  // A closed popup is let go.
  EXPECT_TRUE(!popup.get() || !popup.get()->isShowing());
}

}  // namespace
