/*
 * Implements an array and a dictionary that hold references to objects and refuse null on insert
 * and set. The dictionary keeps its entries in one container and, in index_, an iterator to each
 * entry by key, so both must change together.
 */
#include "platform/Containers.h"

#include <algorithm>

#include "platform/Log.h"

// Removed objects are released only after the container is consistent again: their destructors may use it.

namespace platform {

Array* Array::create(std::initializer_list<Object*> objects) {
  Array* array = make<Array>();
  for (Object* object : objects) array->add(object);
  return array;
}

int Array::indexOf(const Object* object) const {
  const auto found = std::find(begin(), end(), object);
  return found == end() ? -1 : static_cast<int>(found - begin());
}

void Array::insert(Object* object, int index) {
  // An index equal to the count is allowed and appends.
  if (require(object, "an array cannot hold null") && checkIndex(index, count() + 1)) {
    elements_.emplace(elements_.begin() + index, object);
  }
}

void Array::removeAt(int index) {
  if (!checkIndex(index, count())) return;
  const Ref<Object> removed{std::move(elements_[index])};
  elements_.erase(elements_.begin() + index);
}

// Takes out the first occurrence only; an object that is not there changes nothing.
void Array::remove(const Object* object) {
  if (const int index = indexOf(object); index >= 0) removeAt(index);
}

void Array::clear() { const auto removed = std::exchange(elements_, {}); }

bool Array::checkIndex(int index, int limit) { return require(index >= 0 && index < limit, "index out of range"); }

std::string Dictionary::getString(const Key& key) const {
  const String* text = get<String>(key);
  // A caller cannot tell a missing text from an empty one.
  return text ? text->getValue() : std::string();
}

void Dictionary::set(const Key& key, Object* value) {
  if (!require(value, "a dictionary cannot hold null")) return;
  if (const auto found = index_.find(key); found != index_.end()) {
    // An existing key keeps its place in the order; only a new key goes to the end.
    found->second->value = value;
  } else {
    index_.emplace(key, entries_.insert(entries_.end(), {key, Ref(value)}));
  }
}

void Dictionary::remove(const Key& key) {
  const auto found = index_.find(key);
  if (found == index_.end()) return;
  const Ref<Object> removed{std::move(found->second->value)};
  // The entry goes first, because the iterator that locates it is stored in the index element
  // erased next.
  entries_.erase(found->second);
  index_.erase(found);
}

void Dictionary::clear() {
  // Cleared first, so no iterator is left pointing to entries that are gone.
  index_.clear();
  const auto removed = std::exchange(entries_, {});
}

}  // namespace platform
