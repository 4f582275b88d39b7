#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "platform/Containers.h"

class GoodsVO;

// What the stores (the trader's, the spell mall's) read alike from their answers.
namespace store_offers {

// Makes the goods of an offer from its id and content; null for an offer the tables do not know.
using GoodsFactory = GoodsVO* (*)(const std::string& id, const std::string& content);

// The goods of a store answer's "data" list, each from its "id" and "content" and sold out when its "amt" is 0.
// Offers the factory refuses are left out; anything but a list gives none.
platform::Array* offersFrom(const rapidjson::Value& data, GoodsFactory make);

// What the player has left after paying for goods: the "gold" and "diamond" of the purchase answer's head. A purse the
// head does not mention, or mentions with a value that is not a number, is left as it is.
void takePayment(const rapidjson::Value& head);
// The "diamond" alone, for answers whose "gold" means something else or nothing; left as it is when not mentioned (or
// not a number).
void takeDiamonds(const rapidjson::Value& head);

}  // namespace store_offers
