#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "data/CardVO.h"
#include "data/SkillVO.h"
#include "data/tables/ProgressionTables.h"
#include "kit/KitModel.h"
#include "platform/Object.h"

// The kind of an item or of a reward. The player's goods buffs use -1 to -4.
enum ObjectType : int {
  kObjectNone = 0,
  kObjectCard = 1,
  kObjectGold = 2,
  kObjectItem = 3,
  kObjectMagic = 4,
  kObjectEXP = 5,
  kObjectDiamond = 6,
  kObjectAP = 9,
  kObjectCardEXP = 10,
  kObjectSkillPoint = 11,
  kObjectStone = 12,
  kObjectFriendshipPoint = 13,
};

// An item the player owns, or any reward as an object type and a count. The kit's item views read it as an IItemInfo.
class ItemVO : public platform::Object, public IItemInfo {
 public:
  // Cards take their template, spells their skill row and items their row of the item table.
  static ItemVO* create(ObjectType type, int count, const std::string& id);
  // An entry of the item table, with the table's count.
  static ItemVO* create(const ItemRow& row);
  // An entry of the item table with that count and owned-stack id; null when the table has no such item.
  static ItemVO* create(const std::string& itemID, int count, const std::string& pid);
  // An owned stack: {"itemID", "amt", "pid"}.
  static ItemVO* create(const rapidjson::Value& json);
  // A reward vector; null when empty.
  static ItemVO* create(const RewardVector& reward);
  static ItemVO* create(SkillVO* magic);
  static ItemVO* create(CardVO* card);
  // Card and magic are not copied.
  ItemVO* clone() const;

  // The object type of a key of a reward object ("1" to "11"); none for any other key.
  static ObjectType objectTypeOfRewardKey(int key);
  // The first reward key present gives the type and its value the count; an object without one gives none and 0. A
  // value that is not an object leaves both as they are.
  static void transformJsonValueToItemTypeAndCount(const rapidjson::Value& json, int& type, int& count);

  CardVO* getCardInfo() const override { return card_.get(); }
  virtual void setCardInfo(CardVO* card);
  SkillVO* getMagicInfo() const override { return magic_.get(); }
  virtual void setMagicInfo(SkillVO* magic);

  std::string getItemName(bool withCount) const;
  std::string getItemType() const;
  std::string getItemDescription() const;
  bool canBeUpgraded() const;
  // The third entry of the extra text of a buff item; empty for other items.
  std::string getBuffAffectArea() const;

  void copyItemProperties(const ItemRow& row);

  int getObjectType() const override { return objectType; }
  int getCount() const override { return count; }
  int getIpic() const override { return ipic; }

  int objectType = kObjectNone;
  int count = 1;
  std::string id;
  bool flag = false;
  // Items only.
  std::string itemID;
  std::string pid;  // the owned stack
  std::string name;
  int gold = 0;
  int diamond = 0;
  int ipic = 0;
  int itype = 0;
  int isubtype = 0;
  std::string extra;
  std::string desc;

 private:
  platform::Ref<CardVO> card_;
  platform::Ref<SkillVO> magic_;
};
