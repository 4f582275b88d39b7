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
    if (!offer) continue;
    offer->setSoldOut(GameUtils::SafeGetInt(GameUtils::SafeGetValue(entry, "amt")) == 0);
    goods->add(offer);
  }
  return goods;
}

void takePayment(const rapidjson::Value& head) {
  if (!head.IsObject()) return;
  PlayerVO* player = GameModel::getInstance()->getPlayer();
  if (head.HasMember("gold")) player->setGold(GameUtils::SafeGetInt(GameUtils::SafeGetValue(head, "gold")));
  takeDiamonds(head);
}

void takeDiamonds(const rapidjson::Value& head) {
  const rapidjson::Value& diamond = GameUtils::SafeGetValue(head, "diamond");
  if (!diamond.IsNull()) GameModel::getInstance()->getPlayer()->setDiamond(GameUtils::SafeGetInt(diamond));
}

}  // namespace store_offers
