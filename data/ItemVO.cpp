/*
 * Turns ids, table rows, owned stacks, reward vectors, spells and cards into one kind of object,
 * whose objectType decides which fields carry meaning. Cards and magic hold a CardVO or SkillVO,
 * table items hold fields copied from their row, and currencies need only the count. Reward
 * vectors are unpacked and handed to the create() taking type, count and id, while owned stacks go
 * through the item table. The name, type and description getters choose by objectType again, so a
 * new type has to be handled both where it is built and where it is described.
 */
#include "data/ItemVO.h"

#include <rapidjson/document.h>

#include <array>
#include <utility>

#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "data/CardVO.h"
#include "data/DataCopies.h"
#include "data/SkillVO.h"
#include "data/tables/DataManager.h"
#include "platform/Text.h"

namespace {

// The keys of a reward object, in the order they are looked for, with the object type each one gives.
constexpr std::array<std::pair<int, ObjectType>, 11> kRewardKeys{{
    {1, kObjectDiamond},
    {2, kObjectGold},
    {3, kObjectEXP},
    {4, kObjectAP},
    {5, kObjectSkillPoint},
    {6, kObjectCard},
    {7, kObjectMagic},
    {8, kObjectItem},
    {9, kObjectCardEXP},
    {10, kObjectStone},
    {11, kObjectFriendshipPoint},
}};

std::string text(const std::string& key) { return OvLanguage::getInstance()->stringFromKey(key); }

// These two are compared with itype, not objectType, where the same numbers 4 and 1 mean magic and
// card.
constexpr int kBuffItemType = 4;
constexpr int kUpgradeItemType = 1;

}  // namespace

ItemVO* ItemVO::create(ObjectType type, int count, const std::string& id) {
  auto* item = platform::make<ItemVO>();
  item->objectType = type;
  item->count = count;
  item->id = id;
  if (type == kObjectCard) {
    item->setCardInfo(CardVO::create(id));
  } else if (type == kObjectMagic) {
    item->setMagicInfo(SkillVO::create(id));
  } else if (type == kObjectItem) {
    // An id the table lacks still gives an item with its type, count and id, but with the row's
    // fields left at their defaults.
    if (const ItemRow* row = DataManager::getInstance()->getItemRow(id)) item->copyItemProperties(*row);
  } else if (type < 0) {
    // The sign is part of the key: type -2 reads "itemName-2" and "itemDescription-2".
    item->name = text("itemName" + std::to_string(type));
    item->desc = text("itemDescription" + std::to_string(type));
  }
  return item;
}

ItemVO* ItemVO::create(const ItemRow& row) {
  auto* item = platform::make<ItemVO>();
  item->objectType = kObjectItem;
  item->id = row.itemID;
  item->copyItemProperties(row);
  // Set separately because copyItemProperties() leaves the count alone.
  item->count = row.count;
  return item;
}

ItemVO* ItemVO::create(const std::string& itemID, int count, const std::string& pid) {
  ItemVO* item = getItemInfo(*DataManager::getInstance(), itemID);
  if (!item) return nullptr;
  item->count = count;
  item->pid = pid;
  return item;
}

// Goes through the overload above, so a stack whose itemID is not in the table gives null.
ItemVO* ItemVO::create(const rapidjson::Value& json) {
  return create(GameUtils::SafeGetString(GameUtils::SafeGetValue(json, "itemID")),
                GameUtils::SafeGetInt(GameUtils::SafeGetValue(json, "amt")),
                GameUtils::SafeGetString(GameUtils::SafeGetValue(json, "pid")));
}

ItemVO* ItemVO::create(const RewardVector& reward) {
  if (reward.empty()) return nullptr;
  // Positions past the end read as 0, so short vectors are accepted.
  const auto at = [&](std::size_t i) { return i < reward.size() ? reward[i] : 0; };
  const auto type = static_cast<ObjectType>(reward[0]);
  std::string id;
  int count = 0;
  // The layout depends on the type. Cards, items and magic are [type, id, count], with star and
  // quality following for cards; the currencies are [type, count]. So {1, 205, 1, 3, 2} is one
  // card "205" with star 3 and quality 2, and {2, 500} is 500 gold.
  switch (type) {
    case kObjectCard:
    case kObjectItem:
    case kObjectMagic:
      id = std::to_string(at(1));
      count = at(2);
      break;
    case kObjectGold:
    case kObjectEXP:
    case kObjectDiamond:
    case kObjectAP:
    case kObjectSkillPoint:
    case kObjectStone:
    case kObjectFriendshipPoint: count = at(1); break;
    default: break;
  }
  ItemVO* item = create(type, count, id);
  // The vector's star and quality replace whatever the card was created with; a vector that ends
  // before them sets both to 0.
  if (CardVO* card = item->getCardInfo()) {
    card->star = at(3);
    card->setQuality(at(4));
  }
  return item;
}

