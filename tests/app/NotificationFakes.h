/*
 * Gives tests a card and a reward item without the game's own data behind them. Each class is a
 * bindable value object and also implements the interface through which widgets read it. create
 * sets the fields that tests vary, while the remaining getters answer constants.
 */
#pragma once

#include <string>

#include "app/base/BindableVO.h"
#include "kit/KitModel.h"

// A card as the kit's widgets read it.
class FakeCard : public BindableVO, public ICardInfo {
 public:
  static FakeCard* create(std::string name, int category = 0, int star = 1, int quality = 1) {
    auto* card = platform::make<FakeCard>();
    card->name_ = std::move(name);
    card->category_ = category;
    card->star_ = star;
    card->quality_ = quality;
    return card;
  }

  int getCategory() const override { return category_; }
  int getStar() const override { return star_; }
  // Constants from here to getLevel, the same for each fake card, so a test can expect 10 or 20
  // without setting anything up.
  int getAtk() const override { return 10; }
  int getHpLimit() const override { return 20; }
  int getUid() const override { return 1; }
  int getLevel() const override { return 1; }
  int getQuality() const override { return quality_; }
  std::string getFullName() const override { return name_; }
  // The interface returns a reference, so a field has to back it; nothing sets that field, and the
  // picture stays empty.
  const std::string& getPicture() const override { return picture_; }
  std::string getAttackIconFile(bool) const override { return ""; }
  platform::Color getQualityColor() const override { return {255, 255, 255}; }

 private:
  std::string name_;
  std::string picture_;
  int category_ = 0;
  int star_ = 1;
  int quality_ = 1;
};

// An item of a reward.
class FakeItem : public BindableVO, public IItemInfo {
 public:
  static FakeItem* create(int type, int count) {
    auto* item = platform::make<FakeItem>();
    item->type_ = type;
    item->count_ = count;
    return item;
  }

  int getObjectType() const override { return type_; }
  int getCount() const override { return count_; }
  int getIpic() const override { return 1; }
  // Null for both kinds of info: code that shows a fake item has only its type, count and getIpic
  // to go by.
  platform::Object* getCardInfo() const override { return nullptr; }
  platform::Object* getMagicInfo() const override { return nullptr; }

 private:
  int type_ = 0;
  int count_ = 0;
};
