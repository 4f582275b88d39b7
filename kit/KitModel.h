#pragma once

#include <string>

#include "platform/Geometry.h"

namespace platform {
class Object;
namespace ui {
class Widget;
}
}  // namespace platform

// What the kit's thumbnails read of the client's value objects. The model's CardVO, SkillVO and ItemVO implement
// these next to their own bases, so the kit stays below the model; a widget given an object without the matching
// interface leaves its view as it is. Where the model already has a getter of the same name, the signatures agree.

class ICardInfo {
 public:
  virtual ~ICardInfo() = default;

  // "ctype"; 1 is a hero card.
  virtual int getCategory() const = 0;
  virtual int getStar() const = 0;
  // "atk" and "hpLimit" of the server card.
  virtual int getAtk() const = 0;
  virtual int getHpLimit() const = 0;
  // "uid": 1 for the player's own cards.
  virtual int getUid() const = 0;
  virtual int getLevel() const = 0;
  virtual int getQuality() const = 0;
  virtual std::string getFullName() const = 0;
  virtual const std::string& getPicture() const = 0;
  // The icon of the card's attack kind and range type.
  virtual std::string getAttackIconFile(bool small) const = 0;
  // The colour of the card's quality grade.
  virtual platform::Color getQualityColor() const = 0;
};

// A card skill or a spell.
class ISkillInfo {
 public:
  virtual ~ISkillInfo() = default;

  // "sid" of the skill table: the card-skill icon.
  virtual int getSid() const = 0;
  // "amt": how many the player owns.
  virtual int getAmt() const = 0;
  // "sid" and "star" of the skill's base record: the spell icon and its stars.
  virtual int getBaseSid() const = 0;
  virtual int getBaseStar() const = 0;
};

// An item or a reward.
class IItemInfo {
 public:
  virtual ~IItemInfo() = default;

  // An ObjectType: 1 card, 2 gold, 3 item, 4 magic, ...
  virtual int getObjectType() const = 0;
  virtual int getCount() const = 0;
  // "ipic": the picture number of an item (type 3).
  virtual int getIpic() const = 0;
  // The card of a card reward (a CardVO), the spell of a magic reward (a SkillVO); null otherwise.
  virtual platform::Object* getCardInfo() const = 0;
  virtual platform::Object* getMagicInfo() const = 0;
};

// Opens the introduction popups; the screens' CardIntroduceLayer implements it. Without one, taps open nothing.
class ICardIntroducer {
 public:
  virtual ~ICardIntroducer() = default;

  virtual void showCardIntroduce(platform::Object* card, bool showButtons, platform::ui::Widget* parent) = 0;
  virtual void showCardSkillIntroduce(platform::Object* skill, platform::ui::Widget* parent) = 0;
  virtual void showItemsIntroduce(platform::Object* item, platform::ui::Widget* parent) = 0;
  virtual void showMagicIntroduce(platform::Object* spell, platform::ui::Widget* parent) = 0;

  // Not owned; null to remove it.
  static void set(ICardIntroducer* introducer);
  static ICardIntroducer* get();
};
