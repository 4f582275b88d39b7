#include "kit/OvViewStack.h"
#include "kit/ToggleButtonBar.h"
#include "kit/UIStarBar.h"
#include "screens/cards/CardIntroduceLayer.h"
#include "screens/hub/CardIllustrationsLayer.h"
#include "screens/hub/IllustrationsPanel.h"
#include "tests/screens_hub/HubPanelsTest.h"

namespace {

class CatalogueTest : public HubPanelsTest {
 protected:
  void SetUp() override {
    HubPanelsTest::SetUp();
    // Category 1: none of race 1, seven of race 2 (one of table star 3), one of race 4 and one of an unknown race.
    useCards({{"201", 1, 2, 3},
              {"202", 1, 2, 1},
              {"203", 1, 2, 1},
              {"210", 1, 2, 2},
              {"204", 1, 2, 1},
              {"205", 1, 2, 2},
              {"206", 1, 2, 1},
              {"401", 1, 4, 1},
              {"901", 1, 9, 1},
              {"299", 1, 2, 1, false},  // not collectable
              {"301", 0, 3, 2},         // category 0: the second tab
              {"302", 0, 1, 1}});
  }

  // The catalogue, opened over the collected list given.
  IllustrationsPanel* openCatalogue(const std::string& answer) {
    server.queueAnswer("26000", answer);
    const std::size_t before = server.requests().size();
    PopupManager::getInstance()->addPopup(catalogue.get(), nullptr, kPanelIllustrations);
    EXPECT_TRUE(awaitRequests(before + 1));
    EXPECT_EQ(takeQueries(), Texts{"o=26000"});
    return catalogue.get();
  }

  // The list's rows: "race n" for a header, else the template ids of the row's cards, "+" marking an owned one.
  static Texts rowsOf(CardIllustrationsLayer* tab) {
    Texts rows;
    platform::Array* data = tab->getList()->getDataProvider();
    for (int i = 0; data && i < data->count(); ++i) {
      if (const auto* race = dynamic_cast<platform::Integer*>(data->at(i))) {
        rows.push_back("race " + std::to_string(race->getValue()));
        continue;
      }
      std::string row;
      for (platform::Object* element : *dynamic_cast<platform::Array*>(data->at(i))) {
        const auto* card = dynamic_cast<CardIllustrationsListData*>(element);
        row += (row.empty() ? "" : " ") + card->cid + (card->owned ? "+" : "");
      }
      rows.push_back(row);
    }
    return rows;
  }
  static CardIllustrationsListItemRender* rowView(CardIllustrationsLayer* tab, int index) {
    return dynamic_cast<CardIllustrationsListItemRender*>(tab->getList()->getAllItemRenders()->at(index));
  }

  platform::Ref<IllustrationsPanel> catalogue{IllustrationsPanel::create()};
};

TEST_F(CatalogueTest, CardsComeByRaceInRowsOfFiveWithTheCollectedOnesInColour) {
  openCatalogue(R"([{"o":26000,"data":["201","204","401",901]}])");
  CardIllustrationsLayer* tab = catalogue->getTab(0);
  ASSERT_EQ(tab->getCategory(), 1);
  // Shown at five stars, the cards of category 1 come by template id.
  EXPECT_EQ(rowsOf(tab), (Texts{"race 1", "race 2", "201+ 202 203 204+ 205", "206 210", "race 3", "race 4", "401+",
                                "race 5", "901+"}));

  // A header shows its race's title; a card row its cards, the table's star 3 of category 1 shown as five.
  CardIllustrationsListItemRender* header = rowView(tab, 1);
  EXPECT_TRUE(header->getTitle()->isVisible());
  EXPECT_FALSE(header->getCardContainer()->isVisible());
  EXPECT_EQ(dynamic_cast<platform::ui::ImageView*>(header->getTitle())->getTextureFile(), "race2.png");
  EXPECT_EQ(rowView(tab, 3)->getCardContainer()->getChildren().size(), 2u);
  CardIllustrationsListItemRender* row = rowView(tab, 2);
  EXPECT_FALSE(row->getTitle()->isVisible());
  ASSERT_EQ(row->getCardContainer()->getChildren().size(), 5u);
  auto* kept = dynamic_cast<CardIllustrationsView*>(row->getCardContainer()->getChildByName("CardView0"));
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->getData()->cid, "201");
  EXPECT_EQ(kept->getStarBar()->getStar(), 5);
  EXPECT_EQ(kept->getIcon()->getTextureFile(), "cards/95x95/q201.jpg");
  EXPECT_FALSE(kept->getDisableImg()->isVisible());
  auto* missing = dynamic_cast<CardIllustrationsView*>(row->getCardContainer()->getChildByName("CardView1"));
  EXPECT_TRUE(missing->getDisableImg()->isVisible());

  // Touching a card opens its popup through the hub.
  touchAt(centreOf(kept->getIcon()));
  EXPECT_EQ(hubWindows(), Texts{"18 in 18"});
  takeProblems();  // the card popup's layout is its own
}

TEST_F(CatalogueTest, TheSecondTabListsTheOtherCategoryAndEachShowingAsksAgain) {
  openCatalogue(R"([{"o":26000,"data":["302"]}])");
  server.queueAnswer("26000", R"([{"o":26000,"data":["302"]}])");
  const std::size_t before = server.requests().size();
  touch("magicButton");
  ASSERT_TRUE(awaitRequests(before + 1));
  EXPECT_EQ(takeQueries(), Texts{"o=26000"});
  CardIllustrationsLayer* tab = catalogue->getTab(1);
  EXPECT_EQ(catalogue->getViewStack()->getSelectedView(), tab);
  EXPECT_EQ(tab->getCategory(), 0);
  EXPECT_EQ(rowsOf(tab), (Texts{"race 1", "302+", "race 2", "race 3", "301", "race 4", "race 5"}));

  // Closed and shown again, the shown tab asks for the collected list afresh.
  catalogue->beforeHide();
  step();
  openCatalogue(R"([{"o":26000}])");
  EXPECT_EQ(rowsOf(tab), (Texts{"race 1", "302", "race 2", "race 3", "301", "race 4", "race 5"}))
      << "without a list every card is grey";
}

TEST_F(CatalogueTest, ARefusedAnswerLeavesTheCatalogueAsItWas) {
  openCatalogue(R"([{"o":26000,"data":["401"]}])");
  CardIllustrationsLayer* tab = catalogue->getTab(0);
  const Texts before = rowsOf(tab);
  catalogue->beforeHide();
  step();
  openCatalogue(R"([{"o":26000,"status":5}])");
  EXPECT_EQ(rowsOf(tab), before);
  const Texts shown = takeShownByEnvelope();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "error 26000 5"), shown.end());
}

}  // namespace
