/*
 * Opens the card, skill, spell, item, property and source popups against small layouts written by
 * the fixture, and reads the result back by widget name. The fixture logs a player in and shows
 * the hub; a test then opens a popup, mostly through the CardIntroduceLayer singleton, steps a
 * frame so that it is filled, and checks texts, visibility and what a tap does. The property and
 * source panels are reached through buttons of the card popup, so that one has to be open first.
 * The singleton, the popup manager and the data tables are shared by the rounds of a test, which
 * is why popups are closed before the next round. The last tests reach the same popups from reward
 * notifications and from the tutorial.
 */
#include <functional>

#include "app/GameNotificationManager.h"
#include "app/NotificationViews.h"
#include "app/base/GameUtils.h"
#include "data/CardFunction.h"
#include "data/ExploreFunction.h"
#include "data/ItemVO.h"
#include "data/SkillVO.h"
#include "kit/ItemView.h"
#include "kit/OvCard.h"
#include "kit/OvText.h"
#include "screens/cards/CardInfoPopups.h"
#include "screens/cards/CardIntroduceLayer.h"
#include "screens/modes/SmallPointLayer.h"
#include "support/client/NotificationLayouts.h"
#include "support/screen/GuideSteps.h"
#include "tests/screens_cards/CardScreenTest.h"

namespace {

class CardIntroduceTest : public CardScreenTest {
 protected:
  // The layouts and the icon setting are in place before a test opens its first popup, and the hub
  // is shown last, after the login.
  void SetUp() override {
    CardScreenTest::SetUp();
    LayoutBuilder popup("Layout", "CardPopup");
    popup.size(640, 960)
        .child(box("Button", "closeBtn", 560, 900, 80, 60).touch())
        .child(box("Layout", "card", 20, 600, 200, 280))
        .child(box("Layout", "ButtonPanel", 0, 100, 640, 80)
                   .child(box("Button", "SourceButton", 0, 0, 100, 60).touch())
                   .child(box("Button", "PropertyButton", 200, 0, 100, 60).touch()));
    for (const char* name : {"LevelTF", "MoveTF", "ATKRangeTF", "RaceTF"}) popup.child(label(name, 300, 800));
    // The index is part of the names, so "SkillNameTF0" to "SkillNameTF4" stay apart from the
    // plain "SkillNameTF" of the skill popup below, and textOf can tell the two popups' labels
    // from each other.
    for (int i = 0; i < 5; ++i) {
      popup.child(box("Layout", "SkillView" + std::to_string(i), i * 120, 300, 100, 100))
          .child(label("SkillNameTF" + std::to_string(i), i * 120, 280));
    }
    // Above its siblings, so the sub-popups it holds are drawn, and touched, over the skill views.
    popup.child(box("Layout", "DetailNode", 0, 0, 640, 960).set("zOrder", 1));
    writeLayout("_com_newcardIntroduce.json", popup);
    writeLayout("_com_cardSkillIntroduce.json", LayoutBuilder("Layout", "SkillPopup")
                                                    .size(400, 300)
                                                    .child(box("ImageView", "SkillIcon", 0, 0, 50, 50))
                                                    .child(label("SkillNameTF", 0, 100))
                                                    .child(label("SkillDesTF", 0, 200)));
    configure({{"cardSkillIconResources", "skill_%d.png"}});
    loginPlayer(10, "11");
    showHub();
  }

