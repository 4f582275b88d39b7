/*
 * Taps on a five by five battle field are turned into event texts: commands, casts, toasts and
 * cancels. setUp lays out the cards, tap takes a cell index (column plus five times row), and
 * takeEvents is compared with the expected texts in order. The field keeps its selection between
 * taps, so the tests also look at what stays selected and which cells are offered.
 */
#include "BattleTest.h"

namespace {

class BoardInputTest : public BattleTest {};

// In a command text -2 fills a slot the command does not use. A move takes two taps on one cell,
// the first placing the ghost and the second confirming it. The last two cases end with a tap on 7
// to prove that the selection was dropped: with card a still selected it would send "command 1 12
// 7 -2".
TEST_F(BoardInputTest, TouchesBecomeCommands) {
  struct Case {
    const char* name;
    std::vector<int> taps;
    Texts expected;
  };
  // a own at 12 (range 1, 2 steps); b enemy at 7, next to it; e enemy at 8, in reach only from 13; c own face down.
  const Case cases[] = {
      {"own card, then an enemy in range", {12, 7}, {"command 1 12 7 -2"}},
      {"own card, then a free cell, then the ghost", {12, 17, 17}, {"command 3 12 17 -2"}},
      {"own card, then a free cell, then an enemy in range of it", {12, 13, 8}, {"command 2 12 13 8"}},
      {"a face-down own card", {20}, {"command 4 20 -2 -2"}},
      {"an enemy out of range", {12, 8}, {"toast Out of reach"}},
      {"the selected card again", {12, 12, 7}, {"toast Out of reach"}},
      {"a cell out of reach", {12, 24, 7}, {"toast Out of reach"}},
  };
  for (const Case& c : cases) {
    setUp({card("a", 12), card("b", 7, 2), card("e", 8, 2), card("c", 20, 1, true)});
    for (const int index : c.taps) tap(index);
    EXPECT_EQ(takeEvents(), c.expected) << c.name;
    EXPECT_EQ(field->getSelectedCard(), nullptr) << c.name;
  }
}

TEST_F(BoardInputTest, AShieldedTargetAndACardWithoutMovesAreRefused) {
  CardView* shielded = card("b", 7, 2);
  shielded->getVO()->addBuff(kHolyShieldBuff, 2);
  CardView* frozen = card("f", 0);
  // Steps and range are both 0 here. With steps 0 alone, as in the next test, the tap on the card
  // brings no toast.
  frozen->getVO()->setAct(0);
  frozen->getVO()->atkRange = 0;
  setUp({card("a", 12), shielded, frozen});

  tap(12);
  tap(7);
  tap(0);
  EXPECT_EQ(takeEvents(), (Texts{"toast Shielded", "toast Cannot act"}));

  // The shield keeps a card from being attacked, not from moving: its ghost takes it to the chosen cell.
  CardView* own = card("a", 12);
  own->getVO()->addBuff(kHolyShieldBuff, 2);
  setUp({own, card("b", 7, 2)});
  for (const int index : {12, 17, 17}) tap(index);
  EXPECT_EQ(takeEvents(), (Texts{"command 3 12 17 -2"}));
}

TEST_F(BoardInputTest, MovableCellsGoAroundBarriersWithinTheSteps) {
  setUp({card("a", 12), card("b", 11, 2)}, {13, 7});
  tap(12);
  // With 11, 13 and 7 blocked, 17 is the only first step from 12; the second step adds 16, 18 and
  // 22.
  std::vector<int> cells = field->getIndicator()->getCells(BattleIndicator::kMovable);
  std::sort(cells.begin(), cells.end());
  // 2 and 14 lie two steps away but behind barriers; 10 behind the enemy.
  EXPECT_EQ(cells, (std::vector<int>{16, 17, 18, 22}));
  EXPECT_EQ(field->getIndicator()->getCells(BattleIndicator::kAttackable), (std::vector<int>{11, 13, 7}));

  CardView* still = card("s", 0);
  still->getVO()->setAct(0);
  setUp({still});
  tap(0);
  EXPECT_TRUE(field->getMovableNodes()->empty());
  EXPECT_TRUE(takeEvents().empty());
}

TEST_F(BoardInputTest, SpellsOfferTheCardsTheirTargetTypeAllows) {
  const auto spell = [](int targetType) {
    SkillVO* vo = platform::make<SkillVO>();
    SkillBaseVO base;
    base.sid = 50;
    base.stargetType = targetType;
    vo->skillBase = base;
    return vo;
  };
  const auto hurt = [](CardView* view, bool noHeal = false) {
    view->getVO()->setHp(10);
    if (noHeal) view->getVO()->addBuff(kNoHealBuff, 1);
    return view;
  };
  struct Case {
    const char* name;
    int type;
    std::vector<int> cells;
    Texts events;
  };
  // Only 12 passes type 46: 13 carries the no-heal buff, 14 is unhurt, 7 is an enemy, and 20 and 4
  // were not hurt.
  const Case cases[] = {
      {"7 takes face-down cards of either side", 7, {20, 4}, {}},
      {"33 offers nothing", 33, {}, {"toast No target", "cancel"}},
      {"46 takes own hurt cards that may be healed", 46, {12}, {}},
  };
  for (const Case& c : cases) {
    setUp({hurt(card("a", 12)), hurt(card("h", 13), true), card("full", 14), hurt(card("b", 7, 2)),
           card("c", 20, 1, true), card("d", 4, 2, true)});
    const platform::Ref<SkillVO> chosen{spell(c.type)};
    field->setMagic(chosen);
    EXPECT_EQ(field->getMagicTargetCells(), c.cells) << c.name;
    EXPECT_EQ(takeEvents(), c.events) << c.name;
  }

  const platform::Ref<SkillVO> heal{spell(46)};
  field->setMagic(heal);
  // The spell is still being aimed after the cast on 12, so the tap on 13, which it may not
  // target, cancels it.
  tap(12);
  tap(13);
  EXPECT_EQ(takeEvents(), (Texts{"cast 12", "cancel"}));
  EXPECT_TRUE(field->getAoeMagicAvailableFreed(heal));
}

TEST_F(BoardInputTest, ALongPressAsksForTheElementsIntroduction) {
  setUp({card("a", 12)});
  const platform::Ref<Probe> probe = Probe::create(events, "check");
  platform::NotificationCenter::getInstance()->addObserver(probe->object(), kCheckBattleElementNotification);
  const platform::Rect cell = field->getCellRect(12);
  const platform::Point centre{cell.origin.x + 60, cell.origin.y + 70};
  field->touchBeginHandler(centre);
  play(1.2f);
  EXPECT_EQ(takeEvents(), Texts{"check"});
  // The notification center is a shared instance, so the probe has to be taken off before it goes
  // out of scope.
  platform::NotificationCenter::getInstance()->removeAllObservers(probe);
}

}  // namespace
