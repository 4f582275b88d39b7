#pragma once

#include <map>
#include <set>
#include <string>

#include "app/base/BindableVO.h"
#include "kit/KitTest.h"
#include "kit/OvCard.h"
#include "kit/UIStarBar.h"
#include "platform/Text.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "support/client/LayoutBuilder.h"

// The kit's card, spell and item widgets with their configuration and a layout per size class, whatever fills them.
class ThumbnailTest : public KitTest {
 protected:
  ThumbnailTest() {
    configure(
        {
            {"cardResources", "card/%gx%g/%s"},
            {"skillResources", "skill/%gx%g/%s"},
            {"cardCategoryIcon", "category%d.png"},
            {"cardAttackIcon", "melee.png"},
            {"cardAttackIconSmall", "melee_s.png"},
            {"cardRangeAttackIcon", "range.png"},
            {"cardRangeAttackIconSmall", "range_s.png"},
            {"cardRangeMagicAttackIcon", "magic.png"},
            {"cardRangeMagicAttackIconSmall", "magic_s.png"},
            {"cardIconBorderResource", "border%d.png"},
            {"playerCardBorder", "player.png"},
            {"enemyCardBorder", "enemy.png"},
            {"heroCardBorderFile", "hero.png"},
            {"monsterCardBorderFile", "monster.png"},
            {"starIconFile", "star.png"},
            {"starIcon2File", "star2.png"},
            {"darkStarIconFile", "dark.png"},
            {"darkStarIcon2File", "dark2.png"},
            {"disabledStarIconFile", "off.png"},
            {"disabledStarIcon2File", "off2.png"},
            {"magicUnavailableIcon", "gone_%d"},
            {"cardSkillIconResources", "skills/%d.png"},
            {"cardSkillIconLock", "lock.png"},
            {"itemIconResource", "icon%d.png"},
            {"largeItemIconResource", "bigicon%d.png"},
            {"itemResources", "items/%gx%g/%s"},
            {"itemBorderFile", "frame.png"},
            {"itemAmountTxtBG", "amount.png"},
        },
        {});
    writeImage("amount.png", 40, 20);
    for (const CARD_SIZE size : {CARD_SIZE::kTiny, CARD_SIZE::kSmall, CARD_SIZE::kMedium, CARD_SIZE::kLarge}) {
      writeCardLayout(size, {});
    }
    writeSkillLayout();
  }

  // The thumbnail layout of a size class, without the parts named.
  void writeCardLayout(CARD_SIZE size, const std::set<std::string>& leftOut) {
    const platform::Size pixels = GameConfig::getInstance()->getCardSize(size);
    LayoutBuilder normal("Layout", "NormalStatus");
    normal.size(pixels.width, pixels.height);
    auto add = [&](const char* type, const char* name) {
      if (!leftOut.contains(name)) normal.child(LayoutBuilder(type, name).set("texture", "layout.png"));
    };
    add("ImageView", "Icon");
    add("ImageView", "Category");
    add("ImageView", "Border");
    add("ImageView", "BattleIcon");
    add("ImageView", "AttackIcon");
    add("ImageView", "DisableColor");
    for (const char* name : {"NameTF", "ATKTF", "HPTF", "LvTF"}) {
      if (!leftOut.contains(name)) normal.child(LayoutBuilder("Label", name).set("text", "layout"));
    }
    if (!leftOut.contains("StarBar")) {
      normal.child(LayoutBuilder("Layout", "StarBar").size(pixels.width / 2, 10).position(4, 4));
    }
    LayoutBuilder root("Layout", "Root");
    root.size(pixels.width, pixels.height).child(normal).child(LayoutBuilder("ImageView", "OtherStatus"));
    writeResource(platform::format("_card%dx%d.json", static_cast<int>(pixels.width), static_cast<int>(pixels.height)),
                  root.json());
  }

  void writeSkillLayout() {
    LayoutBuilder normal("Layout", "NormalStatus");
    normal.size(95, 95)
        .child(LayoutBuilder("ImageView", "Icon"))
        .child(LayoutBuilder("Layout", "StarBar").size(50, 10))
        .child(LayoutBuilder("Label", "CountTF"));
    LayoutBuilder root("Layout", "Root");
    root.size(95, 95).child(normal).child(LayoutBuilder("ImageView", "OtherStatus"));
    writeResource("_skill95x95.json", root.json());
  }

  static platform::ui::Widget* part(const OvThumbnail* card, const char* name) {
    return card->getLayoutRoot()->getChildByName(name);
  }

  // Fills the card, puts it on the stage and lets its layout settle.
  OvCard* shownCard(CARD_SIZE size, BindableVO* vo) {
    OvCard* card = OvCard::create(size);
    card->setName("Thumb");
    card->setVO(vo);
    root()->addChild(card);
    return card;
  }

  static std::string texture(const platform::ui::Widget* widget) {
    const auto* image = dynamic_cast<const platform::ui::ImageView*>(widget);
    return image ? image->getTextureFile() : "(none)";
  }

  static std::string text(const platform::ui::Widget* widget) {
    const auto* label = dynamic_cast<const platform::ui::Label*>(widget);
    return label ? label->getText() : "(none)";
  }

  // The lit stars of a bar, and whether the rest show as disabled.
  static std::string stars(const UIStarBar* bar) {
    std::string look;
    for (int i = 0; i < UIStarBar::kStarCount; ++i) {
      const platform::ui::ImageView* icon = bar->getStarIcon(i);
      look += !icon->isVisible() ? '.' : icon->getTextureFile().starts_with("off") ? '-' : '*';
    }
    return look;
  }
};
