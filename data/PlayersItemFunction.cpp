/*
 * Keeps the player's item stacks by stack id. InitData fills them at login, and both count methods
 * go through changeCount, which posts when a stack appears or goes.
 */
#include "data/PlayersItemFunction.h"

#include <rapidjson/document.h>

#include "platform/Log.h"
#include "platform/NotificationCenter.h"

namespace {

void post(const char* name, platform::Object* item) {
  platform::NotificationCenter::getInstance()->postNotification(name, item);
}

}  // namespace

void PlayersItemFunction::InitData(const rapidjson::Value& items) {
  // Cleared before the check, so a login without an items array leaves no stacks.
  items_->clear();
  if (!items.IsArray()) return;
  for (const rapidjson::Value& json : items.GetArray()) {
    if (ItemVO* item = ItemVO::create(json)) items_->set(item->pid, item);
  }
}

ItemVO* PlayersItemFunction::getItemByProperties(int type, int subType, const std::string& extra) const {
  for (const auto& entry : *items_) {
    auto* item = static_cast<ItemVO*>(entry.value.get());
    if (item->itype == type && item->isubtype == subType && item->extra == extra) return item;
  }
  return nullptr;
}

void PlayersItemFunction::addItemCount(const std::string& pid, int count, const std::string& itemID) {
  changeCount(pid, count, itemID, true);
}

void PlayersItemFunction::setItemCount(const std::string& pid, int count, const std::string& itemID) {
  changeCount(pid, count, itemID, false);
}

void PlayersItemFunction::changeCount(const std::string& pid, int count, const std::string& itemID, bool add) {
  if (ItemVO* item = getItem(pid)) {
    item->count = add ? item->count + count : count;
    // A count that stays above 0 posts nothing, and itemID is ignored for an existing stack.
    // Adding -3 to 3 gives 0 and goes on to removal.
    if (item->count > 0) return;
    // Holds the item through the removal; observers are told while it is still in the dictionary.
    const platform::Ref<ItemVO> removed{item};
    post(kItemDeletedNotification, removed.get());
    items_->remove(pid);
    return;
  }
  ItemVO* item = ItemVO::create(itemID, count, pid);
  if (!item) {
    platform::logError("PlayersItemFunction no item %s", itemID);
    return;
  }
  items_->set(pid, item);
  post(kItemAddedNotification, item);
}
