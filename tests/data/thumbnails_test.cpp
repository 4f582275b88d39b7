// The kit's card, spell and item widgets filled from the model's value objects.

#include <functional>

#include "ModelTest.h"
#include "data/CardVO.h"
#include "data/ItemVO.h"
#include "data/SkillVO.h"
#include "kit/ItemRenders.h"
#include "kit/ItemView.h"
#include "kit/KitFakes.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "kit/ThumbnailTest.h"

namespace {

using platform::Color;
using platform::Point;
using platform::Size;

// The widgets over the example tables of cards, skills and items.
class ModelThumbnailTest : public ThumbnailTest {
 protected:
  // EXPECT rather than ASSERT, as a constructor cannot use GoogleTest's fatal checks. A file that
  // cannot be read fails the test under its own name and leaves an empty text for its key, so the
  // remaining tables still load.
  ModelThumbnailTest() {
    for (const auto& [key, file] : {std::pair{"skillBaseXMLPath", "skillBase.xml"},
                                    {"skillXMLPath", "skill.xml"},
                                    {"cardPowerUpEffectXMLPath", "cardPowerUpEffect.xml"},
                                    {"cardXMLPath", "card.xml"},
                                    {"itemInfoXMLPath", "itemInfo.xml"}}) {
      const auto xml = files()->readFile(std::string(OV_EXAMPLES_DIR "/data/") + file);
      EXPECT_TRUE(xml.has_value()) << file;
      DataManager::getInstance()->loadTableFromText(key, xml.value_or(""));
    }
  }

