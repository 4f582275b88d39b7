/*
 * Checks how the kit's containers place and switch what they hold: tile and indent layouts, an
 * opacity layout, a tab bar with its view stack, and page dots. Several are built over a
 * placeholder, whose place, size and children they take over. In the tab tests a selection runs
 * from the bar to the handler and then to the stack, which shows the new panel before it closes
 * the old one. Fakes write these stages into one shared event list, so the tests compare the order
 * as well as the result.
 */
#include <functional>
#include <string>
#include <vector>

#include "KitTest.h"
#include "kit/AutoIndentLayout.h"
#include "kit/OvButton.h"
#include "kit/OvPageView.h"
#include "kit/OvViewStack.h"
#include "kit/PageIndicator.h"
#include "kit/RGBALayout.h"
#include "kit/TileLayout.h"
#include "kit/ToggleButtonBar.h"
#include "platform/Sprite.h"
#include "platform/ui/PageView.h"

namespace {

using namespace platform;

ui::Widget* box(Size size, Point anchor = {}) {
  auto* widget = ui::Widget::create();
  widget->setSize(size);
  widget->setAnchorPoint(anchor);
  return widget;
}

std::vector<Point> positions(const Node* parent) {
  std::vector<Point> result;
  for (const Ref<Node>& child : parent->getChildren()) result.push_back(child->getPosition());
  return result;
}

TEST_F(KitTest, ATileLayoutFillsRowsFromTheTopLeft) {
  TileLayout* grid = TileLayout::create(3);
  grid->setSize({300, 300});
  root()->addChild(grid);
  // Three columns of 100 fill the width. Child 0 has its bottom at 300 - 100 = 200, and child 4
  // lands in row 1, column 1, at (100, 100). The grid resets the centred anchors, so these are
  // lower left corners.
  for (int i = 0; i < 7; ++i) grid->addChild(box({100, 100}, {0.5f, 0.5f}));
  step();
  EXPECT_EQ(positions(grid),
            (std::vector<Point>{{0, 200}, {100, 200}, {200, 200}, {0, 100}, {100, 100}, {200, 100}, {0, 0}}));
  EXPECT_EQ(grid->getChildren()[0]->getAnchorPoint(), (Point{0, 0}));
  EXPECT_FALSE(grid->isLayoutNeeded());

  grid->setColNum(4);
  // With four columns child 6 is the third in the second row, at x = 200. Moving it by hand first
  // shows that children are placed by index, not from where they stand.
  grid->getChildren()[6]->setPosition({9, 9});
  grid->setColNum(4);
  step();
  EXPECT_EQ(grid->getChildren()[4]->getPosition(), (Point{0, 100}));
  EXPECT_EQ(grid->getChildren()[6]->getPosition(), (Point{200, 100}));

  grid->setSize({300, 200});
  step();
  EXPECT_EQ(grid->getChildren()[0]->getPosition(), (Point{0, 100}));
}

TEST_F(KitTest, AnRGBALayoutPassesItsOpacityOn) {
  auto* placeholder = ui::Layout::create();
  placeholder->setPosition({5, 6});
  placeholder->setSize({70, 30});
  ui::Widget* first = box({10, 10});
  placeholder->addChild(first);
  placeholder->addChild(box({20, 10}));
  placeholder->addChild(Sprite::create());
  root()->addChild(placeholder, 2);
  RGBALayout* row = RGBALayout::create(placeholder);
  EXPECT_EQ(row->getParent(), root());
  EXPECT_EQ(row->getZOrder(), 2);
  EXPECT_EQ(row->getSize(), (Size{70, 30}));
  ASSERT_EQ(row->getChildren().size(), 3u) << "the sprite comes too";
  EXPECT_EQ(row->getChildren().front().get(), first) << "in their order";
  row->setOpacity(90);
  for (const Ref<Node>& child : row->getChildren()) EXPECT_EQ(child->getOpacity(), 90);
  EXPECT_EQ(row->getBackGroundColorOpacity(), 90);

  EXPECT_EQ(RGBALayout::create(nullptr), nullptr);
  EXPECT_EQ(takeProblems(), Texts{"Assert failed: RGBALayout::create source can`t be NULL"});
}

TEST_F(KitTest, AnIndentLayoutStacksItsIncludedChildren) {
  struct Case {
    IndentDirection direction;
    Point first, second;
  };
  // A is 100 x 50 anchored at its corner, B 60 x 40 anchored at its centre, in a 400 x 300 layout with a gap of 10.
  const Case cases[] = {
      {IndentDirection::kColumn, {0, 250}, {0, 220}},
      {IndentDirection::kRow, {0, 0}, {140, 0}},
      {IndentDirection::kCentredRow, {115, 150}, {255, 150}},
  };
  // Column: A's bottom is 300 - 50 = 250, B's is 250 - 10 - 40 = 200, and its centre anchor adds
  // 20. Row: B's left edge is 100 + 10 = 110, and the anchor adds 30. Centred row: the content is
  // 170 wide, so A starts at (400 - 170) / 2 = 115 and B is at 225 + 30 = 255. Across the
  // direction the anchor is not made up for: B has x = 0 in the column.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    AutoIndentLayout* layout = AutoIndentLayout::create(c.direction, 10);
    layout->addChild(box({100, 50}));
    layout->addChild(box({60, 40}, {0.5f, 0.5f}));
    layout->setSize({400, 300});
    EXPECT_EQ(positions(layout), (std::vector<Point>{c.first, c.second}));
  }
}

