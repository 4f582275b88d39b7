/*
 * Checks the thumbnails of cards, spells, skills and items, and the list rows built around them. A
 * test hands a view a fake value object through setVO or setData and then reads the named parts of
 * the view: texts, textures, visibility and size. Touches are simulated, and the introductions
 * they open, like the click handlers, are recorded as events that takeEvents drains. Views that
 * replace a placeholder take over its place in the scene, and rows in a list are copies of a
 * prototype, so the prototype must be set up before the list is made.
 */
#include "kit/ItemRenders.h"
#include "kit/ItemView.h"
#include "kit/KitFakes.h"
#include "kit/OvCard.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "kit/ThumbnailTest.h"
#include "platform/ui/LayoutReader.h"
#include "support/client/Probe.h"

using platform::Point;
using platform::Ref;
using platform::Size;
using platform::ui::Widget;

class CardTest : public ThumbnailTest {
 protected:
  // Lets time pass between press and release, which is what tells a long touch from a tap.
  static void hold(Point at, float seconds) {
    platform::TouchDispatcher::getInstance()->touchBegan(at);
    director()->runFor(seconds);
    platform::TouchDispatcher::getInstance()->touchEnded(at);
  }

  // Writes requests for an introduction into the events, in the form "card Archer+2 in Root", so
  // no real window is needed.
  RecordingIntroducer introducer{events};
};

TEST_F(CardTest, ACardShowsItsValueObjectInEverySizeClass) {
  struct Case {
    const char* name;
    CARD_SIZE size;
    int category;
    int uid;
    std::string stars;
    std::string border;
    std::string attackIcon;
  };
  // The source of the border depends on the size class: tiny keeps that of the layout, small goes
  // by quality, medium by whose card it is (uid 1 is the player's here, 5 the enemy's) and large
  // by category. The small attack icon is used by medium alone, and the marks for unlit stars
  // follow the category.
  for (const Case& c : {
           Case{"tiny keeps the layout's border", CARD_SIZE::kTiny, 1, 1, "***--", "layout.png", "atk.png"},
           Case{"small by quality", CARD_SIZE::kSmall, 2, 1, "***..", "border2.png", "atk.png"},
           Case{"medium, the player's", CARD_SIZE::kMedium, 2, 1, "***..", "player.png", "atk_small.png"},
           Case{"medium, the enemy's", CARD_SIZE::kMedium, 2, 5, "***..", "enemy.png", "atk_small.png"},
           Case{"large hero", CARD_SIZE::kLarge, 1, 1, "***--", "hero.png", "atk.png"},
           Case{"large monster", CARD_SIZE::kLarge, 2, 1, "***..", "monster.png", "atk.png"},
       }) {
    SCOPED_TRACE(c.name);
    FakeCard* vo = FakeCard::create();
    vo->category = c.category;
    vo->uid = c.uid;
    OvCard* card = shownCard(c.size, vo);
    // The folder of the picture is built from this size as well, so a small card reads from
    // "card/95x95".
    const Size pixels = GameConfig::getInstance()->getCardSize(c.size);
    EXPECT_EQ(card->getSize(), pixels);
    EXPECT_EQ(card->getCardState(), CARD_STATUS::kNormal);
    EXPECT_EQ(texture(part(card, "Category")), platform::format("category%d.png", c.category));
    EXPECT_EQ(stars(card->getStarBar()), c.stars);
    // Large star icons are kept for the large class.
    EXPECT_EQ(card->getStarBar()->getUseLargeIcon(), c.size == CARD_SIZE::kLarge);
    EXPECT_EQ(text(part(card, "NameTF")), "Archer+2");
    EXPECT_EQ(part(card, "NameTF")->getColor(), (platform::Color{39, 255, 64}));
    EXPECT_EQ(text(part(card, "ATKTF")), "120");
    EXPECT_EQ(text(part(card, "HPTF")), "450");
    EXPECT_EQ(text(part(card, "LvTF")), "7");
    EXPECT_EQ(texture(part(card, "AttackIcon")), c.attackIcon);
    EXPECT_EQ(texture(part(card, "Icon")), platform::format("card/%gx%g/c101.jpg", pixels.width, pixels.height));
    EXPECT_EQ(texture(part(card, "Border")), c.border);
    EXPECT_FALSE(part(card, "BattleIcon")->isVisible());
    EXPECT_FALSE(part(card, "DisableColor")->isVisible());
    // The next card is put into the same scene, so this one has to go first.
    card->removeFromParent();
  }
}