  // What a tap introduces comes back through takeEvents() as a text such as "magic 1005" or "card
  // Fen Archer", which lets the tests check the target without a real window.
  RecordingIntroducer introducer{events};
};

// Each case builds a card in a different way and lists what the widget's named parts must then
// show. The expected picture is a bare name, because its folder depends on the card's size.
TEST_F(ModelThumbnailTest, ACardThumbnailShowsTheCardsOwnValues) {
  struct Case {
    const char* name;
    std::function<CardVO*()> make;
    CARD_SIZE size;
    std::string fullName;
    Color colour;
    std::string stars;
    std::string category;
    std::string attack, hp, level;
    std::string attackIcon;
    std::string picture;
    std::string border;
  };
  // The border follows the quality only where no side decides it: pinzhi 9 without a uid gives
  // border9.png, while the enemy's card of pinzhi 3 gets enemy.png. In the name colour, pinzhi 9
  // has no entry of its own and still yields a defined colour.
  const Case cases[] = {
      {"a hero from the server, computed at level 1",
       [] { return CardVO::create(parseJson(R"({"ucid":"5","cid":"1","star":3})")); },
       CARD_SIZE::kLarge,
       "Harbour Queen",
       {226, 247, 255},
       "***--",
       "category1.png",
       "100",
       "460",
       "1",
       "melee.png",
       "card1",
       "hero.png"},
      {"an enemy's upgraded card, with the server's attack and HP limit",
       [] {
         // The HP shown is hpLimit, 654, and not the current hp of 50. The qianghua of 2 becomes
         // the "+2" after the name.
         return CardVO::create(parseJson(R"({"ucid":"9","cid":"4","star":3,"level":12,"pinzhi":3,"qianghua":2,)"
                                         R"("uid":2,"hp":50,"hpLimit":654,"atk":321})"));
       },
       CARD_SIZE::kMedium,
       "Fen Archer+2",
       {31, 237, 255},
       "***..",
       "category2.png",
       "321",
       "654",
       "12",
       "magic_s.png",
       "card4",
       "enemy.png"},
      {"the player's battle card, of star 5",
       [] {
         // Read by position: cid 4 names Fen Archer, then after the "7" come star 5, level 10,
         // attack 150 and HP 260. Star 5 also turns the picture card4 into card4_gold.
         return CardVO::create(std::vector<std::string>{"4", "7", "5", "10", "150", "260", "", "", "", ""});
       },
       CARD_SIZE::kMedium,
       "Fen Archer",
       {226, 247, 255},
       "*****",
       "category2.png",
       "150",
       "260",
       "10",
       "magic_s.png",
       "card4_gold",
       "player.png"},
      {"a monster shooting without magic",
       [] {
         // No example card does.
         CardVO* card = CardVO::create("5");
         // Set before the card reaches the widget, since the attack icon is chosen from it:
         // range.png here, against magic_s.png for Fen Archer.
         card->atkProperty = 1;
         return card;
       },
       CARD_SIZE::kLarge,
       "Lamp Keeper",
       {226, 247, 255},
       "*****",
       "category2.png",
       "80",
       "320",
       "1",
       "range.png",
       "card5_gold",
       "monster.png"},
      {"a quality past the table",
       [] { return CardVO::create(parseJson(R"({"cid":"62","pinzhi":9})")); },
       CARD_SIZE::kSmall,
       "Bone Kite",
       {255, 226, 31},
       "**...",
       "category2.png",
       "65",
       "130",
       "1",
       "melee.png",
       "card62",
       "border9.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made inside the loop, so a failure while building the object is reported under the case's
    // name. The ASSERT ends the test on null, as the lines below need the card.
    CardVO* vo = c.make();
    ASSERT_NE(vo, nullptr);
    OvCard* card = shownCard(c.size, vo);
    const Size pixels = GameConfig::getInstance()->getCardSize(c.size);
    EXPECT_EQ(card->getCardState(), CARD_STATUS::kNormal);
    EXPECT_EQ(text(part(card, "NameTF")), c.fullName);
    EXPECT_EQ(part(card, "NameTF")->getColor(), c.colour);
    EXPECT_EQ(stars(card->getStarBar()), c.stars);
    EXPECT_EQ(texture(part(card, "Category")), c.category);
    EXPECT_EQ(text(part(card, "ATKTF")), c.attack);
    EXPECT_EQ(text(part(card, "HPTF")), c.hp);
    EXPECT_EQ(text(part(card, "LvTF")), c.level);
    EXPECT_EQ(texture(part(card, "AttackIcon")), c.attackIcon);
    // %g prints a whole number without decimals, so a card of 95 by 95 pixels with the picture
    // card4 reads card/95x95/card4.jpg.
    EXPECT_EQ(texture(part(card, "Icon")),
              platform::format("card/%gx%g/%s.jpg", pixels.width, pixels.height, c.picture));
    EXPECT_EQ(texture(part(card, "Border")), c.border);
    card->removeFromParent();
  }
}

TEST_F(ModelThumbnailTest, SpellsAndCardSkillsShowTheirBaseAndCount) {
  struct Case {
    const char* name;
    const char* json;
    bool unavailableMark;
    std::string count;
    std::string icon;
    bool dark;
  };
  // The picture uses the spell's base id: subid 1005001 gives 1005. An amt of 0 or a missing one
  // leaves the count empty, and the gone_ picture and dark stars appear only when the mark is also
  // switched on.
  for (const Case& c :
       {Case{"owned", R"({"subid":"1005001","amt":2})", true, "2", "skill/95x95/1005.jpg", false},
        Case{"not owned", R"({"subid":"1005001","amt":0})", false, "", "skill/95x95/1005.jpg", false},
        Case{"not owned, with the mark", R"({"subid":"1005001"})", true, "", "skill/95x95/gone_1005.jpg", true}}) {
    SCOPED_TRACE(c.name);
    SkillVO* vo = SkillVO::create(parseJson(c.json));
    ASSERT_NE(vo, nullptr);
    OvSkill* spell = OvSkill::create();
    // Goes before setVO, which fills the widget and so has to know about the mark already.
    spell->showUnavailable = c.unavailableMark;
    spell->setVO(vo);
    EXPECT_EQ(text(part(spell, "CountTF")), c.count);
    EXPECT_EQ(texture(part(spell, "Icon")), c.icon);
    EXPECT_EQ(spell->getStarBar()->getUseDarkIcon(), c.dark);
    EXPECT_EQ(stars(spell->getStarBar()), "**...");
  }
  OvSkill* spell = OvSkill::create();
  root()->addChild(spell);
  spell->setVO(SkillVO::create("1005001"));
  spell->showIntroduceWhenClick(true);
  tap(Point{40, 40});
  EXPECT_EQ(takeEvents(), Texts{"magic 1005"});
  // The skill view below is tapped at the same point, so the spell must be gone by then.
  spell->removeFromParent();

  // The first skill of the hero's template.
  CardVO* hero = CardVO::create("1");
  ASSERT_NE(hero, nullptr);
  platform::ui::Widget* placeholder = platform::ui::Widget::create();
  placeholder->setSize({80, 80});
  root()->addChild(placeholder);
  CardSkillView* view = CardSkillView::create(placeholder);
  // Unlike the spell above, this view introduces its skill on a tap without a call to
  // showIntroduceWhenClick.
  view->setVO(hero->getSkills()->at<SkillVO>(0));
  EXPECT_EQ(view->getSkillState(), SKILL_STATUS::kShown);
  EXPECT_EQ(view->getIcon()->getTextureFile(), "skills/24.png");
  tap(Point{40, 40});
  EXPECT_EQ(takeEvents(), Texts{"skill 24"});
}

// In a case, an empty picture or amount means that the part is hidden, and an empty tap means that
// tapping introduces nothing.
TEST_F(ModelThumbnailTest, AnItemViewShowsRewardsAndOwnedItems) {
  struct Case {
    const char* name;
    std::function<ItemVO*()> make;
    std::string picture;
    bool card;
    bool spell;
    std::string amount;
    std::string tap;
  };
  const Case cases[] = {
      {"a card reward of star 3 and quality 2",
       [] {
         // The first number is the kind of reward, here a card, and the second its cid. Star 3 and
         // quality 2 close the list and are checked further down as "***.." and border2.png.
         return ItemVO::create(RewardVector{1, 4, 1, 3, 2});
       },
       "", true, false, "", "card Fen Archer"},
      {"gold",
       [] {
         return ItemVO::create(RewardVector{2, 500});
       },
       "items/95x95/2.jpg", false, false, "500", ""},
      {"an owned item stack", [] { return ItemVO::create(parseJson(R"({"itemID":"301","amt":5,"pid":"9001"})")); },
       "items/95x95/3_4.jpg", false, false, "5", "item 3"},
      {"a single item", [] { return ItemVO::create(kObjectItem, 1, "101"); }, "items/95x95/3_1.jpg", false, false, "",
       "item 3"},
      {"a spell reward",
       [] {
         // Kind 4 is a spell: 1005001 is its subid and 2 the amount.
         return ItemVO::create(RewardVector{4, 1005001, 2});
       },
       "", false, true, "2", "magic 1005"},
      {"stones",
       [] {
         return ItemVO::create(RewardVector{12, 3});
       },
       "items/95x95/12.jpg", false, false, "3", "item 12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ItemVO* item = c.make();
    ASSERT_NE(item, nullptr);
    ItemView* view = ItemView::create();
    root()->addChild(view);
    view->setVO(item);
    // A hidden picture counts as "", so a texture left in an invisible widget cannot pass for a
    // shown one.
    EXPECT_EQ(view->getPicture()->isVisible() ? view->getPicture()->getTextureFile() : "", c.picture);
    EXPECT_EQ(view->getBorder()->isVisible(), !c.picture.empty());
    // The card view may be null when the item is no card. Null and invisible both count as not
    // shown, and the same holds for the skill view.
    EXPECT_EQ(view->getCardView() && view->getCardView()->isVisible(), c.card);
    EXPECT_EQ(view->getSkillView() && view->getSkillView()->isVisible(), c.spell);
    EXPECT_EQ(view->getAmountBox()->isVisible() ? view->getAmountText()->getText() : "", c.amount);
    tap(Point{40, 40});
    // takeEvents() also empties the record, so a case sees just its own tap.
    EXPECT_EQ(takeEvents(), c.tap.empty() ? Texts() : Texts{c.tap});
    view->removeFromParent();
  }

  ItemView* view = ItemView::create();
  view->setVO(ItemVO::create(RewardVector{1, 4, 1, 3, 2}));
  const OvCard* card = view->getCardView();
  EXPECT_EQ(stars(card->getStarBar()), "***..");
  EXPECT_EQ(texture(part(card, "Border")), "border2.png");
  EXPECT_EQ(texture(part(card, "Icon")), "card/95x95/card4.jpg");
  // The same view is filled again, so this also covers the change from a card to a spell.
  view->setVO(ItemVO::create(RewardVector{4, 1005001, 2}));
  EXPECT_EQ(texture(part(view->getSkillView(), "Icon")), "skill/95x95/1005.jpg");
  EXPECT_EQ(text(part(view->getSkillView(), "CountTF")), "") << "the spell's own count, not the reward's";
}

TEST_F(ModelThumbnailTest, ListRowsShowCardsAndRewards) {
  ItemAndCountItemRender* reward = ItemAndCountItemRender::create(40);
  // Kind 6 picks icon6.png and 1234 becomes the text.
  reward->setData(ItemVO::create(RewardVector{6, 1234}));
  EXPECT_EQ(reward->getTextWidget()->getText(), "1234");
  EXPECT_EQ(texture(reward->getIcon()), "icon6.png");

  // The prototype is never put on the stage itself, so the Ref holds it for the length of the
  // test.
  const platform::Ref<CardItemRender> prototype(CardItemRender::create(CARD_SIZE::kSmall, 0, 0));
  OvList* list = OvList::create(prototype, Size{95, 400}, OvListDirection::kVertical, true);
  root()->addChild(list);
  list->setDataProvider(platform::Array::create({CardVO::create("11"), CardVO::create("61")}));
  // The list hands out its rows under a more general type. The cast gives null for any other kind
  // of row, which the ASSERT catches.
  auto* first = dynamic_cast<CardItemRender*>(list->getListRender()->getRow(0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(text(part(dynamic_cast<OvCard*>(first->getCard()), "NameTF")), "Tusk Chieftain");
  first->showIntroduceWhenClick(true);
  // The row's place is up to the list, so the point is worked out from the card instead of being
  // fixed at (40, 40).
  tap(centreOf(first->getCard()));
  EXPECT_EQ(takeEvents(), Texts{"card Tusk Chieftain"});
}

}  // namespace
