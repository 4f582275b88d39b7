/*
 * Keeps one listener list per name and hands a posted payload straight to the list under that
 * name.
 */
#include "platform/NotificationCenter.h"

namespace platform {

void NotificationCenter::addObserver(const Observer& observer, const std::string& name) {
  // The first observer of a name creates its list. Removing and posting use find() instead, so an
  // unknown name leaves no empty entry.
  observers_[name].add(observer);
}

void NotificationCenter::removeObserver(const Object* target, const std::string& name) {
  if (const auto found = observers_.find(name); found != observers_.end()) found->second.removeTarget(target);
}

void NotificationCenter::removeAllObservers(const Object* target) {
  for (auto& [name, observers] : observers_) observers.removeTarget(target);
}

void NotificationCenter::postNotification(const std::string& name, Object* payload) {
  const Ref<Object> keptPayload{payload};  // An early observer may take it out of its last container.
  if (const auto found = observers_.find(name); found != observers_.end()) found->second.notify(payload);
}

}  // namespace platform