TEST_F(CardTest, PartsLeftOutOfTheLayoutAreSkipped) {
  // The list names the parts to leave out of the written layout, so texts such as ATKTF are still
  // there.
  writeCardLayout(CARD_SIZE::kMedium, {"StarBar", "NameTF", "Border", "BattleIcon", "DisableColor", "Category"});
  // The reader caches layouts, and one read earlier would hide the file just written.
  platform::ui::LayoutReader::getInstance()->removeCachedFiles();
  OvCard* card = shownCard(CARD_SIZE::kMedium, FakeCard::create());
  EXPECT_EQ(card->getStarBar(), nullptr);
  // These two calls address parts that the layout lacks and have to pass without effect. The next
  // one touches texts that do exist.
  card->showBattleIcon(true);
  card->showDisableColor(true);
  card->setAttAndHpUnknow(true, true);
  EXPECT_EQ(text(part(card, "ATKTF")), "????");
  EXPECT_EQ(text(part(card, "HPTF")), "????????");
  // Fills the card again, which runs through the absent parts a second time and must still reach
  // the level text.
  card->setVO(FakeCard::create());
  EXPECT_EQ(text(part(card, "LvTF")), "7");
  EXPECT_EQ(takeProblems(), Texts());
}

TEST_F(CardTest, EmptyAndLockedSlotsShowTheirImageAndTakeNoTouch) {
  OvCard* card = shownCard(CARD_SIZE::kSmall, FakeCard::create());
  EXPECT_TRUE(card->isTouchEnabled());
  // A null object means an empty slot: the normal content gives way to a single image, and touches
  // are switched off by the card itself.
  card->setVO(nullptr);
  EXPECT_EQ(card->getCardState(), CARD_STATUS::kEmpty);
  EXPECT_FALSE(card->isTouchEnabled());
  EXPECT_FALSE(part(card, "NormalStatus")->isVisible());
  EXPECT_TRUE(part(card, "OtherStatus")->isVisible());
  EXPECT_EQ(texture(part(card, "OtherStatus")), "card/95x95/empty.png");
  // Locking keeps the same arrangement and swaps the image. Giving the card an object afterwards
  // ends the locked state too.
  card->setCardState(CARD_STATUS::kLocked);
  EXPECT_EQ(texture(part(card, "OtherStatus")), "card/95x95/lock.png");

  card->setVO(FakeCard::create());
  EXPECT_TRUE(card->isTouchEnabled());
  EXPECT_TRUE(part(card, "NormalStatus")->isVisible());
  EXPECT_FALSE(part(card, "OtherStatus")->isVisible());

  // A switch made from outside has to survive the card's own switching: emptying turns touches off
  // and filling turns them on again only if the screen had not forbidden them.
  card->setTouchEnabled(false);
  card->setVO(nullptr);
  card->setVO(FakeCard::create());
  EXPECT_FALSE(card->isTouchEnabled()) << "the screen turned touches off";

  // An object that is neither null nor a card is ignored, so the state and the texts of the last
  // card stay.
  card->setVO(platform::make<BindableVO>());
  EXPECT_EQ(card->getCardState(), CARD_STATUS::kNormal);
  EXPECT_EQ(text(part(card, "NameTF")), "Archer+2") << "another kind of object leaves the view";
}