  // Looks up a card the player owns by its instance id, such as "11". CardVO::create further down
  // takes a template id such as "100" instead.
  static CardVO* card(const std::string& ucid) { return CardFunction::getInstance()->GetCardByInstanceID(ucid); }
  // The card sources popup, whose list has room for four rows of 110.
  void writeSourceLayouts() {
    writeLayout("_CardGet.json", LayoutBuilder("Layout", "Sources")
                                     .size(640, 700)
                                     .child(box("Layout", "Card", 0, 600, 80, 80))
                                     .child(label("NameTF", 100, 600))
                                     .child(label("NoSourceNoti", 100, 500))
                                     .child(box("Layout", "list", 0, 0, 640, 440)));
    writeLayout("_CardGetList.json", LayoutBuilder("Layout", "Source").size(640, 110).child(label("nameTF", 0, 40)));
  }
  // Reads the label under skill view i, with i from 0 to 4. A place without a skill is expected to
  // read as an empty string.
  static std::string skillName(int i) { return textOf("SkillNameTF" + std::to_string(i)); }
};

TEST_F(CardIntroduceTest, ShowsFiguresAndSkillsOfEachKindOfCard) {
  // A battle copy of the knight: two buffs and a move range they raised.
  platform::Ref<CardVO> buffed{CardVO::create("100")};
  // The buff ids 1001 and 2001 are also skill records, "Slash1" and "Fire1". If buffs leaked into
  // the skill list, a second "Slash1" or a "Fire1" would turn up among the five names expected
  // below.
  buffed->addBuff(1001, 2);
  buffed->addBuff(2001, 1);
  // Sets the current move range to 3, where the unbuffed knight shows 2, so the text tells which
  // of the two values the popup reads.
  buffed->setAct(3);
  struct Case {
    const char* name;
    CardVO* card;
    std::vector<std::string> skills;  // the five names
    const char* level;
    const char* move;
    bool propertyButton;
  };
  // The owned knight and its battle copy show the same five names although their levels differ, 3
  // and 1. A waiting skill such as "Rally1" is still named, while a place without a skill stays
  // empty.
  const Case cases[] = {
      // Star 3: the third skill (index 2) waits for four stars; the gift skill is the fifth.
      {"hero card with skills", card("11"), {"Slash1", "Guard1", "Rally1", "", "Guard"}, "3", "2", true},
      {"material card without skills", card("14"), {"", "", "", "", ""}, "1", "2", true},
      {"face card", card("16"), {"", "", "", "", ""}, "1", "2", false},
      // Buffs are no skills; the move range is the current one.
      {"card with buffs", buffed.get(), {"Slash1", "Guard1", "Rally1", "", "Guard"}, "1", "3", true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    ASSERT_NE(row.card, nullptr);
    // The second argument decides on the source button: with 1 it is shown, with 0, as in the next
    // test, it is hidden. The parent given here takes the popup directly, without asking the hub.
    CardIntroducePanel* panel = CardIntroduceLayer::getInstance()->showCardIntroduce(row.card, 1, root());
    step();
    ASSERT_TRUE(panel && panel->isShowing());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(skillName(i), row.skills[i]) << i;
    EXPECT_EQ(textOf("LevelTF"), row.level);
    EXPECT_EQ(textOf("MoveTF"), row.move);
    EXPECT_EQ(textOf("ATKRangeTF"), "1");
    EXPECT_EQ(isShown("PropertyButton"), row.propertyButton);
    EXPECT_TRUE(isShown("SourceButton"));
    // Closes the popup so the next row starts from a closed one. The panel is still read after
    // that, so this test relies on the layer keeping its card panel when it closes.
    touch("closeBtn");
    EXPECT_FALSE(panel->isShowing());
  }
}

TEST_F(CardIntroduceTest, ALockedSkillNamesTheStarsItWaitsFor) {
  CardIntroducePanel* panel = CardIntroduceLayer::getInstance()->showCardIntroduce(card("11"), 0, root());
  step();
  // A missing condition text is compared as an empty string, so the test fails with a readable
  // message instead of dereferencing null. The card has 3 stars and the skill at index 2 asks for
  // 4.
  EXPECT_EQ(panel->getSkillView(2)->getConditionText() ? panel->getSkillView(2)->getConditionText()->getText() : "",
            "Opens at 4 stars");
  EXPECT_FALSE(isShown("SourceButton"));
  panel->beforeHide();
}

TEST_F(CardIntroduceTest, WithoutAParentTheHubIsAskedToToggleThePopup) {
  CardIntroduceLayer::getInstance()->showCardIntroduce(card("11"), 1, nullptr);
  step();
  EXPECT_TRUE(CardIntroduceLayer::getInstance()->getCardPanel()->isShowing());
  EXPECT_EQ(hubWindows(), Texts{"18 in 18"});
  // The same call a second time closes the popup: without a parent the call is a toggle, so it
  // can't be repeated to refresh what is shown.
  CardIntroduceLayer::getInstance()->showCardIntroduce(card("11"), 1, nullptr);
  step();
  EXPECT_FALSE(CardIntroduceLayer::getInstance()->getCardPanel()->isShowing());
}

TEST_F(CardIntroduceTest, TheSkillPopupShowsItsRecordAndNothingOpensWithoutOne) {
  // The casts give the null its record type. The answer to a missing record is a null popup, which
  // callers have to expect.
  EXPECT_EQ(CardIntroduceLayer::getInstance()->showCardSkillIntroduce(static_cast<SkillVO*>(nullptr), root()), nullptr);
  EXPECT_EQ(CardIntroduceLayer::getInstance()->showItemsIntroduce(static_cast<ItemVO*>(nullptr), root()), nullptr);
  // Held weakly because closing may destroy the popup. The check at the end accepts both outcomes,
  // destroyed or merely hidden, and a raw pointer could dangle there.
  const platform::Weak<OvPanel> popup =
      CardIntroduceLayer::getInstance()->showCardSkillIntroduce(SkillVO::create("1001"), root());
  step();
  ASSERT_NE(popup.get(), nullptr);
  EXPECT_EQ(textOf("SkillNameTF"), "Slash1");
  EXPECT_EQ(textOf("SkillDesTF"), "Cuts");
  // The tap lands on a plain label, not on a button: touching the popup itself closes it.
  touch("SkillNameTF");
  // A closed popup is let go.
  EXPECT_TRUE(!popup.get() || !popup.get()->isShowing());
}

TEST_F(CardIntroduceTest, TheSpellAndItemPopupsShowTheirRecords) {
  writeLayout("_com_magicIntroduce.json", LayoutBuilder("Layout", "MagicPopup")
                                              .size(400, 300)
                                              .child(label("NameTF", 0, 100))
                                              .child(label("TargetTypeTF", 0, 150))
                                              .child(label("DesTF", 0, 200)));
  writeLayout("_com_itemsIntroduce.json", LayoutBuilder("Layout", "ItemPopup")
                                              .size(400, 300)
                                              .child(label("ItemNameTF", 0, 100))
                                              .child(label("ItemTypeTF", 0, 150))
                                              .child(label("ItemDesTF", 0, 200)));
  // Adds the one item record the popup looks up. Its itype of 2 is what appears as "Material"
  // below, while the name and the description are shown as they stand.
  DataManager::getInstance()->loadTableFromText(
      "itemInfoXMLPath",
      rows("i", {"<itemID>601</itemID><iname>Whetstone</iname><itype>2</itype><desc>Sharpens</desc>"}));
  // Counts the closings it is told of.
  struct HideCounter : platform::Object {
    // The parameter is there to match the callback's signature; which panel closed doesn't matter
    // to the count.
    void onHide(OvPanel*) { ++count; }
    int count = 0;
  };
  // The counter is owned here for the whole test, since the callback below is given its bare
  // pointer.
  const platform::Ref<HideCounter> hidden{platform::make<HideCounter>()};
  EXPECT_EQ(CardIntroduceLayer::getInstance()->showMagicIntroduce(nullptr, root(), {}), nullptr);
  // A spell is a SkillVO like a card's skill, but goes to a popup with a target line. The callback
  // is an object together with a member function, called when the popup closes.
  CardIntroduceLayer::getInstance()->showMagicIntroduce(SkillVO::create("2001"), root(),
                                                        {hidden.get(), &HideCounter::onHide});
  step();
  EXPECT_EQ(textOf("NameTF"), "Fire1");
  EXPECT_EQ(textOf("TargetTypeTF"), "All foes");
  EXPECT_EQ(textOf("DesTF"), "Burns");
  touch("DesTF");
  // One tap must give exactly one call. A popup that reported both the tap and the closing would
  // bring the count to 2.
  EXPECT_EQ(hidden->count, 1);

  ASSERT_NE(CardIntroduceLayer::getInstance()->showItemsIntroduce(ItemVO::create("601", 2, ""), root()), nullptr);
  step();
  EXPECT_EQ(textOf("ItemNameTF"), "Whetstone");
  EXPECT_EQ(textOf("ItemTypeTF"), "Material");
  EXPECT_EQ(textOf("ItemDesTF"), "Sharpens");
  touch("ItemDesTF");
  EXPECT_FALSE(isShown("ItemDesTF"));
}

TEST_F(CardIntroduceTest, ThePropertyPanelShowsTheCategoryMarkAndReincarnationOfHeroesOnly) {
  LayoutBuilder layout("Layout", "Property");
  layout.size(400, 400)
      .child(box("Layout", "Card", 0, 300, 80, 80))
      .child(label("NameTF", 0, 250))
      .child(label("ATKTypeTF", 0, 200))
      .child(label("ReincarnationTF", 0, 150))
      .child(box("Button", "CloseBtn", 300, 300, 60, 60).touch());
  // The layout holds the four marks at the same place, so the panel has to hide three of them for
  // the right one to be seen.
  for (const char* mark : {"hero", "monster", "material", "gold"}) layout.child(box("ImageView", mark, 0, 0, 20, 20));
  writeLayout("_CardProperty.json", layout);
  struct Case {
    const char* ucid;
    const char* mark;
    bool reincarnation;
  };
  // One owned card of each category. The reincarnation line belongs to the hero row alone.
  const Case cases[] = {
      {"11", "hero", true}, {"13", "monster", false}, {"14", "material", false}, {"15", "gold", false}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.mark);
    // The property panel has no entry of its own here: it opens from the card popup's button, with
    // a step after each action so the next widget can be found.
    CardIntroduceLayer::getInstance()->showCardIntroduce(card(row.ucid), 1, root());
    step();
    touch("PropertyButton");
    step();
    EXPECT_EQ(textOf("NameTF"), card(row.ucid)->cname);
    EXPECT_EQ(textOf("ATKTypeTF"), "Blade near");
    EXPECT_EQ(isShown("ReincarnationTF"), row.reincarnation);
    if (row.reincarnation) {
      // A hero that has not been reincarnated still shows the line, with a count of 0, instead of
      // hiding it.
      EXPECT_EQ(textOf("ReincarnationTF"), "Rebirth:0");
    }
    // Checks the four marks in every round, so one left over from the previous card is caught.
    // Turning one side into a std::string makes this a comparison of text; two const char pointers
    // would be compared by address.
    for (const char* mark : {"hero", "monster", "material", "gold"})
      EXPECT_EQ(isShown(mark), mark == std::string(row.mark)) << mark;
    // The layout has a close button, yet the panel keeps it hidden and closes at a tap on itself,
    // as the next lines show.
    EXPECT_FALSE(isShown("CloseBtn"));
    touch("ATKTypeTF");
    EXPECT_FALSE(isShown("ATKTypeTF"));
    // The card popup is still open under the property panel that was just closed, so it is hidden
    // too before the next card is shown.
    CardIntroduceLayer::getInstance()->hideCardIntroduce();
    step();
  }
}

TEST_F(CardIntroduceTest, ASourceEntryOpensItsPlaceUnlessThePlayerHasNotReachedIt) {
  writeSourceLayouts();
  // The knight's template, 100, gets the campaign points 101 and 102 as sources. The 0 in the
  // hidden field must add no entry, since exactly two rows are expected below.
  DataManager::getInstance()->loadTableFromText(
      "cardSourceXMLPath", rows("c", {"<cid>100</cid><normal>101,102</normal><hidden>0</hidden>"}));
  // The login, without a last pass, opened every point.
  ExploreFunction::getInstance()->getSmallPointInfo(102)->open = false;
  // A hub with the campaign map, where a reached point leads.
  for (const auto& [file, json] : client_layouts::campaignLayouts()) writeResource(file, json);
  writeCardLayout(CARD_SIZE::kMedium);
  // The fixture's hub was shown before the campaign layouts were written, so the hub is shown
  // again now that they exist.
  showHub();

  // Follows the player's path: card popup, then its source button. The result is null if the
  // source panel did not open, so it is asserted before use.
  const auto openSources = [](CardVO* card) {
    CardIntroduceLayer::getInstance()->showCardIntroduce(card, 1, root());
    step();
    touch("SourceButton");
    step();
    return PopupManager::getInstance()->getShowingPanel(kPanelCardSource);
  };
  // The note is part of the layout whether or not the card has sources, so its visibility, not its
  // presence, gives the answer.
  const auto noSourceShown = [](OvPanel* panel) {
    const platform::ui::Widget* note = panel->getChildByName("NoSourceNoti");
    return note && GameUtils::isNodeVisible(note);
  };
  OvPanel* panel = openSources(card("11"));
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(noSourceShown(panel));
  std::vector<CardSourcePanelLIR*> cells;
  // A std::function can call itself through the captured reference, which a lambda held in an auto
  // variable could not. The walk goes parent first and children in order, so cells[0] is the entry
  // for 101 and cells[1] the one for 102.
  const std::function<void(platform::Node*)> collect = [&](platform::Node* node) {
    if (auto* cell = dynamic_cast<CardSourcePanelLIR*>(node)) cells.push_back(cell);
    for (const auto& child : node->getChildren()) collect(child.get());
  };
  step();
  collect(panel);
  ASSERT_EQ(cells.size(), 2u);
  // The unreached entry is tapped first because it leaves the panel open. The tap on the reached
  // one closes the panel, after which the rows can't be used any more.
  touchAt(centreOf(cells[1]));  // point 1-2, not reached
  EXPECT_EQ(toasts(), Texts{"Not reached"});
  EXPECT_TRUE(panel->isShowing());
  EXPECT_FALSE(PopupManager::getInstance()->getShowingPanel(kPanelBigPoint));

  // A reached point closes every window and opens the map at that point's stage.
  touchAt(centreOf(cells[0]));  // point 1-1
  // From here on the popup manager is asked instead of the old panel pointer, as the closed panel
  // may already be destroyed.
  EXPECT_EQ(PopupManager::getInstance()->getShowingPanel(kPanelCardSource), nullptr);
  EXPECT_FALSE(CardIntroduceLayer::getInstance()->getCardPanel()->isShowing());
  EXPECT_EQ(hubWindows(), (Texts{"11 in 11", "10 in 11"}));
  auto* stage = dynamic_cast<SmallPointLayer*>(PopupManager::getInstance()->getLastPanelFromQueue(kPanelBigPoint));
  ASSERT_NE(stage, nullptr);
  // The stage has to be that of the tapped entry, point 101, not merely some stage of the map.
  EXPECT_EQ(stage->getData()->getPID(), 101);
  PopupManager::getInstance()->removeAllPopup();
  step();

  // Anywhere else on it closes it.
  panel = openSources(card("11"));
  ASSERT_NE(panel, nullptr);
  // Watched weakly, since the tap below may destroy the panel and not just hide it.
  const platform::Weak<OvPanel> sources{panel};
  // On the panel's own name, not on the card thumbnail's, which is found first by name.
  auto* name =
      dynamic_cast<platform::ui::Widget*>(panel->getChildByName("Sources")->platform::Node::getChildByName("NameTF"));
  ASSERT_NE(name, nullptr);
  touchAt(centreOf(name));
  EXPECT_TRUE(!sources.get() || !sources.get()->isShowing());
  CardIntroduceLayer::getInstance()->hideCardIntroduce();
  step();

  // A card without sources says so, and the table is not read again.
  panel = openSources(card("14"));
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(noSourceShown(panel));
  takeProblems();  // the stage's own layouts are the mode screens' suite's
}

// Scrolling the sources binds the list's rows to other entries: each shows its own entry open or not.
TEST_F(CardIntroduceTest, ARecycledSourceRowShowsWhetherItsOwnEntryIsOpen) {
  writeSourceLayouts();
  // Eight entries, reached and not reached in turn: more than the list has rows.
  DataManager::getInstance()->loadTableFromText(
      "cardSourceXMLPath", rows("c", {"<cid>100</cid><normal>101,102,101,102,101,102,101,102</normal>"}));
  // With 102 closed, the entries alternate: those at even indexes are reached, those at odd
  // indexes are not.
  ExploreFunction::getInstance()->getSmallPointInfo(102)->open = false;
  CardIntroduceLayer::getInstance()->showCardIntroduce(card("11"), 1, root());
  step();
  touch("SourceButton");
  step();
  auto* panel = showing<OvPanel>(kPanelCardSource);
  ASSERT_NE(panel, nullptr);
  std::vector<CardSourcePanelLIR*> cells;
  const std::function<void(platform::Node*)> collect = [&](platform::Node* node) {
    if (auto* cell = dynamic_cast<CardSourcePanelLIR*>(node)) cells.push_back(cell);
    for (const auto& child : node->getChildren()) collect(child.get());
  };
  collect(panel);
  // Two rows are the least this test can work with: cells[0] supplies the colour of a reached
  // entry and cells[1] that of one not reached.
  ASSERT_GE(cells.size(), 2u);
  // Judges by the entry the row is bound to at the moment, not by how the row looks, so it can
  // serve as the expected value for its look. A row without an entry counts as not reached.
  const auto reached = [](CardSourcePanelLIR* cell) {
    const auto* entry = dynamic_cast<CardSourcePanelLIR::Entry*>(cell->getData());
    return entry && entry->source.value == 101;
  };
  // Noted before the drag, because the same row objects are bound to other entries afterwards.
  std::vector<bool> reachedBefore;
  for (CardSourcePanelLIR* cell : cells) reachedBefore.push_back(reached(cell));
  const auto colourOf = [](CardSourcePanelLIR* cell) { return cell->getChildByName("nameTF")->getColor(); };
  const platform::Color open = colourOf(cells[0]);
  const platform::Color notOpen = colourOf(cells[1]);
  // If both colours were equal, the comparisons after the drag would prove nothing.
  ASSERT_NE(open, notOpen);
  // A closed source is in the kit's disabled colour, the one every text marks what cannot be had with.
  auto* disabled = OvText::create();
  disabled->showDisabledColor(true);
  EXPECT_EQ(notOpen, disabled->getColor());

  // Dragged up by two rows and a half: every row has shown an entry of either kind.
  auto* touches = platform::TouchDispatcher::getInstance();
  const platform::Point from = centreOf(cells[0]);
  touches->touchBegan(from);
  // Ten moves of 28 make 280, about two and a half rows of 110. A frame after each move lets the
  // list follow the finger and rebind its rows on the way, instead of meeting one large jump.
  for (int i = 1; i <= 10; ++i) {
    touches->touchMoved({from.x, from.y + 28.0f * i});
    step();
  }
  // The finger is lifted where the last move left it, so the release adds no distance. The longer
  // step then lets the list come to rest before the rows are read.
  touches->touchEnded({from.x, from.y + 280});
  step(1);
  int turned = 0;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cells[i]->getNotOpenMessage().empty(), reached(cells[i]));
    EXPECT_EQ(colourOf(cells[i]), reached(cells[i]) ? open : notOpen);
    // Counts the rows that went from an unreached entry to a reached one, for example from index 1
    // to index 4. Those are the rows where a message or a disabled colour left from the earlier
    // entry would show.
    turned += !reachedBefore[i] && reached(cells[i]) ? 1 : 0;
  }
  EXPECT_GT(turned, 0) << "no row that showed an entry not reached shows a reached one";
  CardIntroduceLayer::getInstance()->hideCardIntroduce();
  step();
}

