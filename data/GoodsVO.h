#pragma once

#include <string>

#include "data/tables/ProgressionTables.h"
#include "platform/Object.h"

// A shop entry: goods of the trade table or of the spell mall, with the reward they hold.
class GoodsVO : public platform::Object, public GoodsRow {
 public:
  static constexpr int kPriceGold = 1;
  static constexpr int kPriceDiamond = 2;
  // Goods of this type are named after their content.
  static constexpr int kNamedByContent = 5;

  static GoodsVO* create(const GoodsRow& row);
  // The trade table's goods of that id holding the content, a "," reward vector; null when the table has none.
  static GoodsVO* create(const std::string& gid, const std::string& content);
  // The spell mall's entry of that id holding the content, with the name and description of its spell; null when the
  // mall has none. A new object: each offer of one entry keeps its own content.
  static GoodsVO* createWithSpellMall(const std::string& id, const std::string& content);
  GoodsVO* clone() const;

  // Whether the player's gold or diamonds, by the price type, reach the price; false for any other price type.
  bool hasEnoughMoney() const;

  // Set by the shops when the offer is used up; a copy starts unsold.
  bool isSoldOut() const { return soldOut_; }
  void setSoldOut(bool soldOut) { soldOut_ = soldOut; }

 private:
  void setContent(const std::string& content);

  bool soldOut_ = false;
};