ItemVO* ItemVO::create(SkillVO* magic) {
  auto* item = platform::make<ItemVO>();
  item->objectType = kObjectMagic;
  item->setMagicInfo(magic);
  // A null spell still gives a magic item, with an empty id; the count stays at its default of 1.
  if (magic) item->id = magic->subid;
  return item;
}

ItemVO* ItemVO::create(CardVO* card) {
  auto* item = platform::make<ItemVO>();
  item->objectType = kObjectCard;
  item->setCardInfo(card);
  if (card) item->id = card->cid;
  return item;
}

ItemVO* ItemVO::clone() const {
  auto* item = platform::make<ItemVO>();
  item->objectType = objectType;
  item->count = count;
  item->id = id;
  // For the other types the table fields stay at their defaults in the copy, and flag starts as
  // false for all types.
  if (objectType == kObjectItem) {
    item->itemID = itemID, item->pid = pid, item->name = name, item->gold = gold, item->diamond = diamond;
    item->ipic = ipic, item->itype = itype, item->isubtype = isubtype, item->extra = extra, item->desc = desc;
  }
  return item;
}

// Reward keys and object types are numbered differently: key 1 is diamonds, while object type 1 is
// a card. A key must pass through here before it is used as a type.
ObjectType ItemVO::objectTypeOfRewardKey(int key) {
  for (const auto& [rewardKey, type] : kRewardKeys) {
    if (rewardKey == key) return type;
  }
  return kObjectNone;
}

void ItemVO::transformJsonValueToItemTypeAndCount(const rapidjson::Value& json, int& type, int& count) {
  if (!json.IsObject()) return;
  // The order of kRewardKeys decides, not the order in the JSON: {"3": 50, "1": 20} gives diamonds
  // and 20, and the 50 is ignored.
  for (const auto& [key, rewardType] : kRewardKeys) {
    const std::string name = std::to_string(key);
    // Checked first because rapidjson's operator[] asserts on a missing member.
    if (!json.HasMember(name.c_str())) continue;
    type = rewardType;
    count = GameUtils::SafeGetInt(json[name.c_str()]);
    return;
  }
  type = kObjectNone;
  count = 0;
}

void ItemVO::setCardInfo(CardVO* card) { card_ = card; }

void ItemVO::setMagicInfo(SkillVO* magic) { magic_ = magic; }

// Leaves objectType, id, count and pid alone; those belong to the particular item and are set by
// the callers.
void ItemVO::copyItemProperties(const ItemRow& row) {
  itemID = row.itemID;
  name = row.iname;
  gold = row.igold;
  diamond = row.idiamond;
  ipic = row.ipic;
  itype = row.itype;
  isubtype = row.isubtype;
  extra = row.extra;
  desc = row.desc;
}

std::string ItemVO::getItemName(bool withCount) const {
  std::string itemName;
  switch (objectType) {
    // The card, like the magic below, can be null, for instance in a clone; the name is then
    // empty.
    case kObjectCard: itemName = card_ ? card_->cname : ""; break;
    case kObjectItem: itemName = name; break;
    case kObjectMagic: itemName = magic_ ? magic_->sname : ""; break;
    case kObjectGold: itemName = text("gold"); break;
    case kObjectEXP: itemName = text("exp"); break;
    case kObjectDiamond: itemName = text("diamond"); break;
    case kObjectAP: itemName = text("ap"); break;
    case kObjectCardEXP: itemName = text("cardExp"); break;
    case kObjectSkillPoint: itemName = text("skillPoint"); break;
    case kObjectStone: itemName = text("stone"); break;
    case kObjectFriendshipPoint: itemName = text("friendshipPoint"); break;
    default: break;
  }
  // A single item gets no suffix; a count of 3 appends "x3".
  if (withCount && count > 1) itemName += "x" + std::to_string(count);
  return itemName;
}

std::string ItemVO::getItemType() const {
  std::string key = "itemType" + std::to_string(objectType);
  // Table items are told apart by itype as well: itype 4 looks up "itemType3_4", while gold looks
  // up plain "itemType2".
  if (objectType == kObjectItem) key += "_" + std::to_string(itype);
  const std::string type = text(key);
  return type.empty() ? text("unknownItemType") : type;
}

std::string ItemVO::getItemDescription() const {
  const std::string description =
      objectType == kObjectItem ? desc : text(platform::format("itemType%dDes", objectType));
  return description.empty() ? text("unknownItemTypeDes") : description;
}

// The extra text of such an item is read as a number: 4 can still be upgraded, 5 cannot.
bool ItemVO::canBeUpgraded() const { return itype == kUpgradeItemType && GameUtils::string2int(extra) < 5; }

std::string ItemVO::getBuffAffectArea() const {
  if (itype != kBuffItemType) return "";
  const std::vector<std::string> parts = GameUtils::split(extra, ",");
  // Fewer than three entries give an empty string, the same answer as for an item that is no buff.
  return parts.size() > 2 ? parts[2] : "";
}