TEST_F(CardTest, ATapOpensTheIntroductionOnlyWhenAsked) {
  OvCard* card = shownCard(CARD_SIZE::kSmall, FakeCard::create());
  card->setPosition({100, 100});
  tap(Point{140, 140});
  EXPECT_EQ(takeEvents(), Texts());
  card->showIntroduceWhenClick(true, root());
  // The container is named after it was handed over, and the event still carries the name, so it
  // is read when the introduction opens.
  root()->setName("Root");
  tap(Point{140, 140});
  EXPECT_EQ(takeEvents(), Texts{"card Archer+2 in Root"});
  card->showIntroduceWhenClick(false);
  tap(Point{140, 140});
  EXPECT_EQ(takeEvents(), Texts());
}

TEST_F(CardTest, AnEffectPlaysOnceOrUntilTheCardLeaves) {
  // The Ref keeps the card alive after it leaves its parent at the end, when its effect is still
  // looked at.
  const Ref<OvCard> card(shownCard(CARD_SIZE::kMedium, FakeCard::create()));
  // A plain delay stands in for an animation: it has a length and nothing to draw.
  card->playEffect(platform::action::delay(0.5f), false);
  platform::Sprite* effect = card->getEffectSprite();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->getParent(), card.get());
  EXPECT_EQ(effect->getPosition(), (Point{56, 70.5f}));
  director()->runFor(0.6f);
  EXPECT_EQ(effect->getParent(), nullptr);

  card->playEffect(platform::action::delay(0.5f), true);
  // Four times the length of the action, so a single run would long have taken the sprite away.
  // The pointer from the first run is still used, as the card keeps one sprite for its effects.
  director()->runFor(2);
  EXPECT_EQ(effect->getParent(), card.get());
  card->setAnchorPoint({0.5f, 0.5f});
  // Children are placed from the lower-left corner, so moving the card's anchor must not shift the
  // effect.
  EXPECT_EQ(effect->getPosition(), (Point{56, 70.5f}));
  card->removeFromParent();
  EXPECT_EQ(effect->getParent(), nullptr);
}

TEST_F(CardTest, ACardTakesThePlaceAndTheLookOfItsPlaceholder) {
  Widget* placeholder = Widget::create();
  placeholder->setName("Hero");
  placeholder->setSize({190, 190});
  placeholder->setAnchorPoint({0.5f, 0.5f});
  placeholder->setPosition({300, 400});
  root()->addChild(placeholder, 4);
  // The new card takes parent, name, depth, anchor point and size from the placeholder, which
  // leaves the scene. The layout is stretched to fit: 190 / 95 = 2.
  OvCard* card = OvCard::create(CARD_SIZE::kSmall, placeholder);
  EXPECT_EQ(card->getParent(), root());
  EXPECT_EQ(placeholder->getParent(), nullptr);
  EXPECT_EQ(card->getName(), "Hero");
  EXPECT_EQ(card->getZOrder(), 4);
  EXPECT_EQ(card->getPosition(), (Point{300, 400}));
  EXPECT_FLOAT_EQ(card->getLayoutRoot()->getScaleX(), 2) << "the layout of 95 x 95 fills 190 x 190";

  EXPECT_EQ(OvCard::create(CARD_SIZE::kSmall, nullptr), nullptr);
  EXPECT_EQ(OvSkill::create(nullptr), nullptr);
  EXPECT_EQ(ItemIcon::create(nullptr), nullptr);
  EXPECT_EQ(ItemView::create(nullptr), nullptr);
  // The reports come in the order of the calls and are compared letter by letter, down to the
  // exclamation mark of the third.
  EXPECT_EQ(takeProblems(), (Texts{"Assert failed: OvCard::create source can`t be NULL",
                                   "Assert failed: OvSkill::create source can`t be NULL",
                                   "Assert failed: ItemIcon::create source can`t be NULL!",
                                   "Assert failed: ItemView::create source can`t be NULL"}));
}