TEST_F(KitTest, ACentredRowRecentresWhenAChildIsLeftOut) {
  auto* placeholder = ui::Widget::create();
  placeholder->setSize({400, 100});
  placeholder->setPosition({20, 30});
  placeholder->setAnchorPoint({0.5f, 0});
  ui::Widget* yes = box({100, 20});
  ui::Widget* no = box({100, 20});
  placeholder->addChild(yes);
  placeholder->addChild(no);
  root()->addChild(placeholder, 5);

  AutoIndentLayout* row = AutoIndentLayout::create(IndentDirection::kCentredRow, 10, placeholder);
  EXPECT_EQ(row->getParent(), root());
  EXPECT_EQ(placeholder->getParent(), nullptr);
  EXPECT_EQ(row->getZOrder(), 5);
  EXPECT_EQ(row->getAnchorPoint(), (Point{0.5f, 0}));
  EXPECT_EQ(row->getSize(), (Size{400, 100}));
  // The two boxes and the gap take 210 of 400, so the first starts at 95 and the second at 95 +
  // 110 = 205.
  EXPECT_EQ(yes->getPosition().x, 95);
  EXPECT_EQ(no->getPosition().x, 205);

  // The last argument asks for a layout at once. Without it the child is marked as left out, and
  // its sibling stays where it is.
  row->setChildIncludedInLayout(no, false, false);
  EXPECT_FALSE(row->isChildIncludedInLayout(no));
  EXPECT_EQ(yes->getPosition().x, 95) << "laid out only when asked";
  // The child left out takes its gap with it: the other is centred alone, at (400 - 100) / 2 =
  // 150.
  row->setChildIncludedInLayout(no, false, true);
  EXPECT_EQ(yes->getPosition().x, 150);
  EXPECT_FALSE(no->isVisible());
  row->setChildIncludedInLayout(no, true, true);
  EXPECT_TRUE(no->isVisible());
  EXPECT_EQ(no->getPosition().x, 205);
  row->removeChild(no);
  EXPECT_FALSE(row->isChildIncludedInLayout(no));

  EXPECT_EQ(AutoIndentLayout::create(IndentDirection::kRow, 0, nullptr), nullptr);
  EXPECT_EQ(takeProblems(), Texts{"Assert failed: AutoIndentLayout::create source can`t be NULL!"});
}

