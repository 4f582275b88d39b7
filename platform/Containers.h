#pragma once

#include <initializer_list>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Object.h"

namespace platform {

// A plain value as an object, for containers and notification payloads.
template <class T>
class Boxed : public Object {
 public:
  static Boxed* create(T value) { return make<Boxed>(std::move(value)); }
  explicit Boxed(T value) : value_(std::move(value)) {}

  const T& getValue() const { return value_; }

 private:
  T value_;
};

using String = Boxed<std::string>;
using Integer = Boxed<int>;
using Boolean = Boxed<bool>;
using Float = Boxed<float>;

// Retains its elements and compares them by identity. A null element or an index out of range fails an assertion and
// changes nothing.
class Array : public Object {
 public:
  static Array* create(std::initializer_list<Object*> objects = {});

  int count() const { return static_cast<int>(elements_.size()); }
  bool empty() const { return elements_.empty(); }
  // Null when the element is not a T.
  template <class T = Object>
  T* at(int index) const {
    return checkIndex(index, count()) ? dynamic_cast<T*>(elements_[index].get()) : nullptr;
  }
  // -1 when absent.
  int indexOf(const Object* object) const;
  bool contains(const Object* object) const { return indexOf(object) >= 0; }

  void add(Object* object) { insert(object, count()); }
  void insert(Object* object, int index);
  void removeAt(int index);
  // Removes the first occurrence, if any.
  void remove(const Object* object);
  void clear();

  auto begin() const { return elements_.begin(); }
  auto end() const { return elements_.end(); }

 private:
  static bool checkIndex(int index, int limit);

  std::vector<Ref<Object>> elements_;
};

// Retains its values and iterates in insertion order; replacing a value keeps its place. The keys 1 and "1" differ.
class Dictionary : public Object {
 public:
  using Key = std::variant<int, std::string>;
  struct Entry {
    Key key;
    Ref<Object> value;
  };

  static Dictionary* create() { return make<Dictionary>(); }

  int count() const { return static_cast<int>(entries_.size()); }
  bool empty() const { return entries_.empty(); }
  // Null when the key is absent or its value is not a T.
  template <class T = Object>
  T* get(const Key& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : dynamic_cast<T*>(found->second->value.get());
  }
  // Empty unless the value is a String.
  std::string getString(const Key& key) const;

  // A null value fails an assertion and changes nothing.
  void set(const Key& key, Object* value);
  void remove(const Key& key);
  void clear();

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::list<Entry> entries_;
  std::unordered_map<Key, std::list<Entry>::iterator> index_;
};

}  // namespace platform