TEST_F(CardTest, ASpellShowsItsCountAndWhetherItIsOwned) {
  struct Case {
    const char* name;
    int amount;
    bool unavailableMark;
    std::string count;
    std::string icon;
    bool dark;
  };
  // The icon for a spell that is not owned, and the dark stars with it, need both an amount of 0
  // and the mark switched on. Either one alone leaves the normal look.
  for (const Case& c : {Case{"owned", 3, false, "3", "skill/95x95/7.jpg", false},
                        Case{"owned, with the mark", 1, true, "1", "skill/95x95/7.jpg", false},
                        Case{"not owned", 0, false, "", "skill/95x95/7.jpg", false},
                        Case{"not owned, with the mark", 0, true, "", "skill/95x95/gone_7.jpg", true}}) {
    SCOPED_TRACE(c.name);
    OvSkill* spell = OvSkill::create();
    // This is a plain field, so setting it redraws nothing: it has to come before setVO, which
    // fills the view.
    spell->showUnavailable = c.unavailableMark;
    FakeSkill* vo = FakeSkill::create();
    vo->amt = c.amount;
    spell->setVO(vo);
    EXPECT_EQ(text(part(spell, "CountTF")), c.count);
    EXPECT_EQ(texture(part(spell, "Icon")), c.icon);
    EXPECT_EQ(spell->getStarBar()->getUseDarkIcon(), c.dark);
    EXPECT_EQ(stars(spell->getStarBar()), "**...");
  }
  OvSkill* spell = OvSkill::create();
  root()->addChild(spell);
  spell->setVO(nullptr);
  EXPECT_EQ(texture(part(spell, "OtherStatus")), "skill/95x95/empty.jpg");
  spell->setVO(FakeSkill::create());
  // Hides the count as a whole, although the spell has one to show.
  spell->showAmountTF(false);
  EXPECT_FALSE(part(spell, "CountTF")->isVisible());
  spell->showIntroduceWhenClick(true);
  tap(Point{40, 40});
  EXPECT_EQ(takeEvents(), Texts{"magic 7"});
}

TEST_F(CardTest, ACardSkillShowsItsIconLockAndCondition) {
  Widget* placeholder = Widget::create();
  placeholder->setSize({80, 80});
  placeholder->setPosition({200, 200});
  root()->addChild(placeholder);
  CardSkillView* view = CardSkillView::create(placeholder);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->getParent(), root());
  view->setVO(FakeSkill::create());
  EXPECT_EQ(view->getSkillState(), SKILL_STATUS::kShown);
  EXPECT_EQ(view->getIcon()->getTextureFile(), "skills/12.png");
  EXPECT_TRUE(view->getIcon()->isVisible());
  EXPECT_FALSE(view->getLockImage()->isVisible());
  // The view covers 200 to 280 both ways, so this tap hits it. Unlike a card, it opens the
  // introduction without being asked to.
  tap(Point{240, 240});
  EXPECT_EQ(takeEvents(), Texts{"skill 12"});

  // The lock lies over the icon together with a condition, which reads "Lock" until a text of its
  // own is set.
  view->setSkillState(SKILL_STATUS::kLocked);
  EXPECT_TRUE(view->getLockImage()->isVisible());
  EXPECT_TRUE(view->getConditionOverlay()->isVisible());
  EXPECT_EQ(view->getConditionText()->getText(), "Lock");
  view->setOpenCondition("Level 20");
  EXPECT_EQ(view->getConditionText()->getText(), "Level 20");
  view->setOpenCondition("");
  EXPECT_FALSE(view->getConditionOverlay()->isVisible());

  // Without an object there is nothing to show or to open, so the icon is hidden and touches are
  // off.
  view->setVO(nullptr);
  EXPECT_EQ(view->getSkillState(), SKILL_STATUS::kNone);
  EXPECT_FALSE(view->getIcon()->isVisible());
  EXPECT_FALSE(view->isTouchEnabled());
}

