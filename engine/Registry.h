#pragma once

#include <map>
#include <memory>
#include <utility>

// Prototypes by id. The first registration of an id wins.
template <class Prototype>
class Registry {
 public:
  // Answers the prototype as registered, or null when the id was taken.
  Prototype* Add(int id, std::unique_ptr<Prototype> prototype) {
    const auto [entry, added] = prototypes_.try_emplace(id, std::move(prototype));
    return added ? entry->second.get() : nullptr;
  }

  Prototype* Find(int id) const {
    const auto entry = prototypes_.find(id);
    return entry == prototypes_.end() ? nullptr : entry->second.get();
  }

  void Clear() { prototypes_.clear(); }

 private:
  std::map<int, std::unique_ptr<Prototype>> prototypes_;
};