TEST_F(CardIntroduceTest, StartUpMakesTheCardPopupsTheKitsIntroducer) {
  // The fixture registers no introducer, so this also makes sure that none is left over from
  // another test that calls registerCardScreens.
  ASSERT_EQ(ICardIntroducer::get(), nullptr);
  registerCardScreens();
  ICardIntroducer* introducer = ICardIntroducer::get();
  ASSERT_NE(introducer, nullptr);
  introducer->showCardIntroduce(card("11"), true, root());
  step();
  ASSERT_NE(CardIntroduceLayer::getInstance()->getCardPanel(), nullptr);
  EXPECT_TRUE(CardIntroduceLayer::getInstance()->getCardPanel()->isShowing());
  EXPECT_EQ(textOf("LevelTF"), "3");
  CardIntroduceLayer::getInstance()->hideCardIntroduce();
}

// The popups' own z-order is under the notifications', so a card or an item opened from a reward notification goes
// just above the notification it was tapped on.
TEST_F(CardIntroduceTest, AnIntroductionOpenedFromARewardNotificationShowsAboveIt) {
  // The notifications' own layouts are needed here besides the popups', as real notifications are
  // shown.
  for (const auto& [name, layout] : notificationLayouts()) writeResource(name, layout);
  writeLayout("_com_itemsIntroduce.json", LayoutBuilder("Layout", "ItemPopup")
                                              .size(400, 300)
                                              .child(label("ItemNameTF", 0, 100))
                                              .child(label("ItemTypeTF", 0, 150))
                                              .child(label("ItemDesTF", 0, 200)));
  // Until this call the kit has no introducer, as the test above shows, so an item or card tapped
  // in a notification would have nothing to open it with.
  registerCardScreens();
  GameNotificationManager* notices = GameNotificationManager::getInstance();
  // Searches the root's direct children and returns the last notification among them, or null when
  // there is none.
  auto showing = [] {
    BaseNotificationView* found = nullptr;
    for (const auto& child : root()->getChildren()) {
      if (auto* view = dynamic_cast<BaseNotificationView*>(child.get())) found = view;
    }
    return found;
  };
  // Held for the whole test, since the lambdas below capture it by reference and use it when their
  // row is played.
  const platform::Ref<ItemVO> whetstone{ItemVO::create(kObjectItem, 2, "601")};
  // Showing and tapping differ from one notification to the next, so a row carries both as
  // functions, with the queue its popup is expected in.
  struct Case {
    const char* name;
    std::function<void()> show;
    std::function<void(BaseNotificationView*)> tapIt;
    int queue;
  };
  const Case cases[] = {
      {"an item of a gain-something notification",
       [&] { notices->showGainSomethingNotification(platform::Array::create({whetstone.get()}), "Reward"); },
       [&](BaseNotificationView* view) {
         dynamic_cast<GainSomethingNotification*>(view)->onShowItemIntroduce(whetstone.get());
       },
       kPanelItemsIntroduce},
      {"the card of a gain-card notification", [&] { notices->showGainCardNotification(card("11")); },
       [&](BaseNotificationView* view) {
         director()->runFor(1);  // The card grows in from nothing.
         touchWidget(dynamic_cast<GainCardNotification*>(view)->getCardView());
       },
       kPanelCardIntroduce},
      {"a card of a ten-card notification",
       [&] {
         notices->showGain10CardsNotification(platform::Array::create({card("14"), card("15")}));
       },
       [&](BaseNotificationView* view) {
         director()->runFor(1.6);
         auto* ten = dynamic_cast<Gain10CardsNotification*>(view);
         // An ASSERT leaves only this lambda, not the test. If there are no card views, no tap
         // follows, and the check for the popup in the loop below stops the test.
         ASSERT_FALSE(ten->getCardViews().empty());
         touchWidget(ten->getCardViews()[0]);
       },
       kPanelCardIntroduce},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    row.show();
    BaseNotificationView* view = showing();
    ASSERT_NE(view, nullptr);
    row.tapIt(view);
    OvPanel* popup = PopupManager::getInstance()->getLastPanelFromQueue(row.queue);
    ASSERT_NE(popup, nullptr);
    // The z-order decides between siblings, so the comparison on the next line has a meaning only
    // if both hang under the same parent.
    EXPECT_EQ(popup->getParent(), view->getParent());
    EXPECT_EQ(popup->getZOrder(), view->getZOrder() + 1);
    // The popup goes before the notification it was opened from, and both are gone before the next
    // row looks for its own.
    popup->beforeHide();
    notices->removeNotification(view);
    step();
  }
}