TEST_F(CardTest, ACardSkillEffectRunsItsCallbackAfterTheAnimation) {
  Widget* placeholder = Widget::create();
  placeholder->setSize({80, 80});
  placeholder->setAnchorPoint({0.5f, 0.5f});
  root()->addChild(placeholder);
  CardSkillView* view = CardSkillView::create(placeholder);
  const Ref<Probe> done = Probe::create(events, "done");
  view->playEffect("glow", done->plain());
  // Half of 80 x 80, counted from the corner of the view. Using the view's anchor point instead
  // would go wrong for other anchors.
  EXPECT_EQ(view->getEffectSprite()->getPosition(), (Point{40, 40})) << "on the centre whatever the anchor";
  // No sheet named "glow" exists here, so the animation has no frames. That is reported, and the
  // callback below must run all the same, or whoever waits for it would hang.
  EXPECT_EQ(takeProblems(),
            (Texts{"sprite sheet /glow.plist is missing", "OvAssetsManager: no frames in /glow.plist"}));
  director()->runFor(0.1f);
  EXPECT_EQ(takeEvents(), Texts{"done"});
  EXPECT_FALSE(view->getEffectSprite()->isVisible());
}

TEST_F(CardTest, AnItemViewShowsEachKindOfItem) {
  struct Case {
    const char* name;
    int type;
    int count;
    // An empty text in this and the two last fields means that the picture or amount is hidden, or
    // that a tap opens nothing.
    std::string picture;
    bool card;
    bool spell;
    std::string amount;
    std::string tap;
  };
  // Cards and spells are drawn by their own thumbnails, so the item's picture and border stay
  // hidden. The amount is shown for more than one: an item with a count of 5 shows "5", with a
  // count of 1 nothing. Gold, skill points and monsters have no introduction.
  for (const Case& c : {
           Case{"a card", 1, 1, "", true, false, "", "card Archer+2"},
           Case{"gold", 2, 500, "items/95x95/2.jpg", false, false, "500", ""},
           Case{"an item", 3, 5, "items/95x95/3_7.jpg", false, false, "5", "item 3"},
           Case{"a single item", 3, 1, "items/95x95/3_7.jpg", false, false, "", "item 3"},
           Case{"a spell", 4, 2, "", false, true, "2", "magic 7"},
           Case{"skill points", 11, 1, "items/95x95/11.png", false, false, "", ""},
           Case{"stones", 12, 1, "items/95x95/12.jpg", false, false, "", "item 12"},
           Case{"a monster", 15, 1, "items/95x95/monster1.jpg", false, false, "", ""},
           Case{"another monster", 16, 1, "items/95x95/monster2.jpg", false, false, "", ""},
       }) {
    SCOPED_TRACE(c.name);
    ItemView* view = ItemView::create();
    root()->addChild(view);
    FakeItem* item = FakeItem::create(c.type, c.count);
    // Every item carries both a card and a spell, whatever its type, so the view must choose by
    // type and not by which object is present.
    item->card = Ref<FakeCard>(FakeCard::create());
    item->magic = Ref<FakeSkill>(FakeSkill::create());
    view->setVO(item);
    EXPECT_EQ(view->getPicture()->isVisible() ? view->getPicture()->getTextureFile() : "", c.picture);
    EXPECT_EQ(view->getBorder()->isVisible(), !c.picture.empty());
    // A thumbnail is made when first needed, so the pointer may still be null. That counts as not
    // visible.
    EXPECT_EQ(view->getCardView() && view->getCardView()->isVisible(), c.card);
    EXPECT_EQ(view->getSkillView() && view->getSkillView()->isVisible(), c.spell);
    EXPECT_EQ(view->getAmountBox()->isVisible() ? view->getAmountText()->getText() : "", c.amount);
    tap(Point{40, 40});
    EXPECT_EQ(takeEvents(), c.tap.empty() ? Texts() : Texts{c.tap});
    view->removeFromParent();
  }
}

