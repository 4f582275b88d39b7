#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Object.h"

namespace platform {

// An ordered list that may be changed, or even destroyed, while it is being walked: a walk visits the entries that
// were present when it started and skips those removed since. Entries keep their address for as long as they live.
template <class T>
class DispatchList {
 public:
  DispatchList() = default;
  DispatchList(const DispatchList&) = delete;
  DispatchList& operator=(const DispatchList&) = delete;
  ~DispatchList() { clear(); }

  void add(T value) { slots_.push_back(std::make_shared<Slot>(std::move(value))); }

  // Inserts before the first entry that matches, or at the end.
  template <class Predicate>
  void addBefore(T value, Predicate matches) {
    slots_.insert(findSlot(matches), std::make_shared<Slot>(std::move(value)));
  }

  template <class Predicate>
  T* find(Predicate matches) const {
    const auto slot = findSlot(matches);
    return slot == slots_.end() ? nullptr : &(*slot)->value;
  }

  template <class Predicate>
  void removeIf(Predicate matches) {
    // Destroyed only once the list is consistent again, because an entry's destructor may come back to it.
    Slots removed;
    for (auto& slot : slots_) {
      if (!matches(slot->value)) continue;
      slot->removed = true;
      removed.push_back(std::move(slot));
    }
    if (!removed.empty()) std::erase(slots_, nullptr);
  }

  void clear() {
    removeIf([](const T&) { return true; });
  }

  template <class Visitor>
  void forEach(Visitor visit) const {
    for (const auto& slot : Slots(slots_)) {
      if (!slot->removed) visit(slot->value);
    }
  }

 private:
  struct Slot {
    explicit Slot(T initial) : value(std::move(initial)) {}
    T value;
    bool removed = false;
  };
  using Slots = std::vector<std::shared_ptr<Slot>>;

  template <class Predicate>
  typename Slots::const_iterator findSlot(Predicate& matches) const {
    return std::find_if(slots_.begin(), slots_.end(), [&](const auto& slot) { return matches(slot->value); });
  }

  Slots slots_;
};

// Distinct callbacks, notified in the order they were added. Those whose target has died are dropped along the way.
template <class Listener>
class ListenerList {
 public:
  void add(const Listener& listener) {
    listeners_.removeIf([](const Listener& other) { return !other; });
    if (!listeners_.find([&](const Listener& other) { return other == listener; })) listeners_.add(listener);
  }

  void remove(const Listener& listener) {
    listeners_.removeIf([&](const Listener& other) { return !other || other == listener; });
  }

  void removeTarget(const Object* target) {
    listeners_.removeIf([&](const Listener& other) { return !other || other.getTarget() == target; });
  }

  void clear() { listeners_.clear(); }

  template <class... Args>
  void notify(const Args&... args) const {
    listeners_.forEach([&](const Listener& listener) { listener(args...); });
  }

 private:
  DispatchList<Listener> listeners_;
};

}  // namespace platform