// A kit widget put in a placeholder's place is drawn, and touched, behind the widgets the layout put after the
// placeholder, as the placeholder was.
TEST_F(KitTest, AReplacementKeepsThePlaceholdersPlaceAmongItsSiblings) {
  struct Case {
    const char* name;
    std::function<ui::Widget*()> placeholder;
    std::function<ui::Widget*(ui::Widget*)> replace;
  };
  const Case cases[] = {
      {"page view",
       [] {
         auto* view = ui::PageView::create();
         view->setSize({200, 200});
         view->addPage(ui::Layout::create());
         return view;
       },
       [](ui::Widget* placeholder) { return OvPageView::create(placeholder); }},
      {"indent layout",
       [] {
         auto* strip = ui::Layout::create();
         strip->setSize({200, 200});
         return strip;
       },
       [](ui::Widget* placeholder) { return AutoIndentLayout::create(IndentDirection::kRow, 0, placeholder); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Texts events;
    const auto underneath = TouchRecorder::create(events, "underneath");
    const auto front = TouchRecorder::create(events, "front");
    ui::Widget* placeholder = c.placeholder();
    // Shares the button's area and listens too. A replacement that carried it and was appended
    // after the button would lie in front and take the tap.
    ui::Widget* covered = box({200, 200});
    covered->setTouchEnabled(true);
    covered->addTouchEventListener(underneath->listener());
    placeholder->addChild(covered);
    ui::Widget* button = box({100, 100});
    button->setTouchEnabled(true);
    button->addTouchEventListener(front->listener());
    root()->addChild(placeholder);
    root()->addChild(button);

    ui::Widget* replacement = c.replace(placeholder);
    ASSERT_NE(replacement, nullptr);
    ASSERT_EQ(root()->getChildren().size(), 2u);
    EXPECT_EQ(root()->getChildren()[0].get(), replacement);
    tap(button);
    EXPECT_EQ(events, (Texts{"front began", "front ended"}));
    root()->removeAllChildren();
  }
}

// A panel that notes what the stack does with it, and may refuse to show.
class FakePanel : public ViewStackPanel {
 public:
  static FakePanel* create(Texts& events, std::string name) {
    auto* panel = makeInitialized<FakePanel>();
    panel->events_ = &events;
    panel->setName(std::move(name));
    panel->setSize({10, 10});
    return panel;
  }

  // On success the panel adds itself to the parent. On refusal it stays out and returns false, and
  // the stack then keeps the old view.
  bool show(ui::Widget* parent) override {
    events_->push_back(getName() + (refuses ? " refuses" : " shows"));
    if (refuses) return false;
    parent->addChild(this);
    return true;
  }
  void beforeHide() override { events_->push_back(getName() + " closes"); }
  void hide(bool) override {
    events_->push_back(getName() + " hides");
    removeFromParent();
  }

  bool refuses = false;

 private:
  Texts* events_ = nullptr;
};

// Decides on tab selections and notes what it was asked, and the view changes.
class TabJudge : public Object {
 public:
  explicit TabJudge(Texts& events) : events_(events) {}
  // The bar passes a null button when no tab is to be selected, written here as "for none". The
  // answer decides whether the selection goes ahead.
  bool judge(OvButton* button, int index) {
    events_.push_back("asked " + std::to_string(index) + (button ? "" : " for none"));
    return answer;
  }
  void viewChanged(ViewStackPanel* panel) {
    events_.push_back("now " + (panel ? panel->getName() : std::string("none")));
  }

  bool answer = true;

 private:
  Texts& events_;
};

class TabsTest : public KitTest {
 protected:
  TabsTest() {
    writeImage("tab.png", 100, 40);
    writeImage("tabDown.png", 100, 40);
    auto* placeholder = ui::Layout::create();
    placeholder->setSize({640, 500});
    root()->addChild(placeholder);
    stack = OvViewStack::create(placeholder);
    stack->viewChangedHandler = {judge.get(), &TabJudge::viewChanged};
    bar->setSize({300, 40});
    bar->setPosition({0, 600});
    root()->addChild(bar);
    // Tab i is added together with panel i: the bar hands its index on to the stack, so the two
    // orders must match.
    for (int i = 0; i < 3; ++i) {
      auto* tab = OvButton::create();
      tab->loadTextures("tab.png", "tabDown.png", "");
      tab->setPosition({100.f * static_cast<float>(i), 0});
      bar->addButton(tab, true);
      panels.emplace_back(FakePanel::create(events, "view" + std::to_string(i)));
      stack->addView(panels.back());
    }
    bar->bindViewStack(stack);
    bar->setSelectedHandler({judge.get(), &TabJudge::judge});
    // Runs after the stack and the handler are connected, so that tab 0 and view 0 are both shown
    // when a test begins. The events of this first selection are then dropped.
    bar->setSelectedIndex(0, true);
    takeEvents();
  }

  // The bar stands at y = 600 and is 40 high, so this is the middle of the tab: index 2 is touched
  // at (250, 620).
  static void tapTab(int index) { tap({100.f * static_cast<float>(index) + 50, 620}); }

  // One character per tab, x for toggled: "-x-" means that tab 1 alone looks selected. Comparing
  // the whole string also catches an old tab left on.
  std::string toggles() const {
    std::string look;
    for (int i = 0; i < bar->getButtonCount(); ++i) look += bar->getButtonAt(i)->getToggle() ? "x" : "-";
    return look;
  }

  Ref<TabJudge> judge{make<TabJudge>(events)};
  ToggleButtonBar* bar = ToggleButtonBar::create();
  OvViewStack* stack = nullptr;
  std::vector<Ref<FakePanel>> panels;  // Kept, so that a test may look at panels the stack has let go.
};

// The handler is asked first, then the new panel is shown, and the old one goes last. The new
// panel can still refuse, and in that case the old view has not been touched. A tap on the
// selected tab does not get as far as the handler unless the still-run flag is set, and even then
// the stack has nothing to change.
TEST_F(TabsTest, ATabIsSelectedOnlyWhenTheHandlerAndTheStackAgree) {
  struct Case {
    const char* name;
    bool answer, refuses, stillRun;
    int tab;
    int selected;
    const char* toggles;
    Texts events;
  };
  const Case cases[] = {
      {"another tab",
       true,
       false,
       false,
       1,
       1,
       "-x-",
       {"asked 1", "view1 shows", "view0 closes", "view0 hides", "now view1"}},
      {"the handler says no", false, false, false, 1, 0, "x--", {"asked 1"}},
      {"the panel refuses", true, true, false, 2, 0, "x--", {"asked 2", "view2 refuses"}},
      {"the selected tab again", true, false, false, 0, 0, "x--", {}},
      {"the selected tab again, still running", true, false, true, 0, 0, "x--", {"asked 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    judge->answer = c.answer;
    for (FakePanel* panel : panels) panel->refuses = c.refuses;
    bar->setStillRunFunction(c.stillRun);
    tapTab(c.tab);
    EXPECT_EQ(bar->getSelectedIndex(), c.selected);
    EXPECT_EQ(toggles(), c.toggles);
    EXPECT_EQ(stack->getSelectedIndex(), c.selected);
    EXPECT_EQ(panels[static_cast<std::size_t>(c.selected)]->getParent(), stack);
    EXPECT_EQ(takeEvents(), c.events);
    // Back to tab 0 for the next case. Only the first case moves the selection, and there the
    // handler agrees and no panel refuses, so the way back is open.
    bar->setSelectedIndex(0, true);
    takeEvents();
  }
}

TEST_F(TabsTest, TheSelectedTabLooksPressedAfterTheTouch) {
  tapTab(2);
  const OvButton* tab = bar->getButtonAt(2);
  EXPECT_TRUE(tab->getPressedRenderer()->isVisible());
  EXPECT_FALSE(tab->getNormalRenderer()->isVisible());
  EXPECT_FALSE(tab->isPressedActionEnabled());
  const OvButton* old = bar->getButtonAt(0);
  EXPECT_TRUE(old->getNormalRenderer()->isVisible());
  EXPECT_FALSE(old->getPressedRenderer()->isVisible());
}

TEST_F(TabsTest, OnlyTheLookChangesWithoutTheHandler) {
  // Without the handler the bar changes alone: it shows tab 1 while the stack still shows view 0.
  // That is why the next selection closes view0 and not view1.
  bar->setSelectedIndex(1, false);
  EXPECT_EQ(toggles(), "-x-");
  EXPECT_EQ(stack->getSelectedIndex(), 0);
  EXPECT_EQ(takeEvents(), Texts());

  // An index beyond the last tab means no tab. It becomes -1, the handler gets a null button, and
  // the stack follows the bar and ends up empty.
  bar->setSelectedIndex(5, true);
  EXPECT_EQ(toggles(), "---");
  EXPECT_EQ(bar->getSelectedIndex(), -1);
  EXPECT_EQ(stack->getSelectedView(), nullptr);
  EXPECT_EQ(takeEvents(), (Texts{"asked -1 for none", "view0 closes", "view0 hides", "now none"}));
}

TEST_F(TabsTest, AStackShowingTheTabsViewKeepsTheOldTab) {
  // Moves the stack alone, so the bar still has tab 0. When tab 1 is tapped the stack has nothing
  // to change and reports false, which the bar takes as a refusal although the handler agreed.
  stack->setSelectedIndex(1);
  takeEvents();
  tapTab(1);
  EXPECT_EQ(bar->getSelectedIndex(), 0);
  EXPECT_EQ(takeEvents(), Texts{"asked 1"});
  EXPECT_FALSE(stack->setSelectedView(panels[1]));

  stack->removeAllView();
  EXPECT_EQ(stack->getViewCount(), 0);
  EXPECT_EQ(panels[1]->getParent(), nullptr);
  EXPECT_EQ(takeEvents(), (Texts{"view1 closes", "view1 hides", "now none"}));
  stack->removeAllView();
  EXPECT_EQ(takeEvents(), Texts());
}

TEST_F(TabsTest, ButtonsComeAndGo) {
  OvButton* middle = bar->getButtonAt(1);
  bar->addButton(middle, true);
  EXPECT_EQ(bar->getButtonCount(), 3) << "a button joins once";
  bar->setSelectedIndex(2, false);
  // Taking out tab 1 shifts tab 2 to index 1. The selection follows the button, not the number.
  bar->removeButton(middle, true);
  EXPECT_FALSE(bar->containsButton(middle));
  EXPECT_EQ(middle->getParent(), nullptr);
  EXPECT_EQ(bar->getSelectedIndex(), 1) << "the selected tab moved up";
  EXPECT_EQ(bar->getButtonAt(3), nullptr);
  OvButton* last = bar->getButtonAt(1);
  bar->removeButton(last, true);
  EXPECT_EQ(bar->getSelectedIndex(), -1) << "a removed tab is selected no more";
  bar->setSelectedIndex(0, false);
  EXPECT_TRUE(bar->getButtonAt(0)->getToggle());

  auto* outside = OvButton::create();
  root()->addChild(outside);
  // Given false, the bar lists the button without taking it as a child, so clearing the bar must
  // leave it where it is in the tree.
  bar->addButton(outside, false);
  bar->removeAllButton();
  EXPECT_EQ(bar->getButtonCount(), 0);
  EXPECT_EQ(bar->getSelectedIndex(), -1);
  EXPECT_EQ(outside->getParent(), root()) << "not the bar's child";
}

TEST_F(TabsTest, RedPointsAreFoundByNameOrTag) {
  Node* named = ui::Widget::create();
  named->setName("remind");
  bar->getButtonAt(0)->addChild(named);
  Node* tagged = ui::Widget::create();
  bar->getButtonAt(1)->addChild(tagged, 0, ToggleButtonBar::kRedPointTag);
  // The point can also hang under the node that draws the tab, so both places have to be searched.
  Node* drawn = Sprite::create();
  bar->getButtonAt(2)->getVirtualRenderer()->addChild(drawn, 0, ToggleButtonBar::kRedPointTag);
  for (int i = 0; i < 3; ++i) bar->updateRedPointAtIndex(i, false);
  bar->updateRedPointAtIndex(7, false);
  for (const Node* point : {named, tagged, drawn}) EXPECT_FALSE(point->isVisible());
  bar->updateRedPointAtIndex(1, true);
  EXPECT_TRUE(tagged->isVisible());
}

TEST_F(KitTest, PlaceholdersOfTheStackAndTheBarAreChecked) {
  auto* placeholder = ui::Layout::create();
  placeholder->setLayoutType(ui::Layout::Type::kHorizontal);
  placeholder->setSize({200, 50});
  placeholder->setPosition({3, 4});
  placeholder->addChild(OvButton::create());
  placeholder->addChild(OvButton::create());
  root()->addChild(placeholder, 6);
  ToggleButtonBar* bar = ToggleButtonBar::create(placeholder);
  EXPECT_EQ(bar->getLayoutType(), ui::Layout::Type::kHorizontal);
  EXPECT_EQ(bar->getSize(), (Size{200, 50}));
  EXPECT_EQ(bar->getPosition(), (Point{3, 4}));
  EXPECT_EQ(bar->getZOrder(), 6);
  EXPECT_EQ(bar->getChildren().size(), 2u);
  EXPECT_EQ(placeholder->getParent(), nullptr);

  EXPECT_EQ(ToggleButtonBar::create(nullptr), nullptr);
  EXPECT_EQ(OvViewStack::create(nullptr), nullptr);
  EXPECT_EQ(takeProblems(), (Texts{"Assert failed: ToggleButtonBar::create source can`t be NULL",
                                   "Assert failed: OvViewStack::create source can`t be NULL"}));
}

class PageDotsTest : public KitTest {
 protected:
  PageDotsTest() {
    writeImage("dot.png", 20, 20);
    dot->loadTextures("dot.png", "dot.png", "");
    dot->setAnchorPoint({0.5f, 0.5f});
    dot->setPosition({320, 100});
    // The template goes in toggled, so a dot that kept this look would show up as an extra x.
    dot->setToggle(true);
    root()->addChild(dot, 7);
  }

  std::string toggles() const {
    std::string look;
    for (unsigned i = 0; i < indicator->getPageCount(); ++i) look += indicator->getDot(i)->getToggle() ? "x" : "-";
    return look;
  }

  OvButton* dot = OvButton::create();
  PageIndicator* indicator = nullptr;
};

TEST_F(PageDotsTest, OneDotPerPageCentredWhereTheTemplateStood) {
  indicator = PageIndicator::create(dot, 10);
  EXPECT_EQ(dot->getParent(), nullptr);
  EXPECT_EQ(indicator->getParent(), root());
  EXPECT_EQ(indicator->getZOrder(), 7);

  // Four dots of 20 with three gaps of 10 give 110. Centred on the template's (320, 100), the
  // strip has its corner at 320 - 55 = 265 and 100 - 10 = 90.
  indicator->setPageCount(4);
  EXPECT_EQ(indicator->getSize(), (Size{110, 20}));
  EXPECT_EQ(indicator->getPosition(), (Point{265, 90}));
  EXPECT_EQ(toggles(), "x---");
  indicator->setCurrentPage(2);
  EXPECT_EQ(toggles(), "--x-");
  step();
  std::vector<float> lefts;
  for (unsigned i = 0; i < 4; ++i) {
    const OvButton* shown = indicator->getDot(i);
    EXPECT_FALSE(shown->isPressedActionEnabled());
    // Takes the anchor's share of the dot's width off again, which gives the left edge whatever
    // anchor the dots have.
    lefts.push_back(shown->getPosition().x - shown->getAnchorPoint().x * 20);
  }
  EXPECT_EQ(lefts, (std::vector<float>{0, 30, 60, 90}));

  indicator->setPageCount(1);
  EXPECT_EQ(indicator->getSize(), (Size{20, 20}));
  EXPECT_EQ(toggles(), "-") << "page 2 is gone";
  indicator->setPageCount(0);
  EXPECT_TRUE(indicator->getChildren().empty());
}

TEST_F(PageDotsTest, TheTemplateMustBeAKitButton) {
  EXPECT_EQ(PageIndicator::create(nullptr, 10), nullptr);
  EXPECT_EQ(takeProblems(), Texts{"Assert failed: PageIndicator::init source can`t be NULL!"});
  // The platform's own button passes the compiler but not the check at run time. The wording of
  // the problem is left open here.
  EXPECT_EQ(PageIndicator::create(ui::Button::create(), 10), nullptr);
  EXPECT_EQ(takeProblems().size(), 1u);
}

}  // namespace