TEST_F(CardTest, AnItemViewKeepsItsThumbnailsAndItsAmountSwitch) {
  ItemView* view = ItemView::create();
  FakeItem* card = FakeItem::create(1);
  card->card = Ref<FakeCard>(FakeCard::create());
  view->setVO(card);
  OvCard* thumbnail = view->getCardView();
  view->setVO(FakeItem::create(3, 5));
  EXPECT_FALSE(thumbnail->isVisible());
  // The hidden thumbnail also lets go of its object and does not hold on to the previous card.
  EXPECT_EQ(thumbnail->getVO(), nullptr);
  // The switch overrides the count: 5 would be shown, is hidden, and comes back when the switch is
  // turned on.
  view->setAmountTFShow(false);
  EXPECT_FALSE(view->getAmountBox()->isVisible());
  view->setAmountTFShow(true);
  EXPECT_TRUE(view->getAmountBox()->isVisible());
  view->setVO(card);
  EXPECT_EQ(view->getCardView(), thumbnail) << "made once, kept for later items";

  // Twice the usual 95, so the thumbnail takes the new size and the amount box is scaled by 2. The
  // box stays 3 from the right and lower edges: 190 - 3 = 187.
  view->setCustomSize({190, 190});
  EXPECT_EQ(thumbnail->getSize(), (Size{190, 190}));
  EXPECT_FLOAT_EQ(view->getAmountBox()->getScaleX(), 2);
  EXPECT_EQ(view->getAmountBox()->getPosition(), (Point{187, 3}));

  const Ref<Probe> clicked = Probe::create(events, "clicked");
  view->setClickHandler(clicked->object());
  view->forceClick();
  // The view holds a card again, yet no introduction is recorded: the handler takes the click
  // instead.
  EXPECT_EQ(takeEvents(), Texts{"clicked"});

  auto* copy = dynamic_cast<ItemView*>(view->clone());
  ASSERT_NE(copy, nullptr);
  // A clone builds its own parts when it is made, so copying the children of the original as well
  // would double them. A new view gives the right number.
  EXPECT_EQ(copy->getChildren().size(), ItemView::create()->getChildren().size()) << "no parts twice";
  EXPECT_EQ(copy->getSize(), (Size{190, 190}));
  copy->forceClick();
  EXPECT_EQ(takeEvents(), Texts{"clicked"});
}

TEST_F(CardTest, ItemIconsComeInTwoSizes) {
  ItemIcon* icon = ItemIcon::create();
  icon->setItemType(6);
  EXPECT_EQ(icon->getTextureFile(), "icon6.png");
  icon->useLargeIcon = true;
  // Changing the field alone loads nothing. The same type has to be set again to fetch the other
  // file.
  icon->setItemType(6);
  EXPECT_EQ(icon->getTextureFile(), "bigicon6.png");
}

