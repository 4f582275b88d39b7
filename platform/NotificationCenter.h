#pragma once

#include <string>
#include <unordered_map>

#include "platform/Callback.h"
#include "platform/DispatchList.h"
#include "platform/Object.h"
#include "platform/Singleton.h"

namespace platform {

class NotificationCenter : public Object {
 public:
  // Receives the notification's payload, which may be null.
  using Observer = Callback<void(Object*)>;

  static NotificationCenter* getInstance() { return Singleton<NotificationCenter>::get(); }

  // The same observer under the same name is kept once.
  void addObserver(const Observer& observer, const std::string& name);
  // Removes every observer that the target has under the name.
  void removeObserver(const Object* target, const std::string& name);
  void removeAllObservers(const Object* target);

  // Calls the name's observers at once, in the order they were added.
  void postNotification(const std::string& name, Object* payload = nullptr);

 private:
  std::unordered_map<std::string, ListenerList<Observer>> observers_;
};

}  // namespace platform