// The card popup's tutorial step points at the skill view its argument names, whose tap opens that skill's popup;
// any other step of the popup points at nothing.
class CardIntroduceGuideTest : public GuideStepTest<CardIntroduceTest> {};

TEST_F(CardIntroduceGuideTest, TheStepPointsAtTheSkillViewItNames) {
  // Still null when the steps are written down. The lambda captures the variable by reference and
  // reads it when the step is played, after the popup has been opened.
  CardIntroducePanel* popup = nullptr;
  const std::vector<GuideStep> steps = {
      {"CardIntroducePanel", 1, "1", "", [&]() -> platform::ui::Widget* { return popup->getSkillView(1); }},
      {"CardIntroducePanel", 2, "", "", {}, true},
  };
  startSection(steps);
  EXPECT_EQ(guide()->getPauseTag(), kGuideWaitForComponent) << "the popup is not open yet";
  popup = CardIntroduceLayer::getInstance()->showCardIntroduce(card("11"), 1, nullptr, {});
  step();
  // The step's argument "1" names the skill view at index 1, the knight's "Guard1". Its popup is
  // recognised by the description "Blocks".
  playStep(steps, 0);
  EXPECT_NE(PopupManager::getInstance()->getShowingPanel(kPanelCardSkillIntroduce), nullptr);
  EXPECT_EQ(textOf("SkillDesTF"), "Blocks");
  ASSERT_EQ(stepIndex(), 1);
  expectPointsAtNothing();
  // With no widget to tap, a touch in the corner is enough to move on. This is the last step, so
  // the section is saved here.
  touchAt({5, 5});
  expectSavedOnce();
  PopupManager::getInstance()->removeAllPopup();
  step();
}

}  // namespace
