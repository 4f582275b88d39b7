#pragma once

#include <string>

#include "data/BaseFunction.h"
#include "data/ItemVO.h"
#include "platform/Containers.h"
#include "platform/Singleton.h"

inline constexpr char kItemAddedNotification[] = "itemAddedNotification";
inline constexpr char kItemDeletedNotification[] = "itemDeletedNotification";

// The item stacks the player owns.
class PlayersItemFunction : public BaseFunction {
 public:
  static PlayersItemFunction* getInstance() { return platform::Singleton<PlayersItemFunction>::get(); }

  // The login's "items" array.
  void InitData(const rapidjson::Value& items) override;

  // Stack id -> item.
  virtual platform::Dictionary* getItems() const { return items_.get(); }
  ItemVO* getItem(const std::string& pid) const { return items_->get<ItemVO>(pid); }
  ItemVO* getItemByProperties(int type, int subType, const std::string& extra) const;

  // A stack that falls to 0 or below goes. A new stack of an item the table lacks is not added.
  void addItemCount(const std::string& pid, int count, const std::string& itemID);
  void setItemCount(const std::string& pid, int count, const std::string& itemID);

 private:
  friend class platform::Singleton<PlayersItemFunction>;
  PlayersItemFunction() : items_(platform::Dictionary::create()) {}

  void changeCount(const std::string& pid, int count, const std::string& itemID, bool add);

  platform::Ref<platform::Dictionary> items_;
};