TEST_F(CardTest, ACardRowClicksOrLongTouchesWithItsData) {
  const Ref<Probe> clicks = Probe::create(events, "click");
  const Ref<Probe> longTouches = Probe::create(events, "long");
  const Ref<CardItemRender> prototype(CardItemRender::create(CARD_SIZE::kSmall, 5, 6));
  // The offsets count on both sides: 95 + 2 x 5 = 105 and 95 + 2 x 6 = 107.
  EXPECT_EQ(prototype->getSize(), (Size{105, 107}));
  EXPECT_EQ(prototype->getCard()->getPosition(), (Point{5, 6}));
  struct Case {
    const char* name;
    bool withLongHandler;
    float held;
    Texts events;
  };
  // The release decides: with a handler for long touches, holding for a second calls that one and
  // no click follows. Without one, a touch of any of these lengths ends as a click.
  for (const Case& c : {Case{"a tap", true, 0.1f, {"click"}}, Case{"held with a handler", true, 1, {"long"}},
                        Case{"held without one", false, 1, {"click"}}}) {
    SCOPED_TRACE(c.name);
    // Must come before the list is made, since the rows are cloned from the prototype with the
    // handlers it has by then.
    prototype->setCardTouchEnabled(true, clicks->object(),
                                   c.withLongHandler ? longTouches->object() : RowDataHandler{});
    OvList* list = OvList::create(prototype, Size{105, 400}, OvListDirection::kVertical, true);
    root()->addChild(list);
    platform::Array* cards = platform::Array::create({FakeCard::create()});
    list->setDataProvider(cards);
    auto* row = dynamic_cast<CardItemRender*>(list->getListRender()->getRow(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getCard()->getVO(), cards->at(0));
    // The first row is at the top of the list, from 400 - 107 = 293 up to 400, so a height of 350
    // hits it.
    hold({50, 350}, c.held);
    EXPECT_EQ(takeEvents(), c.events);
    list->removeFromParent();
  }
}

TEST_F(CardTest, ACardRowCanOpenTheIntroduction) {
  // The last argument replaces the size of the class, and with offsets of 0 the card fills the
  // row. That still holds after the resize below.
  CardItemRender* row = CardItemRender::create(CARD_SIZE::kSmall, 0, 0, {60, 60});
  EXPECT_EQ(row->getSize(), (Size{60, 60}));
  root()->addChild(row);
  row->setData(FakeCard::create());
  tap(Point{30, 30});
  EXPECT_EQ(takeEvents(), Texts());
  // The row passes the request on to its card, which ignored the tap before.
  row->showIntroduceWhenClick(true);
  tap(Point{30, 30});
  EXPECT_EQ(takeEvents(), Texts{"card Archer+2"});
  row->setSize({100, 80});
  EXPECT_EQ(row->getCard()->getSize(), (Size{100, 80}));
}

TEST_F(CardTest, AnItemAndCountRowIsAsWideAsItsText) {
  ItemAndCountItemRender* row = ItemAndCountItemRender::create(40);
  row->setData(FakeItem::create(2, 1234));
  const OvText* count = row->getTextWidget();
  EXPECT_EQ(count->getText(), "1234");
  // The text starts 15 past the 40 given to create and is centred on half of it.
  EXPECT_EQ(count->getPosition(), (Point{55, 20}));
  // A text that was never measured would be 0 wide, and the sum below would hold without proving
  // anything.
  EXPECT_GT(count->getSize().width, 0);
  EXPECT_FLOAT_EQ(row->getSize().width, 55 + count->getSize().width);
  EXPECT_EQ(texture(row->getIcon()), "icon2.png");
}

TEST_F(CardTest, ItemRowsPassTheirClickHandlerToTheirClones) {
  const Ref<Probe> clicks = Probe::create(events, "item");
  ItemItemRender* prototype = ItemItemRender::create(4, 4);
  EXPECT_EQ(prototype->getSize(), (Size{103, 103}));
  // Set on the prototype alone. The row clicked below is a clone, so the event shows that cloning
  // carries the handler over.
  prototype->setItemClickHandler(clicks->object());
  OvList* list = OvList::create(prototype, Size{103, 400}, OvListDirection::kVertical, false);
  root()->addChild(list);
  list->setDataProvider(platform::Array::create({FakeItem::create(2, 3)}));
  auto* row = dynamic_cast<ItemItemRender*>(list->getListRender()->getRow(0));
  ASSERT_NE(row, nullptr);
  row->getItemView()->forceClick();
  EXPECT_EQ(takeEvents(), Texts{"item"});
}

TEST_F(CardTest, ATextRowIsAsLargeAsItsTextAndMargins) {
  // The text comes from the override rather than from the data, which is why setData may be given
  // null below.
  class Caption : public TextItemRender {
   public:
    static Caption* create() {
      auto* row = new Caption();
      row->init(Size{0, 30});
      // Hands the object to the platform's release pool, so the test does not delete it.
      row->autorelease();
      return row;
    }
    std::string getText() const override { return "Hello"; }
  };
  Caption* row = Caption::create();
  // Plain fields, read when the row is laid out, so they are set before setData.
  row->marginX = 10;
  row->marginY = 4;
  row->setData(nullptr);
  const Size label = row->getLabel()->getSize();
  EXPECT_GT(label.width, 0);
  // The margins are added once, not on each side, and the result replaces the 0 x 30 the row began
  // with.
  EXPECT_EQ(row->getSize(), (Size{label.width + 10, label.height + 4}));
  EXPECT_EQ(row->getLabel()->getText(), "Hello");
}
