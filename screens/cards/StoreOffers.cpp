/*
 * Turns store answers into goods and writes the balances they report into the player's data. The
 * goods list is built through a factory the calling store supplies, so the parsing is shared while
 * each store decides what an entry becomes. Payments go straight to the player held by GameModel.
 */
#include "screens/cards/StoreOffers.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"
#include "data/GameModel.h"
#include "data/GoodsVO.h"
#include "data/PlayerVO.h"

namespace store_offers {

platform::Array* offersFrom(const rapidjson::Value& data, GoodsFactory make) {
  platform::Array* goods = platform::Array::create();
  if (!data.IsArray()) return goods;
  for (const rapidjson::Value& entry : data.GetArray()) {
    GoodsVO* offer = make(GameUtils::SafeGetString(GameUtils::SafeGetValue(entry, "id")),
                          GameUtils::SafeGetString(GameUtils::SafeGetValue(entry, "content")));
    // A refused entry is dropped, so positions in the result can differ from those in the answer.
    if (!offer) continue;
    offer->setSoldOut(GameUtils::SafeGetInt(GameUtils::SafeGetValue(entry, "amt")) == 0);
    goods->add(offer);
  }
  return goods;
}

// A purse whose value is not a number is kept as well: read as 0 it would empty the purse.
void takePayment(const rapidjson::Value& head) {
  if (!head.IsObject()) return;
  // The test is for presence, not for value: a reported 0 still sets the purse to 0.
  if (const auto gold = GameUtils::SafeFindInt(head, "gold")) GameModel::getInstance()->getPlayer()->setGold(*gold);
  takeDiamonds(head);
}

void takeDiamonds(const rapidjson::Value& head) {
  if (const auto diamond = GameUtils::SafeFindInt(head, "diamond")) {
    GameModel::getInstance()->getPlayer()->setDiamond(*diamond);
  }
}

}  // namespace store_offers
