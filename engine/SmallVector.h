/*
 * Holds up to N plain values inside the object itself and moves them to a heap block once they
 * outgrow it. Copies and assignments go through Assign and single additions through push_back;
 * both call Grow when capacity_ is too small, which invalidates earlier pointers and iterators.
 * Capacity never shrinks, so a list that has reached the heap stays there.
 */
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <type_traits>

// A list of plain values that stays off the heap up to N entries. The opponent's look-ahead builds thousands of short
// card and cell lists per battle.
template <class T, size_t N>
class SmallVector {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  SmallVector() {}
  SmallVector(std::initializer_list<T> values) { Assign(values.begin(), values.size()); }
  SmallVector(const T* first, const T* last) { Assign(first, static_cast<size_t>(last - first)); }
  SmallVector(const SmallVector& other) { Assign(other.data_, other.size_); }
  SmallVector& operator=(const SmallVector& other) {
    if (this != &other) Assign(other.data_, other.size_);
    return *this;
  }
  ~SmallVector() { Release(); }

  T* begin() { return data_; }
  T* end() { return data_ + size_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  T& operator[](size_t i) {
    assert(i < size_);
    return data_[i];
  }
  const T& operator[](size_t i) const {
    assert(i < size_);
    return data_[i];
  }
  const T& front() const { return (*this)[0]; }
  // On an empty list the index wraps round to the largest size_t, which the assert rejects where
  // asserts are compiled in.
  const T& back() const { return (*this)[size_ - 1]; }

  // Taken by value, so pushing one of the list's own elements still works after Grow has freed the
  // old buffer.
  void push_back(T value) {
    if (size_ == capacity_) [[unlikely]] {
      Grow(2 * capacity_);
    }
    std::construct_at(data_ + size_++, value);
  }

  friend bool operator==(const SmallVector& a, const SmallVector& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  void Assign(const T* values, size_t count) {
    size_ = 0;
    if (count > capacity_) Grow(count);
    std::uninitialized_copy_n(values, count, data_);
    size_ = count;
  }

  [[gnu::noinline]] void Grow(size_t capacity) {
    T* larger = std::allocator<T>().allocate(capacity);
    std::uninitialized_copy_n(data_, size_, larger);
    Release();
    data_ = larger;
    capacity_ = capacity;
  }

  void Release() {
    // Capacity alone tells heap from inline storage, so Grow must call this before it changes
    // capacity_.
    if (capacity_ > N) std::allocator<T>().deallocate(data_, capacity_);
  }

  alignas(T) std::byte inline_[N * sizeof(T)];
  // Points into this very object; a memberwise copy would aim at the other list's array.
  T* data_ = reinterpret_cast<T*>(inline_);
  size_t size_ = 0;
  size_t capacity_ = N;
};
